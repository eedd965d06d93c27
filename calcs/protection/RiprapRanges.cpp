#include "calcs/protection/RiprapRanges.h"

#include "core/UnitConverter.h"

namespace RiprapRanges {

ValueRanges::ValueRange BankAngleRange(const char* field) {
  // The bounds to the three decimals of the field's note and of the analysis's refusal.
  return {field,
          UnitConverter::ConvertUnits("degrees", "H:V", 46.0),
          UnitConverter::ConvertUnits("degrees", "H:V", 14.0),
          DisplayUnit{"H:V", "H:V", "", ""},
          false,
          false,
          false,
          3};
}

}  // namespace RiprapRanges

#include "core/ShownQuantity.h"

#include "core/UnitConverter.h"

namespace KeywordCards {

double ShownIn(double stored, const DisplayUnit& unit, bool si) {
  if (!si || *unit.usConvert == '\0') {
    return stored;
  }
  return UnitConverter::ConvertUnits(unit.usConvert, unit.siConvert, stored);
}

}  // namespace KeywordCards

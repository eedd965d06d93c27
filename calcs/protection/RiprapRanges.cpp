#include "calcs/protection/RiprapRanges.h"

#include <string>

#include "core/UnitConverter.h"

namespace RiprapRanges {

namespace {

struct QuantityMaximum {
  const char* usConvert;
  double maximum;
};

constexpr QuantityMaximum kMaxima[] = {
    {"ft", 100000.0}, {"in", 1000.0}, {"ft/s", 100.0}, {"cfs", 1e7}, {"ft^2", 1e8}, {"eWeir", 20.0},
};
constexpr double kNumberMaximum = 1000.0;

}  // namespace

ValueRanges::ValueRange NonNegativeRange(const char* field, const DisplayUnit& unit) {
  double maximum = kNumberMaximum;
  for (const QuantityMaximum& quantity : kMaxima) {
    if (std::string(unit.usConvert) == quantity.usConvert) {
      maximum = quantity.maximum;
    }
  }
  return {field, 0.0, maximum, unit};
}

ValueRanges::ValueRange BendRadiusRange(const char* field) {
  return {field, 0.0, 1e10, DisplayUnits::kLength};
}

ValueRanges::ValueRange BankAngleRange(const char* field) {
  // The bounds to the three decimals of the field's note and of the analysis's refusal.
  return {field,
          UnitConverter::ConvertUnits("degrees", "H:V", 46.0),
          UnitConverter::ConvertUnits("degrees", "H:V", 14.0),
          DisplayUnit{"H:V", "H:V", "", ""},
          false,
          false,
          3};
}

}  // namespace RiprapRanges

#include "calcs/protection/RiprapRanges.h"

#include <string>

#include "calcs/hydrology/HydrologyRanges.h"
#include "core/UnitConverter.h"

namespace RiprapRanges {

namespace {

struct QuantityMaximum {
  const char* usConvert;
  double maximum;
};

constexpr QuantityMaximum kMaxima[] = {
    {"ft", kMaxDepth}, {"in", 1000.0}, {"ft/s", 100.0},
    {"cfs", 1e7},      {"ft^2", 1e8},  {"eWeir", 20.0},
};
constexpr double kNumberMaximum = 1000.0;
constexpr double kWaterSpecificGravity = 1.0;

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

ValueRanges::ValueRange LengthRange(const char* field, double maximum) {
  return {field, 0.0, maximum, DisplayUnits::kLength};
}

ValueRanges::ValueRange WaterSpecificGravityRange(const char* field) {
  return {field, kMinWaterSpecificGravity, kMaxWaterSpecificGravity};
}

ValueRanges::ValueRange StoneSpecificGravityRange(const char* field) {
  return {field, kWaterSpecificGravity, kMaxSpecificGravity, DisplayUnits::kNone, true};
}

ValueRanges::ValueRange UniformityRange(const char* field) {
  return {field, 1.0, kNumberMaximum};
}

ValueRanges::ValueRange PorosityRange(const char* field) {
  return {field, 0.0, 1.0, DisplayUnits::kNone, false, false, true};
}

ValueRanges::ValueRange AcuteAngleRange(const char* field) {
  return {field, 0.0, 90.0, DisplayUnits::kDegrees, false, false, true};
}

ValueRanges::ValueRange ElevationRange(const char* field) {
  return {field, HydrologyRanges::kElevation.minimum, HydrologyRanges::kElevation.maximum,
          DisplayUnits::kLength};
}

ValueRanges::ValueRange BendRadiusRange(const char* field) {
  return {field, 0.0, 1e10, DisplayUnits::kLength};
}

ValueRanges::ValueRange ProjectionAngleRange(const char* field) {
  return {field, 60.0, 80.0, DisplayUnits::kDegrees};
}

ValueRanges::ValueRange TransverseSlopeRange(const char* field) {
  return {field, 0.0, 0.2, DisplayUnits::kNone, true, true};
}

ValueRanges::ValueRange TransitionSlopeRange(const char* field) {
  return {field, 0.0, 10.0, DisplayUnits::kNone, true, true};
}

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

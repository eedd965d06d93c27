// The physical ranges of the riprap structures' inputs, in stored units. An input that is
// never negative reaches at most what its quantity could ever need in a design: the riprap
// dialog refuses a typed value outside, naming the field.
#pragma once

#include "calcs/channel/ChannelRanges.h"
#include "calcs/hydrology/HydrologyRanges.h"
#include "calcs/protection/RiprapUnits.h"
#include "core/ValueRange.h"

namespace RiprapRanges {

inline constexpr ValueRanges::ValueRange kSafetyFactor{"Safety factor", 1.0, 100.0};

// The design wave: a hurricane's wind, a large lake's fetch, the highest waves of the sea.
inline constexpr DisplayUnit kWindSpeedUnit{"ft/s", "m/s", "ft/s", "m/s"};
inline constexpr ValueRanges::ValueRange kWindSpeed{"Wind speed", 0.0, 300.0, kWindSpeedUnit};
inline constexpr ValueRanges::ValueRange kFetchLength{"Fetch length", 0.0, 5000000.0,
                                                      DisplayUnits::kLength};
inline constexpr ValueRanges::ValueRange kStillWaterDepth{"Still water depth", 0.0, 1000.0,
                                                          DisplayUnits::kLength};
// A wave's height, significant or of design: above the highest waves of the sea.
inline constexpr double kMaxWaveHeight = 200.0;
inline constexpr ValueRanges::ValueRange kSignificantWaveHeight{
    "Significant wave height", 0.0, kMaxWaveHeight, DisplayUnits::kLength};
inline constexpr ValueRanges::ValueRange kWavePeriod{"Wave period", 0.0, 100.0,
                                                     DisplayUnit{"s", "s", "", ""}};

// The filter design's soil and layers.
// Conductivities up to open-graded rock's, plasticity up to the most plastic clays'.
inline constexpr ValueRanges::ValueRange kHydraulicConductivity{
    "Hydraulic conductivity", 0.0, 10000.0, DisplayUnit{"in/s", "cm/s", "in", "cm"}};
inline constexpr ValueRanges::ValueRange kFilterPlasticityIndex{"Plasticity index", 0.0, 1000.0};
inline constexpr ValueRanges::ValueRange kUndrainedShearStrength{
    "Undrained shear strength", 0.0, 100000.0, DisplayUnit{"lb/ft^2", "kPa", "lb/ft^2", "kPa"}};
inline constexpr ValueRanges::ValueRange kOpeningSize{"Opening size", 0.0, 10.0,
                                                      DisplayUnit{"in", "mm", "in", "mm"}};

// Every range of the table, for the checks that hold across the tables (the structure
// values' own come from their table).
inline constexpr const ValueRanges::ValueRange* kAllRanges[] = {
    &kSafetyFactor,           &kWindSpeed,   &kFetchLength,           &kStillWaterDepth,
    &kSignificantWaveHeight,  &kWavePeriod,  &kHydraulicConductivity, &kFilterPlasticityIndex,
    &kUndrainedShearStrength, &kOpeningSize,
};

// The largest of a quantity measured in feet, as every area bounds it: a depth, a height,
// a pier's width or any other length about a structure; a width or length along a reach (a
// river's width, a weir's length, a spacing); a road that overtops for miles; a culvert's
// diameter (a 100-ft structural plate arch); a stone (a boulder of 50 ft).
inline constexpr double kMaxDepth = 1000.0;
inline constexpr double kMaxReachLength = 100000.0;
inline constexpr double kMaxOvertopLength = 100000.0;
inline constexpr double kMaxCulvertDiameter = ChannelRanges::kMaxOpening;
inline constexpr double kMaxStoneSize = 50.0;
// The fastest a velocity entered may be (ft/s): faster than any river or channel runs.
inline constexpr double kMaxVelocity = 100.0;

namespace Detail {

constexpr bool SameText(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

struct QuantityMaximum {
  const char* usConvert;
  double maximum;
};

inline constexpr QuantityMaximum kMaxima[] = {
    {"ft", kMaxDepth}, {"in", 1000.0}, {"ft/s", kMaxVelocity},
    {"cfs", 1e7},      {"ft^2", 1e8},  {"eWeir", 20.0},
};
inline constexpr double kNumberMaximum = 1000.0;
inline constexpr double kWaterSpecificGravity = 1.0;

}  // namespace Detail

// The range from 0 of an input under the field's name, measured in the unit: a length up
// to kMaxDepth, a small length up to 1000 in, a velocity
// up to 100 ft/s, a flow up to 1e7 cfs, an area up to 1e8 ft^2, a weir coefficient up to
// 20, any other number up to 1000. The ranges are constant expressions, so that a declared
// input holds its own.
constexpr ValueRanges::ValueRange NonNegativeRange(const char* field, const DisplayUnit& unit) {
  double maximum = Detail::kNumberMaximum;
  for (const Detail::QuantityMaximum& quantity : Detail::kMaxima) {
    if (Detail::SameText(unit.usConvert, quantity.usConvert)) {
      maximum = quantity.maximum;
    }
  }
  return {field, 0.0, maximum, unit};
}
// The range from 0 of a length (ft) under the field's name up to the maximum.
constexpr ValueRanges::ValueRange LengthRange(const char* field, double maximum) {
  return {field, 0.0, maximum, DisplayUnits::kLength};
}
// A stone's specific gravity: more than the fresh water's 1 (one that floats holds nothing), up
// to 10, beyond the densest rock. The water's: from 0.9, below boiling water's 0.96, the
// lightest a channel carries, up to 1.5, beyond sea water (1.03) and the heaviest brine. A
// coefficient of uniformity D60/D10: at least 1, as D60 is never below D10. A porosity as a
// fraction below 1; an angle (of repose, of a flow's expansion) below 90 degrees. An elevation from
// below sea level to the highest ground, as the hydrology's.
inline constexpr double kMaxSpecificGravity = 10.0;
inline constexpr double kMinWaterSpecificGravity = 0.9;
inline constexpr double kMaxWaterSpecificGravity = 1.5;
constexpr ValueRanges::ValueRange WaterSpecificGravityRange(const char* field) {
  return {field, kMinWaterSpecificGravity, kMaxWaterSpecificGravity};
}
constexpr ValueRanges::ValueRange StoneSpecificGravityRange(const char* field) {
  return {field, Detail::kWaterSpecificGravity, kMaxSpecificGravity, DisplayUnits::kNone, true};
}
constexpr ValueRanges::ValueRange UniformityRange(const char* field) {
  return {field, 1.0, Detail::kNumberMaximum};
}
constexpr ValueRanges::ValueRange PorosityRange(const char* field) {
  return {field, 0.0, 1.0, DisplayUnits::kNone, false, false, true};
}
constexpr ValueRanges::ValueRange AcuteAngleRange(const char* field) {
  return {field, 0.0, 90.0, DisplayUnits::kDegrees, false, false, true};
}
constexpr ValueRanges::ValueRange ElevationRange(const char* field) {
  return {field, HydrologyRanges::kElevation.minimum, HydrologyRanges::kElevation.maximum,
          DisplayUnits::kLength};
}
// The range of a channel bend's radius (ft) under the field's name: up to the radius that
// stands for a straight reach (999999999 ft).
constexpr ValueRanges::ValueRange BendRadiusRange(const char* field) {
  return {field, 0.0, 1e10, DisplayUnits::kLength};
}
// The bendway weirs' angle of projection (degrees) under the field's name: 60 to 80.
constexpr ValueRanges::ValueRange ProjectionAngleRange(const char* field) {
  return {field, 60.0, 80.0, DisplayUnits::kDegrees};
}
// The bendway weirs' transverse slope (ft/ft) under the field's name: more than 0 (a weir
// of no slope cannot be laid out), at most 0.2.
constexpr ValueRanges::ValueRange TransverseSlopeRange(const char* field) {
  return {field, 0.0, 0.2, DisplayUnits::kNone, true, true};
}
// The weir-to-bank transition slope under the field's name: more than 0, at most a slope's
// 10. Its note advises the slopes from kFlattestTransitionSlope to kSteepestTransitionSlope.
constexpr ValueRanges::ValueRange TransitionSlopeRange(const char* field) {
  return {field, 0.0, 10.0, DisplayUnits::kNone, true, true};
}
inline constexpr double kFlattestTransitionSlope = 0.5;
inline constexpr double kSteepestTransitionSlope = 0.67;
// The inputs of the check dam, the stilling basin, the bendway weirs and spurs, each under its
// grid row's caption.
inline constexpr ValueRanges::ValueRange kDesignDischarge =
    NonNegativeRange("Design Discharge", RiprapUnits::kFlow);
inline constexpr ValueRanges::ValueRange kChannelWidth =
    LengthRange("Channel Width", kMaxReachLength);
inline constexpr ValueRanges::ValueRange kHeadwaterDepth =
    NonNegativeRange("Headwater Depth", RiprapUnits::kLength);
inline constexpr ValueRanges::ValueRange kTailwaterDepth =
    NonNegativeRange("Tailwater Depth", RiprapUnits::kLength);
inline constexpr ValueRanges::ValueRange kUpstreamVelocity =
    NonNegativeRange("Upstream Velocity", RiprapUnits::kVelocity);
inline constexpr ValueRanges::ValueRange kDownstreamVelocity =
    NonNegativeRange("Downstream Velocity", RiprapUnits::kVelocity);
inline constexpr ValueRanges::ValueRange kUpstreamBedElevation =
    ElevationRange("Upstream Bed Elevation");
inline constexpr ValueRanges::ValueRange kDownstreamBedElevation =
    ElevationRange("Downstream Bed Elevation");
inline constexpr ValueRanges::ValueRange kTotalDrop =
    NonNegativeRange("Total Drop from the Crest of the Drop to the Flow Line of the Outlet Channel",
                     RiprapUnits::kLength);

inline constexpr ValueRanges::ValueRange kHighWaterDepth =
    NonNegativeRange("Water Depth at the Mean Annual High Water level", RiprapUnits::kLength);
inline constexpr ValueRanges::ValueRange kNormalWaterLevel =
    NonNegativeRange("Normal or Seasonal Mean Water Level", RiprapUnits::kLength);
inline constexpr ValueRanges::ValueRange kLowWaterLevel =
    NonNegativeRange("Mean Low Water Level", RiprapUnits::kLength);
inline constexpr ValueRanges::ValueRange kMaxDesignHighWater =
    NonNegativeRange("Maximum Design High Water", RiprapUnits::kLength);
inline constexpr ValueRanges::ValueRange kMeanChannelWidth =
    LengthRange("Mean Channel Width", kMaxReachLength);
inline constexpr ValueRanges::ValueRange kChannelRadius =
    BendRadiusRange("Channel Radius of Curvature");
inline constexpr ValueRanges::ValueRange kBankHeight =
    NonNegativeRange("Bank Height", RiprapUnits::kLength);
inline constexpr ValueRanges::ValueRange kProjectionAngle = ProjectionAngleRange(
    "Angle of Projection between the Bendway Weir and the Upstream Bankline Tangent");
inline constexpr ValueRanges::ValueRange kTransverseSlope =
    TransverseSlopeRange("Transverse Slope along Centerline of Weir");
inline constexpr ValueRanges::ValueRange kTransitionSlope =
    TransitionSlopeRange("Weir-to-Bank Transition Slope");
inline constexpr ValueRanges::ValueRange kBendwayWeirLength =
    LengthRange("Bendway Weir Length", kMaxReachLength);
inline constexpr ValueRanges::ValueRange kWeirD100 = LengthRange("D100", kMaxStoneSize);
// As typed, also within the spacings that the weir's length, width and radius set.
inline constexpr ValueRanges::ValueRange kWeirSpacing =
    LengthRange("Weir Spacing", kMaxReachLength);
inline constexpr ValueRanges::ValueRange kExpansionAngle =
    AcuteAngleRange("Expansion Angle Downstream of Spur Nose");
inline constexpr ValueRanges::ValueRange kSpurPermeability =
    NonNegativeRange("Spur Permeability", RiprapUnits::kNone);

// The inputs of a culvert's outlet apron and of an open-bottom culvert.
inline constexpr ValueRanges::ValueRange kCulvertFlow =
    NonNegativeRange("Flow", RiprapUnits::kFlow);
inline constexpr ValueRanges::ValueRange kCulvertDiameter =
    LengthRange("Culvert Diameter", kMaxCulvertDiameter);
inline constexpr ValueRanges::ValueRange kNormalDepthInCulvert =
    NonNegativeRange("Normal Depth in Culvert", RiprapUnits::kLength);
inline constexpr ValueRanges::ValueRange kEntranceVelocity =
    NonNegativeRange("Average Velocity at the culvert entrance", RiprapUnits::kVelocity);
inline constexpr ValueRanges::ValueRange kEntranceDepth =
    NonNegativeRange("Average Flow Depth at the culvert entrance", RiprapUnits::kLength);
inline constexpr ValueRanges::ValueRange kInvertElevation = ElevationRange("Invert Elevation");
inline constexpr ValueRanges::ValueRange kScourPlusDegradation =
    NonNegativeRange("Contraction Scour + Long-Term Degradation", RiprapUnits::kLength);

// The inputs of an abutment or guide bank.
inline constexpr ValueRanges::ValueRange kSetBackLength =
    LengthRange("Set-back Length", kMaxReachLength);
inline constexpr ValueRanges::ValueRange kMainChannelDepth =
    NonNegativeRange("Main Channel Average Flow Depth", RiprapUnits::kLength);
inline constexpr ValueRanges::ValueRange kToeDepth =
    NonNegativeRange("Flow Depth at Toe of Abutment", RiprapUnits::kLength);
inline constexpr ValueRanges::ValueRange kTotalDischarge =
    NonNegativeRange("Total Discharge", RiprapUnits::kFlow);
inline constexpr ValueRanges::ValueRange kOverbankDischarge =
    NonNegativeRange("Overbank Discharge", RiprapUnits::kFlow);
inline constexpr ValueRanges::ValueRange kBridgeArea =
    NonNegativeRange("Total Bridge Area", RiprapUnits::kArea);
inline constexpr ValueRanges::ValueRange kSetBackArea =
    NonNegativeRange("Setback Area", RiprapUnits::kArea);
inline constexpr ValueRanges::ValueRange kMaxChannelVelocity =
    NonNegativeRange("Maximum Channel Velocity", RiprapUnits::kVelocity);

// The range of a bank angle (H:V) under the field's name: the side slope correction's,
// from 46 degrees (0.966) to 14 degrees (4.011).
ValueRanges::ValueRange BankAngleRange(const char* field);

// The values that several structures share, each under its grid row's caption.
inline constexpr ValueRanges::ValueRange kStoneSpecificGravity =
    StoneSpecificGravityRange("Specific Gravity of Riprap");
inline constexpr ValueRanges::ValueRange kStabilityCoefficient =
    NonNegativeRange("Stability Coefficient", RiprapUnits::kNone);
inline constexpr ValueRanges::ValueRange kBlanketThicknessCoefficient =
    NonNegativeRange("Blanket Thickness Coefficient", RiprapUnits::kNone);
inline constexpr ValueRanges::ValueRange kBendRadius =
    BendRadiusRange("Centerline Radius of Curvature of Channel Bend");
inline constexpr ValueRanges::ValueRange kChannelAverageVelocity =
    NonNegativeRange("Channel Cross-sectional Average Velocity", RiprapUnits::kVelocity);
inline constexpr ValueRanges::ValueRange kBendSurfaceWidth =
    LengthRange("Width of Water Surface at Upstream End of Channel Bend", kMaxReachLength);
inline const ValueRanges::ValueRange kBankAngleRatio = BankAngleRange("Bank Angle");

// The inputs of a revetment and of spurs.
inline constexpr ValueRanges::ValueRange kLocalDepth =
    NonNegativeRange("Local Depth of Flow", RiprapUnits::kLength);
inline constexpr ValueRanges::ValueRange kSpurDepth =
    NonNegativeRange("Flow Depth at End of Spurs", RiprapUnits::kLength);
inline constexpr ValueRanges::ValueRange kVelocityDistributionCoefficient =
    NonNegativeRange("Velocity Distribution Coefficient", RiprapUnits::kNone);

// The inputs of a pier.
inline constexpr ValueRanges::ValueRange kLocalPierVelocity =
    NonNegativeRange("Local Velocity near Pier", RiprapUnits::kVelocity);
inline constexpr ValueRanges::ValueRange kBridgeAverageVelocity =
    NonNegativeRange("Channel Average Velocity (at the bridge)", RiprapUnits::kVelocity);
// The location factor runs from 0.9 (a pier near the bank of a straight reach) to 1.7 (in the
// main current around a sharp bend); the range leaves room on both sides.
inline constexpr double kMinVelocityAdjustment = 0.5;
inline constexpr double kMaxVelocityAdjustment = 2.5;
inline constexpr ValueRanges::ValueRange kVelocityAdjustment{
    "Velocity Adjustment Factor for location in the channel", kMinVelocityAdjustment,
    kMaxVelocityAdjustment};
inline constexpr ValueRanges::ValueRange kPierWidth =
    NonNegativeRange("Pier Width (normal to flow)", RiprapUnits::kLength);
inline constexpr ValueRanges::ValueRange kContractionScourDepth =
    NonNegativeRange("Contraction Scour Depth", RiprapUnits::kLength);
inline constexpr ValueRanges::ValueRange kBedFormDepth =
    NonNegativeRange("Bed Form Depth", RiprapUnits::kLength);
inline constexpr ValueRanges::ValueRange kEnteredRiprapExtent =
    NonNegativeRange("Entered Minimum Riprap Extent", RiprapUnits::kLength);

// The inputs of an overtopped embankment; its total discharge is the abutment's quantity.
inline constexpr ValueRanges::ValueRange kEmbankmentSlope =
    NonNegativeRange("Embankment Slope", RiprapUnits::kNone);
inline constexpr ValueRanges::ValueRange kOvertopLength =
    LengthRange("Embankment Overtopping Length", kMaxOvertopLength);
inline constexpr ValueRanges::ValueRange kWeirFlowCoefficient =
    NonNegativeRange("Weir Flow Coefficient", RiprapUnits::kWeirCoefficient);
inline constexpr ValueRanges::ValueRange kUniformity =
    UniformityRange("Coefficient of Uniformity of the Riprap");
inline constexpr ValueRanges::ValueRange kPorosity = PorosityRange("Porosity");
inline constexpr ValueRanges::ValueRange kAngleOfRepose = AcuteAngleRange("Angle of Repose");
// The steep-overtopping relation's own constants, which no dialog edits (0.525 and 0.034 in
// U.S. customary units): a file may hold others, within about twice and three times them.
inline constexpr ValueRanges::ValueRange kSizingEquationCoefficient{
    "Riprap Sizing Equation Coefficient", 0.0, 1.0, RiprapUnits::kNone, true};
inline constexpr ValueRanges::ValueRange kManningStricklerCoefficient{
    "Manning-Strickler Coefficient", 0.0, 0.1, RiprapUnits::kNone, true};

// The inputs of a slope under wave attack: its inclination as H:V.
inline constexpr ValueRanges::ValueRange kSlopeInclination =
    NonNegativeRange("Angle of Slope Inclination", RiprapUnits::kNone);
inline constexpr ValueRanges::ValueRange kFreeboard =
    NonNegativeRange("Freeboard", RiprapUnits::kLength);
inline constexpr ValueRanges::ValueRange kDesignWaveHeight =
    LengthRange("Design Wave Height", kMaxWaveHeight);
inline constexpr ValueRanges::ValueRange kSpecificGravityOfWater =
    WaterSpecificGravityRange("Specific Gravity of Water");
inline constexpr ValueRanges::ValueRange kStabilityFactor =
    NonNegativeRange("Stability Factor", RiprapUnits::kNone);

}  // namespace RiprapRanges

// The physical ranges of the bridge scour inputs, in stored units: the pages refuse a typed
// value outside them, and the components refuse to compute with one read from a file. The
// inputs' declarations (ScourInputs.h) name them; ScourInputRanges lists those in use.
#pragma once

#include "core/ValueRange.h"

namespace ScourRanges {

using ValueRanges::ValueRange;

inline constexpr DisplayUnit kVelocityUnit{"ft/s", "m/s", "ft", "m"};

// Faster than any river runs, deeper and wider than any bridge opening.
inline constexpr ValueRange kPierApproachVelocity{"Velocity upstream of pier", 0.0, 100.0,
                                                  kVelocityUnit};
inline constexpr ValueRange kPierApproachDepth{"Depth upstream of pier", 0.0, 1000.0,
                                               DisplayUnits::kLength};
inline constexpr ValueRange kPierWidth{"Width of pier", 0.0, 1000.0, DisplayUnits::kLength};
inline constexpr ValueRange kPierLength{"Length of pier", 0.0, 10000.0, DisplayUnits::kLength};
inline constexpr ValueRange kAngleOfAttack{"Angle of attack", 0.0, 180.0, DisplayUnits::kDegrees};

// What the other components' rows measure; a page's message names the row.
inline constexpr ValueRange kVelocity{"Velocity", 0.0, 100.0, kVelocityUnit};
inline constexpr ValueRange kDepth{"Depth", 0.0, 1000.0, DisplayUnits::kLength};
inline constexpr ValueRange kFlow{"Flow", 0.0, 1e7, DisplayUnits::kFlow};
inline constexpr ValueRange kUnitDischarge{"Unit discharge", 0.0, 100000.0,
                                           DisplayUnits::kUnitDischarge};
inline constexpr ValueRange kWidth{"Width", 0.0, 100000.0, DisplayUnits::kLength};
// Natural channels' and floodplains' published n tops out near 0.2 (dense willows, heavy timber
// with brush); 0.5 leaves room above it.
inline constexpr ValueRange kManningsN{"Manning's n", 0.0, 0.5, DisplayUnits::kNone, true};
// Grain sizes up to the largest boulders a stream moves, shown in mm.
inline constexpr ValueRange kGrainSize{"Grain size", 0.0, 50.0,
                                       DisplayUnit{"ft", "mm", "ft", "mm"}};
// Water from boiling water's to the heaviest brine's, as its specific gravities of 0.9 and 1.5
// bound it; sediment up to the densest rock's, as a specific gravity of 10 bounds it (one as
// light as water is the components' own refusal).
inline constexpr DisplayUnit kUnitWeightUnit{"lb/ft^3", "N/m^3", "lb/ft^3", "N/m^3"};
inline constexpr double kFreshWaterUnitWeight = 62.4;
inline constexpr ValueRange kWaterUnitWeight{"Unit weight of water", 0.9 * kFreshWaterUnitWeight,
                                             1.5 * kFreshWaterUnitWeight, kUnitWeightUnit};
inline constexpr ValueRange kSedimentUnitWeight{"Unit weight of sediment", 0.0,
                                                10.0 * kFreshWaterUnitWeight, kUnitWeightUnit};

// The rest of the components' inputs, each bounded past what a real design needs.
inline constexpr ValueRange kEmbankmentAngle{"Angle of embankment to flow", 0.0, 180.0,
                                             DisplayUnits::kDegrees};
inline constexpr ValueRange kReachLength{"Reach length", 0.0, 100000.0, DisplayUnits::kLength};
inline constexpr ValueRange kObstructedArea{"Flow area obstructed", 0.0, 1e8, DisplayUnits::kArea};
// Cohesive soils resist a few hundred Pa at most; 1000 lb/ft^2 lies far past any.
inline constexpr ValueRange kCriticalShear{"Critical shear stress", 0.0, 1000.0,
                                           DisplayUnits::kShear};
// Liquid water, from freezing to boiling.
inline constexpr ValueRange kWaterTemperature{"Temperature of water", 32.0, 212.0,
                                              DisplayUnit{"ºF", "ºC", "ºF", "ºC"}};
// As steep as any slope a channel's range admits.
inline constexpr ValueRange kEnergySlope{"Slope of energy grade line", 0.0, 10.0};
inline constexpr ValueRange kBedSlope{"Bed slope", 0.0, 10.0};
// Critical values lie near 0.03 to 0.1; 10 lies far past any.
inline constexpr ValueRange kShieldsParameter{"Shields parameter", 0.0, 10.0};
inline constexpr ValueRange kPercentCoarser{"Percent coarser", 0.0, 100.0, DisplayUnits::kPercent};
// Below the bed where the pile cap is buried (negative), above it where exposed.
inline constexpr ValueRange kPileCapHeight{"Height of pile cap above bed", -1000.0, 1000.0,
                                           DisplayUnits::kLength};
inline constexpr ValueRange kFlowDuration{"Flow duration", 0.0, 1e6,
                                          DisplayUnit{"hr", "hr", "", ""}};
inline constexpr ValueRange kErosionRate{"Initial erosion rate", 0.0, 1000.0,
                                         DisplayUnit{"ft/hr", "m/hr", "ft", "m"}};

}  // namespace ScourRanges

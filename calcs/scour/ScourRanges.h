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

}  // namespace ScourRanges

// The physical ranges of the bridge scour inputs, in stored units: the pages refuse a typed
// value outside them, and the components refuse to compute with one read from a file.
#pragma once

#include "core/ValueRange.h"

namespace ScourRanges {

using ValueRanges::ValueRange;

inline constexpr DisplayUnit kVelocity{"ft/s", "m/s", "ft", "m"};
inline constexpr DisplayUnit kDegrees{"degrees", "degrees", "", ""};

// Faster than any river runs, deeper and wider than any bridge opening.
inline constexpr ValueRange kPierApproachVelocity{"Velocity upstream of pier", 0.0, 100.0,
                                                  kVelocity};
inline constexpr ValueRange kPierApproachDepth{"Depth upstream of pier", 0.0, 1000.0,
                                               DisplayUnits::kLength};
inline constexpr ValueRange kPierWidth{"Width of pier", 0.0, 1000.0, DisplayUnits::kLength};
inline constexpr ValueRange kPierLength{"Length of pier", 0.0, 10000.0, DisplayUnits::kLength};
inline constexpr ValueRange kAngleOfAttack{"Angle of attack", 0.0, 180.0, kDegrees};

}  // namespace ScourRanges

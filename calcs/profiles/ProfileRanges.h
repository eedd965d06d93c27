// The physical ranges of the criteria profiles' numbers, in stored units: the profile
// dialog refuses a typed value outside them, the block readers note a value read outside
// them.
#pragma once

#include "core/ValueRange.h"

namespace ProfileRanges {

using ValueRanges::ValueRange;

inline constexpr DisplayUnit kPipeSize{"in", "mm", "in", "mm"};

inline constexpr ValueRange kMaxExcavationDepth{"Maximum excavation depth", 0.0, 1000.0,
                                                DisplayUnits::kLength};
inline constexpr ValueRange kMaxShallowCover{"Maximum shallow cover", 0.0, 1000.0,
                                             DisplayUnits::kLength};
inline constexpr ValueRange kMaxSmallPipeSize{"Maximum small pipe size", 0.0, 1000.0, kPipeSize};
inline constexpr ValueRange kMinMannedEntrySize{"Minimum manned entry size", 0.0, 1000.0,
                                                kPipeSize};

// The number that orders a profile's riprap classes: no quantity (a file may order with
// negatives), but none is ever far from the count of classes.
inline constexpr ValueRange kRiprapClassOrder{"Riprap class order", -10000.0, 10000.0};

}  // namespace ProfileRanges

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

// The number that orders a profile's riprap classes and gives their numeral: CLASS I is 1;
// none is ever far from the count of classes.
inline constexpr ValueRange kRiprapClassOrder{"Riprap class order", 1.0, 10000.0};

// A stone's or grain's intermediate dimension, in a count or a class limit: any grain
// above nothing, up to a 100-ft boulder (no stone measured along a transect or placed as
// riprap comes near it).
// Up to a stone's largest, a boulder of 50 ft (600 in).
inline constexpr ValueRange kParticleSize{"Intermediate Dimension", 0.0, 600.0, kPipeSize, true};
inline constexpr ValueRange kPercentSmaller{"Cumulative Percent Smaller", 0.0, 100.0,
                                            DisplayUnits::kPercent};

// Every range of the table, for the checks that hold across the tables.
inline constexpr const ValueRange* kAllRanges[] = {
    &kMaxExcavationDepth, &kMaxShallowCover, &kMaxSmallPipeSize, &kMinMannedEntrySize,
    &kRiprapClassOrder,   &kParticleSize,    &kPercentSmaller,
};

}  // namespace ProfileRanges

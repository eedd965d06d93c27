// The physical ranges of the hydrology area's inputs, in stored units: the dialogs refuse
// a typed value outside them, the block readers note a value read outside them, and the
// input checks refuse to compute with one.
#pragma once

#include "core/ValueRange.h"

namespace HydrologyRanges {

using ValueRanges::ValueRange;

inline constexpr DisplayUnit kStorageUnits{"ac-ft", "m^3", "ac-ft", "m^3"};

inline constexpr ValueRange kRunoffCoefficient{"Runoff coefficient", 0.0, 1.0};
// Far beyond what the rational method is meant for, which its own warning names.
inline constexpr ValueRange kRationalArea{"Area", 0.0, 100000.0, DisplayUnits::kLandArea};
inline constexpr ValueRange kRainfallIntensity{"Rainfall intensity", 0.0, 100.0,
                                               DisplayUnits::kIntensity};
// More than the largest reservoirs hold.
inline constexpr ValueRange kInitialStorage{"Initial storage", 0.0, 1e6, kStorageUnits};

}  // namespace HydrologyRanges

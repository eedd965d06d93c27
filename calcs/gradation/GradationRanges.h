// The ranges of a photograph's analysis settings, in stored units: the photo setup dialog
// refuses a typed value outside them, the block reader notes a value read outside them,
// and the analysis refuses to run a step with one. The image steps' own limits bound
// them: a filter wider than these only blurs a photograph to nothing, and the threshold
// is a grey level of an 8-bit image.
#pragma once

#include "core/ValueRange.h"

namespace GradationRanges {

using ValueRanges::ValueRange;

inline constexpr DisplayUnit kPixels{"px", "px", "", ""};

// From a grain's width to a river reach; a length of 0 stands for none entered yet.
inline constexpr ValueRange kScaleLength{"Scale Line Length", 0.001, 100000.0,
                                         DisplayUnit{"in", "cm", "in", "cm"}, true};
inline constexpr ValueRange kResolution{"Resolution", 1.0, 400.0, DisplayUnit{"%", "%", "", ""}};
inline constexpr ValueRange kMedianRadius{"Median Filter Radius", 0.0, 200.0, kPixels};
inline constexpr ValueRange kBallRadius{"Background Subtraction Radius", 0.0, 1000.0, kPixels};
inline constexpr ValueRange kThreshold{"Threshold Value", 0.0, 256.0};
inline constexpr ValueRange kIterations{"Morphologic Iterations", 0.0, 100.0};
inline constexpr ValueRange kFloodDepth{"Flood Depth (for Watershedding)", 0.01, 2.0, kPixels};
// The exponent of a photo set's size weighting: 3 weighs grains by volume; far beyond it
// the largest class alone makes the whole weight.
inline constexpr ValueRange kCorrectionFactor{"Correction Factor", 0.0, 10.0};

// Every range of the table, for the checks that hold across the tables.
inline constexpr const ValueRange* kAllRanges[] = {
    &kScaleLength, &kResolution, &kMedianRadius, &kBallRadius,
    &kThreshold,   &kIterations, &kFloodDepth,   &kCorrectionFactor,
};

}  // namespace GradationRanges

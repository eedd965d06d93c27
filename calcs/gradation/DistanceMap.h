// The Euclidean distance map of the watershed: the 5 x 5 chamfer mask of
// cv::distanceTransform (DIST_L2, mask size 5), with the same result bit for bit, computed
// by several threads at once and stopped when the progress sink asks to cancel.
#pragma once

#include <cstdint>
#include <vector>

#include <opencv2/core.hpp>

#include "calcs/gradation/PhotoProgress.h"
#include "calcs/photos/LargePages.h"

namespace DigitalGradationCalcs {

// binary (CV_8UC1, with at least one background pixel, 0)  ->  distance (CV_32F, made
// here) of every pixel to the nearest background pixel; scratch holds the fixed-point
// distances between runs. False, with the map unfinished, when the sink asked to cancel.
bool DistanceMap(const cv::Mat& binary, cv::Mat& distance,
                 LargePages::Buffer<std::uint32_t>& scratch, const EProgressReporter& progress);

}  // namespace DigitalGradationCalcs

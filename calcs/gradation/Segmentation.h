// Steps 6 and 7 of the photo analysis: the threshold with its morphologic close, and
// the watershed that splits touching particles. Each is a function of its input image
// and settings.
#pragma once

#include <opencv2/core.hpp>

#include "calcs/gradation/PhotoProgress.h"

namespace DigitalGradationCalcs {

// Threshold and close of the background-subtracted grey image (CV_8UC1).
//   threshold (grey level, 0 to 256), automated (Otsu), iterations (of the 3 x 3 close)
//   -> framed binary image (CV_8UC1, 0 or 255, one black pixel wider on every side);
//      returns the threshold used (the chosen level when automated)
// An image without contrast (every pixel equal) has no particles: the binary image is
// all 0 and the threshold is returned as given.
int ThresholdAndClose(const cv::Mat& grey, int threshold, bool automated, int iterations,
                      cv::Mat& framed, const EProgressReporter& progress);

struct WatershedResult {
  cv::Mat regions;   // CV_8UC1, framed size; non-zero on particle pixels
  cv::Mat distance;  // CV_32F, the distance map normalised to 0..1 (all 0 without particles)
  int maximaCount = 0;
};

// Watershed of a framed binary image (CV_8UC1): every foreground pixel climbs the
// Euclidean distance map to a maximum; maxima whose flood within floodDepth (distance
// units) reaches the region of a higher one are merged into it; one-pixel lines are cut
// between the regions that remain.
WatershedResult Watershed(const cv::Mat& framed, float floodDepth,
                          const EProgressReporter& progress);

// Whether the distance value of a is below that of b: the order of the maxima.
struct MaximumHeight {
  float value;
  int index;
};
bool CompareMaximumHeights(const MaximumHeight& a, const MaximumHeight& b);

}  // namespace DigitalGradationCalcs

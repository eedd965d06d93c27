// Steps 6 and 7 of the photo analysis: the threshold with its morphologic close, and
// the watershed that splits touching particles. Each is a function of its input image
// and settings.
#pragma once

#include <cstdint>
#include <vector>

#include <opencv2/core.hpp>

#include "calcs/gradation/PhotoProgress.h"
#include "calcs/photos/LargePages.h"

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
  bool cancelled = false;  // the progress sink asked to cancel; regions and distance empty
};

// How the watershed works, and its per-pixel work arrays, kept from one run to the next:
// the pages of a fresh array of a full-size photograph cost more to touch than the work
// done in them. Arrays whose uses do not overlap are shared: the distance map's
// fixed-point scratch becomes the fate of the pixels, and the sort's low halves of the
// distances the level sets' set numbers.
struct WatershedWorkspace {
  // The share of the particle pixels that floods are walked over before the sorted
  // level sets take over: an eighth keeps what a large photograph walks before them
  // small. 0 sorts before the first flood; the regions are the same either way.
  double walkShare = 0.125;
  LargePages::Buffer<std::uint32_t> fate;
  LargePages::Buffer<std::uint8_t> state;
  LargePages::Buffer<int> setOf;
  LargePages::Buffer<int> order;
};

// Watershed of a framed binary image (CV_8UC1): every foreground pixel climbs the
// Euclidean distance map to a maximum; maxima whose flood within floodDepth (distance
// units) reaches the region of a higher one are merged into it; one-pixel lines are cut
// between the regions that remain. The progress sink's cancel query is asked in every
// long loop. The result does not depend on the number of threads.
WatershedResult Watershed(const cv::Mat& framed, float floodDepth,
                          const EProgressReporter& progress, WatershedWorkspace& workspace);
WatershedResult Watershed(const cv::Mat& framed, float floodDepth,
                          const EProgressReporter& progress);

// Whether the distance value of a is below that of b: the order of the maxima.
struct MaximumHeight {
  float value;
  int index;
};
bool CompareMaximumHeights(const MaximumHeight& a, const MaximumHeight& b);

}  // namespace DigitalGradationCalcs

/*
 * Hands the rows to the thread loop one band at a time, so bandSize sets how often a cancel can be
 * noticed.
 */
#include "calcs/gradation/ParallelBands.h"

#include <algorithm>

#include "calcs/photos/ParallelLoops.h"

namespace DigitalGradationCalcs {

bool ParallelBands(int count, int bandSize, const EProgressReporter& progress,
                   const std::function<void(const cv::Range&)>& body) {
  // bandSize must be above 0, or start never reaches count.
  for (int start = 0; start < count; start += bandSize) {
    if (progress.IsCancelRequested()) {
      return false;
    }
    // The last band is cut at count: 10 rows in bands of 4 end with [8, 10).
    ParallelLoops::For(cv::Range(start, std::min(count, start + bandSize)), body);
  }
  return true;
}

}  // namespace DigitalGradationCalcs

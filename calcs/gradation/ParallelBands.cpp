#include "calcs/gradation/ParallelBands.h"

#include <algorithm>

#include <opencv2/core/utility.hpp>

namespace DigitalGradationCalcs {

bool ParallelBands(int count, int bandSize, const EProgressReporter& progress,
                   const std::function<void(const cv::Range&)>& body) {
  for (int start = 0; start < count; start += bandSize) {
    if (progress.IsCancelRequested()) {
      return false;
    }
    cv::parallel_for_(cv::Range(start, std::min(count, start + bandSize)), body);
  }
  return true;
}

}  // namespace DigitalGradationCalcs

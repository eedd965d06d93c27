#include "calcs/photos/ParallelLoops.h"

#include <opencv2/core/utility.hpp>

#include "core/VectorRegisters.h"

void ParallelLoops::For(const cv::Range& range, const std::function<void(const cv::Range&)>& body) {
  cv::parallel_for_(range, [&body](const cv::Range& piece) {
    VectorRegisters::ClearUpperHalves();
    body(piece);
  });
}

// Whether two images are equal bit for bit, for the photo analysis tests.
#pragma once

#include <cstring>

#include <opencv2/core.hpp>

namespace GradationTest {

inline bool SameImages(const cv::Mat& a, const cv::Mat& b) {
  if (a.size() != b.size() || a.type() != b.type()) {
    return false;
  }
  for (int r = 0; r < a.rows; ++r) {
    if (std::memcmp(a.ptr(r), b.ptr(r), a.cols * a.elemSize()) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace GradationTest

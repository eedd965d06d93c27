#include "calcs/photos/PhotoReader.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

namespace PhotoReader {

cv::Mat ReadPhoto(const std::string& path) {
  try {
    return cv::imread(path, cv::IMREAD_COLOR);
  } catch (const cv::Exception&) {
    return cv::Mat();
  }
}

}  // namespace PhotoReader

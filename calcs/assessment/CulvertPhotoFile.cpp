#include "calcs/assessment/CulvertPhotoFile.h"

#include <opencv2/imgcodecs.hpp>

namespace culvert_assessment {

cv::Mat ReadCulvertPhoto(const std::string& path) {
  // A damaged file can make the decoder throw; it then reads as no image at all.
  try {
    return cv::imread(path, cv::IMREAD_COLOR);
  } catch (const cv::Exception&) {
    return cv::Mat();
  }
}

}  // namespace culvert_assessment

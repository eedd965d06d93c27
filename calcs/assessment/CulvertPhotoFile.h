// Reading an assessment photograph from its file, the one place where the assessment
// decodes an image file.
#pragma once

#include <opencv2/core.hpp>
#include <string>

namespace culvert_assessment {

// The photograph as an 8-bit, three-channel (blue-green-red) image; empty when the file
// cannot be read as an image.
cv::Mat ReadCulvertPhoto(const std::string& path);

}  // namespace culvert_assessment

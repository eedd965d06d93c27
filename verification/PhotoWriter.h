// Writes photographs for the verification suites and tests without the image codecs of
// the vision library, which the program does not link.
#pragma once

#include <string>

#include <opencv2/core/mat.hpp>

namespace PhotoWriter {

// Writes 8-bit blue-green-red pixels; the extension picks the format: ".jpg" or ".jpeg"
// (quality 95, 4:2:0 chroma, baseline) or ".png". False for another extension, other
// pixels, or a file that cannot be written.
bool WritePhoto(const std::string& path, const cv::Mat& bgr);

}  // namespace PhotoWriter

// The one way the engine reads a photograph from a file: every analysis, report section
// and conversion that needs a photograph's pixels calls it, so that the decoder behind
// it is chosen in one place.
#pragma once

#include <string>

#include <opencv2/core/mat.hpp>

namespace PhotoReader {

// The photograph at the path as 8-bit colour pixels in blue-green-red order, turned
// upright as its orientation tag says; an empty image when the file cannot be read or
// decoded. Never throws.
cv::Mat ReadPhoto(const std::string& path);

}  // namespace PhotoReader

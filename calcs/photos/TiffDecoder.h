// TIFF photographs, decoded by libtiff. The library is loaded when the first TIFF is
// read, not at start-up: it brings several codec libraries of its own that a project
// without TIFF photographs never needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <opencv2/core/mat.hpp>

namespace PhotoCodecs {

// "II*\0" or "MM\0*": a classic TIFF header in either byte order.
bool IsTiff(const std::uint8_t* data, std::size_t size);

// The first image of the TIFF as 8-bit blue-green-red pixels in the order they are
// stored, with its orientation tag (1 to 8; 1 without one); 16-bit samples are scaled to
// 8 bits. An empty image with the reason when it cannot be decoded or has more than
// maxPixels pixels.
cv::Mat DecodeTiff(const std::uint8_t* data, std::size_t size, std::size_t maxPixels,
                   int& orientation, std::string& reason);

}  // namespace PhotoCodecs

// BMP photographs, decoded by CImg: the uncompressed 8-bit (palette), 24-bit and 32-bit
// forms. The header is checked here first, so that CImg is handed only files it reads
// whole and sizes it can hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <opencv2/core/mat.hpp>

namespace PhotoCodecs {

// "BM": a Windows bitmap.
bool IsBmp(const std::uint8_t* data, std::size_t size);

// The bitmap as 8-bit blue-green-red pixels, top row first; an empty image with the
// reason when it is of another form, damaged or has more than maxPixels pixels.
cv::Mat DecodeBmp(const std::uint8_t* data, std::size_t size, std::size_t maxPixels,
                  std::string& reason);

}  // namespace PhotoCodecs

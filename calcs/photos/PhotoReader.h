// The one way the engine reads a photograph from a file: every analysis, report section
// and conversion that needs a photograph's pixels calls it, so that the decoder behind
// it is chosen in one place. JPEG, PNG, TIFF and BMP are read; other formats give an
// empty image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <opencv2/core/mat.hpp>

namespace PhotoReader {

// Larger photographs are refused rather than decoded: about 134 megapixels, 400 MB of
// pixels.
inline constexpr std::size_t kMaxPhotoPixels = std::size_t{1} << 27;

// The photograph at the path as 8-bit colour pixels in blue-green-red order, turned
// upright as its orientation tag says; an empty image when the file cannot be read or
// decoded, with the reason worded to follow the file's name ("is not a JPEG, PNG, TIFF
// or BMP image", "cannot be read: " and the decoder's own reason). Never throws.
cv::Mat ReadPhoto(const std::string& path, std::string& reason);
cv::Mat ReadPhoto(const std::string& path);

// The same for a photograph's bytes in memory, refusing one of more than maxPixels.
cv::Mat DecodePhoto(const std::uint8_t* data, std::size_t size, std::size_t maxPixels,
                    std::string& reason);
cv::Mat DecodePhoto(const std::uint8_t* data, std::size_t size,
                    std::size_t maxPixels = kMaxPhotoPixels);

// The message that refuses the file as a photograph, naming it and the reason; empty when
// it is read as one.
std::string UnreadablePhotoMessage(const std::string& path);

}  // namespace PhotoReader

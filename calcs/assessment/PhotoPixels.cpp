#include "calcs/assessment/PhotoPixels.h"

#include <cstddef>

namespace {

std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return (red << 16) | (green << 8) | blue;
}

// The pixel of the channel values (8-bit, in the matrix's order).
std::uint32_t PixelOf(const unsigned char* channels, int count) {
  switch (count) {
    case 1:
      return Rgb(channels[0], channels[0], channels[0]);
    case 2:
      return Rgb(channels[0], channels[1], 0);
    case 3:
      return Rgb(channels[2], channels[1], channels[0]);
    default:
      return 0;
  }
}

}  // namespace

cv::Mat EightBitImage(const cv::Mat& image) {
  if (image.depth() == CV_8U) {
    return image;
  }
  cv::Mat converted;
  image.convertTo(converted, CV_8U, 1.0, 0.0);
  return converted;
}

std::vector<std::uint32_t> MatToPixels(const cv::Mat& image) {
  const cv::Mat working = EightBitImage(image);
  const int channels = working.channels();
  std::vector<std::uint32_t> pixels;
  pixels.reserve(working.total());
  // Row by row through the matrix's own row step, so that a region of a larger image
  // gives its own pixels.
  for (int y = 0; y < working.rows; ++y) {
    const unsigned char* row = working.ptr<unsigned char>(y);
    for (int x = 0; x < working.cols; ++x) {
      pixels.push_back(PixelOf(row + static_cast<std::ptrdiff_t>(x) * channels, channels));
    }
  }
  return pixels;
}

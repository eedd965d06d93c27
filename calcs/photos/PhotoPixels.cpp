#include "calcs/photos/PhotoPixels.h"

#include <array>
#include <bit>
#include <cstddef>

#include <opencv2/core.hpp>

namespace {

// The pixels are written as bytes: 0x00RRGGBB is blue, green, red, 0 in memory.
static_assert(std::endian::native == std::endian::little);

// Which channel of the image each byte of a pixel takes, in memory order (blue, green,
// red, the fourth byte), by the image's channel count; -1 for a byte of 0.
constexpr std::array<std::array<int, 4>, 4> kBytesFrom = {{
    {-1, -1, -1, -1},  // no channel count of a photograph: black
    {0, 0, 0, -1},     // grey
    {-1, 1, 0, -1},    // red and green
    {0, 1, 2, -1},     // blue, green, red
}};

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
  std::vector<std::uint32_t> pixels(image.dims == 2 ? image.total() : 0);
  WritePixels(image, 0, pixels.data(), static_cast<std::size_t>(image.cols));
  return pixels;
}

void WritePixels(const cv::Mat& image, std::uint32_t extra, std::uint32_t* out,
                 std::size_t rowStep) {
  const cv::Mat working = EightBitImage(image);
  if (working.dims != 2 || working.empty()) {
    return;
  }
  // The pixels as an image of four 8-bit channels over `out`; the channels are moved by
  // OpenCV's own loops (a region of a larger image gives its own pixels).
  cv::Mat pixels(working.rows, working.cols, CV_8UC4, out, rowStep * sizeof(std::uint32_t));
  const int channels = working.channels();
  const std::array<int, 4>& from = kBytesFrom[channels < 4 ? channels : 0];
  const std::array<int, 8> pairs = {from[0], 0, from[1], 1, from[2], 2, from[3], 3};
  cv::mixChannels(&working, 1, &pixels, 1, pairs.data(), 4);
  if (extra != 0) {
    cv::bitwise_or(
        pixels, cv::Scalar(extra & 0xFFu, (extra >> 8) & 0xFFu, (extra >> 16) & 0xFFu, extra >> 24),
        pixels);
  }
}

#include "calcs/assessment/PhotoPixels.h"

#include <algorithm>
#include <cstddef>

#include <opencv2/core/utility.hpp>

namespace {

std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return (red << 16) | (green << 8) | blue;
}

// Writes out[x] = extra | pixel(channels of column x) for the columns of one row.
template <int kChannels, typename Pixel>
void WriteRow(const unsigned char* row, int cols, std::uint32_t extra, std::uint32_t* out,
              Pixel pixel) {
  for (int x = 0; x < cols; ++x) {
    out[x] = extra | pixel(row + static_cast<std::ptrdiff_t>(x) * kChannels);
  }
}

// One row's pixels from its channel values (8-bit, in the matrix's order).
void WriteRowPixels(const unsigned char* row, int cols, int channels, std::uint32_t extra,
                    std::uint32_t* out) {
  switch (channels) {
    case 1:
      WriteRow<1>(row, cols, extra, out,
                  [](const unsigned char* c) { return Rgb(c[0], c[0], c[0]); });
      break;
    case 2:
      WriteRow<2>(row, cols, extra, out, [](const unsigned char* c) { return Rgb(c[0], c[1], 0); });
      break;
    case 3:
      WriteRow<3>(row, cols, extra, out,
                  [](const unsigned char* c) { return Rgb(c[2], c[1], c[0]); });
      break;
    default:
      std::fill_n(out, cols, extra);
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
  std::vector<std::uint32_t> pixels(image.dims == 2 ? image.total() : 0);
  WritePixels(image, 0, pixels.data(), static_cast<std::size_t>(image.cols));
  return pixels;
}

void WritePixels(const cv::Mat& image, std::uint32_t extra, std::uint32_t* out,
                 std::size_t rowStep) {
  const cv::Mat working = EightBitImage(image);
  const int channels = working.channels();
  // Row by row through the matrix's own row step, so that a region of a larger image
  // gives its own pixels.
  cv::parallel_for_(cv::Range(0, working.rows), [&](const cv::Range& range) {
    for (int y = range.start; y < range.end; ++y) {
      WriteRowPixels(working.ptr<unsigned char>(y), working.cols, channels, extra,
                     out + static_cast<std::size_t>(y) * rowStep);
    }
  });
}

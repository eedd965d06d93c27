#include "calcs/gradation/MedianBlur.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <opencv2/imgproc.hpp>

#include "calcs/photos/ParallelLoops.h"

namespace DigitalGradationCalcs {
namespace {

constexpr int kSide = 5;
// The position of the median among the network's 25 values.
constexpr int kMiddle = kSide * kSide / 2;
constexpr int kLanes = 64;
using Bytes = std::uint8_t __attribute__((vector_size(kLanes)));

[[gnu::always_inline]] inline void Exchange(Bytes& first, Bytes& second) {
  const Bytes low = first < second ? first : second;
  second = first < second ? second : first;
  first = low;
}

// The whole network unrolled, so that the 25 values stay in registers.
template <std::size_t... I>
[[gnu::always_inline]] inline void SelectMedian(Bytes (&values)[kSide * kSide],
                                                std::index_sequence<I...>) {
  (Exchange(values[kMedianOf25[I].first], values[kMedianOf25[I].second]), ...);
}

// The medians of one row: out[x] for x in [0, count), from the five padded rows around
// it, each readable from x to x + kSide - 1 + kLanes - 1 for every x. Compiled for
// AVX-512, for AVX2 and for the baseline, chosen at load time.
[[gnu::target_clones("arch=x86-64-v4", "avx2", "default")]] void MedianRow(
    const std::uint8_t* const* rows, int count, std::uint8_t* out) {
  for (int x = 0; x < count; x += kLanes) {
    Bytes values[kSide * kSide];
    for (int dy = 0; dy < kSide; ++dy) {
      for (int dx = 0; dx < kSide; ++dx) {
        std::memcpy(&values[dy * kSide + dx], rows[dy] + x + dx, kLanes);
      }
    }
    SelectMedian(values, std::make_index_sequence<kMedianOf25.size()>{});
    const Bytes& median = values[kMiddle];
    if (count - x >= kLanes) {
      std::memcpy(out + x, &median, kLanes);
    } else {
      std::memcpy(out + x, &median, static_cast<std::size_t>(count - x));
    }
  }
}

}  // namespace

void MedianBlur(const cv::Mat& image, int radius, cv::Mat& out) {
  if (2 * radius + 1 != kSide || image.type() != CV_8UC1) {
    cv::medianBlur(image, out, 2 * radius + 1);
    return;
  }
  const int half = kSide / 2;
  // The last block of a row reads a whole vector's width past its first pixel.
  cv::Mat padded;
  cv::copyMakeBorder(image, padded, half, half, half, half + kLanes - 1, cv::BORDER_REPLICATE);
  out.create(image.size(), CV_8UC1);
  ParallelLoops::For(cv::Range(0, image.rows), [&](const cv::Range& range) {
    const std::uint8_t* rows[kSide];
    for (int y = range.start; y < range.end; ++y) {
      for (int dy = 0; dy < kSide; ++dy) {
        rows[dy] = padded.ptr<std::uint8_t>(y + dy);
      }
      MedianRow(rows, image.cols, out.ptr<std::uint8_t>(y));
    }
  });
}

}  // namespace DigitalGradationCalcs

#include "calcs/gradation/MedianBlur.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include <opencv2/imgproc.hpp>

#include "tests/calcs/gradation/SameImages.h"

using DigitalGradationCalcs::kMedianOf25;
using DigitalGradationCalcs::MedianBlur;

namespace {

// A network of exchanges selects the median of every input when it does so for every input
// of zeros and ones. All 2^25 of them, 64 at a time: bit b of each word is input
// (group << 6) | b, whose value i is bit i of that number; there the smaller of two
// values is their AND and the larger their OR, and the median is 1 where 13 or more of
// the 25 values are.
TEST(MedianBlur, TheNetworkSelectsTheMedianOfEveryInputOfZerosAndOnes) {
  std::uint64_t lowBits[6];
  std::uint64_t atLeast[8] = {};  // bits b with at least t ones among b's six bits
  for (int i = 0; i < 6; ++i) {
    lowBits[i] = 0;
  }
  for (int b = 0; b < 64; ++b) {
    for (int i = 0; i < 6; ++i) {
      lowBits[i] |= static_cast<std::uint64_t>((b >> i) & 1) << b;
    }
    for (int t = 0; t <= std::popcount(static_cast<unsigned>(b)); ++t) {
      atLeast[t] |= std::uint64_t{1} << b;
    }
  }
  long wrong = 0;
  for (std::uint32_t group = 0; group < (1u << 19); ++group) {
    std::uint64_t values[25];
    for (int i = 0; i < 25; ++i) {
      values[i] = i < 6 ? lowBits[i] : ((group >> (i - 6)) & 1 ? ~std::uint64_t{0} : 0);
    }
    for (const auto& [first, second] : kMedianOf25) {
      const std::uint64_t low = values[first] & values[second];
      values[second] |= values[first];
      values[first] = low;
    }
    const int needed = 13 - std::popcount(group);
    const std::uint64_t expected = needed <= 0  ? ~std::uint64_t{0}
                                   : needed > 6 ? 0
                                                : atLeast[needed];
    wrong += values[12] != expected;
  }
  EXPECT_EQ(wrong, 0);
}

// Against OpenCV's filter, on images narrower and wider than a vector, shorter than the
// square, and of every other kind it is left to.
TEST(MedianBlur, EqualsOpenCVsFilterBitForBit) {
  struct Case {
    int rows;
    int cols;
    int type;
    int radius;
  };
  const Case cases[] = {{1, 1, CV_8UC1, 2},    {1, 70, CV_8UC1, 2},    {3, 2, CV_8UC1, 2},
                        {5, 5, CV_8UC1, 2},    {7, 64, CV_8UC1, 2},    {17, 65, CV_8UC1, 2},
                        {33, 129, CV_8UC1, 2}, {480, 640, CV_8UC1, 2}, {40, 57, CV_8UC1, 1},
                        {40, 57, CV_8UC1, 3},  {40, 57, CV_8UC3, 2}};
  cv::RNG random(7);
  for (const Case& c : cases) {
    cv::Mat image(c.rows, c.cols, c.type);
    random.fill(image, cv::RNG::UNIFORM, 0, 256);
    cv::Mat expected;
    cv::medianBlur(image, expected, 2 * c.radius + 1);
    cv::Mat median;
    MedianBlur(image, c.radius, median);
    EXPECT_TRUE(GradationTest::SameImages(median, expected))
        << c.rows << " x " << c.cols << ", type " << c.type << ", radius " << c.radius;
  }
}

// The output may be the input itself.
TEST(MedianBlur, FiltersInPlace) {
  cv::Mat image(20, 90, CV_8UC1);
  cv::RNG(3).fill(image, cv::RNG::UNIFORM, 0, 256);
  cv::Mat expected;
  cv::medianBlur(image, expected, 5);
  MedianBlur(image, 2, image);
  EXPECT_TRUE(GradationTest::SameImages(image, expected));
}

}  // namespace

#include "calcs/gradation/DistanceMap.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include "tests/calcs/gradation/SameImages.h"

using DigitalGradationCalcs::EProgressReporter;

namespace {

// Background dots at random with the given share of background pixels (per cent).
cv::Mat Dots(int rows, int cols, int backgroundPercent, unsigned seed) {
  std::mt19937 random(seed);
  cv::Mat binary(rows, cols, CV_8UC1, cv::Scalar(255));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      if (static_cast<int>(random() % 100) < backgroundPercent) {
        binary.at<unsigned char>(r, c) = 0;
      }
    }
  }
  return binary;
}

// A framed disc wider than a chunk of columns and taller than many rows of each thread.
cv::Mat FramedDisc(int radius) {
  cv::Mat binary = cv::Mat::zeros(2 * radius + 3, 2 * radius + 3, CV_8UC1);
  cv::circle(binary, cv::Point(radius + 1, radius + 1), radius, cv::Scalar(255), cv::FILLED);
  return binary;
}

cv::Mat OneBackgroundPixel(int rows, int cols) {
  cv::Mat binary(rows, cols, CV_8UC1, cv::Scalar(255));
  binary.at<unsigned char>(rows - 1, 0) = 0;
  return binary;
}

struct MapCase {
  std::string name;
  cv::Mat binary;
};

class DistanceMapAgrees : public ::testing::TestWithParam<int> {};

// Against the library's own transform of the whole image, bit for bit, on images of every
// shape: one row, one column, one background pixel in a corner, dense and sparse dots, a
// large disc; on 1, 2 and 3 threads. Narrow images run on one thread whatever is asked:
// the wide ones are where the threads share the rows.
TEST_P(DistanceMapAgrees, WithTheWholeImageTransform) {
  const std::vector<MapCase> cases = {
      {"one row", Dots(1, 300, 20, 1)},
      {"one column", Dots(300, 1, 20, 2)},
      {"one pixel", cv::Mat(1, 1, CV_8UC1, cv::Scalar(0))},
      {"one background pixel", OneBackgroundPixel(140, 150)},
      {"dense dots", Dots(257, 389, 30, 3)},
      {"sparse dots", Dots(600, 517, 1, 4)},
      {"large disc", FramedDisc(300)},
      {"wide dense dots", Dots(97, 1700, 30, 5)},
      {"wide sparse dots", Dots(211, 1600, 1, 6)},
  };
  cv::setNumThreads(GetParam());
  LargePages::Buffer<std::uint32_t> scratch;
  for (const MapCase& c : cases) {
    cv::Mat expected;
    cv::distanceTransform(c.binary, expected, cv::DIST_L2, 5);
    cv::Mat distance;
    ASSERT_TRUE(
        DigitalGradationCalcs::DistanceMap(c.binary, distance, scratch, EProgressReporter()));
    EXPECT_TRUE(GradationTest::SameImages(distance, expected)) << c.name;
  }
  cv::setNumThreads(-1);
}

INSTANTIATE_TEST_SUITE_P(Threads, DistanceMapAgrees, ::testing::Values(1, 2, 3));

// A framed 5 x 5 square: straight steps to the frame, so 1 at its rim, 2 inside it and
// 3 at its centre, exactly.
TEST(DistanceMap, SquareByHand) {
  cv::Mat binary = cv::Mat::zeros(7, 7, CV_8UC1);
  binary(cv::Rect(1, 1, 5, 5)).setTo(cv::Scalar(255));
  cv::Mat distance;
  LargePages::Buffer<std::uint32_t> scratch;
  ASSERT_TRUE(DigitalGradationCalcs::DistanceMap(binary, distance, scratch, EProgressReporter()));
  EXPECT_EQ(distance.at<float>(0, 0), 0.0f);
  EXPECT_EQ(distance.at<float>(1, 1), 1.0f);
  EXPECT_EQ(distance.at<float>(1, 3), 1.0f);
  EXPECT_EQ(distance.at<float>(2, 2), 2.0f);
  EXPECT_EQ(distance.at<float>(2, 3), 2.0f);
  EXPECT_EQ(distance.at<float>(3, 3), 3.0f);
}

class CancelAtOnce : public DigitalGradationCalcs::IPhotoProgress {
 public:
  void SetRange(int, int) override {}
  void SetPosition(int) override {}
  void Step() override {}
  void ShowStatus(const std::string&) override {}
  bool IsCancelRequested() const override { return true; }
};

TEST(DistanceMap, StopsWhenCancelled) {
  CancelAtOnce sink;
  EProgressReporter progress;
  progress.Attach(&sink);
  cv::Mat distance;
  LargePages::Buffer<std::uint32_t> scratch;
  EXPECT_FALSE(DigitalGradationCalcs::DistanceMap(FramedDisc(300), distance, scratch, progress));
}

}  // namespace

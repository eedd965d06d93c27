/*
 * Checks the way from a mask of particle regions to particle sizes on shapes small enough to work
 * out by hand. Outlines are traced from the regions and ellipses fitted to them, and a generator
 * turns ellipses into sizes through the image scale; apart from that chain, two overlay functions
 * paint a mask onto a colour image. The fit is tested both on traced outlines and on exact points
 * made by a helper, which keeps tracing error out of the axis-ratio limit. The overlay masks are
 * one pixel wider than the image on every side.
 */
#include "calcs/gradation/ParticleOutlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <opencv2/imgproc.hpp>

#include "tests/common/TestSupport.h"

using namespace DigitalGradationCalcs;

TEST(ParticleOutlines, SquaresOfTwoAndThreePixels) {
  cv::Mat regions(12, 20, CV_8UC1, cv::Scalar(0));
  regions(cv::Rect(2, 2, 2, 2)).setTo(255);
  regions(cv::Rect(8, 2, 3, 3)).setTo(255);
  regions(cv::Rect(14, 5, 4, 4)).setTo(255);
  cv::Mat outlineMask;
  const std::vector<Outline> outlines = TraceOutlines(regions, outlineMask);
  ASSERT_EQ(outlines.size(), 3U);
  cv::Mat ellipseMask;
  const std::vector<cv::RotatedRect> ellipses = FitEllipses(outlines, regions.size(), ellipseMask);
  EXPECT_EQ(ellipses.size(), 2U);  // the 2 x 2 square has 4 outline points only
  // Only border pixels are marked: all 4 of the 2 x 2 square, 9 - 1 = 8 of the 3 x 3 and 16 - 4 =
  // 12 of the 4 x 4.
  EXPECT_EQ(cv::countNonZero(outlineMask), 4 + 8 + 12);
}

TEST(ParticleOutlines, ElongatedFitsAreDropped) {
  // An outline traced around a rotated rectangle 5 x 50 has a ratio near 10.
  cv::Mat regions(80, 80, CV_8UC1, cv::Scalar(0));
  cv::ellipse(regions, cv::RotatedRect(cv::Point2f(40, 40), cv::Size2f(5, 50), 0), cv::Scalar(255),
              cv::FILLED);
  cv::Mat mask;
  EXPECT_TRUE(FitEllipses(TraceOutlines(regions, mask), regions.size(), mask).empty());
  regions.setTo(0);
  // 64 / 16 is a ratio of 4, well inside the limit, so the same steps must now keep the ellipse.
  cv::ellipse(regions, cv::RotatedRect(cv::Point2f(40, 40), cv::Size2f(16, 64), 0), cv::Scalar(255),
              cv::FILLED);
  EXPECT_EQ(FitEllipses(TraceOutlines(regions, mask), regions.size(), mask).size(), 1U);
}

// Integer points lying exactly on an ellipse with semi-axes 5 and 5 x ratio (ratio 8:
// 64x^2 + y^2 = 1600; ratio 10: 100x^2 + y^2 = 2500), centred at (60, 60), with the long
// axis along y or along x.
Outline EllipsePoints(int ratio, bool alongY) {
  // One quadrant is enough, as the signs below mirror it into the other three. For ratio 8, (3,
  // 32) gives 64 x 9 + 1024 = 1600; for ratio 10, (3, 40) gives 900 + 1600 = 2500.
  const std::vector<cv::Point> quarter =
      ratio == 8 ? std::vector<cv::Point>{{0, 40}, {3, 32}, {4, 24}, {5, 0}}
                 : std::vector<cv::Point>{{0, 50}, {3, 40}, {4, 30}, {5, 0}};
  Outline points;
  for (const cv::Point& p : quarter) {
    for (const cv::Point sign :
         {cv::Point(1, 1), cv::Point(-1, 1), cv::Point(-1, -1), cv::Point(1, -1)}) {
      const cv::Point q(sign.x * p.x, sign.y * p.y);
      const cv::Point point = alongY ? q : cv::Point(q.y, q.x);
      // A point on an axis is its own mirror image, so (0, 40) would enter twice. Without the
      // repeats the four quarter points give 2 + 4 + 4 + 2 = 12 distinct ones.
      if (std::find(points.begin(), points.end(), cv::Point(60, 60) + point) == points.end()) {
        points.push_back(cv::Point(60, 60) + point);
      }
    }
  }
  return points;
}

TEST(ParticleOutlines, AxisRatioOfEightIsKeptAndTenDropped) {
  for (const bool alongY : {true, false}) {
    cv::Mat mask;
    const std::vector<cv::RotatedRect> eight =
        FitEllipses({EllipsePoints(8, alongY)}, cv::Size(120, 120), mask);
    ASSERT_EQ(eight.size(), 1U) << alongY;
    // The full axes are twice the semi-axes, 2 x 40 and 2 x 5. Taking the larger and smaller side
    // makes the check independent of which one the fit calls width.
    EXPECT_NEAR(std::max(eight[0].size.width, eight[0].size.height), 80.0f, 1e-3f);
    EXPECT_NEAR(std::min(eight[0].size.width, eight[0].size.height), 10.0f, 1e-3f);
    EXPECT_TRUE(FitEllipses({EllipsePoints(10, alongY)}, cv::Size(120, 120), mask).empty())
        << alongY;
  }
}

TEST(ParticleOutlines, Overlays) {
  cv::Mat colour(2, 2, CV_8UC3, cv::Scalar(100, 51, 200));
  cv::Mat mask(4, 4, CV_8UC1, cv::Scalar(0));
  mask.at<unsigned char>(1, 2) = 255;  // pixel (0, 1) of the colour image
  const cv::Mat marked = MarkContours(colour, mask);
  EXPECT_EQ(marked.at<cv::Vec3b>(0, 1), cv::Vec3b(0, 0, 255));
  EXPECT_EQ(marked.at<cv::Vec3b>(0, 0), cv::Vec3b(100, 51, 200));
  const cv::Mat tinted = TintRegions(colour, mask);
  // 0.3 x 100 + 178, 0.3 x 51 = 15.3, 0.3 x 200.
  EXPECT_EQ(tinted.at<cv::Vec3b>(0, 1), cv::Vec3b(208, 15, 60));
  EXPECT_EQ(colour.at<cv::Vec3b>(0, 1), cv::Vec3b(100, 51, 200));  // a copy was painted
}

// Rows whose widths are no multiple of the pixels passed over at a time, with set mask
// pixels in every position, among runs of empty ones.
TEST(ParticleOutlines, OverlaysPaintExactlyTheMaskedPixels) {
  for (const int cols : {1, 7, 8, 21, 64}) {
    cv::Mat colour(5, cols, CV_8UC3);
    cv::randu(colour, 0, 256);
    cv::Mat mask(7, cols + 2, CV_8UC1, cv::Scalar(0));
    // Seeding with the width gives each width its own mask, the same on every run.
    cv::RNG random(static_cast<std::uint64_t>(cols));
    for (int r = 1; r <= 5; ++r) {
      for (int c = 1; c <= cols; ++c) {
        // The upper bound is exclusive, so the draw is 0 to 3 and about a quarter of the pixels
        // are set. The loops start at 1 and leave the border empty.
        if (random.uniform(0, 4) == 0) {
          mask.at<unsigned char>(r, c) = 255;
        }
      }
    }
    const cv::Mat marked = MarkContours(colour, mask);
    for (int r = 0; r < 5; ++r) {
      for (int c = 0; c < cols; ++c) {
        const cv::Vec3b expected = mask.at<unsigned char>(r + 1, c + 1) != 0
                                       ? cv::Vec3b(0, 0, 255)
                                       : colour.at<cv::Vec3b>(r, c);
        EXPECT_EQ(marked.at<cv::Vec3b>(r, c), expected)
            << cols << " columns, at " << r << ", " << c;
      }
    }
  }
}

TEST(ParticleOutlines, ScaleAndNames) {
  // 12 in over 600 px at 50 %: 12 / (0.5 x 600) = 0.04 in per pixel.
  EXPECT_DOUBLE_EQ(ImageScale(12.0, 600.0, 50), 0.04);
  // Each factor in turn is zero: the scale is then 0 instead of a division by zero or a
  // meaningless value.
  EXPECT_EQ(ImageScale(12.0, 0.0, 50), 0.0);
  EXPECT_EQ(ImageScale(0.0, 600.0, 50), 0.0);
  EXPECT_EQ(ImageScale(12.0, 600.0, 0), 0.0);
  PolyEllipseCalcs::EGenerateCalc generator;
  generator.m_scaleX = generator.m_scaleY = 0.04;
  generator.m_ellipses = {cv::RotatedRect(cv::Point2f(5, 5), cv::Size2f(40, 25), 30)};
  ASSERT_TRUE(generator.Generate());
  // The size is the shorter axis times the scale, 25 x 0.04 = 1.0; the longer axis would give 1.6.
  EXPECT_DOUBLE_EQ(generator.GetSeries().GetYValue(0), 1.0);
  for (const char* path : {"C:\\photos\\rocks.jpg", "photos/rocks.jpg", "rocks.jpg"}) {
    EXPECT_EQ(PhotoFileName(path), "rocks.jpg") << path;
  }
  TestSupport::MessageCollector messages;
  // Without a scale no size can be given: generating fails with one message and also empties the
  // series left by the successful run above.
  generator.m_scaleX = generator.m_scaleY = 0.0;
  EXPECT_FALSE(generator.Generate());
  EXPECT_EQ(generator.GetSeries().GetYSize(), 0);
  ASSERT_EQ(messages.Messages().size(), 1U);
}

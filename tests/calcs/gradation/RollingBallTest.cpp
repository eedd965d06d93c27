#include "calcs/gradation/RollingBall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "tests/calcs/gradation/SameImages.h"

using DigitalGradationCalcs::BackgroundWorkspace;
using DigitalGradationCalcs::RollingBall;
using DigitalGradationCalcs::RollingBallBackground;

namespace {

// The ball rolled one centre position at a time, as the method describes it: a cache of
// ball-width rows, each image row set to minus the largest float once cached, then for
// every centre the highest position that touches no pixel and the envelope over it.
void LiteralRoll(const RollingBall& ball, cv::Mat& image) {
  const int width = ball.GetWidth();
  const int rb = width / 2;
  const int w = image.cols;
  const int h = image.rows;
  const std::vector<float>& height = ball.GetHeights();
  std::vector<std::vector<float>> cache(width, std::vector<float>(w));
  for (int y = -rb; y < h + rb; ++y) {
    if (y + rb >= 0 && y + rb < h) {
      float* row = image.ptr<float>(y + rb);
      std::copy(row, row + w, cache[(y + rb) % width].begin());
      std::fill(row, row + w, -3.4028235e38f);
    }
    const int y0 = std::max(y - rb, 0);
    const int yend = std::min(y + rb, h - 1);
    for (int x = -rb; x < w + rb; ++x) {
      const int x0 = std::max(x - rb, 0);
      const int xend = std::min(x + rb, w - 1);
      float z = 3.4028235e38f;
      for (int yp = y0; yp <= yend; ++yp) {
        for (int xp = x0; xp <= xend; ++xp) {
          z = std::min(z, cache[yp % width][xp] - height[(yp - y + rb) * width + (xp - x + rb)]);
        }
      }
      for (int yp = y0; yp <= yend; ++yp) {
        float* row = image.ptr<float>(yp);
        for (int xp = x0; xp <= xend; ++xp) {
          row[xp] = std::max(row[xp], z + height[(yp - y + rb) * width + (xp - x + rb)]);
        }
      }
    }
  }
}

// The background with the literal roll in place of the fast one: the same mean,
// shrinking and enlargement.
cv::Mat LiteralBackground(const cv::Mat& image, int radius) {
  RollingBall ball(radius);
  ball.Build(radius, 5);
  const int f = ball.GetShrinkFactor();
  cv::Mat smoothed;
  cv::blur(image, smoothed, cv::Size(3, 3), cv::Point(-1, -1), cv::BORDER_REFLECT_101);
  if (f == 1) {
    LiteralRoll(ball, smoothed);
    return smoothed;
  }
  cv::Mat small((image.rows + f - 1) / f, (image.cols + f - 1) / f, CV_32F);
  for (int i = 0; i < small.rows; ++i) {
    for (int j = 0; j < small.cols; ++j) {
      float m = std::numeric_limits<float>::max();
      for (int r = f * i; r < std::min(f * i + f, image.rows); ++r) {
        for (int c = f * j; c < std::min(f * j + f, image.cols); ++c) {
          m = std::min(m, smoothed.at<float>(r, c));
        }
      }
      small.at<float>(i, j) = m;
    }
  }
  LiteralRoll(ball, small);
  cv::Mat background;
  cv::resize(small, background, image.size(), 0.0, 0.0, cv::INTER_LINEAR);
  return background;
}

cv::Mat RandomImage(int rows, int cols, unsigned seed, float lowest = -255.0f,
                    float highest = 0.0f) {
  std::mt19937 engine(seed);
  std::uniform_real_distribution<float> level(lowest, highest);
  cv::Mat image(rows, cols, CV_32F);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      image.at<float>(r, c) = level(engine);
    }
  }
  return image;
}

}  // namespace

TEST(RollingBall, WidthsAndShrinkFactors) {
  struct Case {
    int radius;
    int shrink;
    int width;
  };
  for (const Case& c : {Case{-1, 1, 3}, Case{0, 1, 3}, Case{3, 1, 7}, Case{10, 1, 21},
                        Case{11, 2, 13}, Case{30, 2, 31}, Case{31, 4, 17}, Case{50, 4, 27},
                        Case{100, 4, 49}, Case{101, 8, 27}, Case{200, 8, 49}, Case{1000, 8, 239}}) {
    RollingBall ball(c.radius);
    ball.Build(c.radius, 5);
    EXPECT_EQ(ball.GetShrinkFactor(), c.shrink) << c.radius;
    EXPECT_EQ(ball.GetWidth(), c.width) << c.radius;
    // The centre is the sphere's top, r on the reduced grid.
    const int half = c.width / 2;
    EXPECT_GT(ball.GetHeights()[half * c.width + half], 0.0f);
    EXPECT_EQ(ball.GetHeights()[0], 0.0f);  // the square's corner lies outside the sphere
  }
}

TEST(RollingBall, FastRollEqualsTheLiteralLoopBitForBit) {
  struct Size {
    int rows;
    int cols;
  };
  // Dark levels under every kind of ball; and bright levels far above the ball's height,
  // where a centre near a side of the image takes its position from the few pixels under
  // its square, which only pixels that are not there could undercut.
  struct Levels {
    float lowest;
    float highest;
    std::vector<Size> sizes;
    std::vector<int> radii;
    unsigned firstSeed;
  };
  const Levels cases[] = {
      {-255.0f,
       0.0f,
       {{1, 1}, {1, 37}, {5, 5}, {301, 203}},
       {-1, 0, 3, 10, 11, 30, 50, 101, 200, 1000},
       1},
      {1000.0f, 1255.0f, {{1, 37}, {5, 5}, {40, 57}, {33, 90}}, {3, 10, 30, 50}, 500},
  };
  for (const Levels& levels : cases) {
    unsigned seed = levels.firstSeed;
    for (const Size size : levels.sizes) {
      for (const int radius : levels.radii) {
        const cv::Mat image =
            RandomImage(size.rows, size.cols, seed++, levels.lowest, levels.highest);
        const cv::Mat fast = DigitalGradationCalcs::ComputeBackground(image, radius);
        EXPECT_TRUE(GradationTest::SameImages(fast, LiteralBackground(image, radius)))
            << size.rows << " x " << size.cols << " at R " << radius << " levels from "
            << levels.lowest;
      }
    }
  }
}

TEST(RollingBall, FastRollOfOneReducedImageEqualsTheLiteralLoop) {
  // The roll alone, on the image as given, for a ball that covers it several times.
  RollingBall ball(10);
  ball.Build(10, 5);
  const cv::Mat image = RandomImage(40, 57, 99);
  cv::Mat literal = image.clone();
  LiteralRoll(ball, literal);
  cv::Mat fast;
  BackgroundWorkspace workspace;
  DigitalGradationCalcs::RollBall(ball, image, fast, workspace);
  EXPECT_TRUE(GradationTest::SameImages(fast, literal));
}

TEST(RollingBall, SmallImageShrinksToOnePixelAndComesBack) {
  BackgroundWorkspace workspace;
  const cv::Mat image = RandomImage(5, 5, 7);
  const cv::Mat& background = DigitalGradationCalcs::ComputeBackground(image, 200, workspace);
  EXPECT_EQ(workspace.small.size(), cv::Size(1, 1));
  EXPECT_EQ(background.size(), cv::Size(5, 5));
}

// The subtraction as first written: the mean and the shrinking on the negated image in
// floats, and the result from F = -I itself.
cv::Mat FloatRouteResult(const cv::Mat& grey, int radius) {
  cv::Mat negated;
  grey.convertTo(negated, CV_32F, -1.0, 0.0);
  const cv::Mat background = DigitalGradationCalcs::ComputeBackground(negated, radius);
  cv::Mat result(grey.size(), CV_8UC1);
  for (int r = 0; r < grey.rows; ++r) {
    for (int c = 0; c < grey.cols; ++c) {
      result.at<unsigned char>(r, c) = cv::saturate_cast<unsigned char>(
          (background.at<float>(r, c) - negated.at<float>(r, c)) + 255.0f);
    }
  }
  return result;
}

TEST(RollingBall, SubtractionEqualsTheFloatRouteBitForBit) {
  struct Size {
    int rows;
    int cols;
  };
  std::mt19937 engine(17);
  for (const Size size : {Size{1, 1}, Size{1, 37}, Size{37, 1}, Size{2, 2}, Size{7, 9},
                          Size{61, 83}, Size{240, 320}}) {
    for (const int radius : {3, 11, 30, 31, 100, 101, 200}) {
      cv::Mat grey(size.rows, size.cols, CV_8UC1);
      for (int i = 0; i < grey.rows; ++i) {
        for (int j = 0; j < grey.cols; ++j) {
          grey.at<unsigned char>(i, j) = static_cast<unsigned char>(engine() % 256);
        }
      }
      RollingBallBackground subtractor(grey, radius);
      EXPECT_TRUE(GradationTest::SameImages(subtractor.GetResult(), FloatRouteResult(grey, radius)))
          << size.rows << " x " << size.cols << " at R " << radius;
    }
  }
}

TEST(RollingBall, FlatImagesBecomeWhite) {
  for (const int level : {0, 1, 100, 128, 200, 255}) {
    for (const int radius : {3, 11, 50}) {
      const cv::Mat flat(23, 31, CV_8UC1, cv::Scalar(level));
      RollingBallBackground subtractor(flat, radius);
      const cv::Mat result = subtractor.GetResult();
      EXPECT_EQ(cv::countNonZero(result != 255), 0) << level << " at R " << radius;
    }
  }
}

TEST(RollingBall, LinearRampBecomesWhiteAwayFromTheBorder) {
  cv::Mat ramp(60, 80, CV_8UC1);
  for (int r = 0; r < ramp.rows; ++r) {
    for (int c = 0; c < ramp.cols; ++c) {
      ramp.at<unsigned char>(r, c) = static_cast<unsigned char>(40 + 2 * c + r);
    }
  }
  for (const int radius : {3, 10}) {
    RollingBallBackground subtractor(ramp, radius);
    const cv::Mat result = subtractor.GetResult();
    const int border = radius + 1;
    double lowest = 0.0;
    cv::minMaxLoc(result(cv::Rect(border, border, ramp.cols - 2 * border, ramp.rows - 2 * border)),
                  &lowest);
    EXPECT_GE(lowest, 254.0) << "R " << radius;
  }
}

TEST(RollingBall, NarrowDarkGapStaysDarkUnderALightingGradient) {
  // Bright grains with a 3-pixel dark gap between them; the lighting adds a gradient
  // that makes the right-hand gap brighter than the left-hand grain.
  cv::Mat image(40, 120, CV_8UC1);
  for (int r = 0; r < image.rows; ++r) {
    for (int c = 0; c < image.cols; ++c) {
      const bool gap = c % 30 < 3;
      image.at<unsigned char>(r, c) = static_cast<unsigned char>((gap ? 20 : 120) + c);
    }
  }
  RollingBallBackground subtractor(image, 3);
  const cv::Mat result = subtractor.GetResult();
  for (const int c : {31, 61, 91}) {
    EXPECT_LT(result.at<unsigned char>(20, c), 200) << c;       // the gaps stay dark
    EXPECT_EQ(result.at<unsigned char>(20, c + 10), 255) << c;  // the grains are white
  }
}

#include "RollingBall.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

namespace DigitalGradationCalcs {
namespace {

// Rim trim of the ball (percent of the reduced radius).
constexpr int kBallTrimPercent = 5;

// Shrink factor of the image before the roll, by rolling-ball radius (pixels).
int ShrinkFactorFor(int radius) {
  if (radius <= 10) {
    return 1;
  }
  if (radius <= 30) {
    return 2;
  }
  return radius <= 100 ? 4 : 8;
}

// The minimum over factor x factor blocks; blocks at the right and bottom edges may
// be smaller.
void ShrinkByMinimum(const cv::Mat& image, int factor, cv::Mat& small) {
  const int rows = (image.rows + factor - 1) / factor;
  const int cols = (image.cols + factor - 1) / factor;
  small.create(rows, cols, CV_32F);
  for (int i = 0; i < rows; ++i) {
    float* out = small.ptr<float>(i);
    std::fill(out, out + cols, std::numeric_limits<float>::max());
    const int rowEnd = std::min(factor * i + factor, image.rows);
    for (int r = factor * i; r < rowEnd; ++r) {
      const float* in = image.ptr<float>(r);
      for (int j = 0; j < cols; ++j) {
        const int colEnd = std::min(factor * j + factor, image.cols);
        for (int c = factor * j; c < colEnd; ++c) {
          out[j] = std::min(out[j], in[c]);
        }
      }
    }
  }
}

}  // namespace

RollingBall::RollingBall(int radius) : m_shrinkFactor(ShrinkFactorFor(radius)) {}

void RollingBall::Build(int radius, int trimPercent) {
  double r = static_cast<double>(radius) / m_shrinkFactor;
  if (r < 1.0) {
    r = 1.0;
  }
  const int xtrim = static_cast<int>(std::trunc(trimPercent * r)) / 100;
  const int half = static_cast<int>(std::floor(r - xtrim + 0.5));
  m_width = 2 * half + 1;
  m_heights.assign(static_cast<std::size_t>(m_width) * m_width, 0.0f);
  for (int y = -half; y <= half; ++y) {
    for (int x = -half; x <= half; ++x) {
      // Sphere cap: sqrt(r^2 - x^2 - y^2), 0 outside the sphere.
      const double t = r * r - x * x - y * y;
      m_heights[static_cast<std::size_t>(y + half) * m_width + (x + half)] =
          t > 0.0 ? static_cast<float>(std::sqrt(t)) : 0.0f;
    }
  }
}

// The roll as an erosion followed by a dilation. Ball centres range over the image
// extended by the ball's half width on every side. The erosion gives, for every centre,
// the highest ball position below the image (the minimum of pixel - height over the
// pixels of the image under the ball's square); the dilation gives every pixel the
// highest ball surface over it (the maximum of position + height). Every centre's square
// holds at least one pixel of the image. Min and max are exact, so the order of the
// visits does not change a bit; rows are split over threads, columns are the inner loop.
void RollBall(const RollingBall& ball, const cv::Mat& image, cv::Mat& output,
              BackgroundWorkspace& workspace) {
  const int width = ball.GetWidth();
  const int half = width / 2;
  const int rows = image.rows;
  const int cols = image.cols;
  const float* heights = ball.GetHeights().data();
  const int centreRows = rows + 2 * half;
  const int centreCols = cols + 2 * half;

  // Centre (row Y, column X) of the extended grid lies over image pixel (Y - half,
  // X - half); its square's pixel (dy, dx) is image pixel (Y + dy - 2 half, X + dx - 2 half).
  cv::Mat& eroded = workspace.eroded;
  eroded.create(centreRows, centreCols, CV_32F);
  cv::parallel_for_(cv::Range(0, centreRows), [&](const cv::Range& range) {
    for (int y = range.start; y < range.end; ++y) {
      float* out = eroded.ptr<float>(y);
      std::fill(out, out + centreCols, std::numeric_limits<float>::max());
      const int dyBegin = std::max(0, 2 * half - y);
      const int dyEnd = std::min(width, rows + 2 * half - y);
      for (int dy = dyBegin; dy < dyEnd; ++dy) {
        const float* in = image.ptr<float>(y + dy - 2 * half);
        for (int dx = 0; dx < width; ++dx) {
          const float height = heights[dy * width + dx];
          const int xBegin = std::max(0, 2 * half - dx);
          const int xEnd = std::min(centreCols, cols + 2 * half - dx);
          const int shift = dx - 2 * half;
          for (int x = xBegin; x < xEnd; ++x) {
            const float candidate = in[x + shift] - height;
            out[x] = candidate < out[x] ? candidate : out[x];
          }
        }
      }
    }
  });

  output.create(rows, cols, CV_32F);
  cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range& range) {
    for (int y = range.start; y < range.end; ++y) {
      float* out = output.ptr<float>(y);
      std::fill(out, out + cols, -std::numeric_limits<float>::max());
      for (int dy = 0; dy < width; ++dy) {
        const float* in = eroded.ptr<float>(y + 2 * half - dy);
        for (int dx = 0; dx < width; ++dx) {
          const float height = heights[dy * width + dx];
          const float* shifted = in + 2 * half - dx;
          for (int x = 0; x < cols; ++x) {
            const float candidate = shifted[x] + height;
            out[x] = candidate > out[x] ? candidate : out[x];
          }
        }
      }
    }
  });
}

const cv::Mat& ComputeBackground(const cv::Mat& image, int radius, BackgroundWorkspace& workspace) {
  RollingBall ball(radius);
  ball.Build(radius, kBallTrimPercent);
  const int factor = ball.GetShrinkFactor();
  cv::blur(image, workspace.smoothed, cv::Size(3, 3), cv::Point(-1, -1), cv::BORDER_REFLECT_101);
  if (factor > 1) {
    ShrinkByMinimum(workspace.smoothed, factor, workspace.small);
    RollBall(ball, workspace.small, workspace.rolled, workspace);
    cv::resize(workspace.rolled, workspace.background, image.size(), 0.0, 0.0, cv::INTER_LINEAR);
  } else {
    RollBall(ball, workspace.smoothed, workspace.background, workspace);
  }
  return workspace.background;
}

cv::Mat ComputeBackground(const cv::Mat& image, int radius) {
  BackgroundWorkspace workspace;
  ComputeBackground(image, radius, workspace);
  return workspace.background;
}

RollingBallBackground::RollingBallBackground(const cv::Mat& image, int radius)
    : m_image(image), m_radius(radius) {}

cv::Mat RollingBallBackground::GetResult(BackgroundWorkspace& workspace) {
  cv::Mat negated;
  m_image.convertTo(negated, CV_32F, -1.0, 0.0);
  // The workspace's background is overwritten by the next subtraction; it is used here
  // only.
  const cv::Mat background = ComputeBackground(negated, m_radius, workspace);
  // saturate(255 - (F - B)) with F = -I: white where the ball's envelope lies on the
  // image, darker where the image dips below it.
  cv::Mat lifted = background - negated;
  cv::Mat result;
  lifted.convertTo(result, CV_8U, 1.0, 255.0);
  return result;
}

cv::Mat RollingBallBackground::GetResult() {
  BackgroundWorkspace workspace;
  return GetResult(workspace);
}

}  // namespace DigitalGradationCalcs

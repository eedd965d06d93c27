// Rolling-ball background subtraction: a ball rolled under the negated grey image
// traces the slowly varying illumination, which is then taken out, so that grains stay
// bright and the dark interstices between them stay dark for the threshold.
#pragma once

#include <opencv2/core.hpp>
#include <vector>

#include "calcs/gradation/PhotoProgress.h"

namespace DigitalGradationCalcs {

// The ball: heights of a sphere cap over a square of width x width pixels, on a grid
// reduced by the shrink factor.
class RollingBall {
 public:
  // Chooses the shrink factor from the rolling-ball radius (pixels).
  explicit RollingBall(int radius);

  // Fills the heights for the radius (pixels), the rim trimmed by trimPercent of the
  // reduced radius.
  void Build(int radius, int trimPercent);

  int GetShrinkFactor() const { return m_shrinkFactor; }
  int GetWidth() const { return m_width; }
  // width x width heights, row-major.
  const std::vector<float>& GetHeights() const { return m_heights; }

 private:
  std::vector<float> m_heights;
  int m_width = 0;
  int m_shrinkFactor = 1;
};

// Float buffers of the background, reused from one subtraction to the next: touching a
// fresh buffer of a large photograph costs more than the roll itself.
struct BackgroundWorkspace {
  cv::Mat negated;
  cv::Mat smoothed;
  cv::Mat small;
  cv::Mat padded;
  cv::Mat eroded;
  cv::Mat rolled;
  cv::Mat background;
};

// Rolls the ball under the float image (CV_32F): the output (made here, the image's
// size) is the ball's upper envelope at every highest position that touches no pixel.
// Exact: it equals a ball moved over every centre position one by one, bit for bit.
// False, with the output unfinished, when the progress sink asks to cancel.
bool RollBall(const RollingBall& ball, const cv::Mat& image, cv::Mat& output,
              BackgroundWorkspace& workspace,
              const EProgressReporter& progress = EProgressReporter());

// The background of a float image (CV_32F): 3 x 3 mean, minimum over shrink x shrink
// blocks, the roll, and a bilinear enlargement back to the image's size.
//   image (grey levels), radius (pixels)  ->  background (grey levels, CV_32F)
// The first form leaves the background in the workspace (valid until its next use); it
// is empty when the progress sink asked to cancel.
const cv::Mat& ComputeBackground(const cv::Mat& image, int radius, BackgroundWorkspace& workspace,
                                 const EProgressReporter& progress = EProgressReporter());
cv::Mat ComputeBackground(const cv::Mat& image, int radius);

// One subtraction of one 8-bit grey image.
class RollingBallBackground {
 public:
  // Keeps a shared reference to the image (CV_8UC1); it is not modified.
  RollingBallBackground(const cv::Mat& image, int radius);

  // The image with the illumination taken out (CV_8UC1): with F = -I and B the
  // background of F, saturate(255 - (F - B)). Flat regions and lighting that varies
  // more slowly than the ball is wide become 255. Empty when the progress sink asked to
  // cancel.
  cv::Mat GetResult(BackgroundWorkspace& workspace,
                    const EProgressReporter& progress = EProgressReporter());
  cv::Mat GetResult();

 private:
  cv::Mat m_image;
  int m_radius;
};

}  // namespace DigitalGradationCalcs

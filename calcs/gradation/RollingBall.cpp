#include "calcs/gradation/RollingBall.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include "calcs/gradation/ParallelBands.h"
#include "calcs/photos/ParallelLoops.h"

namespace DigitalGradationCalcs {
namespace {

// Rim trim of the ball (percent of the reduced radius).
constexpr int kBallTrimPercent = 5;
// Rows of the roll between two cancel queries.
constexpr int kRollBandRows = 32;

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

// The sums of three neighbours across of one row of grey levels, the sides reflected as
// the mean reflects them (a single column is its own neighbour).
void SumsAcross(const unsigned char* in, int cols, int* sums) {
  if (cols == 1) {
    sums[0] = 3 * in[0];
    return;
  }
  sums[0] = 2 * in[1] + in[0];
  for (int x = 1; x < cols - 1; ++x) {
    sums[x] = in[x - 1] + in[x] + in[x + 1];
  }
  sums[cols - 1] = 2 * in[cols - 2] + in[cols - 1];
}

// ShrinkByMinimum of the 3 x 3 mean of the negated grey image, bit for bit, without
// either image: integer sums are exact, the mean of -I is -(sum of I) / 9 rounded once
// to float, and rounding keeps order, so each block's minimum is the mean of its largest
// sum.
void ShrinkNegatedMean(const cv::Mat& grey, int factor, cv::Mat& small) {
  const int width = grey.cols;
  small.create((grey.rows + factor - 1) / factor, (width + factor - 1) / factor, CV_32F);
  // The sums across of the three rows a row's sums take, each row in the slot of its
  // index modulo 3 (rows y - 1, y and y + 1 never share one), computed once.
  std::vector<int> across(3 * static_cast<std::size_t>(width));
  std::array<int, 3> slotRow = {-1, -1, -1};
  const auto acrossOf = [&](int row) {
    int* sums = across.data() + static_cast<std::size_t>(row % 3) * width;
    if (slotRow[row % 3] != row) {
      SumsAcross(grey.ptr<unsigned char>(row), width, sums);
      slotRow[row % 3] = row;
    }
    return static_cast<const int*>(sums);
  };
  // The largest sum of each column over the rows of a block.
  std::vector<int> largest(static_cast<std::size_t>(width));
  for (int i = 0; i < small.rows; ++i) {
    std::fill(largest.begin(), largest.end(), 0);
    const int rowEnd = std::min(factor * i + factor, grey.rows);
    for (int y = factor * i; y < rowEnd; ++y) {
      const int* above = acrossOf(cv::borderInterpolate(y - 1, grey.rows, cv::BORDER_REFLECT_101));
      const int* here = acrossOf(y);
      const int* below = acrossOf(cv::borderInterpolate(y + 1, grey.rows, cv::BORDER_REFLECT_101));
      for (int x = 0; x < width; ++x) {
        largest[x] = std::max(largest[x], above[x] + here[x] + below[x]);
      }
    }
    float* out = small.ptr<float>(i);
    for (int j = 0; j < small.cols; ++j) {
      const auto block = largest.begin() + factor * j;
      const int most =
          *std::max_element(block, largest.begin() + std::min(factor * j + factor, width));
      out[j] = static_cast<float>(static_cast<double>(-most) * (1.0 / 9.0));
    }
  }
}

// One row of the subtraction: saturate((b + grey) + 255), rounded half to even. Sixteen
// pixels at a time in the vector units, with the same additions and the same rounding
// (the processor's, to nearest even) as the scalar saturate_cast.
void SubtractRow(const float* b, const unsigned char* grey, unsigned char* out, int cols) {
  int x = 0;
#if CV_SIMD128
  const cv::v_float32x4 white = cv::v_setall_f32(255.0f);
  for (; x + 16 <= cols; x += 16) {
    cv::v_uint16x8 low;
    cv::v_uint16x8 high;
    cv::v_expand(cv::v_load(grey + x), low, high);
    std::array<cv::v_uint32x4, 4> levels;
    cv::v_expand(low, levels[0], levels[1]);
    cv::v_expand(high, levels[2], levels[3]);
    std::array<cv::v_int32x4, 4> rounded;
    for (int k = 0; k < 4; ++k) {
      const cv::v_float32x4 level = cv::v_cvt_f32(cv::v_reinterpret_as_s32(levels[k]));
      rounded[k] = cv::v_round((cv::v_load(b + x + 4 * k) + level) + white);
    }
    cv::v_store(out + x, cv::v_pack_u(cv::v_pack(rounded[0], rounded[1]),
                                      cv::v_pack(rounded[2], rounded[3])));
  }
#endif
  for (; x < cols; ++x) {
    out[x] = cv::saturate_cast<unsigned char>((b[x] + static_cast<float>(grey[x])) + 255.0f);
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

namespace {

// Columns that the roll keeps in registers at a time: four 8-float vectors.
constexpr int kBlockColumns = 32;

// The count rounded up to whole blocks of columns.
int BlockedCount(int count) {
  return (count + kBlockColumns - 1) / kBlockColumns * kBlockColumns;
}

// One block of columns [x0, x0 + kBlockColumns) of the roll over the ball's rows dy in
// [dyBegin, dyEnd), its first `kept` columns written to out: for the erosion the minimum of
// rowsIn[dy][x + dx] - heights[dy][dx], for the dilation the maximum of rowsIn[dy][x - dx] +
// heights[dy][dx]. The ball's rows are taken two at a time, each into accumulators of its
// own: a min or max waits for the one before it in its accumulator, and two rows give the
// vector units twice as many independent ones to work on. An odd last row is paired with
// itself, which changes no minimum or maximum. Min and max are exact, so how the taps are
// grouped changes no bit; x - h is x + (-h) exactly.
template <bool kErosion>
[[gnu::always_inline]] inline void RollBlock(const float* const* rowsIn, int dyBegin, int dyEnd,
                                             const float* heights, int width, int x0, int kept,
                                             float* out) {
  constexpr float kStart =
      kErosion ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
  constexpr int kStep = kErosion ? 1 : -1;
  const auto better = [](float candidate, float current) {
    return kErosion ? candidate < current : candidate > current;
  };
  float acc[kBlockColumns];
  float accNext[kBlockColumns];
  std::fill(acc, acc + kBlockColumns, kStart);
  std::fill(accNext, accNext + kBlockColumns, kStart);
  for (int dy = dyBegin; dy < dyEnd; dy += 2) {
    const int dyNext = std::min(dy + 1, dyEnd - 1);
    const float* in = rowsIn[dy] + x0;
    const float* inNext = rowsIn[dyNext] + x0;
    const float* h = heights + dy * width;
    const float* hNext = heights + dyNext * width;
    for (int dx = 0; dx < width; ++dx) {
      const float height = kErosion ? -h[dx] : h[dx];
      const float heightNext = kErosion ? -hNext[dx] : hNext[dx];
      for (int j = 0; j < kBlockColumns; ++j) {
        const float candidate = in[kStep * dx + j] + height;
        acc[j] = better(candidate, acc[j]) ? candidate : acc[j];
        const float candidateNext = inNext[kStep * dx + j] + heightNext;
        accNext[j] = better(candidateNext, accNext[j]) ? candidateNext : accNext[j];
      }
    }
  }
  for (int j = 0; j < kept; ++j) {
    out[x0 + j] = better(accNext[j], acc[j]) ? accNext[j] : acc[j];
  }
}

// One row of the erosion: out[x] = min over the ball's rows dy in [dyBegin, dyEnd) and
// columns dx of rowsIn[dy][x + dx] - heights[dy][dx], for every x in [0, count), count a
// whole number of blocks. Each rowsIn[dy] is readable from its start to count + width - 1
// floats on. Compiled for AVX-512, for AVX2 and for the baseline, chosen at load time.
[[gnu::target_clones("avx512f", "avx2", "default")]] void ErodeRow(const float* const* rowsIn,
                                                                   int dyBegin, int dyEnd,
                                                                   const float* heights, int width,
                                                                   float* out, int count) {
  for (int x0 = 0; x0 < count; x0 += kBlockColumns) {
    RollBlock<true>(rowsIn, dyBegin, dyEnd, heights, width, x0, kBlockColumns, out);
  }
}

// One row of the dilation: out[x] = max over dy, dx of rowsIn[dy][x - dx] + heights[dy][dx]
// for every x in [0, count); each rowsIn[dy] is readable from width - 1 floats before its
// start to BlockedCount(count) floats on. The last block is computed whole and only its
// first columns kept: a scalar loop over the leftover columns would cost, on a small
// image, as much as all the blocks.
[[gnu::target_clones("avx512f", "avx2", "default")]] void DilateRow(const float* const* rowsIn,
                                                                    const float* heights, int width,
                                                                    float* out, int count) {
  for (int x0 = 0; x0 < count; x0 += kBlockColumns) {
    RollBlock<false>(rowsIn, 0, width, heights, width, x0, std::min(kBlockColumns, count - x0),
                     out);
  }
}

}  // namespace

// The roll as an erosion followed by a dilation. Ball centres range over the image
// extended by the ball's half width on every side. The erosion gives, for every centre,
// the highest ball position below the image (the minimum of pixel - height over the
// pixels of the image under the ball's square); the dilation gives every pixel the
// highest ball surface over it (the maximum of position + height). Every centre's square
// holds at least one pixel of the image. Min and max are exact, so the order of the
// visits does not change a bit; rows are split over threads, columns are the inner loop.
bool RollBall(const RollingBall& ball, const cv::Mat& image, cv::Mat& output,
              BackgroundWorkspace& workspace, const EProgressReporter& progress) {
  const int width = ball.GetWidth();
  const int half = width / 2;
  const int rows = image.rows;
  const int cols = image.cols;
  const float* heights = ball.GetHeights().data();
  const int centreRows = rows + 2 * half;
  const int centreCols = cols + 2 * half;

  // Centre (row Y, column X) of the extended grid lies over image pixel (Y - half,
  // X - half); its square's pixel (dy, dx) is image pixel (Y + dy - 2 half, X + dx - 2 half).
  // The erosion reads the image through a copy padded with +infinity to the left and right:
  // a tap there gives +infinity, which never replaces a position, and every centre's square
  // holds an image pixel, so every centre row is eroded in whole blocks of columns. Rows
  // outside the image are left out of the taps instead.
  // The dilation reads whole blocks of columns: the eroded rows run on past the last
  // centre to the end of the last block, with values that reach no kept pixel.
  cv::Mat& eroded = workspace.eroded;
  const int erodedCols = std::max(centreCols, 2 * half + BlockedCount(cols));
  const int erodedCount = BlockedCount(erodedCols);
  eroded.create(centreRows, erodedCount, CV_32F);
  cv::copyMakeBorder(image, workspace.padded, 0, 0, 2 * half,
                     erodedCount + width - 1 - 2 * half - cols, cv::BORDER_CONSTANT,
                     cv::Scalar(std::numeric_limits<float>::infinity()));
  const cv::Mat& padded = workspace.padded;
  const bool erodedAll =
      ParallelBands(centreRows, kRollBandRows, progress, [&](const cv::Range& range) {
        std::vector<const float*> rowsIn(static_cast<std::size_t>(width));
        for (int y = range.start; y < range.end; ++y) {
          float* out = eroded.ptr<float>(y);
          const int dyBegin = std::max(0, 2 * half - y);
          const int dyEnd = std::min(width, rows + 2 * half - y);
          for (int dy = dyBegin; dy < dyEnd; ++dy) {
            rowsIn[dy] = padded.ptr<float>(y + dy - 2 * half);
          }
          ErodeRow(rowsIn.data(), dyBegin, dyEnd, heights, width, out, erodedCount);
          std::fill(out + centreCols, out + erodedCount, -std::numeric_limits<float>::max());
        }
      });
  if (!erodedAll) {
    return false;
  }

  output.create(rows, cols, CV_32F);
  return ParallelBands(rows, kRollBandRows, progress, [&](const cv::Range& range) {
    std::vector<const float*> rowsIn(static_cast<std::size_t>(width));
    for (int y = range.start; y < range.end; ++y) {
      for (int dy = 0; dy < width; ++dy) {
        rowsIn[dy] = eroded.ptr<float>(y + 2 * half - dy) + 2 * half;
      }
      DilateRow(rowsIn.data(), heights, width, output.ptr<float>(y), cols);
    }
  });
}

namespace {

RollingBall BuiltBall(int radius) {
  RollingBall ball(radius);
  ball.Build(radius, kBallTrimPercent);
  return ball;
}

// The roll under the shrunk image in the workspace, enlarged to `size`: the workspace's
// background, empty when the progress sink asked to cancel.
const cv::Mat& RollShrunk(const RollingBall& ball, cv::Size size, BackgroundWorkspace& workspace,
                          const EProgressReporter& progress) {
  if (RollBall(ball, workspace.small, workspace.rolled, workspace, progress)) {
    cv::resize(workspace.rolled, workspace.background, size, 0.0, 0.0, cv::INTER_LINEAR);
  } else {
    workspace.background.release();
  }
  return workspace.background;
}

// ComputeBackground with the ball built.
const cv::Mat& BackgroundOf(const cv::Mat& image, const RollingBall& ball,
                            BackgroundWorkspace& workspace, const EProgressReporter& progress) {
  const int factor = ball.GetShrinkFactor();
  cv::blur(image, workspace.smoothed, cv::Size(3, 3), cv::Point(-1, -1), cv::BORDER_REFLECT_101);
  if (factor > 1) {
    ShrinkByMinimum(workspace.smoothed, factor, workspace.small);
    // Done with: the enlarged background takes its memory, so that the step holds two
    // images of the photograph's size at a time instead of three.
    workspace.smoothed.release();
    return RollShrunk(ball, image.size(), workspace, progress);
  }
  if (!RollBall(ball, workspace.smoothed, workspace.background, workspace, progress)) {
    workspace.background.release();
  }
  return workspace.background;
}

}  // namespace

const cv::Mat& ComputeBackground(const cv::Mat& image, int radius, BackgroundWorkspace& workspace,
                                 const EProgressReporter& progress) {
  return BackgroundOf(image, BuiltBall(radius), workspace, progress);
}

cv::Mat ComputeBackground(const cv::Mat& image, int radius) {
  BackgroundWorkspace workspace;
  ComputeBackground(image, radius, workspace);
  return workspace.background;
}

RollingBallBackground::RollingBallBackground(const cv::Mat& image, int radius)
    : m_image(image), m_radius(radius) {}

cv::Mat RollingBallBackground::GetResult(BackgroundWorkspace& workspace,
                                         const EProgressReporter& progress) {
  // The background of F = -I. A ball that shrinks the image takes the shrunk mean
  // straight from the grey levels; the others roll over the mean of F itself.
  const RollingBall ball = BuiltBall(m_radius);
  const cv::Mat* background = nullptr;
  if (ball.GetShrinkFactor() > 1) {
    ShrinkNegatedMean(m_image, ball.GetShrinkFactor(), workspace.small);
    background = &RollShrunk(ball, m_image.size(), workspace, progress);
  } else {
    m_image.convertTo(workspace.negated, CV_32F, -1.0, 0.0);
    background = &BackgroundOf(workspace.negated, ball, workspace, progress);
  }
  if (background->empty()) {
    return {};
  }
  // saturate(255 - (F - B)): white where the ball's envelope lies on the image, darker
  // where the image dips below it. B - F is B + I exactly; (B + I) + 255 is rounded to the
  // nearest grey level, half to even, and clamped to 0..255.
  cv::Mat result(m_image.size(), CV_8UC1);
  ParallelLoops::For(cv::Range(0, result.rows), [&](const cv::Range& range) {
    for (int y = range.start; y < range.end; ++y) {
      SubtractRow(background->ptr<float>(y), m_image.ptr<unsigned char>(y),
                  result.ptr<unsigned char>(y), result.cols);
    }
  });
  return result;
}

cv::Mat RollingBallBackground::GetResult() {
  BackgroundWorkspace workspace;
  return GetResult(workspace);
}

}  // namespace DigitalGradationCalcs

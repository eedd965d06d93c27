#include "verification/GrainPhotoGenerator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <opencv2/imgproc.hpp>

#include "calcs/photos/LargePages.h"
#include "calcs/photos/ParallelLoops.h"
#include "verification/PhotoWriter.h"

namespace GrainPhotos {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTries = 2000;
// Major over minor axis of the grain that closes a row, and of the corner grains.
constexpr double kSmallestAxisRatio = 1.15;
constexpr double kLargestClosingRatio = 2.5;
constexpr double kCornerAxisRatio = 3.0;
// Grey levels: grains 95 to 110 with +-5 of grain texture; interstices 15 with +-10 of
// fine texture and +-6 of blotches 6 pixels across.
constexpr double kDarkestGrain = 95.0;
constexpr double kGrainToneRange = 15.0;
constexpr double kGrainTexture = 5.0;
constexpr double kInterstice = 15.0;
constexpr double kIntersticeTexture = 10.0;
constexpr double kBlotchTexture = 6.0;
constexpr int kBlotchSize = 6;
// A slight brown: red above and blue below the grey level.
constexpr double kTint = 6.0;

// The splitmix64 step: a well-mixed 64-bit value from any 64-bit input.
std::uint64_t Mix(std::uint64_t value) {
  value += 0x9E3779B97F4A7C15ULL;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
  return value ^ (value >> 31);
}

// A value in [0, 1) fixed by the seed, a salt and a position.
double Hash(std::uint32_t seed, std::uint64_t salt, std::int64_t x, std::int64_t y) {
  const std::uint64_t key = Mix(Mix(Mix(seed ^ (salt << 32)) ^ static_cast<std::uint64_t>(x)) ^
                                static_cast<std::uint64_t>(y));
  return static_cast<double>(key >> 11) * 0x1.0p-53;
}

// Half extents of an ellipse along x and y.
//   a, b: semi-axes (px); angle (degrees of a from the x axis)  ->  half width, half height
cv::Point2d HalfExtents(double a, double b, double angle) {
  const double c = std::cos(angle * kPi / 180.0);
  const double s = std::sin(angle * kPi / 180.0);
  return {std::sqrt(a * a * c * c + b * b * s * s), std::sqrt(a * a * s * s + b * b * c * c)};
}

cv::Point2d HalfExtents(const Grain& grain) {
  return HalfExtents(grain.majorAxis / 2.0, grain.minorAxis / 2.0, grain.angle);
}

// Blotches: bilinear value noise on a grid of kBlotchSize pixels, -1 to 1. The grid's
// values are hashed once per photograph, not four times per pixel.
class Blotches {
 public:
  Blotches(std::uint32_t seed, int width, int height)
      : m_columns(width / kBlotchSize + 2),
        m_values(static_cast<std::size_t>(m_columns) *
                 static_cast<std::size_t>(height / kBlotchSize + 2)) {
    for (std::size_t i = 0; i < m_values.size(); ++i) {
      const auto gx = static_cast<std::int64_t>(i % static_cast<std::size_t>(m_columns));
      const auto gy = static_cast<std::int64_t>(i / static_cast<std::size_t>(m_columns));
      m_values[i] = Hash(seed, 2, gx, gy);
    }
  }

  double At(int x, int y) const {
    const int gx = x / kBlotchSize;
    const int gy = y / kBlotchSize;
    const double fx = static_cast<double>(x % kBlotchSize) / kBlotchSize;
    const double fy = static_cast<double>(y % kBlotchSize) / kBlotchSize;
    const double top = (1 - fx) * Value(gx, gy) + fx * Value(gx + 1, gy);
    const double bottom = (1 - fx) * Value(gx, gy + 1) + fx * Value(gx + 1, gy + 1);
    return 2.0 * ((1 - fy) * top + fy * bottom) - 1.0;
  }

 private:
  double Value(int gx, int gy) const {
    return m_values[static_cast<std::size_t>(gy) * static_cast<std::size_t>(m_columns) +
                    static_cast<std::size_t>(gx)];
  }

  int m_columns;
  std::vector<double> m_values;
};

}  // namespace

GrainPhotoGenerator::GrainPhotoGenerator(const GrainPhotoSettings& settings)
    : m_settings(settings), m_state(Mix(settings.seed)) {
  m_smallestAllowed = m_settings.smallestMinorAxis;
  while (!IsAllowedMinorAxis(m_smallestAllowed)) {
    m_smallestAllowed += 0.25;
    if (m_smallestAllowed > m_settings.largestMinorAxis) {
      throw std::invalid_argument("every minor axis is forbidden");
    }
  }
  const std::vector<std::pair<double, double>> rows = RowBands();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const bool first = row == 0;
    const bool last = row + 1 == rows.size();
    LayRow(rows[row].first, rows[row].second, first, last && !first, first || last);
  }
}

double GrainPhotoGenerator::Uniform(double low, double high) {
  m_state = Mix(m_state);
  return low + (high - low) * static_cast<double>(m_state >> 11) * 0x1.0p-53;
}

bool GrainPhotoGenerator::IsAllowedMinorAxis(double minor) const {
  return std::none_of(m_settings.forbiddenMinorAxes.begin(), m_settings.forbiddenMinorAxes.end(),
                      [minor](const std::pair<double, double>& range) {
                        return minor >= range.first && minor <= range.second;
                      });
}

// A minor axis drawn evenly from the allowed parts of [low, high]; false when none is.
bool GrainPhotoGenerator::AllowedMinorAxis(double low, double high, double& minor) {
  std::vector<std::pair<double, double>> allowed;
  if (low <= high) {
    allowed.emplace_back(low, high);
  }
  for (const std::pair<double, double>& forbidden : m_settings.forbiddenMinorAxes) {
    std::vector<std::pair<double, double>> left;
    for (const std::pair<double, double>& range : allowed) {
      if (forbidden.first > range.first) {
        left.emplace_back(range.first, std::min(range.second, forbidden.first));
      }
      if (forbidden.second < range.second) {
        left.emplace_back(std::max(range.first, forbidden.second), range.second);
      }
    }
    allowed = left;
  }
  double total = 0.0;
  for (const std::pair<double, double>& range : allowed) {
    total += range.second - range.first;
  }
  if (total <= 0.0) {
    return false;
  }
  double position = Uniform(0.0, total);
  for (const std::pair<double, double>& range : allowed) {
    const double length = range.second - range.first;
    if (position <= length && length > 0.0) {
      minor = range.first + position;
      if (!IsAllowedMinorAxis(minor)) {
        minor = range.first + length / 2.0;  // the end of a forbidden range was drawn
      }
      return true;
    }
    position -= length;
  }
  return false;
}

// Rows of grains (top and bottom, pixels) that fill the photograph between its margins,
// each within the settings' range of heights, with a gap drawn between neighbours.
std::vector<std::pair<double, double>> GrainPhotoGenerator::RowBands() {
  const double available = m_settings.height - 2.0 * m_settings.edgeMargin;
  const double meanGap = (m_settings.smallestGap + m_settings.largestGap) / 2.0;
  const double meanHeight = (m_settings.smallestRowHeight + m_settings.largestRowHeight) / 2.0;
  const int rows =
      std::max(1, static_cast<int>(std::lround((available + meanGap) / (meanHeight + meanGap))));
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::vector<double> gaps(static_cast<std::size_t>(rows - 1));
    double forRows = available;
    for (double& gap : gaps) {
      gap = Uniform(m_settings.smallestGap, m_settings.largestGap);
      forRows -= gap;
    }
    std::vector<double> heights(static_cast<std::size_t>(rows));
    double sum = 0.0;
    for (double& height : heights) {
      height = Uniform(m_settings.smallestRowHeight, m_settings.largestRowHeight);
      sum += height;
    }
    std::vector<std::pair<double, double>> bands;
    double top = m_settings.edgeMargin;
    for (std::size_t row = 0; row < heights.size(); ++row) {
      const double height = heights[row] * forRows / sum;
      if (height < m_settings.smallestRowHeight || height > m_settings.largestRowHeight) {
        break;
      }
      bands.emplace_back(top, top + height);
      top += height + (row < gaps.size() ? gaps[row] : 0.0);
    }
    if (bands.size() == heights.size()) {
      return bands;
    }
  }
  throw std::invalid_argument("the rows cannot fill the photograph");
}

void GrainPhotoGenerator::LayRow(double top, double bottom, bool alignTop, bool alignBottom,
                                 bool corners) {
  const double rowHeight = bottom - top;
  const auto place = [&](Grain grain, double left) {
    const cv::Point2d half = HalfExtents(grain);
    grain.centre.x = left + half.x;
    if (alignTop) {
      grain.centre.y = top + half.y;
    } else if (alignBottom) {
      grain.centre.y = bottom - half.y;
    } else {
      grain.centre.y = Uniform(top + half.y, bottom - half.y);
    }
    m_grains.push_back(grain);
    return left + 2.0 * half.x;
  };
  double left = m_settings.edgeMargin;
  double right = m_settings.width - m_settings.edgeMargin;
  if (corners) {
    const Grain first = CornerGrain(top, bottom, true, alignTop);
    left = place(first, left) + Uniform(m_settings.smallestGap, m_settings.largestGap);
    const Grain last = CornerGrain(top, bottom, false, alignTop);
    const double lastWidth = 2.0 * HalfExtents(last).x;
    place(last, right - lastWidth);
    right -= lastWidth + Uniform(m_settings.smallestGap, m_settings.largestGap);
  }
  const double narrowestClosing = kSmallestAxisRatio * m_smallestAllowed + 1.0;
  const double widestClosing =
      kLargestClosingRatio * std::min(rowHeight, m_settings.largestMinorAxis);
  const std::size_t laid = m_grains.size();
  for (int attempt = 0; attempt < kTries; ++attempt) {
    m_grains.resize(laid);
    double x = left;
    bool fits = true;
    while (fits && right - x > widestClosing) {
      const double gap = Uniform(m_settings.smallestGap, m_settings.largestGap);
      Grain grain;
      fits = RandomGrain(rowHeight, right - x - gap - narrowestClosing, grain);
      if (fits) {
        x = place(grain, x) + gap;
      }
    }
    Grain closing;
    if (fits && ClosingGrain(rowHeight, right - x, closing)) {
      place(closing, x);
      return;
    }
  }
  throw std::invalid_argument("no grains fill the row");
}

// A grain of the smallest allowed minor axis whose major axis points into the corner,
// its bounding box at the edge margins.
Grain GrainPhotoGenerator::CornerGrain(double top, double bottom, bool left, bool alignTop) const {
  Grain grain;
  grain.minorAxis = m_smallestAllowed;
  grain.majorAxis = kCornerAxisRatio * m_smallestAllowed;
  grain.angle = left == alignTop ? 45.0 : 135.0;
  const cv::Point2d half = HalfExtents(grain);
  // The tip lies sqrt(a^2 + b^2) - a from the corner of the bounding box, diagonally.
  const double a = grain.majorAxis / 2.0;
  const double b = grain.minorAxis / 2.0;
  const double tip = m_settings.edgeMargin + (std::hypot(a, b) - a) / std::sqrt(2.0);
  if (tip > m_settings.cornerReach || 2.0 * half.y > bottom - top) {
    throw std::invalid_argument("the corner grain does not fit its corner");
  }
  return grain;
}

bool GrainPhotoGenerator::RandomGrain(double rowHeight, double widestExtent, Grain& grain) {
  const double largest = std::min({m_settings.largestMinorAxis, rowHeight, widestExtent});
  for (int i = 0; i < kTries; ++i) {
    if (!AllowedMinorAxis(m_settings.smallestMinorAxis, largest, grain.minorAxis)) {
      return false;
    }
    grain.majorAxis = grain.minorAxis * Uniform(kSmallestAxisRatio, m_settings.largestAxisRatio);
    grain.angle = Uniform(0.0, 180.0);
    const cv::Point2d half = HalfExtents(grain);
    if (2.0 * half.y <= rowHeight && 2.0 * half.x <= widestExtent) {
      return true;
    }
  }
  return false;
}

// A grain lying along the row that fills the width left exactly.
bool GrainPhotoGenerator::ClosingGrain(double rowHeight, double widthLeft, Grain& grain) {
  const double smallest = std::max(m_settings.smallestMinorAxis, widthLeft / kLargestClosingRatio);
  const double largest =
      std::min({m_settings.largestMinorAxis, rowHeight, widthLeft / kSmallestAxisRatio});
  grain.majorAxis = widthLeft;
  grain.angle = 0.0;
  return AllowedMinorAxis(smallest, largest, grain.minorAxis);
}

std::vector<double> GrainPhotoGenerator::SortedMinorAxes() const {
  std::vector<double> axes;
  for (const Grain& grain : m_grains) {
    axes.push_back(grain.minorAxis);
  }
  std::sort(axes.begin(), axes.end());
  return axes;
}

// Above 1, so that a pixel is only taken as surely inside or outside with room to spare.
constexpr double kSureMargin = 1.01;

// Coverage by the signed distance to the outline, to first order: d = (f - 1) / |grad f|
// with f = (u/a)^2 + (v/b)^2 in the grain's own axes; half a pixel either side blends.
void GrainPhotoGenerator::Paint(std::size_t index, const cv::Range& rows, cv::Mat& coverage,
                                cv::Mat& owner) const {
  const Grain& grain = m_grains[index];
  const double a = grain.majorAxis / 2.0;
  const double b = grain.minorAxis / 2.0;
  const double c = std::cos(grain.angle * kPi / 180.0);
  const double s = std::sin(grain.angle * kPi / 180.0);
  const cv::Point2d half = HalfExtents(grain);
  // |grad f| <= 2 sqrt(f) / shortest semi-axis, so |distance| >= |f - 1| shortest /
  // (2 sqrt(f)): where that is half a pixel or more, with a margin far above rounding,
  // the coverage is exactly 0 or 1 without the costly gradient.
  const double shortest = std::min(a, b);
  const int x0 = std::max(0, static_cast<int>(std::floor(grain.centre.x - half.x)) - 2);
  const int x1 =
      std::min(coverage.cols - 1, static_cast<int>(std::ceil(grain.centre.x + half.x)) + 2);
  const int y0 = std::max(rows.start, static_cast<int>(std::floor(grain.centre.y - half.y)) - 2);
  const int y1 = std::min(rows.end - 1, static_cast<int>(std::ceil(grain.centre.y + half.y)) + 2);
  for (int y = y0; y <= y1; ++y) {
    float* cover = coverage.ptr<float>(y);
    int* owners = owner.ptr<int>(y);
    for (int x = x0; x <= x1; ++x) {
      const double dx = x - grain.centre.x;
      const double dy = y - grain.centre.y;
      const double u = dx * c + dy * s;
      const double v = -dx * s + dy * c;
      const double f = (u / a) * (u / a) + (v / b) * (v / b);
      // Surely half a pixel or more from the outline: outside, or wholly covered.
      const bool clear = (f - 1.0) * (f - 1.0) * shortest * shortest >= kSureMargin * f;
      if (clear && f > 1.0) {
        continue;
      }
      double value = 1.0;
      if (!clear) {
        const double gradient = 2.0 * std::hypot(u / (a * a), v / (b * b));
        const double distance = gradient > 1e-12 ? (f - 1.0) / gradient : -b;
        value = std::clamp(0.5 - distance, 0.0, 1.0);
      }
      if (value > cover[x]) {
        cover[x] = static_cast<float>(value);
        owners[x] = static_cast<int>(index);
      }
    }
  }
}

// Every pixel takes the grains in the same order however the rows are shared out, so
// the result does not depend on the threads.
void GrainPhotoGenerator::PaintAll(cv::Mat& coverage, cv::Mat& owner) const {
  // Fresh pages cost more than the painting; the photo analysis's images are wanted on
  // large pages anyway.
  ParallelLoops::SerialOnOneProcessor();
  LargePages::UseForImages();
  coverage.create(m_settings.height, m_settings.width, CV_32FC1);
  coverage.setTo(0.0f);
  owner.create(m_settings.height, m_settings.width, CV_32SC1);
  owner.setTo(-1);
  ParallelLoops::For(cv::Range(0, m_settings.height), [&](const cv::Range& rows) {
    for (std::size_t i = 0; i < m_grains.size(); ++i) {
      Paint(i, rows, coverage, owner);
    }
  });
}

cv::Mat GrainPhotoGenerator::Render() const {
  cv::Mat coverage;
  cv::Mat owner;
  PaintAll(coverage, owner);
  const std::uint32_t seed = m_settings.seed;
  const Blotches blotches(seed, m_settings.width, m_settings.height);
  std::vector<double> tones(m_grains.size());
  for (std::size_t i = 0; i < tones.size(); ++i) {
    tones[i] = kDarkestGrain + kGrainToneRange * Hash(seed, 3, static_cast<std::int64_t>(i), 0);
  }
  cv::Mat photo(m_settings.height, m_settings.width, CV_8UC3);
  ParallelLoops::For(cv::Range(0, photo.rows), [&](const cv::Range& rows) {
    for (int y = rows.start; y < rows.end; ++y) {
      const float* cover = coverage.ptr<float>(y);
      const int* owners = owner.ptr<int>(y);
      cv::Vec3b* pixels = photo.ptr<cv::Vec3b>(y);
      for (int x = 0; x < photo.cols; ++x) {
        const double interstice = kInterstice +
                                  kIntersticeTexture * (2.0 * Hash(seed, 1, x, y) - 1.0) +
                                  kBlotchTexture * blotches.At(x, y);
        double grey = interstice;
        if (owners[x] >= 0) {
          const double grain = tones[static_cast<std::size_t>(owners[x])] +
                               kGrainTexture * (2.0 * Hash(seed, 4, x, y) - 1.0);
          grey = cover[x] * grain + (1.0 - cover[x]) * interstice;
        }
        grey += m_settings.lightingGradient * x / std::max(1, photo.cols - 1);
        pixels[x] = cv::Vec3b(cv::saturate_cast<unsigned char>(grey - kTint),
                              cv::saturate_cast<unsigned char>(grey),
                              cv::saturate_cast<unsigned char>(grey + kTint));
      }
    }
  });
  return photo;
}

cv::Mat GrainPhotoGenerator::GrainMask() const {
  cv::Mat coverage;
  cv::Mat owner;
  PaintAll(coverage, owner);
  cv::Mat mask;
  cv::threshold(coverage, mask, 0.5, 255.0, cv::THRESH_BINARY);
  mask.convertTo(mask, CV_8UC1);
  return mask;
}

double GrainPhotoGenerator::WidestOpening() const {
  cv::Mat interstices;
  cv::bitwise_not(GrainMask(), interstices);
  cv::Mat distance;
  cv::distanceTransform(interstices, distance, cv::DIST_L2, cv::DIST_MASK_PRECISE);
  double largest = 0.0;
  cv::minMaxLoc(distance, nullptr, &largest);
  return 2.0 * largest;
}

bool GrainPhotoGenerator::Write(const std::string& path) const {
  return PhotoWriter::WritePhoto(path, Render());
}

}  // namespace GrainPhotos

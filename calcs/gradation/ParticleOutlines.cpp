#include "calcs/gradation/ParticleOutlines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <opencv2/imgproc.hpp>

#include "calcs/photos/ParallelLoops.h"
#include "core/MessageReporter.h"

namespace DigitalGradationCalcs {
namespace {

// Outlines shorter than this get no ellipse (the fit needs a closed curve).
constexpr std::size_t kFewestOutlinePoints = 8;
// Fits more elongated than this are no particles.
constexpr float kLargestAxisRatio = 8.0f;
// Mask pixels an overlay passes over at a time where none is set.
constexpr int kSkipped = 8;

// A copy of the colour image where each masked pixel is replaced by paint(pixel); rows
// are copied and painted side by side.
template <typename Paint>
cv::Mat Overlay(const cv::Mat& colour, const cv::Mat& framedMask, Paint paint) {
  cv::Mat result(colour.size(), colour.type());
  ParallelLoops::For(cv::Range(0, result.rows), [&](const cv::Range& range) {
    for (int i = range.start; i < range.end; ++i) {
      std::copy_n(colour.ptr<unsigned char>(i), result.cols * result.elemSize(),
                  result.ptr<unsigned char>(i));
      cv::Vec3b* row = result.ptr<cv::Vec3b>(i);
      const unsigned char* mask = framedMask.ptr<unsigned char>(i + 1) + 1;
      // Masks are mostly empty: eight of their pixels are passed over at a time.
      for (int j = 0; j < result.cols; j += kSkipped) {
        const int end = std::min(j + kSkipped, result.cols);
        std::uint64_t eight = 0;
        if (end - j == kSkipped) {
          std::memcpy(&eight, mask + j, sizeof eight);
          if (eight == 0) {
            continue;
          }
        }
        for (int k = j; k < end; ++k) {
          if (mask[k] != 0) {
            row[k] = paint(row[k]);
          }
        }
      }
    }
  });
  return result;
}

}  // namespace

std::vector<Outline> TraceOutlines(const cv::Mat& regions, cv::Mat& outlineMask) {
  std::vector<Outline> outlines;
  // The region image is only read: the tracer works on its own copy.
  cv::findContours(regions, outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
  outlineMask = cv::Mat::zeros(regions.size(), CV_8UC1);
  cv::drawContours(outlineMask, outlines, -1, cv::Scalar(255), 1, cv::LINE_8);
  return outlines;
}

std::vector<cv::RotatedRect> FitEllipses(const std::vector<Outline>& outlines, cv::Size maskSize,
                                         cv::Mat& ellipseMask,
                                         std::vector<std::size_t>* fittedOutlines) {
  std::vector<cv::RotatedRect> ellipses;
  if (fittedOutlines != nullptr) {
    fittedOutlines->clear();
  }
  for (std::size_t index = 0; index < outlines.size(); ++index) {
    const Outline& outline = outlines[index];
    if (outline.size() < kFewestOutlinePoints) {
      continue;
    }
    const cv::RotatedRect ellipse = cv::fitEllipse(outline);
    const float width = ellipse.size.width;
    const float height = ellipse.size.height;
    if (!std::isfinite(width) || !std::isfinite(height) || width <= 0.0f || height <= 0.0f) {
      continue;
    }
    const float ratio = height / width;
    if (ratio >= 1.0f / kLargestAxisRatio && ratio <= kLargestAxisRatio) {
      ellipses.push_back(ellipse);
      if (fittedOutlines != nullptr) {
        fittedOutlines->push_back(index);
      }
    }
  }
  ellipseMask = cv::Mat::zeros(maskSize, CV_8UC1);
  for (const cv::RotatedRect& ellipse : ellipses) {
    cv::ellipse(ellipseMask, ellipse, cv::Scalar(255), 1, cv::LINE_8);
  }
  return ellipses;
}

int AreaEdgeContact(const Outline& outline, cv::Size framedSize) {
  // The frame's pixels are never a particle: the area's outer pixels lie next to them.
  return static_cast<int>(
      std::count_if(outline.begin(), outline.end(), [framedSize](const cv::Point& point) {
        return point.x <= 1 || point.y <= 1 || point.x >= framedSize.width - 2 ||
               point.y >= framedSize.height - 2;
      }));
}

bool IsCutByAreaEdge(int contact, const cv::RotatedRect& ellipse) {
  return contact > 0 && 2.0 * contact >= std::min(ellipse.size.width, ellipse.size.height);
}

cv::Mat MarkContours(const cv::Mat& colour, const cv::Mat& framedMask) {
  return Overlay(colour, framedMask, [](const cv::Vec3b&) { return cv::Vec3b(0, 0, 255); });
}

cv::Mat TintRegions(const cv::Mat& colour, const cv::Mat& framedMask) {
  // 0.3 of the pixel plus 0.7 of pure blue (178 = 0.7 x 255, rounded half to even).
  return Overlay(colour, framedMask, [](const cv::Vec3b& pixel) {
    return cv::Vec3b(cv::saturate_cast<unsigned char>(std::nearbyint(0.3 * pixel[0]) + 178),
                     cv::saturate_cast<unsigned char>(std::nearbyint(0.3 * pixel[1])),
                     cv::saturate_cast<unsigned char>(std::nearbyint(0.3 * pixel[2])));
  });
}

std::string PhotoFileName(const std::string& path) {
  std::size_t separator = path.rfind('\\');
  if (separator == std::string::npos) {
    separator = path.rfind('/');
  }
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

double ImageScale(double worldDistance, double pixelDistance, int resizePercentage) {
  if (!(worldDistance > 0.0) || !(pixelDistance > 0.0) || resizePercentage < 1) {
    return 0.0;
  }
  // s = world / ((p / 100) pixel): the scale line is measured on the photograph as read,
  // the ellipses on the resized image.
  const double scale = worldDistance / ((resizePercentage / 100.0) * pixelDistance);
  return std::isfinite(scale) ? scale : 0.0;
}

namespace PolyEllipseCalcs {

EGenerateCalc::EGenerateCalc() {
  m_series.SetYName("Intermediate Dimension");
  m_series.SetYUnits("in");
  m_series.SetViewOnly(true);
  m_series.SetViewYOnly(true);
  m_series.SetEnableX(false);
  m_series.SetEnableIncremental(false);
}

bool EGenerateCalc::Generate() {
  m_series.Clear();
  if (!(m_scaleX > 0.0) && !(m_scaleY > 0.0)) {
    ZovCalcs::ShowMessageBox("Please specify a scale for the picture", ZovCalcs::MessageBox::kOk,
                             0);
    return false;
  }
  for (std::size_t i = 0; i < m_ellipses.size(); ++i) {
    // The intermediate dimension is the ellipse's short axis.
    const cv::Size2f& size = m_ellipses[i].size;
    m_series.AddPoint(static_cast<double>(i), std::min(size.width, size.height) * m_scaleX, "");
  }
  return true;
}

std::string EGenerateCalc::GetName() const {
  std::string name(static_cast<std::size_t>(m_series.GetNameLength()), ' ');
  m_series.GetName(name);
  return name;
}

}  // namespace PolyEllipseCalcs
}  // namespace DigitalGradationCalcs

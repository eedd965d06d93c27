// Steps 8 to 10 of the photo analysis: the outer outline of every watershed region,
// an ellipse fitted to each, and the ellipses' short axes scaled to particle sizes;
// and the two overlays that show a mask on the photograph.
#pragma once

#include <opencv2/core.hpp>
#include <string>
#include <vector>

#include "core/XYSeries.h"

namespace DigitalGradationCalcs {

using Outline = std::vector<cv::Point>;

// The outer outlines of the region mask (CV_8UC1, non-zero = particle), and a mask of
// the same size with every outline drawn in 255.
std::vector<Outline> TraceOutlines(const cv::Mat& regions, cv::Mat& outlineMask);

// An ellipse per outline of at least 8 points whose axes are finite, above 0 and within
// a ratio of 8 of each other; and a mask of the given size with every ellipse drawn. Where
// asked, the position in the outlines of each ellipse's outline.
std::vector<cv::RotatedRect> FitEllipses(const std::vector<Outline>& outlines, cv::Size maskSize,
                                         cv::Mat& ellipseMask,
                                         std::vector<std::size_t>* fittedOutlines = nullptr);

// How many points of the outline, traced in a region image framed by one pixel on every side,
// lie on the analysed area's outer pixels: the length (px) along which its particle meets the
// edge of the crop or of the photograph.
int AreaEdgeContact(const Outline& outline, cv::Size framedSize);

// Whether a particle that meets the area's edge along the contact (px) is cut by it: it meets
// the edge along at least half its size (the fitted ellipse's short axis). A whole grain that
// only grazes the edge meets it along a short chord and keeps its size.
bool IsCutByAreaEdge(int contact, const cv::RotatedRect& ellipse);

// Overlays on a deep copy of a colour image (CV_8UC3); the mask is one pixel larger on
// every side. MarkContours paints pure red; TintRegions keeps 0.3 of each channel and
// adds the tint (178, 0, 0) in blue, green, red order.
cv::Mat MarkContours(const cv::Mat& colour, const cv::Mat& framedMask);
cv::Mat TintRegions(const cv::Mat& colour, const cv::Mat& framedMask);

// The file name of a photograph's path: after the last "\", else after the last "/".
std::string PhotoFileName(const std::string& path);

// The real length of one pixel of the resized image.
//   worldDistance (in), pixelDistance (pixels of the photograph as read),
//   resizePercentage (%)  ->  inches per pixel; 0 when the scale is not set
double ImageScale(double worldDistance, double pixelDistance, int resizePercentage);

namespace PolyEllipseCalcs {

// Turns the fitted ellipses into the photograph's size series.
class EGenerateCalc {
 public:
  EGenerateCalc();
  virtual ~EGenerateCalc() = default;

  // One point per ellipse: x = its position in the list, y = its short axis times the
  // scale (in). "Please specify a scale for the picture" and false, with the series
  // empty, when the scale is not above 0.
  bool Generate();

  std::string GetName() const;
  XYSeries::EXYSeries GetSeries() const { return m_series; }

  XYSeries::EXYSeries m_series;
  std::vector<cv::RotatedRect> m_ellipses;
  double m_scaleX = 0.0;  // in per pixel
  double m_scaleY = 0.0;
};

}  // namespace PolyEllipseCalcs
}  // namespace DigitalGradationCalcs

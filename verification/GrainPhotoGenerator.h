// Synthetic photographs of packed rock grains whose sizes are known by construction:
// bright elliptical grains of chosen axes and orientations, laid in rows with narrow,
// dark, textured interstices between them, under an additive lighting gradient. The
// same settings always give the same grains and the same pixels.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <opencv2/core.hpp>

namespace GrainPhotos {

// One grain: an ellipse in pixels of the photograph.
struct Grain {
  cv::Point2d centre;
  double minorAxis = 0.0;  // full lengths
  double majorAxis = 0.0;
  double angle = 0.0;  // degrees from the x axis to the major axis, towards +y (down)
};

struct GrainPhotoSettings {
  int width = 1600;
  int height = 1200;
  std::uint32_t seed = 1;
  // Minor axes of the grains (pixels); the four corner grains take the smallest one.
  double smallestMinorAxis = 40.0;
  double largestMinorAxis = 200.0;
  // Major over minor axis of the grains laid at random.
  double largestAxisRatio = 2.0;
  // Interstice between neighbouring grains (pixels).
  double smallestGap = 4.0;
  double largestGap = 12.0;
  // Height of a row of grains (pixels).
  double smallestRowHeight = 110.0;
  double largestRowHeight = 220.0;
  // Distance of the outer grains from the edge (pixels). Each corner holds the tip of
  // a diagonal grain within `cornerReach` pixels of both edges, so that no dark corner
  // is left where a background ball could sink in from outside the photograph.
  double edgeMargin = 2.0;
  double cornerReach = 7.0;
  // Closed intervals of minor axes (pixels) that no grain gets.
  std::vector<std::pair<double, double>> forbiddenMinorAxes;
  // Grey levels added from the left edge (0) to the right edge: grains on the dark side
  // are darker than interstices on the bright side.
  double lightingGradient = 135.0;
};

class GrainPhotoGenerator {
 public:
  // Lays out the grains; throws std::invalid_argument when the settings leave no room.
  explicit GrainPhotoGenerator(const GrainPhotoSettings& settings);

  const std::vector<Grain>& Grains() const { return m_grains; }
  std::vector<double> SortedMinorAxes() const;
  // The photograph, 8-bit blue-green-red.
  cv::Mat Render() const;
  // 255 where a grain covers at least half of a pixel, 0 elsewhere.
  cv::Mat GrainMask() const;
  // The diameter of the widest disc of interstice (pixels) inside the photograph.
  double WidestOpening() const;
  // Writes the photograph; the extension picks the format (".jpg" at quality 95,
  // ".png"). False when it cannot be written.
  bool Write(const std::string& path) const;

 private:
  double Uniform(double low, double high);
  bool IsAllowedMinorAxis(double minor) const;
  bool AllowedMinorAxis(double low, double high, double& minor);
  std::vector<std::pair<double, double>> RowBands();
  void LayRow(double top, double bottom, bool alignTop, bool alignBottom, bool corners);
  Grain CornerGrain(double top, double bottom, bool left, bool alignTop) const;
  bool RandomGrain(double rowHeight, double widestExtent, Grain& grain);
  bool ClosingGrain(double rowHeight, double widthLeft, Grain& grain);
  // Coverage of each pixel of the rows by grain `index` (0 to 1) added into `coverage`,
  // with the grain's index in `owner`.
  void Paint(std::size_t index, const cv::Range& rows, cv::Mat& coverage, cv::Mat& owner) const;
  // Every grain painted into a fresh coverage and owner image of the photograph's size.
  void PaintAll(cv::Mat& coverage, cv::Mat& owner) const;

  GrainPhotoSettings m_settings;
  std::uint64_t m_state;
  double m_smallestAllowed = 0.0;
  std::vector<Grain> m_grains;
};

}  // namespace GrainPhotos

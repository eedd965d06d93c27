// The drawing of a channel's cross section with its water surface: the channel outline,
// the vertical walls that extend a cross section too shallow for the depth, and one
// water-surface line per wet stretch. Every length in one unit (ft, or m when shown in
// SI); heights of the standard shapes are measured from the channel bottom.
#pragma once

#include <string>
#include <vector>

namespace ChannelCalcs {

struct SectionPoint {
  double x = 0.0;  // station
  double y = 0.0;  // height or elevation
};

struct ChannelSectionOutline {
  std::string title;                              // "Trapezoidal Channel", ...
  std::vector<SectionPoint> channel;              // the outline
  std::vector<std::vector<SectionPoint>> walls;   // left and right wall, or none
  std::vector<std::vector<SectionPoint>> waters;  // two points per wet stretch
};

// What the outline is built from, in one length unit; the side slopes are H:1V.
struct SectionShapeInput {
  int channelType = 0;
  double depth = 0.0;
  double width = 0.0;
  double diameter = 0.0;
  double sideSlope1 = 0.0;
  double sideSlope2 = 0.0;
  std::vector<double> stations;    // cross section only
  std::vector<double> elevations;  // cross section only
  // How far the walls of a flooded cross section rise above the water surface.
  double wallFreeboard = 1.0;
};

// The outline of the channel type (0 to 4); a water line only for a depth of at least
// 1e-6. Types without a drawing (elliptical, box) give an empty outline with no title.
ChannelSectionOutline BuildSectionOutline(const SectionShapeInput& input);

// The stations where a water surface at the level crosses the ground line, in pairs
// (start, end) of wet stretches, walked from the first point.
std::vector<std::pair<double, double>> WetStretches(const std::vector<double>& stations,
                                                    const std::vector<double>& elevations,
                                                    double level);

}  // namespace ChannelCalcs

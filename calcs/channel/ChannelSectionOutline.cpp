/*
 * Turns a channel's dimensions and depth into points to draw: the ground or pipe outline, any
 * extending walls, and the water surface. BuildSectionOutline picks one builder by channel type,
 * and each builder fills the title, outline and water lines of the result it is handed. The
 * standard shapes put their lowest point at height 0, while a cross section keeps its own stations
 * and elevations. That is why its water level is the lowest elevation plus the depth, and why
 * WetStretches must find where the water meets the ground.
 */
#include "calcs/channel/ChannelSectionOutline.h"

#include <algorithm>
#include <cmath>

#include "calcs/channel/ChannelCalcs.h"

namespace ChannelCalcs {

namespace {

// Below this depth there is no water to draw (ft or m).
constexpr double kDryDepth = 1e-6;
// Angle step of the drawn circle (radians) and its number of steps: 0, 0.2 ... 6.2.
constexpr double kCircleStep = 0.2;
constexpr int kCircleSteps = 32;
constexpr double kPi = 3.14159265358979323846;

std::vector<SectionPoint> WaterLine(double x1, double x2, double level) {
  return {{x1, level}, {x2, level}};
}

// Outline heights are a multiple of the depth so that the water shows well inside.
void BuildTrapezoid(const SectionShapeInput& in, ChannelSectionOutline& out) {
  const double y = in.depth;
  const double top = 1.3 * y;
  const double leftToe = top * in.sideSlope1;
  out.title = "Trapezoidal Channel";
  out.channel = {{0.0, top},
                 {leftToe, 0.0},
                 {leftToe + in.width, 0.0},
                 {leftToe + in.width + top * in.sideSlope2, top}};
  if (y >= kDryDepth) {
    // The left end is leftToe less y * sideSlope1, that is (1.3 - 1) * y * sideSlope1, so the
    // factor 0.3 must change with the 1.3 of top. With a depth of 2, slopes of 2 and a width of 4,
    // the toe is at 5.2 and the water runs from 1.2 to 13.2.
    out.waters.push_back(
        WaterLine(0.3 * y * in.sideSlope1, leftToe + in.width + y * in.sideSlope2, y));
  }
}

void BuildRectangle(const SectionShapeInput& in, ChannelSectionOutline& out) {
  const double y = in.depth;
  const double top = 1.5 * y;
  out.title = "Rectangular Channel";
  out.channel = {{0.0, top}, {0.0, 0.0}, {in.width, 0.0}, {in.width, top}};
  if (y >= kDryDepth) {
    out.waters.push_back(WaterLine(0.0, in.width, y));
  }
}

void BuildTriangle(const SectionShapeInput& in, ChannelSectionOutline& out) {
  const double y = in.depth;
  const double top = 1.4 * y;
  const double vertex = top * in.sideSlope1;
  out.title = "Triangular Channel";
  out.channel = {{0.0, top}, {vertex, 0.0}, {vertex + top * in.sideSlope2, top}};
  if (y >= kDryDepth) {
    // The 0.4 is the 1.4 of top less 1, which puts the left end on the left bank at height y.
    out.waters.push_back(WaterLine(0.4 * y * in.sideSlope1, vertex + y * in.sideSlope2, y));
  }
}

void BuildCircle(const SectionShapeInput& in, ChannelSectionOutline& out) {
  const double radius = in.diameter / 2.0;
  out.title = "Circular Channel";
  for (int i = 0; i < kCircleSteps; ++i) {
    const double a = kCircleStep * i;
    out.channel.push_back({radius + radius * std::cos(a), radius + radius * std::sin(a)});
  }
  // The last step stops at 6.2 radians, short of the full turn of about 6.283, so the first point
  // is repeated to close the circle.
  out.channel.push_back(out.channel.front());
  if (in.depth >= kDryDepth && radius > 0.0) {
    // The angle of the water surface from the centre; a full pipe at most.
    const double a = std::asin(std::clamp((in.depth - radius) / radius, -1.0, 1.0));
    // Adding pi to the angle flips the cosine's sign and gives the mirrored end. For a diameter of
    // 4 and a depth of 3 the sine is 0.5, the half width 1.73, and the line runs from 3.73 to
    // 0.27.
    out.waters.push_back(
        WaterLine(radius + radius * std::cos(a), radius + radius * std::cos(a + kPi), in.depth));
  }
}

void BuildCrossSection(const SectionShapeInput& in, ChannelSectionOutline& out) {
  out.title = "Cross Section";
  const std::size_t count = std::min(in.stations.size(), in.elevations.size());
  for (std::size_t i = 0; i < count; ++i) {
    out.channel.push_back({in.stations[i], in.elevations[i]});
  }
  // Without points there is no lowest elevation to dereference and no first or last point to raise
  // a wall from.
  if (count == 0) {
    return;
  }
  const auto [lowest, highest] =
      std::minmax_element(in.elevations.begin(), in.elevations.begin() + count);
  const double level = *lowest + in.depth;
  // The depth is compared with the full relief of the ground. With elevations from 10 to 14 and a
  // depth of 5 the level is 15, so with a freeboard of 1 both walls reach 16, each rising from its
  // own end point.
  if (in.depth > *highest - *lowest) {
    const double wallTop = level + in.wallFreeboard;
    const SectionPoint& first = out.channel.front();
    const SectionPoint& last = out.channel.back();
    out.walls.push_back({first, {first.x, wallTop}});
    out.walls.push_back({last, {last.x, wallTop}});
  }
  if (in.depth > kDryDepth) {
    for (const auto& [start, end] : WetStretches(in.stations, in.elevations, level)) {
      out.waters.push_back(WaterLine(start, end, level));
    }
  }
}

// The station where the segment from point i to point i+1 meets the level.
double CrossingStation(const std::vector<double>& stations, const std::vector<double>& elevations,
                       std::size_t i, double level) {
  const double rise = elevations[i + 1] - elevations[i];
  if (rise == 0.0) {
    return stations[i];
  }
  // Linear interpolation that holds for rising and falling segments alike, since both differences
  // change sign together.
  return stations[i] + (level - elevations[i]) / rise * (stations[i + 1] - stations[i]);
}

}  // namespace

// Walks the ground once, and each pass of the outer loop skips a dry segment or consumes a whole
// wet stretch. Stations 0, 10, 20 with elevations 5, 0, 5 and a level of 2 give one stretch from 6
// to 14. A hump that reaches the level splits the water in two.
std::vector<std::pair<double, double>> WetStretches(const std::vector<double>& stations,
                                                    const std::vector<double>& elevations,
                                                    double level) {
  std::vector<std::pair<double, double>> stretches;
  const std::size_t count = std::min(stations.size(), elevations.size());
  std::size_t i = 0;
  while (i + 1 < count) {
    if (elevations[i] >= level && elevations[i + 1] >= level) {
      ++i;
      continue;
    }
    // A falling segment enters the water where it crosses the level.
    const double start =
        elevations[i] > level ? CrossingStation(stations, elevations, i, level) : stations[i];
    std::size_t j = i;
    while (j + 1 < count && elevations[j + 1] < level) {
      ++j;
    }
    // Here j is the last point below the level, so the segment after it rises out of the water. If
    // the points run out first, the stretch ends at the last station.
    if (j + 1 < count) {
      stretches.emplace_back(start, CrossingStation(stations, elevations, j, level));
    } else {
      stretches.emplace_back(start, stations[count - 1]);
    }
    // Point j + 1 is at or above the level, so the search resumes there, and i always advances.
    i = j + 1;
  }
  return stretches;
}

ChannelSectionOutline BuildSectionOutline(const SectionShapeInput& input) {
  ChannelSectionOutline outline;
  switch (input.channelType) {
    case TRAPEZOIDAL:
      BuildTrapezoid(input, outline);
      break;
    case RECTANGULAR:
      BuildRectangle(input, outline);
      break;
    case TRIANGULAR:
      BuildTriangle(input, outline);
      break;
    case CIRCULAR:
      BuildCircle(input, outline);
      break;
    case CROSS_SECTION:
      BuildCrossSection(input, outline);
      break;
    default:
      break;
  }
  return outline;
}

}  // namespace ChannelCalcs

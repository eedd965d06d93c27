// Hydraulics of cross sections given as ground points and of elliptical pipes: section
// properties at a water level with a composite n by the Lotter method, vertical walls
// where the water rises above the section, and normal and critical depth found by
// refining tables of 20 water levels (a normal depth in the lowest interval of the first
// table by bisection). On a cross section, where a bench can make several depths carry the
// flow, the normal depth is the deepest of them, whatever levels the tables hold, and the
// shallower ones are kept to be named.
#include <algorithm>
#include <cmath>
#include <optional>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ChannelConstants.h"
#include "calcs/channel/ChannelResults.h"
#include "core/BeyondEveryChannel.h"
#include "core/DepthSearch.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ShownQuantity.h"
#include "core/UnitConverter.h"
#include "core/XYInterpolate.h"

namespace ChannelCalcs {
namespace {

constexpr int kLevelsPerTable = 20;
constexpr double kShortestPiece = 0.000001;      // ft
constexpr double kFlowSlack = 0.000001;          // cfs
constexpr double kCollapsedRange = 0.00001;      // ft
constexpr double kNormalConvergence = 0.000001;  // relative flow or relative step
constexpr double kNearZero = 0.000001;
constexpr double kBeyondSection = 0.00001;  // cfs
constexpr double kClosedSection = 0.00001;  // ft between the first and last station
// The critical-depth search's passes: a few that extend the section, ten or so that refine.
constexpr int kCriticalPasses = 500;
constexpr double kCriticalCloseness = 1e-12;  // of the depth
// The normal-depth search narrows its range 19-fold a pass and converges in about
// five passes; this bound only stops a flow that does not grow with the level.
constexpr int kNormalPasses = 200;
// How close, relative to them, two n are that differ only by rounding.
constexpr double kSameNCloseness = 1e-12;
// Two depths that carry the flow at one n are one where they differ by less than this share
// of the depth: the tables close on the flow, not the depth, at a relative 1e-6.
constexpr double kSameDepth = 1e-4;
// Depths tried inside each stretch between two levels of the ground when every depth that
// carries the flow is sought, and how close a crossing and a turn of the flow close.
constexpr int kStretchDepths = 8;
constexpr double kCrossingCloseness = 1e-12;  // of the depth
constexpr double kTurnCloseness = 1e-9;       // of the depth
// How far either side of a level of the ground, or of a turn of the flow, the scan's depths
// lie, relative to the depth.
constexpr double kBesideChange = 1e-9;
// How far the flow at a crossing may lie from the flow, relative to it, to be a root and not
// the step where a flat bench takes water.
constexpr double kRootFlowTolerance = 1e-6;

const char* const kWallsForCriticalMessage =
    "The critical depth computed from the input parameters entered exceeds the channel's "
    "capacity.  The Korvane assumed vertical walls at the ends of your cross section to "
    "determine the critical depth.";
const char* const kWallsForFlowMessage =
    "The flowrate entered exceeded the channel's capacity.  The Korvane assumed vertical "
    "walls at the ends of your cross section.";
const char* const kWallsForDepthMessage =
    "The depth entered exceeded the channel's capacity.  The Korvane assumed vertical walls "
    "at the ends of your cross section.";

// The wet part of one segment at a water level.
struct Piece {
  double area;    // ft², signed by the direction of the ground line
  double length;  // wetted length (ft)
  double n;       // Manning's n of the segment
};

struct Level {
  double area = 0.0;       // ft²
  double topWidth = 0.0;   // ft
  double perimeter = 0.0;  // ft
  double compositeN = 0.0;
};

// A bank end below the water level gets a vertical wall up to it (with the n of its
// end segment), so that the scan below always starts and ends on dry ground.
EChannelCalcs::GroundLine WithWallsAtLowEnds(const EChannelCalcs::GroundLine& ground, double h) {
  EChannelCalcs::GroundLine walled = ground;
  const std::size_t m = ground.stations.size();
  if (h > ground.elevations.back()) {
    walled.mannings[m - 1] = ground.mannings[m - 2];
    walled.stations.push_back(ground.stations.back());
    walled.elevations.push_back(h);
    walled.mannings.push_back(0.0);
  }
  if (h > ground.elevations.front()) {
    walled.stations.insert(walled.stations.begin(), ground.stations.front());
    walled.elevations.insert(walled.elevations.begin(), h);
    walled.mannings.insert(walled.mannings.begin(), ground.mannings.front());
  }
  return walled;
}

// Two n that differ only by rounding: the walls above a section take its composite n at its
// top, which rounds a few units in the last place off the n of a section lined alike, and
// would otherwise stand as a group of no area whose perimeter no other group counts.
bool SameN(double a, double b) {
  return std::fabs(a - b) <= kSameNCloseness * std::fmax(std::fabs(a), std::fabs(b));
}

// Lotter's composite n: n_c = A·R^(2/3) / Σ_g (|A_g|·R_g^(2/3)/n_g) over the groups of
// consecutive pieces of equal n, with R = A/P and R_g = |A_g|/P_g.
double LotterN(const std::vector<Piece>& pieces, double area, double perimeter) {
  double sum = 0.0;
  for (std::size_t first = 0; first < pieces.size();) {
    double groupArea = 0.0;
    double groupPerimeter = 0.0;
    std::size_t next = first;
    for (; next < pieces.size() && SameN(pieces[next].n, pieces[first].n); ++next) {
      groupArea += pieces[next].area;
      groupPerimeter += pieces[next].length;
    }
    const double groupRadius = std::fabs(groupArea) / groupPerimeter;
    sum += std::fabs(groupArea) * std::pow(groupRadius, 2.0 / 3.0) / pieces[first].n;
    first = next;
  }
  const double n = area * std::pow(area / perimeter, 2.0 / 3.0) / sum;
  return std::isfinite(n) && sum > 0.0 ? n : 0.0;
}

// Area, top width, wetted perimeter and composite n at the water level h (ft). A
// lining in use gives its n (liningN) to the whole section.
Level PropertiesAtLevel(const EChannelCalcs::GroundLine& ground, double h, bool useLining,
                        double liningN) {
  if (ground.stations.size() < 2 || ground.elevations.size() != ground.stations.size() ||
      ground.mannings.size() != ground.stations.size()) {
    return Level();
  }
  const EChannelCalcs::GroundLine walled = WithWallsAtLowEnds(ground, h);
  const std::vector<double>& x = walled.stations;
  const std::vector<double>& e = walled.elevations;
  std::vector<Piece> pieces;
  Level level;
  double signedArea = 0.0;
  bool wet = false;
  double left = 0.0;
  const auto addPiece = [&](double area, double length, double n) {
    signedArea += area;
    level.perimeter += length;
    if (length > kShortestPiece) {
      pieces.push_back({area, length, n});
    }
  };
  for (std::size_t j = 1; j < x.size(); ++j) {
    const double x0 = x[j - 1];
    const double x1 = x[j];
    const double e0 = e[j - 1];
    const double e1 = e[j];
    const double n = walled.mannings[j - 1];
    if (!wet) {
      if (h <= e0 && h <= e1) {
        continue;  // dry
      }
      // The water line meets the falling segment at xL.
      if (h == e0) {
        left = x0;
      } else {
        left = h == e1 ? x1 : x1 - (x1 - x0) * (h - e1) / (e0 - e1);
      }
      addPiece((x1 - left) * std::fabs(h - e1) / 2.0, std::hypot(x1 - left, h - e1), n);
      wet = true;
    } else if (e1 < h) {
      addPiece((x1 - x0) * (std::fabs(h - e0) + std::fabs(h - e1)) / 2.0,
               std::hypot(e1 - e0, x1 - x0), n);
    } else {
      // The ground rises above the water again at xR.
      const double right = h == e1 ? x1 : x0 + (x1 - x0) * (h - e0) / (e1 - e0);
      addPiece((right - x0) * std::fabs(h - e0) / 2.0, std::hypot(right - x0, h - e0), n);
      level.topWidth += std::fabs(right - left);
      wet = false;
    }
  }
  if (wet) {
    level.topWidth += std::fabs(x.back() - left);
  }
  level.area = std::fabs(signedArea);
  if (useLining) {
    level.compositeN = liningN;
  } else if (!pieces.empty() && level.perimeter != 0.0) {
    level.compositeN = LotterN(pieces, level.area, level.perimeter);
  }
  return level;
}

// Q = (k/n)·A·(A/P)^(2/3)·√S; 0 for a dry level.
double ManningFlowAtLevel(const Level& level, double slope) {
  if (level.area == 0.0 || level.compositeN == 0.0 || level.perimeter == 0.0) {
    return 0.0;
  }
  return kManningFactor / level.compositeN * level.area *
         std::pow(level.area / level.perimeter, 2.0 / 3.0) * std::sqrt(slope);
}

// Qc = √(g·A³/T), the flow for which the level is critical; 0 without a free surface.
double CriticalFlowAtLevel(const Level& level) {
  if (level.topWidth <= 0.0) {
    return 0.0;
  }
  return std::sqrt(kGravity * level.area * level.area * level.area / level.topWidth);
}

Level LevelOf(const EChannelCalcs::SectionProperties& table, std::size_t i) {
  return {table.area[i], table.topWidth[i], table.perimeter[i], table.compositeN[i]};
}

std::vector<double> LevelTable(double lo, double hi) {
  std::vector<double> levels(kLevelsPerTable);
  for (int i = 0; i < kLevelsPerTable; ++i) {
    levels[static_cast<std::size_t>(i)] = lo + i * (hi - lo) / (kLevelsPerTable - 1);
  }
  return levels;
}

// The angle step (degrees) of the elliptical polygon for its rise (ft).
int EllipseAngleStep(double rise) {
  if (rise > 10.0) {
    return 2;
  }
  if (rise > 7.0) {
    return 5;
  }
  if (rise > 4.0) {
    return 10;
  }
  return rise > 3.0 ? 15 : 20;
}

}  // namespace

EChannelCalcs::SectionProperties EChannelCalcs::ComputeSectionProperties(
    const GroundLine& ground, const std::vector<double>& levels) const {
  SectionProperties properties;
  for (const double h : levels) {
    const Level level = PropertiesAtLevel(ground, h, m_useLining != 0, m_mannings);
    properties.area.push_back(level.area);
    properties.topWidth.push_back(level.topWidth);
    properties.perimeter.push_back(level.perimeter);
    properties.compositeN.push_back(level.compositeN);
  }
  return properties;
}

void EChannelCalcs::AddVerticalWalls(double h, GroundLine& ground, double wallN) {
  ground.stations.insert(ground.stations.begin(), ground.stations.front());
  ground.elevations.insert(ground.elevations.begin(), h);
  ground.mannings.insert(ground.mannings.begin(), wallN);
  ground.stations.push_back(ground.stations.back());
  ground.elevations.push_back(h);
  ground.mannings.back() = wallN;
  ground.mannings.push_back(0.0);
}

// The level at the flow by the table (extrapolated at its ends, and never under its top,
// which a flow that falls where a bench takes water could give), raised by half the table's
// range of levels, with walls added up to it.
//   flows (cfs) and levels (ft) of a table, wall n  ->  new upper level (ft)
double EChannelCalcs::ExtendForFlow(const std::vector<double>& flows,
                                    const std::vector<double>& levels, GroundLine& ground,
                                    double wallN) const {
  const XYInterpolate::EXYInterpolate table(flows, levels, false, false);
  double level = 0.0;
  if (!table.Interpolate(m_flow, &level, true)) {
    level = levels.back();
  }
  level = std::max(level, levels.back());
  const auto [lowest, highest] = std::minmax_element(levels.begin(), levels.end());
  level += (*highest - *lowest) / 2.0;
  AddVerticalWalls(level, ground, wallN);
  return level;
}

void EChannelCalcs::BuildEllipse() {
  const int step = EllipseAngleStep(m_rise);
  const int count = 360 / step + 1;
  EIrregularChannelData& section = m_tailwater.section;
  section.ResizeLists(count);
  for (int i = 0; i < count; ++i) {
    const double angle = UnitConverter::Radians(i * step);
    const auto index = static_cast<std::size_t>(i);
    section.stations[index] = m_span / 2.0 * std::sin(angle);
    section.elevations[index] = m_rise / 2.0 * std::cos(angle);
    section.mannings[index] = m_mannings;
  }
}

void EChannelCalcs::StoreIrregularResults(double area, double perimeter, double topWidth,
                                          double compositeN) {
  m_mannings = compositeN;
  StoreFlowResults(area, perimeter, topWidth);
}

//   DEPTH y (ft), LONGSLOPE S, the ground line  ->  FLOW (cfs) and the section's results
bool EChannelCalcs::ComputeIrregularFlow(GroundLine ground, double bottom, double top) {
  const double h = bottom + m_depth;
  if (m_depth > top - bottom) {
    const double wallN = PropertiesAtLevel(ground, top, m_useLining != 0, m_mannings).compositeN;
    AddVerticalWalls(h, ground, wallN);
  }
  const Level level = PropertiesAtLevel(ground, h, m_useLining != 0, m_mannings);
  if (level.area <= 0.0 || level.compositeN <= kNearZero || level.perimeter <= kNearZero) {
    return false;
  }
  m_flow = ManningFlowAtLevel(level, m_longSlope);
  StoreIrregularResults(level.area, level.perimeter, level.topWidth, level.compositeN);
  StoreShearResults();
  return true;
}

//   FLOW Q (cfs), LONGSLOPE S, the ground line  ->  water level (ft); true on failure
bool EChannelCalcs::ComputeIrregularNormalDepth(GroundLine ground, double bottom, double top,
                                                double& level, bool quiet) {
  const double q = m_flow;
  const double initialRange = top - bottom;
  const bool useLining = m_useLining != 0;
  const bool deepest = m_channelType == CROSS_SECTION;
  m_shallowerDepths.clear();
  const GroundLine entered = ground;
  // The depth the tables settle on, or a deeper one that carries the flow between two of
  // their levels, with the shallower ones kept to be named.
  const auto deepestLevel = [&](double h) {
    if (!deepest) {
      return h;
    }
    const std::vector<double> depths = NormalDepthsWithin(entered, bottom, top);
    const auto same = [](double depth, double other) {
      return std::fabs(depth - other) <= kSameDepth * std::fmax(depth, other);
    };
    const double tabled = h - bottom;
    const bool deeperInSection =
        !depths.empty() && depths.back() > tabled && !same(depths.back(), tabled);
    const double taken = deeperInSection ? depths.back() : tabled;
    for (const double depth : depths) {
      if (depth < taken && !same(depth, taken)) {
        m_shallowerDepths.push_back(depth);
      }
    }
    if (deeperInSection) {
      ground = entered;
      return bottom + taken;
    }
    return h;
  };
  const auto settleAt = [&](double unsettled) {
    const double h = deepestLevel(unsettled);
    const Level atLevel = PropertiesAtLevel(ground, h, useLining, m_mannings);
    if (std::fabs(atLevel.compositeN) <= kNearZero || std::fabs(atLevel.perimeter) <= kNearZero) {
      return true;
    }
    level = h;
    m_areaOfFlow = atLevel.area;
    m_topWidth = atLevel.topWidth;
    m_wettedPerimeter = atLevel.perimeter;
    m_mannings = atLevel.compositeN;
    return false;
  };
  // A flow under the one at the table's first level above the bottom stands in its lowest
  // interval, where the flow falls to 0 with the depth faster than interpolation in the
  // table follows: halving that depth brackets the flow, however thin, and bisection
  // closes on it, on the depth so that a thin one keeps its digits.
  const DepthSearch::DepthFunction flowAtDepth = [&](double depth) {
    return std::optional<double>(ManningFlowAtLevel(
        PropertiesAtLevel(ground, bottom + depth, useLining, m_mannings), m_longSlope));
  };
  const double firstDepth = initialRange / (kLevelsPerTable - 1);
  // Where the flow at the section's top is under the flow, the deepest depth lies above the
  // top, against the walls at its ends, where the flow only grows: the tables start there,
  // whatever depths in the section carry the flow too.
  const double flowAtTop = *flowAtDepth(initialRange);
  const bool deepestAboveTop = deepest && flowAtTop < q;
  if (q < *flowAtDepth(firstDepth) && !deepestAboveTop) {
    const std::optional<DepthSearch::DepthBracket> thin =
        DepthSearch::BracketDepthBelow(flowAtDepth, firstDepth, q);
    return !thin || settleAt(bottom + thin->above);
  }
  double lo = deepestAboveTop ? top : bottom;
  double hi = deepestAboveTop ? top + initialRange : top;
  double flowAtLo = deepestAboveTop ? flowAtTop : 0.0;
  for (int pass = 0; pass < kNormalPasses; ++pass) {
    if (std::fabs(lo - hi) <= kCollapsedRange) {
      hi = 5.0 * (lo + 1.0);
      lo = std::max(lo - (hi - lo), 0.0);
      flowAtLo =
          ManningFlowAtLevel(PropertiesAtLevel(ground, lo, useLining, m_mannings), m_longSlope);
    }
    const std::vector<double> levels = LevelTable(lo, hi);
    const SectionProperties table = ComputeSectionProperties(ground, levels);
    std::vector<double> flows(levels.size(), flowAtLo);
    for (std::size_t i = 1; i < levels.size(); ++i) {
      if (std::fabs(table.compositeN[i]) <= kNearZero ||
          std::fabs(table.perimeter[i]) <= kNearZero) {
        return true;
      }
      flows[i] = ManningFlowAtLevel(LevelOf(table, i), m_longSlope);
    }
    const double largest = *std::max_element(flows.begin(), flows.end());
    const double smallest = *std::min_element(flows.begin() + 1, flows.end());
    // On a cross section the deepest depth that carries the flow is the one taken: with
    // the flow above the table's top under it, that depth lies above the top, even where
    // a shallower one lies in the table.
    const bool deepestAbove = deepest && q - flows.back() > kFlowSlack;
    if (deepestAbove || ((q - largest > kFlowSlack || smallest - q > kFlowSlack) &&
                         !(largest - kBeyondSection > q))) {
      const bool closed =
          std::fabs(ground.stations.front() - ground.stations.back()) <= kClosedSection;
      if (closed) {
        if (!quiet) {
          ZovCalcs::ShowMessageBox(
              "The channel is not capable of this flow and vertical cannot be added!");
        }
        return true;
      }
      hi = ExtendForFlow(flows, levels, ground, table.compositeN.back());
      continue;
    }
    // The first interval that brackets the flow; on a cross section the last, the deepest.
    std::size_t bracket = levels.size();
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
      if (flows[i] - q <= kFlowSlack && flows[i + 1] - q > kFlowSlack) {
        bracket = i;
        if (!deepest) {
          break;
        }
      }
    }
    const double step = (hi - lo) / (kLevelsPerTable - 1);
    double h = 0.0;
    if (bracket < levels.size()) {
      h = levels[bracket] + (q - flows[bracket]) / (flows[bracket + 1] - flows[bracket]) *
                                (levels[bracket + 1] - levels[bracket]);
      lo = levels[bracket];
      flowAtLo = flows[bracket];
      hi = levels[bracket + 1];
    } else {
      // No interval brackets the flow: only a level that carries it already will do.
      const auto match = std::find_if(flows.begin(), flows.end(), [&](double flow) {
        return std::fabs(flow - q) <= kBeyondSection;
      });
      if (match == flows.end()) {
        return true;
      }
      h = levels[static_cast<std::size_t>(match - flows.begin())];
    }
    const Level atLevel = PropertiesAtLevel(ground, h, useLining, m_mannings);
    if (std::fabs(atLevel.compositeN) <= kNearZero || std::fabs(atLevel.perimeter) <= kNearZero) {
      return true;
    }
    const double flowAtLevel = ManningFlowAtLevel(atLevel, m_longSlope);
    if (bracket == levels.size() || std::fabs((q - flowAtLevel) / q) <= kNormalConvergence ||
        step / initialRange <= kNormalConvergence) {
      return settleAt(h);
    }
  }
  Warn(kMaxIterationsMessage, quiet);
  return true;
}

// The lowest depth at which the critical flow reaches the flow, as tables of 20 depths find
// it, each within the interval of the last that holds its lowest crossing, until the interval
// is a relative 1e-12 of the depth: the depth holds to every digit shown.
//   FLOW Q (cfs), the ground line  ->  critical results
bool EChannelCalcs::ComputeIrregularCriticalDepth(GroundLine ground, double bottom, double top,
                                                  bool quiet) {
  const double q = m_flow;
  const bool useLining = m_useLining != 0;
  const auto atDepth = [&](double depth) {
    return PropertiesAtLevel(ground, bottom + depth, useLining, m_mannings);
  };
  double lo = 0.0;
  double hi = top - bottom;
  for (int pass = 0; pass < kCriticalPasses; ++pass) {
    // The table ends on hi itself, so that the crossing between lo and hi stays in it.
    std::vector<double> depths = LevelTable(lo, hi);
    depths.back() = hi;
    std::vector<double> critical(depths.size());
    for (std::size_t i = 0; i < depths.size(); ++i) {
      critical[i] = CriticalFlowAtLevel(atDepth(depths[i]));
    }
    const auto crossing =
        std::adjacent_find(critical.begin(), critical.end(),
                           [q](double below, double above) { return below < q && above >= q; });
    if (crossing == critical.end()) {
      std::vector<double> levels = depths;
      for (double& level : levels) {
        level += bottom;
      }
      hi = ExtendForFlow(critical, levels, ground, atDepth(hi).compositeN) - bottom;
      continue;
    }
    const auto i = static_cast<std::size_t>(crossing - critical.begin());
    lo = depths[i];
    hi = depths[i + 1];
    if (hi - lo > kCriticalCloseness * hi) {
      continue;
    }
    const Level atLevel = atDepth(hi);
    if (atLevel.area <= 0.0 || atLevel.perimeter <= 0.0) {
      return false;
    }
    m_criticalDepth = hi;
    m_criticalVelocity = q / atLevel.area;  // Vc = Q/Ac
    m_criticalTopWidth = atLevel.topWidth;
    // Sc = (Vc·nc/(k·Rc^(2/3)))², Manning's equation at the critical depth
    m_criticalSlope =
        std::pow(m_criticalVelocity * atLevel.compositeN /
                     (kManningFactor * std::pow(atLevel.area / atLevel.perimeter, 2.0 / 3.0)),
                 2.0);
    return true;
  }
  return Warn(kMaxIterationsMessage, quiet);
}

EChannelCalcs::GroundLine EChannelCalcs::SolvedGroundLine() const {
  const EIrregularChannelData& section = m_tailwater.section;
  GroundLine ground;
  const std::size_t points = std::min(section.stations.size(), section.elevations.size());
  ground.stations.assign(section.stations.begin(),
                         section.stations.begin() + static_cast<long>(points));
  ground.elevations.assign(section.elevations.begin(),
                           section.elevations.begin() + static_cast<long>(points));
  ground.mannings = section.mannings;
  ground.mannings.resize(points, 0.0);
  return ground;
}

std::vector<double> EChannelCalcs::GeometryChangeDepths() const {
  if (m_channelType != CROSS_SECTION) {
    return {};
  }
  return ChangeDepthsOf(SolvedGroundLine().elevations);
}

std::vector<double> EChannelCalcs::ChangeDepthsOf(std::vector<double> elevations) {
  if (elevations.empty()) {
    return {};
  }
  std::sort(elevations.begin(), elevations.end());
  elevations.erase(std::unique(elevations.begin(), elevations.end()), elevations.end());
  std::vector<double> depths;
  for (std::size_t i = 1; i < elevations.size(); ++i) {
    depths.push_back(elevations[i] - elevations.front());
  }
  return depths;
}

// Between two levels of the ground the area grows as the square of the depth and the wetted
// perimeter as the depth, so that the flow at one n falls and rises at most once there (A^(5/3)
// P^(-2/3) turns where 5TP - 2AP' = 0, which only grows): each stretch is tried at a few
// depths and at its turn, each side of every level and turn, so that each interval of the
// scan holds at most one crossing, bisected. A crossing at the step where a flat bench takes
// water carries no flow of its own and is left out.
std::vector<double> EChannelCalcs::NormalDepthsWithin(const GroundLine& ground, double bottom,
                                                      double top) const {
  const double q = m_flow;
  const bool useLining = m_useLining != 0;
  const DepthSearch::DepthFunction flowAt = [&](double depth) {
    return std::optional<double>(ManningFlowAtLevel(
        PropertiesAtLevel(ground, bottom + depth, useLining, m_mannings), m_longSlope));
  };
  std::vector<double> ends = ChangeDepthsOf(ground.elevations);
  ends.erase(std::remove_if(ends.begin(), ends.end(),
                            [top, bottom](double end) { return end >= top - bottom; }),
             ends.end());
  ends.push_back(top - bottom);
  std::vector<double> depths{0.0};
  double start = 0.0;
  for (const double end : ends) {
    std::vector<DepthSearch::ScannedDepth> stretch;
    const double from = start * (1.0 + kBesideChange);
    const double to = end * (1.0 - kBesideChange);
    for (int i = 0; i <= kStretchDepths; ++i) {
      const double depth = i == 0 ? from : from + (to - from) * i / kStretchDepths;
      if (depth > 0.0) {
        stretch.push_back({depth, *flowAt(depth)});
        depths.push_back(depth);
      }
    }
    if (const std::optional<double> turn =
            DepthSearch::LowestInside(flowAt, stretch, {0.0, kTurnCloseness})) {
      depths.push_back(*turn * (1.0 - kBesideChange));
      depths.push_back(*turn * (1.0 + kBesideChange));
    }
    start = end;
  }
  depths.push_back(top - bottom);
  std::sort(depths.begin(), depths.end());
  std::vector<double> roots;
  for (const DepthSearch::DepthBracket& crossing :
       DepthSearch::FindCrossings(flowAt, depths, q, {0.0, kCrossingCloseness})) {
    if (std::fabs(*flowAt(crossing.above) - q) <= kRootFlowTolerance * q) {
      roots.push_back(crossing.above);
    }
  }
  return roots;
}

bool EChannelCalcs::SolveIrregular(bool quiet) {
  if (m_channelType == ELLIPTICAL) {
    BuildEllipse();
  }
  if (m_solveFor != 0 && m_solveFor != 1) {
    return true;
  }
  const GroundLine ground = SolvedGroundLine();
  const auto [lowest, highest] =
      std::minmax_element(ground.elevations.begin(), ground.elevations.end());
  const double bottom = *lowest;
  const double top = *highest;
  if (m_solveFor == 1) {
    double level = 0.0;
    if (ComputeIrregularNormalDepth(ground, bottom, top, level, quiet)) {
      return false;
    }
    m_depth = level - bottom;
    StoreFlowResults(m_areaOfFlow, m_wettedPerimeter, m_topWidth);
    StoreShearResults();
    if (!ComputeIrregularCriticalDepth(ground, bottom, top, quiet)) {
      return false;
    }
    if (top - bottom < m_depth) {
      if (m_channelType == ELLIPTICAL && m_depth > m_rise) {
        return Warn(
            "This channel will not handle that flow.  Either increase the pipe rise or span,or "
            "decrease the flow",
            quiet);
      }
      Warn(kWallsForFlowMessage, quiet);
    } else if (top - bottom < m_criticalDepth) {
      Warn(kWallsForCriticalMessage, quiet);
    }
    return true;
  }
  if (m_channelType == ELLIPTICAL && m_depth > m_rise) {
    return Warn(
        "The depth entered is greater than the pipe's rise. Either increase the pipe rise,or "
        "decrease the depth",
        quiet);
  }
  // A depth solver's trial reads no critical value, here a search of its own.
  if (m_trialDepth) {
    return ComputeIrregularFlow(ground, bottom, top);
  }
  if (!ComputeIrregularFlow(ground, bottom, top) ||
      !ComputeIrregularCriticalDepth(ground, bottom, top, quiet)) {
    return false;
  }
  if (top - bottom < m_depth) {
    Warn(kWallsForDepthMessage, quiet);
  } else if (top - bottom < m_criticalDepth) {
    Warn(kWallsForCriticalMessage, quiet);
  }
  return true;
}

std::string EChannelCalcs::ShallowerDepthsNote() const {
  if (m_shallowerDepths.empty()) {
    return std::string();
  }
  return (m_shallowerDepths.size() == 1 ? "A shallower depth also carries this flow at this n: "
                                        : "Shallower depths also carry this flow at this n: ") +
         KeywordCards::ValuesAsShown(ChannelResults::kDepth, m_shallowerDepths,
                                     KorvaneProject::EKorvaneProject::GetUnits()) +
         "; the deepest is used.";
}

std::vector<std::string> EChannelCalcs::BeyondEveryChannelNotes() const {
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  std::vector<std::string> notes;
  for (const auto& [result, bound] :
       {std::pair{&ChannelResults::kDepth, &BeyondEveryChannel::kDeepest},
        std::pair{&ChannelResults::kVelocity, &BeyondEveryChannel::kFastest},
        std::pair{&ChannelResults::kCriticalDepth, &BeyondEveryChannel::kDeepest},
        std::pair{&ChannelResults::kCriticalVelocity, &BeyondEveryChannel::kFastest}}) {
    if (std::string note = BeyondEveryChannel::Note(*result, *this, *bound, si); !note.empty()) {
      notes.push_back(std::move(note));
    }
  }
  return notes;
}

std::vector<std::string> EChannelCalcs::ResultWarnings() const {
  std::vector<std::string> warnings = BeyondEveryChannelNotes();
  if (IsBoxFullBeforeCritical()) {
    warnings.emplace_back(kBoxFullBeforeCriticalMessage);
  }
  const EIrregularChannelData& section = GetCrossSection();
  const std::size_t points = std::min({section.stations.size(), section.elevations.size(),
                                       static_cast<std::size_t>(std::max(section.pointCount, 0))});
  if (m_channelType != CROSS_SECTION || points == 0) {
    return warnings;
  }
  const auto end = section.elevations.begin() + static_cast<long>(points);
  const auto [lowest, highest] = std::minmax_element(section.elevations.begin(), end);
  if (std::string note = ShallowerDepthsNote(); !note.empty()) {
    warnings.push_back(std::move(note));
  }
  const double height = *highest - *lowest;
  if (height < m_depth) {
    warnings.emplace_back(m_solveFor == 1 ? kWallsForFlowMessage : kWallsForDepthMessage);
  } else if (height < m_criticalDepth) {
    warnings.emplace_back(kWallsForCriticalMessage);
  }
  return warnings;
}

}  // namespace ChannelCalcs

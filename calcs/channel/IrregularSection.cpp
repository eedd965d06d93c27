// Hydraulics of cross sections given as ground points and of elliptical pipes: section
// properties at a water level with a composite n by the Lotter method, vertical walls
// where the water rises above the section's ends (each with the n of the end it stands on),
// and normal depth found by refining tables of 20 water levels (in the lowest interval of the
// first table by bisection). On a cross section, where a bench can make several depths carry
// the flow, the normal depth is the deepest of them, whatever levels the tables hold, and the
// shallower ones are kept to be named. The critical depth is the one of least specific energy
// among those where it is at a local minimum; the others are kept to be named.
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
// The normal-depth search narrows its range 19-fold a pass and converges in about
// five passes; this bound only stops a flow that does not grow with the level.
constexpr int kNormalPasses = 200;
// How close, relative to them, two n are that differ only by rounding.
constexpr double kSameNCloseness = 1e-12;
// Two depths that carry the flow at one n are one where they differ by less than this share
// of the depth: the tables close on the flow, not the depth, at a relative 1e-6.
constexpr double kSameDepth = 1e-4;
// Depths tried inside each stretch between two levels of the ground when every depth that
// carries the flow is sought (how far either side of a level or a turn they lie, and how close
// a crossing and a turn close, are the depth finder's).
constexpr int kStretchDepths = 8;
// The critical flow turns at most once inside a stretch and its ends tell where: few depths
// do.
constexpr int kCriticalStretchDepths = 2;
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

// A bank end below the water level gets a vertical wall up to it with the n of its end
// segment, so that the wall's friction counts in the group of that segment, and the scan
// below always starts and ends on dry ground. walled becomes the ground with its walls.
void WallLowEnds(const EChannelCalcs::GroundLine& ground, double h,
                 EChannelCalcs::GroundLine& walled) {
  walled.stations.assign(ground.stations.begin(), ground.stations.end());
  walled.elevations.assign(ground.elevations.begin(), ground.elevations.end());
  walled.mannings.assign(ground.mannings.begin(), ground.mannings.end());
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
}

// Two n that differ only by rounding, which make one group.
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
  // Kept from call to call on each thread: a scan asks for hundreds of levels, and making
  // the walled line and the pieces anew at each was a fifth of a lining's compute.
  thread_local EChannelCalcs::GroundLine walled;
  thread_local std::vector<Piece> pieces;
  WallLowEnds(ground, h, walled);
  pieces.clear();
  const std::vector<double>& x = walled.stations;
  const std::vector<double>& e = walled.elevations;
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

// The stretches of a section's depths up to a height (ft) over which its quantities run
// smoothly: their upper ends, the depths of the ground's levels under the height and the
// height itself; and the depths a scan of them tries, 0, the height and equal steps inside
// each stretch, from just above its lower end to just below its upper one.
struct Stretches {
  std::vector<double> ends;
  std::vector<double> depths;
};

Stretches StretchesUpTo(const std::vector<double>& changeDepths, double height, int steps) {
  Stretches stretches;
  for (const double change : changeDepths) {
    if (change < height) {
      stretches.ends.push_back(change);
    }
  }
  stretches.ends.push_back(height);
  stretches.depths.push_back(0.0);
  double start = 0.0;
  for (const double end : stretches.ends) {
    const double from = start * (1.0 + DepthSearch::kBesideTurn);
    const double to = end * (1.0 - DepthSearch::kBesideTurn);
    for (int i = 0; i <= steps; ++i) {
      const double depth = i == 0 ? from : from + (to - from) * i / steps;
      if (depth > 0.0) {
        stretches.depths.push_back(depth);
      }
    }
    start = end;
  }
  stretches.depths.push_back(height);
  return stretches;
}

}  // namespace

EChannelCalcs::SectionProperties EChannelCalcs::ComputeSectionProperties(
    const GroundLine& ground, const std::vector<double>& levels) const {
  // Each list sized once: a normal-depth search builds a table at every pass.
  SectionProperties properties;
  for (std::vector<double>* list :
       {&properties.area, &properties.topWidth, &properties.perimeter, &properties.compositeN}) {
    list->reserve(levels.size());
  }
  for (const double h : levels) {
    const Level level = PropertiesAtLevel(ground, h, m_useLining != 0, m_mannings);
    properties.area.push_back(level.area);
    properties.topWidth.push_back(level.topWidth);
    properties.perimeter.push_back(level.perimeter);
    properties.compositeN.push_back(level.compositeN);
  }
  return properties;
}

// The level at the flow by the table (extrapolated at its ends, and never under its top,
// which a flow that falls where a bench takes water could give), raised by half the table's
// range of levels; the walls above the section's ends reach any level.
//   flows (cfs) and levels (ft) of a table  ->  new upper level (ft)
double EChannelCalcs::ExtendForFlow(const std::vector<double>& flows,
                                    const std::vector<double>& levels) const {
  const XYInterpolate::EXYInterpolate table(flows, levels, false, false);
  double level = 0.0;
  if (!table.Interpolate(m_flow, &level, true)) {
    level = levels.back();
  }
  level = std::max(level, levels.back());
  const auto [lowest, highest] = std::minmax_element(levels.begin(), levels.end());
  return level + (*highest - *lowest) / 2.0;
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
bool EChannelCalcs::ComputeIrregularFlow(const GroundLine& ground, double bottom) {
  const double h = bottom + m_depth;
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
bool EChannelCalcs::ComputeIrregularNormalDepth(const GroundLine& ground, double bottom, double top,
                                                double& level, bool quiet) {
  const double q = m_flow;
  const double initialRange = top - bottom;
  const bool useLining = m_useLining != 0;
  const bool deepest = m_channelType == CROSS_SECTION;
  m_shallowerDepths.clear();
  // The depth the tables settle on, or a deeper one that carries the flow between two of
  // their levels, with the shallower ones kept to be named.
  const auto deepestLevel = [&](double h) {
    if (!deepest) {
      return h;
    }
    const std::vector<double> depths = NormalDepthsWithin(ground, bottom, top);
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
    return deeperInSection ? bottom + taken : h;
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
      hi = ExtendForFlow(flows, levels);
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

// Where Q²·T = g·A³ the specific energy E = y + Q²/(2g·A²) turns: at a minimum where the
// critical flow √(g·A³/T) rises through the flow, at a maximum where it falls through it.
// Between two levels of the ground A grows as the square of the depth and T as the depth, so
// that the critical flow falls and then rises at most once there (A³/T turns where 3T² = A·T',
// which only grows); above the ends, between the walls, it only rises. Of the minima, the
// one of least specific energy is the critical depth, found to a relative 1e-12, and the
// others are kept to be named.
//   FLOW Q (cfs), the ground line  ->  critical results
bool EChannelCalcs::ComputeIrregularCriticalDepth(const GroundLine& ground, double bottom,
                                                  double top, bool quiet) {
  m_otherCriticalMinima.clear();
  m_criticalEnergy = 0.0;
  const double q = m_flow;
  const bool useLining = m_useLining != 0;
  const auto atDepth = [&](double depth) {
    return PropertiesAtLevel(ground, bottom + depth, useLining, m_mannings);
  };
  const DepthSearch::DepthFunction criticalFlowAt = [&](double depth) {
    return std::optional<double>(CriticalFlowAtLevel(atDepth(depth)));
  };
  const double height = top - bottom;
  const Stretches stretches =
      StretchesUpTo(ChangeDepthsOf(ground.elevations), height, kCriticalStretchDepths);
  std::vector<double> minima;
  for (const DepthSearch::DepthBracket& crossing : DepthSearch::FindCrossingsWithTurns(
           criticalFlowAt, stretches.depths, stretches.ends, q, DepthSearch::TurnScan{})) {
    if (crossing.below < crossing.above &&
        std::fabs(*criticalFlowAt(crossing.above) - q) <= kRootFlowTolerance * q) {
      minima.push_back(crossing.above);
    }
  }
  const bool closed = std::fabs(ground.stations.front() - ground.stations.back()) <= kClosedSection;
  if (!closed && *criticalFlowAt(height) < q) {
    if (const std::optional<DepthSearch::DepthBracket> aboveTop =
            DepthSearch::BracketDepth(criticalFlowAt, height, height / (kLevelsPerTable - 1), q,
                                      DepthSearch::kCrossingCloseness)) {
      minima.push_back(aboveTop->above);
    }
  }
  const auto energyAt = [&](double depth) {
    const double area = atDepth(depth).area;
    return depth + q * q / (2.0 * kGravity * area * area);
  };
  const auto least = std::min_element(
      minima.begin(), minima.end(), [&](double a, double b) { return energyAt(a) < energyAt(b); });
  if (least == minima.end()) {
    return Warn("No depth of the channel is critical for this flow.", quiet);
  }
  const double depth = *least;
  const Level atLevel = atDepth(depth);
  if (atLevel.area <= 0.0 || atLevel.perimeter <= 0.0) {
    return false;
  }
  m_criticalDepth = depth;
  m_criticalVelocity = q / atLevel.area;  // Vc = Q/Ac
  m_criticalTopWidth = atLevel.topWidth;
  // Sc = (Vc·nc/(k·Rc^(2/3)))², Manning's equation at the critical depth
  m_criticalSlope =
      std::pow(m_criticalVelocity * atLevel.compositeN /
                   (kManningFactor * std::pow(atLevel.area / atLevel.perimeter, 2.0 / 3.0)),
               2.0);
  m_criticalEnergy = energyAt(depth);
  for (const double other : minima) {
    if (other != depth) {
      m_otherCriticalMinima.push_back({other, energyAt(other)});
    }
  }
  return true;
}

EChannelCalcs::GroundLine EChannelCalcs::SolvedGroundLine() const {
  GroundLine ground;
  FillSolvedGroundLine(ground);
  return ground;
}

void EChannelCalcs::FillSolvedGroundLine(GroundLine& ground) const {
  const EIrregularChannelData& section = m_tailwater.section;
  const std::size_t points = std::min(section.stations.size(), section.elevations.size());
  ground.stations.assign(section.stations.begin(),
                         section.stations.begin() + static_cast<long>(points));
  ground.elevations.assign(section.elevations.begin(),
                           section.elevations.begin() + static_cast<long>(points));
  ground.mannings.assign(section.mannings.begin(), section.mannings.end());
  ground.mannings.resize(points, 0.0);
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
  const Stretches stretches =
      StretchesUpTo(ChangeDepthsOf(ground.elevations), top - bottom, kStretchDepths);
  std::vector<double> roots;
  for (const DepthSearch::DepthBracket& crossing : DepthSearch::FindCrossingsWithTurns(
           flowAt, stretches.depths, stretches.ends, q, DepthSearch::TurnScan{})) {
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
  // A depth search's trial at a given depth reads the ground line into lists kept on its
  // thread, as it only computes the flow there and calls nothing that solves another section
  // before it is done; any other solve, which may say why it failed (and so run a message's
  // event loop), has its own.
  thread_local GroundLine trialGround;
  GroundLine ownGround;
  GroundLine& ground = m_trialDepth && m_solveFor == 0 ? trialGround : ownGround;
  FillSolvedGroundLine(ground);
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
    return ComputeIrregularFlow(ground, bottom);
  }
  if (!ComputeIrregularFlow(ground, bottom) ||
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

std::string EChannelCalcs::CappedDepthsNote() const {
  if (m_cappedDepths.empty()) {
    return std::string();
  }
  return (m_cappedDepths.size() == 1 ? "Another depth carries this flow only with the grass n "
                                       "held at its cap of 0.5, where the retardance relation "
                                       "does not hold, and is not used: "
                                     : "Other depths carry this flow only with the grass n "
                                       "held at its cap of 0.5, where the retardance relation "
                                       "does not hold, and are not used: ") +
         KeywordCards::ValuesAsShown(ChannelResults::kDepth, m_cappedDepths,
                                     KorvaneProject::EKorvaneProject::GetUnits()) +
         ".";
}

std::string EChannelCalcs::OtherCriticalMinimaNote() const {
  if (m_otherCriticalMinima.empty()) {
    return std::string();
  }
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  const auto shown = [si](double value) {
    return KeywordCards::ValuesAsShown(ChannelResults::kDepth, {value}, si);
  };
  const auto named = [&shown](double depth, double energy) {
    return shown(depth) + " (specific energy " + shown(energy) + ")";
  };
  std::string listed;
  for (const CriticalMinimum& minimum : m_otherCriticalMinima) {
    listed += (listed.empty() ? "" : ", ") + named(minimum.depth, minimum.energy);
  }
  return std::string(m_otherCriticalMinima.size() == 1
                         ? "The flow is also critical at another local minimum of specific "
                           "energy: "
                         : "The flow is also critical at other local minima of specific "
                           "energy: ") +
         listed + "; the critical depth is the one of least specific energy: " +
         named(m_criticalDepth, m_criticalEnergy) + ".";
}

std::vector<std::string> EChannelCalcs::DepthNotes() const {
  std::vector<std::string> notes;
  for (std::string note :
       {CappedNNote(), ShallowerDepthsNote(), CappedDepthsNote(), OtherCriticalMinimaNote()}) {
    if (!note.empty()) {
      notes.push_back(std::move(note));
    }
  }
  return notes;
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
  for (std::string& note : DepthNotes()) {
    warnings.push_back(std::move(note));
  }
  const EIrregularChannelData& section = GetCrossSection();
  const std::size_t points = std::min({section.stations.size(), section.elevations.size(),
                                       static_cast<std::size_t>(std::max(section.pointCount, 0))});
  if (m_channelType != CROSS_SECTION || points == 0) {
    return warnings;
  }
  const auto end = section.elevations.begin() + static_cast<long>(points);
  const auto [lowest, highest] = std::minmax_element(section.elevations.begin(), end);
  const double height = *highest - *lowest;
  if (height < m_depth) {
    warnings.emplace_back(m_solveFor == 1 ? kWallsForFlowMessage : kWallsForDepthMessage);
  } else if (height < m_criticalDepth) {
    warnings.emplace_back(kWallsForCriticalMessage);
  }
  return warnings;
}

}  // namespace ChannelCalcs

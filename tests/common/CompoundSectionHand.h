// Compound cross sections worked by hand, which the lining and channel tests share: a ground
// line's wet area, top width and wetted perimeter at a depth, the compound sections of the
// lining's tables, and a root finder over pieces of depth on each of which the flow runs
// smoothly, falling and then rising at most once.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace CompoundSectionHand {

// A ground line whose lowest point lies at elevation 0, with vertical walls above its ends.
struct GroundLine {
  const char* name;
  std::vector<double> stations;    // ft
  std::vector<double> elevations;  // ft
};

struct Wet {
  double area = 0.0;       // ft^2
  double topWidth = 0.0;   // ft
  double perimeter = 0.0;  // ft
};

// The wet section at a depth y (ft): a segment lies dry up to its lower end's elevation, so
// that a bench takes water only above its own level.
inline Wet WetAt(const GroundLine& ground, double y) {
  Wet wet;
  wet.perimeter += std::max(y - ground.elevations.front(), 0.0);
  wet.perimeter += std::max(y - ground.elevations.back(), 0.0);
  for (std::size_t i = 1; i < ground.stations.size(); ++i) {
    const double width = ground.stations[i] - ground.stations[i - 1];
    const double low = std::min(ground.elevations[i - 1], ground.elevations[i]);
    const double high = std::max(ground.elevations[i - 1], ground.elevations[i]);
    if (!(y > low))
      continue;
    if (y >= high) {
      wet.area += width * (y - (low + high) / 2.0);
      wet.topWidth += width;
      wet.perimeter += std::hypot(width, high - low);
    } else {
      const double wetWidth = width * (y - low) / (high - low);
      wet.area += wetWidth * (y - low) / 2.0;
      wet.topWidth += wetWidth;
      wet.perimeter += std::hypot(wetWidth, y - low);
    }
  }
  return wet;
}

// Manning's flow (cfs) at the depth y (ft) with one n throughout, on the slope s.
inline double ManningFlow(const GroundLine& ground, double y, double n, double s) {
  const Wet wet = WetAt(ground, y);
  return 1.486 / n * wet.area * std::pow(wet.area / wet.perimeter, 2.0 / 3.0) * std::sqrt(s);
}

// A 4-ft bottom with 3H:1V sides 1 ft deep, a 20-ft bench each side at +1 ft, banks 3H:1V
// up to +3 ft; the same with the bench on the left only; and with benches 2 ft wide.
inline const GroundLine kBothBenches{
    "BothBenches", {0, 6, 26, 29, 33, 36, 56, 62}, {3, 1, 1, 0, 0, 1, 1, 3}};
inline const GroundLine kOneBench{"OneBench", {0, 6, 26, 29, 33, 42}, {3, 1, 1, 0, 0, 3}};
inline const GroundLine kNarrowBenches{
    "NarrowBenches", {0, 6, 8, 11, 15, 18, 20, 26}, {3, 1, 1, 0, 0, 1, 1, 3}};

// The flow (cfs) on piece i of the depths (between cuts i and i + 1) at a depth y (ft) in it;
// none where no flow is defined on the piece.
using PieceFlow = std::function<std::optional<double>(std::size_t piece, double y)>;

// The depth (ft) between low and high at which the flow is lowest (or highest), by ternary
// search: where it falls and then rises once (or rises and then falls), the turn.
template <typename Flow>
double TurnBetween(const Flow& flow, double low, double high, bool highest) {
  // Each step keeps two thirds: 80 close on a relative 1e-14 of the piece.
  for (int i = 0; i < 80; ++i) {
    const double left = low + (high - low) / 3.0;
    const double right = high - (high - low) / 3.0;
    const bool towardsLeft = (flow(left) < flow(right)) != highest;
    (towardsLeft ? high : low) = towardsLeft ? right : left;
  }
  return 0.5 * (low + high);
}

// Every depth (ft) between the first and the last cut at which the flow crosses the target,
// shallow to deep. Each piece between neighbouring cuts is taken from just above its lower
// end, at 200 equal steps and at its lowest and its highest flow by ternary search (a turn
// narrower than a step), and every crossing between two of these depths is bisected.
inline std::vector<double> RootsByPieces(const std::vector<double>& cuts, const PieceFlow& flowOn,
                                         double target) {
  std::vector<double> roots;
  for (std::size_t piece = 0; piece + 1 < cuts.size(); ++piece) {
    const double from = cuts[piece] * (1.0 + 1e-12);
    const double to = cuts[piece + 1];
    if (!(to > from) || !flowOn(piece, 0.5 * (from + to)))
      continue;
    const auto flow = [&](double y) { return *flowOn(piece, y); };
    std::vector<double> depths{TurnBetween(flow, from, to, false),
                               TurnBetween(flow, from, to, true)};
    for (int i = 0; i <= 200; ++i)
      depths.push_back(i == 200 ? to : from + (to - from) * i / 200.0);
    std::sort(depths.begin(), depths.end());
    for (std::size_t i = 1; i < depths.size(); ++i) {
      const double a = depths[i - 1];
      const double b = depths[i];
      if (!(b > a) || (flow(a) < target) == (flow(b) < target))
        continue;
      double below = flow(a) < target ? a : b;
      double above = flow(a) < target ? b : a;
      for (int step = 0; step < 100; ++step) {
        const double middle = 0.5 * (below + above);
        (flow(middle) < target ? below : above) = middle;
      }
      roots.push_back(above);
    }
  }
  return roots;
}

}  // namespace CompoundSectionHand

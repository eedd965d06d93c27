/*
 * Solves for the depth at which a caller's function meets a target, knowing the function only by
 * its values at trial depths. Growing, halving and grid scanning each find a pair of depths on
 * either side of the target and hand it to Bisect, which narrows it. The scan with turns first
 * adds depths beside the stretch ends and beside the turns found by golden section, then runs the
 * plain grid scan. The damped update and the Newton solver work apart from these, on functions
 * that give a value at every depth. Nothing is kept between calls.
 */
#include "core/DepthSearch.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace DepthSearch {

namespace {

constexpr int kGrowSteps = 80;     // doubling from 1e-3 ft passes any real depth
constexpr int kShortenings = 60;   // halvings of a step that found no value
constexpr int kBisections = 200;   // far more than any closeness needs
constexpr int kHalvings = 1100;    // from any real depth down past the smallest double
constexpr int kGoldenSteps = 200;  // each keeps 0.618 of the interval
// How far from an end of a stretch, as a share of the scan's step there, the quantity is
// tried to tell whether it falls away from that end.
constexpr double kEndProbe = 1e-6;

// The absolute values and the deeper end are needed because below may be the deeper depth of a
// falling quantity. With relative 1e-9 and a deeper end of 2, a width of 2e-9 is close enough.
bool CloseEnough(const DepthBracket& bracket, const Closeness& closeness) {
  const double width = std::fabs(bracket.above - bracket.below);
  const double deeper = std::fmax(bracket.above, bracket.below);
  return width <= closeness.absolute + closeness.relative * deeper;
}

}  // namespace

std::optional<DepthBracket> Bisect(const DepthFunction& quantityAt, DepthBracket bracket,
                                   double target, Closeness closeness) {
  // The two ends are not evaluated, so the caller must already have them on the right sides.
  // Running out of bisections still returns the narrowed bracket; only a trial without a value
  // gives none.
  for (int bisection = 0; bisection < kBisections && !CloseEnough(bracket, closeness);
       ++bisection) {
    const double middle = 0.5 * (bracket.below + bracket.above);
    const std::optional<double> value = quantityAt(middle);
    if (!value)
      return std::nullopt;
    (*value < target ? bracket.below : bracket.above) = middle;
  }
  return bracket;
}

std::optional<DepthBracket> BracketDepth(const DepthFunction& quantityAt, double lowest,
                                         double firstStep, double target, Closeness closeness) {
  DepthBracket bracket{lowest, lowest + firstStep};
  double step = firstStep;
  // The value at lowest is never asked for. The two counters run over the whole search and are not
  // reset, so shortenings spent early are not given back after a good trial.
  for (int grow = 0, shorten = 0; grow < kGrowSteps && shorten < kShortenings;) {
    const std::optional<double> value = quantityAt(bracket.above);
    if (!value) {
      // Beyond what the channel holds: approach its limit from the last good depth.
      step /= 2.0;
      // If depths 0 and 1 are good and nothing above 1.5 has a value, the trial at 3 fails, then 2
      // fails, and 1.5 succeeds.
      bracket.above = bracket.below + step;
      ++shorten;
      continue;
    }
    if (*value >= target)
      return Bisect(quantityAt, bracket, target, closeness);
    bracket.below = bracket.above;
    step *= 2.0;
    bracket.above = bracket.below + step;
    ++grow;
  }
  return std::nullopt;
}

std::optional<DepthBracket> BracketDepthBelow(const DepthFunction& quantityAt, double highest,
                                              double target, Closeness closeness) {
  // The search starts at half of highest and takes the value at highest on trust. With highest 8
  // and a crossing at 1.5, it tries 4, 2 and 1, then bisects between 1 and 2.
  DepthBracket bracket{highest / 2.0, highest};
  // The test on below ends the search once halving underflows to 0, and at once when highest is 0
  // or negative.
  for (int halving = 0; halving < kHalvings && bracket.below > 0.0; ++halving) {
    const std::optional<double> value = quantityAt(bracket.below);
    if (!value)
      return std::nullopt;
    if (*value < target)
      return Bisect(quantityAt, bracket, target, closeness);
    bracket.above = bracket.below;
    bracket.below /= 2.0;
  }
  return std::nullopt;
}

std::vector<DepthBracket> FindCrossings(const DepthFunction& quantityAt,
                                        const std::vector<double>& depths, double target,
                                        Closeness closeness) {
  std::vector<DepthBracket> crossings;
  std::optional<double> lastDepth;
  std::optional<double> lastValue;
  for (const double depth : depths) {
    const std::optional<double> value = quantityAt(depth);
    // Both neighbours need a value, so no crossing is sought across a gap. A value equal to the
    // target counts as over it: values 1, 3, 1 with target 3 give two crossings, while 5, 3, 5
    // give none.
    if (value && lastValue && (*value < target) != (*lastValue < target)) {
      // Where the quantity falls, the deeper depth becomes below, as Bisect needs.
      const DepthBracket ends =
          *value < target ? DepthBracket{depth, *lastDepth} : DepthBracket{*lastDepth, depth};
      // A bisection that meets a depth without a value drops this crossing only; the scan goes on.
      if (const std::optional<DepthBracket> crossing =
              Bisect(quantityAt, ends, target, closeness)) {
        crossings.push_back(*crossing);
      }
    }
    lastDepth = depth;
    lastValue = value;
  }
  return crossings;
}

std::optional<double> LowestInside(const DepthFunction& quantityAt,
                                   const std::vector<ScannedDepth>& stretch, Closeness closeness) {
  if (stretch.size() < 2)
    return std::nullopt;
  const auto lowest = std::min_element(
      stretch.begin(), stretch.end(),
      [](const ScannedDepth& a, const ScannedDepth& b) { return a.quantity < b.quantity; });
  const std::size_t at = static_cast<std::size_t>(lowest - stretch.begin());
  const std::size_t last = stretch.size() - 1;
  // Lowest at an end: a turn lies inside only if the quantity falls away from that end.
  if (at == 0 || at == last) {
    const std::size_t inner = at == 0 ? 1 : last - 1;
    // The probe sits a millionth of the way to the neighbour: from 1.0 towards 1.5 it is
    // 1.0000005.
    const double probe = stretch[at].depth + kEndProbe * (stretch[inner].depth - stretch[at].depth);
    const std::optional<double> value = quantityAt(probe);
    // Written as a negated less-than so that an equal or NaN value also counts as no turn.
    if (!value || !(*value < stretch[at].quantity))
      return std::nullopt;
  }
  // The turn lies between the neighbours of the lowest point, or between an end and its one
  // neighbour when the end is lowest.
  double low = stretch[at == 0 ? 0 : at - 1].depth;
  double high = stretch[at == last ? last : at + 1].depth;
  constexpr double kGolden = 0.6180339887498949;  // (sqrt(5) - 1) / 2
  double left = high - kGolden * (high - low);
  double right = low + kGolden * (high - low);
  std::optional<double> leftValue = quantityAt(left);
  std::optional<double> rightValue = quantityAt(right);
  for (int step = 0;
       step < kGoldenSteps && leftValue && rightValue && !CloseEnough({low, high}, closeness);
       ++step) {
    if (*leftValue < *rightValue) {
      high = right;
      // The golden ratio lets one inner point be reused, so each pass costs one evaluation. From 0
      // to 1 the points are 0.382 and 0.618; with high moved to 0.618, the new right point is
      // 0.618 times 0.618, the old 0.382.
      right = left;
      rightValue = leftValue;
      left = high - kGolden * (high - low);
      leftValue = quantityAt(left);
    } else {
      low = left;
      left = right;
      leftValue = rightValue;
      right = low + kGolden * (high - low);
      rightValue = quantityAt(right);
    }
  }
  if (!leftValue || !rightValue)
    return std::nullopt;
  return *leftValue < *rightValue ? left : right;
}

std::vector<double> TurnsInside(const DepthFunction& quantityAt, const std::vector<ScanPoint>& scan,
                                const std::vector<double>& ends, bool highestToo,
                                Closeness closeness) {
  // The highest of the quantity is the lowest of its negative.
  const DepthFunction negativeAt = [&quantityAt](double depth) {
    const std::optional<double> value = quantityAt(depth);
    return value ? std::optional<double>(-*value) : std::nullopt;
  };
  std::vector<double> turns;
  std::vector<ScannedDepth> run;
  const auto closeRun = [&]() {
    if (const std::optional<double> lowest = LowestInside(quantityAt, run, closeness))
      turns.push_back(*lowest);
    if (highestToo) {
      // The run is negated in place to match negativeAt, which must come after the search for the
      // lowest and before the run is cleared.
      for (ScannedDepth& point : run)
        point.quantity = -point.quantity;
      if (const std::optional<double> highest = LowestInside(negativeAt, run, closeness))
        turns.push_back(*highest);
    }
    run.clear();
  };
  auto point = scan.begin();
  for (const double end : ends) {
    // The iterator carries on from one end to the next. A point exactly at an end opens the
    // following stretch.
    for (; point != scan.end() && point->depth < end; ++point) {
      if (point->quantity) {
        run.push_back({point->depth, *point->quantity});
      } else {
        closeRun();
      }
    }
    closeRun();
  }
  return turns;
}

std::vector<DepthBracket> FindCrossingsWithTurns(const DepthFunction& quantityAt,
                                                 std::vector<double> depths,
                                                 const std::vector<double>& ends, double target,
                                                 const TurnScan& scan) {
  // Keyed by the exact depth, and a failed evaluation is remembered too.
  std::map<double, std::optional<double>> known;
  const DepthFunction cachedAt = [&known, &quantityAt](double depth) {
    const auto found = known.find(depth);
    if (found != known.end())
      return found->second;
    const std::optional<double> value = quantityAt(depth);
    known.emplace(depth, value);
    return value;
  };
  if (depths.empty())
    return {};
  // Copied before addBeside appends, since the grid's ends must stay fixed while the vector grows.
  const double first = depths.front();
  const double last = depths.back();
  const auto addBeside = [&](double depth) {
    for (const double side : {depth * (1.0 - scan.beside), depth * (1.0 + scan.beside)}) {
      if (side > first && side < last)
        depths.push_back(side);
    }
  };
  for (const double end : ends)
    addBeside(end);
  std::sort(depths.begin(), depths.end());
  depths.erase(std::unique(depths.begin(), depths.end()), depths.end());
  std::vector<ScanPoint> points;
  points.reserve(depths.size());
  for (const double depth : depths)
    points.push_back({depth, cachedAt(depth)});
  for (const double turn : TurnsInside(cachedAt, points, ends, scan.highestToo, scan.turn))
    addBeside(turn);
  std::sort(depths.begin(), depths.end());
  depths.erase(std::unique(depths.begin(), depths.end()), depths.end());
  return FindCrossings(cachedAt, depths, target, scan.crossing);
}

std::optional<DampedTrial> DampedUpdate(const std::function<double(double depth)>& quantityAt,
                                        double start, double target, int maxTrials,
                                        const std::function<bool(const DampedTrial&)>& stopsAt) {
  double depth = start;
  for (int trial = 0; trial < maxTrials; ++trial) {
    const double quantity = quantityAt(depth);
    // With a quantity of depth squared, target 4 and depth 1, next is (1 + 4) / 2 = 2.5, then (2.5
    // + 1.6) / 2 = 2.05. The quantity must not be 0, as it divides.
    const DampedTrial seen{depth, quantity, (depth + target * depth / quantity) / 2.0};
    if (stopsAt(seen))
      return seen;
    depth = seen.next;
  }
  return std::nullopt;
}

NewtonOutcome SafeguardedNewton(const SlopedFunction& function, double x1, double x2, double xacc,
                                double target, int maxIterations, double& root) {
  double fl = 0.0;
  double fh = 0.0;
  double df = 0.0;
  function(x1, fl, df);
  function(x2, fh, df);
  if ((fl > target && fh > target) || (fl < target && fh < target))
    return NewtonOutcome::kNotBracketed;
  if (fl == target || fh == target) {
    root = fl == target ? x1 : x2;
    return NewtonOutcome::kRoot;
  }
  // Orients the bracket so that xl is under the target whether the function rises or falls.
  double xl = fl < target ? x1 : x2;
  double xh = fl < target ? x2 : x1;
  root = 0.25 * (x1 + x2);
  double dxold = std::fabs(x2 - x1);
  double dx = dxold;
  double f = 0.0;
  function(root, f, df);
  for (int iteration = 0; iteration < maxIterations; ++iteration) {
    const double g = f - target;
    // Each factor is the slope times the distance from Newton's landing point to one end, so a
    // positive product means it lands outside both. A zero slope with a nonzero g gives g squared
    // and so bisects.
    const bool leavesBracket = ((root - xh) * df - g) * ((root - xl) * df - g) > 0.0;
    // Also bisects when Newton's step would exceed half the step before last.
    if (leavesBracket || std::fabs(2.0 * g) > std::fabs(dxold * df)) {
      dxold = dx;
      dx = 0.5 * (xh - xl);
      root = xl + dx;
      // The step is too small to change the double, so no further progress is possible.
      if (root == xl)
        return NewtonOutcome::kRoot;
    } else {
      dxold = dx;
      dx = g / df;
      const double previous = root;
      root -= dx;
      if (root == previous)
        return NewtonOutcome::kRoot;
    }
    if (std::fabs(dx) < xacc)
      return NewtonOutcome::kRoot;
    function(root, f, df);
    if (f < target) {
      xl = root;
    } else {
      xh = root;
    }
  }
  return NewtonOutcome::kNoConvergence;
}

}  // namespace DepthSearch

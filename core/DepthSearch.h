// The flow depth at which a quantity of the depth (a flow, a mean depth, an inlet's
// capacity) meets its target. Every finder here is capped: no loop runs unbounded. The
// bracket-and-bisect finders and the Newton step kept inside its bracket answer from the
// bracket and the target only, never from where an earlier solve stood; the damped update
// answers from the start its caller gives it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace DepthSearch {

// The quantity at a trial depth (ft); none where it cannot be evaluated there (a pipe
// filled beyond its top, an n relation outside its range).
using DepthFunction = std::function<std::optional<double>(double depth)>;

// Two depths with the quantity on either side of the target between them.
struct DepthBracket {
  double below = 0.0;  // the quantity is under the target here (or this is the bound)
  double above = 0.0;  // and at or over it here
};

// When a bisection stops: the bracket no wider than absolute plus relative times its
// deeper end.
struct Closeness {
  double absolute = 0.0;
  double relative = 1e-12;
};

// Halves the bracket until it is as close as asked, keeping the quantity under the target
// at below and at or over it at above (below may be the deeper end). Capped; none when a
// trial cannot be evaluated.
std::optional<DepthBracket> Bisect(const DepthFunction& quantityAt, DepthBracket bracket,
                                   double target, Closeness closeness = {});

// Grows the bracket from lowest (where the quantity is taken to lie under the target) by
// steps that double from firstStep, then bisects it. A trial that cannot be evaluated
// while growing shortens the step; none while bisecting fails. For a quantity that rises
// with the depth; none when it never reaches the target.
std::optional<DepthBracket> BracketDepth(const DepthFunction& quantityAt, double lowest,
                                         double firstStep, double target, Closeness closeness = {});

// Halves the depth from highest (where the quantity lies at or over the target) until the
// quantity lies under the target, then bisects that bracket. For a quantity that falls to 0
// with the depth (a flow), which every positive target then brackets above a depth of 0,
// however thin; capped (the halvings pass the smallest positive double). None when the
// quantity never falls under the target or a trial cannot be evaluated.
std::optional<DepthBracket> BracketDepthBelow(const DepthFunction& quantityAt, double highest,
                                              double target, Closeness closeness = {});

// Every depth at which the quantity crosses the target between two neighbouring depths of
// the rising grid, bisected, shallow to deep; nothing is assumed of how the quantity
// runs between them. A crossing at a step of the quantity closes on the step: the caller
// tells it from a root by the quantity at its ends.
std::vector<DepthBracket> FindCrossings(const DepthFunction& quantityAt,
                                        const std::vector<double>& depths, double target,
                                        Closeness closeness = {});

// A depth of a scan with the quantity there.
struct ScannedDepth {
  double depth = 0.0;
  double quantity = 0.0;
};

// Where the quantity is lowest strictly inside one stretch of depths over which it runs
// smoothly and falls and then rises at most once (a section's flow between two levels of
// its ground, where the area grows as the square of the depth and the wetted perimeter as
// the depth): the scan's points of the stretch (rising depths, its two ends first and last)
// tell between which two the turn lies, and a golden-section search closes on it as close
// as asked. None where the scan is lowest at an end of the stretch and the quantity moves
// away from it there (no turn inside), or a trial cannot be evaluated. Capped.
std::optional<double> LowestInside(const DepthFunction& quantityAt,
                                   const std::vector<ScannedDepth>& stretch,
                                   Closeness closeness = {});

// A depth of a scan with the quantity there; none where it cannot be evaluated.
struct ScanPoint {
  double depth = 0.0;
  std::optional<double> quantity;
};

// The turns of the quantity strictly inside each stretch of the scan (rising depths) up to
// each of the ends (rising; the first stretch starts at the scan's first depth, depths from
// the last end on belong to none): where it is lowest and, with highestToo, where it is
// highest, each by LowestInside over the stretch's points. A point without a value ends a run
// of points, whose turns are sought alone. Shallow to deep within each stretch; capped.
std::vector<double> TurnsInside(const DepthFunction& quantityAt, const std::vector<ScanPoint>& scan,
                                const std::vector<double>& ends, bool highestToo,
                                Closeness closeness = {});

// How far either side of an end of a stretch (a level of the ground, a change of relation) or
// of a turn a scan's depths lie, relative to the depth; how close a turn inside a stretch and
// a crossing of the target close. Every scan of a section's flow or critical flow takes these.
inline constexpr double kBesideTurn = 1e-9;
inline constexpr Closeness kTurnCloseness{0.0, 1e-9};
inline constexpr Closeness kCrossingCloseness{0.0, 1e-12};

// How FindCrossingsWithTurns places its depths and closes on its turns and crossings.
struct TurnScan {
  bool highestToo = false;  // seek each stretch's highest turn as well as its lowest
  double beside = kBesideTurn;
  Closeness turn = kTurnCloseness;
  Closeness crossing = kCrossingCloseness;
};

// Every crossing of the target, as FindCrossings gives them, over the scan's depths (rising)
// with depths either side of every end inside them and of every turn TurnsInside finds in the
// stretches between the ends: so that no interval holds a turn of the quantity, nor a change
// where it steps, and each holds at most one crossing where it runs as the stretches say.
// Each depth's quantity is computed once.
std::vector<DepthBracket> FindCrossingsWithTurns(const DepthFunction& quantityAt,
                                                 std::vector<double> depths,
                                                 const std::vector<double>& ends, double target,
                                                 const TurnScan& scan = {});

// One trial of the damped update: a depth (or spread), the quantity there, and the depth
// the update takes it to, (depth + target·depth/quantity)/2.
struct DampedTrial {
  double depth = 0.0;
  double quantity = 0.0;
  double next = 0.0;
};

// Runs the damped update from start, trial after trial, until stopsAt says to stop there
// (stopsAt may note each trial it sees): the trial it stopped at, none when maxTrials trials
// pass first. The full step depth·target/quantity is exact for a quantity that grows as the
// depth; for one that grows as a higher power (a gutter's flow by its spread, a sag inlet's
// capacity by its depth) the half step closes in on the target from either side.
// Where the trials have settled, and whether the answer is the trial's depth or its next,
// is the caller's to say.
std::optional<DampedTrial> DampedUpdate(const std::function<double(double depth)>& quantityAt,
                                        double start, double target, int maxTrials,
                                        const std::function<bool(const DampedTrial&)>& stopsAt);

// A function and its derivative at x.
using SlopedFunction = std::function<void(double x, double& value, double& derivative)>;

enum class NewtonOutcome { kRoot, kNotBracketed, kNoConvergence };

// Where the function meets the target between x1 and x2 (whose values lie on either
// side of it): Newton's step while it stays in the bracket and shrinks fast enough,
// bisection otherwise, until a step is smaller than xacc (capped at maxIterations).
NewtonOutcome SafeguardedNewton(const SlopedFunction& function, double x1, double x2, double xacc,
                                double target, int maxIterations, double& root);

}  // namespace DepthSearch

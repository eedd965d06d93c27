// The flow depth at which a quantity of the depth (a flow, a mean depth, an inlet's
// capacity) meets its target. Every finder here is a capped bracket-and-bisect, or a
// Newton step kept inside its bracket: no loop runs unbounded, and an answer depends on
// the bracket and the target only, never on where an earlier solve stood.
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

// Every depth at which the quantity crosses the target between two neighbouring depths of
// the rising grid, bisected, shallow to deep; nothing is assumed of how the quantity
// runs between them. A crossing at a step of the quantity closes on the step: the caller
// tells it from a root by the quantity at its ends.
std::vector<DepthBracket> FindCrossings(const DepthFunction& quantityAt,
                                        const std::vector<double>& depths, double target,
                                        Closeness closeness = {});

// A function and its derivative at x.
using SlopedFunction = std::function<void(double x, double& value, double& derivative)>;

enum class NewtonOutcome { kRoot, kNotBracketed, kNoConvergence };

// Where the function meets the target between x1 and x2 (whose values lie on either
// side of it): Newton's step while it stays in the bracket and shrinks fast enough,
// bisection otherwise, until a step is smaller than xacc (capped at maxIterations).
NewtonOutcome SafeguardedNewton(const SlopedFunction& function, double x1, double x2, double xacc,
                                double target, int maxIterations, double& root);

}  // namespace DepthSearch

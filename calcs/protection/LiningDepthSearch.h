// The flow depth at which a quantity that grows with the depth (a flow, a mean depth)
// reaches its target, found by bracketing: the bracket grows from a lower bound that the
// caller knows to lie below the target, then bisection narrows it. The answer depends on
// the bound and the target only, never on where an earlier solve stood.
#pragma once

#include <functional>
#include <optional>

namespace LiningCalcs {

// The quantity at a trial depth (ft); none where it cannot be evaluated there (a pipe
// filled beyond its top, an n relation outside its range).
using DepthFunction = std::function<std::optional<double>(double depth)>;

struct DepthBracket {
  double below = 0.0;  // the quantity is under the target here (or this is the bound)
  double above = 0.0;  // and at or over it here
};

// Grows the bracket from lowest (where the quantity is taken to lie under the target) by
// steps that double from firstStep, then bisects it until it is narrower than a
// millionth of a millionth of its depth. A trial that cannot be evaluated while growing
// shortens the step; none while bisecting fails. Every loop has a cap: none when the
// quantity never reaches the target.
std::optional<DepthBracket> BracketDepth(const DepthFunction& quantityAt, double lowest,
                                         double firstStep, double target);

}  // namespace LiningCalcs

#include "calcs/protection/LiningDepthSearch.h"

namespace LiningCalcs {

namespace {

constexpr int kGrowSteps = 80;    // doubling from 1e-3 ft passes any real depth
constexpr int kShortenings = 60;  // halvings of a step that found no value
constexpr int kBisections = 200;  // far more than the width test needs
constexpr double kRelativeWidth = 1e-12;

}  // namespace

std::optional<DepthBracket> BracketDepth(const DepthFunction& quantityAt, double lowest,
                                         double firstStep, double target) {
  DepthBracket bracket{lowest, lowest + firstStep};
  double step = firstStep;
  bool reached = false;
  for (int grow = 0, shorten = 0; grow < kGrowSteps && shorten < kShortenings;) {
    const std::optional<double> value = quantityAt(bracket.above);
    if (!value) {
      // Beyond what the channel holds: approach its limit from the last good depth.
      step /= 2.0;
      bracket.above = bracket.below + step;
      ++shorten;
      continue;
    }
    if (*value >= target) {
      reached = true;
      break;
    }
    bracket.below = bracket.above;
    step *= 2.0;
    bracket.above = bracket.below + step;
    ++grow;
  }
  if (!reached)
    return std::nullopt;
  for (int bisection = 0;
       bisection < kBisections && bracket.above - bracket.below > kRelativeWidth * bracket.above;
       ++bisection) {
    const double middle = 0.5 * (bracket.below + bracket.above);
    const std::optional<double> value = quantityAt(middle);
    if (!value)
      return std::nullopt;
    (*value < target ? bracket.below : bracket.above) = middle;
  }
  return bracket;
}

}  // namespace LiningCalcs

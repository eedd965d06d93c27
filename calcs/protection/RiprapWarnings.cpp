#include "calcs/protection/RiprapWarnings.h"

#include <algorithm>

namespace RiprapCalcs {

namespace {

std::string ExceedsLargestClass() {
  return "Computed D50 exceeds " + CopySelectedProfile().GetLargestRiprapClass().GetName() +
         " median D50";
}

}  // namespace

std::vector<std::string> InputWarnings(const ERiprapBaseCalcs& structure) {
  const std::string problem = structure.InputProblem();
  if (problem.empty() || problem == kMissingInputProblem) {
    return {};
  }
  return {problem};
}

std::vector<std::string> ClassWarnings(const ERiprapBaseCalcs& structure) {
  if (GetSelectedProfileRiprapClasses().empty()) {
    return {"No riprap class in the current profile"};
  }
  if (structure.IsClassInsufficient()) {
    return {ExceedsLargestClass()};
  }
  return {};
}

std::string BeyondEveryClassNote(double d50) {
  const std::vector<Profiles::ERiprapClass> classes = GetSelectedProfileRiprapClasses();
  // Class sizes are inches, the stone's feet.
  const bool reached = std::any_of(
      classes.begin(), classes.end(),
      [d50](const Profiles::ERiprapClass& c) { return c.GetAverageD50() >= d50 * 12.0; });
  return classes.empty() || reached ? std::string() : ExceedsLargestClass();
}

std::string CrestLevelWarning(double level, const std::string& what) {
  if (level < 0.0) {
    return "Negative: the " + what + " lies below the crest (measured upward from the crest)";
  }
  return "The " + what + " lies at or above the crest (measured upward from the crest)";
}

}  // namespace RiprapCalcs

#include "calcs/protection/RiprapWarnings.h"

namespace RiprapCalcs {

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
    return {"Computed D50 exceeds " + CopySelectedProfile().GetLargestRiprapClass().GetName() +
            " median D50"};
  }
  return {};
}

std::string CrestLevelWarning(double level, const std::string& what) {
  if (level < 0.0) {
    return "Negative: the " + what + " lies below the crest (measured upward from the crest)";
  }
  return "The " + what + " lies at or above the crest (measured upward from the crest)";
}

}  // namespace RiprapCalcs

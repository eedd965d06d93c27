/*
 * Finds the first input that holds a command back, in list order, and words the note about it.
 */
#include "core/NeededInput.h"

namespace NeededInputs {

std::string FirstMissingInput(std::initializer_list<NeededInput> inputs) {
  for (const NeededInput& input : inputs) {
    // The negated comparison also counts NaN as missing, which a test for value <= 0.0 would let
    // through.
    if (input.needed && !(input.value > 0.0)) {
      return input.name;
    }
  }
  return std::string();
}

std::string WaitingForText(const std::string& input) {
  return input.empty() ? std::string() : "Waiting for: " + input;
}

}  // namespace NeededInputs

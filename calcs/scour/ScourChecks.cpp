/*
 * Tests values for NaN and infinity, ending at the first one found; an empty list passes.
 */
#include "calcs/scour/ScourChecks.h"

#include <cmath>

namespace BridgeScour {

bool AllFinite(std::initializer_list<double> values) {
  for (const double value : values) {
    if (!std::isfinite(value)) {
      return false;
    }
  }
  return true;
}

}  // namespace BridgeScour

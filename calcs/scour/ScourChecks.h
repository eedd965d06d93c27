// Checks shared by the bridge scour components' input checks and computations.
#pragma once

#include <initializer_list>

namespace BridgeScour {

// True when every value is a finite number.
bool AllFinite(std::initializer_list<double> values);

// True when the index names an entry of a list of the given size.
inline bool IsInList(int index, int size) {
  return index >= 0 && index < size;
}

}  // namespace BridgeScour

// The wait cursor of long computations. The engine marks its busy spans with a guard;
// the GUI installs the hook that shows and hides the cursor. Without a hook nothing is
// shown, so batch runs and tests need no window.
#pragma once

#include <functional>

namespace BusyCursor {

// Called with true when a busy span begins and with false when it ends. Spans nest:
// the hook sees every begin and end, in order.
using BusyHook = std::function<void(bool busy)>;

// Installs the process-wide hook; an empty hook removes it.
void SetBusyHook(BusyHook hook);

// Marks a busy span from its construction to its destruction, on every return path.
class EBusyCursor {
 public:
  EBusyCursor();
  ~EBusyCursor();
  EBusyCursor(const EBusyCursor&) = delete;
  EBusyCursor& operator=(const EBusyCursor&) = delete;
};

}  // namespace BusyCursor

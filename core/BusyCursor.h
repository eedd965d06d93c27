// The wait cursor of long engine operations. The engine marks such an operation with a
// guard; the program installs a hook that shows and hides the cursor. Without a hook
// the guard does nothing, so batch runs and tests need no window.
#pragma once

#include <functional>

namespace BusyCursor {

// Called with true when a thread's first guard starts and with false when that thread's
// last one ends, on that thread: guards nest per thread, so that a computation on a
// worker never races with the interface thread's guards.
using BusyHook = std::function<void(bool busy)>;

// Replaces the process-wide hook; an empty hook removes it.
void SetBusyHook(BusyHook hook);

// Busy for its lifetime; guards may nest.
class ScopedBusyCursor {
 public:
  ScopedBusyCursor();
  ~ScopedBusyCursor();
  ScopedBusyCursor(const ScopedBusyCursor&) = delete;
  ScopedBusyCursor& operator=(const ScopedBusyCursor&) = delete;
};

}  // namespace BusyCursor

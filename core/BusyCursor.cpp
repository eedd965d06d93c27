/*
 * Keeps one hook for the process and a guard depth per thread, and calls the hook only when a
 * depth leaves or returns to zero.
 */
#include "core/BusyCursor.h"

#include <utility>

namespace BusyCursor {
namespace {

BusyHook& Hook() {
  static BusyHook hook;
  return hook;
}

thread_local int t_depth = 0;

}  // namespace

void SetBusyHook(BusyHook hook) {
  Hook() = std::move(hook);
}

ScopedBusyCursor::ScopedBusyCursor() {
  if (t_depth++ == 0 && Hook()) {
    Hook()(true);
  }
}

ScopedBusyCursor::~ScopedBusyCursor() {
  if (--t_depth == 0 && Hook()) {
    Hook()(false);
  }
}

}  // namespace BusyCursor

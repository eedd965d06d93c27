#include "core/BusyCursor.h"

#include <utility>

namespace BusyCursor {
namespace {

struct BusyState {
  BusyHook hook;
  int depth = 0;
};

BusyState& State() {
  static BusyState state;
  return state;
}

}  // namespace

void SetBusyHook(BusyHook hook) {
  State().hook = std::move(hook);
}

ScopedBusyCursor::ScopedBusyCursor() {
  BusyState& state = State();
  if (state.depth++ == 0 && state.hook) {
    state.hook(true);
  }
}

ScopedBusyCursor::~ScopedBusyCursor() {
  BusyState& state = State();
  if (--state.depth == 0 && state.hook) {
    state.hook(false);
  }
}

}  // namespace BusyCursor

#include "BusyCursor.h"

#include <utility>

namespace BusyCursor {
namespace {

BusyHook& Hook() {
  static BusyHook hook;
  return hook;
}

void Notify(bool busy) {
  if (Hook()) {
    Hook()(busy);
  }
}

}  // namespace

void SetBusyHook(BusyHook hook) {
  Hook() = std::move(hook);
}

EBusyCursor::EBusyCursor() {
  Notify(true);
}

EBusyCursor::~EBusyCursor() {
  Notify(false);
}

}  // namespace BusyCursor

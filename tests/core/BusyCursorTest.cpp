#include "core/BusyCursor.h"

#include <gtest/gtest.h>

#include <vector>

TEST(BusyCursor, HookHearsTheOutermostGuardOnly) {
  std::vector<bool> calls;
  BusyCursor::SetBusyHook([&](bool busy) { calls.push_back(busy); });
  {
    const BusyCursor::ScopedBusyCursor outer;
    const BusyCursor::ScopedBusyCursor inner;
    EXPECT_EQ(calls, std::vector<bool>({true}));
  }
  EXPECT_EQ(calls, std::vector<bool>({true, false}));
  BusyCursor::SetBusyHook({});
  const BusyCursor::ScopedBusyCursor withoutHook;
  EXPECT_EQ(calls.size(), 2u);
}

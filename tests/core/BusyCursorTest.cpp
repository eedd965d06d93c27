/*
 * Checks that a busy hook is called once on and once off per thread, however deeply that thread's
 * guards nest, by recording its calls and comparing them in order.
 */
#include "core/BusyCursor.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <thread>
#include <utility>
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
  // The hook holds a reference to the local calls, so it is cleared before that vector goes; the
  // guard below then adds nothing to the two entries.
  BusyCursor::SetBusyHook({});
  const BusyCursor::ScopedBusyCursor withoutHook;
  EXPECT_EQ(calls.size(), 2u);
}

// A worker's guard and the interface thread's guard overlap: each thread's hook call
// comes from its own thread, once on and once off.
TEST(BusyCursor, GuardsNestPerThread) {
  std::mutex mutex;
  std::vector<std::pair<std::thread::id, bool>> calls;
  BusyCursor::SetBusyHook([&](bool busy) {
    const std::lock_guard<std::mutex> lock(mutex);
    calls.emplace_back(std::this_thread::get_id(), busy);
  });
  std::promise<void> workerBusy;
  std::promise<void> guiBusy;
  std::thread worker;
  {
    const BusyCursor::ScopedBusyCursor gui;
    worker = std::thread([&] {
      const BusyCursor::ScopedBusyCursor onWorker;
      workerBusy.set_value();
      guiBusy.get_future().wait();
    });
    // Holds the outer guard until the worker has its own; it then ends first, as the worker waits
    // for guiBusy.
    workerBusy.get_future().wait();
  }
  guiBusy.set_value();
  worker.join();
  BusyCursor::SetBusyHook({});
  const std::thread::id self = std::this_thread::get_id();
  std::vector<bool> own;
  std::vector<bool> others;
  for (const auto& [thread, busy] : calls) {
    (thread == self ? own : others).push_back(busy);
  }
  // One count shared by both threads would give {true} here and {false} for the worker.
  EXPECT_EQ(own, std::vector<bool>({true, false}));
  EXPECT_EQ(others, std::vector<bool>({true, false}));
}

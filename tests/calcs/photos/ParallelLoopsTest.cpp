#include "calcs/photos/ParallelLoops.h"

#include <gtest/gtest.h>

#include <link.h>
#include <sched.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "tests/common/UpperHalves.h"

namespace {

// A piece runs on the calling thread or on a pool thread, each of which may have been left
// with the upper halves in use (the caller here on purpose; a pool thread when the thread
// that made it had them so): every piece starts with them clear.
TEST(ParallelLoopsTest, EveryPieceStartsWithTheUpperHalvesClear) {
  if (!TestSupport::CanTellUpperHalvesInUse()) {
    GTEST_SKIP() << "This processor does not report which register states are in use.";
  }
  std::atomic<int> pieces{0};
  std::atomic<int> inUse{0};
  std::thread caller([&] {
    TestSupport::LeaveUpperHalvesInUse();
    ParallelLoops::For(cv::Range(0, 256), [&](const cv::Range& range) {
      pieces += range.size();
      if (TestSupport::UpperHalvesInUse()) {
        ++inUse;
      }
      // Work the compiler keeps, so that the pieces spread over the pool.
      volatile double sum = 0.0;
      for (int i = 0; i < 20000; ++i) {
        sum = sum + i;
      }
    });
  });
  caller.join();
  EXPECT_EQ(pieces.load(), 256);
  EXPECT_EQ(inUse.load(), 0);
}

// Whether the thread pool's own memory allocator has been loaded: OpenCV's pool loads it
// when it starts.
bool PoolStarted() {
  return dl_iterate_phdr(
             [](dl_phdr_info* info, std::size_t, void*) {
               return std::strstr(info->dlpi_name, "libtbbmalloc") != nullptr ? 1 : 0;
             },
             nullptr) != 0;
}

// On one processor a loop runs whole on the calling thread, and no pool is started; the
// check runs in a fresh process, where nothing has decided the threads yet.
TEST(ParallelLoopsDeathTest, OneProcessorStartsNoPool) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        cpu_set_t processors;
        CPU_ZERO(&processors);
        CPU_SET(sched_getcpu(), &processors);
        sched_setaffinity(0, sizeof processors, &processors);
        ParallelLoops::SerialOnOneProcessor();
        const std::thread::id caller = std::this_thread::get_id();
        int pieces = 0;
        bool elsewhere = false;
        ParallelLoops::For(cv::Range(0, 256), [&](const cv::Range&) {
          ++pieces;
          elsewhere = elsewhere || std::this_thread::get_id() != caller;
        });
        std::exit(pieces == 1 && !elsewhere && !PoolStarted() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace

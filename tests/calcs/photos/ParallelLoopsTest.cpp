#include "calcs/photos/ParallelLoops.h"

#include <gtest/gtest.h>

#include <atomic>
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

}  // namespace

/*
 * Checks that a clear leaves the upper register halves reported as unused.
 */
#include "core/VectorRegisters.h"

#include <gtest/gtest.h>

#include "tests/common/UpperHalves.h"

namespace {

TEST(VectorRegistersTest, ClearingMarksTheUpperHalvesUnused) {
  if (!TestSupport::CanTellUpperHalvesInUse()) {
    GTEST_SKIP() << "This processor does not report which register states are in use.";
  }
  TestSupport::LeaveUpperHalvesInUse();
  // Proves the starting state; without it the last check could pass although the clear did
  // nothing.
  ASSERT_TRUE(TestSupport::UpperHalvesInUse());
  VectorRegisters::ClearUpperHalves();
  EXPECT_FALSE(TestSupport::UpperHalvesInUse());
}

}  // namespace

// What the block tests of the channel area share: a calculator's block written to text,
// and read back from the text that follows its opening keyword.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/ZovCalcs.h"
#include "tests/common/TestSupport.h"

namespace ChannelBlockTest {

inline std::string Written(const ZovCalcs::EZovCalcs& calc) {
  TestSupport::ScratchFile file;
  EXPECT_TRUE(calc.WriteToFile(file.get()));
  return file.Contents();
}

// Reads the block from just after its opening keyword, as the project reader does.
inline bool ReadBlock(const std::string& block, ZovCalcs::EZovCalcs& calc) {
  TestSupport::ScratchFile file(block);
  return calc.ReadFromFile(file.get());
}

}  // namespace ChannelBlockTest

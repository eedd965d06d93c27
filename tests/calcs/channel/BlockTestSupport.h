// What the block tests of the channel area share: a calculator's block written to text,
// and read back from the text that follows its opening keyword.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/ZovCalcs.h"
#include "tests/common/TestSupport.h"

namespace ChannelBlockTest {

using TestSupport::Written;

// Reads the block from just after its opening keyword, as the project reader does.
inline bool ReadBlock(const std::string& block, ZovCalcs::EZovCalcs& calc) {
  TestSupport::ScratchFile file(block);
  return calc.ReadFromFile(file.get());
}

// The written block after its opening keyword, as the project reader hands it on.
inline std::string Body(const std::string& written) {
  const std::size_t opening = written.find_first_not_of('\n');
  return written.substr(written.find('\n', opening) + 1);
}

// The written block after its opening (keyword and the empty line before it, if any),
// which the block must start with.
inline std::string BodyAfter(const std::string& written, const std::string& opening) {
  EXPECT_EQ(written.rfind(opening, 0), 0u);
  return written.substr(opening.size());
}

}  // namespace ChannelBlockTest

// Profile records and their blocks as text, for the profile tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/KeywordCards.h"
#include "tests/common/TestSupport.h"

namespace BlockText {

// The block that the record writes.
template <typename Record>
std::string Written(const Record& record) {
  TestSupport::ScratchFile file;
  EXPECT_TRUE(record.WriteToFile(file.get()));
  return file.Contents();
}

// Reads a block given from its opening keyword on, as the record's reader is called:
// after that keyword's line.
template <typename Record>
bool Read(const std::string& block, Record& record) {
  TestSupport::ScratchFile file(block);
  std::string keywordLine;
  KeywordCards::ReadCardLine(keywordLine, file.get());
  return record.ReadFromFile(file.get());
}

// The text with every "\n" written as "\r\n".
inline std::string WithCrLf(const std::string& text) {
  std::string crlf;
  for (const char c : text) {
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  }
  return crlf;
}

}  // namespace BlockText

// Helpers shared by the developer tests.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "MessageReporter.h"

namespace TestSupport {

// A temporary file holding the given bytes, positioned at its start.
class ScratchFile {
 public:
  explicit ScratchFile(const std::string& content = std::string());
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  std::FILE* get() const { return m_file; }
  // Everything in the file, from its start.
  std::string Contents() const;

 private:
  std::FILE* m_file;
};

// The path of a fixture file in tests/data.
std::string TestDataPath(const std::string& name);

// Collects every message shown while it lives, answering each with a fixed answer.
class MessageCollector {
 public:
  struct Message {
    std::string text;
    unsigned type;
    unsigned helpId;
  };

  explicit MessageCollector(int answer = ZovCalcs::MessageBox::kIdOk);

  const std::vector<Message>& Messages() const { return m_messages; }

 private:
  std::vector<Message> m_messages;
  ZovCalcs::ScopedMessageSink m_guard;
};

}  // namespace TestSupport

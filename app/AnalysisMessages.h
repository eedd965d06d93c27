// Batch runs write every message to standard error, where the messages of several
// analyses would read alike: while one analysis is computed or edited, each message
// shown names it first, by its kind and name.
#pragma once

#include <string>

#include "core/MessageReporter.h"
#include "core/ZovCalcs.h"

// The analysis as messages name it: its kind, then its name in quotes.
std::string AnalysisLabel(const ZovCalcs::EZovCalcs& calc);

class CScopedAnalysisMessages {
 public:
  explicit CScopedAnalysisMessages(const ZovCalcs::EZovCalcs& calc);
  ~CScopedAnalysisMessages();
  CScopedAnalysisMessages(const CScopedAnalysisMessages&) = delete;
  CScopedAnalysisMessages& operator=(const CScopedAnalysisMessages&) = delete;

 private:
  std::string m_prefix;
  ZovCalcs::MessageSink m_previous;
};

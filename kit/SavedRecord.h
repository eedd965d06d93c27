// What a dialog would hand back, as a save would write it: a dialog compares it with what
// it held when it opened, to know whether a cancel throws a change away.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace SavedRecord {

// What the writer writes, as text; empty when it cannot write.
std::string Written(const std::function<bool(std::FILE* out)>& write);

// Writes every analysis of the project to `out`, each as a save writes its block.
bool WriteProjectBlocks(std::FILE* out);

// Every analysis of the project, each as a save writes its block.
std::string ProjectBlocks();

// The record (an analysis or a part of one, anything with WriteToFile) as a save writes it,
// then the project's analyses: a dialog may change those in place while it computes. One
// stream takes both: a dialog takes this record at every question, and a text per analysis
// to join cost more than writing them.
template <typename Record>
std::string WithProject(const Record& record) {
  return Written([&record](std::FILE* out) {
    const bool recordWritten = record.WriteToFile(out);
    return WriteProjectBlocks(out) && recordWritten;
  });
}

// What OK would store: a copy of the record with what the dialog shows taken into it by
// `take`, the same function its OK takes it with.
template <typename Record, typename Take>
std::string AsTaken(const Record& record, const Take& take) {
  Record copy = record;
  take(copy);
  return WithProject(copy);
}

}  // namespace SavedRecord

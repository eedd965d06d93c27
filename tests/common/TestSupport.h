// Helpers shared by the developer tests.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageReporter.h"

namespace ZovCalcs {
class EZovCalcs;
}

namespace TestSupport {

// Exact conversions, for the SI values that tests expect.
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kCmsPerCfs = 0.028316846592;

// The decimals more that a result shows in an SI unit than in its U.S. one, for as many
// significant digits: 1 ft = 0.3048 m asks one, 1 cfs = 0.0283 m^3/s and 1 sq ft = 0.0929 m^2
// two; none for a unit not named here.
inline int ExtraSIDecimals(const std::string& siUnit) {
  if (siUnit == "m" || siUnit == "m/s") {
    return 1;
  }
  return siUnit == "cms" || siUnit == "m^2" ? 2 : 0;
}

// Relative tolerance of hand-computed reference values.
inline constexpr double kRelTol = 1e-5;

// Expects the value within the relative tolerance of the expected one (within 1e-12 of an
// expected zero).
void ExpectNear(double actual, double expected, double relTol = kRelTol);
// Expects as many values as expected, each within the tolerance of its expected value.
void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected,
                double tolerance);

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

// The calculator's block as it writes it to a project file (the write must succeed).
std::string Written(const ZovCalcs::EZovCalcs& calc);

// The open project as it writes it to a file (the write must succeed).
std::string WrittenProject();

// What a batch run's compute of every analysis of the open project says, in project order, a
// message a line.
std::string ComputedProjectSays();

// A private temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return m_path; }
  // The path of a file in the folder.
  std::string File(const std::string& name) const { return m_path + "/" + name; }
  // The names of the entries in the folder, sorted.
  std::vector<std::string> Entries() const;

 private:
  std::string m_path;
};

// The whole content of a file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
// Writes the content to a new file (or replaces it).
void WriteWholeFile(const std::string& path, const std::string& content);

// Runs the check in a child process that can write no file larger than the limit, as on
// a full disk but without relying on permissions; true when the check held there.
bool HoldsUnderFileSizeLimit(long limitBytes, const std::function<bool()>& check);

// The path of a fixture file in tests/data.
std::string TestDataPath(const std::string& name);

// The values of the written cards whose line starts with the prefix (indent and padded
// keyword), in file order: a computed value is written with all its digits, so tests
// compare it within a tolerance instead of as text.
std::vector<double> CardValues(const std::string& text, const std::string& linePrefix);
// The number at the end of each card line starting with the prefix, in file order: the
// value of cards that hold an index before it (HYDROJ 3 12.5).
std::vector<double> CardLastValues(const std::string& text, const std::string& linePrefix);
// Whether a card line starting with the prefix holds a value within the tolerance.
bool HasCardNear(const std::string& text, const std::string& linePrefix, double value,
                 double tolerance);
// The first line where the texts differ other than by a number within the tolerance at
// its end ("line N: actual | expected"); empty when there is none.
std::string FirstCardDifference(const std::string& actual, const std::string& expected,
                                double tolerance);

// How often the part (not empty) occurs in the text, occurrences not overlapping.
std::size_t CountOccurrences(const std::string& text, const std::string& part);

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

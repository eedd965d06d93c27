/*
 * Gives the tests scratch files and folders, captured messages, a run under a file size limit and
 * tolerant comparison of written cards. Written and WrittenProject send their output through a
 * ScratchFile and return it as text, which the card functions take apart line by line. Failed
 * expectations go to GoogleTest, while a scratch file or folder that cannot be set up throws.
 */
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/KorvaneProject.h"
#include "core/ZovCalcs.h"

namespace TestSupport {

void ExpectNear(double actual, double expected, double relTol) {
  // An expected 200 with a relTol of 1e-5 allows 0.002; the floor of 1e-12 keeps an expected zero
  // from demanding exact equality.
  EXPECT_NEAR(actual, expected, std::max(std::abs(expected) * relTol, 1e-12));
}

void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected,
                double tolerance) {
  // A size mismatch returns from here, so the loop cannot index past the shorter vector; the
  // calling test itself goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], tolerance) << "value " << i;
  }
}

ScratchFile::ScratchFile(const std::string& content) : m_file(std::tmpfile()) {
  if (m_file == nullptr) {
    throw std::runtime_error("no temporary file");
  }
  if (std::fwrite(content.data(), 1, content.size(), m_file) != content.size()) {
    throw std::runtime_error("temporary file not written");
  }
  std::rewind(m_file);
}

ScratchFile::~ScratchFile() {
  std::fclose(m_file);
}

std::string ScratchFile::Contents() const {
  // Pushes out buffered writes, as the stream turns from writing to reading. The position is saved
  // and put back, so a caller can go on where it was.
  std::fflush(m_file);
  const long position = std::ftell(m_file);
  std::rewind(m_file);
  std::string text;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0) {
    text.append(buffer, n);
  }
  std::fseek(m_file, position, SEEK_SET);
  return text;
}

std::string WrittenProject() {
  ScratchFile file;
  EXPECT_TRUE(KorvaneProject::EKorvaneProject::Write(file.get()));
  return file.Contents();
}

std::string ComputedProjectSays() {
  // Must exist before the first Compute, since it collects only while it lives.
  const MessageCollector messages;
  for (int i = 0; i < KorvaneProject::EKorvaneProject::GetNumCalcs(); ++i) {
    KorvaneProject::EKorvaneProject::GetCalcAt(i)->Compute();
  }
  std::string said;
  for (const MessageCollector::Message& message : messages.Messages()) {
    said += message.text + "\n";
  }
  return said;
}

std::string Written(const ZovCalcs::EZovCalcs& calc) {
  ScratchFile file;
  EXPECT_TRUE(calc.WriteToFile(file.get()));
  return file.Contents();
}

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  // An unset or empty TMPDIR falls back to /tmp. mkdtemp overwrites the X's in place, so the
  // pattern is a mutable string and afterwards holds the real path.
  std::string pattern =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/korvane-test-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("no temporary folder");
  }
  m_path = pattern;
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> TempDir::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
    names.push_back(entry.path().filename().string());
  }
  // The directory iterator promises no order, so sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void WriteWholeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out) {
    throw std::runtime_error("cannot write " + path);
  }
}

bool HoldsUnderFileSizeLimit(long limitBytes, const std::function<bool()>& check) {
  // The limit holds for a whole process, so a child takes it and the test process keeps its own.
  // What the check changes in memory is lost with the child; only its result comes back, as exit
  // code 0 or 1. _exit skips the exit handlers and the flushing of stdio buffers inherited from
  // the parent.
  const pid_t child = ::fork();
  if (child == 0) {
    // A write past the limit then fails with EFBIG instead of ending the process.
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
    ::_exit(::setrlimit(RLIMIT_FSIZE, &limit) == 0 && check() ? 0 : 1);
  }
  int status = 0;
  // A failed fork, a failed wait or a child ended by a signal all count as the check not holding.
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

std::string TestDataPath(const std::string& name) {
  return std::string(KORVANE_TEST_DATA_DIR) + "/" + name;
}

std::vector<double> CardValues(const std::string& text, const std::string& linePrefix) {
  std::vector<double> values;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(linePrefix, 0) == 0) {
      // Takes the first number after the prefix: "HYDROJ 3 12.5" with prefix "HYDROJ" gives 3,
      // where CardLastValues gives 12.5. Text that is no number gives 0.
      values.push_back(std::strtod(line.c_str() + linePrefix.size(), nullptr));
    }
  }
  return values;
}

bool HasCardNear(const std::string& text, const std::string& linePrefix, double value,
                 double tolerance) {
  const std::vector<double> values = CardValues(text, linePrefix);
  return std::any_of(values.begin(), values.end(),
                     [&](double found) { return std::fabs(found - value) <= tolerance; });
}

namespace {

// The line without the number at its end, and that number; false when it ends otherwise.
bool SplitTrailingNumber(const std::string& line, std::string& head, double& number) {
  std::string trimmed = line;
  // On a blank line npos + 1 wraps to 0, so everything is erased.
  trimmed.erase(trimmed.find_last_not_of(' ') + 1);
  // The same wrap makes a line without blanks start at 0, leaving an empty head.
  const std::size_t start = trimmed.find_last_of(" \t") + 1;
  char* end = nullptr;
  number = std::strtod(trimmed.c_str() + start, &end);
  head = trimmed.substr(0, start);
  // "HYDROJ 3 12.5" splits into "HYDROJ 3 " and 12.5. An empty line fails the first test, and a
  // last word such as "12ft" the second, as strtod stops before its end.
  return start < trimmed.size() && *end == '\0';
}

}  // namespace

std::vector<double> CardLastValues(const std::string& text, const std::string& linePrefix) {
  std::vector<double> values;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::string head;
    double number = 0.0;
    if (line.rfind(linePrefix, 0) == 0 && SplitTrailingNumber(line, head, number)) {
      values.push_back(number);
    }
  }
  return values;
}

std::size_t CountOccurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // Each search resumes behind the last match, so "aa" occurs once in "aaa". An empty part would
  // be found at the same place forever.
  for (std::size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

std::string FirstCardDifference(const std::string& actual, const std::string& expected,
                                double tolerance) {
  std::istringstream a(actual);
  std::istringstream b(expected);
  std::string left;
  std::string right;
  for (int line = 1;; ++line) {
    // Both texts advance on each pass, even when one has ended, so the line numbers stay in step.
    const bool moreLeft = static_cast<bool>(std::getline(a, left));
    const bool moreRight = static_cast<bool>(std::getline(b, right));
    if (!moreLeft && !moreRight) {
      return std::string();
    }
    std::string leftHead;
    std::string rightHead;
    double leftNumber = 0.0;
    double rightNumber = 0.0;
    // A line present in one text only is a difference. Equal lines pass without needing a number;
    // others must agree in all before the last word, so "Q 1.50" matches "Q 1.5" but not "R 1.5".
    const bool same = moreLeft == moreRight &&
                      (left == right ||
                       (SplitTrailingNumber(left, leftHead, leftNumber) &&
                        SplitTrailingNumber(right, rightHead, rightNumber) &&
                        leftHead == rightHead && std::fabs(leftNumber - rightNumber) <= tolerance));
    if (!same) {
      return "line " + std::to_string(line) + ": " + left + " | " + right;
    }
  }
}

// The sink writes to m_messages, which is declared before m_guard and so is built before it and
// destroyed after it.
MessageCollector::MessageCollector(int answer)
    : m_guard([this, answer](const std::string& text, unsigned type, unsigned helpId) {
        m_messages.push_back({text, type, helpId});
        return answer;
      }) {}

}  // namespace TestSupport

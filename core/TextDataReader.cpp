/*
 * Reads a text file a line at a time and parses typed values off the front of each line. daGetLine
 * fetches a line and advances a per-handle counter; daGetText then consumes tokens from that same
 * string, so repeated daReadData calls walk through its fields in order. The numeric overloads go
 * through ReadNumber, which restores the line when a token is refused, so a caller can try the
 * same token as another type. Line counts live in one process-wide map.
 */
#include "core/TextDataReader.h"

#include <cmath>
#include <limits>
#include <map>

#include "core/KeywordCards.h"
#include "core/TextHelpers.h"

namespace {

constexpr const char* kSeparators = " ,\t\r\n";

std::map<std::FILE*, std::int32_t>& LineCounts() {
  static std::map<std::FILE*, std::int32_t> counts;
  return counts;
}

void RemoveLeadingSeparators(std::string& line) {
  line.erase(0, line.find_first_not_of(kSeparators) == std::string::npos
                    ? line.size()
                    : line.find_first_not_of(kSeparators));
}

// The number at the start of the next token, which is taken off the line; the line
// is left as it was when there is none.
bool ReadNumber(std::string& line, double& value) {
  // daGetText shortens the line even when it fails on an unclosed quote, so only this copy can
  // bring the line back.
  const std::string kept = line;
  std::string token;
  double parsed = 0.0;
  if (!daGetText(line, token) || !TextHelpers::TextToDouble(token, parsed)) {
    line = kept;
    return false;
  }
  value = parsed;
  return true;
}

// The integer part of the number, when it fits the integer type.
template <typename Integer>
bool ReadIntegerPart(std::string& line, Integer& value) {
  const std::string kept = line;
  double parsed = 0.0;
  if (!ReadNumber(line, parsed)) {
    return false;
  }
  const double whole = std::trunc(parsed);
  // The upper bound is written as minus the minimum because that is a power of two and exact in a
  // double: 2147483648 for int. The 64-bit maximum would round up to 2^63 and let that value
  // through to an overflowing cast.
  if (whole < static_cast<double>(std::numeric_limits<Integer>::min()) ||
      whole >= -static_cast<double>(std::numeric_limits<Integer>::min())) {
    line = kept;
    return false;
  }
  value = static_cast<Integer>(whole);
  return true;
}

}  // namespace

bool daGetLine(std::string& line, std::FILE* file) {
  // The card reader's line rules, so that data files keep every character as project
  // files do.
  if (!KeywordCards::ReadCardLine(line, file)) {
    return false;
  }
  std::map<std::FILE*, std::int32_t>& counts = LineCounts();
  const auto entry = counts.find(file);
  // Starting at -1 makes the first line read number 0; a handle set to 9 by daSetLineCount reads
  // its next line as 10.
  const std::int32_t previous = entry == counts.end() ? -1 : entry->second;
  counts[file] = previous == std::numeric_limits<std::int32_t>::max() ? previous : previous + 1;
  return true;
}

bool daGetText(std::string& line, std::string& token) {
  token.clear();
  RemoveLeadingSeparators(line);
  if (line.empty()) {
    return false;
  }
  if (line[0] == '"') {
    line.erase(0, 1);
    const std::size_t closing = line.find('"');
    if (closing == std::string::npos) {
      return false;
    }
    token = line.substr(0, closing);
    line.erase(0, closing + 1);
  } else {
    const std::size_t end = line.find_first_of(kSeparators);
    token = line.substr(0, end);
    line.erase(0, end == std::string::npos ? line.size() : end);
  }
  RemoveLeadingSeparators(line);
  return true;
}

bool daReadData(std::string& line, std::string& text) {
  return daGetText(line, text);
}

bool daReadData(std::string& line, double& value) {
  return ReadNumber(line, value);
}

bool daReadData(std::string& line, float& value) {
  const std::string kept = line;
  double parsed = 0.0;
  if (!ReadNumber(line, parsed)) {
    return false;
  }
  // Tested before the cast, since converting a double beyond the float range is undefined: 1e39 is
  // refused here.
  if (std::fabs(parsed) > std::numeric_limits<float>::max()) {
    line = kept;
    return false;
  }
  value = static_cast<float>(parsed);
  return true;
}

bool daReadData(std::string& line, int& value) {
  return ReadIntegerPart(line, value);
}

bool daReadData(std::string& line, unsigned int& value) {
  std::int64_t whole = 0;
  if (!ReadIntegerPart(line, whole)) {
    return false;
  }
  // A field of -1 is stored as 4294967295.
  value = static_cast<unsigned int>(static_cast<std::uint64_t>(whole) & 0xFFFFFFFFu);
  return true;
}

bool daReadData(std::string& line, unsigned char& value) {
  int whole = 0;
  if (!ReadIntegerPart(line, whole)) {
    return false;
  }
  // 300 is 0x12C, so 44 is stored.
  value = static_cast<unsigned char>(static_cast<unsigned int>(whole) & 0xFFu);
  return true;
}

bool daReadData(std::string& line, bool& value) {
  int whole = 0;
  if (!ReadIntegerPart(line, whole)) {
    return false;
  }
  value = whole != 0;
  return true;
}

void daSetLineCount(std::FILE* file, std::int32_t count) {
  LineCounts()[file] = count;
}

std::int32_t daGetLineCount(std::FILE* file) {
  const auto entry = LineCounts().find(file);
  return entry == LineCounts().end() ? -1 : entry->second;
}

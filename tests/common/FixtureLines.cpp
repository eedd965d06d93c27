/*
 * Expected messages name cards instead of line numbers, and the numbers are worked out here from
 * the text itself. WithFixtureLines loads the file, WithLinesOf walks the marks in the message,
 * and LineHolding finds the line for each.
 */
#include "tests/common/FixtureLines.h"

#include <algorithm>

#include "tests/common/TestSupport.h"

namespace TestSupport {

std::size_t LineHolding(const std::string& text, const std::string& part,
                        const std::string& after) {
  const std::size_t from = text.find(after);
  // The search starts where `after` begins, not past its end, so a part inside `after` itself
  // matches there.
  const std::size_t at = from == std::string::npos ? from : text.find(part, from);
  if (at == std::string::npos) {
    return 0;
  }
  return static_cast<std::size_t>(
             std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) +
         1;
}

std::string WithLinesOf(const std::string& text, std::string message) {
  static const std::string kOpen = "{line ";
  for (std::size_t at = message.find(kOpen); at != std::string::npos;
       at = message.find(kOpen, at)) {
    const std::size_t close = message.find('}', at);
    if (close == std::string::npos) {
      break;
    }
    const std::string mark = message.substr(at + kOpen.size(), close - at - kOpen.size());
    std::string number;
    if (mark.rfind("of ", 0) == 0) {
      number = std::to_string(LineHolding(text, mark.substr(3)));
    } else if (mark.rfind("after ", 0) == 0) {
      const std::size_t line = LineHolding(text, mark.substr(6));
      number = std::to_string(line == 0 ? 0 : line + 1);
    } else {
      // An unknown mark stays as written; moving on to its brace keeps the loop from finding it
      // again forever.
      at = close;
      continue;
    }
    message.replace(at, close + 1 - at, number);
    at += number.size();
  }
  return message;
}

std::string WithFixtureLines(const std::string& fixture, const std::string& message) {
  return WithLinesOf(ReadWholeFile(TestDataPath(fixture)), message);
}

}  // namespace TestSupport

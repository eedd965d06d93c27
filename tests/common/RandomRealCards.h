// Blocks whose real cards are given values that do not print in six decimals: every real
// card of a written block is replaced by a random value of a random magnitude (1e-12 to
// 1e9, of either sign), and the block written after reading it must give each value back
// within 1e-9 relative.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/TextHelpers.h"

namespace TestSupport {

struct RealCardValue {
  std::size_t line = 0;
  std::string keyword;
  double value = 0.0;
};

inline std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The words of a line of one or two words (a bare value, or a keyword and its value): the
// text before the value (the indent, the keyword and the blanks after it), the keyword (empty
// for a bare value) and the value; false for a line of no word or of more than two. Split by
// hand, as the number forms below are read: regular expressions, compiled unoptimised in the
// tests, took seconds over the fixtures' lines.
inline bool SplitValueLine(const std::string& line, std::string& head, std::string& keyword,
                           std::string& value) {
  const char* blanks = TextHelpers::kWhiteSpace;
  const std::size_t firstStart = line.find_first_not_of(blanks);
  if (firstStart == std::string::npos) {
    return false;
  }
  const std::size_t firstEnd = std::min(line.find_first_of(blanks, firstStart), line.size());
  const std::size_t secondStart = line.find_first_not_of(blanks, firstEnd);
  if (secondStart == std::string::npos) {
    head = line.substr(0, firstStart);
    keyword.clear();
    value = line.substr(firstStart, firstEnd - firstStart);
    return true;
  }
  const std::size_t secondEnd = std::min(line.find_first_of(blanks, secondStart), line.size());
  if (line.find_first_not_of(blanks, secondEnd) != std::string::npos) {
    return false;
  }
  head = line.substr(0, secondStart);
  keyword = line.substr(firstStart, firstEnd - firstStart);
  value = line.substr(secondStart, secondEnd - secondStart);
  return true;
}

// How many characters of the text from `at` are among the allowed ones.
inline std::size_t RunOf(const std::string& text, std::size_t at, const char* allowed) {
  const std::size_t end = text.find_first_not_of(allowed, std::min(at, text.size()));
  return (end == std::string::npos ? text.size() : end) - std::min(at, text.size());
}

// Past an exponent ("e", a sign, digits) that stands at `at`; `at` where none does.
inline std::size_t PastExponent(const std::string& text, std::size_t at) {
  if (at >= text.size() || text[at] != 'e') {
    return at;
  }
  std::size_t next = at + 1;
  if (next < text.size() && (text[next] == '-' || text[next] == '+')) {
    ++next;
  }
  const std::size_t digits = RunOf(text, next, "0123456789");
  return digits == 0 ? at : next + digits;
}

// Past a leading minus sign.
inline std::size_t PastSign(const std::string& text) {
  return !text.empty() && text[0] == '-' ? 1 : 0;
}

// A real as the file writes it in six decimals: digits, a point and digits.
inline bool IsDecimalReal(const std::string& text) {
  std::size_t at = PastSign(text);
  const std::size_t whole = RunOf(text, at, "0123456789");
  at += whole;
  if (whole == 0 || at >= text.size() || text[at] != '.') {
    return false;
  }
  const std::size_t fraction = RunOf(text, at + 1, "0123456789");
  return fraction > 0 && at + 1 + fraction == text.size();
}

// A number in any form a save writes: digits and points, and an exponent.
inline bool IsNumberText(const std::string& text) {
  const std::size_t at = PastSign(text);
  const std::size_t digits = RunOf(text, at, "0123456789.");
  return digits > 0 && PastExponent(text, at + digits) == text.size();
}

// A number with a decimal point or an exponent.
inline bool IsRealNumber(const std::string& text) {
  std::size_t at = PastSign(text);
  const std::size_t whole = RunOf(text, at, "0123456789");
  if (whole == 0) {
    return false;
  }
  at += whole;
  const bool point = at < text.size() && text[at] == '.';
  if (point) {
    at += 1 + RunOf(text, at + 1, "0123456789");
  }
  const std::size_t end = PastExponent(text, at);
  return end == text.size() && (point || end != at);
}

// A card whose value is one number with a decimal point or an exponent: its indent and
// keyword, and the number.
inline bool SplitRealCard(const std::string& line, std::string& keyword, std::string& number) {
  std::string head;
  return SplitValueLine(line, head, keyword, number) && !keyword.empty() &&
         RunOf(keyword, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_0123456789") ==
             keyword.size() &&
         IsRealNumber(number);
}

// The text with every real card but those of the kept keywords given a random value,
// written with all its digits; the values given are listed.
inline std::string WithRandomReals(const std::string& text, const std::set<std::string>& kept,
                                   std::mt19937_64& random, std::vector<RealCardValue>& values) {
  std::uniform_real_distribution<double> exponent(-12.0, 9.0);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::bernoulli_distribution negative(0.5);
  std::string result;
  const std::vector<std::string> lines = TextLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    std::string keyword;
    std::string number;
    if (SplitRealCard(line, keyword, number) && kept.count(keyword) == 0) {
      double value = mantissa(random) * std::pow(10.0, std::floor(exponent(random)));
      value = negative(random) ? -value : value;
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.17g", value);
      values.push_back({i, keyword, TextHelpers::ParseLeadingDouble(buffer)});
      line = line.substr(0, line.rfind(number)) + buffer;
    }
    result += line + "\n";
  }
  return result;
}

// Every value given is written back on its own line, under its own keyword, within 1e-9
// relative.
inline void ExpectRealsWrittenBack(const std::string& written,
                                   const std::vector<RealCardValue>& values) {
  const std::vector<std::string> lines = TextLines(written);
  for (const RealCardValue& given : values) {
    SCOPED_TRACE(given.keyword);
    ASSERT_LT(given.line, lines.size());
    std::string keyword;
    std::string number;
    ASSERT_TRUE(SplitRealCard(lines[given.line], keyword, number)) << lines[given.line];
    EXPECT_EQ(keyword, given.keyword);
    EXPECT_NEAR(TextHelpers::ParseLeadingDouble(number), given.value,
                1e-9 * std::fabs(given.value));
  }
}

}  // namespace TestSupport

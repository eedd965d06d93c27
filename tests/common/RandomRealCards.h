// Blocks whose real cards are given values that do not print in six decimals: every real
// card of a written block is replaced by a random value of a random magnitude (1e-12 to
// 1e9, of either sign), and the block written after reading it must give each value back
// within 1e-9 relative.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <regex>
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

// A card whose value is one number with a decimal point or an exponent: its indent and
// keyword, and the number.
inline bool SplitRealCard(const std::string& line, std::string& keyword, std::string& number) {
  static const std::regex card(
      R"(^(\s*([A-Za-z_0-9]+)\s+)(-?[0-9]+(\.[0-9]*)?(e[-+]?[0-9]+)?)\s*$)");
  std::smatch match;
  if (!std::regex_match(line, match, card) || (!match[4].matched && !match[5].matched)) {
    return false;
  }
  keyword = match[2].str();
  number = match[3].str();
  return true;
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

#include "core/NumberFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FormatCase {
  const char* name;
  double value;
  int precision;
  int digits;
  int flags;
  std::string expected;
};

struct FillCase {
  std::string last;
  std::string previous;
  std::string expected;
};

}  // namespace

TEST(NumberFormatTest, FormatFloatTextGivesTheDocumentedTexts) {
  const std::vector<FormatCase> cases = {
      {"zero", 0.0, -1, 15, 0, "0.0"},
      {"one and a half", 1.5, -1, 15, 0, "1.5"},
      {"hundred", 100.0, -1, 15, 0, "100.0"},
      {"one third, 13 decimals", 1.0 / 3.0, -1, 15, 0, "0.3333333333333"},
      {"two thirds rounds up", 2.0 / 3.0, -1, 15, 0, "0.6666666666667"},
      {"one millionth", 1e-6, -1, 15, 0, "1.0e-006"},
      {"smallest fixed", 0.00001, -1, 15, 0, "0.00001"},
      {"largest fixed", 999999999999.0, -1, 15, 0, "999999999999.0"},
      {"ten to the twelfth", 1e12, -1, 15, 0, "1.0e+012"},
      {"single third", 1.0 / 3.0, -1, 8, kFormatSinglePrecision, "0.333333"},
      {"single five integer digits", 12345.6789, -1, 8, kFormatSinglePrecision, "12345.68"},
      {"fixed precision keeps zeros", 1.5, 2, 15, 0, "1.50"},
      {"precision as maximum", 1.54321, 1, 15, kFormatMaxPrecision, "1.5"},
      {"padded to the budget", 1.5, -1, 15, kFormatPadLeft, "            1.5"},
      {"precision 800 is automatic", 1.5, 800, 15, 0, "1.5"},
      // Hand checks: a negative value loses the sign's place in the budget; the
      // maximum does not add decimals the value lacks; exponents keep a digit.
      {"negative", -2.25, -1, 15, 0, "-2.25"},
      {"maximum above the automatic decimals", 2.5, 4, 15, kFormatMaxPrecision, "2.5"},
      {"exponent with precision", 12345.0, 2, 15, kFormatExponent, "1.23e+004"},
      {"large exponent", -3.5e125, -1, 15, 0, "-3.5e+125"},
      // A fixed precision keeps its decimals but not a fixed form of hundreds of digits.
      {"largest double at a fixed precision", 1e308, 2, 15, 0, "1.00e+308"},
      {"negative large at a fixed precision", -2.5e12, 1, 15, 0, "-2.5e+012"},
      {"just below the exponent form", 999999999999.5, 1, 15, 0, "999999999999.5"},
      {"single precision keeps its fixed form", 123456.0, 2, 8, kFormatSinglePrecision,
       "123456.00"},
      // A value that shows as zero shows no sign: a falling limb's -1.8e-15 at 2 decimals.
      {"negative rounded to zero", -1.7763568394002505e-15, 2, 15, 0, "0.00"},
      {"negative zero", -0.0, -1, 15, 0, "0.0"},
      {"negative zero padded", -0.0, 2, 8, kFormatPadLeft, "    0.00"},
      {"negative zero in exponent form", -0.0, 1, 15, kFormatExponent, "0.0e+000"},
      {"negative rounded to a digit", -0.005001, 2, 15, 0, "-0.01"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatFloatText(c.value, c.precision, c.digits, c.flags), c.expected) << c.name;
  }
}

TEST(NumberFormatTest, NextAutoFillTextContinuesNumberSeries) {
  const std::vector<FillCase> cases = {
      {"2", "1", "3.0"}, {"2", "0", "4.0"}, {"-1", "1", "-3.0"},   {"B", "A", "A"},
      {"", "5", "5"},    {"7", "", ""},     {"0.3", "0.1", "0.5"},
  };
  for (const FillCase& c : cases) {
    EXPECT_EQ(NextAutoFillText(c.last, c.previous), c.expected)
        << "last \"" << c.last << "\", previous \"" << c.previous << "\"";
  }
}

// An entry shows at least its precision and as many more decimals as its value needs, up to
// six significant digits: never another number.
TEST(NumberFormat, AnEntryShowsTheDecimalsItsValueNeeds) {
  struct Case {
    double value;
    int precision;
    int decimals;
    const char* shown;
  };
  for (const Case& c :
       {Case{0.001, 2, 3, "0.001"}, Case{0.25, 1, 2, "0.25"}, Case{40.0, 2, 2, "40.00"},
        Case{1.5, 2, 2, "1.50"}, Case{0.123456789, 3, 6, "0.123457"},
        Case{12.3456789, 2, 4, "12.3457"}, Case{1234567.0, 2, 2, "1234567.00"},
        Case{3.7e-8, 2, 9, "0.000000037"}, Case{-0.0625, 1, 4, "-0.0625"}, Case{0.0, 2, 2, "0.00"},
        Case{2.5, -1, -1, "2.5"}}) {
    EXPECT_EQ(DecimalsShowingValue(c.value, c.precision), c.decimals) << c.value;
    EXPECT_EQ(FormatFloatText(c.value, c.decimals, 15, 0), c.shown) << c.value;
  }
}

// A result shows at least its precision and at least two significant digits: a small value
// shows its digits, never zeros.
TEST(NumberFormat, AResultShowsAtLeastTwoSignificantDigits) {
  struct Case {
    double value;
    int precision;
    const char* shown;
  };
  for (const Case& c :
       {Case{0.0040372, 2, "0.0040"}, Case{0.14, 2, "0.14"}, Case{0.0014158, 2, "0.0014"},
        Case{12.3456, 2, "12.35"}, Case{1234567.0, 2, "1234567.00"}, Case{0.0, 2, "0.00"},
        Case{-0.00123, 3, "-0.0012"}, Case{0.99, 1, "0.99"}, Case{3.7e-8, 2, "0.000000037"},
        Case{0.5, 0, "0.50"}, Case{2.5, -1, "2.5"}}) {
    EXPECT_EQ(FormatFloatText(c.value, DecimalsShowingResult(c.value, c.precision), 15, 0), c.shown)
        << c.value;
  }
}

/*
 * Checks the text helpers at their edges: comparison without letter case, trimming and splitting,
 * numbers written as text and read back, and Windows-1252 bytes turned into UTF-8. Plain tests
 * hold single calls; where many inputs share one check, a case struct feeds a parameterised
 * fixture and a list of rows supplies the inputs. Several outputs get a recognisable start value,
 * such as -99 or "earlier", so that a check can tell a written result from an untouched one. The
 * card tests also chain helpers, parsing the text that FormatCardReal writes to see what a saved
 * value becomes.
 */
#include "core/TextHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/TextEncoding.h"

using namespace TextHelpers;

TEST(TextHelpersTest, EqualsNoCaseComparesWholeTextsInAnyCase) {
  EXPECT_TRUE(EqualsNoCase("EndOfFile", "ENDOFFILE"));
  // A keyword matches in full or not at all: a trailing blank counts as a difference, so text that
  // may carry blanks has to be trimmed before it is compared.
  EXPECT_FALSE(EqualsNoCase("ENDOFFILE ", "ENDOFFILE"));
  EXPECT_FALSE(EqualsNoCase("ENDOF", "ENDOFFILE"));
  EXPECT_TRUE(EqualsNoCase(std::string("kpa"), std::string("kPa")));
  EXPECT_TRUE(EqualsNoCase(std::string(), ""));
  // Empty text is tried on both sides, because a comparison that stopped at the end of the shorter
  // text would take it as a match.
  EXPECT_FALSE(EqualsNoCase(std::string(), "A"));
  EXPECT_FALSE(EqualsNoCase(std::string("A"), ""));
  // A NUL byte inside the text never matches the end of a keyword.
  EXPECT_FALSE(EqualsNoCase(std::string("AB\0", 3), "ab"));
  // Only ASCII letters fold: the bytes of "º" and "é" compare as they are.
  EXPECT_TRUE(
      EqualsNoCase("\xc2\xba"
                   "c",
                   "\xc2\xba"
                   "C"));
  // These are "é" and "É" in UTF-8, a case pair outside ASCII, so their second bytes differ and
  // stay different.
  EXPECT_FALSE(EqualsNoCase("\xc3\xa9", "\xc3\x89"));
  EXPECT_EQ(ToLower("ABC\xc3\x89z"), "abc\xc3\x89z");
}

// The result says whether text remains, not whether blanks were removed: "a   " gives true, while
// blanks alone or an empty text give false.
TEST(TextHelpersTest, TrimmingReportsWhetherAnythingIsLeft) {
  std::string text = "a   ";
  EXPECT_TRUE(TrimRight(text));
  EXPECT_EQ(text, "a");
  text = "   ";
  EXPECT_FALSE(TrimLeft(text));
  EXPECT_EQ(text, "");
  // All six ASCII white-space characters lead this text; the blank between x and y must stay, as
  // trimming works on the ends.
  text = " \t\f\v\n\rx y \r\n";
  EXPECT_TRUE(TrimLeft(text));
  EXPECT_TRUE(TrimRight(text));
  EXPECT_EQ(text, "x y");
  text.clear();
  EXPECT_FALSE(TrimRight(text));
  // A NUL byte is no white space.
  text = std::string(" \0 ", 3);
  EXPECT_TRUE(TrimLeft(text));
  EXPECT_TRUE(TrimRight(text));
  EXPECT_EQ(text, std::string(1, '\0'));
}

TEST(TextHelpersTest, EraseLastRemovesOneCharacterAtTheLastMatch) {
  std::string text = "a\rb\r";
  // Of the two carriage returns, the one at index 3 goes and the one at index 1 stays.
  EXPECT_TRUE(EraseLast(text, "\r"));
  EXPECT_EQ(text, "a\rb");
  EXPECT_FALSE(EraseLast(text, "x"));
}

namespace {

// One row for SplitString. The name becomes the suffix of the test's name, so it must be unique in
// the list and made of letters, digits or underscores.
struct SplitCase {
  const char* name;
  std::string text;
  std::string delimiters;
  // When true, a run between double quotes stays one token with its quotes, even if delimiters lie
  // inside it.
  bool keepQuoted;
  std::vector<std::string> tokens;
};

}  // namespace

class SplitStringTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitStringTest, GivesTheTokens) {
  // SplitString appends, so the entry already there must survive; a caller that wants just the new
  // tokens has to start with an empty vector.
  std::vector<std::string> tokens{"earlier"};
  SplitString(GetParam().text, tokens, GetParam().delimiters, GetParam().keepQuoted);
  std::vector<std::string> expected{"earlier"};
  expected.insert(expected.end(), GetParam().tokens.begin(), GetParam().tokens.end());
  EXPECT_EQ(tokens, expected);
}

// The delimiters are a set of characters, not one separator text: with ", ;\t/" the text "1.5, 2"
// splits at the comma and at the blank, and the empty piece between them is dropped. A quote
// inside a token makes tokens overlap: ab"c d" e gives ab"c up to the blank, then "c d" from the
// quote on.
INSTANTIATE_TEST_SUITE_P(
    Split, SplitStringTest,
    ::testing::Values(
        SplitCase{"QuotedRunKept", "a \"b c\" d", " ", true, {"a", "\"b c\"", "d"}},
        SplitCase{"QuotesNotKept", "a \"b c\" d", " ", false, {"a", "\"b", "c\"", "d"}},
        SplitCase{"NoEmptyTokens", "a\t\tb", "\t", true, {"a", "b"}},
        SplitCase{"QuoteInsideTokenOverlaps", "ab\"c d\" e", " ", true, {"ab\"c", "\"c d\"", "e"}},
        SplitCase{"UnmatchedQuoteRunsToTheEnd", "a \"b c", " ", true, {"a", "\"b c"}},
        SplitCase{
            "GradationDelimiters", "1.5, 2;3\t4/5", ", ;\t/", true, {"1.5", "2", "3", "4", "5"}},
        SplitCase{"CommandLine",
                  "open_dlg\t3\t\"/tmp/a b.kvn\"",
                  "\t",
                  true,
                  {"open_dlg", "3", "\"/tmp/a b.kvn\""}},
        SplitCase{"OnlyDelimiters", "   ", " ", true, {}}, SplitCase{"Empty", "", " ", true, {}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(TextHelpersTest, NumbersToText) {
  EXPECT_EQ(IntToText(-42), "-42");
  EXPECT_EQ(DoubleToText(2.0), "2");
  EXPECT_EQ(DoubleToText(1.0 / 3.0), "0.333333");
  EXPECT_EQ(DoubleToText(1234567.0), "1.23457e+06");
  EXPECT_EQ(FixedToText(2.0 / 3.0, 3), "0.667");
  // 12.5 is exact in binary, so this is a true tie, and it goes to the even digit: 12, not 13.
  EXPECT_EQ(FixedToText(12.5, 0), "12");
  EXPECT_EQ(FormatCardReal(0.5), "0.500000");
  EXPECT_EQ(FormatCardReal(43560.1742405), "43560.174240");  // the double lies just below the half
  EXPECT_EQ(FormatCardReal(0.0), "0.000000");
}

// A number that shows as zero shows without a sign; one that shows a digit keeps it.
TEST(TextHelpersTest, ZeroShowsWithoutASign) {
  EXPECT_EQ(DoubleToText(-0.0), "0");
  EXPECT_EQ(DoubleToText(-1.7763568394002505e-15), "-1.77636e-15");
  EXPECT_EQ(FixedToText(-1.7763568394002505e-15, 2), "0.00");
  EXPECT_EQ(FixedToText(-0.004, 2), "0.00");
  // The rounded text decides about the sign, not the number: -0.005001 becomes -0.01 and keeps it,
  // while -0.004 becomes a row of zeros and loses it.
  EXPECT_EQ(FixedToText(-0.005001, 2), "-0.01");
  EXPECT_EQ(FixedToText(-0.0, 0), "0");
  // These texts come back unchanged because they have no digit at all, or a nonzero digit before
  // any exponent.
  for (const char* kept : {"-", "-inf", "-nan", "-1.0e-006", "-0.001", "ERROR"}) {
    std::string text = kept;
    DropSignOfZero(text);
    EXPECT_EQ(text, kept);
  }
  std::string exponent = "-0.0e+000";
  DropSignOfZero(exponent);
  EXPECT_EQ(exponent, "0.0e+000");
}

// A value that six decimals cannot give back within 1e-9 relative is written in its
// shortest exact form, still left-justified in 8 characters.
TEST(TextHelpersTest, CardRealsSurviveASave) {
  // For 0.123456789 six decimals would give 0.123457, which is 1.7e-6 relative off, so the longer
  // form is written. The width of 8 is a minimum: -4e-07 gets two blanks, while 1000000000.100000
  // keeps all its 17 characters.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {-0.0000004, "-4e-07  "},         {3.7e-8, "3.7e-08 "},
      {0.123456789, "0.123456789"},     {0.002 / 25.4, "7.874015748031497e-05"},
      {1234.5678901234, "1234.567890"},  // 1e-10 relative: the stored form holds
      {1e9 + 0.1, "1000000000.100000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatCardReal(c.value), c.text) << c.value;
    // The padding blanks need no trimming, since the parser stops at them. The tolerance scales
    // with the value; a fixed one could let 3.7e-8 pass as 0.
    EXPECT_NEAR(ParseLeadingDouble(FormatCardReal(c.value)), c.value,
                kCardRealTolerance * std::fabs(c.value));
  }
}

// What a value holds after a save and a reopen: six decimals where they give it back within
// 1e-9 relative, the value itself where its shortest form is written.
TEST(TextHelpersTest, ACardRealReadsBackAsItsTextGivesIt) {
  // Compared exactly: the result must be the very double that the written text parses to, not
  // merely one close to the input.
  EXPECT_EQ(CardRealReadBack(1234.5678901234), 1234.56789);
  EXPECT_EQ(CardRealReadBack(291.5219961234), 291.521996);
  EXPECT_EQ(CardRealReadBack(3.7e-8), 3.7e-8);
  EXPECT_EQ(CardRealReadBack(0.123456789), 0.123456789);
  EXPECT_EQ(CardRealReadBack(-0.0000004), -0.0000004);
  EXPECT_EQ(CardRealReadBack(0.0), 0.0);
}

namespace {

// One text with the results of three readers: ok and value for TextToDouble, value again for
// ParseLeadingDouble, and integer for ParseLeadingInt. The last parses the text by itself, so 1e3
// gives 1, as it stops at the e.
struct NumberCase {
  const char* text;
  bool ok;
  double value;
  int integer;
};

}  // namespace

class TextToNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TextToNumberTest, ReadsTheLeadingNumber) {
  // A failed read still writes its output: for "abc" this must become 0, not stay at -99.
  // ReadTypedNumber does the opposite and leaves it alone.
  double value = -99.0;
  EXPECT_EQ(TextToDouble(GetParam().text, value), GetParam().ok);
  EXPECT_DOUBLE_EQ(value, GetParam().value);
  EXPECT_DOUBLE_EQ(ParseLeadingDouble(GetParam().text), GetParam().value);
  EXPECT_EQ(ParseLeadingInt(GetParam().text), GetParam().integer);
}

// An integer beyond the range of int is held at the nearer limit. The lowest int is written as a
// subtraction because 2147483648 does not fit in a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Numbers, TextToNumberTest,
    ::testing::Values(NumberCase{"1.5", true, 1.5, 1}, NumberCase{"1.5abc", true, 1.5, 1},
                      NumberCase{"  -2.25 7", true, -2.25, -2}, NumberCase{"+3", true, 3.0, 3},
                      NumberCase{"1e3", true, 1000.0, 1}, NumberCase{"abc", false, 0.0, 0},
                      NumberCase{"", false, 0.0, 0}, NumberCase{"nan", false, 0.0, 0},
                      NumberCase{"inf", false, 0.0, 0}, NumberCase{"1e999", false, 0.0, 1},
                      NumberCase{"99999999999", true, 99999999999.0, 2147483647},
                      NumberCase{"-99999999999", true, -99999999999.0, -2147483647 - 1}));

namespace {

// The same text goes through the real and the integer reader, which may disagree: 2.5 is read as a
// real but is not whole, and 99999999999 is a real beyond the range of int.
struct TypedCase {
  const char* text;
  TypedNumber reading;
  double value;  // when read
  TypedNumber integerReading;
};

}  // namespace

class TypedNumberTest : public ::testing::TestWithParam<TypedCase> {};

// A typed entry is one whole number with a point as its decimal mark, or it is refused:
// never cut at a comma, a letter or a second point.
TEST_P(TypedNumberTest, ReadsOneWholeNumberOrRefusesTheText) {
  const TypedCase& c = GetParam();
  double value = -99.0;
  EXPECT_EQ(ReadTypedNumber(c.text, value), c.reading);
  EXPECT_EQ(value, c.reading == TypedNumber::kRead ? c.value : -99.0);
  int integer = -99;
  EXPECT_EQ(ReadTypedInteger(c.text, integer), c.integerReading);
  // The cast runs just when the integer was read; casting 99999999999.0 to int would be undefined
  // behaviour.
  EXPECT_EQ(integer, c.integerReading == TypedNumber::kRead ? static_cast<int>(c.value) : -99);
}

// Wholeness is judged by the value, not the spelling, so "5." and "1e3" pass as integers. A number
// too small for a double, as 1e-400, is refused like one too large instead of turning into 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedNumberTest,
    ::testing::Values(
        TypedCase{"2.5", TypedNumber::kRead, 2.5, TypedNumber::kNotWhole},
        TypedCase{"-3.7e-8", TypedNumber::kRead, -3.7e-8, TypedNumber::kNotWhole},
        TypedCase{" 2.5 ", TypedNumber::kRead, 2.5, TypedNumber::kNotWhole},
        TypedCase{"+0.123456789", TypedNumber::kRead, 0.123456789, TypedNumber::kNotWhole},
        TypedCase{"5.", TypedNumber::kRead, 5.0, TypedNumber::kRead},
        TypedCase{"1e3", TypedNumber::kRead, 1000.0, TypedNumber::kRead},
        TypedCase{"-12", TypedNumber::kRead, -12.0, TypedNumber::kRead},
        TypedCase{"2,5", TypedNumber::kComma, 0.0, TypedNumber::kComma},
        TypedCase{"1,000", TypedNumber::kComma, 0.0, TypedNumber::kComma},
        TypedCase{"1e400", TypedNumber::kOutOfRange, 0.0, TypedNumber::kOutOfRange},
        TypedCase{"-1e400", TypedNumber::kOutOfRange, 0.0, TypedNumber::kOutOfRange},
        TypedCase{"1e-400", TypedNumber::kOutOfRange, 0.0, TypedNumber::kOutOfRange},
        TypedCase{"99999999999", TypedNumber::kRead, 99999999999.0, TypedNumber::kOutOfRange},
        TypedCase{"abc", TypedNumber::kNotANumber, 0.0, TypedNumber::kNotANumber},
        TypedCase{"12abc", TypedNumber::kNotANumber, 0.0, TypedNumber::kNotANumber},
        TypedCase{"1.2.3", TypedNumber::kNotANumber, 0.0, TypedNumber::kNotANumber},
        TypedCase{"2 5", TypedNumber::kNotANumber, 0.0, TypedNumber::kNotANumber},
        TypedCase{"1e", TypedNumber::kNotANumber, 0.0, TypedNumber::kNotANumber},
        TypedCase{"-", TypedNumber::kNotANumber, 0.0, TypedNumber::kNotANumber},
        TypedCase{"+-5", TypedNumber::kNotANumber, 0.0, TypedNumber::kNotANumber},
        TypedCase{"0x10", TypedNumber::kNotANumber, 0.0, TypedNumber::kNotANumber},
        TypedCase{"inf", TypedNumber::kNotANumber, 0.0, TypedNumber::kNotANumber},
        TypedCase{"nan", TypedNumber::kNotANumber, 0.0, TypedNumber::kNotANumber},
        TypedCase{"", TypedNumber::kEmpty, 0.0, TypedNumber::kEmpty},
        TypedCase{" \t", TypedNumber::kEmpty, 0.0, TypedNumber::kEmpty}));

TEST(TextHelpersTest, ARefusedEntryIsToldByTheFieldsName) {
  EXPECT_EQ(TypedNumberMessage("Wind speed", "2,5", TypedNumber::kComma),
            "Wind speed takes a number with a point as its decimal mark and no thousands "
            "separators: \"2,5\" was not taken, and the value stays as it was.");
  EXPECT_EQ(TypedNumberMessage("Area (A)", "abc", TypedNumber::kNotANumber),
            "Area (A) takes a number: \"abc\" was not taken, and the value stays as it was.");
  EXPECT_NE(TypedNumberMessage("Area", "1e400", TypedNumber::kOutOfRange).find("can hold"),
            std::string::npos);
  EXPECT_NE(TypedNumberMessage("Barrels", "30.5", TypedNumber::kNotWhole).find("whole number"),
            std::string::npos);
  EXPECT_EQ(TypedNumberMessage("Area", "2.5", TypedNumber::kRead), "");
  // An emptied entry is refused too, never read as 0.
  EXPECT_EQ(TypedNumberMessage("Area", "", TypedNumber::kEmpty),
            "Area takes a number: an empty entry was not taken, and the value stays as it was.");
}

TEST(TextHelpersTest, CardValueToBoolIsTrueOnlyForOne) {
  EXPECT_TRUE(CardValueToBool("1"));
  // "01" shows that the text is read as a number, and "2" below that the test is for one, not for
  // nonzero.
  EXPECT_TRUE(CardValueToBool("01"));
  EXPECT_FALSE(CardValueToBool("2"));
  EXPECT_FALSE(CardValueToBool("0"));
  EXPECT_FALSE(CardValueToBool(""));
  EXPECT_FALSE(CardValueToBool("true"));
}

TEST(TextEncodingTest, ConvertsWindows1252LinesOnly) {
  EXPECT_EQ(TextEncoding::ToUtf8("30\xb0"), "30\xc2\xb0");
  // The literal is split because C is a hex digit and would be taken into the \xba escape.
  EXPECT_EQ(TextEncoding::ToUtf8("\xba"
                                 "C"),
            "\xc2\xba"
            "C");
  // Text that is already valid UTF-8 passes through unchanged; converting its bytes once more
  // would turn "é" into two characters.
  EXPECT_EQ(TextEncoding::ToUtf8("Caf\xc3\xa9"), "Caf\xc3\xa9");
  // Byte 0x81 has no character in Windows-1252, so it becomes the code point of the same number,
  // U+0081, and is not lost.
  EXPECT_EQ(TextEncoding::ToUtf8("\x81"), "\xc2\x81");
  EXPECT_FALSE(TextEncoding::IsValidUtf8("\xc0\xaf"));          // overlong
  EXPECT_FALSE(TextEncoding::IsValidUtf8("\xed\xa0\x80"));      // surrogate
  EXPECT_FALSE(TextEncoding::IsValidUtf8("\xf4\x90\x80\x80"));  // beyond U+10FFFF
  EXPECT_TRUE(TextEncoding::IsValidUtf8("\xf0\x9f\x8c\x8a"));
}

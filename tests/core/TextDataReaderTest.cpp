/*
 * Checks how text is read in two stages: daGetLine delivers a file line by line and keeps a count
 * per handle, then daGetText and daReadData take tokens or numbers off the front of a line. What
 * is taken is cut from the line, so repeated calls walk through it, while a refused number leaves
 * the line as it was.
 */
#include "core/TextDataReader.h"

#include <gtest/gtest.h>

#include "tests/common/TestSupport.h"

using TestSupport::ScratchFile;

namespace {

std::vector<std::string> AllLines(const std::string& content) {
  ScratchFile file(content);
  std::vector<std::string> lines;
  std::string line;
  while (daGetLine(line, file.get())) {
    lines.push_back(line);
  }
  // Asking once more after the end must fail again.
  EXPECT_FALSE(daGetLine(line, file.get()));
  return lines;
}

TEST(TextDataReader, LinesEndAtLineFeedsWithCarriageReturnsRemoved) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(AllLines("a,b\r\n"), Lines{"a,b"});
  EXPECT_EQ(AllLines("12 3"), Lines{"12 3"});
  // Both carriage returns before the line feed go, the empty line counts as a line, and the last
  // one needs no line feed.
  EXPECT_EQ(AllLines("x\r\r\ny\n\nz"), (Lines{"x", "y", "", "z"}));
  EXPECT_EQ(AllLines(std::string(120, 'q') + "\n" + std::string(49, 'r')),
            (Lines{std::string(120, 'q'), std::string(49, 'r')}));
  // The length is given because the literal would otherwise end at its NUL.
  EXPECT_EQ(AllLines(std::string("a\0b\n", 4)), Lines{"ab"});
  EXPECT_EQ(AllLines("last\n\x1a"), Lines{"last"});
  EXPECT_EQ(AllLines(""), Lines{});
}

// Labels keep every character: a UTF-8 line as it is, a line that is not UTF-8 read as
// Windows-1252 ("\xe9" is é, "\x96" an en dash); only NUL is dropped.
TEST(TextDataReader, LinesKeepTheirNonAsciiLetters) {
  using Lines = std::vector<std::string>;
  // The literal is split before the d because a hex escape takes in every hex digit that follows
  // it.
  const std::string label =
      "Ruisseau des Pr\xc3\xa9s \xe2\x80\x93 S\xc3\xbc"
      "d, \xc2\xba";
  EXPECT_EQ(AllLines(label + "\r\n0.0125\n"), (Lines{label, "0.0125"}));
  EXPECT_EQ(AllLines("caf\xc3\xa9\n"), Lines{"caf\xc3\xa9"});
  EXPECT_EQ(AllLines("caf\xe9 \x96 1\n"), Lines{"caf\xc3\xa9 \xe2\x80\x93 1"});
  // The NUL parts the two bytes of one letter. It must be dropped before the line is judged, or
  // the line would not pass as UTF-8 and each byte would become a letter of its own.
  EXPECT_EQ(AllLines(std::string("S\xc3\0\xbc"
                                 "d\n",
                                 6)),
            Lines{"S\xc3\xbc"
                  "d"});
}

TEST(TextDataReader, LineCountStartsAtZeroAfterTheFirstLine) {
  // A handle never read has no count (the handle is only a key, never used as a file).
  int neverAFile = 0;
  EXPECT_EQ(daGetLineCount(reinterpret_cast<std::FILE*>(&neverAFile)), -1);
  // Counts are kept per handle and a handle may be reused: start this file afresh.
  ScratchFile file("one\ntwo\n");
  // -1 is the state of an unread handle, so the first line brings the count to 0 and the second to
  // 1.
  daSetLineCount(file.get(), -1);
  std::string line;
  ASSERT_TRUE(daGetLine(line, file.get()));
  EXPECT_EQ(daGetLineCount(file.get()), 0);
  ASSERT_TRUE(daGetLine(line, file.get()));
  EXPECT_EQ(daGetLineCount(file.get()), 1);
  daSetLineCount(file.get(), 40);
  EXPECT_EQ(daGetLineCount(file.get()), 40);
}

TEST(TextDataReader, TokensAndQuotedTokens) {
  std::string line = "  \"two words\", 5";
  std::string token;
  ASSERT_TRUE(daGetText(line, token));
  EXPECT_EQ(token, "two words");
  // The comma and the blank after the closing quote went with the token.
  EXPECT_EQ(line, "5");
  ASSERT_TRUE(daReadData(line, token));
  EXPECT_EQ(token, "5");
  EXPECT_FALSE(daGetText(line, token));
  line = "\"open";
  EXPECT_FALSE(daGetText(line, token));
}

TEST(TextDataReader, NumbersAreTakenOnlyWhenTheTokenStartsWithOne) {
  std::string line = "x 1.5";
  double value = 7.0;
  // The reader does not search on for the 1.5 behind the x; line and value both stay.
  EXPECT_FALSE(daReadData(line, value));
  EXPECT_EQ(line, "x 1.5");
  EXPECT_EQ(value, 7.0);
  line = "0.002ft,\t-3.75 nan 1e400";
  // The whole token goes, the ft included, and so do the comma and the tab; the next read starts
  // at -3.75.
  ASSERT_TRUE(daReadData(line, value));
  EXPECT_EQ(value, 0.002);
  ASSERT_TRUE(daReadData(line, &value));
  EXPECT_EQ(value, -3.75);
  EXPECT_FALSE(daReadData(line, value));  // no NaN is ever taken
  EXPECT_EQ(line, "nan 1e400");
  double* none = nullptr;
  EXPECT_FALSE(daReadData(line, none));
}

TEST(TextDataReader, IntegerFormsTruncate) {
  struct Case {
    const char* text;
    int asInt;
    unsigned asUnsigned;
    unsigned char asByte;
    bool asBool;
  };
  // -2.9 is cut towards zero to -2, which is 0xFFFFFFFE as unsigned and 0xFE as a byte. 0.5
  // becomes 0 and so false. 4294967297 is 2^32 + 1: too large for an int, but 1 as unsigned.
  for (const Case c :
       {Case{"0.5", 0, 0u, 0, false}, Case{"2", 2, 2u, 2, true},
        Case{"-2.9", -2, 0xFFFFFFFEu, 0xFE, true}, Case{"4294967297", 0, 1u, 0, false}}) {
    std::string line = c.text;
    int i = 0;
    const bool fitsInt = daReadData(line, i);
    if (fitsInt) {
      EXPECT_EQ(i, c.asInt) << c.text;
    } else {
      EXPECT_EQ(line, c.text);  // out of the int range: refused, line kept
    }
    // A successful read used up the token, so the line is filled again before each further form.
    line = c.text;
    unsigned u = 0;
    ASSERT_TRUE(daReadData(line, u)) << c.text;
    EXPECT_EQ(u, c.asUnsigned) << c.text;
    line = c.text;
    unsigned char byte = 0;
    bool flag = false;
    // Byte and bool are tried only where the int was accepted, so their expected values in the
    // last case go unused.
    if (fitsInt) {
      ASSERT_TRUE(daReadData(line, byte));
      EXPECT_EQ(byte, c.asByte) << c.text;
      line = c.text;
      ASSERT_TRUE(daReadData(line, flag));
      EXPECT_EQ(flag, c.asBool) << c.text;
    }
  }
  std::string line = "3.25";
  float f = 0.0f;
  ASSERT_TRUE(daReadData(line, f));
  // 3.25 has an exact binary form, which allows the comparison without a tolerance.
  EXPECT_EQ(f, 3.25f);
}

}  // namespace

/*
 * Checks of the string class CStdStr: cutting out parts by position, assigning from raw pointers,
 * formatting and loading texts by number. The Mid cases share one parameterised body, which picks
 * the one- or two-argument call from the case's count. The other tests each build their own string
 * and compare its text, size or emptiness.
 */
#include "tavikutil/StdStr.h"

#include <gtest/gtest.h>

using Str = qzn::CStdStr<char>;

namespace {

struct MidCase {
  const char* text;
  int first;
  int count;  // -100: the one-argument form
  const char* expected;
};

class StdStrMid : public ::testing::TestWithParam<MidCase> {};

}  // namespace

TEST_P(StdStrMid, TakesThePartByPosition) {
  const MidCase& c = GetParam();
  const Str text(c.text);
  const Str part = c.count == -100 ? text.Mid(c.first) : text.Mid(c.first, c.count);
  EXPECT_EQ(part, c.expected);
}

// A start below 0 counts as 0 with the count kept whole, so -3 with 2 gives "ab"; a count past the
// end is cut, so 4 with 10 gives "ef".
INSTANTIATE_TEST_SUITE_P(
    Cases, StdStrMid,
    ::testing::Values(MidCase{"abcdef", 2, 3, "cde"}, MidCase{"abcdef", 4, 10, "ef"},
                      MidCase{"abcdef", 6, 1, ""}, MidCase{"abcdef", -3, 2, "ab"},
                      MidCase{"abcdef", 7, 1, ""}, MidCase{"abcdef", 1, -4, ""},
                      MidCase{"Korvane_4711", 8, -100, "4711"},
                      MidCase{"Korvane_4711", 20, -100, ""}));

TEST(StdStr, AssignmentFromNullEmptiesTheString) {
  Str text("abc");
  text = static_cast<const char*>(nullptr);
  EXPECT_TRUE(text.empty());
}

TEST(StdStr, AssignmentFromItsOwnTextKeepsTheTail) {
  Str text("abcdef");
  // The source lies inside the string's own buffer, so overwriting or freeing that buffer before
  // copying would lose the text.
  text = text.c_str() + 2;
  EXPECT_EQ(text, "cdef");
  text = text.c_str() + text.size();  // its terminating NUL
  EXPECT_EQ(text, "");
}

TEST(StdStr, FormatGrowsItsBufferForLongTexts) {
  const std::string longText(5000, 'x');
  Str text;
  text.Format("%s", longText.c_str());
  EXPECT_EQ(text, longText);
  text.Format("%d-%s", 42, "ok");
  EXPECT_EQ(text, "42-ok");
}

TEST(StdStr, FormatCutsAtTheLargestBuffer) {
  const std::string longText(50000, 'y');
  Str text;
  text.Format("%s", longText.c_str());
  EXPECT_EQ(text.size(), 43008u);
}

TEST(StdStr, LoadStringTakesOnlyRegisteredTexts) {
  Str text("before");
  EXPECT_FALSE(text.LoadString(64999));
  // A failed load must leave the old text in place.
  EXPECT_EQ(text, "before");
  qzn::SetStringResource(64998, "Hydraulic report");
  EXPECT_TRUE(text.LoadString(64998));
  EXPECT_EQ(text, "Hydraulic report");
}

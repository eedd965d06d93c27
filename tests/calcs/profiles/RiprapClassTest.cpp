/*
 * Checks a riprap class: its two gradation curves, the sizes looked up on them, its block text and
 * the rules for its limits. A curve holds sizes in inches as x and percents smaller as y, so D50
 * is the x found at y = 50, and an average size is the mean of that lookup on the upper and the
 * lower curve. Classes 1 to 10 get their points from their number; other curves are made here with
 * AddPoint or by changing points. Limits that break a rule pass through Written and Read
 * unchanged, and LimitProblem then gives the reason that the read noted.
 */
#include "calcs/profiles/RiprapClass.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CardReadReport.h"
#include "core/TextHelpers.h"
#include "tests/common/BlockText.h"

using BlockText::Read;
using BlockText::Written;
using Profiles::ERiprapClass;

namespace {

// Absolute tolerance in inches for sizes that come from averaging or interpolation. Stored sizes
// are compared exactly.
constexpr double kTolerance = 1e-9;

std::vector<double> Percents(const XYSeries::EXYSeries& curve) {
  std::vector<double> values;
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    values.push_back(curve.GetYValue(i));
  }
  return values;
}

// One size is read for each point, so the curve must hold as many sizes as percents. The test with
// a shortened size list asks GetXSize instead.
std::vector<double> Sizes(const XYSeries::EXYSeries& curve) {
  std::vector<double> values;
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    values.push_back(curve.GetXValue(i));
  }
  return values;
}

}  // namespace

TEST(RiprapClassTest, ClassOneHasTheAverageSizesOfItsTwoCurves) {
  const ERiprapClass classOne(1);
  EXPECT_EQ(classOne.GetName(), "CLASS I");
  EXPECT_EQ(classOne.m_classNumber, 1);
  // Means of the lower (3, 5, 7, 9 in) and upper (6, 8, 11, 15 in) limits.
  EXPECT_NEAR(classOne.GetAverageD15(), 4.5, kTolerance);
  // The mean of 5 in on the lower curve and 8 in on the upper one.
  EXPECT_NEAR(classOne.GetAverageD50(), 6.5, kTolerance);
  EXPECT_NEAR(classOne.GetAverageD85(), 9.0, kTolerance);
  EXPECT_NEAR(classOne.GetAverageD100(), 12.0, kTolerance);
  // The flag picks the curve: true for the upper limit, false for the lower.
  EXPECT_NEAR(classOne.GetD50(true), 8.0, kTolerance);
  EXPECT_NEAR(classOne.GetD50(false), 5.0, kTolerance);
  // The largest class: (78 + 90) / 2 in at 100 %.
  EXPECT_NEAR(ERiprapClass(10).GetAverageD100(), 84.0, kTolerance);
  EXPECT_EQ(ERiprapClass(10).GetName(), "CLASS X");
}

TEST(RiprapClassTest, CurvesAreSetUpForSizesInInches) {
  const ERiprapClass riprapClass(3);
  for (const XYSeries::EXYSeries* curve : {&riprapClass.m_upperLimit, &riprapClass.m_lowerLimit}) {
    // The getter writes into the string it is given, so the string is first made as long as the
    // text.
    std::string text(curve->GetXUnitsLength(), ' ');
    curve->GetXUnits(text);
    EXPECT_EQ(text, "in");
    text.assign(curve->GetXConvertLength(), ' ');
    curve->GetXConvert(text);
    EXPECT_EQ(text, "mm");
    text.assign(curve->GetYNameLength(), ' ');
    curve->GetYName(text);
    EXPECT_EQ(text, "Cumulative Percent Smaller");
    EXPECT_FALSE(curve->IsIncrementalEnabled());
    EXPECT_TRUE(curve->IsXEnabled());
  }
  EXPECT_EQ(Percents(riprapClass.m_lowerLimit), (std::vector<double>{15, 50, 85, 100}));
  EXPECT_EQ(Sizes(riprapClass.m_upperLimit), (std::vector<double>{10, 14, 19, 27}));
}

TEST(RiprapClassTest, NumbersOutsideTheStandardClassesHaveNoPoints) {
  struct Case {
    int number;
    const char* name;
  };
  // The number is stored as given, even -3. Of these only 11 is a class with a meaning of its own,
  // and it too starts without points.
  for (const Case& c : {Case{11, "User Defined"}, Case{0, ""}, Case{12, ""}, Case{-3, ""}}) {
    const ERiprapClass riprapClass(c.number);
    EXPECT_EQ(riprapClass.GetName(), c.name) << c.number;
    EXPECT_EQ(riprapClass.m_classNumber, c.number);
    EXPECT_EQ(riprapClass.m_upperLimit.GetNumPoints(), 0);
    EXPECT_EQ(riprapClass.m_lowerLimit.GetNumPoints(), 0);
    // A curve without points gives the size 0, so the average of two such curves is 0 as well.
    EXPECT_EQ(riprapClass.GetAverageD50(), 0.0);
    EXPECT_EQ(riprapClass.GetD100(true), 0.0);
  }
  // Without an argument the number is also 0, but the class gets a name of its own.
  const ERiprapClass unnamed;
  EXPECT_EQ(unnamed.GetName(), "No Name");
  EXPECT_EQ(unnamed.m_classNumber, 0);
}

TEST(RiprapClassTest, SizesAreInterpolatedWithoutExtrapolation) {
  struct Case {
    double percent;
    double upperSize;  // in, on CLASS I's upper curve (6, 8, 11, 15 in at 15, 50, 85, 100 %)
  };
  // 32.5 % lies halfway between 15 % (6 in) and 50 % (8 in).
  const Case cases[] = {{10, 6}, {15, 6}, {32.5, 7}, {92.5, 13}, {100, 15}, {120, 15}};
  // The same four points, entered from the largest size down: the lookup must give the same sizes
  // in either order.
  ERiprapClass descending;
  descending.m_upperLimit.AddPoint(15, 100, "");
  descending.m_upperLimit.AddPoint(11, 85, "");
  descending.m_upperLimit.AddPoint(8, 50, "");
  descending.m_upperLimit.AddPoint(6, 15, "");
  for (const Case& c : cases) {
    EXPECT_NEAR(ERiprapClass(1).GetSizeAtPercent(true, c.percent), c.upperSize, kTolerance)
        << c.percent;
    EXPECT_NEAR(descending.GetSizeAtPercent(true, c.percent), c.upperSize, kTolerance) << c.percent;
  }
  // A single point leaves nothing to interpolate, so its size holds for each percent asked.
  ERiprapClass onePoint;
  onePoint.m_lowerLimit.AddPoint(4, 50, "");
  EXPECT_EQ(onePoint.GetSizeAtPercent(false, 10), 4.0);
  EXPECT_EQ(onePoint.GetSizeAtPercent(false, 90), 4.0);
}

TEST(RiprapClassTest, AverageGradationListsEachPercentOnce) {
  std::vector<double> sizes;
  // The 99 put in beforehand must be gone afterwards: the call replaces what percents held.
  std::vector<double> percents{99.0};
  ERiprapClass(1).GetAverageGradation(sizes, percents);
  EXPECT_EQ(percents, (std::vector<double>{15, 50, 85, 100}));
  ASSERT_EQ(sizes.size(), 4u);
  EXPECT_NEAR(sizes[0], 4.5, kTolerance);
  EXPECT_NEAR(sizes[3], 12.0, kTolerance);

  // The curves have different percents, so their lists are merged. 50 and 50.0005 are closer than
  // 0.001 and count as one, which leaves 0, 50 and 90.
  ERiprapClass close;
  close.m_lowerLimit.AddPoint(2, 0, "");
  close.m_lowerLimit.AddPoint(4, 50, "");
  close.m_upperLimit.AddPoint(6, 50.0005, "");
  close.m_upperLimit.AddPoint(10, 90, "");
  // The test empties sizes itself, while percents still holds the four values of the first call.
  sizes.clear();
  close.GetAverageGradation(sizes, percents);
  EXPECT_EQ(percents, (std::vector<double>{0, 50, 90}));
  ASSERT_EQ(sizes.size(), 3u);
  // At 90 %: lower curve ends at 4 in, upper gives 10 in.
  EXPECT_NEAR(sizes[2], 7.0, kTolerance);
  // The two calls enclose the tolerance of 0.001 around the lower curve's 50: a distance of 0.0009
  // matches and 0.0011 does not.
  EXPECT_TRUE(close.HasLowerCurvePercent(50.0009));
  EXPECT_FALSE(close.HasLowerCurvePercent(50.0011));
}

TEST(RiprapClassTest, RomanNumerals) {
  struct Case {
    int number;
    const char* numeral;
  };
  // Subtractive pairs are used, so 49 is XL and IX. The numbers below 1 and above 50 give L+.
  const Case cases[] = {{1, "I"},   {4, "IV"},    {9, "IX"}, {14, "XIV"},
                        {40, "XL"}, {49, "XLIX"}, {50, "L"}, {38, "XXXVIII"},
                        {0, "L+"},  {-3, "L+"},   {51, "L+"}};
  for (const Case& c : cases) {
    ERiprapClass riprapClass;
    // The number is set on an existing class, which shows that the numeral follows the current
    // m_classNumber and not the one used at construction.
    riprapClass.m_classNumber = c.number;
    EXPECT_EQ(riprapClass.GetRomanNumeral(), c.numeral) << c.number;
  }
}

TEST(RiprapClassTest, BlockRoundTripsWithItsCurvesInAnyCaseAndLineEnd) {
  ERiprapClass original(4);
  // The name holds a two-byte UTF-8 letter, whose bytes must survive, and double quotes, which are
  // written as two single quotes each.
  original.m_name = "Zo\xc3\xab's \"coarse\" class";
  const std::string block = Written(original);
  // The search at position 0 compares only the start of the block, up to the first card of the
  // upper curve.
  EXPECT_EQ(
      block.rfind("RIPRAPCLASS\nRIPRAPCLASSNAME      \"Zo\xc3\xab's ''coarse'' class\"\n"
                  "RIPRAPCLASSNUMBER    4\nUPPERLIMIT\nSERIESNAME           \"XY Series Editor\"\n",
                  0),
      0u);

  // The name is not compared here, as lower-casing the block alters it.
  for (const std::string& text : {block, TextHelpers::ToLower(block), BlockText::WithCrLf(block)}) {
    ERiprapClass read;
    ASSERT_TRUE(Read(text, read));
    EXPECT_EQ(read.m_classNumber, 4);
    EXPECT_EQ(Sizes(read.m_upperLimit), Sizes(original.m_upperLimit));
    EXPECT_EQ(Sizes(read.m_lowerLimit), Sizes(original.m_lowerLimit));
    EXPECT_EQ(Percents(read.m_lowerLimit), Percents(original.m_lowerLimit));
  }
  ERiprapClass read;
  ASSERT_TRUE(Read(block, read));
  EXPECT_EQ(read.GetName(), "Zo\xc3\xab's ''coarse'' class");
  // The texts agree although the name changed on the first save: no double quotes are left in it
  // to replace.
  EXPECT_EQ(Written(read), block);
}

// An order read outside its range is kept as read and noted.
TEST(RiprapClassTest, AnOrderReadOutsideItsRangeIsKeptAndNoted) {
  ERiprapClass read(0);
  KeywordCards::CardReadReport report;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(Read("RIPRAPCLASS\nRIPRAPCLASSNUMBER -40000\nENDRIPRAPCLASS\n", read));
  }
  EXPECT_EQ(read.m_classNumber, -40000);
  // The order is an int, but the note prints it as a real with six decimals.
  EXPECT_EQ(
      report.Problems(),
      std::vector<std::string>{"The card RIPRAPCLASSNUMBER holds -40000.000000, which is outside "
                               "its range; it was kept as it stands. Riprap class order "
                               "must be from 1 to 10000."});
}

// A class read with limits that no gradation can have is kept as read, with a note that
// names the class and the rule; the class's own check gives the same reason.
struct LimitReadCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // Breaks a limit or the name of a CLASS II that is in order until then.
  std::function<void(ERiprapClass&)> damage;
  // The bare reason as LimitProblem returns it; the note from the read puts a sentence with the
  // class name in front.
  const char* problem;
};

class RiprapClassLimitReadTest : public ::testing::TestWithParam<LimitReadCase> {};

TEST_P(RiprapClassLimitReadTest, IsKeptAndNoted) {
  const LimitReadCase& c = GetParam();
  ERiprapClass written(2);
  c.damage(written);
  ERiprapClass read;
  KeywordCards::CardReadReport report;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(Read(Written(written), read));
  }
  // Equal texts show that the read corrected nothing, whatever rule the class breaks.
  EXPECT_EQ(Written(read), Written(written));
  EXPECT_FALSE(report.ChangedData());
  EXPECT_EQ(report.Problems(),
            std::vector<std::string>{"The riprap class \"" + read.m_name +
                                     "\" was kept as it stands, but cannot be used: " + c.problem});
  EXPECT_EQ(read.LimitProblem(false), c.problem);
}

// The setters count points from 0 and the messages from 1, so changing index 3 is reported as
// point 4. In the falling case, 11 in gets 10 % after 8 in has 15 %. Growing the curve from 4 to
// 30 points adds rows of zeros, and the first of them, point 5, is the one named.
INSTANTIATE_TEST_SUITE_P(
    Limits, RiprapClassLimitReadTest,
    ::testing::Values(
        LimitReadCase{"NegativeSize", [](ERiprapClass& c) { c.m_lowerLimit.SetXValue(0, -6.0); },
                      "CLASS II Lower Range Gradation, point 1: Intermediate Dimension must be "
                      "more than 0 and at most 600 in."},
        LimitReadCase{"PercentAboveAll",
                      [](ERiprapClass& c) { c.m_upperLimit.SetYValue(3, 150.0); },
                      "CLASS II Upper Range Gradation, point 4: Cumulative Percent Smaller must "
                      "be from 0 to 100 %."},
        LimitReadCase{"FallingPercent", [](ERiprapClass& c) { c.m_upperLimit.SetYValue(1, 10.0); },
                      "CLASS II Upper Range Gradation: the percent smaller must rise with the "
                      "size (11 in is given a smaller percent than 8 in)."},
        LimitReadCase{"RowsOfZeros", [](ERiprapClass& c) { c.m_upperLimit.SetNumPoints(30); },
                      "CLASS II Upper Range Gradation, point 5: Intermediate Dimension must be "
                      "more than 0 and at most 600 in."},
        LimitReadCase{"UpperBelowLower",
                      [](ERiprapClass& c) {
                        // D50 and D85 of the upper limit at its D15's 8 in (percents still
                        // rising): its D85 lies below the lower limit's 11 in.
                        c.m_upperLimit.SetXValue(1, 8.0);
                        // The point before was lowered to 8 in as well, because 11 in followed by
                        // 8 in would make the sizes fall while the percents rise.
                        c.m_upperLimit.SetXValue(2, 8.0);
                      },
                      "CLASS II: D85 Upper (8 in) must be at or above D85 Lower (11 in)."},
        LimitReadCase{"BlankName", [](ERiprapClass& c) { c.m_name.clear(); },
                      "Riprap Class Name must not be blank."}),
    [](const ::testing::TestParamInfo<LimitReadCase>& info) { return info.param.name; });

// A curve whose sizes a file switched off and cut short holds percents without sizes:
// the read names it instead of reading past the sizes.
TEST(RiprapClassTest, ACurveWithFewerSizesThanPercentsIsNoted) {
  std::string text = Written(ERiprapClass(2));
  // The first match belongs to the upper limit, which is written before the lower one.
  const std::size_t enable = text.find("ENABLEX              1");
  ASSERT_NE(enable, std::string::npos);
  // Both texts are 22 characters long, so the replacement swaps only the final digit and moves
  // nothing behind it.
  text.replace(enable, 22, "ENABLEX              0");
  const std::size_t sizes = text.find("XSERIES              4\n", enable);
  ASSERT_NE(sizes, std::string::npos);
  // The innermost find stops at the end of the XSERIES line and the next two at the ends of the
  // first two sizes, so third is the newline behind 11 in.
  const std::size_t third = text.find('\n', text.find('\n', text.find('\n', sizes) + 1) + 1);
  const std::size_t percents = text.find("YSERIES", sizes);
  // Everything up to YSERIES is replaced by a count of 2 and the first two sizes. The four
  // percents behind it stay as they were.
  text.replace(sizes, percents - sizes,
               "XSERIES              2" +
                   text.substr(text.find('\n', sizes), third - text.find('\n', sizes)) + "\n");
  ERiprapClass read;
  KeywordCards::CardReadReport report;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    Read(text, read);
  }
  EXPECT_EQ(read.m_upperLimit.GetXSize(), 2);
  EXPECT_EQ(read.LimitProblem(false),
            "CLASS II Upper Range Gradation: a point holds a percent and no size.");
  EXPECT_FALSE(report.Problems().empty());
  // The lookup must still return with two sizes for four percents. Only a result of at least 0 is
  // asked for, not a particular size.
  EXPECT_GE(read.GetSizeAtPercent(true, 50.0), 0.0);
}

TEST(RiprapClassTest, EveryStandardClassCanBeUsed) {
  // Number 11 is left out because the user-defined class starts without points.
  for (int number = 1; number <= 10; ++number) {
    EXPECT_EQ(ERiprapClass(number).LimitProblem(false), "") << number;
  }
}

TEST(RiprapClassTest, BlockCutShortKeepsWhatWasRead) {
  const std::string block = Written(ERiprapClass(2));
  // The cut falls between the two curves, so the upper one is complete and the lower one has not
  // begun.
  const std::string cut = block.substr(0, block.find("LOWERLIMIT"));
  ERiprapClass read;
  EXPECT_FALSE(Read(cut, read));
  EXPECT_EQ(read.GetName(), "CLASS II");
  EXPECT_EQ(read.m_classNumber, 2);
  EXPECT_EQ(Sizes(read.m_upperLimit), (std::vector<double>{8, 11, 15, 21}));
  EXPECT_EQ(read.m_lowerLimit.GetNumPoints(), 0);

  ERiprapClass notANumber;
  // A class starts with number 0, so 7 is set first to show that the card really overwrites it.
  notANumber.m_classNumber = 7;
  // The block is complete, so the read succeeds even though its card holds no number.
  EXPECT_TRUE(Read("RIPRAPCLASS\nRIPRAPCLASSNUMBER x\nENDRIPRAPCLASS\n", notANumber));
  EXPECT_EQ(notANumber.m_classNumber, 0);
}

#include "core/ValueRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/CardReadReport.h"
#include "core/KorvaneProject.h"
#include "tests/common/TestSupport.h"

using ValueRanges::ValueRange;

namespace {

constexpr ValueRange kCoefficient{"Runoff coefficient", 0.0, 1.0};
constexpr ValueRange kLength{"Weir length", 0.0, 10000.0, DisplayUnits::kLength, true};
constexpr ValueRange kFlow{"Flow", 0.0, 1e7, DisplayUnits::kFlow};

TEST(ValueRangeTest, BoundsBelongToTheRangeUnlessTheMinimumIsExcluded) {
  struct Case {
    const ValueRange* range;
    double value;
    bool inside;
  };
  const Case cases[] = {
      {&kCoefficient, -0.5, false},
      {&kCoefficient, 0.0, true},
      {&kCoefficient, 0.75, true},
      {&kCoefficient, 1.0, true},
      {&kCoefficient, 5.0, false},
      {&kCoefficient, std::numeric_limits<double>::quiet_NaN(), false},
      {&kLength, 0.0, false},
      {&kLength, 1e-9, true},
      {&kLength, 10000.0, true},
      {&kLength, 10000.001, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValueRanges::InRange(*c.range, c.value), c.inside) << c.range->field << c.value;
  }
}

// The bounds read in the units shown: 10000 ft = 3048 m; 1e7 cfs = 283168.47 cms, to six
// digits.
TEST(ValueRangeTest, TheMessageNamesTheFieldAndItsRangeInTheUnitsShown) {
  EXPECT_EQ(ValueRanges::RangeMessage(kCoefficient, false),
            "Runoff coefficient must be from 0 to 1.");
  EXPECT_EQ(ValueRanges::RangeMessage(kLength, false),
            "Weir length must be more than 0 and at most 10000 ft.");
  EXPECT_EQ(ValueRanges::RangeMessage(kLength, true),
            "Weir length must be more than 0 and at most 3048 m.");
  EXPECT_EQ(ValueRanges::RangeMessage(kFlow, false), "Flow must be from 0 to 10000000 cfs.");
  EXPECT_EQ(ValueRanges::RangeMessage(kFlow, true), "Flow must be from 0 to 283168 cms.");
}

// The check names the first value outside; quiet shows nothing and still refuses.
TEST(ValueRangeTest, TheCheckRefusesTheFirstValueOutside) {
  KorvaneProject::EKorvaneProject::SetUnits(false);
  {
    TestSupport::MessageCollector messages;
    EXPECT_TRUE(ValueRanges::CheckRanges({{kCoefficient, 0.5}, {kLength, 3.0}}, false));
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_FALSE(
        ValueRanges::CheckRanges({{kCoefficient, 0.5}, {kLength, -3.0}, {kFlow, -1.0}}, false));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Weir length must be more than 0 and at most 10000 ft.");
  }
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(ValueRanges::CheckRanges({{kCoefficient, 5.0}}, true));
  EXPECT_TRUE(messages.Messages().empty());
}

// A value read outside its range is noted as kept (no data changed); a 0 that a range
// excludes stands for a value not entered yet.
TEST(ValueRangeTest, AValueReadOutsideItsRangeIsNotedAsKept) {
  KeywordCards::CardReadReport report;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    ValueRanges::NoteOutOfRange("RUNOFFCOEF", kCoefficient, 0.3);
    ValueRanges::NoteOutOfRange("WEIRLENGTH", kLength, 0.0);
    ValueRanges::NoteOutOfRange("RUNOFFCOEF", kCoefficient, 5.0);
  }
  ASSERT_EQ(report.Problems().size(), 1u);
  EXPECT_EQ(
      report.Problems()[0],
      "The card RUNOFFCOEF holds 5.000000, which is outside its range; it was kept as it stands. "
      "Runoff coefficient must be from 0 to 1.");
  EXPECT_FALSE(report.ChangedData());
}

// A dialog that reads fields as they are typed keeps the previous value for one outside.
TEST(ValueRangeTest, InRangeOrKeepsThePreviousValueForOneOutside) {
  EXPECT_EQ(ValueRanges::InRangeOr(kCoefficient, 0.9, 0.2), 0.9);
  EXPECT_EQ(ValueRanges::InRangeOr(kCoefficient, 1.01, 0.2), 0.2);
  EXPECT_EQ(ValueRanges::InRangeOr(kCoefficient, std::nan(""), 0.2), 0.2);
}

}  // namespace

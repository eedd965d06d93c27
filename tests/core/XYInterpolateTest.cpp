/*
 * Checks table lookup on linear and logarithmic axes, inside the table, past its ends and where no
 * finite answer exists. Each table-driven case builds a fresh table from its points and axis
 * flags, makes one lookup, and compares both the returned flag and the value written through the
 * pointer. The plain tests at the end cover what a single lookup can't show: an empty table,
 * refused data, replacement of data and sorting, where the order of calls on one table matters.
 */
#include "core/XYInterpolate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

using XYInterpolate::EXYInterpolate;

namespace {

// One lookup in a table; the expected values are hand calculations, compared within
// 1e-12 relative.
struct LookupCase {
  const char* name;
  // Points pair up by index with y and go to the table in the order written here, so a case can
  // also supply downward or unsorted data.
  std::vector<double> x;
  std::vector<double> y;
  bool logX;
  bool logY;
  double at;
  // Matters only outside the table: false answers with the y of the nearer end, true continues the
  // line of the end segment.
  bool extrapolate;
  bool ok;
  // Compared even when ok is false, so a failing case must put 0 here.
  double expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LookupCase. A failing case then shows its name instead of a dump of the struct's bytes.
void PrintTo(const LookupCase& c, std::ostream* out) {
  *out << c.name;
}

const std::vector<double> kLinearX{1, 2, 3};
const std::vector<double> kLinearY{10, 20, 30};
// The same three points as the linear table in opposite order, so both must give equal answers.
const std::vector<double> kDownwardX{3, 2, 1};
const std::vector<double> kDownwardY{30, 20, 10};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

class XYInterpolateLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(XYInterpolateLookupTest, GivesTheChartValue) {
  const LookupCase& c = GetParam();
  const EXYInterpolate table(c.x, c.y, c.logX, c.logY);
  // No case expects -99, so a lookup that returns without writing y is caught.
  double y = -99;
  EXPECT_EQ(table.Interpolate(c.at, &y, c.extrapolate), c.ok);
  // The tolerance is relative above 1 and absolute below it: an expected 1e6 allows 1e-6, while
  // 0.01 or 0 allows 1e-12. A purely relative one would leave no room at all around 0.
  EXPECT_NEAR(y, c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected)));
}

// The three points lie on y = 10x, which makes the ends easy to check. At x = 5 a clamped lookup
// stays at 30, while an extrapolated one adds two more steps of 10 and gives 50; at x = 0 the
// results are 10 and 0.
INSTANTIATE_TEST_SUITE_P(
    Linear, XYInterpolateLookupTest,
    ::testing::Values(
        LookupCase{"Inside", kLinearX, kLinearY, false, false, 2.5, false, true, 25},
        LookupCase{"InsideExtrapolating", kLinearX, kLinearY, false, false, 1.5, true, true, 15},
        LookupCase{"BelowClamped", kLinearX, kLinearY, false, false, 0, false, true, 10},
        LookupCase{"AboveClamped", kLinearX, kLinearY, false, false, 5, false, true, 30},
        LookupCase{"BelowExtrapolated", kLinearX, kLinearY, false, false, 0, true, true, 0},
        LookupCase{"AboveExtrapolated", kLinearX, kLinearY, false, false, 5, true, true, 50},
        LookupCase{"FirstPoint", kLinearX, kLinearY, false, false, 1, false, true, 10},
        LookupCase{"FirstPointExtrapolating", kLinearX, kLinearY, false, false, 1, true, true, 10},
        LookupCase{"LastPoint", kLinearX, kLinearY, false, false, 3, false, true, 30},
        LookupCase{"LastPointExtrapolating", kLinearX, kLinearY, false, false, 3, true, true, 30},
        LookupCase{"InnerPoint", kLinearX, kLinearY, false, false, 2, false, true, 20},
        // A table running downward is reversed and answers alike.
        LookupCase{"DownwardInside", kDownwardX, kDownwardY, false, false, 2.5, false, true, 25},
        LookupCase{"DownwardBelowClamped", kDownwardX, kDownwardY, false, false, 0, false, true,
                   10},
        LookupCase{"DownwardAboveClamped", kDownwardX, kDownwardY, false, false, 5, false, true,
                   30},
        LookupCase{"DownwardBelowExtrapolated", kDownwardX, kDownwardY, false, false, 0, true, true,
                   0},
        LookupCase{"DownwardAboveExtrapolated", kDownwardX, kDownwardY, false, false, 5, true, true,
                   50},
        // Only a table whose last x is below its first is reversed: 1, 3, 2 keeps its order
        // (sorted, 1.5 would give 5 and 2.5 would give 15).
        LookupCase{
            "UnsortedKeptInside", {1, 3, 2}, {10, 30, 0}, false, false, 1.5, false, true, 15},
        LookupCase{"UnsortedKeptLastPointClamps",
                   {1, 3, 2},
                   {10, 30, 0},
                   false,
                   false,
                   2.5,
                   false,
                   true,
                   0},
        LookupCase{"OnePoint", {5}, {7}, false, false, -1, false, true, 7},
        LookupCase{"OnePointExtrapolating", {5}, {7}, false, false, 100, true, true, 7}));

// A logarithmic axis is interpolated in the logarithm. With both axes logarithmic, 10 lies halfway
// between 1 and 100, so the answer lies halfway between 1 and 10000, which is 100; the curve is y
// = x squared and reaches 1e6 at 1000. Zero has no logarithm, yet a clamped lookup there still
// succeeds with the first y.
INSTANTIATE_TEST_SUITE_P(
    Logarithmic, XYInterpolateLookupTest,
    ::testing::Values(
        LookupCase{"LogLog", {1, 100}, {1, 10000}, true, true, 10, false, true, 100},
        LookupCase{
            "LogLogAboveClamped", {1, 100}, {1, 10000}, true, true, 1000, false, true, 10000},
        LookupCase{
            "LogLogAboveExtrapolated", {1, 100}, {1, 10000}, true, true, 1000, true, true, 1e6},
        LookupCase{
            "LogLogBelowExtrapolated", {1, 100}, {1, 10000}, true, true, 0.1, true, true, 0.01},
        LookupCase{"LogX", {1, 100}, {0, 2}, true, false, 10, false, true, 1},
        LookupCase{"LogXAboveExtrapolated", {1, 100}, {0, 2}, true, false, 1000, true, true, 3},
        LookupCase{"LogXZeroClamped", {1, 100}, {0, 2}, true, false, 0, false, true, 0},
        LookupCase{"LogY", {0, 2}, {1, 100}, false, true, 1, false, true, 10},
        LookupCase{"LogYBelowExtrapolated", {0, 2}, {1, 100}, false, true, -2, true, true, 0.01}));

// Two equal x values make a step: the y before it up to the step, the y after it beyond.
INSTANTIATE_TEST_SUITE_P(
    ZeroWidthSegment, XYInterpolateLookupTest,
    ::testing::Values(
        LookupCase{"BelowStepAtStart", {1, 1, 2}, {1, 3, 5}, false, false, 0, true, true, 1},
        LookupCase{"OnStepAtStart", {1, 1, 2}, {1, 3, 5}, false, false, 1, true, true, 1},
        LookupCase{"AboveStepAtEnd", {1, 2, 2}, {1, 3, 5}, false, false, 3, true, true, 5},
        LookupCase{"BeforeStepAtEnd", {1, 2, 2}, {1, 3, 5}, false, false, 2, true, true, 3},
        LookupCase{"LogYAboveStep", {1, 2, 2}, {1, 10, 100}, false, true, 3, true, true, 100},
        LookupCase{"LogXBelowStep", {10, 10, 100}, {1, 3, 5}, true, false, 1, true, true, 1},
        LookupCase{"TwoEqualPoints", {4, 4}, {6, 8}, false, false, 5, true, true, 8}));

// A lookup without a finite value fails with 0 instead of passing on an infinity or NaN.
INSTANTIATE_TEST_SUITE_P(
    NoFiniteValue, XYInterpolateLookupTest,
    ::testing::Values(
        LookupCase{"LogXAtZeroExtrapolated", {1, 100}, {0, 2}, true, false, 0, true, false, 0},
        LookupCase{
            "LogLogAtNegativeExtrapolated", {1, 100}, {1, 10000}, true, true, -1, true, false, 0},
        LookupCase{"LogYThroughZero", {0, 2}, {0, 100}, false, true, 1, false, false, 0},
        LookupCase{"NaN", kLinearX, kLinearY, false, false, kNaN, false, false, 0},
        LookupCase{"NaNExtrapolating", kLinearX, kLinearY, false, false, kNaN, true, false, 0}));

// Giving only the two axis flags makes a table without points. Both modes must fail and still
// write 0.
TEST(XYInterpolateTest, EmptyTableAnswersFalseAndZero) {
  const EXYInterpolate table(false, false);
  double y = -99;
  EXPECT_FALSE(table.Interpolate(1, &y, false));
  EXPECT_EQ(y, 0);
  // Set again so that the 0 left by the first call can't satisfy the second check.
  y = -99;
  EXPECT_FALSE(table.Interpolate(1, &y, true));
  EXPECT_EQ(y, 0);
}

TEST(XYInterpolateTest, RefusedDataKeepsThePreviousTable) {
  EXYInterpolate table(kLinearX, kLinearY, false, false);
  // Refused because three x values face two y values; the next call has equal lengths but no
  // points.
  EXPECT_FALSE(table.SetData({1, 2, 3}, {5, 6}));
  EXPECT_FALSE(table.SetData({}, {}));
  double y = 0;
  // Halfway between 20 and 30, so the first table still answers in full.
  EXPECT_TRUE(table.Interpolate(2.5, &y, false));
  EXPECT_DOUBLE_EQ(y, 25);

  // Accepted data replaces the old points rather than joining them: 2.5 of 10 gives 0.25, where
  // the former table gave 25.
  EXPECT_TRUE(table.SetData({0, 10}, {0, 1}));
  EXPECT_TRUE(table.Interpolate(2.5, &y, false));
  EXPECT_DOUBLE_EQ(y, 0.25);
}

// A constructor has no result to return, so refused data shows only when a lookup fails.
TEST(XYInterpolateTest, ConstructorWithRefusedDataGivesAnEmptyTable) {
  const EXYInterpolate table({1, 2}, {3}, false, false);
  double y = -99;
  EXPECT_FALSE(table.Interpolate(1, &y, false));
  EXPECT_EQ(y, 0);
}

TEST(XYInterpolateTest, SortAscendingNeedsTwoPoints) {
  EXYInterpolate table(false, false);
  EXPECT_FALSE(table.SortAscending());
  ASSERT_TRUE(table.SetData({5}, {7}));
  // One point is enough for a lookup but not for sorting.
  EXPECT_FALSE(table.SortAscending());
  ASSERT_TRUE(table.SetData(kDownwardX, kDownwardY));
  EXPECT_TRUE(table.SortAscending());
  // The second call finds the table already ascending and still returns true, so the result
  // doesn't tell whether anything moved.
  EXPECT_TRUE(table.SortAscending());
  double y = 0;
  // Each y must have stayed with its x: 1.5 lies halfway between 10 and 20.
  EXPECT_TRUE(table.Interpolate(1.5, &y, false));
  EXPECT_DOUBLE_EQ(y, 15);
}

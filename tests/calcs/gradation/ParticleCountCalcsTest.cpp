#include "calcs/gradation/ParticleCountCalcs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "calcs/gradation/GradationResults.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/BusyCursor.h"
#include "tests/calcs/gradation/CountOf.h"
#include "tests/common/TestSupport.h"

using GradationTest::CountOf;
using TestSupport::ExpectNear;
using WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs;

namespace {

constexpr double kTolerance = 1e-6;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

class ParticleCountTest : public ::testing::Test {
 protected:
  void SetUp() override { ProfileDatabase::ResetProfileDatabase(); }
  void TearDown() override { ProfileDatabase::ResetProfileDatabase(); }
};

std::vector<double> DValues(const EParticleCountCalcs& count) {
  return {count.m_d5, count.m_d15, count.m_d50, count.m_d85, count.m_d100};
}

// A series of (size in, percent) points in the order given.
XYSeries::EXYSeries Curve(const std::vector<std::pair<double, double>>& points) {
  XYSeries::EXYSeries curve;
  for (const auto& [size, percent] : points) {
    curve.AddPoint(size, percent, "");
  }
  return curve;
}

}  // namespace

// Riprap count 2, 5, 20 in: the classes by hand; D50 between the 4.25 and 6 in bounds at
// fractions 1/3 and 2/3: 4.25 + 1.75 (0.5 - 1/3) / (1/3) = 5.125; D85 between 17 and 24 at
// 2/3 and 1: 17 + 7 (0.85 - 2/3) 3 = 20.85; D5 and D15 lie inside the first class.
TEST_F(ParticleCountTest, RiprapCountClassesAndDValues) {
  const std::vector<std::vector<double>> cases = {
      {2.0, 5.0, 20.0},
      // A 0 is a point not entered: it changes nothing.
      {2.0, 0.0, 5.0, 0.0, 20.0},
  };
  for (const std::vector<double>& sizes : cases) {
    EParticleCountCalcs count = CountOf(0, {sizes});
    ASSERT_TRUE(count.Compute());
    EXPECT_EQ(count.m_categorySizes,
              (std::vector<double>{3, 4.25, 6, 8.5, 12, 17, 24, 34, 48, 68, 96, 10000000}));
    EXPECT_EQ(count.m_categoryCounts,
              (std::vector<std::int32_t>{1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(count.m_cumulativeCounts,
              (std::vector<std::int32_t>{1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3}));
    const double third = 1.0 / 3.0;
    ExpectNear(count.m_fractionFiner,
               {third, third, 2 * third, 2 * third, 2 * third, 2 * third, 1, 1, 1, 1, 1, 1}, 1e-12);
    ExpectNear(DValues(count), {-1.0, -1.0, 5.125, 20.85, 24.0}, kTolerance);
  }
}

// A riprap count with 90 % of its stones below 3 in (nine of 2 in, one of 5 in): D5, D15, D50
// and D85 fall in the smallest class and are not given (never its bound, 3 in); D100 is the
// 6-in bound of the class that holds the largest stone, where 100 % is finer.
TEST_F(ParticleCountTest, ADValueInTheSmallestRiprapClassIsNotGiven) {
  EParticleCountCalcs count = CountOf(0, {{2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 5.0}});
  ASSERT_TRUE(count.Compute());
  ASSERT_FALSE(count.m_fractionFiner.empty());
  EXPECT_NEAR(count.m_fractionFiner.front(), 0.9, 1e-12);
  ExpectNear(DValues(count), {-1.0, -1.0, -1.0, -1.0, 6.0}, kTolerance);
}

// A size that is no stone is refused: the count computes nothing and names the point.
TEST_F(ParticleCountTest, ASizeThatIsNoStoneIsRefused) {
  for (const double size : {-1.0, kNaN, std::numeric_limits<double>::infinity(), 600.5}) {
    EParticleCountCalcs count = CountOf(0, {{2.0, 5.0}, {20.0, size}});
    count.m_d50 = 7.0;
    EXPECT_FALSE(count.Compute()) << size;
    EXPECT_EQ(count.SizeProblem(false),
              "\"\", Transect 2, Point 2: Intermediate Dimension must be more than 0 and at most "
              "600 in.")
        << size;
    EXPECT_TRUE(count.m_categorySizes.empty()) << size;
    EXPECT_EQ(count.m_d50, 0.0) << size;
  }
}

TEST_F(ParticleCountTest, PebbleCountBoundsAreRepeatedProducts) {
  EParticleCountCalcs count = CountOf(1, {{1.0, 4.0, 2.5}});
  ASSERT_TRUE(count.Compute());
  const double r = std::pow(2.0, 0.5);
  // Exactly the repeated products, rounding included.
  EXPECT_EQ(count.m_categorySizes, (std::vector<double>{r, r * r, r * r * r, r * r * r * r}));
  EXPECT_EQ(count.m_categoryCounts[0], 1);  // the particle of size 1
}

// Pebble count of ten sizes: bounds 2^(k/2); fractions 0.2, 0.3, 0.5, 0.7, 0.9, 1. D5 and
// D15 extend the first segment: sqrt 2 + (2 - sqrt 2) / 0.1 (f - 0.2); D85 = 4 + (4 sqrt 2 -
// 4) 0.75.
TEST_F(ParticleCountTest, PebbleCountOfTenSizes) {
  EParticleCountCalcs count = CountOf(1, {{1.0, 1.3, 1.7, 2.2, 2.6}, {3.1, 3.9, 4.4, 5.2, 6.5}});
  ASSERT_TRUE(count.Compute());
  ExpectNear(count.m_categorySizes, {1.414214, 2, 2.828427, 4, 5.656854, 8}, kTolerance);
  EXPECT_EQ(count.m_categoryCounts, (std::vector<std::int32_t>{2, 1, 2, 2, 2, 1}));
  ExpectNear(DValues(count), {0.535534, 1.121320, 2.828427, 5.242641, 8.0}, kTolerance);
}

// No stones, no classes: never a class bound made up from the search's starting size.
TEST_F(ParticleCountTest, EmptyPebbleCountHasNoClassesAndNoSizes) {
  for (const std::vector<std::vector<double>>& transects :
       std::vector<std::vector<std::vector<double>>>{{}, {{}}, {{0.0, 0.0}}}) {
    EParticleCountCalcs count = CountOf(1, transects);
    count.m_d50 = 7.0;
    ASSERT_TRUE(count.Compute());
    EXPECT_TRUE(count.m_categorySizes.empty());
    EXPECT_TRUE(count.m_categoryCounts.empty());
    EXPECT_TRUE(count.m_fractionFiner.empty());
    EXPECT_EQ(DValues(count), (std::vector<double>(5, 0.0)));
  }
}

// A riprap count's classes are fixed, but without a stone it has none to show either.
TEST_F(ParticleCountTest, EmptyRiprapCountHasNoClassesAndNoSizes) {
  for (const std::vector<std::vector<double>>& transects :
       std::vector<std::vector<std::vector<double>>>{{{}}, {{0.0}, {}}}) {
    EParticleCountCalcs count = CountOf(0, transects);
    count.m_d85 = 7.0;
    ASSERT_TRUE(count.Compute());
    EXPECT_FALSE(count.CountsStones());
    EXPECT_TRUE(count.m_categorySizes.empty());
    EXPECT_TRUE(count.m_categoryCounts.empty());
    EXPECT_TRUE(count.m_fractionFiner.empty());
    EXPECT_EQ(DValues(count), (std::vector<double>(5, 0.0)));
  }
  EXPECT_TRUE(CountOf(0, {{}, {0.0, 2.5}}).CountsStones());
}

// Weighted riprap count 2, 2, 2, 5: by hand the weights are 3 x 76.2 x 107.95 = 24,677.4
// and 1 x 152.4 x 215.9 = 32,903.2 (mm^2); the ratio 4 / 57,580.6 gives shares 1.714 and
// 2.286, so 1 with a carry of 0.714, then 2 + 1 once the carry reaches 1.
TEST_F(ParticleCountTest, SizeWeightingKeepsTheTotal) {
  EParticleCountCalcs count = CountOf(0, {{2.0, 2.0, 2.0, 5.0}});
  count.m_weightContainer = true;
  count.m_correctionFactor = 2.0;
  ASSERT_TRUE(count.Compute());
  EXPECT_EQ(count.m_categoryCounts[0], 1);
  EXPECT_EQ(count.m_categoryCounts[1], 0);
  EXPECT_EQ(count.m_categoryCounts[2], 3);
  EXPECT_EQ(count.m_cumulativeCounts.back(), 4);
  EXPECT_NEAR(count.m_fractionFiner[0], 0.25, 1e-12);
}

// 100 stones of 60 in (class 48-68) and one of 80 in (class 68-96), exponent 2.5: the
// catch-all bound weighs as 96 in, so by hand w1 = 100 (68 x 96 x 25.4^2)^1.25 and
// w2 = (96 x 25.4)^2.5 share 101 as 99.469 and 1.531, giving 99 and 2. Taken as a size,
// the catch-all bound would put all 101 stones into the 68-96 class.
TEST_F(ParticleCountTest, SizeWeightingNeverWeighsTheCatchAllBound) {
  std::vector<double> sizes(100, 60.0);
  sizes.push_back(80.0);
  EParticleCountCalcs count = CountOf(0, {sizes});
  count.m_weightContainer = true;
  count.m_correctionFactor = 2.5;
  ASSERT_TRUE(count.Compute());
  EXPECT_EQ(count.m_categoryCounts[9], 99);
  EXPECT_EQ(count.m_categoryCounts[10], 2);
  EXPECT_EQ(count.m_cumulativeCounts.back(), 101);
}

TEST_F(ParticleCountTest, WeightsThatOverflowGiveNoCounts) {
  for (const double factor : {1e6, kNaN}) {
    EParticleCountCalcs count = CountOf(0, {{2.0, 2.0, 2.0, 5.0}});
    count.m_weightContainer = true;
    count.m_correctionFactor = factor;
    ASSERT_TRUE(count.Compute());
    EXPECT_EQ(count.m_categoryCounts, std::vector<std::int32_t>(12, 0));
    EXPECT_EQ(count.m_fractionFiner, std::vector<double>(12, 0.0));
    EXPECT_EQ(DValues(count), (std::vector<double>(5, 0.0)));
  }
}

// A user-defined band: D5 extends the upper curve's first segment, 6 - (2 / 35) 10.
TEST_F(ParticleCountTest, UserDefinedBandInAnyOrder) {
  const std::vector<std::pair<double, double>> upper = {{6, 15}, {8, 50}, {11, 85}, {15, 100}};
  const std::vector<std::pair<double, double>> lower = {{3, 15}, {5, 50}, {7, 85}, {9, 100}};
  const std::vector<std::pair<double, double>> upperShuffled = {
      {11, 85}, {6, 15}, {15, 100}, {8, 50}};
  const std::vector<std::pair<double, double>> lowerShuffled = {
      {7, 85}, {9, 100}, {3, 15}, {5, 50}};
  for (const auto& [up, low] : {std::pair{upper, lower}, std::pair{upperShuffled, lowerShuffled}}) {
    EParticleCountCalcs count;
    count.m_gradationType = 1;
    count.m_riprapIndex = -1;
    count.m_upperRange = Curve(up);
    count.m_lowerRange = Curve(low);
    count.m_upperRange.SetViewOnly(true);
    ASSERT_TRUE(count.Compute());
    ExpectNear(DValues(count), {5.428571, 6, 8, 11, 15}, kTolerance);
    ExpectNear({count.m_d15Lower, count.m_d50Lower, count.m_d85Lower, count.m_d100Lower},
               {3, 5, 7, 9}, kTolerance);
    EXPECT_FALSE(count.m_upperRange.IsViewOnly());
    std::string name(static_cast<std::size_t>(count.m_upperRange.GetNameLength()), ' ');
    count.m_upperRange.GetName(name);
    EXPECT_EQ(name, "Riprap: User-Defined Upper Range");
    EXPECT_TRUE(count.m_categorySizes.empty());
  }
}

TEST_F(ParticleCountTest, ProfileClassBand) {
  struct Case {
    int index;
    int storedIndex;
    const char* numeral;
  };
  const Profiles::EProfile profile = ProfileDatabase::GetCurrentProfile();
  ASSERT_EQ(profile.m_riprapClasses.size(), 10U);
  for (const Case& c : {Case{0, 0, "I"}, Case{1, 1, "II"}, Case{12, 9, "X"}}) {
    EParticleCountCalcs count;
    count.m_gradationType = 1;
    count.SetRiprapIndex(c.index);
    EXPECT_EQ(count.m_riprapIndex, c.storedIndex);
    const Profiles::ERiprapClass& riprapClass =
        profile.m_riprapClasses[static_cast<std::size_t>(c.storedIndex)];
    for (const auto& [curve, suffix] : {std::pair{&count.m_upperRange, " Upper Range"},
                                        std::pair{&count.m_lowerRange, " Lower Range"}}) {
      std::string name(static_cast<std::size_t>(curve->GetNameLength()), ' ');
      curve->GetName(name);
      EXPECT_EQ(name, std::string("Riprap: Class ") + c.numeral + suffix);
      EXPECT_TRUE(curve->IsViewOnly());
    }
    EXPECT_NEAR(count.m_d50, riprapClass.GetD50(true), kTolerance);
    EXPECT_NEAR(count.m_d50Lower, riprapClass.GetD50(false), kTolerance);
    EXPECT_NEAR(count.m_d100, riprapClass.GetD100(true), kTolerance);
    EXPECT_GT(count.m_d50, count.m_d50Lower);
    ASSERT_EQ(count.m_transects.size(), 1U);  // SetRiprapIndex leaves one empty transect
  }
}

// The band's declared limit sizes, which its dialog rows and report lines show, are the
// class's own limit sizes for every class of the built-in profile.
TEST_F(ParticleCountTest, EveryClassBandShowsTheClassLimitSizes) {
  using WolmanCountCalcs::ParticleCountCalcs::GradationResults;
  struct Limit {
    const WolmanCountCalcs::ParticleCountCalcs::GradationResult* result;
    bool upper;
    double percent;
  };
  const Limit limits[] = {
      {&GradationResults::kD15Lower, false, 15.0},   {&GradationResults::kD15Upper, true, 15.0},
      {&GradationResults::kD50Lower, false, 50.0},   {&GradationResults::kD50Upper, true, 50.0},
      {&GradationResults::kD85Lower, false, 85.0},   {&GradationResults::kD85Upper, true, 85.0},
      {&GradationResults::kD100Lower, false, 100.0}, {&GradationResults::kD100Upper, true, 100.0}};
  ASSERT_EQ(std::size(limits), std::size(WolmanCountCalcs::ParticleCountCalcs::kBandResults));
  const Profiles::EProfile profile = ProfileDatabase::GetCurrentProfile();
  for (std::size_t position = 0; position < profile.m_riprapClasses.size(); ++position) {
    const Profiles::ERiprapClass& riprapClass = profile.m_riprapClasses[position];
    EParticleCountCalcs band;
    band.m_gradationType = WolmanCountCalcs::ParticleCountCalcs::kStandardRiprap;
    band.SetRiprapIndex(static_cast<int>(position));
    for (const Limit& limit : limits) {
      EXPECT_NEAR(limit.result->ShownValue(band),
                  riprapClass.GetSizeAtPercent(limit.upper, limit.percent), 1e-9)
          << riprapClass.GetName() << " " << limit.result->label;
    }
  }
}

TEST_F(ParticleCountTest, NegativeIndexOrNoClassesIsUserDefined) {
  EParticleCountCalcs negative;
  negative.m_gradationType = 1;
  negative.SetRiprapIndex(-5);
  EXPECT_EQ(negative.m_riprapIndex, -5);
  EXPECT_EQ(DValues(negative), (std::vector<double>(5, 0.0)));

  Profiles::EProfile empty;
  empty.m_name = "No classes";
  empty.m_riprapClasses.clear();
  ProfileDatabase::AddProfile(empty);
  ProfileDatabase::SelectProfile(ProfileDatabase::GetProfileCount() - 1);
  EParticleCountCalcs count;
  count.m_gradationType = 1;
  count.m_upperRange = Curve({{6, 15}, {8, 50}});
  count.SetRiprapIndex(3);
  EXPECT_NEAR(count.m_d50, 8.0, kTolerance);
  EXPECT_FALSE(count.m_upperRange.IsViewOnly());
}

TEST_F(ParticleCountTest, ImageGradationComputesNoBand) {
  EParticleCountCalcs count = CountOf(0, {{2.0, 5.0}});
  count.m_gradationType = 2;
  count.m_d50 = 4.5;
  ASSERT_TRUE(count.Compute());
  EXPECT_TRUE(count.m_categorySizes.empty());
  EXPECT_TRUE(count.m_fractionFiner.empty());
  EXPECT_EQ(count.m_d50, 4.5);
}

TEST_F(ParticleCountTest, TransectsAreNumberedAndRemovedByIndex) {
  EParticleCountCalcs count;
  EXPECT_FALSE(count.HasData());
  count.AddTransect();
  count.AddTransect();
  EXPECT_TRUE(count.HasData());
  std::string name(static_cast<std::size_t>(count.m_transects[1].GetNameLength()), ' ');
  count.m_transects[1].GetName(name);
  EXPECT_EQ(name, "Transect 2");
  EXPECT_FALSE(count.m_transects[1].IsXEnabled());
  for (const int index : {-1, 2}) {
    count.RemoveTransect(index);
    EXPECT_EQ(count.m_transects.size(), 2U);
  }
  count.RemoveTransect(0);
  ASSERT_EQ(count.m_transects.size(), 1U);
  count.m_transects[0].GetName(name);
  EXPECT_EQ(name, "Transect 2");
}

TEST_F(ParticleCountTest, ComputeShowsTheWaitCursor) {
  std::vector<bool> calls;
  BusyCursor::SetBusyHook([&calls](bool busy) { calls.push_back(busy); });
  EParticleCountCalcs count = CountOf(0, {{2.0}});
  count.Compute();
  BusyCursor::SetBusyHook(nullptr);
  EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

TEST_F(ParticleCountTest, ImageGuidText) {
  EParticleCountCalcs count;
  EXPECT_EQ(count.GetImageGuidText(), "00000000-0000-0000-0000-000000000000");
  EXPECT_TRUE(count.SetImageGuidFromText("{1b4e28ba-2fa1-41d2-883f-0016d3cca427}"));
  EXPECT_EQ(count.GetImageGuidText(), "1b4e28ba-2fa1-41d2-883f-0016d3cca427");
  EXPECT_FALSE(count.SetImageGuidFromText("not a guid"));
  EXPECT_EQ(count.GetImageGuidText(), "1b4e28ba-2fa1-41d2-883f-0016d3cca427");
}

// The class a riprap index stands for: the index itself, the last class beyond the list,
// none for a negative index or a profile without classes.
TEST(RiprapClassPositionTest, IndexesBeyondTheListTakeTheLastClass) {
  Profiles::EProfile profile(nullptr);
  profile.m_riprapClasses = {Profiles::ERiprapClass(1), Profiles::ERiprapClass(2),
                             Profiles::ERiprapClass(3)};
  struct Case {
    int index;
    int position;
  };
  for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{3, 2}, Case{99, 2}, Case{-1, -1}}) {
    EXPECT_EQ(WolmanCountCalcs::ParticleCountCalcs::RiprapClassPosition(profile, c.index),
              c.position)
        << c.index;
  }
  profile.m_riprapClasses.clear();
  EXPECT_EQ(WolmanCountCalcs::ParticleCountCalcs::RiprapClassPosition(profile, 0), -1);
}

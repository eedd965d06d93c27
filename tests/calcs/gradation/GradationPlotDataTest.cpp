#include "calcs/gradation/GradationPlotData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "tests/calcs/gradation/CountOf.h"
#include "tests/common/TestSupport.h"

using GradationTest::CountOf;
using TestSupport::ExpectNear;
using WolmanCountCalcs::AnalysisPlotData;
using WolmanCountCalcs::EWolmanCountCalcs;
using WolmanCountCalcs::GradationCurveColour;
using WolmanCountCalcs::GradationPlotData;
using WolmanCountCalcs::ParticleCountPlotData;
using WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs;

namespace {

constexpr double kTolerance = 1e-9;

class GradationPlotDataTest : public ::testing::Test {
 protected:
  void SetUp() override { ProfileDatabase::ResetProfileDatabase(); }
  void TearDown() override { ProfileDatabase::ResetProfileDatabase(); }
};

const std::vector<double> kPebbleSizes{1.0, 1.3, 1.7, 2.2, 2.6, 3.1, 3.9, 4.4, 5.2, 6.5};

}  // namespace

// Pebble count of ten stones from 1.0 in: bounds 1.0 * 2^(k/2) for k = 1 to 6 hold 2, 1, 2,
// 2, 2 and 1 stones, so 20, 30, 50, 70, 90 and 100 % finer; in SI each bound times 25.4.
TEST_F(GradationPlotDataTest, PebbleCountGivesOnePointPerClass) {
  EParticleCountCalcs count = CountOf(1, {kPebbleSizes});
  count.Compute();
  const double r = std::sqrt(2.0);
  const std::vector<double> bounds{r, 2.0, 2.0 * r, 4.0, 4.0 * r, 8.0};
  for (const bool si : {false, true}) {
    const GradationPlotData data = ParticleCountPlotData(count, si);
    ASSERT_EQ(data.curves.size(), 1u);
    const WolmanCountCalcs::GradationCurve& curve = data.curves[0];
    EXPECT_EQ(curve.name, "Semi-log Gradation Plot");
    EXPECT_EQ(curve.colour, (GradationCurveColour{0, 0, 255}));
    std::vector<double> sizes = bounds;
    for (double& size : sizes) {
      size *= si ? 25.4 : 1.0;
    }
    ExpectNear(curve.sizes, sizes, kTolerance);
    ExpectNear(curve.percents, {20, 30, 50, 70, 90, 100}, kTolerance);
    EXPECT_FALSE(data.hasZeroSize);
    EXPECT_EQ(data.PointsPerCurve(), 6);
  }
}

// Every stone of a riprap count below 3 in: the first class is 100 % finer and ends the
// curve; the eleven classes after it are not drawn.
TEST_F(GradationPlotDataTest, CurveEndsAtTheFirstClassThatReachesAHundredPercent) {
  EParticleCountCalcs count = CountOf(0, {{1.0, 2.5}});
  count.Compute();
  const GradationPlotData data = ParticleCountPlotData(count, false);
  ExpectNear(data.curves[0].sizes, {3.0}, kTolerance);
  ExpectNear(data.curves[0].percents, {100.0}, kTolerance);
}

// The riprap count 2, 5, 20 in is 1/3 finer from its first class on; the analysis plots
// its classes up to 24 in, where it reaches 100 %.
TEST_F(GradationPlotDataTest, AnalysisPlotsAParticleCountByItsClasses) {
  EWolmanCountCalcs analysis;
  analysis.AddGradation();
  analysis.m_particleCounts[0] = CountOf(0, {{2.0, 5.0, 20.0}});
  analysis.m_particleCounts[0].m_name = "gradation 1";
  const GradationPlotData data = AnalysisPlotData(analysis, 0, false);
  ASSERT_EQ(data.curves.size(), 1u);
  EXPECT_EQ(data.curves[0].name, "gradation 1");
  ExpectNear(data.curves[0].sizes, {3, 4.25, 6, 8.5, 12, 17, 24}, kTolerance);
  const double third = 100.0 / 3.0;
  ExpectNear(data.curves[0].percents,
             {third, third, 2 * third, 2 * third, 2 * third, 2 * third, 100}, 1e-9);
  // The analysis itself is not computed by plotting.
  EXPECT_TRUE(analysis.m_particleCounts[0].m_categorySizes.empty());
}

// The seven colours repeat: curve 8 is blue again; an index outside the list plots nothing.
TEST_F(GradationPlotDataTest, EightGradationsCycleThroughSevenColours) {
  EWolmanCountCalcs analysis;
  for (int i = 0; i < 8; ++i) {
    analysis.AddGradation();
    analysis.m_particleCounts.back().m_transects = CountOf(1, {kPebbleSizes}).m_transects;
    analysis.m_particleCounts.back().m_countType = 1;
  }
  const GradationPlotData data = AnalysisPlotData(analysis, -1, false);
  ASSERT_EQ(data.curves.size(), 8u);
  const std::vector<GradationCurveColour> colours{{0, 0, 255},   {255, 0, 255}, {255, 0, 0},
                                                  {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                                  {153, 102, 0}, {0, 0, 255}};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(data.curves[i].colour, colours[i]) << i;
    EXPECT_EQ(data.curves[i].name, "gradation " + std::to_string(i + 1));
    EXPECT_EQ(data.curves[i].sizes.size(), 6u);
  }
  EXPECT_TRUE(AnalysisPlotData(analysis, 8, false).curves.empty());
}

// CLASS II of the built-in profile: lower 6, 8, 11, 15 in and upper 8, 11, 15, 21 in at 15,
// 50, 85 and 100 %; the outline runs up the upper curve, down the lower one and closes:
// upper + lower + 1 points.
TEST_F(GradationPlotDataTest, RiprapBandIsOneClosedOutline) {
  EWolmanCountCalcs analysis;
  analysis.AddRiprapGradation();
  analysis.m_particleCounts[0].SetRiprapIndex(1);
  for (const bool si : {false, true}) {
    const GradationPlotData data = AnalysisPlotData(analysis, 0, si);
    ASSERT_EQ(data.curves.size(), 1u);
    const WolmanCountCalcs::GradationCurve& curve = data.curves[0];
    EXPECT_EQ(curve.name, "riprap 1: CLASS II");
    std::vector<double> sizes{8, 11, 15, 21, 15, 11, 8, 6, 8};
    for (double& size : sizes) {
      size *= si ? 25.4 : 1.0;
    }
    ExpectNear(curve.sizes, sizes, kTolerance);
    ExpectNear(curve.percents, {15, 50, 85, 100, 100, 85, 50, 15, 15}, kTolerance);
  }
}

// A user-defined band with a point at size 0: the point stays in the data and is noted,
// once for the plot however many curves meet one.
TEST_F(GradationPlotDataTest, ZeroSizeIsKeptAndNoted) {
  EWolmanCountCalcs analysis;
  for (int i = 0; i < 2; ++i) {
    analysis.AddRiprapGradation();
    EParticleCountCalcs& band = analysis.m_particleCounts.back();
    band.SetRiprapIndex(-1);
    band.m_upperRange.SetNumPoints(2);
    band.m_upperRange.SetXValues({0.0, 8.0});
    band.m_upperRange.SetYValues({15.0, 100.0});
    band.m_lowerRange.SetNumPoints(1);
    band.m_lowerRange.SetXValues({4.0});
    band.m_lowerRange.SetYValues({100.0});
  }
  const GradationPlotData data = AnalysisPlotData(analysis, -1, true);
  EXPECT_TRUE(data.hasZeroSize);
  ASSERT_EQ(data.curves.size(), 2u);
  EXPECT_EQ(data.curves[0].name, "riprap 1: User-Defined");
  ExpectNear(data.curves[0].sizes, {0.0, 203.2, 101.6, 0.0}, kTolerance);
  ExpectNear(data.curves[0].percents, {15, 100, 100, 15}, kTolerance);
}

// An image gradation is drawn from its photo set, under the set's name; one whose set is
// missing keeps its curve without points.
TEST_F(GradationPlotDataTest, ImageGradationIsDrawnFromItsSet) {
  EWolmanCountCalcs analysis;
  analysis.AddImageGradation();
  analysis.m_imageGradations[0].SetName("Gravel bar");
  const GradationPlotData withSet = AnalysisPlotData(analysis, 0, false);
  ASSERT_EQ(withSet.curves.size(), 1u);
  EXPECT_EQ(withSet.curves[0].name, "Gravel bar");
  EXPECT_TRUE(withSet.curves[0].sizes.empty());
  analysis.m_imageGradations.clear();
  analysis.m_particleCounts[0].m_transects = CountOf(1, {kPebbleSizes}).m_transects;
  const GradationPlotData withoutSet = AnalysisPlotData(analysis, 0, false);
  ASSERT_EQ(withoutSet.curves.size(), 1u);
  EXPECT_EQ(withoutSet.curves[0].name, "image gradation 1");
  EXPECT_TRUE(withoutSet.curves[0].sizes.empty());
}

/*
 * Checks the contraction scour calculation, with inputs in feet, seconds and degrees Fahrenheit.
 * Compute() compares the approach velocity with the critical velocity of the bed material: a
 * slower flow means clear water, any other live bed. Method index 0 runs the formula of that
 * condition, and index 1 runs both, with the governing depth still taken from the condition found.
 * Single steps such as ComputeK1 and ComputeFallVelocity are also called alone on fields set by
 * hand.
 */
#include "calcs/scour/BSCContraction.h"

#include <gtest/gtest.h>

#include <cmath>

using BridgeScour::EBSCContraction;

namespace {

// Live bed, 27300 cfs through a contraction from 322 ft to 118.25 ft.
EBSCContraction LiveBedExample() {
  // Both discharges are 27300 cfs, so their ratio is 1 and the narrowing from 322 to 118.25 ft
  // alone drives the scour.
  EBSCContraction c;
  c.m_y1 = 8.6;
  c.m_d50 = 0.0023;
  c.m_v1 = 9.86;
  c.m_temperature = 60.0;
  c.m_s1 = 0.004;
  c.m_q1 = 27300.0;
  c.m_q2 = 27300.0;
  c.m_w2 = 118.25;
  c.m_w1 = 322.0;
  c.m_y0 = 7.1;
  return c;
}

// Live bed under "All Methods", 13012 cfs through 300 ft.
EBSCContraction AllMethodsExample() {
  // Starts from the live-bed example and so keeps its temperature, slope, upstream discharge and
  // 322 ft width, which the live-bed formula still needs.
  EBSCContraction c = LiveBedExample();
  c.m_methodIndex = 1;
  c.m_y1 = 6.4;
  c.m_d50 = 0.000787;
  c.m_v1 = 1.71;
  c.m_q2 = 13012.0;
  c.m_w2 = 300.0;
  c.m_y0 = 6.4;
  return c;
}

}  // namespace

TEST(BSCContraction, LiveBedExampleMatchesHandComputation) {
  EBSCContraction c = LiveBedExample();
  ASSERT_TRUE(c.Compute());
  EXPECT_FALSE(c.IsClearWater());
  EXPECT_NEAR(c.GetVelocityCriticalForSedimentTransport(), 2.1105, 0.0001);
  EXPECT_NEAR(c.GetFallVelocity(), 0.2997, 0.0001);
  EXPECT_NEAR(c.GetShearVelocity(), 1.0525, 0.0001);
  // 1.0525 / 0.2997 is about 3.5, past the threshold of 2, which gives 0.69. The depth is then 8.6
  // · (322 / 118.25)^0.69 = 17.167 ft, and less the 7.1 ft before scour it leaves 10.067 ft.
  EXPECT_DOUBLE_EQ(c.m_k1, 0.69);
  EXPECT_NEAR(c.GetDepthAverageContractedLive(), 17.167, 0.001);
  EXPECT_NEAR(c.GetScourDepthLive(), 10.067, 0.001);
  EXPECT_NEAR(c.GetAppliedShear(), 0.30232, 0.00001);
  EXPECT_NEAR(c.GetCriticalShear(), 0.0092032, 0.0000001);
  // Not limited by armoring: the clear-water step did not run.
  EXPECT_EQ(c.GetDepthAverageContractedClear(), 0.0);
}

TEST(BSCContraction, AllMethodsExampleGivesBothDepths) {
  EBSCContraction c = AllMethodsExample();
  ASSERT_TRUE(c.Compute());
  EXPECT_NEAR(c.GetVelocityCriticalForSedimentTransport(), 1.4052, 0.0001);
  EXPECT_NEAR(c.GetDiameterOfSmallestNonmovingParticle(), 0.00098375, 1e-9);
  EXPECT_NEAR(c.GetDepthAverageContractedClear(), 22.736, 0.001);
  EXPECT_NEAR(c.GetScourDepthClear(), 16.336, 0.001);
  // Less than half of the upstream discharge passes a width almost as large, so the depth falls to
  // 3.561 ft, under the initial 6.4 ft. The negative result is kept and not raised to 0.
  EXPECT_NEAR(c.GetScourDepthLive(), -2.839, 0.001);
  // The flow at 1.71 ft/s is faster than the critical 1.4052 ft/s, so the live-bed depth governs,
  // although the clear-water one is larger.
  EXPECT_NEAR(c.GetGoverningScourDepth(), -2.839, 0.001);
}

TEST(BSCContraction, EqualVelocitiesAreLiveBed) {
  EBSCContraction c = LiveBedExample();
  // Fills m_vc by itself, without a full Compute, so that the velocity can be set exactly to it.
  // nextafter then gives the closest double below, the smallest step that has to turn the answer.
  c.ComputeCriticalVelocity();
  c.m_v1 = c.m_vc;
  EXPECT_FALSE(c.IsClearWater());
  c.m_v1 = std::nextafter(c.m_vc, 0.0);
  EXPECT_TRUE(c.IsClearWater());
}

TEST(BSCContraction, K1ThresholdsOfTheVelocityRatio) {
  struct Case {
    double ratio;
    double k1;
  };
  // The exponent goes up in steps, and a threshold belongs to the step above it: 0.5 already gives
  // 0.64 and 2.0 gives 0.69. A ratio of 0 or less has no exponent and returns 0.
  for (const Case& test : {Case{-1.0, 0.0}, Case{0.0, 0.0}, Case{0.49, 0.59}, Case{0.5, 0.64},
                           Case{1.99, 0.64}, Case{2.0, 0.69}, Case{7.0, 0.69}}) {
    EBSCContraction c;
    c.m_velocityRatio = test.ratio;
    EXPECT_DOUBLE_EQ(c.ComputeK1(), test.k1) << test.ratio;
  }
}

TEST(BSCContraction, FallVelocityAcrossTemperaturesAndSizes) {
  struct Case {
    double temperatureF;
    double diameterMm;
    double velocityMs;  // from the charts by hand
  };
  // 32 °F is the 0 °C chart alone, 120 °F the 40 °C chart alone, 68 °F the 20 °C chart;
  // above 14 mm every chart gives 0.5 m/s.
  for (const Case& test : {Case{32.0, 0.45, 0.05}, Case{120.0, 0.31, 0.05}, Case{68.0, 0.36, 0.05},
                           Case{32.0, 20.0, 0.5}, Case{120.0, 20.0, 0.5}, Case{-10.0, 0.21, 0.02},
                           Case{200.0, 0.14, 0.02}}) {
    EBSCContraction c;
    c.m_temperature = test.temperatureF;
    // The charts are read in mm and m/s while the class works in ft and ft/s, so both sides are
    // converted: 0.45 mm becomes 0.001476 ft, and 0.05 m/s becomes 0.164 ft/s.
    c.m_d50 = test.diameterMm / 304.8;
    EXPECT_NEAR(c.ComputeFallVelocity(), test.velocityMs / 0.3048, 1e-9)
        << test.temperatureF << " F, " << test.diameterMm << " mm";
  }
}

TEST(BSCContraction, PresetK1ReplacesTheSlope) {
  EBSCContraction c = LiveBedExample();
  c.m_s1 = 0.0;
  c.m_presetK1 = 0.4;
  // A marker value: with a preset exponent the shear velocity is not needed, and finding 9.0
  // unchanged afterwards shows that the step was skipped. This is also why a slope of 0 passes.
  c.m_shearVelocity = 9.0;
  ASSERT_TRUE(c.Compute());
  EXPECT_DOUBLE_EQ(c.m_k1, 0.4);
  EXPECT_EQ(c.GetShearVelocity(), 9.0);
  // y2 = (Q2/Q1)^(6/7) (W1/W2)^0.4 y1
  EXPECT_NEAR(c.GetDepthAverageContractedLive(), std::pow(322.0 / 118.25, 0.4) * 8.6, 1e-9);
  // A value this close to 0 does not count as a preset, and with the slope at 0 there is nothing
  // to take the exponent from.
  c.m_presetK1 = 0.00005;
  EXPECT_FALSE(c.CheckInput());
}

TEST(BSCContraction, MissingD50ChangesNoResult) {
  EBSCContraction c = LiveBedExample();
  ASSERT_TRUE(c.Compute());
  // The copy keeps the results of the good run. Each is compared exactly, because a refused input
  // must not have touched even the first step, the critical velocity.
  const EBSCContraction before = c;
  c.m_d50 = 0.0;
  EXPECT_FALSE(c.Compute());
  EXPECT_EQ(c.GetVelocityCriticalForSedimentTransport(), before.m_vc);
  EXPECT_EQ(c.GetScourDepthLive(), before.m_ysLive);
  EXPECT_EQ(c.GetDepthAverageContractedLive(), before.m_y2Live);
  EXPECT_EQ(c.GetAppliedShear(), before.m_tau0);
  EXPECT_EQ(c.GetFallVelocity(), before.m_fallVelocity);
  EXPECT_EQ(c.m_k1, before.m_k1);
}

TEST(BSCContraction, FreezingWaterFailsTheLiveBedCheck) {
  EBSCContraction c = LiveBedExample();
  // The check refuses this temperature. ComputeFallVelocity itself still answers below freezing,
  // as the -10 °F case above shows, so the limit has to be kept here.
  c.m_temperature = 0.0;
  EXPECT_FALSE(c.Compute());
}

TEST(BSCContraction, MethodIndexOutsideTheListFailsTheCheck) {
  EBSCContraction c = LiveBedExample();
  // The list has the two entries 0 and 1, so 2 and -1 are the nearest indexes outside it.
  c.m_methodIndex = 2;
  EXPECT_FALSE(c.Compute());
  c.m_methodIndex = -1;
  EXPECT_FALSE(c.CheckInput());
}

TEST(BSCContraction, ClearWaterNeedsOnlyItsOwnInputs) {
  // Clear water with the live-bed inputs missing: the check uses the current condition.
  EBSCContraction c;
  c.m_y1 = 6.4;
  c.m_d50 = 0.000787;
  // 1.0 ft/s is below the critical 1.4052 ft/s that this depth and grain size give. The remaining
  // inputs equal those of the All Methods example, hence the same 16.336 ft.
  c.m_v1 = 1.0;
  c.m_q2 = 13012.0;
  c.m_w2 = 300.0;
  c.m_y0 = 6.4;
  ASSERT_TRUE(c.CheckInput());
  ASSERT_TRUE(c.Compute());
  EXPECT_TRUE(c.IsClearWater());
  EXPECT_NEAR(c.GetScourDepthClear(), 16.336, 0.001);
  EXPECT_DOUBLE_EQ(c.GetGoverningScourDepth(), c.GetScourDepthClear());
}

TEST(BSCContraction, OverflowingResultsAreClearedAndFail) {
  EBSCContraction c = AllMethodsExample();
  // The clear-water formula squares the discharge, and 1e600 does not fit a double. The live-bed
  // formula raises the ratio to 6/7, which stays near 1e253, so its depth is finite and only the
  // clear-water results are cleared.
  c.m_q2 = 1e300;
  EXPECT_FALSE(c.Compute());
  EXPECT_EQ(c.GetDepthAverageContractedClear(), 0.0);
  EXPECT_EQ(c.GetScourDepthClear(), 0.0);
  EXPECT_TRUE(std::isfinite(c.GetScourDepthLive()));
}

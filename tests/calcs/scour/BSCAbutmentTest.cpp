/*
 * Checks the abutment scour calculation on its own, without the page, in feet, seconds and pounds.
 * A test fills the public input fields, calls Compute() and reads the results through the getters.
 * m_methodIndex decides what runs: 0 is Froehlich's method, 1 is HIRE and 3 runs the methods
 * together. Input that fails the check leaves earlier results standing, whereas a result that
 * overflows is cleared to 0, and the last tests hold the two outcomes apart.
 */
#include "calcs/scour/BSCAbutment.h"

#include <gtest/gtest.h>

#include "tests/calcs/scour/ScourPageCases.h"

using BridgeScour::EBSCAbutment;

namespace {

// Froehlich, vertical wall, normal to the flow: 80 ft obstructing 960 cfs over 262.5 ft².
EBSCAbutment FroehlichExample() {
  // The figures give round intermediate values: a depth of 262.5 / 80 = 3.28125 ft and a velocity
  // of 960 / 262.5 = 3.657 ft/s. m_lPrime, the obstructed flow length, is deliberately not equal
  // to the 80 ft, so mixing up the two lengths would show in the scour depth.
  EBSCAbutment a;
  a.m_methodIndex = 0;
  a.m_abutmentType = 0;
  a.m_theta = 90.0;
  a.m_lc = 80.0;
  a.m_ae = 262.5;
  a.m_qe = 960.0;
  a.m_lPrime = 75.0;
  return a;
}

}  // namespace

TEST(BSCAbutment, FroehlichExample) {
  EBSCAbutment a = FroehlichExample();
  ASSERT_TRUE(a.Compute());
  EXPECT_DOUBLE_EQ(a.m_k2, 1.0);
  EXPECT_DOUBLE_EQ(a.GetLengthOfEmbankmentProjectedNormalToFlow(), 80.0);
  EXPECT_NEAR(a.m_ya, 3.28125, 1e-9);
  // 80 / 3.28125 = 24.38 lies just under the bound of 25, which is why HIRE is not suggested at
  // the end of this test.
  EXPECT_NEAR(a.GetLengthDepthRatioFroehlich(), 24.38, 0.01);
  EXPECT_NEAR(a.GetVe(), 3.6571, 0.0001);
  EXPECT_NEAR(a.GetFroudeNumberOfApproachFlow(), 0.3558, 0.0001);
  EXPECT_NEAR(a.GetScourDepthFroehlich(), 18.51, 0.01);
  EXPECT_FALSE(a.SuggestsHIRE());
}

TEST(BSCAbutment, HireExample) {
  EBSCAbutment a = FroehlichExample();
  a.m_methodIndex = 1;
  a.m_velocityToe = 6.2;
  a.m_depthToe = 6.0;
  ASSERT_TRUE(a.Compute());
  // 6.2 / sqrt(32.2 · 6) = 0.4461, taken from the toe values and not from the flow and area that
  // Froehlich's method uses.
  EXPECT_NEAR(a.GetFroudeNumberAtAbutment(), 0.4461, 0.0001);
  EXPECT_NEAR(a.GetScourDepthHIRE(), 33.43, 0.01);
  EXPECT_NEAR(a.GetLengthDepthRatioHIRE(), 80.0 / 6.0, 1e-9);
  EXPECT_TRUE(a.SuggestsFroehlich());
}

TEST(BSCAbutment, AngleLimitsOfTheCheck) {
  // Both ends of the range are excluded: at 0 and 180 degrees the embankment has no projected
  // length to divide by.
  for (const double theta : {0.0, 180.0, -5.0}) {
    EBSCAbutment a = FroehlichExample();
    a.m_theta = theta;
    EXPECT_FALSE(a.CheckInput()) << theta;
  }
}

TEST(BSCAbutment, ChoiceIndexesOutsideTheirListsFailTheCheck) {
  EBSCAbutment a = FroehlichExample();
  // The indexes tried are the first past the end of their lists, three abutment types and four
  // methods.
  a.m_abutmentType = 3;
  EXPECT_FALSE(a.Compute());
  // Starts again from the good example, so that the method index is the one wrong input in the
  // second check.
  a = FroehlichExample();
  a.m_methodIndex = 4;
  EXPECT_FALSE(a.Compute());
}

TEST(BSCAbutment, NchrpLiveBedSpillThrough) {
  EBSCAbutment a = ScourCases::A4();
  ASSERT_TRUE(a.Compute());
  EXPECT_FALSE(a.m_clearWater);
  EXPECT_NEAR(a.GetAmplificationFactor(), 2.164, 0.001);
  // The results build on one another: 2.164 · 5.715 gives the maximum depth of 12.37 ft, and
  // taking off the 3.5 ft before scour leaves 8.87 ft.
  EXPECT_NEAR(a.GetFlowDepthIncludingScour(), 5.715, 0.01);
  EXPECT_NEAR(a.GetMaxFlowDepthFromAbutScour(), 12.3696, 0.01);
  EXPECT_NEAR(a.GetScourDepthNCHRP(), 8.8696, 0.01);
}

TEST(BSCAbutment, NchrpClearWater) {
  // Vc = 11.17 · 3.5^(1/6) · 0.05^(1/3) = 5.07 ft/s against V = 5.7/3.5 = 1.63 ft/s;
  // ycw = (10.1 / (11.17 · 0.05^(1/3)))^(6/7) = 2.159 ft; ymax = 2.164 · 2.159 = 4.673 ft.
  EBSCAbutment a = ScourCases::A4();
  // The coarser bed is what switches the case to clear water. At A4's 0.001 ft the critical
  // velocity is about 1.38 ft/s, below the flow's 1.63 ft/s; at 0.05 ft it is 5.07 ft/s, above it.
  a.m_d50 = 0.05;
  ASSERT_TRUE(a.Compute());
  EXPECT_NEAR(a.m_contraction.GetVelocityAverageUpstream(), 1.63, 0.01);
  EXPECT_NEAR(a.m_contraction.GetVelocityCriticalForSedimentTransport(), 5.07, 0.01);
  EXPECT_TRUE(a.m_clearWater);
  EXPECT_NEAR(a.GetAmplificationFactor(), 2.16, 0.01);
  EXPECT_NEAR(a.GetFlowDepthIncludingScour(), 2.159, 0.001);
  EXPECT_NEAR(a.GetMaxFlowDepthFromAbutScour(), 4.673, 0.001);
  EXPECT_NEAR(a.GetScourDepthNCHRP(), 1.173, 0.001);
}

TEST(BSCAbutment, ConditionAStartsAtThreeQuarters) {
  EBSCAbutment a = ScourCases::A4();
  a.m_lc = 750.0;
  // CheckInput alone has to settle the condition, because the inputs needed depend on it. The
  // bound belongs to condition a: 750 ft on a floodplain 1000 ft wide is exactly 0.75.
  ASSERT_TRUE(a.CheckInput());
  EXPECT_DOUBLE_EQ(a.GetEmbankmentLengthFloodPlainWidthRatio(), 0.75);
  EXPECT_TRUE(a.m_conditionA);
}

TEST(BSCAbutment, ChartsAreClampedAtBothEnds) {
  struct Case {
    int type;
    bool conditionA;
    double ratio;  // q2/q1
    double alpha;
  };
  // The ratios 0.5 and 9.0 lie beyond the two ends of the curves, so the factor must be the end
  // value of the curve and not an extrapolation.
  for (const Case& test :
       {Case{2, true, 0.5, 1.19}, Case{0, true, 0.5, 1.19}, Case{2, false, 0.5, 1.0},
        Case{1, false, 0.5, 1.6}, Case{2, true, 9.0, 1.105}, Case{0, true, 9.0, 1.101},
        Case{2, false, 9.0, 1.14}, Case{1, false, 9.0, 1.13}}) {
    EBSCAbutment a = ScourCases::A4();
    a.m_abutmentType = test.type;
    // Embankments of 900 and 600 ft on the 1000 ft floodplain fall on either side of the 0.75
    // bound and so choose the set of curves.
    a.m_lc = test.conditionA ? 900.0 : 600.0;
    a.m_q2 = a.m_q1 * test.ratio;
    ASSERT_TRUE(a.Compute());
    EXPECT_DOUBLE_EQ(a.GetAmplificationFactor(), test.alpha)
        << test.type << " " << test.conditionA << " " << test.ratio;
  }
}

TEST(BSCAbutment, CohesiveFloodplainNeedsShearUnderBothConditions) {
  // A5's inputs with a condition-a embankment and no τc: the clear-water depth would
  // divide by zero.
  EBSCAbutment a = ScourCases::A4();
  a.m_defineShear = true;
  a.m_n = 0.025;
  a.m_tauC = 0.04;
  ASSERT_TRUE(a.Compute());
  EXPECT_NEAR(a.GetMaxFlowDepthFromAbutScour(), 11.0668, 0.01);
  const double before = a.GetScourDepthNCHRP();
  a.m_lc = 850.0;
  // Without the critical shear stress the check refuses the input. The condition has already
  // followed the new length, 850 / 1000 = 0.85, while the scour depth still is the one from the
  // earlier run.
  a.m_tauC = 0.0;
  EXPECT_FALSE(a.Compute());
  EXPECT_TRUE(a.m_conditionA);
  EXPECT_EQ(a.GetScourDepthNCHRP(), before);
}

TEST(BSCAbutment, AllMethodsNeedEveryMethodsInput) {
  EBSCAbutment a = ScourCases::A4();
  a.m_methodIndex = 3;
  a.m_lPrime = 75.0;
  a.m_qe = 960.0;
  a.m_ae = 262.5;
  EXPECT_FALSE(a.Compute());  // the HIRE toe values are missing
  // Froehlich's inputs are complete, yet its depth stays 0: the inputs of the methods are checked
  // together before the first one runs.
  EXPECT_EQ(a.GetScourDepthFroehlich(), 0.0);
  a.m_velocityToe = 6.2;
  a.m_depthToe = 6.0;
  EXPECT_TRUE(a.Compute());
  EXPECT_GT(a.GetScourDepthFroehlich(), 0.0);
  EXPECT_GT(a.GetScourDepthHIRE(), 0.0);
  EXPECT_GT(a.GetScourDepthNCHRP(), 0.0);
}

TEST(BSCAbutment, OverflowClearsTheMethodsResults) {
  EBSCAbutment a = FroehlichExample();
  // The area over the projected length would be 1e300 / 1.4e-290, far beyond the largest double of
  // about 1.8e308, although each input is finite.
  a.m_ae = 1e300;
  a.m_lPrime = 1e-300;
  a.m_theta = 1e-290;
  EXPECT_FALSE(a.Compute());
  EXPECT_EQ(a.GetScourDepthFroehlich(), 0.0);
  EXPECT_EQ(a.GetVe(), 0.0);
}

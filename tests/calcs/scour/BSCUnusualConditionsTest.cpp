#include "calcs/scour/BSCUnusualConditions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/calcs/scour/ScourPageCases.h"

using BridgeScour::EBSCSpecial;

TEST(BSCSpecial, DefaultsAndLists) {
  EBSCSpecial s;
  EXPECT_EQ(s.m_caseIndex, 0);
  EXPECT_EQ(s.m_noseShape, 1);
  EXPECT_EQ(s.m_gammaS, 165.0);
  EXPECT_EQ(s.m_gammaW, 62.4);
  EXPECT_EQ(s.m_contraction.m_temperature, 60.0);
  EXPECT_EQ(s.GetMethodNames(), (std::vector<std::string>{"Pier Scour with a Coarse Bed",
                                                          "Pier Scour with Cohesive Materials",
                                                          "Contraction Scour in Pressure Flow"}));
  EXPECT_EQ(s.GetNoseShapeNames().size(), 5u);
  EXPECT_NEAR(s.GetMinD50(), 20.0 / 304.8, 1e-12);
  s.m_caseIndex = 1;
  EXPECT_EQ(s.GetMinD50(), 0.0);
  s.m_caseIndex = 2;
  EXPECT_NEAR(s.GetMinD50(), 0.2 / 304.8, 1e-15);
}

TEST(BSCSpecial, CoarseBedExample) {
  EBSCSpecial s = ScourCases::S1();
  ASSERT_TRUE(s.Compute());
  EXPECT_NEAR(s.GetSgSediment(), 2.64, 0.01);
  EXPECT_NEAR(s.GetParticleFroudeNumber(), 2.16, 0.01);
  EXPECT_NEAR(s.m_sigma, 0.8366 / 0.4921, 1e-12);
  EXPECT_NEAR(s.GetScourDepth(), 4.95, 0.01);
  EXPECT_DOUBLE_EQ(s.m_lOverA, 1.0);
}

TEST(BSCSpecial, CohesiveExampleAndTheScourAfterTheFlowEvent) {
  EBSCSpecial s = ScourCases::S2();
  ASSERT_TRUE(s.Compute());
  EXPECT_NEAR(s.GetScourDepth(), 12.23, 0.01);
  EXPECT_EQ(s.m_scourAfterEvent, 0.0);
  s.m_flowDuration = 24.0;
  s.m_erosionRate = 0.5;
  ASSERT_TRUE(s.Compute());
  // 24 / (24 / 12.23 + 1 / 0.5)
  EXPECT_NEAR(s.m_scourAfterEvent, 6.06, 0.01);
  s.m_erosionRate = 0.001;
  s.m_scourAfterEvent = 3.0;
  ASSERT_TRUE(s.Compute());
  EXPECT_EQ(s.m_scourAfterEvent, 3.0);
}

TEST(BSCSpecial, PressureFlowClearWater) {
  EBSCSpecial s = ScourCases::S3();
  ASSERT_TRUE(s.Compute());
  EXPECT_TRUE(s.m_contraction.IsClearWater());
  EXPECT_EQ(s.m_contraction.m_y0, 0.01);
  EXPECT_NEAR(s.GetDiameterOfSmallestNonmovingParticle(), 0.0615, 0.001);
  EXPECT_NEAR(s.GetDepthAverageContracted(), 10.51, 0.01);
  EXPECT_NEAR(s.GetFlowSeparationThickness(), 2.77, 0.01);
  EXPECT_NEAR(s.GetScourDepth(), 5.29, 0.01);
  // Not overtopped (ht − T < 0): hw = 0, hue = hu, Que = Q1, and
  // t = 0.5 hb (ht hb / hu²)^0.2.
  EXPECT_EQ(s.m_hw, 0.0);
  EXPECT_EQ(s.m_hue, 10.0);
  EXPECT_NEAR(s.GetFlowSeparationThickness(), 0.5 * 8.0 * std::pow(2.0 * 8.0 / 100.0, 0.2), 1e-12);
}

TEST(BSCSpecial, WeirFlowThresholdOverTheDeck) {
  EBSCSpecial s = ScourCases::S3();
  s.m_contraction.m_q1 = 2000.0;
  s.m_y1 = s.m_contraction.m_y1 = 11.001;  // hw = 11.001 − 8 − 3 = 0.001: not overtopped
  ASSERT_TRUE(s.Compute());
  EXPECT_NEAR(s.m_hw, 0.001, 1e-12);
  EXPECT_EQ(s.m_hue, 11.001);
  EXPECT_EQ(s.m_que, 2000.0);
  s.m_y1 = s.m_contraction.m_y1 = 12.0;  // hw = 1 ft
  ASSERT_TRUE(s.Compute());
  EXPECT_EQ(s.m_hue, 11.0);
  EXPECT_NEAR(s.m_que, 2000.0 * std::pow(11.0 / 12.0, 8.0 / 7.0), 1e-9);
}

TEST(BSCSpecial, LiveBedPressureFlowNeedsASlopeOrAPresetExponent) {
  EBSCSpecial s = ScourCases::S3();
  s.m_d50 = s.m_contraction.m_d50 = 0.00328;
  s.m_contraction.m_q1 = 2000.0;
  s.m_contraction.m_w1 = 40.0;
  EXPECT_FALSE(s.CheckInput());
  EXPECT_FALSE(s.m_contraction.IsClearWater());
  s.m_contraction.m_presetK1 = 0.4;
  ASSERT_TRUE(s.Compute());
  EXPECT_NEAR(s.GetDepthAverageContracted(), 13.34, 0.01);
  EXPECT_NEAR(s.GetScourDepth(), 8.12, 0.01);
}

TEST(BSCSpecial, RefusedInputsChangeNoResult) {
  struct Case {
    const char* what;
    EBSCSpecial (*example)();
    void (*spoil)(EBSCSpecial&);
  };
  const Case cases[] = {
      {"equal unit weights", ScourCases::S1, [](EBSCSpecial& s) { s.m_gammaS = s.m_gammaW; }},
      {"2.6 V1 below Vc", ScourCases::S2, [](EBSCSpecial& s) { s.m_v1 = 4.0; }},
      {"deck at the water surface", ScourCases::S3,
       [](EBSCSpecial& s) { s.m_y1 = s.m_contraction.m_y1 = 8.0; }},
      {"nose shape outside the list", ScourCases::S1, [](EBSCSpecial& s) { s.m_noseShape = 5; }},
      {"case outside the list", ScourCases::S1, [](EBSCSpecial& s) { s.m_caseIndex = 3; }},
  };
  for (const Case& test : cases) {
    EBSCSpecial s = test.example();
    ASSERT_TRUE(s.Compute()) << test.what;
    const EBSCSpecial before = s;
    test.spoil(s);
    EXPECT_FALSE(s.Compute()) << test.what;
    EXPECT_EQ(s.GetScourDepth(), before.GetScourDepth()) << test.what;
    EXPECT_EQ(s.GetSgSediment(), before.GetSgSediment()) << test.what;
    EXPECT_EQ(s.GetFlowSeparationThickness(), before.GetFlowSeparationThickness()) << test.what;
    EXPECT_EQ(s.m_k2, before.m_k2) << test.what;
  }
}

TEST(BSCSpecial, NoseShapeAndAngleFactors) {
  EBSCSpecial s = ScourCases::S1();
  s.m_noseShape = BridgeScour::kSquareNose;
  s.m_theta = 5.0;
  ASSERT_TRUE(s.Compute());
  EXPECT_DOUBLE_EQ(s.m_k1, 1.1);
  s.m_theta = 100.0;  // beyond the tables: 90°, L/a = 1 takes the L/a = 4 table
  ASSERT_TRUE(s.Compute());
  EXPECT_DOUBLE_EQ(s.m_k1, 1.0);
  EXPECT_DOUBLE_EQ(s.m_k2, 2.5);
}

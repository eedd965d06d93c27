#include "scour/BSCPier.h"

#include <gtest/gtest.h>

#include <limits>

using BridgeScour::EBSCPier;

TEST(BSCPier, DefaultsAndLists) {
  EBSCPier p;
  EXPECT_EQ(p.m_methodIndex, 1);
  EXPECT_EQ(p.m_noseShape, 1);
  EXPECT_EQ(p.m_g, 32.2);
  EXPECT_EQ(p.m_pi, 3.14159);
  EXPECT_EQ(p.GetMethodNames(),
            (std::vector<std::string>{"Complex Piers", "HEC-18", "Florida DOT", "All Methods"}));
  const std::vector<std::string> allShapes = {"Square Nose", "Round Nose", "Circular Cylinder",
                                              "Group of Cylinders", "Sharp Nose"};
  const std::vector<std::string> allBeds = {"Clear-Water Scour", "Plane Bed and Antidune Flow",
                                            "Small Dunes", "Medium Dunes", "Large Dunes"};
  for (const int method : {0, 1, 3}) {
    p.m_methodIndex = method;
    EXPECT_EQ(p.GetNoseShapeNames(), allShapes);
    EXPECT_EQ(p.GetBedConditionNames(), allBeds);
  }
  p.m_methodIndex = 2;
  EXPECT_EQ(p.GetNoseShapeNames(),
            (std::vector<std::string>{"Square Nose", "Round Nose", "Circular Cylinder"}));
  EXPECT_TRUE(p.GetBedConditionNames().empty());
  p.m_methodIndex = 5;
  EXPECT_TRUE(p.GetNoseShapeNames().empty());
  EXPECT_TRUE(p.GetBedConditionNames().empty());
}

TEST(BSCPier, D50LimitsByMethod) {
  EBSCPier p;
  p.m_methodIndex = 0;
  EXPECT_EQ(p.GetMinD50(), -1e-08);
  EXPECT_EQ(p.GetMaxD50(), std::numeric_limits<double>::max());
  p.m_methodIndex = 2;
  EXPECT_NEAR(p.GetMinD50(), 0.1 / 304.8, 1e-15);
  EXPECT_NEAR(p.GetMaxD50(), 100.0 / 304.8, 1e-12);
}

TEST(BSCPier, AlignedRoundNoseAndFinalDepth) {
  EBSCPier p;
  p.m_theta = 0.99;
  EXPECT_TRUE(p.IsAlignedRoundNose());
  p.m_theta = 1.0;
  EXPECT_FALSE(p.IsAlignedRoundNose());
  p.m_theta = 0.0;
  p.m_noseShape = 0;
  EXPECT_FALSE(p.IsAlignedRoundNose());
  p.m_ysHec18 = 9.86;
  p.m_maxScour = 9.6;
  EXPECT_EQ(p.GetFinalScourDepthForHec18(), 9.6);
  p.m_ysHec18 = 9.6;
  EXPECT_EQ(p.GetFinalScourDepthForHec18(), 9.6);
  p.m_ysHec18 = 5.0;
  EXPECT_EQ(p.GetFinalScourDepthForHec18(), 5.0);
}

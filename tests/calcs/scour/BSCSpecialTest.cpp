#include "scour/BSCSpecial.h"

#include <gtest/gtest.h>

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

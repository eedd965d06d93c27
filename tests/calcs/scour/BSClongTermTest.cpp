#include "calcs/scour/BSClongTerm.h"

#include <gtest/gtest.h>

#include <string>

#include "core/DisplayUnit.h"
#include "core/UnitConverter.h"
#include "tests/calcs/scour/ScourPageCases.h"
#include "tests/common/TestSupport.h"

using BridgeScour::EBSClongTerm;

TEST(BSClongTerm, ArmoringOfACoarseBed) {
  EBSClongTerm t = ScourCases::L1();
  ASSERT_TRUE(t.Compute());
  EXPECT_NEAR(t.GetD50CriticalForMovement(), 0.5531, 0.0001);
  EXPECT_NEAR(t.GetArmorThickness(), 1.66, 0.01);
  EXPECT_NEAR(t.GetScourDepth(), 3.87, 0.01);
  EXPECT_DOUBLE_EQ(t.GetArmoringDegradation(), t.GetScourDepth());
}

TEST(BSClongTerm, TransportEqualToSupply) {
  EBSClongTerm t = ScourCases::TransportEqualsSupply();
  ASSERT_TRUE(t.Compute());
  EXPECT_NEAR(t.m_b, 5.1528, 0.0001);
  EXPECT_NEAR(t.m_c, -0.6557, 0.0001);
  EXPECT_NEAR(t.m_qs, 0.000497, 0.000001);
  EXPECT_NEAR(t.GetSlopeStable(), 0.000298, 0.000001);
  EXPECT_NEAR(t.GetScourDepth(), 1.70, 0.01);
  // The entered hydraulic radius stays: the slope does not use it.
  EXPECT_EQ(t.m_r, 7.0);
  // Nothing of the armoring ran.
  EXPECT_EQ(t.GetD50CriticalForMovement(), 0.0);
  EXPECT_EQ(t.m_tau, 0.0);
}

TEST(BSClongTerm, UserDefinedTransportCapacityIsKept) {
  EBSClongTerm t = ScourCases::TransportEqualsSupply();
  t.m_userDefinedQs = true;
  t.m_qs = 0.001;
  ASSERT_TRUE(t.Compute());
  EXPECT_EQ(t.m_qs, 0.001);
  EXPECT_NEAR(t.GetSlopeStable(), 0.000445, 0.000001);
  EXPECT_NEAR(t.GetScourDepth(), 1.56, 0.01);
  t.m_qs = 0.0;
  EXPECT_FALSE(t.CheckInput());
}

TEST(BSClongTerm, ReducedSupply) {
  EBSClongTerm t = ScourCases::TransportEqualsSupply();
  t.m_slopeEquation = 3;
  t.m_supplyFuture = 50.0;
  t.m_supplyCurrent = 100.0;
  ASSERT_TRUE(t.Compute());
  EXPECT_NEAR(t.GetSlopeStable(), 0.001344, 0.000001);
  EXPECT_NEAR(t.GetScourDepth(), 0.66, 0.01);
}

TEST(BSClongTerm, AllMethodsKeepEachMethodsResults) {
  EBSClongTerm t = ScourCases::L1AndL3();
  ASSERT_TRUE(t.Compute());
  EXPECT_NEAR(t.GetD50CriticalForMovement(), 0.5531, 0.0001);
  EXPECT_NEAR(t.GetArmorThickness(), 1.66, 0.01);
  EXPECT_NEAR(t.GetArmoringDegradation(), 3.87, 0.01);
  EXPECT_NEAR(t.GetSlopeStable(), 0.000115, 0.000001);
  EXPECT_NEAR(t.GetSlopeDegradation(), 2.31, 0.01);
  EXPECT_NEAR(t.GetScourDepth(), 2.31, 0.01);

  // Shields' slope equation uses D90 without taking over Dc.
  t.m_slopeEquation = 0;
  ASSERT_TRUE(t.Compute());
  EXPECT_NEAR(t.GetD50CriticalForMovement(), 0.5531, 0.0001);
  EXPECT_NEAR(t.GetSlopeStable(), 0.0000566, 0.0000001);
  EXPECT_NEAR(t.GetSlopeDegradation(), 2.42, 0.01);
}

TEST(BSClongTerm, AllMethodsDemandBothParts) {
  EBSClongTerm t = ScourCases::L1AndL3();
  t.m_d84 = 0.0;  // armoring input missing
  EXPECT_FALSE(t.CheckInput());
  t = ScourCases::L1AndL3();
  t.m_d90 = 0.0;  // slope input missing
  EXPECT_FALSE(t.CheckInput());
}

TEST(BSClongTerm, PercentCoarserAtTheLimits) {
  for (const double percent : {100.0, 0.0, -5.0}) {
    EBSClongTerm t = ScourCases::L1();
    t.m_percentCoarser = percent;
    EXPECT_FALSE(t.Compute()) << percent;
    EXPECT_EQ(t.GetScourDepth(), 0.0) << percent;
    EXPECT_NEAR(t.GetD50CriticalForMovement(), 0.5531, 0.0001) << percent;
  }
}

TEST(BSClongTerm, RefusedInputs) {
  struct Case {
    const char* what;
    void (*spoil)(EBSClongTerm&);
  };
  const Case cases[] = {
      {"unit weights equal", [](EBSClongTerm& t) { t.m_gammaS = t.m_gammaW; }},
      {"roughness above the depth", [](EBSClongTerm& t) { t.m_d84 = 19.0 * 12.27 / 3.5; }},
      {"method outside the list", [](EBSClongTerm& t) { t.m_methodIndex = 3; }},
      {"slope equation outside the list", [](EBSClongTerm& t) { t.m_slopeEquation = 4; }},
      {"no Shields parameter", [](EBSClongTerm& t) { t.m_shields = 0.0; }},
  };
  for (const Case& test : cases) {
    EBSClongTerm t = ScourCases::L1();
    test.spoil(t);
    EXPECT_FALSE(t.Compute()) << test.what;
    EXPECT_EQ(t.GetD50CriticalForMovement(), 0.0) << test.what;
  }
  EBSClongTerm t = ScourCases::TransportEqualsSupply();
  t.m_d50 = UnitConverter::ConvertUnits("mm", "ft", 0.07);
  EXPECT_FALSE(t.CheckInput());
}

TEST(BSClongTerm, OverflowClearsTheSlopeResults) {
  EBSClongTerm t = ScourCases::L1AndL3();
  t.m_methodIndex = 1;
  t.m_q = 1e-300;
  t.m_d50 = 1e300;
  EXPECT_FALSE(t.Compute());
  EXPECT_EQ(t.GetSlopeStable(), 0.0);
  EXPECT_EQ(t.GetScourDepth(), 0.0);
}

TEST(BSClongTerm, PoundsPerSquareFootConvertToPascals) {
  EXPECT_NEAR(UnitConverter::ConvertUnits("lb/ft2", "Pa", 1.0), 47.88, 0.01);
  // The shear results (the boundary shear) convert by the labels of the shear's unit.
  EXPECT_NEAR(UnitConverter::ConvertUnits(DisplayUnits::kShear.usConvert,
                                          DisplayUnits::kShear.siConvert, 1.0),
              47.88, 0.01);
}

// The armor thickness factor is one of the choices 1, 2 and 3; any other is refused
// with a message and the armoring results are cleared.
TEST(BSClongTerm, ArmorFactorOutsideItsChoicesIsRefused) {
  for (const int factor : {0, -1, 4, 5}) {
    SCOPED_TRACE(factor);
    EBSClongTerm t = ScourCases::L1AndL3();
    ASSERT_TRUE(t.Compute());
    t.m_armorFactor = factor;
    TestSupport::MessageCollector messages;
    EXPECT_FALSE(t.CheckInput());
    EXPECT_FALSE(t.Compute());
    ASSERT_EQ(messages.Messages().size(), 1U);
    EXPECT_NE(messages.Messages()[0].text.find("armor thickness factor of 1, 2 or 3"),
              std::string::npos);
    EXPECT_EQ(t.GetArmorThickness(), 0.0);
    EXPECT_EQ(t.GetArmoringDegradation(), 0.0);
    EXPECT_EQ(t.GetD50CriticalForMovement(), 0.0);
    EXPECT_EQ(t.GetScourDepth(), 0.0);
  }
  // The slope method alone does not use the factor.
  EBSClongTerm slope = ScourCases::TransportEqualsSupply();
  slope.m_armorFactor = 0;
  EXPECT_TRUE(slope.Compute());
  for (const int factor : {1, 2, 3}) {
    EBSClongTerm t = ScourCases::L1();
    t.m_armorFactor = factor;
    ASSERT_TRUE(t.Compute());
    EXPECT_DOUBLE_EQ(t.GetArmorThickness(), factor * t.GetD50CriticalForMovement());
  }
}

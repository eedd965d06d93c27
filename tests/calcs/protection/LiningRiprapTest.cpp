/*
 * Sizes riprap on hand-worked trapezoids and compares shears, factors and stable stone sizes with
 * fixed numbers. Each case builds a lining through MakeStone, changes inputs if needed, runs
 * ComputeData, and only then reads the result fields. The cases run from a mild slope through
 * steep slopes and sides at or beyond the angle of repose to inputs that must be refused.
 */
#include <gtest/gtest.h>

#include "calcs/protection/LiningRiprap.h"
#include "tests/calcs/protection/LiningTestSupport.h"

using LiningCalcs::ELiningRiprap;
using LiningTest::ExpectNear;

namespace {

// The stone of the independent cases: D50 0.5 ft angular, 165 lb/ft^3, SF 1.
ELiningRiprap MakeStone(double b, double z, double y, double s, double q, double d50 = 0.5) {
  ELiningRiprap lining;
  lining.m_d50 = d50;
  LiningTest::HandOverTrapezoid(lining, b, z, y, s, q);
  return lining;
}

}  // namespace

TEST(LiningRiprap, CaseAIsStableEverywhere) {
  ELiningRiprap lining = MakeStone(4.0, 3.0, 1.2, 0.02, 50.0);
  // The radius must be set before ComputeData. With a top width of 4 + 2 x 3 x 1.2 = 11.2 ft,
  // radius over width is 5.357, which gives the bend factor 1.485931 below.
  lining.m_curvatureRadius = 60.0;
  ASSERT_TRUE(lining.ComputeData(false));
  ExpectNear(lining.m_manningsN, 0.0754019);
  ExpectNear(lining.m_shearVelocity, 0.879090);
  ExpectNear(lining.m_shieldsParameter, 0.047);
  ExpectNear(lining.m_reynoldsSafetyFactor, 1.0);
  // 62.4 x 1.2 x 0.02 = 1.4976 lb/ft^2, against 0.047 x (165 - 62.4) x 0.5 = 2.4111 permissible.
  // The stable size scales the stone by their ratio: 0.5 x 1.4976 / 2.4111 = 0.310564 ft.
  ExpectNear(lining.m_maxShear, 1.4976);
  ExpectNear(lining.m_permissibleShear, 2.4111);
  ExpectNear(lining.m_stableD50, 0.310564);
  ExpectNear(lining.m_k1, 0.868);
  ExpectNear(lining.m_k2, 0.876959);
  ExpectNear(lining.m_permissibleSideShear, 2.114435);
  // The bed size times k1 / k2: 0.310564 x 0.868 / 0.876959.
  ExpectNear(lining.m_stableSideD50, 0.307391);
  ExpectNear(lining.m_bendFactor, 1.485931);
  ExpectNear(lining.m_bendShear, 2.225330);
  ExpectNear(lining.m_bendProtectionLength, 6.01666);
  ExpectNear(lining.m_superelevation, 0.174386);
  EXPECT_TRUE(lining.m_straightStable);
  EXPECT_TRUE(lining.m_sideStable);
  EXPECT_TRUE(lining.m_bendStable);
  EXPECT_TRUE(lining.m_bendSideStable);
  EXPECT_TRUE(lining.m_stable);
  EXPECT_TRUE(lining.CheckStability());
}

TEST(LiningRiprap, SteepSlopeValueGovernsCaseB) {
  ELiningRiprap lining = MakeStone(4.0, 3.0, 0.6, 0.08, 50.0);
  ASSERT_TRUE(lining.ComputeData(false));
  ExpectNear(lining.m_maxShear, 2.9952);
  ExpectNear(lining.m_permissibleShear, 2.494262);
  EXPECT_FALSE(lining.m_straightStable);
  // With k2 at 1, the side size is just 0.868 x 0.621203 = 0.539204 ft.
  EXPECT_EQ(lining.m_k2, 1.0);
  ExpectNear(lining.m_stableD50, 0.621203);
  ExpectNear(lining.m_stableSideD50, 0.539204);
  EXPECT_FALSE(lining.m_stable);

  ELiningRiprap steeper = MakeStone(4.0, 3.0, 0.6, 0.12, 50.0);
  ASSERT_TRUE(steeper.ComputeData(false));
  ExpectNear(steeper.m_permissibleShear, 2.804317);
}

TEST(LiningRiprap, RectangleUsesTheFlatValueAtEverySlope) {
  ELiningRiprap lining = MakeStone(4.0, 0.0, 1.2, 0.12, 50.0);
  ASSERT_TRUE(lining.ComputeData(false));
  // 4.011742 / (102.6 x 0.5) is a Shields parameter of about 0.0782, so the flat value still rises
  // above the 0.047 of case A.
  ExpectNear(lining.m_permissibleShear, 4.011742);
}

TEST(LiningRiprap, SideShearRatioFollowsTheSideSlope) {
  struct Case {
    double z, k1;
  };
  const Case cases[] = {{1.49, 0.77}, {1.5, 0.769}, {5.0, 1.0}, {6.0, 1.0}};
  for (const Case& c : cases) {
    ELiningRiprap lining = MakeStone(4.0, c.z, 1.2, 0.02, 50.0);
    ASSERT_TRUE(lining.ComputeData(false));
    ExpectNear(lining.m_k1, c.k1);
  }
}

TEST(LiningRiprap, SideSteeperThanReposeHoldsNoStone) {
  ELiningRiprap lining = MakeStone(4.0, 1.1, 1.2, 0.02, 50.0);
  ASSERT_TRUE(lining.ComputeData(false));
  EXPECT_EQ(lining.m_k2, 0.0);
  EXPECT_FALSE(lining.m_sideStable);
  // The bed alone would hold, 1.4976 against 2.4111 lb/ft^2, so the side decides the overall
  // result.
  EXPECT_FALSE(lining.m_stable);
  // A k2 of zero cannot divide, so 0.01 stands in its place, giving about 23.9 ft.
  ExpectNear(lining.m_stableSideD50, 100.0 * 0.77 * 0.310564);
}

TEST(LiningRiprap, SideAtExactlyTheAngleOfReposeCountsAsSteeper) {
  // Z = 1/tan(41.15 deg) puts the side exactly at the repose angle of 0.5 ft angular stone.
  const double z = 1.0 / std::tan(41.15 * M_PI / 180.0);
  ELiningRiprap lining = MakeStone(4.0, z, 1.2, 0.02, 50.0);
  ASSERT_TRUE(lining.ComputeData(false));
  // Rounding at the limit could leave a tiny k2 or the root of a negative number, so exact zero is
  // required.
  EXPECT_EQ(lining.m_k2, 0.0);
  EXPECT_TRUE(std::isfinite(lining.m_stableSideD50));
  ExpectNear(lining.m_stableSideD50, lining.m_stableD50 * lining.m_k1 / 0.01);
  EXPECT_FALSE(lining.m_stable);
}

TEST(LiningRiprap, NoStableSizeWhenNoStoneHoldsOnTheSide) {
  ELiningRiprap lining = MakeStone(4.0, 1.4, 3.0, 0.08, 300.0, 1.0);
  ASSERT_TRUE(lining.ComputeData(false));
  EXPECT_EQ(lining.m_permissibleShear, 0.0);
  // Zero here means that no size was found, not that very small stone would do.
  EXPECT_EQ(lining.m_stableD50, 0.0);
  EXPECT_FALSE(lining.m_straightStable);
  EXPECT_FALSE(lining.m_stable);
}

TEST(LiningRiprap, InputCheckRefusesValuesThatGiveNonsense) {
  struct Case {
    const char* what;
    void (*spoil)(ELiningRiprap&);
  };
  const Case cases[] = {
      {"safety factor 0", [](ELiningRiprap& l) { l.m_safetyFactor = 0.0; }},
      {"top width 0", [](ELiningRiprap& l) { l.m_topWidth = 0.0; }},
      {"area 0", [](ELiningRiprap& l) { l.m_area = 0.0; }},
      {"hydraulic radius 0", [](ELiningRiprap& l) { l.m_hydraulicRadius = 0.0; }},
      {"depth 0", [](ELiningRiprap& l) { l.m_depth = 0.0; }},
      {"water weight 0", [](ELiningRiprap& l) { l.m_gammaWater = 0.0; }},
      {"stone as light as water", [](ELiningRiprap& l) { l.m_gammaStone = 62.4; }},
      {"shape 5", [](ELiningRiprap& l) { l.m_shapeFactor = 5; }},
      {"no geometry", [](ELiningRiprap& l) { l.m_geometryComputed = false; }},
  };
  for (const Case& c : cases) {
    ELiningRiprap lining = MakeStone(4.0, 3.0, 1.2, 0.02, 50.0);
    lining.m_curvatureRadius = 60.0;
    // A good run first fills the results, so the zeros expected after the refused run prove that
    // old values were cleared.
    ASSERT_TRUE(lining.ComputeData(false));
    c.spoil(lining);
    EXPECT_FALSE(lining.ComputeData(false)) << c.what;
    EXPECT_EQ(lining.m_manningsN, 0.0) << c.what;
    EXPECT_EQ(lining.m_permissibleShear, 0.0) << c.what;
    EXPECT_EQ(lining.m_stableD50, 0.0) << c.what;
    EXPECT_EQ(lining.m_bendShear, 0.0) << c.what;
    EXPECT_FALSE(lining.m_stable) << c.what;
    EXPECT_FALSE(lining.m_sideStable) << c.what;
    // The refused run clears results but keeps the stone size entered.
    EXPECT_EQ(lining.m_d50, 0.5) << c.what;
  }
}

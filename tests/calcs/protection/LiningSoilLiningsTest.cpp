/*
 * Checks the grass and RECP linings against worked values of roughness, permissible shear,
 * effective shear and bend stability. Each computing case starts from a lining whose channel
 * hydraulics are already handed over, changes some inputs, calls ComputeData and reads the result
 * fields, so no search for a depth takes part. Several cases compute the same object twice, which
 * shows that a later call replaces or clears the earlier results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calcs/protection/LiningRECP.h"
#include "calcs/protection/LiningVegetation.h"
#include "tests/calcs/protection/LiningTestSupport.h"

using LiningCalcs::ELiningRECP;
using LiningCalcs::ELiningVegetation;
using LiningTest::ExpectNear;

namespace {

// The channel of case V at its settled depth: B 4 ft, Z 3, S 0.005, Q 20 cfs.
ELiningVegetation MakeCaseV() {
  ELiningVegetation lining;
  LiningTest::HandOverTrapezoid(lining, 4.0, 3.0, 1.42817, 0.005, 20.0);
  return lining;
}

}  // namespace

// Both soil values fit a default D75 of 0.1: 0.026 x 0.1^(1/6) = 0.0177136 and 0.4 x 0.1 = 0.04.
// The n follows from Cn and the mean boundary shear: R = 0.90786 ft gives 62.4 x 0.90786 x 0.005 =
// 0.28325 lb/ft^2, and 0.213 x 0.165205 x 0.28325^-0.4 = 0.0583.
TEST(LiningVegetation, DefaultsGiveTheGrassAndSoilRoughness) {
  ELiningVegetation lining = MakeCaseV();
  ASSERT_TRUE(lining.ComputeData(false));
  ExpectNear(lining.m_cn, 0.165205);
  ExpectNear(lining.m_cn, 0.237 * std::pow(9.0, 0.1) * std::pow(0.333, 0.528));
  ExpectNear(lining.m_soilRoughness, 0.0177136);
  ExpectNear(lining.m_permissibleShear, 0.04);
  ExpectNear(lining.m_manningsN, 0.0582819, 2e-4);
}

TEST(LiningVegetation, SoilShearAndRoughnessByD75) {
  struct Case {
    double d75, shear, roughness;
  };
  // D75 0.05 already belongs to the coarse side of the step: its roughness is 0.0158, while 0.049
  // takes the fixed 0.016. The permissible shear is 0.4 x D75 from there up and stays at 0.02
  // below, where 0.4 x 0.049 would give 0.0196.
  const Case cases[] = {{0.05, 0.02, 0.026 * std::pow(0.05, 1.0 / 6.0)},
                        {0.049, 0.02, 0.016},
                        {0.5, 0.2, 0.026 * std::pow(0.5, 1.0 / 6.0)}};
  for (const Case& c : cases) {
    ELiningVegetation lining = MakeCaseV();
    lining.m_d75 = c.d75;
    ASSERT_TRUE(lining.ComputeData(false));
    ExpectNear(lining.m_permissibleShear, c.shear);
    ExpectNear(lining.m_soilRoughness, c.roughness);
  }
}

TEST(LiningVegetation, CohesiveSoilNeedsNoD75) {
  ELiningVegetation lining = MakeCaseV();
  lining.m_cohesive = true;
  // A D75 of 0 is accepted once the soil is cohesive, because the shear then comes from the
  // plasticity index and void ratio: 502.95 x 1.243225 x 0.0001 = 0.0625280.
  lining.m_d75 = 0.0;
  lining.SetPlasticityIndex(15.0);
  lining.m_voidRatio = 0.5;
  ASSERT_TRUE(lining.ComputeData(false));
  ExpectNear(lining.m_permissibleShear, 0.0625280);
  ExpectNear(lining.m_permissibleShear,
             (1.07 * 225 + 14.3 * 15 + 47.7) * std::pow(1.42 - 0.305, 2) * 0.0001);
  EXPECT_EQ(lining.m_soilRoughness, 0.016);
}

TEST(LiningVegetation, CoverFactorByConditionAndGrowthForm) {
  ELiningVegetation lining;
  lining.m_condition = 4;
  lining.m_growthForm = 1;
  lining.SetCoverFactor();
  EXPECT_DOUBLE_EQ(lining.m_cf, 0.41);
  // A code outside its list (kept as read from a file) leaves Cf as it stands.
  lining.m_growthForm = 7;
  lining.SetCoverFactor();
  EXPECT_DOUBLE_EQ(lining.m_cf, 0.41);
  // Now the growth form is valid and the condition is not, so either code alone is shown to block
  // the lookup.
  lining.m_growthForm = 2;
  lining.m_condition = 9;
  lining.SetCoverFactor();
  EXPECT_DOUBLE_EQ(lining.m_cf, 0.41);
}

TEST(LiningVegetation, BendIsTestedAgainstTheVegetationsPermissibleShear) {
  ELiningVegetation lining = MakeCaseV();
  lining.m_curvatureRadius = 30.0;
  ASSERT_TRUE(lining.ComputeData(false));
  // With Cf 0.75 the soil's 0.04 becomes 0.04 / 0.25 x (0.0582819 / 0.0177136)^2 = 1.732. The
  // effective shear uses the same factors the other way: 0.4456 x 0.25 / 10.826 = 0.0103. The bend
  // raises the 0.4456 at the bed by about 1.93 to 0.86.
  ExpectNear(lining.m_vegetationPermissibleShear, 1.73210, 2e-4);
  ExpectNear(lining.m_effectiveShear, 0.0102901, 5e-4);
  ExpectNear(lining.m_bendShear, 0.859945, 2e-4);
  // The bare soil (0.04) would fail this bend; the vegetation holds it.
  EXPECT_LT(lining.m_permissibleShear, lining.m_bendShear);
  EXPECT_TRUE(lining.m_bendStable);
  EXPECT_TRUE(lining.m_stable);
  ExpectNear(lining.m_permissibleShear, 0.04);

  lining.m_safetyFactor = 2.1;  // 2.1 x 0.86 > 1.73: the bend now fails, the straight reach holds
  ASSERT_TRUE(lining.ComputeData(false));
  // The straight reach has room left: 2.1 x 0.4456 = 0.936 is under 1.73, and 2.1 x 0.0103 = 0.022
  // is under 0.04. The failed bend alone is enough to clear m_stable.
  EXPECT_TRUE(lining.m_straightStable);
  EXPECT_FALSE(lining.m_bendStable);
  EXPECT_FALSE(lining.m_stable);
  EXPECT_FALSE(lining.CheckStability());
}

TEST(LiningVegetation, InputCheckRefusesValuesThatGiveNonsense) {
  struct Case {
    const char* what;
    void (*spoil)(ELiningVegetation&);
  };
  const Case cases[] = {
      {"safety factor 0.5", [](ELiningVegetation& l) { l.m_safetyFactor = 0.5; }},
      {"cover factor 1", [](ELiningVegetation& l) { l.m_cf = 1.0; }},
      {"condition 5", [](ELiningVegetation& l) { l.m_condition = 5; }},
      {"condition -1", [](ELiningVegetation& l) { l.m_condition = -1; }},
      {"top width 0", [](ELiningVegetation& l) { l.m_topWidth = 0.0; }},
      {"cohesive without void ratio",
       [](ELiningVegetation& l) {
         l.m_cohesive = true;
         l.m_plasticityIndex = 10.0;
       }},
  };
  for (const Case& c : cases) {
    ELiningVegetation lining = MakeCaseV();
    // This first pass fills the results, so the zeros and false flags below show that a refused
    // input clears them instead of leaving the last good values. A cover factor of 1 would make
    // the divisor 1 - Cf zero.
    ASSERT_TRUE(lining.ComputeData(false));
    c.spoil(lining);
    EXPECT_FALSE(lining.ComputeData(false)) << c.what;
    EXPECT_EQ(lining.m_manningsN, 0.0) << c.what;
    EXPECT_EQ(lining.m_vegetationPermissibleShear, 0.0) << c.what;
    EXPECT_FALSE(lining.m_stable) << c.what;
    EXPECT_FALSE(lining.m_straightStable) << c.what;
  }
}

namespace {

// Depth 1 ft, slope 0.01 and a hydraulic radius of 0.8 ft (tau_o 0.4992 lb/ft^2).
ELiningRECP MakeProduct() {
  ELiningRECP lining;
  lining.SetChannelInput(4.0, 0.0, 0.0, 0.01, 1.0, 20.0, false);
  // The hydraulics are given outright: area 4 over perimeter 5 is the radius 0.8, and 20 / 4 is
  // the velocity 5.
  lining.SetChannelHydraulics(4.0, 5.0, 0.8, 5.0, 4.0);
  lining.m_geometryComputed = true;
  lining.m_shearRECP = 2.0;
  lining.m_d75 = 0.5;
  return lining;
}

}  // namespace

TEST(LiningRECP, PermissibleAndEffectiveShearOfTheProduct) {
  ELiningRECP lining = MakeProduct();
  ExpectNear(lining.m_manningsN, 0.025);
  ASSERT_TRUE(lining.ComputeData(false));
  ExpectNear(lining.m_permissibleShear, 0.2);
  ExpectNear(lining.m_maxShear, 0.624);
  // The product's share is tau_l / 4.3 = 0.4651. The permissible shear is 0.2 / 0.07 + 0.4651 =
  // 3.3223, and the effective shear is (0.624 - 0.4651) x 0.07 = 0.01112.
  ExpectNear(lining.m_recpPermissibleShear, 3.32226);
  ExpectNear(lining.m_effectiveShear, 0.0111219);
  EXPECT_TRUE(lining.m_stable);
  EXPECT_EQ(lining.m_manningsN, 0.025);

  lining.m_shearRECP = 4.3 * 0.624 * 1.1;  // design shear below tau_l / 4.3
  ASSERT_TRUE(lining.ComputeData(false));
  // Here tau_l / 4.3 is 0.6864, more than the 0.624 at the bed, and the negative difference is
  // held at 0.
  EXPECT_EQ(lining.m_effectiveShear, 0.0);
}

TEST(LiningRECP, ManufacturerDataGiveAPowerLawOfTheBoundaryShear) {
  ELiningRECP lining = MakeProduct();
  lining.m_manningsRange = true;
  lining.m_shearMid = 2.0;
  lining.m_manningsLow = 0.04;
  lining.m_manningsMid = 0.03;
  lining.m_manningsUp = 0.02;
  ASSERT_TRUE(lining.ComputeData(false));
  ExpectNear(lining.m_meanBoundaryShear, 0.4992);
  // The curve passes through the middle point, n 0.03 at shear 2.0, with an exponent near -0.493:
  // 0.03 x (0.4992 / 2)^-0.493 = 0.0595. The n lies above m_manningsLow because 0.4992 is far
  // below the middle shear.
  ExpectNear(lining.m_manningsN, 0.0594537);

  // Three equal values make the exponent 0, so n no longer depends on the shear.
  lining.m_manningsLow = lining.m_manningsUp = 0.03;
  ASSERT_TRUE(lining.ComputeData(false));
  ExpectNear(lining.m_manningsN, 0.03);
}

TEST(LiningRECP, ProductTypeSetsItsDefaultN) {
  ELiningRECP lining;
  const double expected[] = {0.025, 0.035, 0.03};
  for (int type = 0; type < 3; ++type) {
    lining.SetRECPType(type);
    EXPECT_EQ(lining.m_manningsN, expected[type]);
  }
  // An unknown type is kept as given, and n stays at the 0.03 that type 2 left.
  lining.SetRECPType(4);
  EXPECT_EQ(lining.m_recpType, 4);
  EXPECT_EQ(lining.m_manningsN, 0.03);
}

TEST(LiningRECP, BendIsTestedAgainstTheProductsPermissibleShear) {
  ELiningRECP lining = MakeProduct();
  lining.m_curvatureRadius = 4.0;  // Kb 2: bend shear 1.248, soil 0.2, product 3.32
  ASSERT_TRUE(lining.ComputeData(false));
  ExpectNear(lining.m_bendShear, 1.248);
  EXPECT_TRUE(lining.m_bendStable);
  EXPECT_TRUE(lining.m_stable);
}

// The soil is the one of the grass case and gives the same shear, so the soil relation does not
// depend on the lining above it.
TEST(LiningRECP, CohesiveSoilNeedsNoD75) {
  ELiningRECP lining = MakeProduct();
  lining.m_cohesive = true;
  lining.m_d75 = 0.0;
  lining.SetPlasticityIndex(15.0);
  lining.m_voidRatio = 0.5;
  ASSERT_TRUE(lining.ComputeData(false));
  ExpectNear(lining.m_permissibleShear, 0.0625280);
}

TEST(LiningRECP, InputCheckRefusesValuesThatGiveNonsense) {
  struct Case {
    const char* what;
    void (*spoil)(ELiningRECP&);
  };
  const Case cases[] = {
      {"safety factor 0", [](ELiningRECP& l) { l.m_safetyFactor = 0.0; }},
      {"depth 0", [](ELiningRECP& l) { l.m_depth = 0.0; }},
      {"rising n",
       [](ELiningRECP& l) {
         l.m_manningsLow = 0.02;
         l.m_manningsUp = 0.04;
       }},
      {"mid shear 0", [](ELiningRECP& l) { l.m_shearMid = 0.0; }},
      {"water weight 0", [](ELiningRECP& l) { l.m_gammaWater = 0.0; }},
  };
  for (const Case& c : cases) {
    ELiningRECP lining = MakeProduct();
    // With manufacturer data on, n is a result, so a refusal must set it to 0 as well. The valid
    // set falls from low to up; the "rising n" case turns that order round.
    lining.m_manningsRange = true;
    lining.m_shearMid = 2.0;
    lining.m_manningsLow = 0.04;
    lining.m_manningsMid = 0.03;
    lining.m_manningsUp = 0.02;
    ASSERT_TRUE(lining.ComputeData(false));
    c.spoil(lining);
    EXPECT_FALSE(lining.ComputeData(false)) << c.what;
    EXPECT_EQ(lining.m_manningsN, 0.0) << c.what;
    EXPECT_EQ(lining.m_recpPermissibleShear, 0.0) << c.what;
    EXPECT_FALSE(lining.m_stable) << c.what;
  }
  ELiningRECP entered = MakeProduct();
  ASSERT_TRUE(entered.ComputeData(false));
  entered.m_safetyFactor = 0.0;
  EXPECT_FALSE(entered.ComputeData(false));
  EXPECT_EQ(entered.m_manningsN, 0.025);  // an entered n is an input
}

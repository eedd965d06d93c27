/*
 * Checks the pier scour calculation in US units, from the lists offered for each method to the
 * complete depths. m_methodIndex selects complex piers (0), HEC-18 (1), Florida DOT (2) or All
 * Methods (3), and Compute() checks the inputs before it fills the result fields the getters read.
 * The complex method adds up the stem, the pile cap or footing, and the pile group, where each
 * part works with the depth left by the parts before it. Other tests fix the limits at which a
 * factor is clamped, a method leaves its range or an input is refused with a message.
 */
#include "calcs/scour/BSCPier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/UnitConverter.h"
#include "tests/calcs/scour/ScourPageCases.h"
#include "tests/common/TestSupport.h"

using BridgeScour::EBSCPier;

TEST(BSCPier, DefaultsAndLists) {
  EBSCPier p;
  EXPECT_EQ(p.m_methodIndex, 1);
  EXPECT_EQ(p.m_noseShape, 1);
  EXPECT_EQ(p.m_g, 32.2);
  // Pi is kept to five decimals in the class, and the comparison is exact, so a more precise
  // constant fails here.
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
  // The Florida method offers the first three shapes of the full list in the same order, so a
  // stored shape index keeps its meaning when the method changes. It has no bed conditions at all.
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
  // The slightly negative minimum lets a D50 of 0 pass, which the complex method accepts: the wide
  // pier factor is then left out.
  EXPECT_EQ(p.GetMinD50(), -1e-08);
  EXPECT_EQ(p.GetMaxD50(), std::numeric_limits<double>::max());
  p.m_methodIndex = 2;
  EXPECT_NEAR(p.GetMinD50(), 0.1 / 304.8, 1e-15);
  EXPECT_NEAR(p.GetMaxD50(), 100.0 / 304.8, 1e-12);
}

TEST(BSCPier, AlignedRoundNoseAndFinalDepth) {
  EBSCPier p;
  // The nose counts as aligned below 1 degree, with 1 degree itself excluded. A new pier already
  // has the round nose, so the angle is the first thing to vary here.
  p.m_theta = 0.99;
  EXPECT_TRUE(p.IsAlignedRoundNose());
  p.m_theta = 1.0;
  EXPECT_FALSE(p.IsAlignedRoundNose());
  p.m_theta = 0.0;
  p.m_noseShape = 0;
  EXPECT_FALSE(p.IsAlignedRoundNose());
  // The final depth is the smaller of the HEC-18 depth and the maximum: 9.86 is cut to 9.6, an
  // equal value passes, and 5.0 stays as it is.
  p.m_ysHec18 = 9.86;
  p.m_maxScour = 9.6;
  EXPECT_EQ(p.GetFinalScourDepthForHec18(), 9.6);
  p.m_ysHec18 = 9.6;
  EXPECT_EQ(p.GetFinalScourDepthForHec18(), 9.6);
  p.m_ysHec18 = 5.0;
  EXPECT_EQ(p.GetFinalScourDepthForHec18(), 5.0);
}

namespace {

// Complex pier, exposed 20 ft pile cap on 2 rows of 3 piles, wide pier factor applied.
EBSCPier WideCapExample() {
  // The cap's underside is 2 ft above the bed and the cap is 4 ft thick, so its top lies at 6 ft.
  // Its 20 ft width against 10 ft of water is what brings in the wide pier factor. Several tests
  // below change one or two of these fields.
  EBSCPier p;
  p.m_methodIndex = 0;
  p.m_width = 4.0;
  p.m_f = 4.0;
  p.m_h0 = 2.0;
  p.m_t = 4.0;
  p.m_bpc = 20.0;
  p.m_y1 = 10.0;
  p.m_v1 = 5.0;
  p.m_pileWidth = 1.5;
  p.m_rows = 2;
  p.m_columns = 3;
  p.m_s = 6.0;
  p.m_d50 = 0.002;
  return p;
}

// Florida DOT, square nose, 4 ft by 48 ft.
EBSCPier FdotExample() {
  // The length of twelve widths matters as soon as the flow is skewed, since the projected width
  // then grows quickly with the angle.
  EBSCPier p;
  p.m_methodIndex = 2;
  p.m_noseShape = BridgeScour::kSquareNose;
  p.m_width = 4.0;
  p.m_length = 48.0;
  p.m_y1 = 10.2;
  p.m_v1 = 11.02;
  p.m_d50 = 0.024;
  return p;
}

}  // namespace

TEST(BSCPier, Hec18AlignedAndSkewed) {
  EBSCPier p = ScourCases::P1();
  ASSERT_TRUE(p.Compute());
  EXPECT_NEAR(p.GetFroudeNumberUpstream(), 0.61, 0.01);
  EXPECT_DOUBLE_EQ(p.GetFactorForAngleOfAttackOfFlow(), 1.0);
  EXPECT_NEAR(p.GetScourDepthForHec18(), 9.86, 0.01);
  // The limit is 2.4 pier widths, 9.6 ft, a little under the computed 9.86 ft, so the final depth
  // below shows the cut.
  EXPECT_DOUBLE_EQ(p.GetMaxScourDepth(), 2.4 * 4.0);
  EXPECT_DOUBLE_EQ(p.GetFinalScourDepthForHec18(), 9.6);
  p.m_theta = 20.0;
  ASSERT_TRUE(p.Compute());
  EXPECT_DOUBLE_EQ(p.m_k1, 1.0);
  EXPECT_NEAR(p.GetFactorForAngleOfAttackOfFlow(), 2.83, 0.01);
  // With the shape factor at 1.0 in both runs, the angle factor alone separates the two depths:
  // 9.86 · 2.83 is about 27.9 ft.
  EXPECT_NEAR(p.GetScourDepthForHec18(), 27.94, 0.01);
}

TEST(BSCPier, NoseShapeFactorKeepsTheShapeUpToFiveDegrees) {
  EBSCPier p = ScourCases::P1();
  p.m_noseShape = BridgeScour::kSquareNose;
  // Exactly 5 degrees still uses the shape's own factor. Beyond that the angle factor takes over
  // and the shape counts as 1.0, or the two effects would be applied together.
  p.m_theta = 5.0;
  ASSERT_TRUE(p.Compute());
  EXPECT_DOUBLE_EQ(p.m_k1, 1.1);
  p.m_theta = 5.001;
  ASSERT_TRUE(p.Compute());
  EXPECT_DOUBLE_EQ(p.m_k1, 1.0);
  p.m_noseShape = BridgeScour::kSharpNose;
  p.m_theta = 0.0;
  ASSERT_TRUE(p.Compute());
  EXPECT_DOUBLE_EQ(p.m_k1, 0.9);
}

TEST(BSCPier, AngleFactorIsClampedToTheTables) {
  struct Case {
    double theta;
    double lengthRatio;
    double k2;  // HEC-18 table 7.2 by hand
  };
  // Length ratios outside 4 to 12 use the nearest table and angles over 90 degrees use the 90
  // degree value. Between entries the factor is linear: at 30 degrees, a ratio of 6 lies halfway
  // between 2.0 for 4 and 2.75 for 8, which gives 2.375.
  for (const Case& test : {Case{0.0, 2.0, 1.0}, Case{0.0, 20.0, 1.0}, Case{30.0, 2.0, 2.0},
                           Case{30.0, 20.0, 3.5}, Case{120.0, 4.0, 2.5}, Case{120.0, 14.0, 5.0},
                           Case{30.0, 6.0, 2.375}, Case{22.5, 12.0, 3.0}}) {
    EBSCPier p = ScourCases::P1();
    p.m_theta = test.theta;
    p.m_length = test.lengthRatio * p.m_width;
    ASSERT_TRUE(p.Compute()) << test.theta;
    EXPECT_NEAR(p.GetFactorForAngleOfAttackOfFlow(), test.k2, 1e-12)
        << test.theta << " " << test.lengthRatio;
  }
}

TEST(BSCPier, GroupOfCylindersRules) {
  EBSCPier p = ScourCases::P1();
  p.m_noseShape = BridgeScour::kGroupOfCylinders;
  // A length of 0 shows that a skewed group does not need one: with three columns the length ratio
  // is simply 3.
  p.m_length = 0.0;
  p.m_columns = 3;
  p.m_s = 20.0;  // s/a = 5: the group acts as a pier of length n a
  p.m_theta = 30.0;
  ASSERT_TRUE(p.Compute());
  // cos 30° + 3 sin 30° = 2.366, and raised to 0.65 that is about 1.75.
  const double skewed = std::pow(std::cos(M_PI / 6.0) + 3.0 * std::sin(M_PI / 6.0), 0.65);
  EXPECT_NEAR(p.GetFactorForAngleOfAttackOfFlow(), skewed, 1e-9);
  // Dividing the angle factor out leaves the depth the factor 1.2 is applied to in the next run.
  // It has to be taken before Compute overwrites the depth.
  const double base = p.GetScourDepthForHec18() / skewed;
  p.m_s = 20.04;  // s/a above 5: K2 = 1 and the factor 1.2
  ASSERT_TRUE(p.Compute());
  EXPECT_DOUBLE_EQ(p.GetFactorForAngleOfAttackOfFlow(), 1.0);
  EXPECT_NEAR(p.GetScourDepthForHec18(), 1.2 * base, 1e-9);
  // Up to 0.01° the group is aligned and needs its length.
  p.m_theta = 0.01;
  // Below the angle at which the formula for skewed groups starts, the factor comes from the
  // length tables, so the missing length now fails the check.
  EXPECT_FALSE(p.CheckInput());
  p.m_length = 4.0;
  ASSERT_TRUE(p.Compute());
  // The L/a = 4 table between 0° (1.0) and 15° (1.5).
  EXPECT_NEAR(p.GetFactorForAngleOfAttackOfFlow(), 1.0 + 0.5 * 0.01 / 15.0, 1e-12);
}

TEST(BSCPier, MaximumOfAnAlignedRoundNose) {
  EBSCPier p = ScourCases::P1();
  p.m_theta = 0.99;
  p.m_y1 = 10.0;
  // Sets the Froude number to exactly 0.8, where the lower limit of 2.4 widths still holds. One
  // percent more moves the limit to 3.0 widths, 12 ft.
  p.m_v1 = 0.8 * std::sqrt(32.2 * 10.0);
  ASSERT_TRUE(p.Compute());
  EXPECT_DOUBLE_EQ(p.GetMaxScourDepth(), 2.4 * 4.0);
  p.m_v1 *= 1.01;
  ASSERT_TRUE(p.Compute());
  EXPECT_DOUBLE_EQ(p.GetMaxScourDepth(), 3.0 * 4.0);
  p.m_theta = 1.0;
  // A marker value: at 1 degree the nose is not aligned, so Compute does not set a maximum and the
  // 7.0 has to be found again.
  p.m_maxScour = 7.0;
  ASSERT_TRUE(p.Compute());
  EXPECT_EQ(p.GetMaxScourDepth(), 7.0);
}

TEST(BSCPier, ComplexWithTheCapInTheBed) {
  EBSCPier p = ScourCases::P3();
  ASSERT_TRUE(p.Compute());
  EXPECT_EQ(p.m_pileCapInBed, 1);
  EXPECT_NEAR(p.GetCoefficientForHeightAboveBed(), 0.07, 0.01);
  EXPECT_NEAR(p.GetScourComponentForPierStem(), 0.64, 0.01);
  EXPECT_NEAR(p.GetFroudeNumberUpstream(), 0.58, 0.01);
  // With the cap in the bed the wide pier correction is not worked out: its velocity stays 0 and
  // its factor is the neutral 1.0.
  EXPECT_EQ(p.GetVelocityCriticalForMovement(), 0.0);
  EXPECT_EQ(p.GetWidePierCorrectionFactor(), 1.0);
  // The height of the footing's top is taken above the bed as lowered by half of the stem's scour,
  // so the 0.64 ft found above adds 0.32 ft to it.
  EXPECT_NEAR(p.GetDistanceFromBedToTopOfFooting(), 5.24, 0.01);
  EXPECT_NEAR(p.GetAverageVelocityFlowAtExposedFooting(), 9.80, 0.01);
  EXPECT_NEAR(p.GetScourComponentForPileCapOrFooting(), 14.79, 0.01);
  EXPECT_NEAR(p.GetScourDepthForComplex(), 15.44, 0.01);
  EXPECT_DOUBLE_EQ(p.GetScourDepthForComplex(),
                   p.GetScourComponentForPierStem() + p.GetScourComponentForPileCapOrFooting());
}

TEST(BSCPier, CapAtTheBedCountsAsInTheBed) {
  EBSCPier p = ScourCases::P3();
  // A cap whose underside is exactly at the bed belongs to the case of the cap in the bed, which
  // has no pile group part. The pile inputs may therefore be missing.
  p.m_h0 = 0.0;
  ASSERT_TRUE(p.Compute());  // no pile inputs needed
  EXPECT_EQ(p.m_pileCapInBed, 1);
  EXPECT_EQ(p.GetScourComponentForPileGroup(), 0.0);
}

TEST(BSCPier, FootingBelowTheScouredBedFailsTheComplexMethod) {
  EBSCPier p = ScourCases::P3();
  // A negative height over the footing cannot enter the logarithm or the fractional powers of the
  // footing formulas, so the method has to stop and clear its results, the stem's share of the
  // total included.
  p.m_h0 = -8.0;  // h1 = −2.75 ft; with the cap 8 ft ahead, yf = h1 + ys_pier/2 < 0
  p.m_f = 8.0;
  EXPECT_FALSE(p.Compute());
  EXPECT_EQ(p.GetScourDepthForComplex(), 0.0);
  EXPECT_EQ(p.GetScourComponentForPileCapOrFooting(), 0.0);
}

// A footing in the bed, round nose aligned, clear water: a 4 ft pier 2 ft behind the
// edge of a footing 10 ft wide and 4 ft thick whose top lies 1 ft below the bed, in 10 ft
// of water at 8 ft/s; D84 0.03 ft. The bed material sets the grain roughness of the log
// law that gives the velocity on the footing: ks = D84 for sand, 3.5 D84 for gravel.
struct FootingRoughnessCase {
  // Index 0 is sand and 1 is gravel; ksOverD84 is the roughness that index has to lead to.
  int bedMaterial;
  double ksOverD84;
  double footingVelocity;  // ft/s, to 0.01
  double total;            // ft, to 0.01
};

class BSCPierFootingRoughness : public ::testing::TestWithParam<FootingRoughnessCase> {};

TEST_P(BSCPierFootingRoughness, BedMaterialSetsTheGrainRoughness) {
  const FootingRoughnessCase c = GetParam();
  EBSCPier p;
  p.m_methodIndex = 0;
  p.m_width = 4.0;
  p.m_length = 59.0;
  p.m_f = 2.0;
  p.m_h0 = -1.0;
  p.m_t = 4.0;
  p.m_bpc = 10.0;
  p.m_y1 = 10.0;
  p.m_v1 = 8.0;
  p.m_d50 = 0.002;
  p.m_d84 = 0.03;
  p.m_bedMaterial = c.bedMaterial;
  ASSERT_TRUE(p.Compute());

  // By hand: K1 = K2 = 1, K3 = 1.1; f/a = 0.5, h1/a = 3/4 = 0.75.
  const double r = 0.5;
  // h1 is the top of the footing over the bed, -1 + 4 = 3 ft, divided by the 4 ft pier width.
  const double h = 0.75;
  const double khPier = (0.4075 - 0.0669 * r) - (0.4271 - 0.0778 * r) * h +
                        (0.1615 - 0.0455 * r) * h * h - (0.0269 - 0.012 * r) * h * h * h;
  const double fr1 = 8.0 / std::sqrt(32.2 * 10.0);
  // The stem's own scour comes to about 1.30 ft. It has to be known first, because the depth over
  // the footing and the approach depth both grow by half of it.
  const double ysPier =
      khPier * 2.0 * 1.1 * std::pow(4.0 / 10.0, 0.65) * std::pow(fr1, 0.43) * 10.0;
  const double yf = 3.0 + ysPier / 2.0;
  const double y2 = 10.0 + ysPier / 2.0;
  // The same flow passes a deeper section, so the velocity falls: 8 · 10 / 10.65 = 7.51 ft/s.
  const double v2 = 8.0 * 10.0 / y2;
  const double ks = c.ksOverD84 * 0.03;
  // The velocity on the footing is the approach velocity scaled by two logarithms of the same law,
  // one at each depth. The 1.0 added inside keeps both positive for any depth above 0. For sand
  // this gives 7.51 · 7.19 / 8.26 = 6.54 ft/s.
  const double vf = v2 * std::log(10.93 * yf / ks + 1.0) / std::log(10.93 * y2 / ks + 1.0);
  const double ysPc =
      2.2 * 1.1 * std::pow(10.0 / yf, 0.65) * std::pow(vf / std::sqrt(32.2 * yf), 0.43) * yf;

  // The first pair of checks follows the formulas above to rounding error. The second pair
  // compares with fixed figures, so a slip made alike in the test's formulas and in the class
  // would still show.
  EXPECT_NEAR(p.GetAverageVelocityFlowAtExposedFooting(), vf, 1e-9);
  EXPECT_NEAR(p.GetScourDepthForComplex(), ysPier + ysPc, 1e-9);
  EXPECT_NEAR(p.GetAverageVelocityFlowAtExposedFooting(), c.footingVelocity, 0.005);
  EXPECT_NEAR(p.GetScourDepthForComplex(), c.total, 0.005);
}

// Gravel is rougher, which slows the flow near the bed from 6.54 to 6.37 ft/s and lowers the total
// depth from 14.99 to 14.83 ft.
INSTANTIATE_TEST_SUITE_P(SandAndGravel, BSCPierFootingRoughness,
                         ::testing::Values(FootingRoughnessCase{0, 1.0, 6.54, 14.99},
                                           FootingRoughnessCase{1, 3.5, 6.37, 14.83}));

TEST(BSCPier, WidePierFactorAboveAndBelowTheCriticalVelocity) {
  EBSCPier p = WideCapExample();
  ASSERT_TRUE(p.Compute());
  EXPECT_NEAR(p.GetVelocityCriticalForMovement(), 1.49, 0.01);
  EXPECT_NEAR(p.GetWidePierCorrectionFactor(), 0.66, 0.01);
  EXPECT_NEAR(p.GetPileCapWidthEffective(), 3.38, 0.01);
  EXPECT_NEAR(p.GetScourComponentForPileCapOrFooting(), 4.55, 0.01);
  // A slower flow over coarser grains turns the case round: 1.2 ft/s is below the critical 3.61
  // ft/s, whereas the first run had 5 ft/s against 1.49 ft/s. The two sides have their own formula
  // for the factor.
  p.m_v1 = 1.2;
  p.m_d50 = 0.01;
  ASSERT_TRUE(p.Compute());
  EXPECT_NEAR(p.GetVelocityCriticalForMovement(), 3.61, 0.01);
  EXPECT_NEAR(p.GetWidePierCorrectionFactor(), 0.35, 0.01);
  EXPECT_NEAR(p.GetScourComponentForPileCapOrFooting(), 1.31, 0.01);
  // No D50 for a cap above the bed: the factor does not apply.
  p.m_d50 = 0.0;
  ASSERT_TRUE(p.Compute());
  EXPECT_EQ(p.GetVelocityCriticalForMovement(), 0.0);
  EXPECT_EQ(p.GetWidePierCorrectionFactor(), 1.0);
}

TEST(BSCPier, DepthLimitsOfCapAndGroup) {
  EBSCPier p = WideCapExample();
  p.m_bpc = 2.0;  // y1 + ys_pier/2 above 3.5 bpc
  ASSERT_TRUE(p.Compute());
  // The depth used is held at 3.5 · 2 = 7 ft, and here the velocity is worked out with that
  // limited depth: 50 / 7 = 7.14 ft/s.
  EXPECT_DOUBLE_EQ(p.m_y2, 7.0);
  EXPECT_DOUBLE_EQ(p.m_v2, 5.0 * 10.0 / 7.0);
  p = WideCapExample();
  p.m_pileWidth = 0.5;
  p.m_columns = 1;
  p.m_rows = 1;  // a*pg = 0.5 ft: y3 limited to 1.75 ft
  ASSERT_TRUE(p.Compute());
  EXPECT_DOUBLE_EQ(p.m_y3, 3.5 * p.GetPileFullDepthWidthEffective());
  // For the pile group the velocity comes from the full depth, the approach depth plus half of the
  // stem's and half of the cap's scour, even though m_y3 itself is limited.
  const double unlimited = 10.0 + p.GetScourComponentForPierStem() / 2.0 +
                           p.GetScourComponentForPileCapOrFooting() / 2.0;
  EXPECT_DOUBLE_EQ(p.m_v3, 5.0 * 10.0 / unlimited);
  // The cap stands above the limited depth: the group factor is that of r = 1.
  EXPECT_DOUBLE_EQ(p.GetPileGroupFactor(), 1.0);
}

TEST(BSCPier, PileGroupCoefficients) {
  EBSCPier p;
  p.m_columns = 4;
  p.m_pileWidth = 5.5;
  // Four piles of 5.5 ft side by side are 22 ft wide. Up to 0.01 degrees the group counts as
  // aligned; from there on the rows behind show past the first, and 38.5 ft is seven pile widths.
  EXPECT_DOUBLE_EQ(p.ComputeProjectedPileGroupWidth(), 22.0);
  p.m_theta = 0.01;
  EXPECT_DOUBLE_EQ(p.ComputeProjectedPileGroupWidth(), 22.0);
  p.m_theta = 0.02;
  EXPECT_DOUBLE_EQ(p.ComputeProjectedPileGroupWidth(), 38.5);

  // P4's group: 3 rows of 4 piles 5.5 ft wide at 13.75 ft.
  p = ScourCases::P4();
  ASSERT_TRUE(p.Compute());
  EXPECT_NEAR(p.GetCoefficientForPileSpacing(), 0.58, 0.01);
  EXPECT_NEAR(p.GetCoefficientForNumberOfAlignedRows(), 1.16, 0.01);
  // The effective width is the projected width times the spacing and row coefficients, 22 ft ·
  // 0.58 · 1.16, which with unrounded coefficients is 14.74 ft.
  EXPECT_NEAR(p.GetPileFullDepthWidthEffective(), 14.74, 0.01);
  EXPECT_NEAR(p.GetPileGroupFactor(), 0.79, 0.01);
  EXPECT_NEAR(p.GetScourComponentForPileGroup(), 21.48, 0.01);
  EXPECT_NEAR(p.GetScourDepthForComplex(), 37.63, 0.01);
  // Staggered piles take no reduction for spacing, so that coefficient becomes 1 and the row
  // coefficient alone scales the 22 ft.
  p.m_staggered = true;
  ASSERT_TRUE(p.Compute());
  EXPECT_DOUBLE_EQ(p.GetCoefficientForPileSpacing(), 1.0);
  EXPECT_DOUBLE_EQ(p.GetPileFullDepthWidthEffective(),
                   22.0 * p.GetCoefficientForNumberOfAlignedRows());
}

TEST(BSCPier, StemHighAboveTheBedAddsNoScour) {
  EBSCPier p = WideCapExample();
  p.m_h0 = 30.0;  // h1/a = 8.5: the cubic is negative
  ASSERT_TRUE(p.Compute());
  // With f/a = 1 and h1/a = 34 / 4 = 8.5 the cubic gives about -3.4. It is cut off at 0, since a
  // negative coefficient would take scour away from the cap and the piles.
  EXPECT_EQ(p.GetCoefficientForHeightAboveBed(), 0.0);
  EXPECT_EQ(p.GetScourComponentForPierStem(), 0.0);
}

TEST(BSCPier, FloridaDotSquareNose) {
  EBSCPier p = FdotExample();
  ASSERT_TRUE(p.Compute());
  EXPECT_FALSE(p.m_fdotOutOfRange);
  EXPECT_NEAR(p.m_ks, 1.23, 0.01);
  EXPECT_NEAR(p.GetEffectivePierWidth(), 4.92, 0.01);
  EXPECT_NEAR(p.GetScourDepthForFDOT(), 9.14, 0.01);
  p.m_theta = 30.0;
  ASSERT_TRUE(p.Compute());
  EXPECT_NEAR(p.m_ks, 0.86, 0.01);
  // The width the flow meets is 4 cos 30° + 48 sin 30° = 27.46 ft. Times the shape factor of 0.86
  // it is the effective width, and so the long side makes the skewed pier scour almost three times
  // as deep.
  EXPECT_NEAR(p.GetProjectedWidth(), 27.46, 0.01);
  EXPECT_NEAR(p.GetEffectivePierWidth(), 23.74, 0.01);
  EXPECT_NEAR(p.GetScourDepthForFDOT(), 25.41, 0.01);
}

TEST(BSCPier, FloridaDotRoundNoseWorkedExampleAndClearWater) {
  EBSCPier p = FdotExample();
  p.m_noseShape = BridgeScour::kRoundNose;
  p.m_theta = 20.0;
  ASSERT_TRUE(p.Compute());
  EXPECT_NEAR(p.GetVelocityCriticalForMovement(), 5.19, 0.01);
  EXPECT_NEAR(p.GetVelocityLiveBedPeak(), 25.93, 0.01);
  EXPECT_NEAR(p.GetProjectedWidth(), 20.18, 0.01);
  EXPECT_NEAR(p.GetScourDepthForFDOT(), 23.09, 0.01);
  p.m_theta = 0.0;
  p.m_v1 = 3.0;
  ASSERT_TRUE(p.Compute());
  // At 3 ft/s against a critical 5.19 ft/s the factor is 1 - 1.2 · (ln 0.578)² = 0.64. It reaches
  // 1 when the two velocities are equal, which the next step checks.
  EXPECT_NEAR(p.m_f2, 0.64, 0.01);
  EXPECT_NEAR(p.GetScourDepthForFDOT(), 5.01, 0.01);
  // V1 = Vc: the clear-water formula with F2 = 1.
  p.m_v1 = p.GetVelocityCriticalForMovement();
  ASSERT_TRUE(p.Compute());
  EXPECT_DOUBLE_EQ(p.m_f2, 1.0);
  EXPECT_NEAR(p.GetScourDepthForFDOT(), 2.5 * p.m_f1 * p.m_f3 * p.GetEffectivePierWidth(), 1e-12);
}

TEST(BSCPier, FloridaDotRangeOfD50) {
  struct Case {
    double d50Mm;
    bool inRange;
  };
  // Both limits, 0.1 and 100 mm, are themselves outside the range. The middle entry is half a foot
  // written in mm.
  for (const Case& test : {Case{0.1, false}, Case{100.0, false}, Case{0.5 * 304.8, false},
                           Case{1.0, true}, Case{0.11, true}}) {
    EBSCPier p = FdotExample();
    p.m_d50 = test.d50Mm / 304.8;
    EXPECT_EQ(p.Compute(), test.inRange) << test.d50Mm;
    EXPECT_EQ(p.m_fdotOutOfRange, !test.inRange) << test.d50Mm;
    // Out of range means no result at all: the critical velocity and the effective width are
    // cleared together with the depth, so no figure of an abandoned run is left to be shown.
    if (!test.inRange) {
      EXPECT_EQ(p.GetVelocityCriticalForMovement(), 0.0);
      EXPECT_EQ(p.GetScourDepthForFDOT(), 0.0);
      EXPECT_EQ(p.GetEffectivePierWidth(), 0.0);
    }
  }
  // 1 mm takes the second fit: u*c = 0.1 · 1^0.5 − 0.0213 / 1.
  EBSCPier p = FdotExample();
  p.m_d50 = 1.0 / 304.8;
  ASSERT_TRUE(p.Compute());
  // The shear term is 0.1 - 0.0213 = 0.0787, which leads to about 1.92 ft/s. The depth and D50 are
  // both in feet here, although the fit itself takes the size in mm.
  EXPECT_NEAR(p.GetVelocityCriticalForMovement(),
              5.75 * (0.1 - 0.0213) * std::log10(5.53 * 10.2 / p.m_d50), 1e-9);
}

TEST(BSCPier, FloridaDotBelowItsVelocityRangeClearsItsResults) {
  EBSCPier p = FdotExample();
  ASSERT_TRUE(p.Compute());
  // The critical velocity has to be read while the good run's results stand; the failing Compute
  // clears it.
  p.m_v1 = 0.3 * p.GetVelocityCriticalForMovement();
  EXPECT_FALSE(p.Compute());
  EXPECT_TRUE(p.m_fdotOutOfRange);
  EXPECT_EQ(p.GetScourDepthForFDOT(), 0.0);
  EXPECT_EQ(p.GetVelocityCriticalForMovement(), 0.0);
}

TEST(BSCPier, AllMethodsWithAShapeTheFloridaMethodLacks) {
  EBSCPier p = ScourCases::P1();
  p.m_methodIndex = 3;
  p.m_noseShape = BridgeScour::kGroupOfCylinders;
  p.m_d50 = 0.024;
  // A marker for the complex pier's depth. All Methods does not run that method, and the 12.5 is
  // found again after both runs.
  p.m_ysComplex = 12.5;
  EXPECT_FALSE(p.Compute());
  // The HEC-18 depth stands even though Compute returns false, because the group of cylinders is a
  // valid shape for that method. False therefore does not mean that every result is empty.
  EXPECT_GT(p.GetScourDepthForHec18(), 0.0);
  EXPECT_TRUE(p.m_fdotOutOfRange);
  EXPECT_EQ(p.GetScourDepthForFDOT(), 0.0);
  EXPECT_EQ(p.GetEffectivePierWidth(), 0.0);
  p.m_noseShape = BridgeScour::kRoundNose;
  EXPECT_TRUE(p.Compute());
  EXPECT_GT(p.GetScourDepthForFDOT(), 0.0);
  EXPECT_EQ(p.GetScourDepthForComplex(), 12.5);
}

TEST(BSCPier, ChoiceIndexesOutsideTheirListsFailTheCheck) {
  // The unary plus turns each lambda into a plain function pointer. Without it the three would
  // have different types and could not share one initializer list.
  for (const auto& spoil :
       {+[](EBSCPier& p) { p.m_noseShape = 5; }, +[](EBSCPier& p) { p.m_bedCondition = -1; },
        +[](EBSCPier& p) { p.m_methodIndex = 4; }}) {
    EBSCPier p = ScourCases::P1();
    spoil(p);
    EXPECT_FALSE(p.Compute());
    EXPECT_EQ(p.GetScourDepthForHec18(), 0.0);
  }
  EBSCPier footingInBed = ScourCases::P3();
  footingInBed.m_bedMaterial = 2;  // the roughness of the footing's log law is unknown
  EXPECT_FALSE(footingInBed.Compute());
  EXPECT_EQ(footingInBed.GetScourDepthForComplex(), 0.0);
}

// Inputs that would drive a pile group coefficient negative or the skewed group's K2
// to NaN, and inputs outside their physical ranges, are refused with a message naming the
// input and its range, and the method's results are cleared.
TEST(BSCPier, OutOfRangeFactorsAreRefusedWithTheirRange) {
  struct Case {
    const char* name;
    EBSCPier pier;
    const char* message;
  };
  // Spacings are given in feet for piles 1.5 ft wide, so 45 ft is a ratio of 30 and 0.75 ft one of
  // 0.5, where the piles overlap.
  const auto group = [](int rows, int columns, double spacing) {
    EBSCPier p = WideCapExample();  // 1.5 ft piles
    p.m_rows = rows;
    p.m_columns = columns;
    p.m_s = spacing;
    return p;
  };
  EBSCPier skewed = ScourCases::P1();
  skewed.m_noseShape = BridgeScour::kGroupOfCylinders;
  skewed.m_columns = 3;
  skewed.m_s = 20.0;
  // cos 170° + 3 sin 170° = -0.46, and a negative number raised to 0.65 gives NaN, which would
  // then spread into the depth.
  skewed.m_theta = 170.0;  // cos θ + 3 sin θ < 0
  EBSCPier fast = ScourCases::P1();
  fast.m_v1 = 1e6;
  EBSCPier deep = ScourCases::P1();
  deep.m_y1 = 5000.0;
  const char* const spacingRange = "spacing between columns of piles of 1 to 10 pile widths";
  const Case cases[] = {
      {"Ksp < 0: 10 columns at s/a 30", group(1, 10, 45.0), spacingRange},
      {"Km < 0: 2 rows at s/a 20", group(2, 1, 30.0), spacingRange},
      {"Ksp and Km < 0, a*pg > 0: 2 rows of 10 at s/a 30", group(2, 10, 45.0), spacingRange},
      {"Km < 0: 40 rows of overlapping piles, s/a 0.5", group(40, 1, 0.75), spacingRange},
      {"skewed group at 170 degrees", skewed, "angle of attack of 0 to 90 degrees"},
      {"an approach velocity of 1,000,000 ft/s read from a file", fast,
       "Velocity upstream of pier must be from 0 to 100 ft/s."},
      {"an approach depth of 5000 ft read from a file", deep,
       "Depth upstream of pier must be from 0 to 1000 ft."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EBSCPier p = c.pier;
    // Fills the results with a value no run would give, so that a 0 afterwards proves they were
    // cleared and not just left at their start value.
    p.m_ysHec18 = p.m_ysComplex = p.m_ksp = p.m_km = p.m_aStarPg = p.m_k2 = 7.0;
    TestSupport::MessageCollector messages;
    // The collector covers both calls, and the two together must report exactly once.
    EXPECT_FALSE(p.CheckInput());
    EXPECT_FALSE(p.Compute());
    ASSERT_EQ(messages.Messages().size(), 1U);
    EXPECT_NE(messages.Messages()[0].text.find(c.message), std::string::npos)
        << messages.Messages()[0].text;
    // Each method clears its own fields. The pile group cases are complex piers, the others HEC-18
    // piers, so the marker is looked for in different places.
    if (p.m_methodIndex == 0) {
      EXPECT_EQ(p.GetCoefficientForPileSpacing(), 0.0);
      EXPECT_EQ(p.GetCoefficientForNumberOfAlignedRows(), 0.0);
      EXPECT_EQ(p.GetPileFullDepthWidthEffective(), 0.0);
      EXPECT_EQ(p.GetScourDepthForComplex(), 0.0);
    } else {
      EXPECT_EQ(p.GetFactorForAngleOfAttackOfFlow(), 0.0);
      EXPECT_EQ(p.GetScourDepthForHec18(), 0.0);
    }
  }
  // Within the range, or where the spacing does not enter a coefficient, it computes.
  for (EBSCPier p : {group(2, 4, 15.0), group(8, 8, 1.5), group(1, 1, 18.0)}) {
    TestSupport::MessageCollector messages;
    ASSERT_TRUE(p.Compute());
    EXPECT_GT(p.GetCoefficientForPileSpacing(), 0.0);
    EXPECT_GT(p.GetCoefficientForNumberOfAlignedRows(), 0.0);
    EXPECT_TRUE(messages.Messages().empty());
  }
  // Ten pile widths as entered in SI, 3 m between 0.3-m piles: s/a rounds to just above 10,
  // where both coefficients still hold. Km = 0.9 + 0.1 m - 0.0714 (m - 1)(2.4 - 1.1 s/a +
  // 0.1 (s/a)^2) = 1.1 - 0.0714 x 1.4 = 1.00004 for two rows.
  EBSCPier tenWidths = group(2, 4, UnitConverter::ConvertUnits("m", "ft", 3.0));
  tenWidths.m_pileWidth = UnitConverter::ConvertUnits("m", "ft", 0.3);
  // Secures the premise: if the converted ratio did not come out above 10, the run below would say
  // nothing about the margin at the upper end.
  ASSERT_GT(tenWidths.m_s / tenWidths.m_pileWidth, 10.0);
  {
    TestSupport::MessageCollector messages;
    ASSERT_TRUE(tenWidths.Compute());
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_GT(tenWidths.GetCoefficientForPileSpacing(), 0.0);
    EXPECT_NEAR(tenWidths.GetCoefficientForNumberOfAlignedRows(), 1.00004, 1e-6);
  }
  // The upper end of the angle range is included: cos 90° is 0 and the sum is the number of
  // columns, so the factor is 3^0.65, about 2.04.
  skewed.m_theta = 90.0;
  ASSERT_TRUE(skewed.Compute());
  EXPECT_NEAR(skewed.GetFactorForAngleOfAttackOfFlow(), std::pow(3.0, 0.65), 1e-9);
}

// Just above V1/Vc = 0.4 the velocity factor F2 = 1 − 1.2 (ln V1/Vc)² is negative, and
// so would be the depth: the method is out of its range there, as below 0.4.
TEST(BSCPier, FloridaDotDepthBelowZeroIsOutOfRange) {
  EBSCPier p = FdotExample();
  ASSERT_TRUE(p.Compute());
  // Kept in a local because the failing Compute below clears the field, and the second velocity is
  // scaled from it as well.
  const double vc = p.GetVelocityCriticalForMovement();
  // ln 0.4005 = -0.915, which makes the factor 1 - 1.2 · 0.8373 = -0.005, just under 0.
  p.m_v1 = 0.4005 * vc;
  EXPECT_FALSE(p.Compute());
  EXPECT_TRUE(p.m_fdotOutOfRange);
  EXPECT_EQ(p.GetScourDepthForFDOT(), 0.0);
  // The factor is cleared too, so the small negative number does not remain beside an empty depth.
  EXPECT_EQ(p.m_f2, 0.0);
  // Just past the root of F2 (ln V1/Vc = −(1/1.2)^0.5) the depth is small and positive.
  p.m_v1 = 1.001 * std::exp(-std::sqrt(1.0 / 1.2)) * vc;
  ASSERT_TRUE(p.Compute());
  EXPECT_FALSE(p.m_fdotOutOfRange);
  EXPECT_GT(p.m_f2, 0.0);
  // One part in a thousand past the root gives a factor of about 0.0022, so the range has to open
  // directly there and not at some rounder ratio further up.
  EXPECT_LT(p.m_f2, 0.003);
  EXPECT_NEAR(p.GetScourDepthForFDOT(), 2.5 * p.m_f1 * p.m_f2 * p.m_f3 * p.GetEffectivePierWidth(),
              1e-12);
}

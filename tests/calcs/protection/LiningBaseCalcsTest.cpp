/*
 * Checks the calculations shared by the linings against equations worked by hand and table rows,
 * mostly at the values where one rule hands over to the next. The lining objects are given a
 * channel section and a few fields directly, and then a single step is called, so no full compute
 * runs. Outputs are often preset to odd values, which shows whether a step wrote them or left them
 * alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calcs/protection/LiningBaseCalcs.h"
#include "calcs/protection/LiningRiprap.h"
#include "tests/calcs/protection/LiningTestSupport.h"

using LiningCalcs::ELiningBaseCalcs;
using LiningCalcs::ELiningRiprap;
using LiningTest::ExpectNear;

TEST(LiningBaseCalcs, BathurstTakesOverAtARelativeDepthOfOneAndAHalf) {
  ELiningBaseCalcs lining;
  LiningTest::HandOverTrapezoid(lining, 4.0, 3.0, 1.2, 0.02, 50.0);
  lining.m_useBathurst = true;
  const double depth = 0.75;
  // Neither method yields -1, so the 0 found below proves that the call cleared the output of the
  // method it did not use.
  double blodgett = -1.0;
  double bathurst = -1.0;
  const double atBound = lining.ComputeManningsN(depth, 1.5, blodgett, bathurst);
  EXPECT_EQ(blodgett, 0.0);
  EXPECT_EQ(atBound, bathurst);
  // Bathurst by hand: D50 0.5, T 11.2, Fr = (50/9.12)/sqrt(32.2*0.75).
  const double d50 = 0.5;
  // The section handed over is 1.2 deep, so T = 4 + 2*3*1.2 = 11.2 and the area is 4*1.2 +
  // 3*1.2*1.2 = 9.12. The 0.75 is passed separately as the depth of the roughness equation, and
  // 0.75 / 1.5 gives the D50 of 0.5.
  const double t = 11.2;
  const double fr = (50.0 / 9.12) / std::sqrt(32.2 * depth);
  const double b = 1.14 * std::pow(d50 / t, 0.453) * std::pow(depth / d50, 0.814);
  const double expected =
      1.49 * std::pow(depth, 1.0 / 6.0) /
      (std::sqrt(32.2) * std::pow(0.28 * fr / b, std::log10(0.755 / b)) *
       (13.434 * std::pow(t / d50, 0.492) * std::pow(b, 1.025 * std::pow(t / d50, 0.118))) *
       std::pow(t / depth, -b));
  ExpectNear(atBound, expected);

  const double above = lining.ComputeManningsN(depth, 1.5000001, blodgett, bathurst);
  EXPECT_EQ(bathurst, 0.0);
  ExpectNear(above, 0.262 * std::pow(depth, 1.0 / 6.0) / (2.25 + 5.23 * std::log10(1.5000001)));
}

TEST(LiningBaseCalcs, BlodgettOnlyLeavesTheBathurstOutputAlone) {
  ELiningBaseCalcs lining;
  double blodgett = 0.0;
  double bathurst = 0.123;
  // 0.814286 is the mean depth 9.12 / 11.2 of the same section, and 1.628571 is that depth over a
  // D50 of 0.5.
  const double n = lining.ComputeManningsN(0.814286, 1.628571, blodgett, bathurst);
  EXPECT_EQ(bathurst, 0.123);
  ExpectNear(n, 0.0754019, 1e-5);
  EXPECT_EQ(blodgett, n);
}

TEST(LiningBaseCalcs, BendFactorFollowsTheRatioOfRadiusToTopWidth) {
  struct Case {
    double ratio;
    double kb;
  };
  // Below a ratio of 2 the factor is a constant 2.0, and from 10 upwards it stays at 1.05. At 2.0
  // the curve between them gives 1.9972, so there is a small step at that bound. With a top width
  // of 11.2, the first case is a radius of 21.28.
  const Case cases[] = {{1.9, 2.0}, {2.0, 1.9972}, {10.0, 1.05}, {10.0001, 1.05}};
  for (const Case& c : cases) {
    ELiningBaseCalcs lining;
    LiningTest::HandOverTrapezoid(lining, 4.0, 3.0, 1.2, 0.02, 50.0);
    lining.m_maxShear = 1.0;
    lining.m_manningsN = 0.05;
    lining.m_curvatureRadius = c.ratio * lining.m_topWidth;
    ASSERT_TRUE(lining.ComputeBend()) << c.ratio;
    ExpectNear(lining.m_bendFactor, c.kb);
  }
}

TEST(LiningBaseCalcs, NoBendLeavesTheBendValues) {
  ELiningBaseCalcs lining;
  LiningTest::HandOverTrapezoid(lining, 4.0, 3.0, 1.2, 0.02, 50.0);
  lining.m_maxShear = 1.0;
  // Values no bend would produce; with the curvature radius left unset, ComputeBend must return
  // false before it writes any of them.
  lining.m_bendFactor = 7.0;
  lining.m_bendShear = 8.0;
  lining.m_bendStable = true;
  EXPECT_FALSE(lining.ComputeBend());
  EXPECT_EQ(lining.m_bendFactor, 7.0);
  EXPECT_EQ(lining.m_bendShear, 8.0);
  EXPECT_TRUE(lining.m_bendStable);
}

TEST(LiningBaseCalcs, SoilClassCoefficientsSwitchRangeAbovePlasticityTwenty) {
  ELiningBaseCalcs lining;
  EXPECT_EQ(lining.m_soilClass, 3);
  ExpectNear(lining.m_c1, 1.07);
  ExpectNear(lining.m_c6, 0.0001);
  // Written straight to the field, so it is SetSoilClass that derives the coefficients from the
  // index. An index of exactly 20 still belongs to the lower range.
  lining.m_plasticityIndex = 20.0;
  lining.SetSoilClass(1);
  const double lower[] = {0.0477, 2.86, 42.9, 1.42, -0.61, 0.001};
  const double got[] = {lining.m_c1, lining.m_c2, lining.m_c3,
                        lining.m_c4, lining.m_c5, lining.m_c6};
  for (int i = 0; i < 6; ++i)
    ExpectNear(got[i], lower[i]);
  // This setter derives the coefficients again by itself, for the class already set.
  lining.SetPlasticityIndex(20.01);
  const double upper[] = {0.0, 0.0, 0.119, 1.42, -0.61, 1.0};
  const double gotUpper[] = {lining.m_c1, lining.m_c2, lining.m_c3,
                             lining.m_c4, lining.m_c5, lining.m_c6};
  for (int i = 0; i < 6; ++i)
    ExpectNear(gotUpper[i], upper[i]);

  // Class 8 is stored but has no coefficients of its own, so those of class 1 stay in place.
  lining.SetSoilClass(8);
  EXPECT_EQ(lining.m_soilClass, 8);
  EXPECT_EQ(lining.m_c3, 0.119);
}

TEST(LiningBaseCalcs, ShieldsParameterAndSafetyFactorFollowReynolds) {
  struct Case {
    double re, shields, factor;
  };
  // HEC-15 Table 6.1's rows, and the line between them by hand.
  const Case cases[] = {{30000.0, 0.047, 1.0},    {40000.0, 0.047, 1.0},
                        {120000.0, 0.0985, 1.25}, {200000.0, 0.15, 1.5},
                        {300000.0, 0.15, 1.5},    {131881.0, 0.106148, 1.2871281}};
  for (const Case& c : cases) {
    const double shields = LiningCalcs::ShieldsParameter(c.re);
    ExpectNear(shields, c.shields, 1e-5);
    ExpectNear(LiningCalcs::ReynoldsSafetyFactor(shields), c.factor, 1e-7);
  }
  // The table's two rows exactly, as the table prints them.
  EXPECT_EQ(LiningCalcs::ReynoldsSafetyFactor(0.047), 1.0);
  EXPECT_EQ(LiningCalcs::ReynoldsSafetyFactor(0.15), 1.5);
}

TEST(LiningBaseCalcs, AngleOfReposeReadsTheShapeTables) {
  struct Case {
    int shape;
    double d50, degrees;
  };
  // The angle moves in steps, without interpolation: a D50 of 0.05 still takes its row's 39.75,
  // and 0.0501 already takes the next row's 40.25.
  const Case cases[] = {{0, 0.05, 39.75},  {0, 0.0501, 40.25}, {0, 2.0, 42.5}, {2, 0.16, 35.75},
                        {2, 0.164, 35.75}, {2, 0.17, 36.2},    {1, 0.5, 41.15}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(LiningCalcs::AngleOfReposeDegrees(c.shape, c.d50), c.degrees);
}

#include <gtest/gtest.h>

#include "calcs/protection/RiprapBendwaySpursWeirs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "tests/calcs/protection/BendwayWeirsCase.h"
#include "tests/calcs/protection/RiprapTestSupport.h"
#include "tests/common/TestSupport.h"

using namespace RiprapCalcs;
using RiprapTest::ExpectNear;
using TestSupport::ScratchFile;

namespace {

EBendwayWeirs Weirs(double radius, double length, double spacing) {
  EBendwayWeirs weirs;
  RiprapTest::MakeBendwayWeirs(weirs);
  weirs.m_radius = radius;
  weirs.m_length = length;
  weirs.m_spacing = spacing;
  return weirs;
}

}  // namespace

TEST(BendwayTest, WeirLayout) {
  EBendwayWeirs weirs = Weirs(500, 20, 80);
  ASSERT_TRUE(weirs.Compute());
  EXPECT_EQ(weirs.m_minHeight, 3.0);
  EXPECT_EQ(weirs.m_maxHeight, 5.0);
  ExpectNear(weirs.m_minSpacing, 67.0820);
  ExpectNear(weirs.m_maxSpacing, 100.0);
  EXPECT_EQ(weirs.m_spacing, 80.0);
  ExpectNear(weirs.m_minKeyLength, 12.0);
  EXPECT_EQ(weirs.m_minTopWidth, 3.0);
  EXPECT_EQ(weirs.m_maxTopWidth, 12.0);

  // The tangent distance lowers the maximum spacing: R 60 ft, L 25 ft give
  // sqrt(25 (120 - 25)) = 48.7340 ft below 5 L. With Sp 45 ft in a bend tighter than 5 W
  // and L / tan 20° = 68.687 ft above Sp, LK = 0.5 L (W/L)^0.3 (Sp/R)^0.5 = 16.4081 ft.
  EBendwayWeirs tight = Weirs(60, 25, 45);
  ASSERT_TRUE(tight.Compute());
  ExpectNear(tight.m_maxSpacing, 48.7340);
  EXPECT_EQ(tight.m_spacing, 45.0);
  ExpectNear(tight.m_minKeyLength, 16.4081);
}

// A length or spacing outside the limits that the other inputs set is refused by name with
// its limits and kept as entered; the layout has no results. W 100 ft: L from W/10 = 10 to
// W/4 = 25 ft. Sc = 1.5 L (R/W)^0.8 (L/W)^0.3; the spacing runs from min(Sc, 4 L) to
// max(Sc, 5 L), at most the tangent distance sqrt(L (2 R - L)):
// L 20, R 500: Sc 67.0820 to 5 L = 100 (tangent 140); L 25, R 12.6: tangent 2.23607 ft
// below Sc = 4.71748 ft.
TEST(BendwayTest, ALengthOrSpacingOutsideItsLimitsIsRefusedAndKept) {
  struct Case {
    double radius, length, spacing;
    const char* problem;
  };
  const Case cases[] = {
      {500, 30, 80, "Bendway Weir Length must be from 10 to 25 ft for a mean width of 100 ft."},
      {500, 5, 100, "Bendway Weir Length must be from 10 to 25 ft for a mean width of 100 ft."},
      {500, 0, 80, "Bendway Weir Length must be from 10 to 25 ft for a mean width of 100 ft."},
      {500, 20, 0,
       "Weir Spacing must be from 67.082 to 100 ft for a weir length of 20 ft, a mean width of "
       "100 ft and a radius of curvature of 500 ft."},
      {500, 20, 100.5,
       "Weir Spacing must be from 67.082 to 100 ft for a weir length of 20 ft, a mean width of "
       "100 ft and a radius of curvature of 500 ft."},
      {12.6, 25, 3,
       "No Weir Spacing fits a weir length of 25 ft, a mean width of 100 ft and a radius of "
       "curvature of 12.6 ft: the tangent distance, 2.23607 ft, lies below the least spacing, "
       "4.71748 ft."},
      {4, 20, 30, "The bendway weir length must not exceed twice the channel radius of curvature."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    EBendwayWeirs weirs = Weirs(c.radius, c.length, c.spacing);
    EXPECT_FALSE(weirs.Compute());
    EXPECT_EQ(weirs.InputProblem(), c.problem);
    EXPECT_EQ(weirs.LimitProblem(false), c.problem);
    EXPECT_EQ(weirs.m_length, c.length);
    EXPECT_EQ(weirs.m_spacing, c.spacing);
    EXPECT_EQ(weirs.m_maxSpacing, 0.0);
    EXPECT_EQ(weirs.m_minKeyLength, 0.0);
  }
  // The limits as printed are taken, in either unit system: 67.082 ft, and 20.4466 m for
  // 67.0820393 ft x 0.3048.
  for (const double spacing : {67.082, 20.4466 / 0.3048, 100.0}) {
    SCOPED_TRACE(spacing);
    EBendwayWeirs weirs = Weirs(500, 20, spacing);
    EXPECT_TRUE(weirs.Compute());
    EXPECT_EQ(weirs.m_spacing, spacing);
  }
  EXPECT_EQ(Weirs(500, 30, 80).LimitProblem(true),
            "Bendway Weir Length must be from 3.048 to 7.62 m for a mean width of 30.48 m.");
  // Not entered yet: the missing input is asked for, no limit named.
  EBendwayWeirs empty = Weirs(500, 30, 80);
  empty.m_d100 = 0.0;
  EXPECT_EQ(empty.InputProblem(), kMissingInputProblem);
  EXPECT_EQ(empty.LimitProblem(false), "");
}

TEST(BendwayTest, SpurLayout) {
  EBendwaySpurs spurs;
  spurs.m_width = 100;
  ASSERT_TRUE(spurs.Compute());
  ExpectNear(spurs.m_effectiveLength, 20.0);
  ExpectNear(spurs.m_noseSpacing, 65.4171);
  spurs.m_expansionAngle = 90;
  EXPECT_FALSE(spurs.Compute());
  EXPECT_EQ(spurs.InputProblem(),
            "The expansion angle downstream of the spur nose must be less than 90 degrees.");
  EXPECT_EQ(spurs.m_noseSpacing, 0.0);
}

TEST(BendwayTest, BlockRoundTripsAndTheAnalysisComputesIt) {
  ERiprapCalcs analysis;
  analysis.SetStructureType(ERiprapCalcs::BENDWAY);
  analysis.Bendway().Weirs() = Weirs(500, 20, 80);
  analysis.Bendway().Weirs().m_d100 = 2.5;
  analysis.Bendway().Spurs().m_width = 100;
  analysis.Bendway().Spurs().m_permeability = 35.5;
  EXPECT_TRUE(analysis.Compute());
  analysis.Bendway().SetSelType(ERiprapBendwaySpursWeirs::SPURS);
  EXPECT_TRUE(analysis.Compute());

  ScratchFile file;
  ASSERT_TRUE(analysis.Bendway().WriteToFile(file.get()));
  const std::string text = file.Contents();
  ScratchFile body(text.substr(text.find('\n') + 1));
  ERiprapBendwaySpursWeirs read;
  ASSERT_TRUE(read.ReadFromFile(body.get()));
  EXPECT_EQ(read.GetSelType(), 1);
  EXPECT_EQ(read.Weirs().m_d100, 2.5);
  EXPECT_EQ(read.Spurs().m_permeability, 35.5);
  EXPECT_EQ(read.Spurs().m_width, 100.0);
}

#include <gtest/gtest.h>

#include "calcs/protection/RiprapBendwaySpursWeirs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "tests/calcs/protection/RiprapTestSupport.h"
#include "tests/common/TestSupport.h"

using namespace RiprapCalcs;
using RiprapTest::ExpectNear;
using TestSupport::ScratchFile;

namespace {

EBendwayWeirs Weirs(double radius, double length, double spacing) {
  EBendwayWeirs weirs;
  weirs.m_depthHigh = 10;
  weirs.m_depthNormal = 6;
  weirs.m_depthLow = 2;
  weirs.m_maxDesignHighWater = 12;
  weirs.m_meanWidth = 100;
  weirs.m_radius = radius;
  weirs.m_bankHeight = 8;
  weirs.m_length = length;
  weirs.m_d100 = 2;
  weirs.m_spacing = spacing;
  return weirs;
}

}  // namespace

TEST(BendwayTest, WeirLayout) {
  EBendwayWeirs weirs = Weirs(500, 20, 0);
  ASSERT_TRUE(weirs.Compute());
  EXPECT_EQ(weirs.m_minHeight, 3.0);
  EXPECT_EQ(weirs.m_maxHeight, 5.0);
  ExpectNear(weirs.m_minSpacing, 67.0820);
  ExpectNear(weirs.m_maxSpacing, 100.0);
  ExpectNear(weirs.m_spacing, 67.0820);
  ExpectNear(weirs.m_minKeyLength, 12.0);
  EXPECT_EQ(weirs.m_minTopWidth, 3.0);
  EXPECT_EQ(weirs.m_maxTopWidth, 12.0);

  // The tangent distance lowers the maximum spacing, and the spacing follows it (the
  // key length would otherwise be computed with a spacing of 110 ft).
  EBendwayWeirs tight = Weirs(60, 25, 110);
  ASSERT_TRUE(tight.Compute());
  ExpectNear(tight.m_maxSpacing, 48.7340);
  ExpectNear(tight.m_spacing, 48.7340);
  ExpectNear(tight.m_minKeyLength, 17.0753);
}

TEST(BendwayTest, WeirLengthIsHeldInItsRange) {
  for (const auto& [entered, held] : {std::pair{5.0, 10.0}, std::pair{40.0, 25.0}}) {
    EBendwayWeirs weirs = Weirs(500, entered, 0);
    ASSERT_TRUE(weirs.Compute());
    EXPECT_EQ(weirs.m_length, held);
  }
  EBendwayWeirs tooTight = Weirs(4, 20, 0);
  EXPECT_FALSE(tooTight.Compute());
  EXPECT_EQ(tooTight.InputProblem(),
            "The bendway weir length must not exceed twice the channel radius of curvature.");
  EXPECT_EQ(tooTight.m_maxSpacing, 0.0);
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
  analysis.Bendway().Weirs() = Weirs(500, 20, 0);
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

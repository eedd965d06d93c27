/*
 * Checks the hydraulics of a check dam and of a drop with a stilling basin against worked figures
 * in feet, then the refusal of impossible input. Two builders supply valid inputs, which the tests
 * use whole or spoil in one or two fields. The later tests put the same inputs through the
 * containing structure, its file form and the full analysis.
 */
#include <gtest/gtest.h>

#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapCheckDamsDrop.h"
#include "tests/calcs/protection/RiprapTestSupport.h"
#include "tests/common/TestSupport.h"

using namespace RiprapCalcs;
using RiprapTest::ExpectNear;
using TestSupport::ScratchFile;

namespace {

ECheckDams CheckDam() {
  ECheckDams dam;
  dam.m_discharge = 100;
  dam.m_width = 20;
  dam.m_depthUp = 3;
  dam.m_depthDown = 2;
  dam.m_velocityUp = 2;
  dam.m_velocityDown = 3;
  dam.m_bedUp = 105;
  dam.m_bedDown = 100;
  return dam;
}

// The tailwater is a depth above the lower bed, and the crest stands 6 ft above that bed: 2 lies 4
// ft below the crest, 8 lies 2 ft above it.
ECheckDrop StillingBasin(double tailwater) {
  ECheckDrop basin;
  basin.m_depthUp = 2;
  basin.m_velocityUp = 4;
  basin.m_totalDrop = 6;
  basin.m_depthDown = tailwater;
  return basin;
}

}  // namespace

TEST(CheckDamsDropTest, WorkedExamples) {
  const double tol = 5e-5;  // ft: the examples are rounded to four decimals
  ECheckDams dam = CheckDam();
  ASSERT_TRUE(dam.Compute(false));
  ExpectNear(dam.m_unitDischarge, 5.0);
  // Energy heads with V²/2g: (105 + 3 + 0.0621) - (100 + 2 + 0.1398) = 5.9224 ft.
  EXPECT_NEAR(dam.m_headDrop, 5.9224, tol);
  EXPECT_NEAR(dam.m_scourDepth, 2.6971, tol);
  // Scour depth plus the 5 ft between the beds: 2.6971 + 5.
  EXPECT_NEAR(dam.m_unsupportedHeight, 7.6971, tol);

  ECheckDrop basin = StillingBasin(2);
  ASSERT_TRUE(basin.Compute(false));
  EXPECT_NEAR(basin.m_specificHead, 2.2484, tol);
  EXPECT_NEAR(basin.m_criticalDepth, 1.4990, tol);
  EXPECT_NEAR(basin.m_minTailwater, 3.2228, tol);
  ExpectNear(basin.m_tailwaterBelowCrest, -4.0);
  // The floor must lie the minimum tailwater below the water surface: -(4.0 + 3.2228).
  EXPECT_NEAR(basin.m_crestToFloor, -7.2228, tol);
  EXPECT_NEAR(basin.m_nappeDistance, 6.8918, tol);
  EXPECT_NEAR(basin.m_basinLength, 10.7142, tol);
}

TEST(CheckDamsDropTest, InputThatGivesNoRealResultFails) {
  ECheckDams level = CheckDam();
  // The energy drop is still about 0.92 ft here, so only the bed check can refuse this input.
  level.m_bedUp = level.m_bedDown;
  EXPECT_FALSE(level.Compute(false));
  EXPECT_EQ(level.InputProblem(),
            "The upstream bed elevation must be higher than the downstream bed elevation.");
  // Energy grade lines at the same height: dH 0.
  ECheckDams noDrop = CheckDam();
  // Equal velocities cancel, and 105 + 3 equals 100 + 8.
  noDrop.m_velocityDown = 2;
  noDrop.m_depthDown = 8;
  EXPECT_FALSE(noDrop.Compute(false));
  EXPECT_EQ(noDrop.InputProblem(),
            "The upstream energy grade line must lie above the downstream one.");
  EXPECT_EQ(noDrop.m_scourDepth, 0.0);
  // A tailwater 2 ft above the crest.
  ECheckDrop drowned = StillingBasin(8);
  EXPECT_FALSE(drowned.Compute(false));
  EXPECT_EQ(drowned.InputProblem(), "The tailwater must lie farther below the crest of the drop.");
  EXPECT_EQ(drowned.m_basinLength, 0.0);
  EXPECT_EQ(ECheckDrop().InputProblem(), RiprapCalcs::kMissingInputProblem);
}

TEST(CheckDamsDropTest, BlockReadsTheSharedKeywordsInsideTheirBlocks) {
  ERiprapCheckDamsDrop structure;
  structure.SetSelType(1);
  structure.CheckDams() = CheckDam();
  structure.CheckDrop() = StillingBasin(2);
  ScratchFile file;
  ASSERT_TRUE(structure.WriteToFile(file.get()));
  const std::string text = file.Contents();
  // ReadFromFile gets the block without its first line.
  ScratchFile body(text.substr(text.find('\n') + 1));
  ERiprapCheckDamsDrop read;
  ASSERT_TRUE(read.ReadFromFile(body.get()));
  EXPECT_EQ(read.GetSelType(), 1);
  EXPECT_EQ(read.CheckDams().m_width, 20.0);
  // The two parts hold different upstream velocities, 2 and 4, so a value read into the wrong part
  // would show.
  EXPECT_EQ(read.CheckDams().m_velocityUp, 2.0);
  EXPECT_EQ(read.CheckDrop().m_velocityUp, 4.0);
}

TEST(CheckDamsDropTest, AnalysisComputesTheChosenPart) {
  ERiprapCalcs analysis;
  analysis.SetStructureType(ERiprapCalcs::CHECK_DAMS_DROP);
  analysis.CheckDamsDrop().CheckDams() = CheckDam();
  EXPECT_TRUE(analysis.CheckSelectedStructure());
  EXPECT_TRUE(analysis.Compute());
  analysis.CheckDamsDrop().SetSelType(1);
  // The drop is now selected but still has no input; the filled check dam must not make the
  // analysis succeed.
  EXPECT_FALSE(analysis.Compute());
  analysis.CheckDamsDrop().CheckDrop() = StillingBasin(2);
  EXPECT_TRUE(analysis.Compute());
  EXPECT_NEAR(analysis.CheckDamsDrop().CheckDrop().m_basinLength, 10.7142, 5e-5);
}

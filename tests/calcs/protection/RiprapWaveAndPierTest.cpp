#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>
#include <vector>

#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapCheckDamsDrop.h"
#include "calcs/protection/RiprapPier.h"
#include "calcs/protection/RiprapWaveAttack.h"
#include "calcs/protection/Wave.h"
#include "core/KorvaneProject.h"
#include "core/UnitConverter.h"
#include "tests/calcs/protection/RiprapTestSupport.h"
#include "tests/common/TestSupport.h"

using namespace RiprapCalcs;
using KorvaneProject::EKorvaneProject;
using RiprapTest::ExpectNear;
using TestSupport::ScratchFile;
using WaveCalcs::EWave;

namespace {

class WaveAndPierTest : public RiprapTest::RiprapFixture {};

ERiprapPier Pier(int velocityType, int shape, double velocity) {
  ERiprapPier pier;
  pier.SetVelocityType(velocityType);
  pier.SetPierShape(shape);
  pier.SetAverageVelocity(velocity);
  pier.SetLocalVelocity(velocity);
  pier.SetPierWidth(3);
  return pier;
}

// The wind wave of the reference case: U 50 ft/s over 10 000 ft in 10 ft of water.
EWave WindWave() {
  EWave wave;
  wave.SetWindSpeed(50);
  wave.SetFetchLength(10000);
  wave.SetStillWaterDepth(10);
  return wave;
}

EWave EnteredWave(double hs, double t, double d) {
  EWave wave;
  wave.SetCalculated(false);
  wave.SetSignificantHeight(hs);
  wave.SetPeriod(t);
  wave.SetStillWaterDepth(d);
  return wave;
}

ERiprapWaveAttack Hudson(double sw) {
  ERiprapWaveAttack attack;
  attack.Wave() = WindWave();
  attack.Wave().SetDesignHeight(3);
  attack.SetSlopeAngle(UnitConverter::ConvertUnits("H:V", "radians", 2.0));
  attack.SetWaterSpecificGravity(sw);
  return attack;
}

ERiprapWaveAttack Pilarczyk(double sw) {
  ERiprapWaveAttack attack;
  attack.Wave() = EnteredWave(2, 4, 10);
  attack.SetMethod(ERiprapWaveAttack::PILARCZYK);
  attack.SetSlopeAngle(UnitConverter::ConvertUnits("H:V", "radians", 3.0));
  attack.SetWaterSpecificGravity(sw);
  return attack;
}

}  // namespace

TEST_F(WaveAndPierTest, PierTable) {
  ERiprapPier roundNose = Pier(ERiprapPier::AVERAGE_VELOCITY, ERiprapPier::ROUND_NOSE, 10);
  ASSERT_TRUE(roundNose.Compute());
  ExpectNear(roundNose.GetDesignVelocity(), 13.5);
  ExpectNear(roundNose.GetD50(), 1.18783);
  EXPECT_EQ(roundNose.GetClassIndex(), 3);
  ExpectNear(roundNose.GetLayerThickness(), 46.5);

  // The blanket reaches below the scour: 60 in (the layer compared inches with feet).
  ERiprapPier scoured = Pier(ERiprapPier::AVERAGE_VELOCITY, ERiprapPier::ROUND_NOSE, 10);
  scoured.SetScourDepth(5);
  scoured.SetBedFormDepth(1);
  ASSERT_TRUE(scoured.Compute());
  ExpectNear(scoured.GetLayerThickness(), 60.0);

  ERiprapPier local = Pier(ERiprapPier::LOCAL_VELOCITY, ERiprapPier::SQUARE_FACED, 8);
  local.SetVelocityAdjustment(0.5);
  ASSERT_TRUE(local.Compute());
  ExpectNear(local.GetDesignVelocity(), 13.6);
}

TEST_F(WaveAndPierTest, PierExtentsAndChecks) {
  struct Case {
    double minExtent, extent, filterExtent;
  };
  for (const Case& c : {Case{0, 6, 4}, Case{9, 9, 6}, Case{6, 6, 4}}) {
    ERiprapPier pier = Pier(0, 0, 10);
    pier.SetMinRiprapExtent(c.minExtent);
    ASSERT_TRUE(pier.Compute());
    EXPECT_EQ(pier.GetRiprapExtent(), c.extent);
    ExpectNear(pier.GetFilterExtent(), c.filterExtent);
  }
  ERiprapPier pier = Pier(0, 0, 10);
  EXPECT_TRUE(pier.Compute());
  pier.SetScourDepth(-1);
  EXPECT_FALSE(pier.Compute());
  EXPECT_EQ(pier.InputProblem(), "The contraction scour depth must not be negative.");
  EXPECT_EQ(pier.GetD50(), 0.0);
  EXPECT_EQ(pier.GetLayerThickness(), 0.0);
  ERiprapPier floating = Pier(0, 0, 10);
  floating.SetSpecificGravity(1.0);
  EXPECT_FALSE(floating.Compute());
  EXPECT_EQ(floating.InputProblem(), "The specific gravity of the riprap must be greater than 1.");
  EXPECT_FALSE(ERiprapPier().Compute());
  EXPECT_EQ(ERiprapPier().InputProblem(), RiprapCalcs::kMissingInputProblem);
}

// The entered extent is an input: the computation takes the larger of it and 2a and
// never writes 2a over it, so a later, narrower pier gets the entered extent back.
TEST_F(WaveAndPierTest, PierKeepsAnEnteredExtentAboveTwiceTheWidth) {
  struct Step {
    double entered, width, extent, filterExtent;
  };
  ERiprapPier pier = Pier(0, 0, 10);
  double entered = 0.0;
  // Only the width changes between the steps of one entry.
  for (const Step& s :
       {Step{10, 3, 10, 20.0 / 3.0}, Step{10, 6, 12, 8}, Step{10, 3, 10, 20.0 / 3.0},
        Step{4, 3, 6, 4}, Step{4, 1.5, 4, 8.0 / 3.0}}) {
    SCOPED_TRACE(testing::Message() << s.entered << " ft entered, a = " << s.width << " ft");
    if (s.entered != entered) {
      entered = s.entered;
      pier.SetMinRiprapExtent(entered);
    }
    pier.SetPierWidth(s.width);
    ASSERT_TRUE(pier.Compute());
    EXPECT_EQ(pier.GetRiprapExtent(), s.extent);
    ExpectNear(pier.GetFilterExtent(), s.filterExtent);
    EXPECT_EQ(pier.GetMinRiprapExtent(), s.entered);
  }
}

TEST_F(WaveAndPierTest, DesignWave) {
  EWave wave = WindWave();
  ASSERT_TRUE(wave.Compute());
  ExpectNear(wave.GetDragCoeff(), 0.001635);
  ExpectNear(wave.GetFrictionVelocity(), 2.02176);
  ExpectNear(wave.GetDimensionlessFetch(), 78777, 1e-4);
  ExpectNear(wave.GetDimensionlessHeight(), 11.5918);
  ExpectNear(wave.GetSignificantHeight(), 1.47147);
  ExpectNear(wave.GetDimensionlessPeriod(), 31.006, 1e-4);
  ExpectNear(wave.GetPeriod(), 1.94681);
  ExpectNear(wave.GetHeight10(), 1.86877);
  ExpectNear(wave.GetDesignHeight(), 1.86877);

  struct Case {
    double depth, hs;
  };
  for (const Case& c : {Case{1, 0.8}, Case{0, 0}}) {
    EWave shallow = WindWave();
    shallow.SetStillWaterDepth(c.depth);
    ASSERT_TRUE(shallow.Compute());
    ExpectNear(shallow.GetSignificantHeight(), c.hs);
  }
  EWave entered = EnteredWave(5, 3, 4);
  ASSERT_TRUE(entered.Compute());
  ExpectNear(entered.GetSignificantHeight(), 3.2);
  // The design height is raised to the 10 % height, never lowered.
  entered.SetDesignHeight(10);
  ASSERT_TRUE(entered.Compute());
  EXPECT_EQ(entered.GetDesignHeight(), 10.0);
  EWave negative = EnteredWave(5, 3, -1);
  EXPECT_FALSE(negative.Compute());
  EXPECT_EQ(negative.GetSignificantHeight(), 5.0);
}

TEST_F(WaveAndPierTest, WaveAttackTable) {
  ERiprapWaveAttack fresh = Hudson(1.0);
  ASSERT_TRUE(fresh.Compute());
  ExpectNear(fresh.GetUnitWeightRiprap(), 165.36);
  ExpectNear(fresh.GetW50(), 225.886);
  ExpectNear(fresh.GetD50(), 1.17133);

  // Sea water: the stone's unit weight stays 62.4·S (the equations of the manual).
  ERiprapWaveAttack sea = Hudson(1.03);
  ASSERT_TRUE(sea.Compute());
  ExpectNear(sea.GetUnitWeightWater(), 64.272);
  ExpectNear(sea.GetUnitWeightRiprap(), 165.36);
  ExpectNear(sea.GetW50(), 260.800);
  ExpectNear(sea.GetD50(), 1.22881);

  ERiprapWaveAttack pilarczyk = Pilarczyk(1.0);
  ASSERT_TRUE(pilarczyk.Compute());
  ExpectNear(pilarczyk.GetBreakerParameter(), 2.12132);
  ExpectNear(pilarczyk.GetRelativeUnitWeight(), 1.65);
  ExpectNear(pilarczyk.GetD50(), 1.24061);
  // ξ > 2: the runup is 3.2·r·Hs = 1.76·Hs with r 0.55.
  ExpectNear(pilarczyk.GetRunup(), 1.76 * 2.0);

  ERiprapWaveAttack seaPilarczyk = Pilarczyk(1.03);
  ASSERT_TRUE(seaPilarczyk.Compute());
  ExpectNear(seaPilarczyk.GetRelativeUnitWeight(), 1.572816);
  ExpectNear(seaPilarczyk.GetD50(), 1.30150);
}

TEST_F(WaveAndPierTest, WaveAttackChecks) {
  for (const auto& [hs, t] : {std::pair{0.0, 4.0}, std::pair{2.0, 0.0}}) {
    ERiprapWaveAttack attack = Pilarczyk(1.0);
    attack.Wave() = EnteredWave(hs, t, 10);
    EXPECT_FALSE(attack.Compute());
    EXPECT_EQ(attack.InputProblem(), RiprapCalcs::kMissingInputProblem);
    EXPECT_EQ(attack.GetD50(), 0.0);
    EXPECT_EQ(attack.GetBreakerParameter(), 0.0);
  }
  ERiprapWaveAttack heavyWater = Hudson(2.65);
  EXPECT_FALSE(heavyWater.Compute());
  EXPECT_EQ(heavyWater.InputProblem(),
            "The specific gravity of the riprap must be greater than that of the water.");
  ERiprapWaveAttack vertical = Hudson(1.0);
  vertical.SetSlopeAngle(std::acos(-1.0) / 2.0);
  EXPECT_FALSE(vertical.Compute());
  EXPECT_EQ(vertical.InputProblem(), "The slope must be flatter than vertical.");
}

TEST_F(WaveAndPierTest, BlocksRoundTrip) {
  ERiprapWaveAttack attack = Hudson(1.03);
  ScratchFile file;
  ASSERT_TRUE(attack.WriteToFile(file.get()));
  const std::string text = file.Contents();
  EXPECT_NE(text.find("\tWAVEHEIGHT           3.000000\n\tCALCWAVE            1\n"),
            std::string::npos);
  ScratchFile body(text.substr(text.find('\n') + 1));
  ERiprapWaveAttack read;
  ASSERT_TRUE(read.ReadFromFile(body.get()));
  EXPECT_EQ(read.GetWaterSpecificGravity(), 1.03);
  EXPECT_EQ(read.Wave().GetFetchLength(), 10000.0);
  EXPECT_TRUE(read.Wave().IsCalculated());

  ScratchFile outside("\t\tENDBASECLASS\n\tWAVEHEIGHT 7\n\tENDWAVEATTACK\n");
  ERiprapWaveAttack skipped;
  ASSERT_TRUE(skipped.ReadFromFile(outside.get()));
  EXPECT_EQ(skipped.Wave().GetDesignHeight(), 0.0);
}

TEST_F(WaveAndPierTest, AnalysisComputesThePierAndTheWaveAttack) {
  ERiprapCalcs analysis;
  analysis.Pier() = Pier(ERiprapPier::AVERAGE_VELOCITY, ERiprapPier::ROUND_NOSE, 10);
  analysis.WaveAttack() = Hudson(1.0);
  analysis.SetStructureType(ERiprapCalcs::PIER);
  EXPECT_TRUE(analysis.CheckSelectedStructure());
  ASSERT_TRUE(analysis.Compute());
  EXPECT_EQ(analysis.GetSelectedRiprapClassIndex(), 3);
  analysis.SetStructureType(ERiprapCalcs::WAVE_ATTACK);
  ASSERT_TRUE(analysis.Compute());
  ExpectNear(analysis.WaveAttack().GetD50(), 1.17133);
}

// A compute with messages (a batch run's) names what the dialog shows beside the results:
// the wave attack's refusal of stone lighter than its water, a design velocity beyond every
// real channel and a D50 beyond the largest class (CLASS X of the built-in profile). By hand,
// a round-nose pier (K 1.5) under a velocity adjusted by 1.7: 1.5 1.7 30 = 76.5 ft/s gives
// D50 = 0.692 76.5^2 / (2 32.2 1.65) = 38 ft, beyond every class; 1.5 1.7 40 = 102 ft/s is
// faster than the 100 ft/s that no channel exceeds; 1.5 0.9 10 = 13.5 ft/s fits a class.
TEST_F(WaveAndPierTest, AComputeWithMessagesNamesTheRefusalsAndNotes) {
  struct Case {
    const char* name;
    int structure;
    double velocity;  // ft/s, of a pier
    double factor;
    bool computes;
    std::vector<std::string> messages;
  };
  const std::string beyondClasses = "Computed D50 exceeds CLASS X median D50";
  const std::vector<Case> cases = {
      {"wave attack on stone lighter than its water",
       ERiprapCalcs::WAVE_ATTACK,
       0.0,
       0.0,
       false,
       {"The specific gravity of the riprap must be greater than that of the water."}},
      {"pier of a class", ERiprapCalcs::PIER, 10.0, 0.9, true, {}},
      {"pier beyond every class", ERiprapCalcs::PIER, 30.0, 1.7, true, {beyondClasses}},
      {"pier beyond every channel",
       ERiprapCalcs::PIER,
       40.0,
       1.7,
       true,
       {"A velocity of 102 ft/s lies beyond every real channel, none of which runs faster than "
        "100 ft/s: check the inputs",
        beyondClasses}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ERiprapCalcs analysis;
    analysis.Pier() = Pier(ERiprapPier::AVERAGE_VELOCITY, ERiprapPier::ROUND_NOSE, c.velocity);
    analysis.Pier().SetVelocityAdjustment(c.factor);
    analysis.WaveAttack() = Hudson(1.3);
    analysis.WaveAttack().SetSpecificGravity(1.2);
    analysis.SetStructureType(c.structure);
    const TestSupport::MessageCollector collected;
    EXPECT_EQ(analysis.Compute(), c.computes);
    std::vector<std::string> messages;
    for (const auto& message : collected.Messages()) {
      messages.push_back(message.text);
    }
    EXPECT_EQ(messages, c.messages);
  }
}

// A stilling basin's levels that lie below the crest are named by a compute with messages as
// its dialog and its report name them (yu = 2 ft, Vu = 4 ft/s, Dr = 6 ft, yd = 2 ft: the
// tailwater h0 = -4 ft and the floor h = -4 - 2.15 yc = -7.223 ft, yc = 1.499 ft).
TEST_F(WaveAndPierTest, AComputeWithMessagesNamesWhereAStillingBasinsLevelsLie) {
  ERiprapCalcs basin;
  basin.SetStructureType(ERiprapCalcs::CHECK_DAMS_DROP);
  basin.SetSelChannel(ERiprapCalcs::kNoSource);
  basin.CheckDamsDrop().SetSelType(ERiprapCheckDamsDrop::STILLING_BASIN);
  ECheckDrop& drop = basin.CheckDamsDrop().CheckDrop();
  drop.m_depthUp = 2;
  drop.m_velocityUp = 4;
  drop.m_totalDrop = 6;
  drop.m_depthDown = 2;
  const TestSupport::MessageCollector collected;
  ASSERT_TRUE(basin.Compute());
  EXPECT_NEAR(drop.m_tailwaterBelowCrest, -4.0, 1e-9);
  EXPECT_NEAR(drop.m_crestToFloor, -7.223, 5e-4);
  std::vector<std::string> messages;
  for (const auto& message : collected.Messages()) {
    messages.push_back(message.text);
  }
  EXPECT_EQ(
      messages,
      (std::vector<std::string>{
          "Negative: the tailwater lies below the crest (measured upward from the crest)",
          "Negative: the basin floor lies below the crest (measured upward from the crest)"}));
}

// The pier's velocity adjustment factor lies within the method's 0.9 (near the bank of a
// straight reach) to 1.7 (in the main current around a sharp bend), with room: from 0.5 to
// 2.5. A factor of 90 (a design velocity of 1350 ft/s at 10 ft/s) is refused by name.
TEST_F(WaveAndPierTest, ThePiersVelocityAdjustmentStaysWithinWhatItsMethodGives) {
  struct Case {
    double factor;
    bool computes;
  };
  const Case cases[] = {{0.5, true}, {2.5, true}, {0.49, false}, {2.51, false}, {90.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    ERiprapCalcs analysis;
    analysis.Pier() = Pier(ERiprapPier::AVERAGE_VELOCITY, ERiprapPier::ROUND_NOSE, 10.0);
    analysis.Pier().SetVelocityAdjustment(c.factor);
    analysis.SetStructureType(ERiprapCalcs::PIER);
    const TestSupport::MessageCollector collected;
    EXPECT_EQ(analysis.ComputeData(true), c.computes);
    EXPECT_EQ(analysis.ValueRangeProblem(),
              c.computes ? ""
                         : "Velocity Adjustment Factor for location in the channel must be from "
                           "0.5 to 2.5.");
    if (c.computes) {
      ExpectNear(analysis.Pier().GetDesignVelocity(), 1.5 * c.factor * 10.0);
    }
  }
}

// A factor refused after a computation at 0.9 leaves none of that computation's results: at
// 0.9 and 10 ft/s, V = 1.5 x 0.9 x 10 = 13.5 ft/s and D50 = 0.692 V^2 / (2 g (2.65 - 1)) =
// 1.188 ft; the refused one shows no velocity, no D50, no class and no extents.
TEST_F(WaveAndPierTest, ARefusedFactorLeavesNoResultOfTheEarlierOne) {
  for (const double refused : {0.49, 2.51, 90.0}) {
    SCOPED_TRACE(refused);
    ERiprapCalcs analysis;
    analysis.Pier() = Pier(ERiprapPier::AVERAGE_VELOCITY, ERiprapPier::ROUND_NOSE, 10.0);
    analysis.Pier().SetVelocityAdjustment(0.9);
    analysis.SetStructureType(ERiprapCalcs::PIER);
    const TestSupport::MessageCollector collected;
    ASSERT_TRUE(analysis.ComputeData(true));
    ExpectNear(analysis.Pier().GetDesignVelocity(), 13.5);
    EXPECT_NEAR(analysis.Pier().GetD50(), 0.692 * 13.5 * 13.5 / (2.0 * 32.174 * 1.65), 1e-3);
    analysis.Pier().SetVelocityAdjustment(refused);
    EXPECT_FALSE(analysis.ComputeData(true));
    EXPECT_EQ(analysis.Pier().GetDesignVelocity(), 0.0);
    EXPECT_EQ(analysis.Pier().GetD50(), 0.0);
    EXPECT_EQ(analysis.Pier().GetClassD50(), 0.0);
    EXPECT_EQ(analysis.Pier().GetRiprapExtent(), 0.0);
    EXPECT_EQ(analysis.Pier().GetLayerThickness(), 0.0);
  }
}

TEST_F(WaveAndPierTest, ProjectOfThreeStructuresReadsComputesAndSaves) {
  // Pier, embankment (Q 10 cfs over 10 ft) and Hudson wave attack, saved unsolved; their
  // D50 are 1.18783, 0.2585 and 1.17133 ft.
  const int pier = EKorvaneProject::AddCalc(ZovCalcs::RIPRAP);
  auto* analysis = EKorvaneProject::GetCalc<ERiprapCalcs>(pier, ZovCalcs::RIPRAP);
  analysis->SetStructureType(ERiprapCalcs::PIER);
  analysis->Pier() = Pier(ERiprapPier::AVERAGE_VELOCITY, ERiprapPier::ROUND_NOSE, 10);
  analysis = EKorvaneProject::GetCalc<ERiprapCalcs>(EKorvaneProject::AddCalc(ZovCalcs::RIPRAP),
                                                    ZovCalcs::RIPRAP);
  analysis->SetStructureType(ERiprapCalcs::EMBANKMENT);
  analysis->Embankment().SetTotalDischarge(10);
  analysis->Embankment().SetOvertopLength(10);
  analysis = EKorvaneProject::GetCalc<ERiprapCalcs>(EKorvaneProject::AddCalc(ZovCalcs::RIPRAP),
                                                    ZovCalcs::RIPRAP);
  analysis->SetStructureType(ERiprapCalcs::WAVE_ATTACK);
  analysis->WaveAttack() = Hudson(1.0);
  ScratchFile saved;
  ASSERT_TRUE(EKorvaneProject::Write(saved.get()));
  const std::string text = saved.Contents();

  EKorvaneProject::ResetAll();
  ScratchFile in(text);
  ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(EKorvaneProject::GetCalcAt(i)->Compute());
  }
  ScratchFile out;
  ASSERT_TRUE(EKorvaneProject::Write(out.get()));
  const std::string computed = out.Contents();
  const std::vector<double> d50 = TestSupport::CardValues(computed, "\t\tRIPRAPD50            ");
  for (const double expected : {1.18783, 0.25853, 1.17133}) {
    EXPECT_TRUE(std::any_of(d50.begin(), d50.end(), [expected](double value) {
      return std::fabs(value - expected) <= RiprapTest::kRelTol * expected;
    })) << expected;
  }
}

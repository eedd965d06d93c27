#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/protection/LiningTestSupport.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using LiningCalcs::ELiningCalcs;

namespace {

constexpr double kDepthTol = 0.002;  // ft
constexpr double kNTol = 0.0002;
constexpr double kShearRelTol = 0.005;

// Case R: B 4 ft, Z 3, S 0.02, Q 50 cfs; 0.5 ft angular stone, Rc 60 ft.
void MakeCaseR(ELiningCalcs& calc) {
  calc.Riprap().m_d50 = 0.5;
  calc.Riprap().m_curvatureRadius = 60.0;
}

class LiningCalcsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EKorvaneProject::ResetAll();
    RegisterCalculatorTypes();
  }
  void TearDown() override { EKorvaneProject::ResetAll(); }

  // A project channel of case R's shape; its list index.
  static int AddProjectChannel() {
    const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    LiningTest::MakeTrapezoid(*EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL),
                              4.0, 3.0, 0.02, 50.0);
    return index;
  }

  static void ExpectCaseR(ELiningCalcs& calc) {
    const LiningCalcs::ELiningRiprap& r = calc.Riprap();
    EXPECT_NEAR(r.m_manningsN, 0.066263, kNTol);
    EXPECT_NEAR(r.m_depth, 1.68976, kDepthTol);
    EXPECT_NEAR(r.m_relativeDepth, 2.16782, 0.005);
    EXPECT_GT(r.m_relativeDepth, 1.5);  // Blodgett
    EXPECT_NEAR(r.m_reynoldsSafetyFactor, 1.008932, 1e-4);
    LiningTest::ExpectNear(r.m_maxShear, 2.10882, kShearRelTol);
    LiningTest::ExpectNear(r.m_permissibleShear, 2.50549, kShearRelTol);
    EXPECT_TRUE(r.m_straightStable);
    EXPECT_TRUE(r.m_sideStable);
    EXPECT_NEAR(r.m_bendFactor, 1.63726, 1e-3);
    LiningTest::ExpectNear(r.m_bendShear, 3.45269, kShearRelTol);
    EXPECT_FALSE(r.m_bendStable);
    EXPECT_FALSE(r.m_stable);
  }
};

}  // namespace

TEST_F(LiningCalcsTest, CaseRSettlesOnItsOwnChannel) {
  ELiningCalcs calc;
  LiningTest::MakeTrapezoid(calc.OwnChannel(), 4.0, 3.0, 0.02, 50.0);
  MakeCaseR(calc);
  ASSERT_TRUE(calc.ComputeData(true));
  ExpectCaseR(calc);
  // The own channel, given its flow, holds the lining's n and the flow at it; solving it
  // again gives the lining's depth.
  EXPECT_NEAR(calc.OwnChannel().GetManningsN(), 0.066263, kNTol);
  EXPECT_EQ(calc.OwnChannel().GetChannelDepth(), calc.Riprap().m_depth);
  EXPECT_EQ(calc.OwnChannel().GetFlow(), 50.0);
  EChannelCalcs again = calc.OwnChannel();
  ASSERT_TRUE(again.Calculate(true));
  EXPECT_NEAR(again.GetChannelDepth(), calc.Riprap().m_depth, kDepthTol);
}

TEST_F(LiningCalcsTest, CaseRHasTheSameResultsOnAProjectChannelThatItLeavesAlone) {
  const int index = AddProjectChannel();
  EChannelCalcs* channel = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  const std::string before = TestSupport::Written(*channel);
  ELiningCalcs calc;
  MakeCaseR(calc);
  calc.SetSelChannel(LiningCalcs::kFirstProjectChannel);
  ASSERT_TRUE(calc.Compute());
  ExpectCaseR(calc);
  EXPECT_EQ(TestSupport::Written(*channel), before);
  EXPECT_EQ(calc.GetSelChannelGuid(), channel->GetGuidText());
  EXPECT_EQ(calc.GetSelectedChannelIndex(), index);
}

TEST_F(LiningCalcsTest, VegetationBendIsStableInCaseV) {
  ELiningCalcs calc;
  LiningTest::MakeTrapezoid(calc.OwnChannel(), 4.0, 3.0, 0.005, 20.0);
  calc.SetLiningType(LiningCalcs::VEGETATION);
  calc.Vegetation().m_curvatureRadius = 30.0;
  ASSERT_TRUE(calc.ComputeData(true));
  const LiningCalcs::ELiningVegetation& v = calc.Vegetation();
  EXPECT_NEAR(v.m_manningsN, 0.0582819, kNTol);
  EXPECT_NEAR(v.m_depth, 1.42817, kDepthTol);
  LiningTest::ExpectNear(v.m_vegetationPermissibleShear, 1.73210, kShearRelTol);
  LiningTest::ExpectNear(v.m_effectiveShear, 0.0102901, kShearRelTol);
  LiningTest::ExpectNear(v.m_bendShear, 0.859945, kShearRelTol);
  EXPECT_TRUE(v.m_bendStable);
}

// On a 60-ft bottom, Bathurst's n up to a mean depth of 1.5 D50 carries 23.7 cfs and
// Blodgett's n just above it more than 50 cfs: no depth carries the 50 cfs.
TEST_F(LiningCalcsTest, AFlowInTheStepOfNIsRefusedWithOneMessage) {
  for (const bool quiet : {false, true}) {
    ELiningCalcs calc;
    LiningTest::MakeTrapezoid(calc.OwnChannel(), 60.0, 3.0, 0.005, 50.0);
    ASSERT_TRUE(calc.OwnChannel().Calculate(true));
    MakeCaseR(calc);
    const std::string ownBefore = TestSupport::Written(calc.OwnChannel());
    TestSupport::MessageCollector messages;
    EXPECT_FALSE(calc.ComputeData(quiet));
    EXPECT_EQ(calc.Riprap().m_manningsN, 0.0);
    EXPECT_GT(calc.Riprap().m_depth, 0.0);  // channel values stay as handed over
    EXPECT_EQ(calc.Riprap().m_permissibleShear, 0.0);
    EXPECT_FALSE(calc.Riprap().m_stable);
    ASSERT_EQ(messages.Messages().size(), quiet ? 0u : 1u);
    if (!quiet) {
      EXPECT_EQ(messages.Messages()[0].text,
                "No depth carries this flow: it falls in the step of the lining's n at a mean "
                "depth of 1.5 D50 (Bathurst to Blodgett).");
    }
    EXPECT_EQ(TestSupport::Written(calc.OwnChannel()), ownBefore);
  }
}

TEST_F(LiningCalcsTest, CrossSectionAndLiningChannelsTakeTheNInTheCopyOnly) {
  const int index = AddProjectChannel();
  EChannelCalcs* channel = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  channel->SetUseLining(true);
  const std::string before = TestSupport::Written(*channel);
  ELiningCalcs calc;
  MakeCaseR(calc);
  calc.SetSelChannel(LiningCalcs::kFirstProjectChannel);
  ASSERT_TRUE(calc.Compute());
  ASSERT_TRUE(calc.ComputeChannel().has_value());
  EXPECT_TRUE(calc.ComputeChannel()->GetOverride());
  EXPECT_NEAR(calc.ComputeChannel()->GetManningsN(), 0.066263, kNTol);
  EXPECT_EQ(TestSupport::Written(*channel), before);
  EXPECT_FALSE(channel->GetOverride());

  ELiningCalcs section;
  EChannelCalcs& own = section.OwnChannel();
  LiningTest::MakeCrossSection(own);
  MakeCaseR(section);
  section.TransferChannelGeometry();
  section.ApplyManningsNToChannel(0.05);
  ASSERT_TRUE(section.ComputeChannel().has_value());
  for (const double n : section.ComputeChannel()->GetCrossSection().mannings) {
    EXPECT_EQ(n, 0.05);
  }
  for (const double n : section.OwnChannel().GetCrossSection().mannings) {
    EXPECT_EQ(n, 0.035);
  }
}

TEST_F(LiningCalcsTest, ComputesThatCannotRunChangeNothing) {
  AddProjectChannel();
  struct Case {
    const char* what;
    void (*setup)(ELiningCalcs&);
  };
  const Case cases[] = {
      {"no channel yet", [](ELiningCalcs& c) { c.SetSelChannel(LiningCalcs::kNewChannel); }},
      {"lining type 7", [](ELiningCalcs& c) { c.SetLiningType(7); }},
      {"selection method 1", [](ELiningCalcs& c) { c.SetSelMethod(1); }},
  };
  for (const Case& c : cases) {
    ELiningCalcs calc;
    LiningTest::MakeTrapezoid(calc.OwnChannel(), 4.0, 3.0, 0.02, 50.0);
    // As its dialog leaves it: a refusal computes the own channel for its present flow.
    ASSERT_TRUE(calc.OwnChannel().Calculate(true));
    MakeCaseR(calc);
    c.setup(calc);
    calc.TransferChannelGeometry();
    const std::string before = TestSupport::Written(calc);
    EXPECT_FALSE(calc.ComputeData(true)) << c.what;
    EXPECT_EQ(TestSupport::Written(calc), before) << c.what;
    EXPECT_EQ(calc.GetLiningManningsN(), 0.0) << c.what;
  }
  // A position that names no channel leaves the lining its own channel, marked: an empty one
  // gives no geometry.
  ELiningCalcs missing;
  missing.SetSelChannel(3);
  missing.SetGeometryComputed(true);
  missing.TransferChannelGeometry();
  EXPECT_FALSE(missing.Riprap().m_geometryComputed);
  EXPECT_EQ(missing.Riprap().m_flow, 0.0);
  EXPECT_FALSE(missing.SourceGoneMarks().empty());
}

// The same position beside an own channel of 50 cfs: the lining designs that channel as the
// lining of case R does, and names the position that gives no channel.
TEST_F(LiningCalcsTest, APositionNamingNoChannelDesignsTheOwnChannelMarked) {
  AddProjectChannel();
  ELiningCalcs calc;
  LiningTest::MakeTrapezoid(calc.OwnChannel(), 4.0, 3.0, 0.02, 50.0);
  MakeCaseR(calc);
  calc.SetSelChannel(3);
  ASSERT_TRUE(calc.ComputeData(true));
  ExpectCaseR(calc);
  EXPECT_EQ(TakenValues::TakenValuesMessage(calc.SourceGoneMarks(), false)
                .rfind("Design Flow is 50.0000 cfs: the channel no longer gives a value: its "
                       "position (SELCHANNEL 3) names no channel analysis of the project, and the "
                       "lining takes its local channel data.",
                       0),
            0u);
}

// A lining of the project channel (case R's, 50 cfs) whose own channel held 20 cfs of local data
// entered first, and one whose own channel was never entered: the project channel is deleted.
// Each keeps the channel it was designed for as its own and still gives case R's design, its
// channel's values marked as no longer given, also after a save and a read.
TEST_F(LiningCalcsTest, ADeletedChannelLeavesTheLiningItsDesignMarked) {
  for (const bool earlierLocalData : {true, false}) {
    SCOPED_TRACE(earlierLocalData ? "earlier local data" : "no local data");
    EKorvaneProject::ResetAll();
    const int channel = AddProjectChannel();
    const int index = EKorvaneProject::AddCalc(ZovCalcs::LINING);
    auto* calc = EKorvaneProject::GetCalc<ELiningCalcs>(index, ZovCalcs::LINING);
    if (earlierLocalData) {
      LiningTest::MakeTrapezoid(calc->OwnChannel(), 4.0, 3.0, 0.02, 20.0);
    }
    MakeCaseR(*calc);
    calc->SetSelChannel(LiningCalcs::kFirstProjectChannel);
    ASSERT_TRUE(calc->ComputeData(true));
    ExpectCaseR(*calc);
    EXPECT_TRUE(calc->SourceGoneMarks().empty());

    {
      const TestSupport::MessageCollector quiet;
      EKorvaneProject::DeleteCalc(channel);
    }
    for (const bool reread : {false, true}) {
      SCOPED_TRACE(reread ? "read back" : "in memory");
      if (reread) {
        const std::string text = TestSupport::WrittenProject();
        EKorvaneProject::ResetAll();
        TestSupport::ScratchFile file(text);
        ASSERT_TRUE(EKorvaneProject::Read(file.get()));
      }
      calc = EKorvaneProject::GetCalc<ELiningCalcs>(0, ZovCalcs::LINING);
      ASSERT_NE(calc, nullptr);
      EXPECT_EQ(calc->GetSelChannel(), LiningCalcs::kOwnChannel);
      EXPECT_EQ(calc->OwnChannel().GetFlow(), 50.0);
      ASSERT_TRUE(calc->ComputeData(true));
      ExpectCaseR(*calc);
      // The flow at four decimals, the slopes and width at the rows' three.
      const std::string gone =
          ": the channel no longer gives a value: it was deleted, and the lining takes its local "
          "channel data.";
      EXPECT_EQ(TakenValues::TakenValuesMessage(calc->SourceGoneMarks(), false),
                "Design Flow is 50.0000 cfs" + gone + " Channel Slope is 0.0200 ft/ft" + gone +
                    " Bottom Width is 4.000 ft" + gone + " Side Slope 1 is 3.000 H : 1V" + gone +
                    " Side Slope 2 is 3.000 H : 1V" + gone);
    }
    // Choosing a channel ends the mark.
    calc->SetSelChannel(LiningCalcs::kOwnChannel);
    EXPECT_TRUE(calc->SourceGoneMarks().empty());
  }
}

TEST_F(LiningCalcsTest, AnUnusableLiningNIsNoN) {
  ELiningCalcs calc;
  // Mean depth 0.814286 ft over D50 at a relative depth of 0.3: Blodgett's denominator
  // is negative.
  LiningTest::HandOverTrapezoid(calc.Riprap(), 4.0, 3.0, 1.2, 0.02, 50.0);
  calc.Riprap().m_d50 = 0.814286 / 0.3;
  EXPECT_EQ(calc.ComputeSelectedLining(true), 0.0);
  calc.SetLiningType(7);
  EXPECT_EQ(calc.ComputeSelectedLining(true), 0.0);
  EXPECT_FALSE(calc.CheckSelectedLining());
}

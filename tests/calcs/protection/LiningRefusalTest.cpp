// A refused lining leaves nothing of an earlier result: its own channel, given its flow,
// goes back to the n it was entered with (not one the lining found for another flow) and
// holds the results of its present flow, the lining holds no n or shear, and the saved file
// and a batch recompute of it agree; after a reopen too, since the file keeps the entered n
// while the channel holds the lining's. A cross section's stations each get back their own n.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/LiningWarnings.h"
#include "core/KorvaneProject.h"
#include "core/ProjectReadReport.h"
#include "core/TextHelpers.h"
#include "tests/calcs/protection/LiningProjectFixture.h"
#include "tests/calcs/protection/LiningTestSupport.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using LiningCalcs::ELiningCalcs;

namespace {

const std::string kTooLarge =
    "The stone is too large for this flow by the lining's n relations (from a mean depth of "
    "0.3 D50).";

std::string SavedProject() {
  TestSupport::ScratchFile out;
  EXPECT_TRUE(EKorvaneProject::Write(out.get()));
  return out.Contents();
}

class LiningRefusalTest : public LiningProjectFixture {};

// A steep ditch (B 2 ft, Z 3, S 0.08, typed n 0.035) with 1-ft riprap: 10 cfs computes,
// 1 cfs is too little for the stone.
TEST_F(LiningRefusalTest, ARefusalLeavesNoEarlierResultInTheChannelOrTheFile) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::LINING);
  ELiningCalcs& calc = *EKorvaneProject::GetCalc<ELiningCalcs>(index, ZovCalcs::LINING);
  LiningTest::MakeTrapezoid(calc.OwnChannel(), 2.0, 3.0, 0.08, 10.0);
  calc.OwnChannel().SetManningsN(0.035);
  calc.Riprap().m_d50 = 1.0;
  ASSERT_TRUE(calc.ComputeData(true)) << calc.GetFailureReason();
  EXPECT_NEAR(calc.GetLiningManningsN(), 0.0805, 0.0005);
  EXPECT_EQ(calc.OwnChannel().GetManningsN(), calc.GetLiningManningsN());

  calc.OwnChannel().SetFlow(1.0);
  EXPECT_FALSE(calc.ComputeData(true));
  EXPECT_EQ(calc.GetFailureReason(), kTooLarge);
  EXPECT_EQ(calc.OwnChannel().GetManningsN(), 0.035);
  EXPECT_EQ(calc.Riprap().m_manningsN, 0.0);
  EXPECT_EQ(calc.Riprap().m_maxShear, 0.0);

  const std::string saved = SavedProject();
  EXPECT_EQ(saved.find("0.0804"), std::string::npos);
  EXPECT_NE(saved.find("MANNINGS             0.035000"), std::string::npos);
  // The batch recompute of the saved file saves it alike.
  TestSupport::ScratchFile in(saved);
  EKorvaneProject::ResetAll();
  RegisterCalculatorTypes();
  ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  const TestSupport::MessageCollector messages;
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    EXPECT_FALSE(EKorvaneProject::GetCalcAt(i)->Compute());
  }
  EXPECT_TRUE(SavedProject() == saved);
}

// The steep ditch of 2 ft (Z 3, S 0.08, typed n 0.035) with 1-ft riprap, computed at 10 cfs.
ELiningCalcs& AddSteepDitch() {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::LINING);
  ELiningCalcs& calc = *EKorvaneProject::GetCalc<ELiningCalcs>(index, ZovCalcs::LINING);
  LiningTest::MakeTrapezoid(calc.OwnChannel(), 2.0, 3.0, 0.08, 10.0);
  calc.OwnChannel().SetManningsN(0.035);
  calc.Riprap().m_d50 = 1.0;
  EXPECT_TRUE(calc.ComputeData(true)) << calc.GetFailureReason();
  return calc;
}

void ReadProject(const std::string& text) {
  TestSupport::ScratchFile in(text);
  EKorvaneProject::ResetAll();
  RegisterCalculatorTypes();
  ASSERT_TRUE(EKorvaneProject::Read(in.get()));
}

ELiningCalcs& FirstLining() {
  return *EKorvaneProject::GetCalc<ELiningCalcs>(0, ZovCalcs::LINING);
}

// The flow of 1 cfs computed: in batch by recomputing every analysis of the project read (its
// file's flow already 1 cfs), in the window by the own channel's new flow.
void ComputeAtOneCfs(bool batch) {
  if (batch) {
    for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i)
      EXPECT_FALSE(EKorvaneProject::GetCalcAt(i)->Compute());
  } else {
    FirstLining().OwnChannel().SetFlow(1.0);
    FirstLining().OwnChannel().Calculate(true);
    EKorvaneProject::ComputeAnalysesThatTakeOthers();
  }
}

// Each line of the text with the one that begins with the card replaced.
std::string WithCardLine(const std::string& text, const std::string& card,
                         const std::string& line) {
  const std::size_t at = text.find("\n" + card + " ");
  EXPECT_NE(at, std::string::npos) << card;
  const std::size_t end = text.find('\n', at + 1);
  return text.substr(0, at + 1) + line + text.substr(end + (line.empty() ? 1 : 0));
}

struct RefusalCase {
  const char* what;
  bool reopened;   // the 10-cfs project saved and read again first
  bool batch;      // given 1 cfs in the file's text and recomputed as a batch run does;
                   // else given it in the window, as the own channel's dialog does, and
                   // computed as the window's save does
  bool olderFile;  // the 10-cfs file as written before it kept the entered n
};

class LiningRefusalAfterAnotherFlowTest : public LiningProjectFixture,
                                          public ::testing::WithParamInterface<RefusalCase> {};

// Given 1 cfs, which the stone is too large for, the own channel holds the n it was
// entered with (an older file's stored n, taken as typed) and the depth, area, velocity and
// shear of 1 cfs at that n, in memory and in the file, which a batch recompute keeps.
TEST_P(LiningRefusalAfterAnotherFlowTest, TheOwnChannelHoldsNothingOfTheEarlierFlow) {
  const RefusalCase c = GetParam();
  const double linedN = AddSteepDitch().GetLiningManningsN();
  ASSERT_NEAR(linedN, 0.0805, 0.0005);
  std::string saved = SavedProject();
  // The file keeps the n the channel was entered with beside the lining's.
  EXPECT_NE(saved.find("\nENTEREDMANNINGS      0.035000\n"), std::string::npos) << saved;
  if (c.olderFile)
    saved = WithCardLine(saved, "ENTEREDMANNINGS", "");
  if (c.batch)
    saved = WithCardLine(saved, "FLOW", "FLOW                 1.000000");
  if (c.reopened || c.batch)
    ReadProject(saved);
  const TestSupport::MessageCollector messages;
  ComputeAtOneCfs(c.batch);
  ELiningCalcs& calc = FirstLining();
  EXPECT_EQ(calc.GetFailureReason(), kTooLarge);
  const double enteredN = c.olderFile ? linedN : 0.035;
  EXPECT_EQ(calc.OwnChannel().GetManningsN(), enteredN);
  ChannelCalcs::EChannelCalcs own;
  LiningTest::MakeTrapezoid(own, 2.0, 3.0, 0.08, 1.0);
  own.SetManningsN(enteredN);
  ASSERT_TRUE(own.Calculate(true));
  const ChannelCalcs::EChannelCalcs& held = calc.OwnChannel();
  EXPECT_EQ(held.GetChannelDepth(), own.GetChannelDepth());
  EXPECT_EQ(held.GetFlowArea(), own.GetFlowArea());
  EXPECT_EQ(held.GetVelocity(), own.GetVelocity());
  EXPECT_EQ(held.GetCalcMaxShearStress(), own.GetCalcMaxShearStress());
  EXPECT_EQ(calc.Riprap().m_manningsN, 0.0);
  EXPECT_EQ(calc.Riprap().m_maxShear, 0.0);

  const std::string refused = SavedProject();
  EXPECT_EQ(refused.find("ENTEREDMANNINGS"), std::string::npos);
  if (!c.olderFile) {
    EXPECT_EQ(refused.find(TextHelpers::FixedToText(linedN, 4)), std::string::npos) << refused;
  }
  EXPECT_NE(refused.find("\nFLOW                 1.000000 "), std::string::npos);
  ReadProject(refused);
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i)
    EXPECT_FALSE(EKorvaneProject::GetCalcAt(i)->Compute());
  EXPECT_TRUE(SavedProject() == refused);
}

INSTANTIATE_TEST_SUITE_P(WindowAndBatch, LiningRefusalAfterAnotherFlowTest,
                         ::testing::Values(RefusalCase{"WindowNotReopened", false, false, false},
                                           RefusalCase{"WindowReopened", true, false, false},
                                           RefusalCase{"Batch", true, true, false},
                                           RefusalCase{"BatchOfAnOlderFile", true, true, true}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                           return info.param.what;
                         });

// A steep ditch as a cross section (a 2-ft bottom between 3H:1V banks 3 ft high, slope
// 0.08) whose three segments were entered with n of 0.030, 0.045 and 0.060, lined with 1-ft
// riprap at 10 cfs.
const std::vector<double> kStationN = {0.030, 0.045, 0.060, 0.0};

// Reads the text as the project, under a report of its own.
KorvaneProject::ProjectReadReport ReadWithReport(const std::string& text) {
  TestSupport::ScratchFile in(text);
  EKorvaneProject::ResetAll();
  RegisterCalculatorTypes();
  KorvaneProject::ProjectReadReport report;
  const KorvaneProject::ProjectReadReport::Scope scope(report);
  EXPECT_TRUE(EKorvaneProject::Read(in.get()));
  return report;
}

ELiningCalcs& AddLinedCrossSection() {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::LINING);
  ELiningCalcs& calc = *EKorvaneProject::GetCalc<ELiningCalcs>(index, ZovCalcs::LINING);
  ChannelCalcs::EChannelCalcs& channel = calc.OwnChannel();
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  channel.SetLongSlope(0.08);
  channel.SetFlow(10.0);
  ChannelCalcs::EIrregularChannelData& section = channel.GetCrossSection();
  section.ResizeLists(4);
  section.stations = {0.0, 9.0, 11.0, 20.0};
  section.elevations = {3.0, 0.0, 0.0, 3.0};
  section.mannings = kStationN;
  section.slope = 0.08;
  EXPECT_TRUE(channel.Calculate(true));
  calc.Riprap().m_d50 = 1.0;
  EXPECT_TRUE(calc.ComputeData(true)) << calc.GetFailureReason();
  return calc;
}

class LinedCrossSectionRefusalTest : public LiningProjectFixture,
                                     public ::testing::WithParamInterface<RefusalCase> {};

// The lining lines every station with its n; refused at 1 cfs, each station goes back to the
// n it was entered with, in memory, in the file and after a reopen and a recompute.
TEST_P(LinedCrossSectionRefusalTest, EachStationGetsBackItsOwnN) {
  const RefusalCase c = GetParam();
  const double linedN = AddLinedCrossSection().GetLiningManningsN();
  ASSERT_GT(linedN, 0.06);
  EXPECT_EQ(FirstLining().OwnChannel().GetCrossSection().mannings, std::vector<double>(4, linedN));
  std::string saved = SavedProject();
  // The file keeps the stations' n beside the lining's.
  EXPECT_NE(saved.find("\nENTEREDSTATIONN      0.030000 0.045000 0.060000 0.000000\n"),
            std::string::npos)
      << saved;
  if (c.batch)
    saved = WithCardLine(saved, "FLOW", "FLOW                 1.000000");
  if (c.reopened || c.batch) {
    EXPECT_TRUE(ReadWithReport(saved).Empty());
    EXPECT_EQ(FirstLining().OwnChannel().GetCrossSection().mannings,
              std::vector<double>(4, linedN));
  }
  const TestSupport::MessageCollector messages;
  ComputeAtOneCfs(c.batch);
  EXPECT_EQ(FirstLining().GetFailureReason(), kTooLarge);
  EXPECT_EQ(FirstLining().OwnChannel().GetCrossSection().mannings, kStationN);

  const std::string refused = SavedProject();
  EXPECT_EQ(refused.find("ENTEREDSTATIONN"), std::string::npos);
  EXPECT_TRUE(ReadWithReport(refused).Empty());
  EXPECT_EQ(FirstLining().OwnChannel().GetCrossSection().mannings, kStationN);
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i)
    EXPECT_FALSE(EKorvaneProject::GetCalcAt(i)->Compute());
  EXPECT_EQ(FirstLining().OwnChannel().GetCrossSection().mannings, kStationN);
  EXPECT_TRUE(SavedProject() == refused);
}

// Stations' n that are not one for each point of the cross section cannot be given back:
// the card is named on its line, and the read is one with problems.
TEST_F(LiningRefusalTest, EnteredStationNOfAnotherCountAreNamed) {
  AddLinedCrossSection();
  const std::string saved =
      WithCardLine(SavedProject(), "ENTEREDSTATIONN", "ENTEREDSTATIONN      0.030000 0.045000");
  const auto line =
      std::count(saved.begin(), saved.begin() + saved.find("\nENTEREDSTATIONN"), '\n') + 2;
  const KorvaneProject::ProjectReadReport report = ReadWithReport(saved);
  EXPECT_TRUE(report.ReadWithProblems());
  EXPECT_NE(report.Message("lined.kvn")
                .find("Line " + std::to_string(line) +
                      ": The card ENTEREDSTATIONN holds 2 n values, which is not one n for each "
                      "point of the own channel's cross section; it was not used."),
            std::string::npos)
      << report.Message("lined.kvn");
}

INSTANTIATE_TEST_SUITE_P(WindowAndBatch, LinedCrossSectionRefusalTest,
                         ::testing::Values(RefusalCase{"WindowNotReopened", false, false, false},
                                           RefusalCase{"WindowReopened", true, false, false},
                                           RefusalCase{"Batch", true, true, false}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                           return info.param.what;
                         });

}  // namespace

// A 1-ft pipe (n 0.013, S 0.01) carries some 3.8 cfs at most (full, 1.49/n A R^(2/3) S^0.5 =
// 3.57 cfs): given 100 cfs its compute fails, and every lining on it says that and why, quiet
// or not, never that the channel is still to be computed. A channel not yet entered is.
TEST_F(LiningRefusalTest, AChannelThatCannotCarryItsFlowIsNamedAsWhyNoLiningComputes) {
  const std::string why =
      "The channel's computation failed: No depth of this channel carries the flow entered.";
  for (const int type :
       {LiningCalcs::RIPRAP, LiningCalcs::VEGETATION, LiningCalcs::RECP, LiningCalcs::GABION}) {
    SCOPED_TRACE(type);
    ELiningCalcs calc;
    calc.SetLiningType(type);
    ChannelCalcs::EChannelCalcs& pipe = calc.OwnChannel();
    pipe.SetChannelType(ChannelCalcs::CIRCULAR);
    pipe.SetPipeDiameter(1.0);
    pipe.SetManningsN(0.013);
    pipe.SetLongSlope(0.01);
    pipe.SetFlow(100.0);
    ASSERT_FALSE(ChannelCalcs::EChannelCalcs(pipe).Calculate(true));
    EXPECT_FALSE(calc.ComputeData(true));
    EXPECT_EQ(calc.GetFailureReason(), why);
    EXPECT_EQ(calc.GetChannelFailure(), why);
    const TestSupport::MessageCollector messages;
    EXPECT_FALSE(calc.ComputeData(false));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, why);
  }
  ELiningCalcs fresh;
  fresh.Riprap().m_d50 = 0.5;
  EXPECT_FALSE(fresh.ComputeData(true));
  EXPECT_EQ(fresh.GetFailureReason(), LiningCalcs::kGeometryNote);
  EXPECT_EQ(fresh.GetChannelFailure(), "");
}

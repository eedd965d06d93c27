// An analysis whose source position names nothing (an older file without the GUID card, its
// position past the project's analyses or below every choice), opened in its dialog and closed
// with OK: what the program then saves reads back with no problem, and what the lost source
// fed is still kept and marked as no longer given.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/channel/ui/DlgDitchInletCalc.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "calcs/protection/ui/DlgLining.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "core/KorvaneProject.h"
#include "core/ProjectReadReport.h"
#include "tests/common/PositionLinkProjects.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using KorvaneProject::ProjectReadReport;
using RiprapCalcs::ERiprapCalcs;

namespace {

using namespace PositionLinkProjects;

struct Taker {
  const char* name;
  std::function<std::string()> project;
  std::string positionKeyword;
  std::string guidKeyword;
  // The flag card that marks what the source fed as no longer given.
  std::string goneKeyword;
  // Opens the analysis's dialog and presses OK; true when it was taken.
  std::function<bool()> editWithOk;
  // What the analysis kept of its source.
  std::function<double()> kept;
};

std::ostream& operator<<(std::ostream& out, const Taker& taker) {
  return out << taker.name;
}

int IndexOfFirst(int type) {
  return EKorvaneProject::FindCalcOfType(0, type);
}

std::vector<Taker> Takers() {
  return {
      {"DropInlet", DropInletProject, "DITCH_INLET_SELCHANNEL", "DITCH_INLET_SELCHANNEL_GUID",
       "DITCH_INLET_SELCHANNEL_DELETED",
       [] { return EditDitchInletCalc(IndexOfFirst(ZovCalcs::DITCHINLET)); },
       [] {
         return First<DitchInletCalcs::EDitchInletCalcs>(ZovCalcs::DITCHINLET)
             .OwnChannel()
             .GetFlow();
       }},
      {"Embankment", ChannelFedEmbankmentProject, "SELCHANNEL", "SELCHANNELGUID",
       "SELCHANNELDELETED", [] { return EditRiprapCalc(IndexOfFirst(ZovCalcs::RIPRAP)); },
       [] { return First<ERiprapCalcs>(ZovCalcs::RIPRAP).Embankment().GetTotalDischarge(); }},
      {"Lining", LiningProject, "SELCHANNEL", "SELCHANNELGUID", "SELCHANNELDELETED",
       [] { return EditLiningCalc(IndexOfFirst(ZovCalcs::LINING)); },
       [] { return First<LiningCalcs::ELiningCalcs>(ZovCalcs::LINING).OwnChannel().GetFlow(); }},
  };
}

// What a batch run's compute of every analysis says.
std::string ComputeSays() {
  const TestSupport::MessageCollector messages;
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    EKorvaneProject::GetCalcAt(i)->Compute();
  }
  std::string said;
  for (const TestSupport::MessageCollector::Message& message : messages.Messages()) {
    said += message.text + "\n";
  }
  return said;
}

class PositionOfNothingSaveTest : public ShellTest,
                                  public ::testing::WithParamInterface<std::pair<Taker, int>> {};

TEST_P(PositionOfNothingSaveTest, OkLeavesAStateThatReadsBackCleanWithWhatItKeptMarked) {
  const auto& [taker, position] = GetParam();
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
  const std::string clean = taker.project();
  ProjectReadReport cleanReport;
  ReadFresh(clean, cleanReport);
  ASSERT_TRUE(cleanReport.Empty()) << cleanReport.Message("clean.kvn");
  ProjectReadReport report;
  ReadFresh(WithoutGuid(clean, taker.guidKeyword, taker.positionKeyword, position), report);
  ASSERT_TRUE(report.ReadWithProblems());
  const double kept = taker.kept();
  ASSERT_GT(kept, 0.0);

  {
    const TestSupport::MessageCollector quiet;
    AnswerNextDialog([](QWidget* dialog) { PressButton(*dialog, QDialogButtonBox::Ok); });
    ASSERT_TRUE(taker.editWithOk());
  }
  const std::string saved = TestSupport::WrittenProject();
  EXPECT_TRUE(CardHolds(saved, taker.goneKeyword, "1")) << saved;

  ProjectReadReport again;
  ReadFresh(saved, again);
  EXPECT_TRUE(again.Empty()) << again.Message("saved.kvn");
  EXPECT_EQ(taker.kept(), kept);
  EXPECT_NE(ComputeSays().find("no longer gives a value"), std::string::npos);
  // A fixed point: saved again, byte for byte.
  ProjectReadReport third;
  ReadFresh(saved, third);
  EXPECT_EQ(TestSupport::WrittenProject(), saved);
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
}

std::vector<std::pair<Taker, int>> Cases() {
  std::vector<std::pair<Taker, int>> cases;
  for (const Taker& taker : Takers()) {
    cases.emplace_back(taker, 9);
    cases.emplace_back(taker, -3);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryPositionTaker, PositionOfNothingSaveTest,
                         ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<std::pair<Taker, int>>& info) {
                           return std::string(info.param.first.name) +
                                  (info.param.second < 0 ? "Negative" : "PastTheList");
                         });

}  // namespace

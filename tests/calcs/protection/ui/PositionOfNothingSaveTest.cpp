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
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using KorvaneProject::ProjectReadReport;
using RiprapCalcs::ERiprapCalcs;

namespace {

template <typename Calc>
Calc& Add(int type) {
  return *EKorvaneProject::GetCalc<Calc>(EKorvaneProject::AddCalc(type), type);
}

template <typename Calc>
Calc& First(int type) {
  return *EKorvaneProject::GetCalc<Calc>(EKorvaneProject::FindCalcOfType(0, type), type);
}

// A 4-ft trapezoid (Z 2, n 0.013, S 0.005) given its flow.
void SetChannel(EChannelCalcs& channel, double flow) {
  channel.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
  channel.SetChannelWidth(4.0);
  channel.SetSideSlope1(2.0);
  channel.SetSideSlope2(2.0);
  channel.SetManningsN(0.013);
  channel.SetLongSlope(0.005);
  channel.SetFlow(flow);
  channel.SetSolveFor(1);
}

void AddChannel() {
  EChannelCalcs& channel = Add<EChannelCalcs>(ZovCalcs::CHANNEL);
  channel.SetName("North Ditch");
  SetChannel(channel, 30.0);
  ASSERT_TRUE(channel.Compute());
}

std::string DropInletProject() {
  AddChannel();
  auto& inlet = Add<DitchInletCalcs::EDitchInletCalcs>(ZovCalcs::DITCHINLET);
  SetChannel(inlet.OwnChannel(), 1.0);
  inlet.SetSelChannel(DitchInletCalcs::kFirstProjectChannel);
  inlet.SetGrateWidth(2.0);
  inlet.SetGrateLength(3.0);
  inlet.SetLocation(DitchInletCalcs::kOnGrade);
  EXPECT_TRUE(inlet.Compute());
  return TestSupport::WrittenProject();
}

// An embankment whose discharge (30 cfs) its transfer button took from the channel.
std::string EmbankmentProject() {
  AddChannel();
  auto& riprap = Add<ERiprapCalcs>(ZovCalcs::RIPRAP);
  riprap.SetStructureType(ERiprapCalcs::EMBANKMENT);
  riprap.Embankment().SetEmbankmentSlope(3.0);
  riprap.SetSelWeir(ERiprapCalcs::kNoSource);
  riprap.SetSelChannel(ERiprapCalcs::kFirstProjectSource);
  riprap.TransferChannelValues();
  RiprapCalcs::TakeSourceValues(riprap, RiprapCalcs::HandedSourceValues(riprap),
                                RiprapCalcs::TakenSource::kChannel, true);
  return TestSupport::WrittenProject();
}

std::string LiningProject() {
  AddChannel();
  auto& lining = Add<LiningCalcs::ELiningCalcs>(ZovCalcs::LINING);
  SetChannel(lining.OwnChannel(), 20.0);
  lining.SetSelChannel(LiningCalcs::kFirstProjectChannel);
  lining.Compute();
  return TestSupport::WrittenProject();
}

// The text without the line of the GUID card, the position card holding the value.
std::string WithoutGuid(std::string text, const std::string& guidKeyword,
                        const std::string& keyword, int value) {
  const std::size_t guid = text.find("\n" + guidKeyword + " ");
  EXPECT_NE(guid, std::string::npos) << guidKeyword;
  if (guid != std::string::npos) {
    text.erase(guid, text.find('\n', guid + 1) - guid);
  }
  const std::size_t card = text.find("\n" + keyword + " ");
  EXPECT_NE(card, std::string::npos) << keyword;
  if (card != std::string::npos) {
    text.replace(card, text.find('\n', card + 1) - card,
                 "\n" + keyword + " " + std::to_string(value));
  }
  return text;
}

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
      {"Embankment", EmbankmentProject, "SELCHANNEL", "SELCHANNELGUID", "SELCHANNELDELETED",
       [] { return EditRiprapCalc(IndexOfFirst(ZovCalcs::RIPRAP)); },
       [] { return First<ERiprapCalcs>(ZovCalcs::RIPRAP).Embankment().GetTotalDischarge(); }},
      {"Lining", LiningProject, "SELCHANNEL", "SELCHANNELGUID", "SELCHANNELDELETED",
       [] { return EditLiningCalc(IndexOfFirst(ZovCalcs::LINING)); },
       [] { return First<LiningCalcs::ELiningCalcs>(ZovCalcs::LINING).OwnChannel().GetFlow(); }},
  };
}

void ReadFresh(const std::string& text, ProjectReadReport& report) {
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
  TestSupport::ScratchFile file(text);
  const ProjectReadReport::Scope scope(report);
  EKorvaneProject::Read(file.get());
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

// Whether a card line of the keyword holds the value.
bool CardHolds(const std::string& text, const std::string& keyword, const std::string& value) {
  for (std::size_t at = text.find("\n" + keyword + " "); at != std::string::npos;
       at = text.find("\n" + keyword + " ", at + 1)) {
    const std::size_t end = text.find('\n', at + 1);
    std::string line = text.substr(at + 1 + keyword.size(), end - at - 1 - keyword.size());
    line.erase(0, line.find_first_not_of(' '));
    if (line == value) {
      return true;
    }
  }
  return false;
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

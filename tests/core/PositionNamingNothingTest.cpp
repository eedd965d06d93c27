// A source's position read from a file without the GUID card beside it (an older file), at a
// place that names no analysis: past the project's analyses of its kind, or below every
// choice of the list (a minus sign). Every such card of every kind is a read problem named on
// its line (a batch run then saves nothing), the position is kept as it stands, and what the
// source fed the analysis is kept and marked as no longer given, with that reason, in the
// words a batch run's compute says.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "core/KorvaneProject.h"
#include "core/ProjectReadReport.h"
#include "tests/common/PositionLinkProjects.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using KorvaneProject::ProjectReadReport;
using RiprapCalcs::ERiprapCalcs;

namespace {

using namespace PositionLinkProjects;

// An embankment that took its discharge, crest length and coefficient from a rectangular weir
// (C 3.1, 10 ft) at 40 cfs.
std::string WeirFedEmbankmentProject() {
  auto& weir = Add<WeirCalcs::EWeirCalcs>(ZovCalcs::WEIR);
  weir.SetName("Spillway");
  weir.SetWeirType(WeirCalcs::kRectangular);
  weir.SetCoeff(3.1);
  weir.SetLength(10.0);
  weir.SetFlow(40.0);
  weir.SetSolveFor(WeirCalcs::kSolveForHead);
  EXPECT_TRUE(weir.Compute());
  auto& riprap = Add<ERiprapCalcs>(ZovCalcs::RIPRAP);
  riprap.SetName("Embankment");
  riprap.SetStructureType(ERiprapCalcs::EMBANKMENT);
  riprap.Embankment().SetEmbankmentSlope(3.0);
  riprap.SetSelChannel(ERiprapCalcs::kNoSource);
  riprap.SetSelWeir(ERiprapCalcs::kFirstProjectSource);
  riprap.TransferWeirValues();
  RiprapCalcs::TakeSourceValues(riprap, RiprapCalcs::HandedSourceValues(riprap),
                                RiprapCalcs::TakenSource::kWeir, true);
  EXPECT_EQ(riprap.Embankment().GetTotalDischarge(), 40.0);
  return TestSupport::WrittenProject();
}

// A time of concentration whose channel segment took 3.207430 ft/s from the roadside ditch,
// a final solution.
std::string TimeOfConcentrationProject() {
  return TestSupport::ReadWholeFile(
      TestSupport::TestDataPath("fuzz/project_reader/rational_time.kvn"));
}

double EmbankmentDischarge() {
  return First<ERiprapCalcs>(ZovCalcs::RIPRAP).Embankment().GetTotalDischarge();
}

const TimeOfConcentration::ETimeChannelFlow& Segment() {
  return First<RationalCalcs::ERationalCalcs>(ZovCalcs::RATIONAL)
      .m_idfCalc.m_timeOfConcentration.m_channelFlow;
}

double SegmentVelocity() {
  return Segment().m_velocity;
}

struct NamelessPosition {
  const char* name;
  std::function<std::string()> project;
  std::string positionKeyword;
  std::string guidKeyword;
  const char* what;
  int position;
  // The value the source fed that the analysis keeps; null where it keeps none (the drop
  // inlet and the lining take their own channel's).
  double (*kept)();
};

std::ostream& operator<<(std::ostream& out, const NamelessPosition& c) {
  return out << c.name;
}

// The line (from 1) that starts with the keyword and a blank.
int LineOf(const std::string& text, const std::string& keyword) {
  const std::size_t at = text.find("\n" + keyword + " ");
  return at == std::string::npos ? -1
                                 : static_cast<int>(std::count(
                                       text.begin(), text.begin() + static_cast<long>(at), '\n')) +
                                       2;
}

class PositionNamingNothingTest : public ::testing::TestWithParam<NamelessPosition> {
 protected:
  void TearDown() override {
    EKorvaneProject::ResetAll();
    ProfileDatabase::ResetProfileDatabase();
  }
};

TEST_P(PositionNamingNothingTest, IsNamedOnItsLineAndWhatItFedIsMarked) {
  const NamelessPosition& c = GetParam();
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
  const std::string clean = c.project();
  ProjectReadReport cleanReport;
  ReadFresh(clean, cleanReport);
  ASSERT_TRUE(cleanReport.Empty()) << cleanReport.Message("clean.kvn");
  double before = 0.0;
  {
    const TestSupport::MessageCollector quiet;
    before = c.kept != nullptr ? c.kept() : 0.0;
  }

  const std::string damaged = WithoutGuid(clean, c.guidKeyword, c.positionKeyword, c.position);
  ProjectReadReport report;
  ReadFresh(damaged, report);
  EXPECT_TRUE(report.ReadWithProblems());
  const std::string value = std::to_string(c.position);
  EXPECT_NE(report.Message("damaged.kvn")
                .find("Line " + std::to_string(LineOf(damaged, c.positionKeyword)) + ": The card " +
                      c.positionKeyword + " holds " + value + ", which names no " + c.what +
                      " analysis of the project; it was kept as it stands."),
            std::string::npos)
      << report.Message("damaged.kvn");

  // A batch run's compute names what the position fed, kept.
  const std::string said = TestSupport::ComputedProjectSays();
  EXPECT_NE(said.find("no longer gives a value: its position (" + c.positionKeyword + " " + value +
                      ") names no " + c.what + " analysis of the project"),
            std::string::npos)
      << said;
  if (c.kept != nullptr) {
    EXPECT_EQ(c.kept(), before);
  }
  EXPECT_TRUE(CardHolds(TestSupport::WrittenProject(), c.positionKeyword, value));
}

// The segment's solution, final in the file, is none while its position names no source.
TEST(PositionNamingNothing, TheSegmentSettlesNoSolution) {
  for (const int position : {-1, 9}) {
    SCOPED_TRACE(position);
    ProjectReadReport report;
    ReadFresh(WithoutGuid(TimeOfConcentrationProject(), "SOURCEGUID", "CHANCURB", position),
              report);
    EXPECT_FALSE(Segment().m_solution);
    EXPECT_EQ(Segment().KeptVelocityNote(),
              "the channel no longer gives a value: its position (CHANCURB " +
                  std::to_string(position) + ") names no channel analysis of the project");
  }
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
}

// The dialog leaves CHANCURB without a choice (-1) when the segment's kind changes to one the
// project has none of, and the velocity at 0: that names nothing and fed nothing, and reads
// back clean.
TEST(PositionNamingNothing, AnUnsetChoiceThatFedNothingReadsClean) {
  std::string text = WithoutGuid(TimeOfConcentrationProject(), "SOURCEGUID", "CHANCURB", -1);
  const std::size_t velocity = text.find("\nVELOCITY             3.207430\n");
  ASSERT_NE(velocity, std::string::npos);
  text.replace(velocity, 31, "\nVELOCITY             0.000000\n");
  ProjectReadReport report;
  ReadFresh(text, report);
  EXPECT_TRUE(report.Empty()) << report.Message("unset.kvn");
  EXPECT_EQ(Segment().KeptVelocityNote(), "");
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
}

// Every position card of every kind, with a minus sign before the position it held and past
// the project's analyses.
std::vector<NamelessPosition> Cases() {
  std::vector<NamelessPosition> cases;
  for (const bool negative : {true, false}) {
    const auto at = [negative](int held) { return negative ? -held : 9; };
    cases.push_back({"DropInlet", DropInletProject, "DITCH_INLET_SELCHANNEL",
                     "DITCH_INLET_SELCHANNEL_GUID", "channel", at(3), nullptr});
    cases.push_back({"EmbankmentChannel", ChannelFedEmbankmentProject, "SELCHANNEL",
                     "SELCHANNELGUID", "channel", at(2), EmbankmentDischarge});
    cases.push_back({"EmbankmentWeir", WeirFedEmbankmentProject, "SELWEIR", "SELWEIRGUID", "weir",
                     at(1), EmbankmentDischarge});
    cases.push_back(
        {"Lining", LiningProject, "SELCHANNEL", "SELCHANNELGUID", "channel", at(2), nullptr});
    cases.push_back({"TimeOfConcentrationChannel", TimeOfConcentrationProject, "CHANCURB",
                     "SOURCEGUID", "channel", at(1), SegmentVelocity});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryPositionCard, PositionNamingNothingTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<NamelessPosition>& info) {
                           return std::string(info.param.name) +
                                  (info.param.position < 0 ? "Negative" : "PastTheList");
                         });

}  // namespace

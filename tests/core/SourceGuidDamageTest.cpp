// A source's GUID card damaged beside an intact position card: the read names the GUID card
// (a read with problems, which a batch run never saves), and the analysis keeps the source
// at its position, so that its results and its save are those of the undamaged file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "core/ProjectReadReport.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using KorvaneProject::ProjectReadReport;

namespace {

struct GuidDamage {
  const char* name;
  const char* fixture;   // in tests/data
  std::string guidCard;  // its first occurrence has one hex digit changed
  const char* positionCard;
};

std::ostream& operator<<(std::ostream& out, const GuidDamage& damage) {
  return out << damage.name;
}

// The text read into a fresh project, with what the read found.
void ReadFresh(const std::string& text, ProjectReadReport& report) {
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
  TestSupport::ScratchFile file(text);
  const ProjectReadReport::Scope scope(report);
  EKorvaneProject::Read(file.get());
}

// The drop inlet's efficiency, computed; -1 when the project holds no drop inlet.
double InletEfficiency() {
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    if (auto* inlet =
            EKorvaneProject::GetCalc<DitchInletCalcs::EDitchInletCalcs>(i, ZovCalcs::DITCHINLET)) {
      EXPECT_TRUE(inlet->Compute());
      return inlet->GetEfficiency();
    }
  }
  return -1.0;
}

class SourceGuidDamageTest : public ::testing::TestWithParam<GuidDamage> {
 protected:
  void TearDown() override {
    EKorvaneProject::ResetAll();
    ProfileDatabase::ResetProfileDatabase();
  }
};

TEST_P(SourceGuidDamageTest, NamesTheCardAndKeepsTheSourceAtItsPosition) {
  const GuidDamage& damage = GetParam();
  // The fixture as saved: every analysis with its GUID.
  ProjectReadReport fixtureReport;
  ReadFresh(TestSupport::ReadWholeFile(TestSupport::TestDataPath(damage.fixture)), fixtureReport);
  ASSERT_TRUE(fixtureReport.Empty()) << fixtureReport.Message("fixture.kvn");
  const std::string clean = TestSupport::WrittenProject();
  const double cleanEfficiency = InletEfficiency();
  const std::size_t card = clean.find(damage.guidCard);
  ASSERT_NE(card, std::string::npos);
  // One hex digit of the GUID changed: it is still a GUID, of no analysis.
  std::string damaged = clean;
  const std::size_t digit = card + damage.guidCard.find_last_of(' ') + 1;
  damaged[digit] = damaged[digit] == 'f' ? 'e' : 'f';
  const std::string damagedGuid = damaged.substr(digit, 36);
  const auto line = std::count(clean.begin(), clean.begin() + static_cast<long>(card), '\n') + 1;

  ProjectReadReport report;
  ReadFresh(damaged, report);
  EXPECT_TRUE(report.ReadWithProblems());
  const std::string keyword = damage.guidCard.substr(0, damage.guidCard.find(' '));
  const std::string message = report.Message("damaged.kvn");
  EXPECT_NE(message.find("Line " + std::to_string(line) + ": The card " + keyword + " holds " +
                         damagedGuid +
                         ", which names no channel analysis of the project; the channel "
                         "analysis at its position (" +
                         damage.positionCard + ") is used."),
            std::string::npos)
      << message;
  // The source at the position is used and kept: the save is that of the undamaged file.
  EXPECT_EQ(TestSupport::FirstCardDifference(TestSupport::WrittenProject(), clean, 0.0), "");
  EXPECT_EQ(InletEfficiency(), cleanEfficiency);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SourceGuidDamageTest,
    ::testing::Values(GuidDamage{"DropInlet", "fuzz/project_reader/ditch_inlet_project_channel.kvn",
                                 "DITCH_INLET_SELCHANNEL_GUID 5a0f3c9e-8b21-4e77-a6d4-c2e91b07f35d",
                                 "DITCH_INLET_SELCHANNEL 3"},
                      GuidDamage{"Lining", "lining/two_linings.kvn",
                                 "SELCHANNELGUID       787ccf32-4e58-4beb-bdc4-c5f84047ae66",
                                 "SELCHANNEL 2"},
                      GuidDamage{"Riprap", "fuzz/project_reader/riprap_bendway.kvn",
                                 "SELCHANNELGUID       0a0b0c0d-0e0f-4001-8203-040506070809",
                                 "SELCHANNEL 2"}),
    [](const ::testing::TestParamInfo<GuidDamage>& info) { return std::string(info.param.name); });

// The drop inlet of the damaged file computes with the project's channel, as the undamaged
// one does (its own local channel would intercept nearly all the flow).
TEST(SourceGuidDamage, TheDropInletKeepsItsEfficiency) {
  std::string text = TestSupport::ReadWholeFile(
      TestSupport::TestDataPath("fuzz/project_reader/ditch_inlet_project_channel.kvn"));
  const std::string guid = "5a0f3c9e-8b21-4e77-a6d4-c2e91b07f35d";
  text.replace(text.find(guid), guid.size(), "5a0f3c9e-8b21-4e77-a6d4-c2e91b07f35e");
  ProjectReadReport report;
  ReadFresh(text, report);
  EXPECT_NEAR(InletEfficiency(), 0.328, 0.0005);
  EKorvaneProject::ResetAll();
}

}  // namespace

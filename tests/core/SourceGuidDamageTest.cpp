// A source's GUID card damaged beside an intact position card: the read names the GUID card
// (a read with problems, which a batch run never saves), and the analysis keeps the source
// at its position, so that its results and its save are those of the undamaged file. A GUID
// that names no analysis beside a position that names none either is named the same way; a
// position that names another analysis than its GUID is noted, the GUID's analysis used; a
// second analysis carrying a GUID already read is named and given a new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "core/ProjectReadReport.h"
#include "tests/common/FixtureLines.h"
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

// The text with the first occurrence of `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The 1-based line of the text that the first occurrence of `card` begins on.
long LineOf(const std::string& text, const std::string& card) {
  return std::count(text.begin(), text.begin() + static_cast<long>(text.find(card)), '\n') + 1;
}

// A link whose GUID names no analysis of its kind beside a position that names none either
// (beyond the kind's analyses, or below them: a damaged position card).
struct LinkOfNoAnalysis {
  const char* name;
  const char* fixture;  // in tests/data
  std::string guidCard;
  std::string positionCard;
  std::string damagedPositionCard;
  const char* what;
};

std::ostream& operator<<(std::ostream& out, const LinkOfNoAnalysis& link) {
  return out << link.name;
}

class LinkOfNoAnalysisTest : public ::testing::TestWithParam<LinkOfNoAnalysis> {
 protected:
  void TearDown() override {
    EKorvaneProject::ResetAll();
    ProfileDatabase::ResetProfileDatabase();
  }
};

TEST_P(LinkOfNoAnalysisTest, IsAProblemNamedOnItsLine) {
  const LinkOfNoAnalysis& link = GetParam();
  std::string text = TestSupport::ReadWholeFile(TestSupport::TestDataPath(link.fixture));
  const std::size_t digit = text.find(link.guidCard) + link.guidCard.find_last_of(' ') + 1;
  ASSERT_NE(text.find(link.guidCard), std::string::npos);
  text[digit] = text[digit] == 'f' ? 'e' : 'f';
  const std::string damagedGuid = text.substr(digit, 36);
  text = Replaced(text, link.positionCard, link.damagedPositionCard);

  ProjectReadReport report;
  ReadFresh(text, report);
  EXPECT_TRUE(report.ReadWithProblems());
  const std::string keyword = link.guidCard.substr(0, link.guidCard.find(' '));
  const std::string message = report.Message("damaged.kvn");
  EXPECT_NE(message.find("Line " + std::to_string(LineOf(text, keyword + " ")) + ": The card " +
                         keyword + " holds " + damagedGuid + ", which names no " + link.what +
                         " analysis of the project; its local data are used."),
            std::string::npos)
      << message;
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkOfNoAnalysisTest,
    ::testing::Values(
        LinkOfNoAnalysis{"RiprapChannel", "fuzz/project_reader/riprap_every_block.kvn",
                         "SELCHANNELGUID       0a0b0c0d-0e0f-4001-8203-040506070809",
                         "SELCHANNEL           2", "SELCHANNEL           9", "channel"},
        LinkOfNoAnalysis{"RiprapWeir", "fuzz/project_reader/riprap_every_block.kvn",
                         "SELWEIRGUID          1a1b1c1d-1e1f-4101-8203-141516171819",
                         "SELWEIR              2", "SELWEIR              0", "weir"},
        LinkOfNoAnalysis{"Lining", "lining/two_linings.kvn",
                         "SELCHANNELGUID       787ccf32-4e58-4beb-bdc4-c5f84047ae66",
                         "SELCHANNEL           2", "SELCHANNEL           9", "channel"},
        LinkOfNoAnalysis{"DropInlet", "fuzz/project_reader/ditch_inlet_project_channel.kvn",
                         "DITCH_INLET_SELCHANNEL_GUID 5a0f3c9e-8b21-4e77-a6d4-c2e91b07f35d",
                         "DITCH_INLET_SELCHANNEL 3", "DITCH_INLET_SELCHANNEL 0", "channel"},
        LinkOfNoAnalysis{"TimeOfConcentration", "fuzz/project_reader/rational_time.kvn",
                         "SOURCEGUID           4f1f4447-0bd9-4f45-a7c1-dd358d340a93",
                         "CHANCURB             2", "CHANCURB             0", "channel"}),
    [](const ::testing::TestParamInfo<LinkOfNoAnalysis>& info) {
      return std::string(info.param.name);
    });

// A link's GUID card that holds no GUID, beside a position of no channel: named the same way.
TEST(LinkOfNoAnalysis, AGuidCardWithoutAGuidIsNamed) {
  std::string text =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("fuzz/project_reader/riprap_guids.kvn"));
  text = Replaced(text, "SELCHANNEL           0\n", "SELCHANNEL           2\n");
  text = Replaced(text, "\tSPUR\n", "SELCHANNELGUID       not-a-guid\n\tSPUR\n");
  ProjectReadReport report;
  ReadFresh(text, report);
  EXPECT_TRUE(report.ReadWithProblems());
  const std::string message = report.Message("damaged.kvn");
  EXPECT_NE(message.find("Line " + std::to_string(LineOf(text, "SELCHANNELGUID")) +
                         ": The card SELCHANNELGUID holds not-a-guid, which names no channel "
                         "analysis of the project; its local data are used."),
            std::string::npos)
      << message;
  EKorvaneProject::ResetAll();
}

// The input on which the project reader's fuzz target stopped: one digit of the channel's
// own GUID changed, so that the riprap's channel link names nothing, beside a position that
// names nothing either, and a weir link of no weir. A batch run refuses it.
TEST(LinkOfNoAnalysis, TheFuzzTargetsInputIsRefusedNamingBothLinks) {
  const std::string text = TestSupport::ReadWholeFile(
      TestSupport::TestDataPath("fuzz/project_reader/riprap_channel_guid_damaged.txt"));
  ProjectReadReport report;
  ReadFresh(text, report);
  EXPECT_TRUE(report.ReadWithProblems());
  const std::string message = report.Message("damaged.kvn");
  for (const char* problem :
       {"Line {line of SELCHANNELGUID}: The card SELCHANNELGUID holds "
        "0a0b0c0d-0e0f-4001-8203-040506070809, which names no channel analysis",
        "Line {line of SELWEIRGUID}: The card SELWEIRGUID holds "
        "1a1b1c1d-1e1f-4101-8203-141516171819, which names no weir analysis"}) {
    EXPECT_NE(message.find(TestSupport::WithLinesOf(text, problem)), std::string::npos)
        << problem << "\n"
        << message;
  }
  EKorvaneProject::ResetAll();
}

// A position card that names another analysis than its GUID, or none: the GUID's analysis is
// used, which a note on the GUID card's line says; the read is a good one (the save is the
// undamaged file's, with the position the GUID gives).
struct PositionOfAnotherAnalysis {
  const char* name;
  const char* fixture;  // in tests/data
  std::string positionCard;
  std::string damagedPositionCard;
  std::string guidKeyword;
  std::string note;  // after "The card <GUID keyword> names the "
};

std::ostream& operator<<(std::ostream& out, const PositionOfAnotherAnalysis& link) {
  return out << link.name;
}

class PositionOfAnotherAnalysisTest : public ::testing::TestWithParam<PositionOfAnotherAnalysis> {
 protected:
  void TearDown() override {
    EKorvaneProject::ResetAll();
    ProfileDatabase::ResetProfileDatabase();
  }
};

TEST_P(PositionOfAnotherAnalysisTest, IsNotedAndTheGuidWins) {
  const PositionOfAnotherAnalysis& link = GetParam();
  ProjectReadReport fixtureReport;
  ReadFresh(TestSupport::ReadWholeFile(TestSupport::TestDataPath(link.fixture)), fixtureReport);
  ASSERT_TRUE(fixtureReport.Empty()) << fixtureReport.Message("fixture.kvn");
  const std::string clean = TestSupport::WrittenProject();
  const std::string damaged = Replaced(clean, link.positionCard, link.damagedPositionCard);

  ProjectReadReport report;
  ReadFresh(damaged, report);
  EXPECT_FALSE(report.ReadWithProblems());
  const std::string message = report.Message("damaged.kvn");
  EXPECT_NE(message.find("Line " + std::to_string(LineOf(damaged, link.guidKeyword + " ")) +
                         ": The card " + link.guidKeyword + " names the " + link.note),
            std::string::npos)
      << message;
  EXPECT_EQ(TestSupport::FirstCardDifference(TestSupport::WrittenProject(), clean, 0.0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Links, PositionOfAnotherAnalysisTest,
    ::testing::Values(
        PositionOfAnotherAnalysis{
            "DropInlet", "fuzz/project_reader/ditch_inlet_project_channel.kvn",
            "DITCH_INLET_SELCHANNEL 3", "DITCH_INLET_SELCHANNEL 2", "DITCH_INLET_SELCHANNEL_GUID",
            "channel analysis \"Median ditch\" and its position (DITCH_INLET_SELCHANNEL 2) names "
            "the channel analysis \"Shoulder ditch\": \"Median ditch\" is used, as the GUID "
            "names it."},
        PositionOfAnotherAnalysis{
            "RiprapWeir", "fuzz/project_reader/riprap_every_block.kvn", "SELWEIR              2",
            "SELWEIR              7", "SELWEIRGUID",
            "weir analysis \"Project weir\" and its position (SELWEIR 7) names no weir analysis "
            "of the project: \"Project weir\" is used, as the GUID names it."},
        // The segment used to drop its source without a word here.
        PositionOfAnotherAnalysis{
            "TimeOfConcentration", "fuzz/project_reader/rational_time.kvn",
            "CHANCURB             2", "CHANCURB             0", "SOURCEGUID",
            "channel analysis \"Roadside ditch\" and its position (CHANCURB 0) names no "
            "channel analysis of the project: \"Roadside ditch\" is used, as the GUID names "
            "it."}),
    [](const ::testing::TestParamInfo<PositionOfAnotherAnalysis>& info) {
      return std::string(info.param.name);
    });

// A second analysis that carries a GUID already read (a block copied by hand, two files
// merged): named on its GUID card's line and given a new GUID; the drop inlet's link takes
// the first analysis with the GUID, which a note says where its position names the other.
struct RepeatedGuid {
  const char* name;
  // The drop inlet's fixture turned into the case.
  std::string (*make)(const std::string& fixture);
  const char* firstName;  // the one that keeps the GUID
  bool noted;             // the link's position names the second one
  double efficiency;
};

std::ostream& operator<<(std::ostream& out, const RepeatedGuid& repeated) {
  return out << repeated.name;
}

constexpr const char* kLinkedGuid = "5a0f3c9e-8b21-4e77-a6d4-c2e91b07f35d";

class RepeatedGuidTest : public ::testing::TestWithParam<RepeatedGuid> {
 protected:
  void TearDown() override {
    EKorvaneProject::ResetAll();
    ProfileDatabase::ResetProfileDatabase();
  }
};

TEST_P(RepeatedGuidTest, IsNamedOnItsGuidLine) {
  const RepeatedGuid& repeated = GetParam();
  const std::string text = repeated.make(TestSupport::ReadWholeFile(
      TestSupport::TestDataPath("fuzz/project_reader/ditch_inlet_project_channel.kvn")));
  const std::string card = std::string("CHANNELGUID          ") + kLinkedGuid;
  const std::size_t second = text.find(card, text.find(card) + 1);
  ASSERT_NE(second, std::string::npos);
  const auto line = std::count(text.begin(), text.begin() + static_cast<long>(second), '\n') + 1;

  ProjectReadReport report;
  ReadFresh(text, report);
  EXPECT_TRUE(report.ReadWithProblems());
  const std::string message = report.Message("repeated.kvn");
  EXPECT_NE(message.find("Line " + std::to_string(line) + ": The GUID " + kLinkedGuid +
                         " is already that of the analysis \"" + repeated.firstName +
                         "\": this analysis was given a new one, and a link by that GUID takes \"" +
                         repeated.firstName + "\"."),
            std::string::npos)
      << message;
  EXPECT_EQ(message.find("The card DITCH_INLET_SELCHANNEL_GUID names the channel analysis \"" +
                         std::string(repeated.firstName) + "\"") != std::string::npos,
            repeated.noted)
      << message;
  EXPECT_NEAR(InletEfficiency(), repeated.efficiency, 0.0005);
  // Each analysis has a GUID of its own now: the save reads back clean.
  const std::string saved = TestSupport::WrittenProject();
  ProjectReadReport again;
  ReadFresh(saved, again);
  EXPECT_TRUE(again.Empty()) << again.Message("saved.kvn");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RepeatedGuidTest,
    ::testing::Values(
        // The shoulder ditch, first in the file, given the linked GUID: the link's position
        // names the median ditch.
        RepeatedGuid{"FirstChannelGivenTheLinkedGuid",
                     [](const std::string& fixture) {
                       return Replaced(fixture, "2c1b7a44-5e0f-4d3b-9a61-0f7e2d9c4b11",
                                       kLinkedGuid);
                     },
                     "Shoulder ditch", true, 0.969},
        // The linked block given twice: the link keeps the first.
        RepeatedGuid{"LinkedBlockGivenTwice",
                     [](const std::string& fixture) {
                       const std::size_t begin = fixture.rfind("\nCHANNELCALC\n") + 1;
                       const std::size_t end = fixture.find("ENDOFFILE");
                       std::string copy = fixture.substr(begin, end - begin);
                       copy = Replaced(copy, "\"Median ditch\"", "\"Median ditch copy\"");
                       return Replaced(
                           Replaced(fixture, "NUMCALCS             3", "NUMCALCS             4"),
                           "ENDOFFILE", copy + "ENDOFFILE");
                     },
                     "Median ditch", false, 0.328}),
    [](const ::testing::TestParamInfo<RepeatedGuid>& info) {
      return std::string(info.param.name);
    });

}  // namespace

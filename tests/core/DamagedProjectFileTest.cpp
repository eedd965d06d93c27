// Damaged project files say so, once, and keep what they hold: a file that is no project
// changes nothing, an analysis whose block is damaged never takes the next one's cards, a
// block of no known kind is kept and written back byte for byte, and damaged values are
// named with their analysis.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/ProjectFileLayout.h"
#include "core/ProjectReadReport.h"
#include "tests/common/EmptyProject.h"
#include "tests/common/FixtureLines.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using KorvaneProject::ProjectReadReport;
using TestSupport::ScratchFile;

namespace {

using TestSupport::CountOccurrences;

using TestSupport::ResetProject;

// The names of the project's analyses, each with whether this build can open it.
using AnalysisList = std::vector<std::pair<std::string, bool>>;

AnalysisList Analyses() {
  AnalysisList list;
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    list.emplace_back(EKorvaneProject::GetCalcAt(i)->GetName(),
                      EKorvaneProject::IsCalcAvailable(i));
  }
  return list;
}

std::string WrittenProject() {
  ScratchFile out;
  EXPECT_TRUE(EKorvaneProject::Write(out.get()));
  return out.Contents();
}

class DamagedProjectFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProject(); }
  void TearDown() override { ResetProject(); }
};

struct DamagedCase {
  std::string name;
  std::string fixture;  // in tests/data/damaged
  bool complete;        // what the open returns
  // Parts of the one message shown, each said exactly once; none: no message at all.
  std::vector<std::string> said;
  AnalysisList analyses;
  std::string title;
  // A save would not write back what the file holds: batch runs refuse to save, the window
  // asks first.
  bool withProblems = true;
};

const char kIncomplete[] =
    " is incomplete: its end is missing or a block is cut short. What could be read has been "
    "added to the project.";
const char kCutShort[] =
    "- Its block is damaged or cut short: some of its cards may not have been read.";
const char kCreek[] = "Creek ''A'' at 24\xC2\xBA";

const DamagedCase kDamagedCases[] = {
    {"CutShort",
     "cut_short.kvn",
     false,
     {kIncomplete,
      "The analysis \"Rectangular ditch\" was read with problems:\n" + std::string(kCutShort)},
     {{"Rectangular ditch", true}},
     "Route 12 ditch"},
    {"FewerAnalysesThanItSays",
     "missing_analysis.kvn",
     true,
     {"The project file says it holds 2 analyses; 1 was read."},
     {{"Rectangular ditch", true}},
     "Route 12 ditch"},
    // Kept whole under the kind its end keyword names, with the name its cards give.
    {"MisspeltBeginKeyword",
     "misspelt_block.kvn",
     true,
     {"The block at line {line of CHANELCALC} ends as a Channel Analysis (\"Misspelt ditch\"), "
      "but its begin keyword \"CHANELCALC\" is damaged: lines {line of CHANELCALC} to {line of "
      "ENDCHANNELCALC} are kept as they were read, shown "
      "greyed, and saved unchanged; the analysis cannot be opened until its first line is "
      "mended."},
     {{"Misspelt ditch", false}, {"Rectangular ditch", true}},
     "Route 12 ditch"},
    // A line that opens nothing (a damaged card of the project) is kept where it stood.
    // A keyword with a value is a card, never a block's begin line: a damaged card of the
    // header, not an analysis.
    {"StrayLine",
     "stray_line.kvn",
     true,
     {"The project file says it holds 2 analyses; 1 was read.",
      "Line {line of UNxTS}: The card UNxTS is not one of this block's cards; it was not read and "
      "will not be "
      "saved."},
     {{"Rectangular ditch", true}},
     "Route 12 ditch"},
    {"GradationValueNotANumber",
     "gradation_not_a_number.kvn",
     true,
     {"The analysis \"" + std::string(kCreek) +
      "\" was read with problems:\n- Line {line of PARTICLESIZE         ten}: The card "
      "PARTICLESIZE holds \"ten\", which is not a "
      "number; 0 "
      "was used."},
     {{kCreek, true}},
     "Bar samples"},
    {"GradationChoiceOutsideItsList",
     "gradation_choice_out_of_list.kvn",
     true,
     {"The analysis \"" + std::string(kCreek) +
      "\" was read with problems:\n- Line {line of GRADATIONTYPE        7}: The card GRADATIONTYPE "
      "holds 7, which is not one of "
      "its choices; it was kept as it stands."},
     {{kCreek, true}},
     "Bar samples",
     false},
    {"RiprapFilterValueNotANumber",
     "riprap_filter_not_a_number.kvn",
     true,
     {"The analysis \"Revetment with geotextile\" was read with problems:\n- Line {line of "
      "HYDCONDUCT           half}: The card "
      "HYDCONDUCT "
      "holds \"half\", which is not a number; 0 was used."},
     {{"Revetment with geotextile", true}},
     "Revetment on a clay bank"},
    {"ChannelValueNotANumber",
     "channel_width_not_a_number.kvn",
     true,
     {"The analysis \"Rectangular ditch\" was read with problems:\n- Line {line of WIDTH           "
      "     ten}: The card WIDTH holds "
      "\"ten "
      "feet\", which is not a number; 0 was used."},
     {{"Rectangular ditch", true}},
     "Route 12 ditch"},
    // A code outside its list is kept as read: noted, and noted again when the save is read.
    {"ChannelChoiceOutsideItsList",
     "channel_type_out_of_list.kvn",
     true,
     {"The analysis \"Rectangular ditch\" was read with problems:\n- Line {line of CHANNELTYPE     "
      "     99}: The card CHANNELTYPE "
      "holds 99, which is not one of its choices; it was kept as it stands."},
     {{"Rectangular ditch", true}},
     "Route 12 ditch",
     false},
    // Unclosed quotes in one-line texts end at their line: the next card is read as a card.
    // The program never writes one, so each is named (a closing quote damaged into a letter
    // would otherwise join that letter to the text without a word).
    {"UnclosedQuotesEndAtTheirLine",
     "unclosed_quotes.kvn",
     true,
     {"Line {line of TITLE}: The card TITLE holds \"\"Bar samples\", whose quote is not closed on "
      "its line; "
      "the text was read to the end of the line.",
      "Line {line of WOLMANNAME}: The card WOLMANNAME holds \"\"Creek A\", whose quote is not "
      "closed on its line; "
      "the text was read to the end of the line."},
     {{"Creek A", true}},
     "Bar samples"},
};

class DamagedProjectFile : public DamagedProjectFileTest,
                           public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedProjectFile, SaysWhatIsWrongOnceAndKeepsWhatItHolds) {
  const DamagedCase& test = GetParam();
  // A copy, so that a save's photographs folder never lands among the fixtures.
  const TestSupport::TempDir folder;
  const std::string path = folder.File(test.fixture);
  TestSupport::WriteWholeFile(
      path, TestSupport::ReadWholeFile(TestSupport::TestDataPath("damaged/" + test.fixture)));
  const TestSupport::MessageCollector messages;
  EXPECT_EQ(EKorvaneProject::OpenFile(path), test.complete);
  EXPECT_EQ(EKorvaneProject::WasReadWithProblems(), test.withProblems);
  EXPECT_EQ(Analyses(), test.analyses);
  EXPECT_EQ(EKorvaneProject::GetTitle(), test.title);
  // The fixtures' photographs are not kept with them: that they are missing is said in a
  // message of its own, which the photographs' tests look at.
  std::vector<std::string> readMessages;
  for (const TestSupport::MessageCollector::Message& shown : messages.Messages()) {
    if (shown.text.rfind("The files of these photographs are missing:", 0) != 0) {
      readMessages.push_back(shown.text);
    }
  }
  if (test.said.empty()) {
    EXPECT_TRUE(readMessages.empty()) << readMessages.front();
  } else {
    ASSERT_EQ(readMessages.size(), 1u);
    const std::string& message = readMessages.front();
    for (const std::string& said : test.said) {
      const std::string part = TestSupport::WithFixtureLines("damaged/" + test.fixture, said);
      EXPECT_EQ(CountOccurrences(message, part), 1u) << part << "\n--- in ---\n" << message;
    }
  }
  // The save holds what was read: read again, it gives the same analyses, finds no problem
  // (a block of no known kind is still one), and writes the same bytes.
  const std::string saved = WrittenProject();
  ResetProject();
  ScratchFile again(saved);
  ProjectReadReport report;
  {
    const ProjectReadReport::Scope scope(report);
    EXPECT_TRUE(EKorvaneProject::Read(again.get()));
  }
  const bool onlyNotes = !test.withProblems && !test.said.empty();
  EXPECT_TRUE(report.IsComplete() && (report.Parts().empty() || onlyNotes))
      << report.Message("saved");
  EXPECT_EQ(Analyses(), test.analyses);
  EXPECT_EQ(WrittenProject(), saved);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedProjectFile, ::testing::ValuesIn(kDamagedCases),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) {
                           return info.param.name;
                         });

// One card of a sound fixture damaged: the read names the card, its analysis and its line,
// as a change to the file's data, and every card read intact is kept.
struct DamagedCardCase {
  std::string name;
  std::string fixture;  // in tests/data
  std::string after;    // the damaged card is the first that holds intact after this text
  std::string intact;   // its text
  std::string damaged;  // its text once damaged
  std::string said;     // the part of the message that names it
  std::string kept;     // a text the save holds all the same
  std::string once{};   // a text the save holds once, where given
};

const std::string kEightyDigits(80, '7');

const DamagedCardCase kDamagedCards[] = {
    {"UnknownCardBesideAGuid", "lining/two_linings.kvn",
     "LININGNAME           \"Riprap on the ditch\"", "SELCHANNEL           2",
     "SELCHANNELW          2",
     "The analysis \"Riprap on the ditch\" was read with problems:\n- Line {line}: The card "
     "SELCHANNELW is not one of this block's cards; it was not read and will not be saved.",
     "SELCHANNEL           2\nSELCHANNELGUID       787ccf32-4e58-4beb-bdc4-c5f84047ae66\n"},
    {"FlowNotANumber", "lining/two_linings.kvn", "CHANNELNAME          \"Roadside ditch\"",
     "FLOW                 50.000000  ", "FLOW                 nan",
     "The analysis \"Roadside ditch\" was read with problems:\n- Line {line}: The card FLOW holds "
     "\"nan\", which is not a finite number within range; 0 was used.",
     "WIDTH                4.000000\n"},
    {"WidthInfinite", "lining/two_linings.kvn", "CHANNELNAME          \"Roadside ditch\"",
     "WIDTH                4.000000", "WIDTH                inf",
     "- Line {line}: The card WIDTH holds \"inf\", which is not a finite number within range; 0 "
     "was "
     "used.",
     "SIDESLOPE1           3.000000\n"},
    {"DepthTooLarge", "lining/two_linings.kvn", "CHANNELNAME          \"Roadside ditch\"",
     "DEPTH                1.241503", "DEPTH                1e400",
     "- Line {line}: The card DEPTH holds \"1e400\", which is not a finite number within range; 0 "
     "was used.",
     "WIDTH                4.000000\n"},
    {"ManningsTooSmall", "lining/two_linings.kvn", "CHANNELNAME          \"Roadside ditch\"",
     "MANNINGS             0.035000", "MANNINGS             -1e-400",
     "- Line {line}: The card MANNINGS holds \"-1e-400\", which is not a finite number within "
     "range; 0 was used.",
     "WIDTH                4.000000\n"},
    {"WidthOfTenThousandDigits", "lining/two_linings.kvn",
     "CHANNELNAME          \"Roadside ditch\"", "WIDTH                4.000000",
     "WIDTH                " + std::string(10000, '7'),
     "- Line {line}: The card WIDTH holds \"" + kEightyDigits +
         "…\", which is not a finite number within range; 0 was used.",
     "SIDESLOPE1           3.000000\n"},
    {"CountWithTextAfterIt", "fuzz/project_reader/detention.kvn", "VQMOUTLETNAME        \"\"",
     "NUMPOINTS            21", "NUMPOINTS            21x",
     "The analysis \"Detention Basin Analysis\" was read with problems:\n- Line {line}: The card "
     "NUMPOINTS holds \"21x\", which is not a number; 21 was used.",
     "NUMPOINTS            21\n"},
    // A period marked computed by a count other than 1, which a save writes as 1.
    {"ComputedCountOfFive", "fuzz/project_reader/rational.kvn", "\tYEAR100\n",
     "COMPUTED             0", "COMPUTED             5",
     "- Line {line}: The card COMPUTED holds \"5\", which is neither 0 nor 1; it was read as 1.",
     "MIN5"},
    // A number is read whole: text inside an ordinate, a flood depth or a crop's corner.
    {"OrdinateWithTextInside", "fuzz/project_reader/rational.kvn",
     "HYDNAME              \"Rational Method Analysis\"", "HYDROJ               8 33.614049",
     "HYDROJ               8 33.61$4049",
     "- Line {line}: The card HYDROJ holds \"33.61$4049\", which is not a number; 33.61 was used.",
     "HYDROJ               8 33.610000\n"},
    {"FloodDepthWithTextInside", "gradation/gradation_project.kvn",
     "FILENAME             \"photos/bar.jpg\"", "FLOODDEPTH           0.900000",
     "FLOODDEPTH           0.9$0000",
     "- Line {line}: The card FLOODDEPTH holds \"0.9$0000\", which is not a number; 0.9 was used.",
     "FLOODDEPTH           0.900000\n"},
    {"CropCornerWithTextInside", "gradation/gradation_project.kvn",
     "FILENAME             \"photos/bar.jpg\"", "CROPRECT_LTRB        0, 0, 640, 480",
     "CROPRECT_LTRB        0, 0, 6$40, 480",
     "- Line {line}: The card CROPRECT_LTRB holds \"6$40\", which is not a number; 6 was used.",
     "CROPRECT_LTRB        0, 0, 6, 480\n"},
    // A keyword that stands alone on its line, joined to the next card by a lost line end: the
    // project's first keyword to its units, an outflow structure's keyword to its name.
    {"ProjectKeywordJoinedToItsUnits", "fuzz/project_reader/seed1.kvn", "",
     "KORVANEPROJECT\nUNITS                1", "KORVANEPROJECT UNITS                1",
     "- Line {line}: The keyword KORVANEPROJECT, which stands alone on its line, is followed by "
     "\"UNITS                1\"; that text was not read and will not be saved.",
     "UNITS                0\n"},
    {"OutflowWeirJoinedToItsName", "fuzz/project_reader/detention.kvn", "",
     "WEIR\nNAME                 \"Weir\"", "WEIR NAME                 \"Crest 7\"",
     "- Line {line}: The keyword WEIR, which stands alone on its line, is followed by \"NAME    "
     "             \"Crest 7\"\"; that text was not read and will not be saved.",
     "WEIR\nNAME                 \"Weir\"\n"},
    // A crop is four whole numbers of pixels, its right beyond its left and its bottom below its
    // top: one given with decimals, one lost, a card joined to it, or corners out of order are
    // named, and the crop is not used.
    {"CropCornerWithDecimals", "gradation/gradation_project.kvn", "",
     "CROPRECT_LTRB        0, 0, 640, 480", "CROPRECT_LTRB        0, 0, 4.80, 480",
     "- Line {line}: The card CROPRECT_LTRB holds 0, 0, 4.80, 480, which is not four whole "
     "numbers of pixels; it was not used.",
     "CROPRECT_LTRB        0, 0, 640, 480\n"},
    {"CropOfThreeCorners", "gradation/gradation_project.kvn", "",
     "CROPRECT_LTRB        0, 0, 640, 480", "CROPRECT_LTRB        10, 20, 300",
     "- Line {line}: The card CROPRECT_LTRB holds 10, 20, 300, which is not four whole numbers "
     "of pixels; it was not used.",
     "CROPRECT_LTRB        0, 0, 640, 480\n"},
    {"CropJoinedToTheNextCard", "gradation/gradation_project.kvn", "",
     "CROPRECT_LTRB        0, 0, 640, 480\nMEDIANRADIUS         2",
     "CROPRECT_LTRB        10, 20, 300, 400 MEDIANRADIUS         2",
     "- Line {line}: The card CROPRECT_LTRB holds 10, 20, 300, 400 MEDIANRADIUS         2, which "
     "is not four whole numbers of pixels; it was not used.",
     "CROPRECT_LTRB        0, 0, 640, 480\n"},
    {"CropOutOfOrder", "gradation/gradation_project.kvn", "", "CROPRECT_LTRB        0, 0, 640, 480",
     "CROPRECT_LTRB        300, 400, 10, 20",
     "- Line {line}: The card CROPRECT_LTRB holds 300, 400, 10, 20, which is no rectangle (its "
     "right must lie beyond its left, its bottom below its top); it was not used.",
     "CROPRECT_LTRB        0, 0, 640, 480\n"},
    // Values read outside their ranges are named: the outflow set's and a structure's base
    // elevation below or above every ground, a modified hydrograph's recession limb of 0 and above
    // 100.
    {"OutflowBaseElevationBelowEveryGround", "fuzz/project_reader/detention.kvn",
     "ENDSTORAGECAPACITY", "BASEELEV             0.000000", "BASEELEV             -2000.1",
     "- Line {line}: The card BASEELEV holds -2000.100000, which is outside its range; at the next "
     "compute the basin's base elevation replaces it. Base elevation must be from -2000 to "
     "30000 ft.",
     "CALCS                2\n"},
    {"OutflowBaseElevationAboveEveryGround", "fuzz/project_reader/detention.kvn",
     "ENDSTORAGECAPACITY", "BASEELEV             0.000000", "BASEELEV             30000.1",
     "- Line {line}: The card BASEELEV holds 30000.100000, which is outside its range; at the next "
     "compute the basin's base elevation replaces it. Base elevation must be from -2000 to "
     "30000 ft.",
     "CALCS                2\n"},
    {"OutflowWeirBaseElevationAboveEveryGround", "fuzz/project_reader/detention.kvn",
     "NAME                 \"Weir\"", "BASEELEV             0.000000",
     "BASEELEV             30000.1",
     "- Line {line}: The card BASEELEV holds 30000.100000, which is outside its range; it was kept "
     "as it stands. Base elevation must be from -2000 to 30000 ft.",
     "WEIRCOEFF            3.100000\n"},
    {"RecessionLimbOfZero", "fuzz/project_reader/rational.kvn", "",
     "RECESSLIMB           1.000000\nSTORMDURAT           0.000000\nTIMEOFCONC           "
     "0.000000\nFLOW                 0.000000\nHYDROTYPE            2",
     "RECESSLIMB           0\nSTORMDURAT           0.000000\nTIMEOFCONC           "
     "0.000000\nFLOW                 0.000000\nHYDROTYPE            1",
     "- Line {line}: The card RECESSLIMB holds 0.000000, which is outside its range; it was kept "
     "as "
     "it stands. R (Recession limb coefficient) must be more than 0 and at most 100.",
     "HYDNAME              \"\"\n"},
    {"RecessionLimbAboveItsRange", "fuzz/project_reader/rational.kvn", "",
     "RECESSLIMB           1.000000\nSTORMDURAT           0.000000\nTIMEOFCONC           "
     "2.500000\nFLOW                 37.019877\nHYDROTYPE            3",
     "RECESSLIMB           100.01\nSTORMDURAT           0.000000\nTIMEOFCONC           "
     "2.500000\nFLOW                 37.019877\nHYDROTYPE            1",
     "- Line {line}: The card RECESSLIMB holds 100.010000, which is outside its range; it was kept "
     "as it stands. R (Recession limb coefficient) must be more than 0 and at most 100.",
     "HYDNAME              \"Rational Method Analysis\"\n"},
    // A count is checked against what follows: a point line deleted from a cross section, a
    // point line that lost a pair, the stations' own n emptied.
    {"CrossSectionPointLineDeleted", "fuzz/project_reader/cross_sections.kvn",
     "CHANNELNAME          \"Surveyed ditch\"",
     "STATION    20.106000 STATIONELEV 1.542000 STATIONMANNINGS 0.024100\n"
     "STATION    31.631000 STATIONELEV 3.000000 STATIONMANNINGS 0.024100",
     "STATION    31.631000 STATIONELEV 3.000000 STATIONMANNINGS 0.024100",
     "- Line {line of CROSSECTIONDATA      6}: The count CROSSECTIONDATA 6 stands before 5 value "
     "lines only; the values read "
     "were kept, and a save counts them.",
     "CROSSECTIONDATA      5\n"},
    {"CrossSectionPointLineWithoutItsN", "fuzz/project_reader/cross_sections.kvn",
     "CHANNELNAME          \"Surveyed ditch\"",
     "STATION    11.525000 STATIONELEV 1.542000 STATIONMANNINGS 0.024100",
     "STATION    11.525000 STATIONELEV 1.542000",
     "- Line {line}: The point line \"STATION    11.525000 STATIONELEV 1.542000\" is not a "
     "station, "
     "an elevation and an n, each after its keyword; what it holds of them was read.",
     "STATION    11.525000 STATIONELEV 1.542000 STATIONMANNINGS 0.000000\n"},
    {"StationsOwnNEmptied", "fuzz/project_reader/cross_sections.kvn",
     "CHANNELNAME          \"Channel Analysis\"",
     "ENTEREDSTATIONN      0.024100 0.024100 0.024100 0.024100 0.024100 0.024100",
     "ENTEREDSTATIONN",
     "- Line {line}: The card ENTEREDSTATIONN holds no n, which is not one n for each point of the "
     "own channel's cross section; it was not used.",
     "ENTEREDMANNINGS      0.024100\n"},
    {"HydrographOrdinateDeleted", "fuzz/project_reader/rational.kvn",
     "HYDNAME              \"Rational Method Analysis\"",
     "HYDROJ               27 0.962517\nHYDROJ               28 0.000000",
     "HYDROJ               27 0.962517",
     "- Line {line of HYDROI               0 29}: The card HYDROI 0 announces 29 ordinates and 28 "
     "follow; those read were kept, "
     "and a save counts them.",
     "HYDROI               0 28\n"},
    {"HydrographVectorsMiscounted", "fuzz/project_reader/rational.kvn",
     "HYDNAME              \"Rational Method Analysis\"", "HYDRODATA            1",
     "HYDRODATA            7",
     "- Line {line}: The card HYDRODATA announces 7 ordinate vectors and 1 follow; those read were "
     "kept, and a save counts them.",
     "HYDRODATA            1\n"},
    // A link is checked against the project: an own-channel position damaged into one naming
    // no channel (kept, as a code outside its list is), and an own channel carrying a project
    // channel's GUID.
    {"LiningPositionNamingNoChannel", "fuzz/project_reader/cross_sections.kvn",
     "LININGNAME           \"Riprap in the surveyed swale\"", "SELCHANNEL           0",
     "SELCHANNEL           7",
     "- Line {line}: The card SELCHANNEL holds 7, which names no channel analysis of the project; "
     "it was kept as it stands.",
     "SELCHANNEL           7\n"},
    {"RiprapPositionNamingNoChannel", "riprap/pier_embankment_wave.kvn",
     "RIPRAPNAME           \"Pier\"", "SELCHANNEL           0", "SELCHANNEL           7",
     "- Line {line}: The card SELCHANNEL holds 7, which names no channel analysis of the project; "
     "it was kept as it stands.",
     "SELCHANNEL           7\nSELWEIR              0\n"},
    {"RiprapPositionNamingNoWeir", "riprap/pier_embankment_wave.kvn",
     "RIPRAPNAME           \"Embankment\"", "SELWEIR              0", "SELWEIR              3",
     "- Line {line}: The card SELWEIR holds 3, which names no weir analysis of the project; it "
     "was kept as it stands.",
     "SELCHANNEL           0\nSELWEIR              3\n"},
    {"DropInletPositionNamingNoChannel", "fuzz/project_reader/ditch_inlet_local_block.kvn",
     "CHANNELNAME          \"Local ditch\"", "DITCH_INLET_SELCHANNEL 0", "DITCH_INLET_SELCHANNEL 7",
     "- Line {line}: The card DITCH_INLET_SELCHANNEL holds 7, which names no channel analysis of "
     "the "
     "project; it was kept as it stands.",
     "DITCH_INLET_SELCHANNEL 7\n"},
    {"OwnChannelCarryingAProjectChannelsGuid", "fuzz/project_reader/cross_sections.kvn",
     "CHANNELNAME          \"Channel Analysis\"",
     "CHANNELGUID          10849dc9-cd9e-4059-8a93-2cf5595540f6",
     "CHANNELGUID          5b1f0c7e-3a2d-4e8f-9c61-0d4a7be2f913",
     "- Line {line}: The card CHANNELGUID of the own channel holds "
     "5b1f0c7e-3a2d-4e8f-9c61-0d4a7be2f913, which the analysis \"Surveyed ditch\" carries; the "
     "own channel was given a GUID of its own.",
     "CHANNELGUID          5b1f0c7e-3a2d-4e8f-9c61-0d4a7be2f913\nENDCHANNELCALC\n\nLININGCALC",
     "5b1f0c7e-3a2d-4e8f-9c61-0d4a7be2f913"},
    {"DateNotADate", "lining/two_linings.kvn", "", "DATE                 12 13 2026",
     "DATE                 the 13th",
     "The project's date was read with problems:\n- Line {line}: The card DATE holds \"the 13th\", "
     "which is not a date; the project has no date.",
     "DATE                 -1 -1 -1\n"},
    {"DamagedSeriesEnd", "gradation/gradation_project.kvn", "\tRIPRAPINDEX          0",
     "ENDXYSERIES", "ENDqYSERIES",
     "The analysis \"" + std::string(kCreek) +
         "\" was read with problems:\n- Line {line}: The card ENDqYSERIES "
         "is not one of this block's cards; it was not read and will not be saved.",
     "GRADATIONNAME       \"riprap 2\""},
};

class DamagedCard : public DamagedProjectFileTest,
                    public ::testing::WithParamInterface<DamagedCardCase> {};

TEST_P(DamagedCard, IsNamedWithItsAnalysisAndLine) {
  const DamagedCardCase& test = GetParam();
  std::string text = TestSupport::ReadWholeFile(TestSupport::TestDataPath(test.fixture));
  const std::size_t line = TestSupport::LineHolding(text, test.intact + "\n", test.after);
  ASSERT_NE(line, 0u) << test.intact;
  const std::size_t at = text.find(test.intact + "\n", text.find(test.after));
  text.replace(at, test.intact.size(), test.damaged);
  const TestSupport::TempDir folder;
  const std::string path = folder.File("damaged.kvn");
  TestSupport::WriteWholeFile(path, text);
  const TestSupport::MessageCollector messages;
  EKorvaneProject::OpenFile(path);
  std::string said;
  for (const auto& shown : messages.Messages()) {
    said += shown.text + "\n";
  }
  std::string expected = TestSupport::WithFixtureLines(test.fixture, test.said);
  const std::size_t lineMark = expected.find("{line}");
  if (lineMark != std::string::npos) {
    expected.replace(lineMark, 6, std::to_string(line));
  }
  EXPECT_EQ(CountOccurrences(said, expected), 1u) << expected << "\n" << said;
  EXPECT_NE(CountOccurrences(WrittenProject(), test.kept), 0u) << WrittenProject();
  if (!test.once.empty()) {
    EXPECT_EQ(CountOccurrences(WrittenProject(), test.once), 1u) << WrittenProject();
  }
}

INSTANTIATE_TEST_SUITE_P(OneCard, DamagedCard, ::testing::ValuesIn(kDamagedCards),
                         [](const ::testing::TestParamInfo<DamagedCardCase>& info) {
                           return info.param.name;
                         });

// A file that is no project is refused with one message, and the open project stays as it was.
TEST_F(DamagedProjectFileTest, AFileThatIsNoProjectChangesNothing) {
  for (const char* fixture : {"binary.kvn", "plain_text.kvn", "empty.kvn"}) {
    SCOPED_TRACE(fixture);
    ResetProject();
    const int kept = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    ASSERT_GE(kept, 0);
    EKorvaneProject::SetTitle("Open project");
    EKorvaneProject::SetPath("/projects/open.kvn");
    const std::string before = WrittenProject();
    const std::string path = TestSupport::TestDataPath(std::string("damaged/") + fixture);
    const TestSupport::MessageCollector messages;
    EXPECT_FALSE(KorvaneProject::CheckProjectFile(path));
    EXPECT_FALSE(EKorvaneProject::OpenFile(path));
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].text, path + " is not a Korvane project.");
    EXPECT_EQ(messages.Messages()[1].text, path + " is not a Korvane project.");
    EXPECT_EQ(EKorvaneProject::GetPath(), "/projects/open.kvn");
    EXPECT_EQ(WrittenProject(), before);
  }
}

TEST_F(DamagedProjectFileTest, AProjectFilePassesTheCheckSilently) {
  const TestSupport::MessageCollector messages;
  EXPECT_TRUE(
      KorvaneProject::CheckProjectFile(TestSupport::TestDataPath("app/rectangular_channel.kvn")));
  EXPECT_FALSE(KorvaneProject::CheckProjectFile(TestSupport::TestDataPath("damaged/none.kvn")));
  EXPECT_TRUE(messages.Messages().empty());
}

// The misspelt block is written back exactly as it stood, in its place.
TEST_F(DamagedProjectFileTest, AMisspeltBlockIsWrittenBackByteForByte) {
  const std::string text =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("damaged/misspelt_block.kvn"));
  const std::size_t begin = text.find("CHANELCALC\n");
  const std::size_t end =
      text.find("ENDCHANNELCALC\n", begin) + std::string("ENDCHANNELCALC\n").size();
  ASSERT_NE(begin, std::string::npos);
  const std::string block = text.substr(begin, end - begin);
  const TestSupport::MessageCollector quiet;
  ScratchFile in(text);
  ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  const std::string saved = WrittenProject();
  EXPECT_EQ(CountOccurrences(saved, block), 1u) << saved;
  EXPECT_LT(saved.find(block), saved.find("CHANNELCALC\n"));
}

// The reference file: four riprap analyses (pier, embankment, wave attack, steep overtopping).
std::string PierEmbankmentWave() {
  return TestSupport::ReadWholeFile(TestSupport::TestDataPath("riprap/pier_embankment_wave.kvn"));
}

// Each analysis's block as written, by name, without its GUID cards (a block read without
// one is given a new one at each read).
std::vector<std::pair<std::string, std::string>> WrittenBlocks() {
  std::vector<std::pair<std::string, std::string>> blocks;
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    ScratchFile out;
    EXPECT_TRUE(EKorvaneProject::GetCalcAt(i)->WriteToFile(out.get()));
    std::string block;
    std::istringstream lines(out.Contents());
    for (std::string line; std::getline(lines, line);) {
      if (line.find("GUID ") == std::string::npos) {
        block += line + "\n";
      }
    }
    blocks.emplace_back(EKorvaneProject::GetCalcAt(i)->GetName(), block);
  }
  return blocks;
}

// One byte of the embankment's pier sub-block end card ("\t\tENDBASECLASS" becomes
// "q\tENDBASECLASS"): the four analyses are still read, each with its own cards, and
// the embankment is named as incomplete.
TEST_F(DamagedProjectFileTest, ADamagedSubBlockEndNeverSwallowsTheNextAnalysis) {
  const std::string original = PierEmbankmentWave();
  std::vector<std::pair<std::string, std::string>> intact;
  {
    const TestSupport::MessageCollector quiet;
    ScratchFile in(original);
    ASSERT_TRUE(EKorvaneProject::Read(in.get()));
    intact = WrittenBlocks();
  }
  ASSERT_EQ(intact.size(), 4u);
  std::string damaged = original;
  // The lines the message names: the damaged card, the pier's other end card, the first card
  // of the abutment after it and the embankment's end card.
  const auto after = [&original](const std::string& part, std::size_t from) {
    return original.find(part, from);
  };
  const std::size_t pier = after("\tPIER\n", after("RIPRAPNAME           \"Embankment\"", 0));
  const std::size_t at = after("\t\tENDBASECLASS\n", pier);
  const std::size_t otherEnd = after("\t\tENDBASECLASS\n", at + 1);
  const std::size_t abutment = after("\tABUTSTRUCTURE", otherEnd);
  const std::size_t end = after("ENDRIPRAPCALC", abutment);
  ASSERT_NE(end, std::string::npos);
  const auto line = [&original](std::size_t offset) {
    return std::to_string(
        std::count(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(offset), '\n') +
        1);
  };
  damaged[at] = 'q';
  ResetProject();
  const TestSupport::TempDir dir;
  const std::string path = dir.File("pier_embankment_wave.kvn");
  TestSupport::WriteWholeFile(path, damaged);
  const TestSupport::MessageCollector messages;
  EXPECT_FALSE(EKorvaneProject::OpenFile(path));
  const auto read = WrittenBlocks();
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[0], intact[0]);
  EXPECT_EQ(read[1].first, "Embankment");
  EXPECT_NE(read[1].second, intact[2].second);
  EXPECT_EQ(read[2], intact[2]);
  EXPECT_EQ(read[3], intact[3]);
  // The embankment keeps its own cards up to the damaged one.
  const std::size_t damage =
      intact[1].second.find("\t\tENDBASECLASS", intact[1].second.find("ENDBASECLASS") + 1);
  ASSERT_NE(damage, std::string::npos);
  EXPECT_EQ(read[1].second.substr(0, damage), intact[1].second.substr(0, damage));
  ASSERT_EQ(messages.Messages().size(), 1u);
  const std::string& message = messages.Messages().front().text;
  EXPECT_EQ(CountOccurrences(message, path + kIncomplete), 1u) << message;
  EXPECT_EQ(CountOccurrences(
                message,
                "The analysis \"Embankment\" was read with problems:\n- Line " + line(at) +
                    ": The card q is not one of this block's cards; it was not read and will not "
                    "be saved.\n- Line " +
                    line(otherEnd) +
                    ": 11 more cards after it, up to this line, are not one of this block's cards "
                    "either; they were not read and will not be saved.\n- Line " +
                    line(abutment) +
                    ": The card ABUTSTRUCTURE is not one of this block's cards; it was not read "
                    "and will not be saved.\n- Line " +
                    line(end) +
                    ": 392 more cards after it, up to this line, are not one of this block's "
                    "cards either; they were not read and will not be saved.\n" +
                    std::string(kCutShort)),
            1u)
      << message;
  EXPECT_EQ(CountOccurrences(message, "The analysis \""), 1u) << message;
}

// A sub-block end card damaged in the first analysis of each kind (its last occurrence in
// that block, so that the sub-block's reader meets no other end of its own): a channel
// analysis placed after it is read with its own cards, every other analysis is read as
// from the intact file, and the damaged analysis is either read whole (its reader finds its
// way back to its own cards) or named, alone, as incomplete.
struct SubBlockCase {
  std::string name;
  std::string fixture;      // in tests/data
  std::string kind;         // the begin keyword of the analysis damaged
  std::string kindEnd;      // its end keyword
  std::string subBlockEnd;  // the end card damaged
};

const SubBlockCase kSubBlockCases[] = {
    {"RiprapBaseClass", "fuzz/project_reader/riprap_bendway.kvn", "RIPRAPCALC", "ENDRIPRAPCALC",
     "ENDBASECLASS"},
    {"RiprapOwnChannel", "fuzz/project_reader/riprap_bendway.kvn", "RIPRAPCALC", "ENDRIPRAPCALC",
     "ENDCHANNELCALC"},
    {"RiprapOwnWeir", "fuzz/project_reader/riprap_bendway.kvn", "RIPRAPCALC", "ENDRIPRAPCALC",
     "ENDWEIRCALC"},
    {"RiprapFilterBase", "fuzz/project_reader/riprap_filter_layers.kvn", "RIPRAPCALC",
     "ENDRIPRAPCALC", "ENDFILTERBASE"},
    {"LiningBaseClass", "lining/two_linings.kvn", "LININGCALC", "ENDLININGCALC", "ENDBASECLASS"},
    {"LiningOwnChannel", "lining/two_linings.kvn", "LININGCALC", "ENDLININGCALC", "ENDCHANNELCALC"},
    {"DitchInletLocalChannel", "fuzz/project_reader/ditch_inlet_local_block.kvn", "DITCHINLETCALC",
     "END_DITCH_INLET_CALC", "ENDCHANNELCALC"},
    {"RationalIdf", "fuzz/project_reader/rational_time.kvn", "RATIONALCALC", "ENDRATIONALCALC",
     "ENDIDF"},
    {"RationalTimeChannel", "fuzz/project_reader/rational_time.kvn", "RATIONALCALC",
     "ENDRATIONALCALC", "ENDTIMECHANNEL"},
    {"RationalLocalCurb", "fuzz/project_reader/rational_time.kvn", "RATIONALCALC",
     "ENDRATIONALCALC", "ENDCURBCALC"},
    {"DetentionStorage", "fuzz/project_reader/detention.kvn", "DETENTIONCALC", "ENDDETENTIONCALC",
     "ENDSTORAGECAPACITY"},
    {"DetentionDischarge", "fuzz/project_reader/detention.kvn", "DETENTIONCALC", "ENDDETENTIONCALC",
     "ENDDISCHARGEDATA"},
    {"DetentionSeries", "fuzz/project_reader/detention.kvn", "DETENTIONCALC", "ENDDETENTIONCALC",
     "ENDXYSERIES"},
    {"GradationParticleCount", "gradation/gradation_project.kvn", "WOLMANCOUNTCALC",
     "ENDWOLMANCOUNTCALC", "ENDPARTICLECOUNT"},
    {"GradationImageSet", "gradation/gradation_project.kvn", "WOLMANCOUNTCALC",
     "ENDWOLMANCOUNTCALC", "ENDDIGITALGRADATIONMAINCALC"},
    {"AssessmentPhoto", "assessment/AlderCreek.kvn", "CULVERTASSESSMENTCALC",
     "ENDCULVERTASSESSMENTCALC", "ENDPHOTO"},
    {"AssessmentCulvertInfo", "assessment/AlderCreek.kvn", "CULVERTASSESSMENTCALC",
     "ENDCULVERTASSESSMENTCALC", "ENDCULVERTINFO"},
    {"BridgeScourPier", "scour/abutment_froehlich.kvn", "BRIDGESCOURCALC", "ENDBRIDGESCOURCALC",
     "ENDPIER"},
    {"BridgeScourAbutment", "scour/abutment_froehlich.kvn", "BRIDGESCOURCALC", "ENDBRIDGESCOURCALC",
     "ENDABUTMENT"},
};

const char kSentinel[] =
    "CHANNELCALC\nCHANNELNAME          \"Sentinel\"\nCHANNELTYPE          1\nCALCTYPE             "
    "1\nFLOW                 12.500000\nWIDTH                3.250000\nLONGSLOPE            "
    "0.004000\nMANNINGS             0.017000\nENDCHANNELCALC\n";

// The text with the sentinel channel analysis added before its end, and its count of analyses
// taking it.
std::string WithSentinel(std::string text) {
  const std::size_t endOfFile = text.rfind("ENDOFFILE");
  text.insert(endOfFile == std::string::npos ? text.size() : endOfFile, kSentinel);
  std::smatch count;
  if (std::regex_search(text, count, std::regex("NUMCALCS +([0-9]+)"))) {
    text.replace(count.position(1), count.length(1), std::to_string(std::stoi(count[1]) + 1));
  }
  return text;
}

class DamagedSubBlockEnd : public DamagedProjectFileTest,
                           public ::testing::WithParamInterface<SubBlockCase> {};

TEST_P(DamagedSubBlockEnd, NeverSwallowsTheNextAnalysis) {
  const SubBlockCase& test = GetParam();
  ASSERT_NE(TestSupport::ReadWholeFile(TestSupport::TestDataPath(test.fixture)).rfind("ENDOFFILE"),
            std::string::npos);
  std::string text =
      WithSentinel(TestSupport::ReadWholeFile(TestSupport::TestDataPath(test.fixture)));
  const std::size_t begin = text.find(test.kind + "\n");
  ASSERT_NE(begin, std::string::npos);
  const std::size_t end = text.find("\n" + test.kindEnd + "\n", begin);
  ASSERT_NE(end, std::string::npos);
  // The last line of the block whose first word is the sub-block's end keyword.
  std::size_t damage = std::string::npos;
  for (std::size_t at = text.find(test.subBlockEnd, begin); at < end;
       at = text.find(test.subBlockEnd, at + 1)) {
    const std::size_t lineStart = text.rfind('\n', at) + 1;
    if (text.find_first_not_of(" \t", lineStart) == at) {
      damage = lineStart;
    }
  }
  ASSERT_NE(damage, std::string::npos);

  std::vector<std::pair<std::string, std::string>> intact;
  {
    const TestSupport::MessageCollector quiet;
    ScratchFile in(text);
    ASSERT_TRUE(EKorvaneProject::Read(in.get()));
    intact = WrittenBlocks();
  }
  ASSERT_EQ(intact.back().first, "Sentinel");
  text[damage] = 'q';
  ResetProject();
  const TestSupport::TempDir dir;
  const std::string path = dir.File("damaged.kvn");
  TestSupport::WriteWholeFile(path, text);
  const TestSupport::MessageCollector messages;
  // A reader that finds its way back to its own cards after the damaged line reads all; else
  // the analysis is incomplete.
  const bool complete = EKorvaneProject::OpenFile(path);
  const auto read = WrittenBlocks();
  ASSERT_EQ(read.size(), intact.size());
  // The read's own message; the analyses may say more (a reference not found, say).
  std::vector<std::string> told;
  for (const auto& shown : messages.Messages()) {
    if (shown.text.rfind("The project file ", 0) == 0 ||
        shown.text.rfind("The analysis ", 0) == 0) {
      told.push_back(shown.text);
    }
  }
  ASSERT_EQ(told.size(), complete ? 0u : 1u);
  const std::string message = complete ? std::string() : told.front();
  EXPECT_EQ(CountOccurrences(message, "The analysis \""), complete ? 0u : 1u) << message;
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].first, intact[i].first);
    const std::string named = "The analysis \"" + read[i].first + "\" was read with problems:";
    if (CountOccurrences(message, named) == 0) {
      EXPECT_EQ(read[i].second, intact[i].second) << read[i].first;
    } else {
      // Cards that follow the damaged end card may be named before it says so.
      const std::size_t part = message.find(named);
      EXPECT_EQ(CountOccurrences(message.substr(part, message.find("\n\n", part) - part),
                                 "\n" + std::string(kCutShort)),
                1u)
          << message;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachKind, DamagedSubBlockEnd, ::testing::ValuesIn(kSubBlockCases),
                         [](const ::testing::TestParamInfo<SubBlockCase>& info) {
                           return info.param.name;
                         });

// The begin keyword of the first analysis of each kind damaged by one byte (a lower-case
// letter, punctuation, a byte of another alphabet): the block is kept whole, up to the end
// keyword that closes it with the analyses it holds, as one greyed analysis of the kind that
// end keyword names, with the name its cards give; it is named once with its first line, the
// read counts as one with problems, every other analysis reads as from the intact file, and
// the save writes the block back byte for byte.
struct BeginKeywordCase {
  std::string keyword;
  // In tests/data: its first line that holds the keyword alone opens an analysis of the
  // project itself. Empty: a project of one new analysis of the kind, as the program writes it.
  std::string fixture;
};

// The projects in tests/data whose first analysis of the kind (by its block keyword) is
// damaged; every other kind, one added to the program among them, is tried on a new
// analysis.
const std::map<std::string, std::string> kKindFixtures = {
    {"CHANNELCALC", "app/rectangular_channel.kvn"},
    {"DETENTIONCALC", "fuzz/project_reader/detention.kvn"},
    {"RATIONALCALC", "fuzz/project_reader/rational_time.kvn"},
    {"LININGCALC", "lining/two_linings.kvn"},
    {"RIPRAPCALC", "riprap/pier_embankment_wave.kvn"},
    {"WOLMANCOUNTCALC", "gradation/gradation_project.kvn"},
    {"DITCHINLETCALC", "fuzz/project_reader/ditch_inlet_local_block.kvn"},
    {"CULVERTASSESSMENTCALC", "assessment/AlderCreek.kvn"},
    {"BRIDGESCOURCALC", "scour/abutment_froehlich.kvn"},
    {"NOSLOPEINLETCALC", "fuzz/project_reader/noslope.kvn"},
};

std::vector<BeginKeywordCase> EveryKindsBeginKeyword() {
  std::vector<BeginKeywordCase> cases;
  for (const int type : ZovCalcs::CalculatorTypeIds()) {
    const std::string& keyword = ZovCalcs::FindCalculatorType(type)->blockKeyword;
    const auto fixture = kKindFixtures.find(keyword);
    cases.push_back({keyword, fixture == kKindFixtures.end() ? "" : fixture->second});
  }
  return cases;
}

struct Damage {
  std::string name;
  char byte;  // put in place of the keyword's fifth character
};

const Damage kDamages[] = {{"LowerCase", 'x'}, {"Punctuation", '.'}, {"Latin1", '\xE9'}};

class DamagedBeginKeyword
    : public DamagedProjectFileTest,
      public ::testing::WithParamInterface<std::tuple<BeginKeywordCase, Damage>> {};

TEST_P(DamagedBeginKeyword, KeepsTheWholeBlockAndNamesIt) {
  const BeginKeywordCase& test = std::get<0>(GetParam());
  const ZovCalcs::CalculatorTypeEntry* kind = ZovCalcs::FindCalculatorTypeByKeyword(test.keyword);
  ASSERT_NE(kind, nullptr);
  std::string text;
  if (test.fixture.empty()) {
    ASSERT_GE(EKorvaneProject::AddCalc(kind->typeId), 0);
    text = WithSentinel(WrittenProject());
    ResetProject();
  } else {
    text = WithSentinel(TestSupport::ReadWholeFile(TestSupport::TestDataPath(test.fixture)));
  }
  std::vector<std::pair<std::string, std::string>> intact;
  std::vector<int> intactTypes;
  {
    const TestSupport::MessageCollector quiet;
    ScratchFile in(text);
    ASSERT_TRUE(EKorvaneProject::Read(in.get()));
    intact = WrittenBlocks();
    for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
      intactTypes.push_back(EKorvaneProject::GetCalcType(i));
    }
  }
  const auto damagedIndex = static_cast<std::size_t>(
      std::find(intactTypes.begin(), intactTypes.end(), kind->typeId) - intactTypes.begin());
  ASSERT_LT(damagedIndex, intact.size());
  const std::size_t begin =
      text.rfind("\n", text.find("\n" + test.keyword + "\n") + 1) + 1;  // the line's start
  const std::size_t bodyStart = begin + test.keyword.size() + 1;
  const std::size_t end = ProjectFileLayout::FindBlockEnd(text, bodyStart, test.keyword).end;
  text[begin + 4] = std::get<1>(GetParam()).byte;
  const std::string span = text.substr(begin, end - begin);
  const int firstLine = static_cast<int>(std::count(text.begin(), text.begin() + begin, '\n')) + 1;

  ResetProject();
  const TestSupport::TempDir dir;
  const std::string path = dir.File("damaged.kvn");
  TestSupport::WriteWholeFile(path, text);
  const TestSupport::MessageCollector messages;
  EXPECT_TRUE(EKorvaneProject::OpenFile(path));
  EXPECT_TRUE(EKorvaneProject::WasReadWithProblems());
  const auto read = WrittenBlocks();
  ASSERT_EQ(read.size(), intact.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (i != damagedIndex) {
      EXPECT_EQ(read[i], intact[i]);
    }
  }
  const auto index = static_cast<int>(damagedIndex);
  EXPECT_EQ(EKorvaneProject::GetCalcAt(index)->GetName(), intact[damagedIndex].first);
  EXPECT_EQ(EKorvaneProject::GetCalcType(index), kind->typeId);
  EXPECT_FALSE(EKorvaneProject::IsCalcAvailable(index));
  ScratchFile kept;
  ASSERT_TRUE(EKorvaneProject::GetCalcAt(index)->WriteToFile(kept.get()));
  EXPECT_EQ(kept.Contents(), span);
  EXPECT_EQ(CountOccurrences(WrittenProject(), span), 1u);
  std::string told;
  for (const auto& shown : messages.Messages()) {
    told += shown.text + "\n";
  }
  EXPECT_EQ(CountOccurrences(told, "The block at line " + std::to_string(firstLine) +
                                       " ends as a " + kind->defaultName + " (\"" +
                                       intact[damagedIndex].first + "\"), but its begin keyword"),
            1u)
      << told;
  EXPECT_EQ(CountOccurrences(told, "The block at line "), 1u) << told;
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, DamagedBeginKeyword,
    ::testing::Combine(::testing::ValuesIn(EveryKindsBeginKeyword()),
                       ::testing::ValuesIn(kDamages)),
    [](const ::testing::TestParamInfo<std::tuple<BeginKeywordCase, Damage>>& info) {
      return std::get<0>(info.param).keyword + std::get<1>(info.param).name;
    });

// Analyses without a name card take their kind's default name made unique in turn, the names
// that earlier analyses hold skipped, and a file of ten thousand of them reads in linear time.
TEST_F(DamagedProjectFileTest, UnnamedAnalysesAreNumberedInTurn) {
  constexpr int kCount = 10000;
  std::string text = "KORVANEPROJECT\nNUMCALCS " + std::to_string(kCount) + "\n";
  for (int i = 0; i < kCount; ++i) {
    text += i == 2 ? "CHANNELCALC\nCHANNELNAME \"Channel Analysis 4\"\nENDCHANNELCALC\n"
                   : "CHANNELCALC\nENDCHANNELCALC\n";
  }
  text += "ENDOFFILE\n";
  ScratchFile in(text);
  ProjectReadReport report;
  const std::clock_t start = std::clock();
  {
    const ProjectReadReport::Scope scope(report);
    ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  }
  // Trying every number took half a minute here; the read takes a few seconds of processor
  // time with the sanitizers. Processor time, not the clock: a loaded machine stretches the
  // latter.
  EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 10.0);
  EXPECT_TRUE(report.Empty()) << report.Message("many.kvn");
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), kCount);
  const char* const first[] = {"Channel Analysis",   "Channel Analysis 2", "Channel Analysis 4",
                               "Channel Analysis 3", "Channel Analysis 5", "Channel Analysis 6"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(EKorvaneProject::GetCalcAt(i)->GetName(), first[i]);
  }
  EXPECT_EQ(EKorvaneProject::GetCalcAt(kCount - 1)->GetName(), "Channel Analysis 10000");
}

// Ten thousand blocks cut short: the message lists the first problems and counts the rest, and
// a damaged text is quoted in a line's worth.
TEST_F(DamagedProjectFileTest, AMessageListsTwentyProblemsAndQuotesALineAtMost) {
  std::string text = "KORVANEPROJECT\n" + std::string(100000, 'Q') + "\nENDCHANNELCALC\n";
  for (int i = 0; i < 10000; ++i) {
    text += "CHANNELCALC\n";
  }
  text += "ENDCHANNELCALC\nENDOFFILE\n";
  ScratchFile in(text);
  ProjectReadReport report;
  {
    const ProjectReadReport::Scope scope(report);
    EXPECT_FALSE(EKorvaneProject::Read(in.get()));
  }
  EXPECT_TRUE(report.ReadWithProblems());
  const std::string message = report.Message("many.kvn");
  EXPECT_LT(message.size(), 8000u) << message.substr(0, 2000);
  // The damaged span first, then nineteen analyses cut short; the last one ended well.
  EXPECT_EQ(CountOccurrences(message, "\"" + std::string(80, 'Q') + "\xE2\x80\xA6\""), 1u);
  EXPECT_EQ(CountOccurrences(message, kCutShort), 19u);
  EXPECT_EQ(CountOccurrences(message, "9980 more problems are not listed."), 1u) << message;
}

}  // namespace

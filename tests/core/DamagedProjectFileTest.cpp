// Damaged project files say so, once, and keep what they hold: a file that is no project
// changes nothing, an analysis whose block is damaged never takes the next one's cards, a
// block of no known kind is kept and written back byte for byte, and damaged values are
// named with their analysis.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "core/ProjectReadReport.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using KorvaneProject::ProjectReadReport;
using TestSupport::ScratchFile;

namespace {

using TestSupport::CountOccurrences;

void ResetProject() {
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
}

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
    {"MisspeltBeginKeyword",
     "misspelt_block.kvn",
     true,
     {"The keyword CHANELCALC opens no kind of analysis that this version knows: its block is "
      "kept as it was read, shown greyed, and saved unchanged."},
     {{"CHANELCALC", false}, {"Rectangular ditch", true}},
     "Route 12 ditch"},
    {"GradationValueNotANumber",
     "gradation_not_a_number.kvn",
     true,
     {"The analysis \"" + std::string(kCreek) +
      "\" was read with problems:\n- The card PARTICLESIZE holds \"ten\", which is not a number; 0 "
      "was used."},
     {{kCreek, true}},
     "Bar samples"},
    {"GradationChoiceOutsideItsList",
     "gradation_choice_out_of_list.kvn",
     true,
     {"The analysis \"" + std::string(kCreek) +
      "\" was read with problems:\n- The card GRADATIONTYPE holds 7, which is not one of its "
      "choices; the first choice was used."},
     {{kCreek, true}},
     "Bar samples"},
    {"RiprapFilterValueNotANumber",
     "riprap_filter_not_a_number.kvn",
     true,
     {"The analysis \"Revetment with geotextile\" was read with problems:\n- The card HYDCONDUCT "
      "holds \"half\", which is not a number; 0 was used."},
     {{"Revetment with geotextile", true}},
     "Revetment on a clay bank"},
    {"ChannelValueNotANumber",
     "channel_width_not_a_number.kvn",
     true,
     {"The analysis \"Rectangular ditch\" was read with problems:\n- The card WIDTH holds \"ten "
      "feet\", which is not a number; 0 was used."},
     {{"Rectangular ditch", true}},
     "Route 12 ditch"},
    {"ChannelChoiceOutsideItsList",
     "channel_type_out_of_list.kvn",
     true,
     {"The analysis \"Rectangular ditch\" was read with problems:\n- The card CHANNELTYPE holds "
      "99, which is not one of its choices; the first choice was used."},
     {{"Rectangular ditch", true}},
     "Route 12 ditch"},
    // Unclosed quotes in one-line texts end at their line: the next card is read as a card.
    {"UnclosedQuotesEndAtTheirLine",
     "unclosed_quotes.kvn",
     true,
     {},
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
    for (const std::string& part : test.said) {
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
  EXPECT_TRUE(report.IsComplete() && report.Parts().empty()) << report.Message("saved");
  EXPECT_EQ(Analyses(), test.analyses);
  EXPECT_EQ(WrittenProject(), saved);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedProjectFile, ::testing::ValuesIn(kDamagedCases),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) {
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

// One byte of the embankment's pier sub-block end card (line 1505, "\t\tENDBASECLASS"
// becomes "q\tENDBASECLASS"): the four analyses are still read, each with its own cards, and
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
  std::size_t at = 0;
  for (int line = 1; line < 1505; ++line) {
    at = damaged.find('\n', at) + 1;
  }
  ASSERT_EQ(damaged.compare(at, 15, "\t\tENDBASECLASS\n"), 0);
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
  EXPECT_EQ(CountOccurrences(message, "The analysis \"Embankment\" was read with problems:\n" +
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

class DamagedSubBlockEnd : public DamagedProjectFileTest,
                           public ::testing::WithParamInterface<SubBlockCase> {};

TEST_P(DamagedSubBlockEnd, NeverSwallowsTheNextAnalysis) {
  const SubBlockCase& test = GetParam();
  std::string text = TestSupport::ReadWholeFile(TestSupport::TestDataPath(test.fixture));
  const std::size_t endOfFile = text.rfind("ENDOFFILE");
  ASSERT_NE(endOfFile, std::string::npos);
  text.insert(endOfFile, kSentinel);
  // The count of analyses takes the one added.
  std::smatch count;
  if (std::regex_search(text, count, std::regex("NUMCALCS +([0-9]+)"))) {
    text.replace(count.position(1), count.length(1), std::to_string(std::stoi(count[1]) + 1));
  }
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
      EXPECT_EQ(CountOccurrences(message, named + "\n" + kCutShort), 1u) << message;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachKind, DamagedSubBlockEnd, ::testing::ValuesIn(kSubBlockCases),
                         [](const ::testing::TestParamInfo<SubBlockCase>& info) {
                           return info.param.name;
                         });

}  // namespace

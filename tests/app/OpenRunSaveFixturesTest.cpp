// "openrunsave" on a project of each kind of analysis: the program reads the project,
// computes every analysis, saves it and ends with 1; the rewritten cards carry the
// values that the analyses' own tests work out by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/OpenRunSaveRun.h"
#include "tests/common/FixtureLines.h"
#include "tests/common/TestSupport.h"

namespace {

using TestSupport::CountOccurrences;

using OpenRunSaveRun::ProgramRun;
using OpenRunSaveRun::RunOpenRunSave;

// The number on the n-th (from 0) card with the keyword, whatever its indentation,
// counted from the first line holding `after`; NaN when there is no such card.
double CardValue(const std::string& project, const std::string& keyword, int n,
                 const std::string& after) {
  const std::size_t start = project.find(after);
  if (start == std::string::npos) {
    return std::nan("");
  }
  std::istringstream lines(project.substr(start));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string first;
    if (words >> first && first == keyword && n-- == 0) {
      std::string value;
      words >> value;
      return std::strtod(value.c_str(), nullptr);
    }
  }
  return std::nan("");
}

struct Card {
  Card(std::string keyword, double value, double tolerance, int occurrence = 0,
       std::string after = std::string())
      : keyword(std::move(keyword)),
        value(value),
        tolerance(tolerance),
        occurrence(occurrence),
        after(std::move(after)) {}

  std::string keyword;
  double value;
  double tolerance;
  int occurrence;
  std::string after;  // counted from the first line holding this text
};

struct Case {
  std::string name;
  std::string fixture;  // in tests/data
  // Prepares the copied project (and what lies beside it) before the run.
  std::function<void(const TestSupport::TempDir& dir, const std::string& project)> prepare;
  std::vector<Card> cards;
  bool unchanged = false;                  // the rewritten file equals the fixture byte for byte
  std::vector<std::string> messages = {};  // each shown exactly once on standard error
};

// Replaces the first occurrence of the text, failing the test when it is missing.
void ReplaceInFile(const std::string& path, const std::string& from, const std::string& to) {
  std::string text = TestSupport::ReadWholeFile(path);
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  TestSupport::WriteWholeFile(path, text);
}

// Changes the byte at the offset within the one place of the file that holds the part.
void ChangeByte(const std::string& path, const std::string& part, std::size_t offset, char byte) {
  std::string text = TestSupport::ReadWholeFile(path);
  ASSERT_EQ(CountOccurrences(text, part), 1u) << part;
  const std::size_t at = text.find(part) + offset;
  ASSERT_NE(text[at], byte);
  text[at] = byte;
  TestSupport::WriteWholeFile(path, text);
}

// What a batch run says when the read would make a save lose data.
const char kNotSaved[] = "was read with problems (listed above); nothing has been saved.";

class OpenRunSaveFixture : public ::testing::TestWithParam<Case> {};

TEST_P(OpenRunSaveFixture, RecomputesAndRewritesTheProject) {
  const Case& test = GetParam();
  const TestSupport::TempDir dir;
  const std::string project = dir.File(std::filesystem::path(test.fixture).filename().string());
  const std::string original = TestSupport::ReadWholeFile(TestSupport::TestDataPath(test.fixture));
  ASSERT_FALSE(original.empty());
  TestSupport::WriteWholeFile(project, original);
  if (test.prepare) {
    test.prepare(dir, project);
  }
  const ProgramRun run = RunOpenRunSave(project);
  EXPECT_EQ(run.exitCode, 1) << run.errors;
  const std::string saved = TestSupport::ReadWholeFile(project);
  ASSERT_NE(saved.find("ENDOFFILE"), std::string::npos);
  for (const Card& card : test.cards) {
    EXPECT_NEAR(CardValue(saved, card.keyword, card.occurrence, card.after), card.value,
                card.tolerance)
        << card.keyword;
  }
  // Recomputed values are written with all their digits; the fixture shows six.
  if (test.unchanged) {
    EXPECT_EQ(TestSupport::FirstCardDifference(saved, original, 5e-7), "");
  }
  for (const std::string& said : test.messages) {
    const std::string message = TestSupport::WithFixtureLines(test.fixture, said);
    EXPECT_EQ(CountOccurrences(run.errors, message), 1u) << message << "\n" << run.errors;
  }
}

const Case kCases[] = {
    // The second analysis has an entered intensity: Q = C i A 43560/43200 with C 0.7,
    // i 6.0 in/hr, A 5.0 acres is 21.175 cfs. Its stored flow is cleared first.
    {"Rational",
     "fuzz/project_reader/rational.kvn",
     [](const TestSupport::TempDir&, const std::string& project) {
       ReplaceInFile(project, "FLOW                 21.175000", "FLOW                 0.000000");
     },
     {{"FLOW", 21.175, 5e-4, 0, "INTENSITY            6.000000"}}},
    // The first revetment case: trapezoidal channel, outside of a bend, V 8 ft/s,
    // d 10 ft, R 300 ft, W 100 ft, bank 2.5 H:V.
    {"RiprapRevetment",
     "riprap/revetment.kvn",
     nullptr,
     {{"RIPRAPVELOCITYDES", 10.702763, 1e-6},
      {"RIPRAPD50", 0.745502, 1e-6},
      {"RIPRAPMINTHICK", 18.0, 1e-9}}},
    {"BridgeScourAbutment",
     "scour/abutment_froehlich.kvn",
     nullptr,
     {{"FROUDE", 0.344895, 1e-6}, {"VE", 3.657143, 1e-6}}},
    // The abutment by the NCHRP method on a cohesive floodplain so soft (τc 0.001 lb/ft²) under
    // 500 cfs/ft at n 0.1 that the clear-water relation puts the flow (0.1 x 500 / 1.486)^(6/7)
    // (62.4 / 0.001)^(3/7) = 2311.50 ft deep; q1 = q2 gives condition b's spill-through factor
    // 1.0, so the maximum depth is the same and the scour 2211.50 ft below 100 ft of water.
    // Each is named on standard error.
    {"BridgeScourAbutmentBeyondEveryChannel",
     "scour/abutment_froehlich.kvn",
     [](const TestSupport::TempDir&, const std::string& project) {
       const std::pair<const char*, const char*> cards[] = {
           {"COMPINDEX          0", "COMPINDEX          2"},
           {"ABUTTYPE           0", "ABUTTYPE           2"},
           {"EMBANKMENTLENGTH   80.000000", "EMBANKMENTLENGTH   600.000000"},
           {"ABUTMENTANGLE      70.000000", "ABUTMENTANGLE      90.000000"},
           {"FLOODPLAINWIDTH    100.000000", "FLOODPLAINWIDTH    1000.000000"},
           {"FLOWDEPTHPRIOR     6.000000", "FLOWDEPTHPRIOR     100.000000"},
           {"UPSTREAMFLOWDEPTH  6.000000", "UPSTREAMFLOWDEPTH  100.000000"},
           {"UNITDISCHARGEUP    2.100000", "UNITDISCHARGEUP    500.000000"},
           {"UNITDISCHARGECON   4.000000", "UNITDISCHARGECON   500.000000"},
           {"D50                0.000000", "D50                0.050000"},
           {"MANNINGSN          0.000000", "MANNINGSN          0.100000"},
           {"CRITICALSHEAR      0.000000", "CRITICALSHEAR      0.001000"},
           {"DEFINESHEAR        0", "DEFINESHEAR        1"}};
       for (const auto& [from, to] : cards) {
         ReplaceInFile(project, from, to);
       }
     },
     {{"FLOWDEPTHINCSCOUR", 2311.50, 0.01}, {"MAXFLOWDEPTH", 2311.50, 0.01}},
     false,
     {"Bridge Scour Analysis \"Abutment at Sta. 3+20\": Flow Depth including Contraction Scour "
      "of 2311.50 ft lies beyond every real channel, none of which is deeper than 1000 ft: check "
      "the inputs",
      "Bridge Scour Analysis \"Abutment at Sta. 3+20\": Maximum Flow Depth including Abutment "
      "Scour of 2311.50 ft lies beyond every real channel, none of which is deeper than 1000 ft: "
      "check the inputs",
      "Bridge Scour Analysis \"Abutment at Sta. 3+20\": Scour Hole Depth by the NCHRP method of "
      "2211.50 ft lies beyond every real channel, none of which is deeper than 1000 ft: check the "
      "inputs"}},
    {"BridgeScourPierAndUnusualConditions",
     "scour/pier_and_unusual.kvn",
     nullptr,
     // The first analysis is the pier, the second the special condition.
     {{"FROUDENUMBER", 0.580348, 1e-6},
      {"LOVERA", 1.0, 1e-9, 1},
      {"PARTICLEFROUDENUMBER", 2.158965, 1e-6, 1},
      {"SEDIMENTGRADATIONCOEF", 1.700061, 1e-6, 1},
      {"SCOURDEPTH", 4.951411, 1e-6, 1}}},
    // The drop inlet's first reference case on the project channel that stands after it:
    // a 2 ft by 2 ft grate of type 0 on grade in a ditch 3.9 ft wide, 6:1 side slopes,
    // S 0.02, n 0.03, Q 9.9 cfs intercepts E Q = 0.3276 x 9.9 cfs.
    {"DitchInletOnAProjectChannel",
     "fuzz/project_reader/ditch_inlet_project_channel.kvn",
     nullptr,
     {{"DITCH_INLET_INTERCEPTED_FLOW", 3.243212, 1e-6},
      {"DITCH_INLET_SELCHANNEL", 3.0, 0.0},
      {"DEPTH", 0.455, 0.001, 0, "CHANNELNAME          \"Median ditch\""}}},
    // The reference-case-1 basin with its inflow: one routed outflow is spoiled in the
    // copy, so only a new routing brings the file back to the fixture.
    {"Detention",
     "fuzz/project_reader/detention.kvn",
     [](const TestSupport::TempDir&, const std::string& project) {
       std::string text = TestSupport::ReadWholeFile(project);
       const std::size_t routed = text.find("XYROUTEDHYDROGRAPH");
       ASSERT_NE(routed, std::string::npos);
       const std::string outflows = "YSERIES              44\n0.000000\n50.000000\n100.000000\n";
       const std::size_t at = text.find(outflows, routed);
       ASSERT_NE(at, std::string::npos);
       text.replace(at + outflows.size() - 11, 10, "777.000000");
       TestSupport::WriteWholeFile(project, text);
     },
     {},
     true},
    // A basin whose stored volume table falls at its 12th point (10 ac-ft after 11.27):
    // the routing refuses it by name and the file keeps the table and the cleared results.
    {"DetentionFallingVolume",
     "detention/falling_volume.kvn",
     nullptr,
     {},
     true,
     {"Detention Basin Analysis \"Falling pond\": Volume must not fall as the elevation rises: "
      "point 12 holds less than point 11."}},
    // A channel (B 4 ft, Z 3, S 0.02, Q 50 cfs, n 0.035), a riprap lining on it and a
    // vegetative lining on its own channel (Q 20 cfs, S 0.005): the project channel keeps
    // its entered n and depth, the own channel holds the grass's n and the flow at it.
    {"Lining",
     "lining/two_linings.kvn",
     nullptr,
     {{"MANNINGS", 0.035, 1e-9},
      {"DEPTH", 1.2415, 0.002},
      {"MANNINGSN", 0.066263, 2e-4},
      {"MANNINGSN", 0.058282, 2e-4, 1, "LININGTYPE           1"},
      {"MANNINGS", 0.058282, 2e-4, 0, "LININGTYPE           1"},
      {"DEPTH", 1.42817, 0.002, 0, "LININGTYPE           1"},
      {"AREAOFFLOW", 4.0 * 1.42817 + 3.0 * 1.42817 * 1.42817, 0.02, 0, "LININGTYPE           1"},
      {"AVEVELOCITY", 20.0 / (4.0 * 1.42817 + 3.0 * 1.42817 * 1.42817), 0.01, 0,
       "LININGTYPE           1"}}},
    // Linings on shallow flows, each on its own ditch (B 4 ft, Z 3): by hand, 1 ft stone on
    // 1 cfs at S 0.005 lies 0.6846 ft deep at n 0.2734 (Bathurst), 0.5 ft stone on the same
    // flow 0.5133 ft deep at n 0.1601; a 3-ft grass on 0.05 cfs (B 2 ft, S 0.001) settles
    // although its n lies above 0.6.
    {"LiningShallowFlows",
     "lining/shallow_flows.kvn",
     nullptr,
     {{"MANNINGSN", 0.2734, 0.003},
      {"MANNINGS", 0.2734, 0.003},
      {"DEPTH", 0.6846, 0.007},
      {"MANNINGSN", 0.1601, 5e-4, 0, "\"Stone on its own ditch\""},
      {"MANNINGSN", 0.6449, 5e-4, 1, "\"Tall grass\""}}},
    // The 1 ft stone on 0.05 cfs at S 0.02: no depth in Bathurst's range carries so little.
    {"LiningStoneTooLarge",
     "lining/shallow_flows.kvn",
     [](const TestSupport::TempDir&, const std::string& project) {
       ReplaceInFile(project, "FLOW                 1.000000", "FLOW                 0.050000");
       ReplaceInFile(project, "LONGSLOPE            0.005000", "LONGSLOPE            0.020000");
     },
     {{"MANNINGSN", 0.0, 0.0}, {"MANNINGS", 0.035, 0.0}},
     false,
     {"Channel Lining Design Analysis \"Stone on a shallow flow\": The stone is too large for "
      "this flow by the lining's n relations (from a mean depth of 0.3 D50)."}},
    // Two linings that lack input: each says so, naming itself.
    {"LiningsWithoutInput",
     "lining/two_linings.kvn",
     [](const TestSupport::TempDir&, const std::string& project) {
       ReplaceInFile(project, "D50                  0.500000", "D50                  0.000000");
       ReplaceInFile(project, "LININGTYPE           1", "LININGTYPE           0");
     },
     {},
     false,
     {"Channel Lining Design Analysis \"Riprap on the ditch\": Results will be shown when all "
      "the input is entered",
      "Channel Lining Design Analysis \"Grass swale\": Results will be shown when all the input "
      "is entered"}},
    // A gradation analysis whose set's photographs are absent: the stored sizes give the
    // same counts, so the file comes back as it was.
    {"Gradation", "gradation/gradation_project.kvn", nullptr, {}, true},
    // The project of the dialogs that the dialog walk finds deeper, with its photograph in the
    // folder the program copies photographs into: saved as the program saves it, it comes back
    // byte for byte.
    {"DeeperDialogs",
     "app/deeper_dialogs.kvn",
     [](const TestSupport::TempDir& dir, const std::string&) {
       std::filesystem::create_directory(dir.File("deeper_dialogs_Images"));
       std::filesystem::copy_file(
           TestSupport::TestDataPath("app/deeper_dialogs_Images/pebbles.png"),
           dir.File("deeper_dialogs_Images/pebbles.png"));
     },
     {},
     true},
    // Four riprap analyses saved unsolved, each designing one structure; their structure
    // blocks stand in type order, so the pier's base cards are the second group, the
    // embankment's the fifth and the wave attack's the eighth. Hand values (the file keeps
    // six decimals):
    // - round-nose pier, V 10 ft/s, factor 0.9: K·V = 1.5·0.9·10 = 13.5 ft/s,
    //   D50 = 0.692·13.5² / (2·32.174·1.65) = 1.187831 ft;
    // - embankment of the default coefficients (Z 4, Cw 2.84, C 0.525, Cu 2.1, φ 42°,
    //   SG 2.65) overtopped by 10 cfs over 10 ft: q 1, S 0.25, θ 14.036°,
    //   D50 = 0.525·1/(0.25^0.75·2.1^0.25)·[sin θ/((tan φ cos θ − sin θ)(2.65 cos θ − 1))]^1.11
    //   = 0.258530 ft; its own channel computes, so it takes the channel's geometry too;
    // - Hudson, S 2.65, Sw 1, KD 2.2, 2 H:V, H 3 ft (the wind wave's H10 1.87 ft stays
    //   below it): W50 = 165.36·27·0.5 / (2.2·1.65³) = 225.886 lb,
    //   D50 = (W50 / (0.85·165.36))^(1/3) = 1.171333 ft;
    // - 2 H:V embankment overtopped by 3000 cfs over 10 ft: D50 = 12.844641 ft, beyond the
    //   largest class, whose layer cannot carry the flow either.
    {"RiprapPierEmbankmentAndWaveAttack",
     "riprap/pier_embankment_wave.kvn",
     nullptr,
     {{"RIPRAPVELOCITYDES", 13.5, 1e-9, 1, "RIPRAPNAME           \"Pier\""},
      {"RIPRAPD50", 1.187831, 1e-6, 1, "RIPRAPNAME           \"Pier\""},
      {"RIPRAPD50", 0.258530, 1e-6, 4, "RIPRAPNAME           \"Embankment\""},
      {"GEOMCALC", 1.0, 0.0, 4, "RIPRAPNAME           \"Embankment\""},
      {"RIPRAPD50", 1.171333, 1e-6, 7, "RIPRAPNAME           \"Wave attack\""},
      {"RIPRAPD50", 12.844641, 1e-6, 4, "RIPRAPNAME           \"Steep overtopping\""}},
     false,
     {"Largest class of riprap is insufficient!"}},
    // A revetment on a clay: soil D10 0.00001, D30 0.00004 (0.001 mm, below 0.002 mm),
    // D60 0.0001, D90 0.0004 in, conductivity 1e-8 in/s (below 1e-7 cm/s), shear strength
    // 300 lb/ft² (above 10 kPa) but PI exactly 15, so a geotextile alone cannot hold it:
    // the advice, then the regular limit O95 < min(2.5·D50, D90) = 0.0002 in with
    // Cu 10. The geotextile (O95 0.0003 in, 0.1 in/s) fails retention and passes the
    // tenfold conductivity; the riprap on it (0.5 in/s) always retains and is only five
    // times as permeable. The fixture holds the opposite verdicts.
    {"RiprapGeotextileOnAProblemSoil",
     "riprap/geotextile_problem_soil.kvn",
     nullptr,
     {{"HYDCONDUCT", 1e-8, 0.0, 0, "NAME                 Soil"},
      {"FILTERSUIT", 0.0, 0.0, 0, "NAME                 Woven geotextile"},
      {"PERMSUIT", 1.0, 0.0, 0, "NAME                 Woven geotextile"},
      {"FILTERSUIT", 1.0, 0.0, 0, "NAME                 Riprap"},
      {"PERMSUIT", 0.0, 0.0, 0, "NAME                 Riprap"}},
     false,
     {"Use Cistin-Ziems Method to design a granular transition layer, then design geotextile "
      "as a filter for the granular layer"}},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, OpenRunSaveFixture, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return info.param.name;
                         });

// "openrunsave" on a damaged file: a read that is incomplete or that a save would make final
// (fewer analyses than the file states, a damaged begin keyword), or a file that is no
// project, saves nothing and ends with 255; more analyses than the file states, or a block of
// a kind of another version (kept and saved as it was), is said and the project saved. Each
// finding is said once on standard error.
struct DamagedRun {
  std::string name;
  std::string fixture;  // in tests/data
  // Spoils the copied project before the run (nothing: the fixture as it is).
  std::function<void(const std::string& project)> damage;
  int exitCode;
  std::vector<std::string> messages;  // each said exactly once
  std::string kept = {};              // bytes that the save holds as they stood
};

class OpenRunSaveDamaged : public ::testing::TestWithParam<DamagedRun> {};

TEST_P(OpenRunSaveDamaged, SaysWhatIsWrongAndSavesOnlyACompleteRead) {
  const DamagedRun& test = GetParam();
  const TestSupport::TempDir dir;
  const std::string project = dir.File(std::filesystem::path(test.fixture).filename().string());
  TestSupport::WriteWholeFile(project,
                              TestSupport::ReadWholeFile(TestSupport::TestDataPath(test.fixture)));
  if (test.damage) {
    test.damage(project);
  }
  const std::string before = TestSupport::ReadWholeFile(project);
  const ProgramRun run = RunOpenRunSave(project);
  EXPECT_EQ(run.exitCode, test.exitCode) << run.errors;
  const std::string after = TestSupport::ReadWholeFile(project);
  if (test.exitCode == 255) {
    EXPECT_EQ(after, before);
    EXPECT_EQ(dir.Entries(),
              std::vector<std::string>{std::filesystem::path(project).filename().string()});
  }
  for (const std::string& said : test.messages) {
    const std::string message = TestSupport::WithFixtureLines(test.fixture, said);
    EXPECT_EQ(CountOccurrences(run.errors, message), 1u) << message << "\n" << run.errors;
  }
  if (!test.kept.empty()) {
    EXPECT_EQ(CountOccurrences(after, test.kept), 1u) << after;
  }
}

const DamagedRun kDamagedRuns[] = {
    // One byte of the embankment's pier sub-block end card.
    {"DamagedSubBlockEnd",
     "riprap/pier_embankment_wave.kvn",
     [](const std::string& project) {
       ReplaceInFile(project,
                     "\t\tENDBASECLASS\n\tVELOCITYTYPE         0\n\tPIERSHAPE            0\n"
                     "\tRIPRAPAVEVELOCITY    0.000000\n\tRIPRAPLOCALVELOCITY  0.000000\n"
                     "\tVELOCITYADJUST       0.900000\n",
                     "q\tENDBASECLASS\n\tVELOCITYTYPE         0\n\tPIERSHAPE            0\n"
                     "\tRIPRAPAVEVELOCITY    0.000000\n\tRIPRAPLOCALVELOCITY  0.000000\n"
                     "\tVELOCITYADJUST       0.900000\n");
     },
     255,
     {"The analysis \"Embankment\" was read with problems:\n- Line {line of \t\tENDBASECLASS\n"
      "\tVELOCITYTYPE         0\n\tPIERSHAPE            0\n\tRIPRAPAVEVELOCITY    0.000000\n"
      "\tRIPRAPLOCALVELOCITY  0.000000\n\tVELOCITYADJUST       0.900000}: The card q is not "
      "one of this block's cards",
      "- Its block is damaged or cut short",
      "could not be read completely; nothing has been saved."}},
    {"NoProject",
     "damaged/plain_text.kvn",
     nullptr,
     255,
     {"plain_text.kvn is not a Korvane project."}},
    {"FewerAnalysesThanItSays",
     "damaged/missing_analysis.kvn",
     nullptr,
     255,
     {"The project file says it holds 2 analyses; 1 was read.", kNotSaved}},
    {"MoreAnalysesThanItSays",
     "damaged/missing_analysis.kvn",
     [](const std::string& project) {
       ReplaceInFile(project, "NUMCALCS             2", "NUMCALCS             0");
     },
     1,
     {"The project file says it holds 0 analyses; 1 was read. Its count is wrong: nothing was "
      "lost."}},
    {"MisspeltBlockKeyword",
     "damaged/misspelt_block.kvn",
     nullptr,
     255,
     {"The block at line {line of CHANELCALC} ends as a Channel Analysis (\"Misspelt ditch\"), but "
      "its begin "
      "keyword \"CHANELCALC\" is damaged",
      kNotSaved}},
    {"FutureKind",
     "app/rectangular_channel.kvn",
     [](const std::string& project) {
       ReplaceInFile(project, "ENDOFFILE", "FUTURECALC\nX 1\nENDFUTURECALC\nENDOFFILE");
     },
     1,
     {"The keyword FUTURECALC opens no kind of analysis that this version knows"},
     "FUTURECALC\nX 1\nENDFUTURECALC\n"},
    // One byte of a begin keyword: the block is kept whole and named, nothing is saved.
    {"DitchBeginKeyword",
     "../../examples/Route 12 Ditches.kvn",
     [](const std::string& project) {
       ChangeByte(project, "CHANNELCALC\nCHANNELNAME          \"Trapezoidal roadside ditch\"", 4,
                  'x');
     },
     255,
     {"The block at line {line of CHANNELCALC\nCHANNELNAME          \"Trapezoidal roadside "
      "ditch\"} ends as a Channel Analysis (\"Trapezoidal roadside ditch\"), but its "
      "begin keyword \"CHANxELCALC\" is damaged",
      kNotSaved}},
    {"DropInletBeginKeyword",
     "fuzz/project_reader/ditch_inlet_local_block.kvn",
     [](const std::string& project) {
       ChangeByte(project, "DITCHINLETCALC\nDITCH_INLET_NAME     \"Median inlet\"", 3, 'x');
     },
     255,
     {"The block at line {line of DITCHINLETCALC\nDITCH_INLET_NAME     \"Median inlet\"} ends as a "
      "Median/Ditch Drop-Inlet Analysis (\"Median inlet\"), but "
      "its begin keyword \"DITxHINLETCALC\" is damaged",
      kNotSaved}},
    {"RationalBeginKeyword",
     "fuzz/project_reader/rational_time.kvn",
     [](const std::string& project) {
       ChangeByte(project, "RATIONALCALC\nRATNAME              \"Rational Method Analysis\"", 3,
                  'x');
     },
     255,
     {"The block at line {line of RATIONALCALC\nRATNAME              \"Rational Method Analysis\"} "
      "ends as a Rational Method Analysis",
      kNotSaved}},
    {"RiprapBeginKeyword",
     "riprap/pier_embankment_wave.kvn",
     [](const std::string& project) {
       ChangeByte(project, "RIPRAPCALC\nRIPRAPNAME           \"Pier\"", 3, 'x');
     },
     255,
     {"The block at line {line of RIPRAPCALC\nRIPRAPNAME           \"Pier\"} ends as a Riprap "
      "Analysis",
      kNotSaved}},
    {"LiningBeginKeyword",
     "lining/two_linings.kvn",
     [](const std::string& project) {
       ChangeByte(project, "LININGCALC\nLININGNAME           \"Riprap on the ditch\"", 3, 'x');
     },
     255,
     {"The block at line {line of LININGCALC\nLININGNAME           \"Riprap on the ditch\"} ends "
      "as a Channel Lining Design Analysis",
      kNotSaved}},
    // An outflow weir's coefficient of 1000 (its range 0 to 20) is named on its line and
    // refuses the routing by its range; the project is saved with the value kept. The fixture's
    // overtopped embankment names its stone beyond every class.
    {"OutflowStructureOutsideItsRange",
     "app/every_kind_computed.kvn",
     [](const std::string& project) {
       ReplaceInFile(project, "WEIRCOEFF            3.100000\nWEIRLENGTH           5.000000",
                     "WEIRCOEFF            1000\nWEIRLENGTH           5.000000");
     },
     1,
     {"- Line {line of WEIRCOEFF            3.100000\nWEIRLENGTH           5.000000}: The card "
      "WEIRCOEFF holds 1000.000000, which is outside its range; it was "
      "kept as it stands. Weir coefficient must be more than 0 and at most 20.",
      "Detention Basin Analysis \"Detention Basin Analysis\": Weir coefficient must be more than "
      "0 and at most 20. Structure: Weir",
      "Riprap Analysis \"Steep overtopping\": Computed D50 exceeds CLASS X median D50"},
     "WEIRCOEFF            1000.000000\n"},
    // The wave attack's stone made lighter than its water (1.2 in 1.3): batch names the
    // refusal that the dialog shows in place of the results.
    {"WaveAttackStoneLighterThanItsWater",
     "riprap/pier_embankment_wave.kvn",
     [](const std::string& project) {
       std::string text = TestSupport::ReadWholeFile(project);
       const std::size_t analysis = text.find("RIPRAPNAME           \"Wave attack\"");
       ASSERT_NE(analysis, std::string::npos);
       const std::size_t attack = text.find("\tWAVEATTACK\n", analysis);
       for (const auto& [from, to] :
            {std::pair<std::string, std::string>{"RIPRAPSGRIPRAP       2.650000",
                                                 "RIPRAPSGRIPRAP       1.200000"},
             {"SGOFWATER            1.000000", "SGOFWATER            1.300000"}}) {
         const std::size_t at = text.find(from, attack);
         ASSERT_NE(at, std::string::npos) << from;
         text.replace(at, from.size(), to);
       }
       TestSupport::WriteWholeFile(project, text);
     },
     1,
     {"Riprap Analysis \"Wave attack\": The specific gravity of the riprap must be greater than "
      "that of the water."}},
    // A gradation and an assessment whose photographs are all missing: the open names
    // every one in one message, the save every copy it could not make in another.
    {"MissingPhotographs",
     "gradation/gradation_project.kvn",
     [](const std::string& project) {
       ReplaceInFile(project, "NUMCALCS             1", "NUMCALCS             2");
       const std::string assessment =
           TestSupport::ReadWholeFile(TestSupport::TestDataPath("assessment/AlderCreek.kvn"));
       const std::size_t block = assessment.find("CULVERTASSESSMENTCALC\n");
       const std::string end = "ENDCULVERTASSESSMENTCALC\n";
       const std::size_t after = assessment.find(end, block) + end.size();
       ReplaceInFile(
           project, "ENDWOLMANCOUNTCALC\nENDOFFILE",
           "ENDWOLMANCOUNTCALC\n" + assessment.substr(block, after - block) + "ENDOFFILE");
     },
     1,
     {"The files of these photographs are missing:\n"
      "Creek ''A'' at 24º, photo set \"Bar sample\", photograph 1: photos/bar.jpg\n"
      "Creek ''A'' at 24º, photo set \"Bar sample\", photograph 2: photos/bar2.jpg\n"
      "Alder Creek culvert, photograph 1 (Inlet): site\\inlet.jpg\n",
      "These photographs were not copied into ",
      "_Images:\n"
      "Creek ''A'' at 24º, photo set \"Bar sample\", photograph 1: photos/bar.jpg (the file is "
      "not found)\n"
      "Creek ''A'' at 24º, photo set \"Bar sample\", photograph 2: photos/bar2.jpg (the file is "
      "not found)\n"
      "Alder Creek culvert, photograph 1 (Inlet): site\\inlet.jpg (the file is not found)\n"}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, OpenRunSaveDamaged, ::testing::ValuesIn(kDamagedRuns),
                         [](const ::testing::TestParamInfo<DamagedRun>& info) {
                           return info.param.name;
                         });

// How the project is named on the command line: which folder the program starts in and
// the path it is given (relative to the project's folder "<temp>/relphoto").
struct Invocation {
  std::string name;
  std::string workingFolder;  // relative to the temporary folder
  std::string path;           // relative to the working folder; empty: the absolute path
};

class OpenRunSaveAssessment : public ::testing::TestWithParam<Invocation> {};

// An assessment written before the replacement-profile cards, whose photograph lies
// beside the project under a Windows path: however the project is named on the command
// line, the photograph is copied into the images folder, its path is stored relative
// with "/", and the two cards are written.
TEST_P(OpenRunSaveAssessment, CopiesThePhotographAndSavesTheReplacementProfile) {
  const Invocation& invocation = GetParam();
  const TestSupport::TempDir dir;
  std::filesystem::create_directories(dir.File("relphoto/site"));
  TestSupport::WriteWholeFile(dir.File("relphoto/site/inlet.jpg"), "inlet photograph");
  const std::string project = dir.File("relphoto/AlderCreek.kvn");
  TestSupport::WriteWholeFile(
      project, TestSupport::ReadWholeFile(TestSupport::TestDataPath("assessment/AlderCreek.kvn")));
  const ProgramRun run = RunOpenRunSave(invocation.path.empty() ? project : invocation.path,
                                        dir.File(invocation.workingFolder));
  EXPECT_EQ(run.exitCode, 1) << run.errors;
  EXPECT_EQ(run.errors.find("was not copied"), std::string::npos) << run.errors;
  EXPECT_EQ(TestSupport::ReadWholeFile(dir.File("relphoto/AlderCreek_Images/inlet.jpg")),
            "inlet photograph");
  const std::string saved = TestSupport::ReadWholeFile(project);
  EXPECT_NE(saved.find("PATH                 \"AlderCreek_Images/inlet.jpg\""), std::string::npos);
  EXPECT_NE(
      saved.find("REPLACEMENTPROFILEINDEX 0\nREPLACEMENTPROFILENAME \"Standard (read-only)\"\n"),
      std::string::npos);
  EXPECT_NE(saved.find("CULVERTASSESSMENTCALC"), std::string::npos);
}

const Invocation kInvocations[] = {
    {"Absolute", "", ""},
    {"Relative", "", "relphoto/AlderCreek.kvn"},
    {"BareName", "relphoto", "AlderCreek.kvn"},
    {"ThroughTheParent", "relphoto/site", "../AlderCreek.kvn"},
};

INSTANTIATE_TEST_SUITE_P(EveryPathForm, OpenRunSaveAssessment, ::testing::ValuesIn(kInvocations),
                         [](const ::testing::TestParamInfo<Invocation>& info) {
                           return info.param.name;
                         });

}  // namespace

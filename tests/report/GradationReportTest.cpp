// The rock and sediment gradation section: the analysis of the gradation project with a
// pebble count, a riprap count and a class-III band added, read back as text in both
// formats and unit systems and traced against the stored traces; the edge cases of the
// section on the recording engine's trace; and the project left as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calcs/gradation/WolmanCountCalcs.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "core/ProfileStore.h"
#include "core/TextHelpers.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "tests/calcs/gradation/CountOf.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using KorvaneProject::EKorvaneProject;
using Report::ReportFormat;
using WolmanCountCalcs::EWolmanCountCalcs;
using WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs;
namespace Counts = WolmanCountCalcs::ParticleCountCalcs;

namespace {

// The gradation project's analysis, under the built-in profile, with a pebble count of
// two transects, a riprap count of 2, 5 and 20 in and a class-III band (position 2 in
// the profile's list) added, and the first photograph's scale line 12 in long.
class GradationReportTest : public ReportTest::ReportSectionTest {
 protected:
  void SetUp() override {
    ReportSectionTest::SetUp();
    ProfileDatabase::ResetProfileDatabase();
    ProfileStore::SetDatabaseFolder(m_databaseFolder.Path());
  }
  void TearDown() override {
    ProfileStore::SetDatabaseFolder("");
    ProfileDatabase::ResetProfileDatabase();
    ReportSectionTest::TearDown();
  }

  // Opened from a copy: saving a project copies its photographs beside it.
  EWolmanCountCalcs& OpenAnalysis() {
    const std::string path = m_projectFolder.File("gradation_project.kvn");
    TestSupport::WriteWholeFile(
        path,
        TestSupport::ReadWholeFile(TestSupport::TestDataPath("gradation/gradation_project.kvn")));
    EXPECT_TRUE(EKorvaneProject::OpenFile(path));
    auto* analysis = EKorvaneProject::GetCalc<EWolmanCountCalcs>(0, ZovCalcs::WOLMANCOUNT);
    EXPECT_NE(analysis, nullptr);
    return *analysis;
  }

  EWolmanCountCalcs& OpenTestAnalysis() {
    EWolmanCountCalcs& analysis = OpenAnalysis();
    EParticleCountCalcs pebbles = GradationTest::CountOf(
        Counts::kPebbleCount, {{1.0, 1.3, 1.7, 2.2, 2.6}, {3.1, 3.9, 4.4, 5.2, 6.5}});
    pebbles.m_name = "Pebbles";
    analysis.m_particleCounts.push_back(pebbles);
    EParticleCountCalcs rocks = GradationTest::CountOf(Counts::kRiprapCount, {{2.0, 5.0, 20.0}});
    rocks.m_name = "Rocks";
    analysis.m_particleCounts.push_back(rocks);
    analysis.AddRiprapGradation();
    analysis.m_particleCounts.back().m_name = "Class three";
    analysis.m_particleCounts.back().SetRiprapIndex(2);
    analysis.m_imageGradations[0].GetGradation(0).m_scaleWorldDistance = 12.0;
    return analysis;
  }

  TestSupport::TempDir m_databaseFolder;
  TestSupport::TempDir m_projectFolder;
};

class GradationReportFormats : public GradationReportTest,
                               public ::testing::WithParamInterface<ReportTest::FormatCase> {};

// A text of the report in U.S. customary and in SI units.
struct Expected {
  const char* us;
  const char* si;
};

// The pebble count's bins are powers of the square root of 2 (in); its D50 lies between
// the 2.6 and 3.1 in particles: 2^1.5 = 2.8284 in, printed with four decimals. The riprap
// count's D5 and D15 fall below its smallest bin of 3 in and are not determined.
const Expected kTexts[] = {
    // unrtf writes the degree sign in a form of its own.
    {"Wolman Count Analysis: Creek ''A'' at 24", "Wolman Count Analysis: Creek ''A'' at 24"},
    {"Notes: Sampled twice, after the ''big'' flood",
     "Notes: Sampled twice, after the ''big'' flood"},
    {"Image Gradation Input Parameters Name: Bar sample Gradation Type: Image Gradation",
     "Image Gradation Input Parameters Name: Bar sample Gradation Type: Image Gradation"},
    {"Number of Images: 2 Image Path: ", "Number of Images: 2 Image Path: "},
    {"Scale Line Length: 12 in", "Scale Line Length: 30.48 cm"},
    {"Riprap: Class II", "Riprap: Class II"},
    {"Riprap: User-Defined", "Riprap: User-Defined"},
    {"User-Defined Upper Range Gradation", "User-Defined Upper Range Gradation"},
    {"Riprap: Class III", "Riprap: Class III"},
    {"Class III Upper Range Gradation", "Class III Upper Range Gradation"},
    {"Class III Lower Range Gradation", "Class III Lower Range Gradation"},
    {"Name: Pebbles Gradation Type: Gradation Gradation Count Type: Streambed Pebble Count",
     "Name: Pebbles Gradation Type: Gradation Gradation Count Type: Streambed Pebble Count"},
    {"1.41", "35.92"},
    {"D50: 2.8284 in", "D50: 71.8420 mm"},
    {"Name: Rocks Gradation Type: Gradation Gradation Count Type: Riprap Count",
     "Name: Rocks Gradation Type: Gradation Gradation Count Type: Riprap Count"},
    {"Larger", "Larger"},
    // 5.125 in, 130.175 mm.
    {"Gradation Result Parameters D50: 5.1250 in", "Gradation Result Parameters D50: 130.1750 mm"},
    {"Individual Image Results:", "Individual Image Results:"},
    {"Results from Image: ", "Results from Image: "},
    {"Number Intermediate Dimension in", "Number Intermediate Dimension mm"},
    {"Transects from Gradation: Pebbles", "Transects from Gradation: Pebbles"},
    {"Transect 2", "Transect 2"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, GradationReportFormats,
                         ::testing::ValuesIn(ReportTest::kFormatCases), ReportTest::FormatCaseName);

TEST_P(GradationReportFormats, TheDocumentShowsEveryGradationAndTheMeasurements) {
  const ReportTest::FormatCase c = GetParam();
  OpenTestAnalysis();
  EKorvaneProject::SetUnits(c.si);
  std::string path;
  ASSERT_TRUE(Report::WriteReport(ReportTest::ProjectAnalyses(), c.format,
                                  m_folder.File("Gradation Report"), false, path));
  const std::string text = ReportTest::Collapsed(
      c.format == ReportFormat::kPdf ? ReportTest::PdfText(path) : ReportTest::RtfText(path));
  for (const Expected& e : kTexts) {
    EXPECT_NE(text.find(c.si ? e.si : e.us), std::string::npos) << (c.si ? e.si : e.us);
  }
  // The riprap count's D5 and D15 are left out.
  const std::size_t rocks = text.find("Name: Rocks");
  const std::size_t rocksEnd = text.find("Riprap Class Input Parameters", rocks);
  ASSERT_NE(rocks, std::string::npos);
  const std::string rocksText = text.substr(rocks, rocksEnd - rocks);
  EXPECT_EQ(rocksText.find("D5: "), std::string::npos);
  EXPECT_EQ(rocksText.find("D15: "), std::string::npos);
}

TEST_F(GradationReportTest, TheReportComputesACopyAndLeavesTheProjectUnchanged) {
  OpenTestAnalysis();
  const std::string before = ReportTest::WrittenProject();
  const std::string trace = Trace(ReportFormat::kPdf);
  EXPECT_NE(trace.find("TextOut \"D50: 2.8284 in\""), std::string::npos);
  EXPECT_EQ(ReportTest::WrittenProject(), before);
}

TEST_F(GradationReportTest, TraceOfTheAnalysisMatchesTheReferenceInBothUnitSystems) {
  OpenTestAnalysis();
  EKorvaneProject::SetDate(OleDate::FromCalendarDay(3, 5, 2013));
  ExpectTracesMatchReferences("gradation");
}

namespace {

// An analysis changed by a case, and what its section's trace must then hold.
struct EdgeCase {
  const char* name;
  std::function<void(EWolmanCountCalcs&)> change;
  std::function<void(const std::string& trace)> check;
};

// The lines of the gradation section, one a text.
std::vector<std::string> SectionLines(const std::string& trace) {
  const std::vector<std::string> lines = ReportTest::TracedTexts(trace);
  const auto start = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("\\n\\nWolman Count Analysis: ", 0) == 0;
  });
  return std::vector<std::string>(start, lines.end());
}

const EdgeCase kEdgeCases[] = {
    {"NoGradations",
     [](EWolmanCountCalcs& analysis) {
       analysis.m_particleCounts.clear();
       analysis.m_imageGradations.clear();
     },
     [](const std::string& trace) {
       EXPECT_EQ(SectionLines(trace),
                 (std::vector<std::string>{"\\n\\nWolman Count Analysis: Creek ''A'' at 24º",
                                           "Notes: Sampled twice,\\nafter the ''big'' flood"}));
     }},
    // The riprap count's D5 is -1 and left out; a band whose D15 is exactly 0 prints it.
    {"DValuesBelowZeroAreLeftOut",
     [](EWolmanCountCalcs& analysis) {
       EParticleCountCalcs band;
       band.m_name = "Zero band";
       band.m_gradationType = Counts::kStandardRiprap;
       band.m_riprapIndex = -1;
       band.AddTransect();
       band.m_upperRange.SetXValues({0.0, 10.0});
       band.m_upperRange.SetYValues({15.0, 100.0});
       band.m_lowerRange.SetXValues({0.0, 5.0});
       band.m_lowerRange.SetYValues({15.0, 100.0});
       analysis.m_particleCounts = {
           GradationTest::CountOf(Counts::kRiprapCount, {{2.0, 5.0, 20.0}}), band};
       analysis.m_imageGradations.clear();
     },
     [](const std::string& trace) {
       const std::vector<std::string> lines = SectionLines(trace);
       EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                               [](const std::string& line) { return line.rfind("D5: ", 0) == 0; }),
                 0);
       EXPECT_NE(std::find(lines.begin(), lines.end(), "D15 Lower: 0.0000 in"), lines.end());
       EXPECT_NE(std::find(lines.begin(), lines.end(), "D15 Upper: 0.0000 in"), lines.end());
     }},
    // A pebble or riprap count whose transects hold no stone has no size classes and no
    // sizes: each says so once, with no class bound made up, no class of 0 stones and no
    // size of 0 in their place.
    {"CountsWithoutStones",
     [](EWolmanCountCalcs& analysis) {
       EParticleCountCalcs pebbles = GradationTest::CountOf(Counts::kPebbleCount, {{}});
       pebbles.m_name = "No pebbles";
       EParticleCountCalcs riprap = GradationTest::CountOf(Counts::kRiprapCount, {{}, {0.0}});
       riprap.m_name = "No riprap";
       analysis.m_particleCounts = {pebbles, riprap};
       analysis.m_imageGradations.clear();
     },
     [](const std::string& trace) {
       const std::vector<std::string> lines = SectionLines(trace);
       EXPECT_EQ(std::count(lines.begin(), lines.end(),
                            "No stones counted: no size classes and no sizes."),
                 2);
       for (const char* size : {"D5: ", "D15: ", "D50: ", "D85: ", "D100: "}) {
         EXPECT_EQ(
             std::count_if(lines.begin(), lines.end(),
                           [size](const std::string& line) { return line.rfind(size, 0) == 0; }),
             0)
             << size;
       }
       EXPECT_EQ(trace.find("Particle count"), std::string::npos);
       EXPECT_EQ(trace.find("Gradation Result Parameters"), std::string::npos);
       EXPECT_EQ(trace.find("1414"), std::string::npos);
     }},
    // A count without transects is not computed, but the others still are.
    {"ACountWithoutTransects",
     [](EWolmanCountCalcs& analysis) {
       EParticleCountCalcs empty;
       empty.m_name = "Empty";
       EParticleCountCalcs pebbles = GradationTest::CountOf(
           Counts::kPebbleCount, {{1.0, 1.3, 1.7, 2.2, 2.6}, {3.1, 3.9, 4.4, 5.2, 6.5}});
       pebbles.m_name = "Pebbles";
       analysis.m_particleCounts = {empty, pebbles};
       analysis.m_imageGradations.clear();
     },
     [](const std::string& trace) {
       const std::vector<std::string> lines = SectionLines(trace);
       EXPECT_NE(std::find(lines.begin(), lines.end(), "D50: 2.8284 in"), lines.end());
       const std::size_t empty = trace.find("TextOut \"Transects from Gradation: Empty\"");
       const std::size_t next = trace.find("TextOut \"Transects from Gradation: Pebbles\"");
       ASSERT_LT(empty, next);
       EXPECT_EQ(trace.substr(empty, next - empty).find("BeginTable"), std::string::npos);
       EXPECT_EQ(ReportTest::CountOccurrences(trace.substr(next), "BeginTable"), 2);
     }},
    {"AnOrphanImageGradation",
     [](EWolmanCountCalcs& analysis) {
       analysis.m_imageGradations.clear();
       analysis.m_particleCounts.resize(1);
     },
     [](const std::string& trace) {
       const std::vector<std::string> lines = SectionLines(trace);
       EXPECT_EQ(
           std::vector<std::string>(lines.begin() + 3, lines.end()),
           (std::vector<std::string>{"Image Gradation Input Parameters", "Name: Bar sample",
                                     "Gradation Type: Image Gradation",
                                     "No photographs are linked to this image gradation.", "\\n"}));
     }},
    // A set refused for its correction factor prints the refusal, not results.
    {"AnImageGradationRefusedForItsCorrectionFactor",
     [](EWolmanCountCalcs& analysis) {
       analysis.m_particleCounts.resize(1);
       analysis.m_imageGradations[0].m_correctionFactor = 50.0;
     },
     [](const std::string& trace) {
       const std::vector<std::string> lines = SectionLines(trace);
       EXPECT_NE(std::find(lines.begin(), lines.end(), "Correction Factor must be from 0 to 10."),
                 lines.end());
       EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                               [](const std::string& line) { return line.rfind("D50", 0) == 0; }),
                 0);
       EXPECT_EQ(trace.find("Gradation Result Parameters"), std::string::npos);
     }},
    // A photograph without a scale holds sizes of no use (an old file's): it is not in the
    // combined gradation, and its results say so in place of its particles.
    {"APhotographWithoutAScale",
     [](EWolmanCountCalcs& analysis) {
       analysis.m_particleCounts.resize(1);
       analysis.m_imageGradations[0].GetGradation(1).m_lineMoved = false;
     },
     [](const std::string& trace) {
       const std::vector<std::string> lines = SectionLines(trace);
       const auto second = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
         return line.rfind("Results from Image: ", 0) == 0 && line.find("bar2.jpg") != line.npos;
       });
       ASSERT_NE(second, lines.end());
       ASSERT_NE(second + 1, lines.end());
       EXPECT_EQ(*(second + 1),
                 "This photograph is not set up (it has no scale), so it is not in the combined "
                 "gradation.");
       EXPECT_EQ(ReportTest::CountOccurrences(trace, "ColumnTitle 0 \"Number\""), 1);
     }},
    // A set of which no photograph is set up has no combined gradation: the section says
    // so in place of sizes of 0.
    {"NoPhotographWithAScale",
     [](EWolmanCountCalcs& analysis) {
       analysis.m_particleCounts.resize(1);
       auto& set = analysis.m_imageGradations[0];
       for (int k = 0; k < set.GetNumberOfGradations(); ++k) {
         set.GetGradation(k).m_lineMoved = false;
       }
     },
     [](const std::string& trace) {
       const std::vector<std::string> lines = SectionLines(trace);
       EXPECT_NE(std::find(lines.begin(), lines.end(),
                           "No photograph of this image gradation is set up (none has a scale), "
                           "so the gradation has no results."),
                 lines.end());
       for (const char* size : {"D5: ", "D15: ", "D50: ", "D85: ", "D100: "}) {
         EXPECT_EQ(
             std::count_if(lines.begin(), lines.end(),
                           [size](const std::string& line) { return line.rfind(size, 0) == 0; }),
             0)
             << size;
       }
       EXPECT_EQ(trace.find("Gradation Result Parameters"), std::string::npos);
     }},
    {"EachPhotographTitleInTheBodyState", [](EWolmanCountCalcs&) {},
     [](const std::string& trace) {
       // The first follows the heading of the photographs' results, written with it.
       const std::string page = "NewPage\nBeginKeepTogether\nRestoreEngineState 2\n";
       const std::string title = "BeginPara\nTextOut \"Results from Image: ";
       const std::string heading = "BeginPara\nTextOut \"Individual Image Results:\"\nEndPara\n";
       EXPECT_EQ(ReportTest::CountOccurrences(trace, page + title) +
                     ReportTest::CountOccurrences(trace, page + heading + title),
                 2);
     }},
};

class GradationEdgeCases : public GradationReportTest,
                           public ::testing::WithParamInterface<EdgeCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Sections, GradationEdgeCases, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(GradationEdgeCases, TheSectionPrintsWhatTheAnalysisHolds) {
  GetParam().change(OpenAnalysis());
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    SCOPED_TRACE(format == ReportFormat::kRtf ? "RTF" : "PDF");
    GetParam().check(Trace(format));
  }
}

// The percent finer of each bin is computed by the section from the engine's fraction
// finer: every printed row carries the engine's count, cumulative count and fraction (as a
// percent at the shown decimals).
TEST_F(GradationReportTest, TheBinTablePrintsTheEnginesCountsAndFractionFiner) {
  EWolmanCountCalcs computed = OpenTestAnalysis();
  computed.ComputeAll(false, true);
  const EParticleCountCalcs& pebbles =
      computed.m_particleCounts[computed.m_particleCounts.size() - 3];
  ASSERT_EQ(pebbles.m_name, "Pebbles");
  ASSERT_FALSE(pebbles.m_fractionFiner.empty());
  const std::string trace = Trace(ReportFormat::kPdf);
  const std::size_t section = trace.find("TextOut \"Name: Pebbles\"");
  ASSERT_NE(section, std::string::npos);
  const std::size_t begin = trace.find("BeginTable ", section);
  const std::string table = trace.substr(begin, trace.find("EndTable", begin) - begin);
  std::string expected;
  for (std::size_t i = 0; i < pebbles.m_fractionFiner.size(); ++i) {
    expected += "TextOutC 1 \"" + TextHelpers::IntToText(pebbles.m_categoryCounts[i]) +
                "\"\nTextOutC 2 \"" + TextHelpers::IntToText(pebbles.m_cumulativeCounts[i]) +
                "\"\nTextOutC 3 \"" +
                TextHelpers::FixedToText(pebbles.m_fractionFiner[i] * 100.0,
                                         Counts::kShownPercentDecimals) +
                "\"\n";
  }
  std::string printed;
  for (std::size_t at = table.find("TextOutC 1 "); at != std::string::npos;
       at = table.find("TextOutC 1 ", at + 1)) {
    printed += table.substr(at, table.find("NewRow", at) - at);
  }
  EXPECT_EQ(printed, expected);
  // The last bin holds every particle.
  EXPECT_NE(table.find("TextOutC 3 \"100.0\""), std::string::npos);
}

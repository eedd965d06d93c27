// The culvert assessment section: where it opens its page, its tables, results and
// photographs in the recording engine's trace; the trace of one U.S. and one SI report
// against the stored ones; whole reports of the reference cases read back as text in
// both formats and unit systems; no empty page; and the project left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calcs/assessment/AssessmentReferenceCases.h"
#include "calcs/assessment/CulvertAssessmentCalc.h"
#include "calcs/assessment/CulvertPageNotes.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "core/ProfileStore.h"
#include "report/ReportGenerator.h"
#include "tests/common/BlockText.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using culvert_assessment::ECulvertAssessmentCalc;
using KorvaneProject::EKorvaneProject;
using Report::ReportFormat;

namespace {

constexpr const char* kHeadingPrefix = "\\n\\nCulvert Assessment:";

// 2 March 2012, 15:15.
constexpr double kAssessedOn = 40970.635417;

// A note of two lines with characters that RTF must escape and one outside ASCII.
constexpr const char* kTwoLineNote =
    "Joints need repair {see sketch} \\ near the inlet\nScour hole at the caf\xC3\xA9 bend";

// A photograph of the size: a light blue field with a black circle in the middle, so that a
// drawing out of proportion shows as an ellipse.
void WritePhoto(const std::string& path, int width, int height) {
  cv::Mat photo(height, width, CV_8UC3, cv::Scalar(200, 170, 120));
  cv::circle(photo, cv::Point(width / 2, height / 2), std::min(width, height) / 3,
             cv::Scalar(0, 0, 0), std::max(2, std::min(width, height) / 40));
  ASSERT_TRUE(cv::imwrite(path, photo));
}

class CulvertAssessmentReportTest : public ReportTest::ReportSectionTest {
 protected:
  void SetUp() override {
    ReportSectionTest::SetUp();
    ProfileDatabase::ResetProfileDatabase();
    ProfileStore::SetDatabaseFolder(m_databaseFolder.Path());
    ProfileDatabase::InitProfileDatabase();
    // Photographs with relative paths are found beside the project.
    EKorvaneProject::SetPath(m_folder.File("Culverts.kvn"));
    EKorvaneProject::SetTitle("Culvert Survey");
    EKorvaneProject::SetDesigner("J. Ortiz");
    EKorvaneProject::SetDate(OleDate::FromCalendarDay(3, 5, 2013));
  }
  void TearDown() override {
    ProfileStore::SetDatabaseFolder("");
    ProfileDatabase::ResetProfileDatabase();
    ReportSectionTest::TearDown();
  }

  // A new assessment of the project, filled with the reference case, assessed on
  // kAssessedOn and without photographs.
  static ECulvertAssessmentCalc& AddAssessment(
      const std::string& name, void (*fill)(culvert_assessment::ECulvertAssessmentData&)) {
    const int index = EKorvaneProject::AddCalc(ZovCalcs::CULVERTASSESSMENT);
    auto* assessment =
        EKorvaneProject::GetCalc<ECulvertAssessmentCalc>(index, ZovCalcs::CULVERTASSESSMENT);
    assessment->SetName(name);
    fill(assessment->m_data);
    assessment->m_data.m_assessor.m_dateTime = {kAssessedOn, true};
    while (assessment->m_data.m_photos.RemovePhoto(0)) {
    }
    return *assessment;
  }

  // Reference case 1 with the two-line note, a 1300 × 650 photograph beside the project
  // and one whose file is missing.
  ECulvertAssessmentCalc& AddAlderCreek() {
    WritePhoto(m_folder.File("inlet.png"), 1300, 650);
    ECulvertAssessmentCalc& assessment =
        AddAssessment("Alder Creek", culvert_assessment::FillReferenceCase1);
    assessment.m_data.m_assessmentNotes = kTwoLineNote;
    assessment.m_data.m_photos.AddPhoto("Inlet", "inlet.png");
    assessment.m_data.m_photos.AddPhoto("Outlet", "outlet.png");
    return assessment;
  }

  ECulvertAssessmentCalc& AddMarina() {
    return AddAssessment("Marina", culvert_assessment::FillReferenceCase3);
  }

  TestSupport::TempDir m_databaseFolder;
};

// The traced title of the assessment after its label.
std::string TitleName(const std::string& name) {
  return " " + name;
}

std::vector<std::string> SectionLines(const std::string& trace, const std::string& name) {
  return ReportTest::SectionTexts(trace, kHeadingPrefix, TitleName(name));
}

// Whether the texts hold the run of texts one after another.
bool HasRun(const std::vector<std::string>& texts, const std::vector<std::string>& run) {
  return std::search(texts.begin(), texts.end(), run.begin(), run.end()) != texts.end();
}

// The trace's operations between the last text before the heading and the heading.
std::string OperationsBefore(const std::string& trace, const std::string& heading) {
  const std::size_t at = trace.find("TextOut \"" + heading);
  const std::size_t previous = trace.rfind("TextOut", at - 1);
  if (at == std::string::npos || previous == std::string::npos) {
    return std::string();
  }
  return trace.substr(previous, at - previous);
}

}  // namespace

// The first analysis opens its own page after the project data; any later one starts on
// the page the report has just begun, so no page stays empty.
TEST_F(CulvertAssessmentReportTest, OpensItsOwnPageOnlyAfterTheProjectData) {
  AddMarina().SetName("First");
  ReportTest::AddSpillway();
  AddMarina().SetName("Third");
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    const std::string trace = Trace(format);
    const std::string first = OperationsBefore(trace, kHeadingPrefix + TitleName("First"));
    const std::string third = OperationsBefore(trace, kHeadingPrefix + TitleName("Third"));
    EXPECT_EQ(ReportTest::CountOccurrences(first, "NewPage"), 1) << first;
    EXPECT_EQ(ReportTest::CountOccurrences(third, "NewPage"), 1) << third;
  }
}

namespace {

// A case of the trace: what it changes in reference case 3, the format and units, runs
// of the section's texts it must print (one after another), pieces of the trace it must
// hold, whether the last run ends the section, and the number of images drawn.
struct EdgeCase {
  const char* name;
  std::function<void(ECulvertAssessmentCalc&, const TestSupport::TempDir&)> edit;
  ReportFormat format;
  bool si;
  std::vector<std::vector<std::string>> runs;
  std::vector<std::string> traced;
  bool lastRunEnds;
  int images;
};

void AddPhotoOfSize(ECulvertAssessmentCalc& assessment, const TestSupport::TempDir& folder,
                    int width, int height) {
  const std::string name = "photo" + std::to_string(width) + "x" + std::to_string(height) + ".png";
  WritePhoto(folder.File(name), width, height);
  assessment.m_data.m_photos.AddPhoto("View", name);
}

// The assessment's block with the card's value replaced, read back as a user's edited
// file is read.
void ReadWithEditedCard(ECulvertAssessmentCalc& assessment, const std::string& keyword,
                        const std::string& value) {
  std::string block = BlockText::Written(assessment);
  const std::size_t at = block.find(keyword + " ");
  ASSERT_NE(at, std::string::npos);
  const std::size_t end = block.find('\n', at);
  block.replace(at, end - at, keyword + " " + value);
  ASSERT_TRUE(BlockText::Read(block, assessment));
}

// A new record, which stops at its second question: no recommendation, the path as far
// as it goes.
void StartAfresh(ECulvertAssessmentCalc& assessment, const TestSupport::TempDir&) {
  assessment.m_data = ECulvertAssessmentCalc().m_data;
  while (assessment.m_data.m_photos.RemovePhoto(0)) {
  }
}

void KeepAsItIs(ECulvertAssessmentCalc&, const TestSupport::TempDir&) {}

const std::vector<EdgeCase>& EdgeCases() {
  static const std::vector<EdgeCase> cases = {
      // Slots without a file print nothing: the section ends with its intermediate results.
      {"NoPhotographsPdf",
       KeepAsItIs,
       ReportFormat::kPdf,
       false,
       {{"Intermediate Results"}, {"Request Maintenance Then Re-assess  "}},
       {},
       true,
       0},
      {"NoPhotographsRtf", KeepAsItIs, ReportFormat::kRtf, false, {{"Results"}}, {}, false, 0},
      {"NoRecommendationPdf",
       StartAfresh,
       ReportFormat::kPdf,
       false,
       // The walk's reason for stopping stands in red under the results, as in the dialog.
       {{"Results", "Need to know if simple maintenance will allow access. See Further Info.",
         "Intermediate Results"},
        {"Intermediate Results", "Condition rating Unknown?  Yes",
         "Will simple maintenance allow access?  Unknown"}},
       {},
       true,
       0},
      // The RTF prints what the PDF prints.
      {"NoRecommendationRtf",
       StartAfresh,
       ReportFormat::kRtf,
       false,
       {{"Results", "Need to know if simple maintenance will allow access. See Further Info.",
         "Intermediate Results"},
        {"Intermediate Results", "Condition rating Unknown?  Yes",
         "Will simple maintenance allow access?  Unknown"}},
       {},
       true,
       0},
      {"RatingOutsideItsList",
       [](ECulvertAssessmentCalc& a, const TestSupport::TempDir&) {
         ReadWithEditedCard(a, "INVERTDETERIORATION", "6");
       },
       ReportFormat::kPdf,
       false,
       {},
       {"TextOutC 0 \"Invert deterioration\"\nTextOutC 1 \"Rating Not Recognized\"\n"},
       false,
       0},
      {"BarrelLengthInSI",
       [](ECulvertAssessmentCalc& a, const TestSupport::TempDir&) {
         a.m_data.m_culvertInfo.m_barrelLength = 100.0;
       },
       ReportFormat::kRtf,
       true,
       {{"No. of Barrels: 1 ", "Barrel Length (approx): 30.48 m"}},
       {},
       false,
       0},
      // 650 / 325 = 2 both ways.
      {"NarrowPhotographEnlarged",
       [](ECulvertAssessmentCalc& a, const TestSupport::TempDir& folder) {
         AddPhotoOfSize(a, folder, 325, 200);
       },
       ReportFormat::kPdf,
       false,
       {{"Photos", "Description:  View", "Path:  photo325x200.png"}},
       {"DrawImageXY 0 150 650x400\n"},
       false,
       1},
      // At 650 wide it would be 1300 high; the A4 page leaves 1122.52 - 2 × 72 - 150 =
      // 828.52 below Y 150, so 828 high and 828 / 2 = 414 wide.
      {"TallPhotographFitsItsPage",
       [](ECulvertAssessmentCalc& a, const TestSupport::TempDir& folder) {
         AddPhotoOfSize(a, folder, 650, 1300);
       },
       ReportFormat::kPdf,
       false,
       {},
       {"DrawImageXY 0 150 414x828\n"},
       false,
       1},
      // A file that is no image is listed with the reason and not drawn.
      {"FileThatIsNoImage",
       [](ECulvertAssessmentCalc& a, const TestSupport::TempDir& folder) {
         TestSupport::WriteWholeFile(folder.File("notes.png"), "not an image\n");
         a.m_data.m_photos.AddPhoto("Sketch", "notes.png");
       },
       ReportFormat::kPdf,
       false,
       {{"Photos", "Description:  Sketch", "Path:  notes.png",
         "(photograph not readable: not a readable JPEG or PNG image)", " "}},
       {},
       true,
       0},
  };
  return cases;
}

class CulvertAssessmentEdgeTest : public CulvertAssessmentReportTest,
                                  public ::testing::WithParamInterface<EdgeCase> {};

}  // namespace

TEST_P(CulvertAssessmentEdgeTest, PrintsWhatTheCaseCallsFor) {
  const EdgeCase& c = GetParam();
  EKorvaneProject::SetUnits(c.si);
  ECulvertAssessmentCalc& assessment = AddMarina();
  c.edit(assessment, m_folder);
  const std::string trace = Trace(c.format);
  const std::vector<std::string> lines = SectionLines(trace, "Marina");
  ASSERT_FALSE(lines.empty());
  for (const std::vector<std::string>& run : c.runs) {
    EXPECT_TRUE(HasRun(lines, run)) << run.front();
  }
  if (c.lastRunEnds) {
    const std::vector<std::string>& last = c.runs.back();
    ASSERT_GE(lines.size(), last.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - last.size(), lines.end()), last);
  }
  for (const std::string& fragment : c.traced) {
    EXPECT_NE(trace.find(fragment), std::string::npos) << fragment;
  }
  EXPECT_EQ(ReportTest::CountOccurrences(trace, "DrawImageXY"), c.images);
}

INSTANTIATE_TEST_SUITE_P(Cases, CulvertAssessmentEdgeTest, ::testing::ValuesIn(EdgeCases()),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                           return std::string(info.param.name);
                         });

// In both formats each note stands right under the step it belongs to, without its key.
TEST_F(CulvertAssessmentReportTest, NotesStandUnderTheirStepWithoutKeys) {
  ECulvertAssessmentCalc computed = AddAlderCreek();
  computed.ComputeResults(true);
  const auto step = std::find_if(
      computed.m_data.m_results.m_steps.begin(), computed.m_data.m_results.m_steps.end(),
      [](const culvert_assessment::ECulvertDecisionStep& s) { return !s.m_notes.empty(); });
  ASSERT_NE(step, computed.m_data.m_results.m_steps.end());
  for (const ReportFormat format : {ReportFormat::kPdf, ReportFormat::kRtf}) {
    const std::vector<std::string> lines = SectionLines(Trace(format), "Alder Creek");
    const auto at = std::find(lines.begin(), lines.end(), step->m_text + "  " + step->m_answer);
    ASSERT_NE(at, lines.end()) << step->m_text;
    ASSERT_LT(static_cast<std::size_t>(at - lines.begin()) + step->m_notes.size(), lines.size());
    for (std::size_t i = 0; i < step->m_notes.size(); ++i) {
      EXPECT_EQ(*(at + 1 + static_cast<std::ptrdiff_t>(i)),
                culvert_assessment::PageNoteText(step->m_notes[i]));
    }
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find("Note1:"), std::string::npos) << line;
    }
  }
}

// A headwall rated while neither end declares one: the walk answers "no headwalls" as the
// flowchart has it, and the report says beside it that the inputs contradict; the
// culvert information prints the diameter that the rise question tests and the condition
// table the overall rating the dialog shows.
TEST_F(CulvertAssessmentReportTest, ContradictingInputsAreNamedBesideTheWalk) {
  ECulvertAssessmentCalc& assessment =
      AddAssessment("Mosquito Creek", culvert_assessment::FillReferenceCase2);
  culvert_assessment::ECulvertAssessmentData& data = assessment.m_data;
  data.m_culvertInfo.m_upstreamAppurtenance = culvert_assessment::kNoAppurtenance;
  data.m_culvertInfo.m_downstreamAppurtenance = culvert_assessment::kNoAppurtenance;
  data.m_culvertInfo.m_upstreamCover = 3.0;
  data.m_culvertInfo.m_downstreamCover = 3.0;
  data.m_furtherInfo.m_otherLiningInProject = culvert_assessment::kNo;
  const std::vector<std::string> conflicts = data.InputConflicts();
  ASSERT_EQ(conflicts.size(), 1u);
  EXPECT_EQ(conflicts[0],
            "Headwall/Wingwall rated Good while no headwall is declared (upstream N/A, "
            "downstream N/A).");
  const std::string overall =
      culvert_assessment::GetConditionRatingText(data.m_condition.GetOverallRating());
  for (const ReportFormat format : {ReportFormat::kPdf, ReportFormat::kRtf}) {
    const std::string trace = Trace(format);
    const std::vector<std::string> lines = SectionLines(trace, "Mosquito Creek");
    const auto has = [&lines](const std::string& text) {
      return std::any_of(lines.begin(), lines.end(), [&text](const std::string& line) {
        return line.find(text) != std::string::npos;
      });
    };
    EXPECT_TRUE(has("Cover <= 4 feet and no headwalls?  Yes"));
    EXPECT_TRUE(has(conflicts[0]));
    EXPECT_TRUE(has("Diameter: 30.00 in"));
    EXPECT_NE(trace.find("TextOutC 0 \"Overall Rating\"\nTextOutC 1 \"" + overall + "\""),
              std::string::npos)
        << overall;
  }
}

// A new assessment's photo slots name no file: neither format prints a photo list or a
// page for them.
TEST_F(CulvertAssessmentReportTest, SlotsWithoutAFilePrintNothing) {
  ECulvertAssessmentCalc& assessment = AddMarina();
  assessment.m_data = ECulvertAssessmentCalc().m_data;
  ASSERT_GT(assessment.m_data.m_photos.GetPhotos().size(), 0u);
  for (const ReportFormat format : {ReportFormat::kPdf, ReportFormat::kRtf}) {
    const std::vector<std::string> lines = SectionLines(Trace(format), "Marina");
    for (const std::string& line : lines) {
      EXPECT_NE(line, "Photos");
      EXPECT_EQ(line.rfind("Description:", 0), std::string::npos) << line;
      EXPECT_EQ(line.rfind("Path:", 0), std::string::npos) << line;
    }
  }
}

TEST_F(CulvertAssessmentReportTest, TraceOfTheReferenceCaseMatchesTheReferenceInBothUnitSystems) {
  // In U.S. units the assessment follows the project data; in SI a weir comes first.
  AddAlderCreek();
  ReportTest::ExpectTraceMatchesReference(Trace(ReportFormat::kRtf),
                                          "report/culvert_assessment_us_rtf.trace");

  EKorvaneProject::DeleteAllCalcs();
  ReportTest::AddSpillway();
  AddAlderCreek();
  EKorvaneProject::SetUnits(true);
  ReportTest::ExpectTraceMatchesReference(Trace(ReportFormat::kPdf),
                                          "report/culvert_assessment_si_pdf.trace");
}

TEST_F(CulvertAssessmentReportTest, TheReportComputesOnACopyAndLeavesTheProjectUnchanged) {
  const std::vector<ECulvertAssessmentCalc*> assessments = {&AddAlderCreek(), &AddMarina()};
  std::vector<std::string> before;
  for (const ECulvertAssessmentCalc* assessment : assessments) {
    before.push_back(BlockText::Written(*assessment));
  }
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    EXPECT_NE(Trace(format).find("Request Maintenance Then Re-assess"), std::string::npos);
    EXPECT_FALSE(DocumentText(format).empty());
  }
  for (std::size_t i = 0; i < assessments.size(); ++i) {
    EXPECT_EQ(BlockText::Written(*assessments[i]), before[i]) << i;
    EXPECT_EQ(assessments[i]->m_data.m_results, culvert_assessment::ECulvertAssessmentResults())
        << i;
  }
}

namespace {

class CulvertAssessmentReportFormats
    : public CulvertAssessmentReportTest,
      public ::testing::WithParamInterface<ReportTest::FormatCase> {
 protected:
  // The path of a written report of reference cases 1 and 3.
  std::string WriteDocument(ReportFormat format) {
    AddAlderCreek();
    AddMarina();
    std::string path;
    EXPECT_TRUE(Report::WriteReport(ReportTest::ProjectAnalyses(), format,
                                    m_folder.File("Assessments"), false, path));
    return path;
  }
};

// The gap between a word on a PDF page and the word after it, in points.
double GapAfter(const ReportTest::PdfLayout& layout, const std::string& word,
                const std::string& next) {
  for (std::size_t i = 0; i + 1 < layout.words.size(); ++i) {
    if (layout.words[i].text == word && layout.words[i + 1].text == next) {
      return layout.words[i + 1].xMin - layout.words[i].xMax;
    }
  }
  ADD_FAILURE() << "no " << word << " " << next;
  return 0.0;
}

// A text of the report in U.S. customary and in SI units (none where it is the same).
struct Shown {
  const char* us;
  const char* si;
};

constexpr Shown kShown[] = {
    {"Culvert Assessment: Alder Creek Culvert Assessment Profile Name: Standard (read-only)",
     nullptr},
    {"Maximum Small Pipe Size: 36 in", "Maximum Small Pipe Size: 914.4 mm"},
    {"Friday, March 02, 2012", nullptr},
    {"3:15 PM", nullptr},
    {"GPS Road CL Waypoint No. 232 ", nullptr},
    {"No. of Barrels: 1 Barrel Length (approx): 120.00 ft",
     "No. of Barrels: 1 Barrel Length (approx): 36.576 m"},
    {"Skew (0 degrees = perpendicular to road): 15.00 degrees", nullptr},
    {"Barrel Shape: Box", nullptr},
    {"Utilities Present? No", nullptr},
    {"Invert deterioration Poor", nullptr},
    {"Cross-Section Deform Good", nullptr},
    {"Apron Not Applicable", nullptr},
    {"Embankment Slope Instability No", nullptr},
    {"Culvert Assessment: Marina", nullptr},
    {"Sediment Blockage 1/3 to 3/4 of rise at inlet/outlet Yes", nullptr},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, CulvertAssessmentReportFormats,
                         ::testing::ValuesIn(ReportTest::kFormatCases), ReportTest::FormatCaseName);

TEST_P(CulvertAssessmentReportFormats, TheDocumentShowsTheReferenceCases) {
  const ReportTest::FormatCase c = GetParam();
  const bool pdf = c.format == ReportFormat::kPdf;
  EKorvaneProject::SetUnits(c.si);
  const std::string path = WriteDocument(c.format);
  const std::string raw = pdf ? ReportTest::PdfText(path) : ReportTest::RtfText(path);
  const std::string text = ReportTest::Collapsed(raw);
  for (const Shown& shown : kShown) {
    const char* expected = c.si && shown.si != nullptr ? shown.si : shown.us;
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  // The recommendation under "Results", and again under "Intermediate Results", in both
  // formats.
  const std::string marina = text.substr(text.find("Culvert Assessment: Marina"));
  EXPECT_EQ(ReportTest::CountOccurrences(marina, "Request Maintenance Then Re-assess"), 2);
  EXPECT_NE(marina.find("Intermediate Results"), std::string::npos);
  // The note as typed, one line per line.
  EXPECT_NE(raw.find("Joints need repair {see sketch} \\ near the inlet\nScour hole at the caf"),
            std::string::npos);
  if (pdf) {
    EXPECT_NE(raw.find("Scour hole at the caf\xC3\xA9 bend"), std::string::npos);
    // The readers make two blanks one; on the page an RTF-style label's two blanks stand
    // twice as wide as the PDF label's one.
    const ReportTest::PdfLayout layout = ReportTest::PdfWords(path);
    const double one = GapAfter(layout, "by:", "Knowledgeable");
    EXPECT_NEAR(GapAfter(layout, "access?", "Yes"), 2 * one, 0.1 * one);
    EXPECT_NEAR(GapAfter(layout, "Present?", "No"), 2 * one, 0.1 * one);
    return;
  }
  // As in the PDF, the file that cannot be read is listed first.
  EXPECT_NE(text.find("Description: Outlet Path: outlet.png (photograph not readable: file not "
                      "found) Description: Inlet Path: inlet.png"),
            std::string::npos);
  // unrtf's text output shows a character beyond ASCII as "?"; its HTML names it.
  EXPECT_NE(ReportTest::RunProgram("unrtf", {"--html", path}).find("caf&eacute; bend"),
            std::string::npos);
  // The readers make two blanks one; the document holds them as written.
  const std::string document = TestSupport::ReadWholeFile(path);
  EXPECT_NE(document.find("Analysis by: Knowledgeable hydraulic engineer 2"), std::string::npos);
  EXPECT_NE(document.find("Utilities Present?  No"), std::string::npos);
  EXPECT_NE(document.find("Will simple maintenance allow access?  Yes"), std::string::npos);
}

// Two assessments fill pages without an empty one: each has its record, condition,
// results, intermediate results and photograph pages in PDF.
TEST_F(CulvertAssessmentReportTest, NoPageOfAReportOfTwoAssessmentsIsEmpty) {
  AddAlderCreek();
  AddMarina();
  std::string path;
  ASSERT_TRUE(Report::WriteReport(ReportTest::ProjectAnalyses(), ReportFormat::kPdf,
                                  m_folder.File("Two"), false, path));
  const std::string text = ReportTest::PdfText(path);
  EXPECT_EQ(text.find("\f\f"), std::string::npos);
  const int pages = ReportTest::PdfPageCount(path);
  std::vector<bool> written(pages + 1, false);
  for (const ReportTest::PdfWord& word : ReportTest::PdfWords(path).words) {
    written[word.page] = true;
  }
  EXPECT_EQ(std::count(written.begin() + 1, written.end(), true), pages);
  // Page 1 holds the title and the project data. Alder Creek: its record (2 pages), the
  // tables, the results, the intermediate results with their notes (2 pages), the photo
  // list with the photograph that cannot be read and a page for the one that can; Marina:
  // record (2), tables, results and intermediate results, and no page for its slots
  // without a file.
  EXPECT_EQ(pages, 1 + 8 + 5);
  // The one photograph that exists, on the page after Alder Creek's photo list, 650 × 325
  // at one resolution both ways: undistorted.
  const std::string images = ReportTest::RunProgram("pdfimages", {"-list", path});
  const std::string list = images.substr(images.find('\n', images.find("----")) + 1);
  EXPECT_EQ(ReportTest::CountOccurrences(list, "\n"), 1) << images;
  std::istringstream row(list);
  int page = 0;
  int number = 0;
  std::string type;
  int width = 0;
  int height = 0;
  std::string color, components, bits, encoding, interpolated, object, id;
  double xPpi = 0.0;
  double yPpi = 0.0;
  row >> page >> number >> type >> width >> height >> color >> components >> bits >> encoding >>
      interpolated >> object >> id >> xPpi >> yPpi;
  EXPECT_EQ(page, 9);
  EXPECT_EQ(width, 650);
  EXPECT_EQ(height, 325);
  EXPECT_GT(xPpi, 0.0);
  EXPECT_EQ(xPpi, yPpi);
}

/*
 * Checks the report generator mostly by running it on a recording engine and comparing the trace
 * of engine calls, so no PDF or RTF has to be parsed. The fixture fills the shared project and
 * WriteTrace runs a whole report on as many analyses as a test asks for. Other tests call the line
 * writers directly after a report, or swap in section writers that note what they are told. The
 * plain helpers for unit labels, dates and file paths are tested without a project. The last tests
 * cover the overwrite question and failed writes.
 */
#include "report/ReportGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KorvaneProject.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportSections.h"
#include "tests/common/ProjectFixture.h"
#include "tests/common/TestCalculators.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using KorvaneProject::EKorvaneProject;
using Report::ERecordingReportEngine;
using Report::EReportGenerator;
using Report::ReportFormat;

namespace {

// One entry of the unit table: its index and the label expected in each system.
struct UnitRow {
  int entry;
  const char* si;
  const char* us;
};

// The lines of the trace from the first line that starts with `from`, `count` lines.
std::string TraceLines(const std::string& trace, const std::string& from, int count) {
  // This is a plain text search, so `from` may also match inside a line; the tests pass text that
  // first occurs at a line start. No match gives an empty string.
  std::size_t start = trace.find(from);
  if (start == std::string::npos) {
    return std::string();
  }
  std::size_t end = start;
  for (int i = 0; i < count && end != std::string::npos; ++i) {
    // Starting one past the last newline moves on by one line each time. In "A\nB\nC\n" with
    // `from` "B" and a count of 1, start is 2 and end becomes 3, so the result is "B\n". If the
    // trace has fewer lines, the rest of it is returned.
    end = trace.find('\n', end + 1);
  }
  return trace.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
}

class ReportGeneratorTest : public TestSupport::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // Braces delimit groups in RTF. The traces show them unchanged, so the generator hands the
    // engine raw text and any escaping is left to the engine.
    EKorvaneProject::SetTitle("Route 9 {widening}");
    EKorvaneProject::SetDesigner("R. Ames");
    // The inner newline must survive in the report while the two at the end are trimmed.
    EKorvaneProject::SetNotes("Culverts checked\nfor the 50-year flow\n\n");
    EKorvaneProject::SetDate(OleDate::FromCalendarDay(3, 5, 2013));
  }

  // Writes a report of the project's first `count` analyses and returns its trace.
  std::string WriteTrace(ReportFormat format, int count, bool includeProfile = false) {
    // The counter gives each report of a test a new name, so a second call never meets the first
    // file and raises no overwrite question.
    const std::string name = "report" + std::to_string(++m_reports);
    // Only tops up the project: a call for 3 after a call for 1 adds two analyses and reuses the
    // first.
    while (EKorvaneProject::GetNumCalcs() < count) {
      EKorvaneProject::AddCalc(ZovCalcs::CURB);
    }
    std::vector<const ZovCalcs::EZovCalcs*> analyses;
    // The pointers are collected once all analyses have been added, so the list is not affected by
    // a growing project.
    for (int i = 0; i < count; ++i) {
      analyses.push_back(EKorvaneProject::GetCalcAt(i));
    }
    ERecordingReportEngine engine(format);
    EReportGenerator report(engine);
    std::string written;
    // EXPECT is used because ASSERT cannot be used in a function that returns a value. A failure
    // is recorded and the trace still comes back.
    EXPECT_TRUE(report.CreateReport(analyses, m_folder.File(name), includeProfile, written));
    EXPECT_EQ(written, m_folder.File(name + (format == ReportFormat::kPdf ? ".pdf" : ".rtf")));
    return engine.Trace();
  }

  TestSupport::TempDir m_folder;
  int m_reports = 0;
};

}  // namespace

TEST(ReportUnitLabelsTest, TableHoldsBothSystemsAndAnEmptyLastEntry) {
  // The literals of entry 13 are split because C and F are hexadecimal digits and would otherwise
  // be read as part of the escape before them. Entries 6 and 14 share "mm" in SI but differ in
  // U.S. units, so an entry cannot be found from its SI label alone.
  const std::vector<UnitRow> rows = {
      {0, "cms", "cfs"},
      {1, "m", "ft"},
      {2, "m/s", "ft/s"},
      {3, "N/m^2", "lb/ft^2"},
      {4, "m/m", "ft/ft"},
      {5, "m^2", "ft^2"},
      {6, "mm", "in"},
      {7, "mm/hr", "in/hr"},
      {8, "hectares", "acres"},
      {9, "m^3", "ac-ft"},
      {10, "N/m^3", "lb/ft^3"},
      {11, "cms/m", "cfs/ft"},
      {12, "kg", "lb"},
      {13,
       "\xC2\xBA"
       "C",
       "\xC2\xBA"
       "F"},
      {14, "mm", "ft"},
      {15, "", ""},
  };
  for (const UnitRow& row : rows) {
    EXPECT_EQ(Report::UnitLabelText(row.entry, true), row.si) << row.entry;
    EXPECT_EQ(Report::UnitLabelText(row.entry, false), row.us) << row.entry;
  }
}

// The day always has two digits, and the weekday is derived from the date, with a leap day among
// the cases. A default-constructed date gives a fixed text instead of a date.
TEST(ReportDateTest, PrintsWeekdayMonthDayAndYear) {
  EXPECT_EQ(Report::FormatReportDate(OleDate::FromCalendarDay(3, 5, 2013)),
            "Tuesday, March 05, 2013");
  EXPECT_EQ(Report::FormatReportDate(OleDate::FromCalendarDay(1, 1, 2000)),
            "Saturday, January 01, 2000");
  EXPECT_EQ(Report::FormatReportDate(OleDate::FromCalendarDay(2, 29, 2024)),
            "Thursday, February 29, 2024");
  EXPECT_EQ(Report::FormatReportDate(OleDate::Date{}), "Invalid DateTime");
}

// Only the extension of the chosen format counts, in upper or lower case: "a.pdf" written as RTF
// becomes "a.pdf.rtf", while "REPORT.RTF" stays as it is.
TEST(ReportFilePathTest, AppendsTheFormatsExtensionUnlessPresent) {
  EXPECT_EQ(Report::ReportFilePath("/r/a", ReportFormat::kPdf), "/r/a.pdf");
  EXPECT_EQ(Report::ReportFilePath("/r/a.pdf", ReportFormat::kRtf), "/r/a.pdf.rtf");
  EXPECT_EQ(Report::ReportFilePath("/r/REPORT.RTF", ReportFormat::kRtf), "/r/REPORT.RTF");
  EXPECT_EQ(Report::ReportFilePath("/r/report.rtf", ReportFormat::kPdf), "/r/report.rtf.pdf");
}

TEST_F(ReportGeneratorTest, LineWritersFormatAndConvertValues) {
  for (const bool si : {false, true}) {
    EKorvaneProject::SetUnits(si);
    // The second pass adds another analysis, but the report still uses the one at index 0.
    EKorvaneProject::AddCalc(ZovCalcs::CURB);
    ERecordingReportEngine engine(ReportFormat::kPdf);
    EReportGenerator report(engine);
    std::string written;
    ASSERT_TRUE(report.CreateReport({EKorvaneProject::GetCalcAt(0)},
                                    m_folder.File(si ? "si" : "us"), false, written));
    // A second BeginDoc marks where the direct calls start, so the search from the end below can
    // cut off the trace of the report itself.
    engine.BeginDoc();
    // The separating space follows the label even when the value is empty.
    report.WriteTextLine("Label:", "");
    // A whole number with a length unit is converted too: 3 ft becomes 0.9144 m in SI. Without a
    // unit the number stays 3, followed by the space that precedes the unit.
    report.WriteIntLine("Count:", 3, "ft");
    report.WriteIntLine("Rows:", 3, "");
    // The last argument is the number of decimals, so 0.02 with none prints as 0.
    report.WriteValueLine("Slope:", 0.02, "ft/ft", "ft/ft", 0);
    // The converter does not know this source unit, so the number passes through unchanged and
    // takes the target label in both systems.
    report.WriteValueLine("Odd:", 2.5, "furlong", "m", 2);
    // This writer picks the target from the project's units: 2 ft is 0.6096 m, printed as 0.610
    // with three decimals.
    report.WriteConvertedValueLine("Depth:", 2.0, "ft", 3);
    const std::string expected = si ? "TextOut \"Label: \"\n"
                                      "TextOut \"Count: 0.9144 m\"\n"
                                      "TextOut \"Rows: 3 \"\n"
                                      "TextOut \"Slope: 0 ft/ft\"\n"
                                      "TextOut \"Odd: 2.50 m\"\n"
                                      "TextOut \"Depth: 0.610 m\"\n"
                                    : "TextOut \"Label: \"\n"
                                      "TextOut \"Count: 3 ft\"\n"
                                      "TextOut \"Rows: 3 \"\n"
                                      "TextOut \"Slope: 0 ft/ft\"\n"
                                      "TextOut \"Odd: 2.50 m\"\n"
                                      "TextOut \"Depth: 2.000 ft\"\n";
    const std::string trace = engine.Trace().substr(engine.Trace().rfind("BeginDoc"));
    std::string lines;
    std::size_t at = 0;
    // Keeps just the text lines, each with its newline, so the expected text need not list the
    // paragraph calls. Moving on to the end of the line prevents the same match from being found
    // again.
    while ((at = trace.find("TextOut", at)) != std::string::npos) {
      const std::size_t end = trace.find('\n', at);
      lines += trace.substr(at, end - at + 1);
      at = end;
    }
    EXPECT_EQ(lines, expected) << (si ? "SI" : "U.S.");
    // In the PDF format each line is a paragraph of its own.
    EXPECT_NE(trace.find("BeginPara\nTextOut \"Label: \"\nEndPara\n"), std::string::npos);
    EXPECT_EQ(report.Unit(Report::kNoUnit), "");
    EXPECT_EQ(report.Unit(Report::kLengthUnit), si ? "m" : "ft");
  }
}

// The volume entry names units the converter knows: 1 ac-ft = 43,560 ft2 x 0.3048 m
// = 1233.4868 m^3 in an SI report, and stays 1 ac-ft in a U.S. one.
TEST_F(ReportGeneratorTest, VolumesConvertToCubicMetresInSI) {
  for (const bool si : {false, true}) {
    EKorvaneProject::SetUnits(si);
    EKorvaneProject::AddCalc(ZovCalcs::CURB);
    ERecordingReportEngine engine(ReportFormat::kPdf);
    EReportGenerator report(engine);
    std::string written;
    ASSERT_TRUE(report.CreateReport({EKorvaneProject::GetCalcAt(0)},
                                    m_folder.File(si ? "volume_si" : "volume_us"), false, written));
    EXPECT_EQ(report.Unit(Report::kVolumeUnit), si ? "m^3" : "ac-ft");
    // Shown converts the number and Unit supplies the label. Both must be given the same entry, or
    // a converted number would carry the wrong unit.
    EXPECT_NEAR(report.Shown(1.0, Report::kVolumeUnit), si ? 1233.4868 : 1.0, 1e-4);
    EXPECT_EQ(
        Report::ValueText(report.Shown(1.0, Report::kVolumeUnit), report.Unit(Report::kVolumeUnit)),
        si ? "1233.4868 m^3" : "1.0000 ac-ft");
  }
}

// The five styles are saved before any project data is written. Their numbers follow the order of
// saving, so a style added in between would renumber the later ones. RTF data lines are tab rows
// that begin with an empty cell, with label and value as separate texts except for the units line.
TEST_F(ReportGeneratorTest, WritesTitleStatesAndProjectDataForRtf) {
  const std::string trace = WriteTrace(ReportFormat::kRtf, 1);
  const std::string expected =
      "FileName\n"
      "PageSetup 793.699 1122.52 72 72 72 72\n"
      "BeginDoc\n"
      "Alignment 2\n"
      "FontName \"Arial\"\n"
      "FontSize 18\n"
      "Bold true\n"
      "TextColor 0x000000\n"
      // The generator marks its title and headings as headings, its body states as body.
      "Heading true\n"
      "BeginPara\n"
      "TextOut \"Hydraulic Analysis Report\"\n"
      "EndPara\n"
      "Alignment 0\n"
      "BeforeSpace 20\n"
      "FontSize 12\n"
      "TextColor 0x000000\n"
      "Bold true\n"
      "Underline false\n"
      "SaveEngineState 1\n"
      "Heading false\n"
      "Underline false\n"
      "FontSize 11\n"
      "LeftIndent 48\n"
      "BeforeSpace 8\n"
      "Alignment 0\n"
      "Bold false\n"
      "SaveEngineState 2\n"
      "Heading false\n"
      "Underline true\n"
      "FontSize 11\n"
      "LeftIndent 48\n"
      "BeforeSpace 8\n"
      "Alignment 0\n"
      "Bold false\n"
      "SaveEngineState 3\n"
      "Heading false\n"
      "Underline false\n"
      "FontSize 11\n"
      "LeftIndent 48\n"
      "BeforeSpace 8\n"
      "Alignment 0\n"
      "Bold true\n"
      "SaveEngineState 4\n"
      "FontSize 7\n"
      "Bold false\n"
      "ColumnWidth 60\n"
      "RowHeight 12\n"
      "EnableTitle true\n"
      "TitleHeight 50\n"
      "InternalMargin 1 1 1 1\n"
      "ImageStretch false\n"
      "PenStyle 0\n"
      "PenWidth 2\n"
      "PenColor 0x000000\n"
      "BrushColor 0xFFFFFF\n"
      "Alignment 2\n"
      "SaveEngineState 5\n"
      "RestoreEngineState 1\n"
      "RestoreEngineState 2\n"
      "BeginPara\n"
      "TextOut \"Project Data\"\n"
      "EndPara\n"
      "BeginTab\nTextOut \"\"\nTextOut \"Project Title: \"\nTextOut \"Route 9 "
      "{widening}\"\nEndTab\n"
      "BeginTab\nTextOut \"\"\nTextOut \"Designer: \"\nTextOut \"R. Ames\"\nEndTab\n"
      "BeginTab\nTextOut \"\"\nTextOut \"Project Date: \"\nTextOut \"Tuesday, March 05, 2013\"\n"
      "EndTab\n"
      "BeginTab\nTextOut \"\"\nTextOut \"Project Units:  U.S. Customary Units\"\nEndTab\n"
      "BeginTab\nTextOut \"\"\nTextOut \"Notes: \"\n"
      "TextOut \"Culverts checked\\nfor the 50-year flow\"\nEndTab\n";
  // Only the start of the trace is compared, so the analysis sections that follow may change
  // without touching this test.
  EXPECT_EQ(trace.substr(0, expected.size()), expected);
}

TEST_F(ReportGeneratorTest, PdfProjectDataIsParagraphsWithTrimmedNotes) {
  EKorvaneProject::SetUnits(true);
  const std::string trace = WriteTrace(ReportFormat::kPdf, 1);
  const std::string expected =
      "RestoreEngineState 1\n"
      "RestoreEngineState 2\n"
      "BeginPara\nTextOut \"Project Data\"\nEndPara\n"
      "BeginPara\nTextOut \"Project Title: Route 9 {widening}\"\nEndPara\n"
      "BeginPara\nTextOut \"Designer: R. Ames\"\nEndPara\n"
      "BeginPara\nTextOut \"Project Date: Tuesday, March 05, 2013\"\nEndPara\n"
      "BeginPara\nTextOut \"Project Units:  SI Units (Metric)\"\nEndPara\n"
      "BeginPara\nTextOut \"Notes: Culverts checked\\nfor the 50-year flow\"\nEndPara\n";
  // Twenty lines are the two restored states plus six paragraphs of three lines each: 2 + 6 × 3.
  EXPECT_EQ(TraceLines(trace, "RestoreEngineState 1", 20), expected);
}

// With three analyses there are two page breaks and with one there is none, as the first follows
// the project data on its page. The last seven characters are "EndDoc" and its newline.
TEST_F(ReportGeneratorTest, EachAnalysisAfterTheFirstStartsANewPage) {
  for (const int count : {1, 3}) {
    const std::string trace = WriteTrace(ReportFormat::kPdf, count);
    EXPECT_EQ(ReportTest::CountOccurrences(trace, "NewPage\n"), count - 1) << count;
    EXPECT_EQ(ReportTest::CountOccurrences(trace, "\"Project Data\""), 1);
    EXPECT_EQ(trace.substr(trace.size() - 7), "EndDoc\n");
  }
}

namespace {

// What the sections of a report were told about their page, in order.
std::vector<bool>& PageStarts() {
  static std::vector<bool> starts;
  return starts;
}

void RecordSectionPageStart(EReportGenerator& report, const ZovCalcs::EZovCalcs&) {
  PageStarts().push_back(report.StartsOnNewPage());
}

void RecordProfilePageStart(EReportGenerator& report) {
  PageStarts().push_back(report.StartsOnNewPage());
}

}  // namespace

// The first analysis follows the project data; every later one, and the profile data,
// start on the page the report has just begun.
TEST_F(ReportGeneratorTest, TellsEachSectionWhetherItsPageHasJustBegun) {
  // The registration is shared by all reports in the program, so these writers stay in force until
  // the regular ones are registered again.
  Report::RegisterSectionWriter(ZovCalcs::CURB, RecordSectionPageStart);
  Report::RegisterProfileWriter(RecordProfilePageStart);
  PageStarts().clear();
  WriteTrace(ReportFormat::kPdf, 3, true);
  const std::vector<bool> starts = PageStarts();
  // The regular writers come back before the comparison, so later tests get them whatever its
  // outcome. The checks inside WriteTrace do not leave the test either, so this line is reached.
  ReportTest::RegisterSectionsUnderTest();
  EXPECT_EQ(starts, (std::vector<bool>{false, true, true, true}));
}

TEST_F(ReportGeneratorTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
  EKorvaneProject::AddCalc(ZovCalcs::CURB);
  // The name already ends in the format's extension, so the generator uses exactly this path and
  // finds the file there.
  const std::string path = m_folder.File("old.rtf");
  TestSupport::WriteWholeFile(path, "keep me");
  // No comes first because Yes replaces the content that the first pass must find intact.
  for (const int answer : {ZovCalcs::MessageBox::kIdNo, ZovCalcs::MessageBox::kIdYes}) {
    TestSupport::MessageCollector messages(answer);
    ERecordingReportEngine engine(ReportFormat::kRtf);
    EReportGenerator report(engine);
    std::string written;
    const bool done = report.CreateReport({EKorvaneProject::GetCalcAt(0)}, path, false, written);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "The file " + path + " already exists.  Do you want to overwrite this file?");
    EXPECT_EQ(messages.Messages()[0].type,
              ZovCalcs::MessageBox::kYesNo | ZovCalcs::MessageBox::kIconWarning);
    if (answer == ZovCalcs::MessageBox::kIdNo) {
      EXPECT_FALSE(done);
      EXPECT_EQ(TestSupport::ReadWholeFile(path), "keep me");
    } else {
      EXPECT_TRUE(done);
      // The recording engine writes its trace as the file, so equality shows that the old content
      // is gone completely.
      EXPECT_EQ(TestSupport::ReadWholeFile(path), engine.Trace());
    }
  }
}

TEST_F(ReportGeneratorTest, NothingSelectedWritesNothingAndFailuresAreReported) {
  ERecordingReportEngine engine(ReportFormat::kPdf);
  EReportGenerator report(engine);
  std::string written;
  // An empty selection returns false before any file is created.
  EXPECT_FALSE(report.CreateReport({}, m_folder.File("none"), false, written));
  EXPECT_TRUE(m_folder.Entries().empty());

  EKorvaneProject::AddCalc(ZovCalcs::CURB);
  TestSupport::MessageCollector messages;
  // The folder "gone" does not exist, so the file cannot be written. The message names the path
  // with the extension added, and the last check shows that the folder was not created on the way.
  const std::string missing = m_folder.File("gone/report");
  EXPECT_FALSE(report.CreateReport({EKorvaneProject::GetCalcAt(0)}, missing, false, written));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find(missing + ".pdf"), std::string::npos);
  EXPECT_TRUE(m_folder.Entries().empty());
}

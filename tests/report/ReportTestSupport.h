// Helpers of the report tests: the application object that painting needs, and the
// command-line readers that turn written reports back into text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ZovCalcs.h"
#include "report/ReportEngine.h"
#include "tests/common/TestSupport.h"

namespace ReportTest {

using TestSupport::WrittenProject;

// Files every kind's section writer in the report's section table as the program does,
// through each area's registration (with the area's dialogs, which these tests never open).
void RegisterSectionsUnderTest();

// Everything the program printed on standard output; empty when it could not run.
std::string RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// The text of a PDF in reading order (pdftotext), of an RTF file (unrtf --text).
std::string PdfText(const std::string& path);
std::string RtfText(const std::string& path);

// The non-empty texts of a recording engine's trace, one per TextOut, in the order
// written (a line feed inside a text shows as "\\n").
std::vector<std::string> TracedTexts(const std::string& trace);
// The texts of one analysis's section: from the text that is the heading prefix followed
// by the name up to the next text that begins with the prefix.
std::vector<std::string> SectionTexts(const std::string& trace, const std::string& headingPrefix,
                                      const std::string& name);

// The trace equals the stored reference (a path under tests/data).
void ExpectTraceMatchesReference(const std::string& trace, const std::string& reference);

// The count lines from the first that is start (fewer at the end; none without it).
std::vector<std::string> LinesFrom(const std::vector<std::string>& lines, const std::string& start,
                                   std::size_t count);

// Whether one of the lines is the line.
bool Has(const std::vector<std::string>& lines, const std::string& line);

// The number of pages of a PDF (pdfinfo); 0 when it cannot be read.
int PdfPageCount(const std::string& path);

// A word of a PDF page with its box in points from the page's top left corner.
struct PdfWord {
  int page = 0;  // from 1
  std::string text;
  double xMin = 0.0;
  double yMin = 0.0;
  double xMax = 0.0;
  double yMax = 0.0;
};

struct PdfLayout {
  double pageWidth = 0.0;
  double pageHeight = 0.0;
  std::vector<PdfWord> words;
};

// Every word of the PDF with its page and box (pdftotext -bbox).
PdfLayout PdfWords(const std::string& path);

// How often the text occurs in the whole text.
int CountOccurrences(const std::string& text, const std::string& part);

// The number after the label that follows the marker in the text, and the word after
// the number (its unit); false when the label is not there.
bool ReadValue(const std::string& text, const std::string& marker, const std::string& label,
               double& value, std::string& unit);

// The text with every run of white space made one blank: the readers lay lines, tabs and
// double blanks out in their own ways.
std::string Collapsed(const std::string& text);

// The project's analyses in list order.
std::vector<const ZovCalcs::EZovCalcs*> ProjectAnalyses();

// A fresh project for each test, and reports of all its analyses.
class ReportSectionTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The recording engine's trace of a report in the format, with the profile data when asked.
  std::string Trace(Report::ReportFormat format = Report::ReportFormat::kPdf,
                    bool includeProfile = false);
  // The traces of a U.S. RTF and an SI PDF report equal the stored
  // report/<name>_us_rtf.trace and report/<name>_si_pdf.trace.
  void ExpectTracesMatchReferences(const std::string& name, bool includeProfile = false);
  // The collapsed text of a written report in the format, as pdftotext or unrtf reads it.
  std::string DocumentText(Report::ReportFormat format);

  TestSupport::TempDir m_folder;
  int m_count = 0;
};

// The document formats and unit systems a section is read back in.
struct FormatCase {
  Report::ReportFormat format;
  bool si;
};
inline constexpr FormatCase kFormatCases[] = {{Report::ReportFormat::kPdf, false},
                                              {Report::ReportFormat::kPdf, true},
                                              {Report::ReportFormat::kRtf, false},
                                              {Report::ReportFormat::kRtf, true}};
std::string FormatCaseName(const ::testing::TestParamInfo<FormatCase>& info);

// A value of a section with its U.S. unit and the SI unit and factor it is shown with.
struct ReadBack {
  const char* analysis;
  const char* label;
  double value;
  double tolerance;
  const char* usUnit;
  const char* siUnit;
  double siFactor;
};
// Expects each value after the heading prefix and its analysis's name in the text.
void ExpectValues(const std::string& text, const std::string& headingPrefix,
                  const std::vector<ReadBack>& values, bool si);

// Adds the reference weir "Spillway" to the project: rectangular, C = 3.1, crest length
// 10 ft, head 1.2 ft, solving for the flow (Q = C·L·H^1.5 = 40.7506 cfs).
void AddSpillway();

}  // namespace ReportTest

/*
 * Reads reports back for checking, along two paths. A recording engine's trace is cut into texts
 * and sections or compared with a stored reference, while written PDF and RTF files go through
 * external converters, whose output is searched for words, values and units. The fixture builds
 * its reports from the global project, so a test fills that project first and then asks for a
 * trace or a document text. Converter output is kept for the whole run, keyed by the bytes of the
 * file.
 */
#include "tests/report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

#include "app/RegisterEditors.h"
#include "calcs/channel/WeirCalcs.h"
#include "core/KorvaneProject.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"

namespace ReportTest {

void RegisterSectionsUnderTest() {
  RegisterEditors();
}

namespace {

// The number in name="..." inside the element's text; 0 when it is missing.
double Attribute(const std::string& element, const std::string& name) {
  // The leading blank makes the name match only as a whole attribute. The 3 below counts that
  // blank, the equals sign and the opening quote, and atof stops at the closing quote.
  const std::size_t at = element.find(" " + name + "=\"");
  return at == std::string::npos ? 0.0 : std::atof(element.c_str() + at + name.size() + 3);
}

}  // namespace

std::string RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  QStringList list;
  for (const std::string& argument : arguments) {
    list << QString::fromStdString(argument);
  }
  QProcess process;
  process.start(QString::fromStdString(program), list);
  // The wait also fails when the program could not be started, so a missing converter and one
  // still running after 60 seconds both give the empty string. A nonzero exit code is not looked
  // at: what such a run printed is still returned.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
    return std::string();
  }
  return process.readAllStandardOutput().toStdString();
}

namespace {

// What the program prints for the file (its text written to standard output where the
// program takes "-" for it): several checks read each report, and each run of
// a converter from this large process costs more than the check, so each file's bytes are
// converted once.
std::string ConvertedFile(const std::string& program, const std::vector<std::string>& options,
                          const std::string& path, bool toStandardOutput) {
  // The key holds the file's bytes and not its path, so a path rewritten with other content is
  // converted anew and equal files under two names share one run. Program and options belong to it
  // because pdftotext runs both with and without -bbox. An empty result from a failed run is kept
  // too.
  static std::map<std::tuple<std::string, std::vector<std::string>, std::string>, std::string>
      converted;
  std::ifstream file(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto key = std::make_tuple(program, options, std::move(bytes));
  if (const auto found = converted.find(key); found != converted.end()) {
    return found->second;
  }
  std::vector<std::string> arguments = options;
  arguments.push_back(path);
  if (toStandardOutput) {
    // Without the dash pdftotext would write a text file beside the PDF and print nothing here;
    // unrtf prints to standard output by itself.
    arguments.emplace_back("-");
  }
  std::string text = RunProgram(program, arguments);
  converted.emplace(std::move(key), text);
  return text;
}

}  // namespace

std::string PdfText(const std::string& path) {
  return ConvertedFile("pdftotext", {}, path, true);
}

std::string RtfText(const std::string& path) {
  return ConvertedFile("unrtf", {"--text"}, path, false);
}

std::vector<std::string> TracedTexts(const std::string& trace) {
  std::vector<std::string> texts;
  const std::string mark = "TextOut \"";
  for (std::size_t at = trace.find(mark); at != std::string::npos; at = trace.find(mark, at + 1)) {
    const std::size_t start = at + mark.size();
    // A text ends at a quote directly followed by a line feed, so a quote within the text does not
    // cut it short.
    const std::string text = trace.substr(start, trace.find("\"\n", start) - start);
    if (!text.empty()) {
      texts.push_back(text);
    }
  }
  return texts;
}

std::vector<std::string> SectionTexts(const std::string& trace, const std::string& headingPrefix,
                                      const std::string& name) {
  std::vector<std::string> section;
  bool inside = false;
  for (const std::string& text : TracedTexts(trace)) {
    // Each text with the prefix decides afresh whether the section is open. The name must match in
    // full: asking for "Weir 1" does not open the section of "Weir 10", and that heading closes
    // the one before it. The heading itself is the first text returned.
    if (text.rfind(headingPrefix, 0) == 0) {
      inside = text == headingPrefix + name;
    }
    if (inside) {
      section.push_back(text);
    }
  }
  return section;
}

std::vector<std::string> LinesFrom(const std::vector<std::string>& lines, const std::string& start,
                                   std::size_t count) {
  const auto at = std::find(lines.begin(), lines.end(), start);
  // This is zero when no line equals start, which makes the result empty. With five lines, start
  // at index 3 and a count of 4, two are available and two are returned.
  const std::size_t available = static_cast<std::size_t>(lines.end() - at);
  return std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(std::min(count, available)));
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::vector<const ZovCalcs::EZovCalcs*> ProjectAnalyses() {
  std::vector<const ZovCalcs::EZovCalcs*> analyses;
  for (int i = 0; i < KorvaneProject::EKorvaneProject::GetNumCalcs(); ++i) {
    analyses.push_back(KorvaneProject::EKorvaneProject::GetCalcAt(i));
  }
  return analyses;
}

// The project is static state shared by all tests in the process, so it is emptied both before and
// after each one.
void ReportSectionTest::SetUp() {
  KorvaneProject::EKorvaneProject::ResetAll();
}

void ReportSectionTest::TearDown() {
  KorvaneProject::EKorvaneProject::ResetAll();
}

void ExpectTraceMatchesReference(const std::string& trace, const std::string& reference) {
  const std::string file = TestSupport::TestDataPath(reference);
  // A deliberate change of a section is taken into the references by running the test
  // once with KORVANE_UPDATE_TRACES set; the difference is then reviewed like code.
  if (std::getenv("KORVANE_UPDATE_TRACES") != nullptr) {
    // The stream is a temporary that closes at the end of this statement, so the comparison below
    // reads the complete new file and passes in an updating run.
    std::ofstream(file, std::ios::binary) << trace;
  }
  EXPECT_EQ(trace, TestSupport::ReadWholeFile(file)) << reference;
}

void ReportSectionTest::ExpectTracesMatchReferences(const std::string& name, bool includeProfile) {
  // The same project is reported twice with only the units and the format changed; the units are
  // left on SI afterwards.
  for (const bool si : {false, true}) {
    KorvaneProject::EKorvaneProject::SetUnits(si);
    ExpectTraceMatchesReference(
        Trace(si ? Report::ReportFormat::kPdf : Report::ReportFormat::kRtf, includeProfile),
        "report/" + name + (si ? "_si_pdf.trace" : "_us_rtf.trace"));
  }
}

std::string ReportSectionTest::Trace(Report::ReportFormat format, bool includeProfile) {
  Report::ERecordingReportEngine engine(format);
  Report::EReportGenerator report(engine);
  std::string path;
  // The counter gives each report of a test its own file name. The check is EXPECT because gtest's
  // ASSERT macros need a function that returns void.
  EXPECT_TRUE(report.CreateReport(ProjectAnalyses(), m_folder.File(std::to_string(++m_count)),
                                  includeProfile, path));
  return engine.Trace();
}

std::string ReportSectionTest::DocumentText(Report::ReportFormat format) {
  std::string path;
  EXPECT_TRUE(Report::WriteReport(ProjectAnalyses(), format,
                                  m_folder.File("Report " + std::to_string(++m_count)), false,
                                  path));
  return Collapsed(format == Report::ReportFormat::kPdf ? PdfText(path) : RtfText(path));
}

std::string FormatCaseName(const ::testing::TestParamInfo<FormatCase>& info) {
  // Gives PdfUS, PdfSI, RtfUS and RtfSI: gtest wants parameter names that are unique and free of
  // blanks and punctuation.
  return std::string(info.param.format == Report::ReportFormat::kPdf ? "Pdf" : "Rtf") +
         (info.param.si ? "SI" : "US");
}

void ExpectValues(const std::string& text, const std::string& headingPrefix,
                  const std::vector<ReadBack>& values, bool si) {
  for (const ReadBack& v : values) {
    const std::string marker = headingPrefix + v.analysis;
    SCOPED_TRACE(marker + " " + v.label);
    double value = 0.0;
    std::string unit;
    // A value that is not found ends the whole check, as there is nothing to compare; a wrong
    // number or unit lets the remaining values be checked.
    ASSERT_TRUE(ReadValue(text, marker, v.label, value, unit));
    // The tolerance is not scaled by the factor, so it applies to the number as shown in either
    // unit system.
    EXPECT_NEAR(value, si ? v.value * v.siFactor : v.value, v.tolerance);
    EXPECT_EQ(unit, si ? v.siUnit : v.usUnit);
  }
}

int PdfPageCount(const std::string& path) {
  const std::string info = RunProgram("pdfinfo", {path});
  // The line feed ties the match to the start of a line; the 7 below is the length of this search
  // text, and atoi skips the blanks before the number.
  const std::size_t at = info.find("\nPages:");
  return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 7);
}

PdfLayout PdfWords(const std::string& path) {
  const std::string html = ConvertedFile("pdftotext", {"-bbox"}, path, true);
  PdfLayout layout;
  int page = 0;
  for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
    const std::size_t close = html.find('>', at);
    if (close == std::string::npos) {
      break;
    }
    const std::string element = html.substr(at, close - at);
    // Pages are counted as their tags go by, so each word gets the number of the last page opened
    // before it. The layout keeps one page size, that of the last page.
    if (element.rfind("<page ", 0) == 0) {
      ++page;
      layout.pageWidth = Attribute(element, "width");
      layout.pageHeight = Attribute(element, "height");
    } else if (element.rfind("<word ", 0) == 0) {
      const std::size_t end = html.find('<', close);
      // The word is the raw markup up to the next tag, so an escaped character such as an
      // ampersand stays escaped.
      layout.words.push_back({page, html.substr(close + 1, end - close - 1),
                              Attribute(element, "xMin"), Attribute(element, "yMin"),
                              Attribute(element, "xMax"), Attribute(element, "yMax")});
    }
  }
  return layout;
}

int CountOccurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

bool ReadValue(const std::string& text, const std::string& marker, const std::string& label,
               double& value, std::string& unit) {
  const std::size_t at = text.find(marker);
  // The label is taken at its first place after the marker, even if that lies in a later section.
  // A missing marker passes its npos on, so one test covers both; value and unit are then left
  // untouched.
  const std::size_t labelAt = at == std::string::npos ? at : text.find(label, at);
  if (labelAt == std::string::npos) {
    return false;
  }
  char* end = nullptr;
  const char* start = text.c_str() + labelAt + label.size();
  value = std::strtod(start, &end);
  // Steps over the one blank between number and unit: in "Flow: 40.7506 cfs" strtod stops after
  // the 6 and the unit read is "cfs". This relies on single blanks, as Collapsed leaves them.
  const std::size_t unitStart = end - text.c_str() + 1;
  unit = text.substr(unitStart, text.find_first_of(" \t\r\n", unitStart) - unitStart);
  return end != start;
}

std::string Collapsed(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    if (!blank) {
      // A blank is written only after a character that is not one, so leading blanks vanish while
      // a single trailing one can remain. The form feed counts as a blank because pdftotext ends
      // pages with it.
      out += c;
    } else if (!out.empty() && out.back() != ' ') {
      out += ' ';
    }
  }
  return out;
}

void AddSpillway() {
  using KorvaneProject::EKorvaneProject;
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  auto* weir = EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(index, ZovCalcs::WEIR);
  // A failure here leaves only this function; the calling test goes on.
  ASSERT_NE(weir, nullptr);
  weir->SetName("Spillway");
  weir->SetWeirType(WeirCalcs::kRectangular);
  weir->SetCoeff(3.1);
  weir->SetLength(10.0);
  weir->SetHead(1.2);
  weir->SetSolveFor(0);
}

}  // namespace ReportTest

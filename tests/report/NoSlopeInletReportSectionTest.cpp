// The horizontal-grade inlet section: its operations in either format and unit system
// (recording engine), an input that fails the check, the project left as it was, and
// whole RTF and PDF reports read back as text.
#include "report/sections/NoSlopeInletReportSection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KorvaneProject.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using KorvaneProject::EKorvaneProject;
using NoSlopeCalc::ENoSlopeCalc;
using Report::ReportFormat;

namespace {

constexpr const char* kName = "Deck Drain 3";
constexpr const char* kNotes = "North parapet";

// The reference inlet: C 0.9, i 7.3 in/hr, W 34 ft, Sx 0.02, n 0.016, T 10 ft. By hand:
//   P  = (C i W)^0.33 T^0.61 / (102.5 Sx^0.06 n^0.67)  = 4.7823 ft   = 1.4577 m
//   Lc = 1312 Sx^1.44 T^2.11 / (n C i W)^0.67          = 257.5117 ft = 78.4896 m
//   Q  = C i Lc W / 43560                              = 1.3205 cfs  = 0.0374 cms
//   t  = 0.5 Lc / (60 (64.4 × 0.65 Sx T / 3)^0.5)      = 1.2846 min
// The inputs in SI: 7.3 × 25.4 = 185.42 mm/hr, 34 × 0.3048 = 10.3632 m, 10 × 0.3048 =
// 3.048 m; slopes are the same in ft/ft and m/m.
ENoSlopeCalc& AddReferenceInlet() {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE);
  auto* inlet = EKorvaneProject::GetCalc<ENoSlopeCalc>(index, ZovCalcs::NOSLOPE);
  EXPECT_NE(inlet, nullptr);
  inlet->SetName(kName);
  inlet->SetNotes(kNotes);
  inlet->m_runoffC = 0.9;
  inlet->m_rainfallIntensity = 7.3;
  inlet->m_deckWidth = 34.0;
  inlet->m_crossSlope = 0.02;
  inlet->m_manningsN = 0.016;
  inlet->m_topWidth = 10.0;
  return *inlet;
}

// The section's six input and four result lines of the reference inlet. Two blanks
// follow each label; a value without a unit ends in a blank.
const std::vector<std::string> kUsInputs = {
    "Rational Runoff Coefficient:  0.90 ",
    "5-minute Rainfall Intensity:  7.30 in/hr",
    "Width of Roadway Draining to Curb:  34.00 ft",
    "Cross Slope of Roadway Draining to Curb:  0.0200 ft/ft",
    "Manning's Roughness Value for Roadway:  0.0160 ",
    "Allowable Top Width of Drainage Against Curb:  10.00 ft",
};
const std::vector<std::string> kUsResults = {
    "Minimum Inlet Perimeter, P:  4.78 ft",
    "Maximum Inlet Spacing, Lc:  257.51 ft",
    "Discharge:  1.32 cfs",
    "Approx. Travel Time:  1.28 min",
};
const std::vector<std::string> kSiInputs = {
    "Rational Runoff Coefficient:  0.90 ",
    "5-minute Rainfall Intensity:  185.42 mm/hr",
    "Width of Roadway Draining to Curb:  10.3632 m",
    "Cross Slope of Roadway Draining to Curb:  0.0200 m/m",
    "Manning's Roughness Value for Roadway:  0.0160 ",
    "Allowable Top Width of Drainage Against Curb:  3.048 m",
};
const std::vector<std::string> kSiResults = {
    "Minimum Inlet Perimeter, P:  1.458 m",
    "Maximum Inlet Spacing, Lc:  78.490 m",
    // 1.32 cfs shows two significant digits, as its dialog row does.
    "Discharge:  0.0374 cms",
    "Approx. Travel Time:  1.28 min",
};

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string Paragraph(const std::string& text) {
  return "BeginPara\nTextOut " + Quoted(text) + "\nEndPara\n";
}

// A heading in the heading state (1), then back to the body state (2), as the report
// driver saves them.
std::string Heading(const std::string& text) {
  return "RestoreEngineState 1\n" + Paragraph(text) + "RestoreEngineState 2\n";
}

// A sub-heading held in the heading state, the body state restored at once: it is written
// when the first line under it is.
constexpr const char* kHeldHeading = "RestoreEngineState 1\nRestoreEngineState 2\n";

// The section's operations as the recording engine writes them: the notes are a tab
// line in RTF and a paragraph in PDF, every value line a paragraph in both.
std::string ExpectedSection(ReportFormat format, const std::string& notes,
                            const std::vector<std::string>& inputs,
                            const std::vector<std::string>& results) {
  std::string trace = Heading("\\n\\nHorizontal Grade Inlet Analysis: " + std::string(kName));
  // The notes keep with what follows them.
  trace += "RestoreEngineState 2\nHeading true\n";
  trace += format == ReportFormat::kRtf
               ? "BeginTab\nTextOut \"\"\nTextOut " + Quoted("Notes: " + notes) + "\nEndTab\n"
               : Paragraph("Notes: " + notes);
  trace += "RestoreEngineState 2\n";
  trace += kHeldHeading + Paragraph("Input Parameters");
  for (const std::string& line : inputs) {
    trace += Paragraph(line);
  }
  trace += kHeldHeading;
  if (!results.empty()) {
    trace += Paragraph("Output Parameters");
  }
  for (const std::string& line : results) {
    trace += Paragraph(line);
  }
  return trace;
}

// The section's part of a one-analysis trace: from its heading to the end of the
// document.
std::string SectionOf(const std::string& trace) {
  const std::size_t start =
      trace.find("RestoreEngineState 1\nBeginPara\nTextOut \"\\n\\nHorizontal");
  const std::size_t end = trace.rfind("EndDoc\n");
  if (start == std::string::npos || end == std::string::npos || end < start) {
    return std::string();
  }
  return trace.substr(start, end - start);
}

class NoSlopeInletReportSectionTest : public ::testing::Test {
 protected:
  void SetUp() override { EKorvaneProject::ResetAll(); }
  void TearDown() override { EKorvaneProject::ResetAll(); }

  // The section's operations in a report of the project's first analysis.
  std::string Section(ReportFormat format) {
    Report::ERecordingReportEngine engine(format);
    Report::EReportGenerator report(engine);
    std::string path;
    EXPECT_TRUE(report.CreateReport({EKorvaneProject::GetCalcAt(0)},
                                    m_folder.File(std::to_string(++m_count)), false, path));
    return SectionOf(engine.Trace());
  }

  TestSupport::TempDir m_folder;
  int m_count = 0;
};

struct Case {
  ReportFormat format;
  bool si;
};

class NoSlopeInletSectionCaseTest : public NoSlopeInletReportSectionTest,
                                    public ::testing::WithParamInterface<Case> {};

}  // namespace

TEST_P(NoSlopeInletSectionCaseTest, ReferenceInletPrintsItsTenLinesInOrder) {
  const Case c = GetParam();
  EKorvaneProject::SetUnits(c.si);
  AddReferenceInlet();
  EXPECT_EQ(Section(c.format), ExpectedSection(c.format, kNotes, c.si ? kSiInputs : kUsInputs,
                                               c.si ? kSiResults : kUsResults));
}

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, NoSlopeInletSectionCaseTest,
                         ::testing::Values(Case{ReportFormat::kRtf, false},
                                           Case{ReportFormat::kRtf, true},
                                           Case{ReportFormat::kPdf, false},
                                           Case{ReportFormat::kPdf, true}));

TEST_F(NoSlopeInletReportSectionTest, EmptyNotesPrintTheNotesLabelAlone) {
  AddReferenceInlet().SetNotes("");
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    EXPECT_EQ(Section(format), ExpectedSection(format, "", kUsInputs, kUsResults))
        << static_cast<int>(format);
  }
}

TEST_F(NoSlopeInletReportSectionTest, ZeroCrossSlopePrintsWhyInPlaceOfResultsAndLeavesTheProject) {
  ENoSlopeCalc& inlet = AddReferenceInlet();
  ASSERT_TRUE(inlet.Compute());
  inlet.m_crossSlope = 0.0;
  std::vector<std::string> inputs = kUsInputs;
  inputs[3] = "Cross Slope of Roadway Draining to Curb:  0.0000 ft/ft";
  // The copy's computation fails the check: the dialog's words stand where results would.
  const std::string section = Section(ReportFormat::kPdf);
  const std::string withoutResults = ExpectedSection(ReportFormat::kPdf, kNotes, inputs, {});
  EXPECT_EQ(section.substr(0, withoutResults.size()), withoutResults);
  const std::size_t refusal =
      section.find(Quoted("Results will be shown when all the input is entered"));
  EXPECT_NE(refusal, std::string::npos);
  EXPECT_LT(section.find(Quoted("Output Parameters")), refusal);
  EXPECT_EQ(section.find("Minimum Inlet Perimeter"), std::string::npos);
  EXPECT_EQ(section.find("0.00 cfs"), std::string::npos);
  // The project's inlet keeps its input and the results of its last computation.
  EXPECT_EQ(inlet.m_crossSlope, 0.0);
  EXPECT_NEAR(inlet.GetMinInletPerimeter(), 4.7823, 1e-4);
  EXPECT_NEAR(inlet.GetMaxInletSpacing(), 257.5117, 1e-4);
  EXPECT_NEAR(inlet.GetDischarge(), 1.3205, 1e-4);
  EXPECT_NEAR(inlet.GetApproxTravelTime(), 1.2846, 1e-4);
}

TEST_F(NoSlopeInletReportSectionTest, TheReportComputesACopyAndLeavesTheInletUncomputed) {
  const ENoSlopeCalc& inlet = AddReferenceInlet();
  const std::string section = Section(ReportFormat::kRtf);
  EXPECT_NE(section.find(Quoted(kUsResults[0])), std::string::npos);
  EXPECT_EQ(inlet.m_crossSlope, 0.02);
  EXPECT_EQ(inlet.GetMinInletPerimeter(), 0.0);
  EXPECT_EQ(inlet.GetMaxInletSpacing(), 0.0);
  EXPECT_EQ(inlet.GetDischarge(), 0.0);
  EXPECT_EQ(inlet.GetApproxTravelTime(), 0.0);
}

class NoSlopeInletReportFileTest : public NoSlopeInletReportSectionTest,
                                   public ::testing::WithParamInterface<Case> {};

TEST_P(NoSlopeInletReportFileTest, WrittenReportReadsBackWithTheReferenceValuesAndUnits) {
  const Case c = GetParam();
  EKorvaneProject::SetUnits(c.si);
  AddReferenceInlet();
  std::string path;
  ASSERT_TRUE(Report::WriteReport({EKorvaneProject::GetCalcAt(0)}, c.format,
                                  m_folder.File("Inlet Report"), false, path));
  const std::string text = ReportTest::Collapsed(
      c.format == ReportFormat::kPdf ? ReportTest::PdfText(path) : ReportTest::RtfText(path));
  const std::vector<std::string>& inputs = c.si ? kSiInputs : kUsInputs;
  const std::vector<std::string>& results = c.si ? kSiResults : kUsResults;
  std::vector<std::string> parts = {"Horizontal Grade Inlet Analysis: Deck Drain 3",
                                    "Notes: North parapet", "Input Parameters"};
  parts.insert(parts.end(), inputs.begin(), inputs.end());
  parts.push_back("Output Parameters");
  parts.insert(parts.end(), results.begin(), results.end());
  std::size_t last = 0;
  for (const std::string& part : parts) {
    // The readers lay the double blanks and line ends out in their own ways.
    const std::string collapsed = ReportTest::Collapsed(part);
    const std::size_t at = text.find(collapsed.back() == ' ' ? collapsed : collapsed + " ");
    EXPECT_NE(at, std::string::npos) << part << "\n" << text;
    EXPECT_GE(at, last) << part;
    last = at == std::string::npos ? last : at;
  }
}

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, NoSlopeInletReportFileTest,
                         ::testing::Values(Case{ReportFormat::kRtf, false},
                                           Case{ReportFormat::kRtf, true},
                                           Case{ReportFormat::kPdf, false},
                                           Case{ReportFormat::kPdf, true}));

// The curb and gutter section: the lines it chooses for the gutter-only mode, the
// solve-for selector and each inlet, read from the recording engine's trace; whole
// reports in both formats and unit systems read back as text; the trace of one U.S. and
// one SI report against the stored ones; and the project left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calcs/channel/CurbCalcs.h"
#include "calcs/channel/InletInputWarnings.h"
#include "core/KorvaneProject.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "tests/common/CurbReferenceCases.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using CurbCalcs::ECurbCalcs;
using KorvaneProject::EKorvaneProject;
using Report::ReportFormat;

namespace {

// Conversions of the design manual's SI tables.
constexpr double kMmPerInch = 25.4;

ECurbCalcs& AddCurb(const std::string& name) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CURB);
  auto* curb = EKorvaneProject::GetCalc<ECurbCalcs>(index, ZovCalcs::CURB);
  curb->SetName(name);
  return *curb;
}

// The reference gutter with its spread to be found.
void SetReferenceGutter(ECurbCalcs& curb, double gutterWidth) {
  CurbReferenceCases::SetReferenceGutter(curb, gutterWidth);
  curb.SetUnknown(CurbCalcs::kSpreadFromFlow);
  curb.SetSolveFor(CurbCalcs::kSpreadFromFlow);
}

void AddGutterOnly() {
  ECurbCalcs& curb = AddCurb("Gutter Only");
  SetReferenceGutter(curb, 2.0);
  curb.SetGutterOnly(true);
}

// The suite's case 6: a grate 1 ft by 1 ft of type 0 on grade, gutter 1 ft wide.
void AddGrateOnGrade() {
  ECurbCalcs& curb = AddCurb("Grate On Grade");
  SetReferenceGutter(curb, 1.0);
  curb.SetGrateWidth(1.0);
  curb.SetGrateLength(1.0);
}

// The suite's case 19: a curb opening 10 ft long, the spread of 8 ft given.
void AddCurbOpeningOnGrade() {
  ECurbCalcs& curb = AddCurb("Curb Opening On Grade");
  CurbReferenceCases::SetOpeningOnGrade(curb, CurbCalcs::kCurbOpening);
  curb.SetSolveFor(CurbCalcs::kFlowFromSpread);
}

// A slotted drain 10 ft long with a slot of 1.75 in in a sag, 15 % clogged, no local
// depression, in the reference gutter 2 ft wide.
void AddSlottedDrainInSag() {
  ECurbCalcs& curb = AddCurb("Slotted Drain In Sag");
  SetReferenceGutter(curb, 2.0);
  curb.SetLocation(CurbCalcs::kInSag);
  curb.SetInletType(CurbCalcs::kSlottedDrain);
  curb.SetInletLength(10.0);
  curb.SetOpening(1.75);
  curb.SetPercentClogging(15.0);
}

void AddReportProject() {
  AddGutterOnly();
  AddGrateOnGrade();
  AddCurbOpeningOnGrade();
  AddSlottedDrainInSag();
}

// The lines of the section of the named analysis, from its heading to the next one.
std::vector<std::string> SectionLines(const std::string& trace, const std::string& name) {
  return ReportTest::SectionTexts(trace, "\\n\\nCurb and Gutter Analysis: ", name);
}

using CurbReportTest = ReportTest::ReportSectionTest;

}  // namespace

// Each section as the recording engine wrote it, line by line (the suite's reference
// values to four decimals where they are known, hand calculations otherwise).
TEST_F(CurbReportTest, EachInletPrintsItsOwnLines) {
  AddReportProject();
  const std::string trace = Trace();

  // Given flow 7.5 cfs among the inputs, the spread among the results; the section ends
  // with the gutter.
  const std::vector<std::string> gutterOnly = SectionLines(trace, "Gutter Only");
  const std::vector<std::string> gutterOnlyHead = {"\\n\\nCurb and Gutter Analysis: Gutter Only",
                                                   "Notes: ",
                                                   "Gutter Input Parameters",
                                                   "Longitudinal Slope of Road: 0.0300 ft/ft",
                                                   "Cross-Slope of Pavement: 0.0300 ft/ft",
                                                   "Depressed Gutter Geometry",
                                                   "Cross-Slope of Gutter: 0.196667 ft/ft",
                                                   "Manning's n: 0.0200",
                                                   "Gutter Width: 2.0000 ft",
                                                   "Design Flow: 7.5000 cfs",
                                                   "Gutter Result Parameters"};
  ASSERT_EQ(gutterOnly.size(), gutterOnlyHead.size() + 5);
  EXPECT_EQ(std::vector<std::string>(gutterOnly.begin(), gutterOnly.begin() + 11), gutterOnlyHead);
  EXPECT_EQ(gutterOnly[11].rfind("Width of Spread: 8.33", 0), 0u) << gutterOnly[11];
  // a = (Sw - Sx) W = 0.1666666 x 2 ft = 4.0000 in.
  EXPECT_EQ(gutterOnly[12], "Gutter Depression: 4.0000 in");
  EXPECT_EQ(gutterOnly.back().rfind("Gutter Depth at Curb: ", 0), 0u);

  // The suite's case 6.
  const std::vector<std::string> grate = SectionLines(trace, "Grate On Grade");
  const std::vector<std::string> grateInlet = {
      "Inlet Input Parameters",      "Inlet Location: Inlet on Grade", "Inlet Type: Grate",
      "Grate Type: P - 1-7/8",       "Grate Width: 1.0000 ft",         "Grate Length: 1.0000 ft",
      "Local Depression: 0.0000 in", "Inlet Result Parameters"};
  ASSERT_EQ(grate.size(), 16u + grateInlet.size() + 6);
  EXPECT_EQ(std::vector<std::string>(grate.begin() + 16, grate.begin() + 24), grateInlet);
  // The grate as wide as the gutter takes the gutter's share of the flow over its width:
  // Eo' is the gutter's Eo.
  const std::string eo = "Eo (Gutter Flow to Total Flow): ";
  ASSERT_EQ(grate[14].rfind(eo, 0), 0u) << grate[14];
  EXPECT_EQ(grate[24], "Eo': " + grate[14].substr(eo.size()));
  EXPECT_EQ(grate[25].rfind("Intercepted Flow: 2.56", 0), 0u) << grate[25];
  EXPECT_EQ(grate[26].rfind("Bypass Flow: 4.93", 0), 0u) << grate[26];
  EXPECT_EQ(grate[27].rfind("Approach Velocity: 4.68", 0), 0u) << grate[27];
  EXPECT_EQ(grate[28].rfind("Splash-over Velocity: 5.65", 0), 0u) << grate[28];
  EXPECT_EQ(grate[29].rfind("Efficiency: 0.34", 0), 0u) << grate[29];

  // The suite's case 19: the spread given, the flow computed; no grate, so the approach
  // velocity without a splash-over velocity.
  const std::vector<std::string> opening = SectionLines(trace, "Curb Opening On Grade");
  EXPECT_EQ(opening[9], "Width of Spread: 8.0000 ft");
  EXPECT_EQ(opening[11].rfind("Design Flow: 1.96", 0), 0u) << opening[11];
  const std::vector<std::string> openingInlet = {
      "Inlet Input Parameters",      "Inlet Location: Inlet on Grade", "Inlet Type: Curb Opening",
      "Length of Inlet: 10.0000 ft", "Local Depression: 0.0000 in",    "Inlet Result Parameters"};
  ASSERT_EQ(opening.size(), 16u + openingInlet.size() + 4);
  EXPECT_EQ(std::vector<std::string>(opening.begin() + 16, opening.begin() + 22), openingInlet);
  EXPECT_EQ(opening[22].rfind("Intercepted Flow: 1.85", 0), 0u) << opening[22];
  EXPECT_EQ(opening[24].rfind("Approach Velocity: 2.56", 0), 0u) << opening[24];
  EXPECT_EQ(opening[25].rfind("Efficiency: 0.94", 0), 0u) << opening[25];

  // The slotted drain: P = L = 10 ft, Pe = 0.85 P; Ao = L h / 12 = 1.4583 ft^2, Ae = 0.85
  // Ao; the orifice head (7.5 / (0.8 Ae))^2 / 64.32 = 0.8893 ft exceeds the weir depth
  // (7.5 / (2.48 Pe))^(2/3) = 0.5022 ft; the spread (0.8893 - 4 / 12) / 0.03 = 18.53 ft.
  const std::vector<std::string> slot = SectionLines(trace, "Slotted Drain In Sag");
  const std::vector<std::string> slotInlet = {
      "Inlet Input Parameters",      "Inlet Location: Inlet in Sag",
      "Percent Clogging: 15.0000 %", "Inlet Type: Slotted Drain",
      "Length of Inlet: 10.0000 ft", "Slot width: 1.7500 in",
      "Local Depression: 0.0000 in", "Inlet Result Parameters",
      "Perimeter: 10.0000 ft",       "Effective Perimeter: 8.5000 ft",
      "Area: 1.4583 ft^2",           "Effective Area: 1.2396 ft^2"};
  ASSERT_EQ(slot.size(), 16u + slotInlet.size() + 4);
  EXPECT_EQ(std::vector<std::string>(slot.begin() + 16, slot.begin() + 28), slotInlet);
  EXPECT_EQ(slot[28].rfind("Depth at curb face: 0.889", 0), 0u) << slot[28];
  EXPECT_EQ(slot[29].rfind("Computed Width of Spread at Sag: 18.5", 0), 0u) << slot[29];
  EXPECT_EQ(slot[30], "Flow type: Orifice Flow");
  EXPECT_EQ(slot[31], "Efficiency: 1.0000");
}

// A curb opening in a sag at 1000 cfs ponds wider than any width of spread the analysis
// takes: the section prints the warning in place of the depth and the spread, as the dialog
// does, and no efficiency of 1 that the warning contradicts.
TEST_F(CurbReportTest, ASagSpreadBeyondTheAnalysisPrintsItsWarningAndNoEfficiency) {
  AddSlottedDrainInSag();
  EKorvaneProject::GetCalc<ECurbCalcs>(0, ZovCalcs::CURB)->SetFlow(1000.0);
  const std::vector<std::string> slot = SectionLines(Trace(), "Slotted Drain In Sag");
  ASSERT_GE(slot.size(), 3u);
  EXPECT_EQ(slot[slot.size() - 2],
            "Warning: the water ponded at the sag spreads wider than the widest width of spread "
            "this analysis takes; the inlet does not drain this flow.");
  EXPECT_EQ(slot.back(), "Flow type: Orifice Flow");
  for (const std::string& line : slot) {
    for (const char* left : {"Efficiency", "Depth at", "Computed Width of Spread at Sag"}) {
      EXPECT_NE(line.rfind(left, 0), 0u) << line;
    }
  }
}

// A project saved and read again reports what it was saved with: the flow given among the
// inputs and the spread found among the results, as the file's UNKNOWN 0 says.
TEST_F(CurbReportTest, AProjectReadAgainPrintsTheGivenFlowAsInput) {
  AddSlottedDrainInSag();
  ASSERT_TRUE(EKorvaneProject::GetCalc<ECurbCalcs>(0, ZovCalcs::CURB)->Calculate(true));
  const std::string saved = TestSupport::WrittenProject();
  ASSERT_NE(saved.find("UNKNOWN              0"), std::string::npos);
  EKorvaneProject::ResetAll();
  {
    TestSupport::ScratchFile in(saved);
    ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  }
  const std::vector<std::string> slot = SectionLines(Trace(), "Slotted Drain In Sag");
  const auto results = std::find(slot.begin(), slot.end(), "Gutter Result Parameters");
  ASSERT_NE(results, slot.end());
  EXPECT_EQ(*(results - 1), "Design Flow: 7.5000 cfs");
  EXPECT_EQ((results + 1)->rfind("Width of Spread: 8.33", 0), 0u) << *(results + 1);
  EXPECT_EQ(TestSupport::WrittenProject(), saved);
}

// An SI report converts lengths to m, depressions and slots to mm, areas to m^2, flows
// to cms and velocities to m/s; slopes keep their value under m/m.
TEST_F(CurbReportTest, AnSIReportConvertsAllButSlopesAndRatios) {
  EKorvaneProject::SetUnits(true);
  AddReportProject();
  const std::vector<std::string> lines = ReportTest::TracedTexts(Trace(ReportFormat::kRtf));
  const auto has = [&lines](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  for (const char* line :
       {"Gutter Width: 0.6096 m", "Slot width: 44.4500 mm", "Percent Clogging: 15.0000 %",
        "Longitudinal Slope of Road: 0.0300 m/m", "Gutter Depression: 101.6000 mm",
        "Design Flow: 0.212376 cms", "Perimeter: 3.04800 m", "Area: 0.135484 m^2",
        "Width of Spread: 2.4384 m", "Manning's n: 0.0200", "Grate Width: 0.3048 m"}) {
    EXPECT_TRUE(has(line)) << line;
  }
}

// Input that the dialog would ask for prints its request in place of the gutter's and the
// inlet's results, never zeros; a code outside its list (kept as read from a file) prints
// as such.
TEST_F(CurbReportTest, MissingInputPrintsTheRequestInsteadOfResultsAndUnknownTypesTheirCode) {
  ECurbCalcs& curb = AddCurb("Broken");
  SetReferenceGutter(curb, 1.0);
  curb.SetGrateWidth(1.0);
  curb.SetGrateLength(1.0);
  ASSERT_TRUE(curb.Calculate(true));
  curb.SetManningsN(0.0);
  curb.SetGrateType(9);
  const std::vector<std::string> lines = SectionLines(Trace(), "Broken");
  for (const char* line : {"Grate Type: (unknown code 9)", "Manning's n: 0.0000"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
  // The gutter's request and the inlet's, in the words of the dialog's note.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Waiting for: Manning's Roughness"), 2);
  for (const char* line : {"Width of Spread: 0.0000 ft", "Area of Flow: 0.0000 ft^2",
                           "Intercepted Flow: 0.0000 cfs", "Efficiency: 0.0000"}) {
    EXPECT_EQ(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
  curb.SetInletType(7);
  const std::vector<std::string> unknownType = SectionLines(Trace(), "Broken");
  EXPECT_NE(std::find(unknownType.begin(), unknownType.end(), "Inlet Type: (unknown code 7)"),
            unknownType.end());
  curb.SetLocation(4);
  const std::vector<std::string> unknownLocation = SectionLines(Trace(), "Broken");
  EXPECT_NE(
      std::find(unknownLocation.begin(), unknownLocation.end(), "Inlet Location: (unknown code 4)"),
      unknownLocation.end());
}

// A computation that fails with all its input given prints why in place of the results it
// could not give, never zeros: a negative gutter cross-slope fails the gutter and the
// inlet; a fully clogged sag grate fails the inlet alone, and the gutter's results stay
// (the spread of 8.33 ft that the same gutter prints alone).
TEST_F(CurbReportTest, AFailedComputationPrintsWhyInsteadOfZeros) {
  ECurbCalcs& slope = AddCurb("Negative Slope");
  SetReferenceGutter(slope, 2.0);
  slope.SetDefineGutterSlope(true);
  slope.SetGutterSlope(-0.1);
  slope.SetGrateWidth(2.0);
  slope.SetGrateLength(4.0);
  ECurbCalcs& clogged = AddCurb("Clogged");
  SetReferenceGutter(clogged, 2.0);
  clogged.SetLocation(CurbCalcs::kInSag);
  clogged.SetGrateWidth(2.0);
  clogged.SetGrateLength(4.0);
  clogged.SetPercentClogging(100.0);
  const std::string trace = Trace();
  const std::vector<std::string> slopeLines = SectionLines(trace, "Negative Slope");
  EXPECT_EQ(std::count(slopeLines.begin(), slopeLines.end(),
                       "The Cross-slope of gutter must be greater than zero"),
            2);
  const std::vector<std::string> cloggedLines = SectionLines(trace, "Clogged");
  EXPECT_EQ(std::count(cloggedLines.begin(), cloggedLines.end(),
                       "The percent clogging must be at least 0 and less than 100."),
            1);
  EXPECT_EQ(std::count_if(cloggedLines.begin(), cloggedLines.end(),
                          [](const std::string& line) {
                            return line.rfind("Width of Spread: 8.33", 0) == 0;
                          }),
            1);
  for (const auto* lines : {&slopeLines, &cloggedLines}) {
    for (const char* line : {"Perimeter: 0.0000 ft", "Efficiency: 0.0000", "Area: 0.0000 ft^2",
                             "Intercepted Flow: 0.0000 cfs", "Gutter Depression: 0.0000 in"}) {
      EXPECT_EQ(std::find(lines->begin(), lines->end(), line), lines->end()) << line;
    }
  }
}

TEST_F(CurbReportTest, TheReportComputesOnCopiesAndLeavesTheProjectUnchanged) {
  AddReportProject();
  const std::string before = ReportTest::WrittenProject();
  const std::string trace = Trace();
  EXPECT_NE(trace.find("Intercepted Flow: 2.56"), std::string::npos);
  EXPECT_EQ(ReportTest::WrittenProject(), before);
  EXPECT_EQ(EKorvaneProject::GetCalc<ECurbCalcs>(1, ZovCalcs::CURB)->GetInterceptedFlow(), 0.0);
}

TEST_F(CurbReportTest, TraceOfTheFourInletsMatchesTheReferenceInBothUnitSystems) {
  EKorvaneProject::SetTitle("Main Street Drainage");
  EKorvaneProject::SetDesigner("J. Ortiz");
  EKorvaneProject::SetDate(OleDate::FromCalendarDay(3, 5, 2013));
  AddReportProject();
  ExpectTracesMatchReferences("curb");
}

namespace {

class CurbReportFormats : public CurbReportTest,
                          public ::testing::WithParamInterface<ReportTest::FormatCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, CurbReportFormats,
                         ::testing::ValuesIn(ReportTest::kFormatCases), ReportTest::FormatCaseName);

// The document's text, as pdftotext or unrtf read it, holds the reference values and units.
TEST_P(CurbReportFormats, TheDocumentShowsTheValuesAndUnits) {
  const ReportTest::FormatCase c = GetParam();
  EKorvaneProject::SetUnits(c.si);
  AddReportProject();
  const std::string text = DocumentText(c.format);
  const std::vector<ReportTest::ReadBack> values = {
      {"Gutter Only", "Gutter Width: ", 2.0, 1e-4, "ft", "m", TestSupport::kMetresPerFoot},
      {"Gutter Only", "Width of Spread: ", 8.338, 0.001, "ft", "m", TestSupport::kMetresPerFoot},
      {"Grate On Grade", "Intercepted Flow: ", 2.563, 0.001, "cfs", "cms", TestSupport::kCmsPerCfs},
      {"Grate On Grade", "Bypass Flow: ", 4.937, 0.001, "cfs", "cms", TestSupport::kCmsPerCfs},
      {"Grate On Grade", "Approach Velocity: ", 4.689, 0.001, "ft/s", "m/s",
       TestSupport::kMetresPerFoot},
      {"Grate On Grade", "Splash-over Velocity: ", 5.656, 0.001, "ft/s", "m/s",
       TestSupport::kMetresPerFoot},
      {"Curb Opening On Grade", "Design Flow: ", 1.963, 0.001, "cfs", "cms",
       TestSupport::kCmsPerCfs},
      {"Curb Opening On Grade", "Area of Flow: ", 0.766, 0.001, "ft^2", "m^2",
       TestSupport::kMetresPerFoot * TestSupport::kMetresPerFoot},
      {"Slotted Drain In Sag", "Percent Clogging: ", 15.0, 1e-4, "%", "%", 1.0},
      {"Slotted Drain In Sag", "Slot width: ", 1.75, 1e-4, "in", "mm", kMmPerInch},
      {"Slotted Drain In Sag", "Effective Perimeter: ", 8.5, 1e-4, "ft", "m",
       TestSupport::kMetresPerFoot},
      {"Slotted Drain In Sag", "Depth at curb face: ", 0.8893, 1e-4, "ft", "m",
       TestSupport::kMetresPerFoot},
  };
  ReportTest::ExpectValues(text, "Curb and Gutter Analysis: ", values, c.si);
  // The efficiencies carry no unit.
  double efficiency = 0.0;
  std::string next;
  ASSERT_TRUE(ReportTest::ReadValue(text, "Curb and Gutter Analysis: Curb Opening On Grade",
                                    "Efficiency: ", efficiency, next));
  EXPECT_NEAR(efficiency, 0.944, 0.001);
  // The gutter-only section stops at the gutter.
  const std::size_t gutterOnly = text.find("Curb and Gutter Analysis: Gutter Only");
  const std::size_t nextSection = text.find("Curb and Gutter Analysis: Grate On Grade");
  ASSERT_LT(gutterOnly, nextSection);
  EXPECT_EQ(text.substr(gutterOnly, nextSection - gutterOnly).find("Inlet"), std::string::npos);
}

// An inlet's results are kept together, their heading to their last line (the efficiency), so
// that no line of them, the last least of all, starts a page alone.
TEST_F(CurbReportTest, AnInletsResultsAreKeptTogether) {
  AddGrateOnGrade();
  AddCurbOpeningOnGrade();
  const std::string trace = Trace();
  int inlets = 0;
  for (std::size_t at = trace.find("TextOut \"Inlet Result Parameters"); at != std::string::npos;
       at = trace.find("TextOut \"Inlet Result Parameters", at + 1)) {
    ++inlets;
    const std::size_t begin = trace.rfind("BeginKeepTogether", at);
    ASSERT_NE(begin, std::string::npos);
    EXPECT_EQ(trace.find("EndKeepTogether", begin), trace.find("EndKeepTogether", at));
    const std::size_t efficiency = trace.find("TextOut \"Efficiency: ", at);
    ASSERT_NE(efficiency, std::string::npos);
    EXPECT_LT(efficiency, trace.find("EndKeepTogether", at));
  }
  EXPECT_EQ(inlets, 2);
}

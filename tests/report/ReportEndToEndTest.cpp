// Whole reports of a project with a channel of every shape, a weir and a bridge scour
// analysis, in both formats and both unit systems, read back as text; the trace of one
// U.S. and one SI report; and the project left untouched by the report.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/scour/BridgeScourCalc.h"
#include "core/KorvaneProject.h"
#include "report/PdfReportEngine.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "tests/calcs/scour/ScourPageCases.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using Report::ReportFormat;
using WeirCalcs::EWeirCalcs;

namespace {

constexpr double kFootToMetre = 0.3048;

// The reference channel: Q = 50 cfs, S = 0.02, n = 0.014, bottom width 2 ft, side
// slopes 1.5, pipe diameter 4 ft.
constexpr double kFlow = 50.0;
constexpr double kSlope = 0.02;
constexpr double kN = 0.014;
constexpr double kWidth = 2.0;
constexpr double kZ = 1.5;
constexpr double kDiameter = 4.0;

// Flow area in ft² and wetted perimeter in ft; their quotient is the hydraulic radius used by
// NormalDepth.
struct Section {
  double area;
  double perimeter;
};

// Area and wetted perimeter at depth y (ft) of each standard shape, from the geometry.
Section SectionAt(int type, double y) {
  // Wetted length of a sloping side for each foot of depth: with a side slope of 1.5 it is sqrt(1
  // + 2.25) = 1.803 ft.
  const double side = std::sqrt(1.0 + kZ * kZ);
  switch (type) {
    case ChannelCalcs::TRAPEZOIDAL:
      return {kWidth * y + kZ * y * y, kWidth + 2.0 * y * side};
    case ChannelCalcs::RECTANGULAR:
      return {kWidth * y, kWidth + 2.0 * y};
    case ChannelCalcs::TRIANGULAR:
      return {kZ * y * y, 2.0 * y * side};
    // The circular pipe. Theta is the angle at the centre that the water spans: y = 2 in the 4 ft
    // pipe gives theta = π, an area of 16/8·π = 6.283 ft² and a perimeter of 6.283 ft, half of the
    // full circle. Depths must stay within 0 to 4 ft or acos has no result. A custom cross section
    // would also land here, so callers pass only the four standard shapes.
    default: {
      const double theta = 2.0 * std::acos(1.0 - 2.0 * y / kDiameter);
      return {kDiameter * kDiameter / 8.0 * (theta - std::sin(theta)), kDiameter * theta / 2.0};
    }
  }
}

// Normal depth (ft) by bisection on Manning's equation Q = 1.486/n·A·R^(2/3)·√S.
double NormalDepth(int type) {
  // The lower end is just above zero because at zero depth the triangle and the circle have no
  // perimeter to divide by. The upper end is 3.6 ft: a circular pipe carries its greatest flow at
  // about 0.94 of its diameter, so below 0.9 the flow still rises with depth and the bisection has
  // a single root.
  double low = 1e-6;
  double high = 0.9 * kDiameter;
  // Two hundred halvings shrink the bracket to the resolution of a double, so no convergence test
  // is needed.
  for (int i = 0; i < 200; ++i) {
    const double y = 0.5 * (low + high);
    const Section s = SectionAt(type, y);
    // Too little flow means the depth is too small and raises the lower end; otherwise the upper
    // end comes down. The root therefore stays between the two.
    const double q =
        1.486 / kN * s.area * std::pow(s.area / s.perimeter, 2.0 / 3.0) * std::sqrt(kSlope);
    (q < kFlow ? low : high) = y;
  }
  return 0.5 * (low + high);
}

// Indexed by the channel type, so the order must follow the type values, with the custom cross
// section last.
const char* const kShapeNames[] = {"Trapezoidal", "Rectangular", "Triangular", "Circular",
                                   "Custom Cross Section"};

// Sets the dimensions of all the standard shapes whatever the type, so one helper serves every
// shape. The depth is left unset. The ASSERT leaves only this helper, not the test that called it.
void AddChannel(int type) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  ASSERT_NE(channel, nullptr);
  channel->SetName(std::string("Ditch ") + kShapeNames[type]);
  channel->SetNotes("Left bank");
  channel->SetChannelType(type);
  channel->SetSideSlope1(kZ);
  channel->SetSideSlope2(kZ);
  channel->SetChannelWidth(kWidth);
  channel->SetPipeDiameter(kDiameter);
  channel->SetLongSlope(kSlope);
  channel->SetManningsN(kN);
  channel->SetFlow(kFlow);
  // With 1 the flow is the input and the depth is the result; the trace test below uses 0 with a
  // given depth instead.
  channel->SetSolveFor(1);
  if (type == ChannelCalcs::CROSS_SECTION) {
    ChannelCalcs::EIrregularChannelData& section = channel->GetCrossSection();
    // A V-shaped section, 5 ft deep at station 10. The three lists run in parallel and must each
    // keep the three entries asked for here. The 0.0 of the last station is not printed as a
    // number: the tests look for dashes in its place.
    section.ResizeLists(3);
    section.stations = {0.0, 10.0, 20.0};
    section.elevations = {5.0, 0.0, 5.0};
    section.mannings = {0.035, 0.04, 0.0};
  }
}

// The worked pier on a coarse bed: a scour depth of 4.95 ft.
void AddCoarseBedPier() {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::BRIDGESCOUR);
  auto* scour =
      EKorvaneProject::GetCalc<BridgeScour::EBridgeScourCalc>(index, ZovCalcs::BRIDGESCOUR);
  scour->SetName("Coarse Bed Pier");
  scour->m_componentIndex = BridgeScour::kSpecial;
  scour->m_special = ScourCases::S1();
}

// The project is reached through static calls and so is shared by the whole test program. It is
// reset before and after each test so that no analyses or titles carry over. Units are not set
// here; a test that depends on them sets them itself.
class ReportEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EKorvaneProject::ResetAll();
    EKorvaneProject::SetTitle("Bridge 12 Drainage");
    EKorvaneProject::SetDesigner("J. Ortiz");
    EKorvaneProject::SetNotes("Design storm: 50-year");
    // The arguments are month, day and year: this is March 5, not May 3.
    EKorvaneProject::SetDate(OleDate::FromCalendarDay(3, 5, 2013));
  }
  void TearDown() override { EKorvaneProject::ResetAll(); }

  // Each test gets its own fixture object and so its own folder, which lets tests reuse file names
  // without meeting an existing report.
  TestSupport::TempDir m_folder;
};

struct Case {
  ReportFormat format;
  bool si;
};

// Joins the project fixture with the parameter interface, so SetUp and TearDown run around each of
// the four cases.
class ReportFormatsTest : public ReportEndToEndTest, public ::testing::WithParamInterface<Case> {};

}  // namespace

TEST_P(ReportFormatsTest, PrintsProjectDataAndEveryShapesDepthAndVelocity) {
  const Case c = GetParam();
  // Only the display changes. The inputs below are the same ft and cfs numbers in both systems,
  // and the report converts them.
  EKorvaneProject::SetUnits(c.si);
  for (int type = 0; type <= ChannelCalcs::CROSS_SECTION; ++type) {
    AddChannel(type);
  }
  ReportTest::AddSpillway();
  AddCoarseBedPier();

  std::string path;
  ASSERT_TRUE(Report::WriteReport(ReportTest::ProjectAnalyses(), c.format,
                                  m_folder.File("Hydraulic Report"), false, path));
  EXPECT_EQ(path, m_folder.File(c.format == ReportFormat::kPdf ? "Hydraulic Report.pdf"
                                                               : "Hydraulic Report.rtf"));
  // Collapsed folds runs of white space: the engine is given two spaces after "Project Units:",
  // while the search below expects one.
  const std::string text = ReportTest::Collapsed(
      c.format == ReportFormat::kPdf ? ReportTest::PdfText(path) : ReportTest::RtfText(path));

  for (const char* part :
       {"Hydraulic Analysis Report", "Project Data", "Project Title:", "Bridge 12 Drainage",
        "Designer:", "J. Ortiz", "Tuesday, March 05, 2013", "Design storm: 50-year"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
  EXPECT_NE(
      text.find(c.si ? "Project Units: SI Units (Metric)" : "Project Units: U.S. Customary Units"),
      std::string::npos);

  // Factor from feet to the printed length; it also serves for velocities, as ft/s and m/s differ
  // by the same 0.3048.
  const double toShown = c.si ? kFootToMetre : 1.0;
  // Stops before the custom cross section, for which SectionAt has no geometry.
  for (int type = 0; type < ChannelCalcs::CROSS_SECTION; ++type) {
    const std::string marker = std::string("Channel Analysis: Ditch ") + kShapeNames[type];
    SCOPED_TRACE(marker);
    ASSERT_NE(text.find(marker), std::string::npos);
    // The shape name is also part of the analysis name, so the search starts at "Channel Type:"
    // after the marker; otherwise the heading alone would satisfy it.
    EXPECT_NE(text.find(kShapeNames[type], text.find("Channel Type:", text.find(marker))),
              std::string::npos);
    const double depth = NormalDepth(type);
    // Mean velocity from continuity, V = Q/A. The trapezoid runs about 1.14 ft deep with 4.25 ft²
    // of area, which gives some 11.8 ft/s.
    const double velocity = kFlow / SectionAt(type, depth).area;
    double value = 0.0;
    std::string unit;
    ASSERT_TRUE(ReportTest::ReadValue(text, marker, "Depth: ", value, unit));
    // The channel's root finder stops within 0.0005 ft of the depth.
    EXPECT_NEAR(value, depth * toShown, 0.001);
    EXPECT_EQ(unit, c.si ? "m" : "ft");
    ASSERT_TRUE(ReportTest::ReadValue(text, marker, "Average Velocity: ", value, unit));
    // The velocity inherits the error of the depth through the area, so its tolerance is wider
    // than that of the flow, which is printed straight from the input.
    EXPECT_NEAR(value, velocity * toShown, 0.01 * velocity);
    EXPECT_EQ(unit, c.si ? "m/s" : "ft/s");
    ASSERT_TRUE(ReportTest::ReadValue(text, marker, "Flow: ", value, unit));
    // The factor is 0.3048 cubed, the cubic metres in a cubic foot: 50 cfs prints as 1.4158 cms.
    // The tolerance allows for rounding to four decimals.
    EXPECT_NEAR(value, c.si ? kFlow * 0.028316846592 : kFlow, 1e-4);
    EXPECT_EQ(unit, c.si ? "cms" : "cfs");
  }

  const std::string custom = "Channel Analysis: Ditch Custom Cross Section";
  ASSERT_NE(text.find(custom), std::string::npos);
  EXPECT_NE(text.find(c.si ? "Station m" : "Station ft"), std::string::npos);
  // Counted over the whole report: only the last station of the one custom section prints dashes.
  EXPECT_EQ(ReportTest::CountOccurrences(text, " ----- "), 1);
  EXPECT_NE(text.find("Lotter method", text.find(custom)), std::string::npos);

  // Q = C·L·H^1.5 = 3.1 × 10 × 1.2^1.5 cfs; in SI the coefficient is 3.1 sqrt(0.3048).
  const double weirFlow = 3.1 * 10.0 * std::pow(1.2, 1.5);
  double value = 0.0;
  std::string unit;
  ASSERT_TRUE(ReportTest::ReadValue(text, "Weir Analysis: Spillway", "Flow: ", value, unit));
  // The formula gives 40.7506 cfs, or 1.1539 cms.
  EXPECT_NEAR(value, c.si ? weirFlow * 0.028316846592 : weirFlow, 1e-4);
  EXPECT_NE(text.find("Weir Type: Rectangular"), std::string::npos);
  EXPECT_NE(text.find(c.si ? "Coefficient: 1.71147" : "Coefficient: 3.1000"), std::string::npos);

  ASSERT_TRUE(ReportTest::ReadValue(text, "Bridge Scour Analysis: Coarse Bed Pier",
                                    "Scour Depth: ", value, unit));
  // The reference depth is itself rounded to two decimals, up to 0.005 off, and the printed value
  // is rounded again, hence 0.006. In SI 4.95 ft reads as 1.509 m.
  EXPECT_NEAR(value, 4.95 * toShown, 0.006);
  EXPECT_EQ(unit, c.si ? "m" : "ft");
}

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, ReportFormatsTest,
                         ::testing::Values(Case{ReportFormat::kPdf, false},
                                           Case{ReportFormat::kPdf, true},
                                           Case{ReportFormat::kRtf, false},
                                           Case{ReportFormat::kRtf, true}));

// The U.S. report uses the RTF format and the SI report the PDF format, so two reference traces
// cover both formats and both unit systems. Here the depth of 1.5 ft is given and the flow is
// computed.
TEST_F(ReportEndToEndTest, TraceOfAChannelAndAWeirMatchesTheReferenceInBothUnitSystems) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  channel->SetName("Gutter Channel");
  channel->SetChannelType(ChannelCalcs::RECTANGULAR);
  channel->SetChannelWidth(4.0);
  channel->SetChannelDepth(1.5);
  channel->SetLongSlope(0.005);
  channel->SetManningsN(0.013);
  channel->SetSolveFor(0);
  ReportTest::AddSpillway();
  // Both passes report the same two analyses. This relies on a report leaving its analyses
  // unchanged, which the next test checks.
  for (const bool si : {false, true}) {
    EKorvaneProject::SetUnits(si);
    Report::ERecordingReportEngine engine(si ? ReportFormat::kPdf : ReportFormat::kRtf);
    Report::EReportGenerator report(engine);
    std::string path;
    ASSERT_TRUE(report.CreateReport(ReportTest::ProjectAnalyses(), m_folder.File(si ? "si" : "us"),
                                    false, path));
    ReportTest::ExpectTraceMatchesReference(
        engine.Trace(),
        si ? "report/channel_weir_si_pdf.trace" : "report/channel_weir_us_rtf.trace");
  }
}

TEST_F(ReportEndToEndTest, TheReportComputesOnCopiesAndLeavesTheProjectUnchanged) {
  AddChannel(ChannelCalcs::TRAPEZOIDAL);
  ReportTest::AddSpillway();
  // Indexes follow the order of adding. The pointers are taken before the report is written, so
  // the checks at the end look at the project's own objects.
  const auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(0, ZovCalcs::CHANNEL);
  const auto* weir = EKorvaneProject::GetCalc<EWeirCalcs>(1, ZovCalcs::WEIR);
  Report::ERecordingReportEngine engine(ReportFormat::kPdf);
  Report::EReportGenerator report(engine);
  std::string path;
  ASSERT_TRUE(
      report.CreateReport(ReportTest::ProjectAnalyses(), m_folder.File("copy"), false, path));
  // The report shows the computed depth and flow ...
  EXPECT_NE(engine.Trace().find("Depth: 1.14"), std::string::npos);
  // The search text is a prefix, so the digits that follow do not matter: the weir's 40.7506 cfs
  // matches.
  EXPECT_NE(engine.Trace().find("Flow: 40.75"), std::string::npos);
  // ... but the project's analyses keep what they held.
  EXPECT_EQ(channel->GetChannelDepth(), 0.0);
  // Exact comparison is right here, since these values were never set and must still be zero.
  EXPECT_EQ(channel->GetVelocity(), 0.0);
  EXPECT_EQ(weir->GetFlow(), 0.0);
}

// The project holds a single analysis, and page breaks between analyses begin only with the
// second, so the one NewPage must come from the section's table.
TEST_F(ReportEndToEndTest, CustomCrossSectionTableStartsANewPage) {
  AddChannel(ChannelCalcs::CROSS_SECTION);
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    Report::ERecordingReportEngine engine(format);
    Report::EReportGenerator report(engine);
    std::string path;
    ASSERT_TRUE(report.CreateReport(ReportTest::ProjectAnalyses(),
                                    m_folder.File(format == ReportFormat::kPdf ? "x" : "y"), false,
                                    path));
    const std::string& trace = engine.Trace();
    EXPECT_EQ(ReportTest::CountOccurrences(trace, "NewPage\n"), 1);
    // One row for each of the three stations. The first row ends with its own n and the last ends
    // the table with dashes, with no empty row after it.
    EXPECT_EQ(ReportTest::CountOccurrences(trace, "NewRow\n"), 3);
    EXPECT_NE(trace.find("TextOutC 2 \"0.0350\"\nNewRow"), std::string::npos);
    EXPECT_NE(trace.find("TextOutC 2 \"-----\"\nEndTable"), std::string::npos);
    // The first match after each heading must be at the same position, so no such line stands
    // between the input heading and the result heading. The channel-wide n of 0.014 is thus not
    // listed among the inputs of a custom section.
    EXPECT_EQ(trace.find("\"Manning's n: 0.0140\"", trace.find("Input Parameters")),
              trace.find("\"Manning's n: 0.0140\"", trace.find("Result Parameters")));
  }
}

// Each round adds two analyses. The first shares its page with the project data and each later one
// starts a page, so 200 analyses fill exactly 200 pages as long as none overflows. The remainder
// by 4 leaves out the custom section, whose table would take an extra page.
TEST_F(ReportEndToEndTest, TwoHundredAnalysesGiveTwoHundredPagesInsideTheMargins) {
  for (int i = 0; i < 100; ++i) {
    AddChannel(i % 4);
    ReportTest::AddSpillway();
  }
  Report::EPdfReportEngine engine;
  Report::EReportGenerator report(engine);
  std::string path;
  ASSERT_TRUE(
      report.CreateReport(ReportTest::ProjectAnalyses(), m_folder.File("big"), false, path));
  EXPECT_EQ(ReportTest::PdfPageCount(path), 200);
  const ReportTest::PdfLayout layout = ReportTest::PdfWords(path);
  // The limits are measured from the page size read from the file. ASSERT stops at the first word
  // outside them instead of reporting every word that follows.
  for (const ReportTest::PdfWord& word : layout.words) {
    ASSERT_GE(word.xMin, 53.0) << word.text << " page " << word.page;
    ASSERT_LE(word.xMax, layout.pageWidth - 53.0) << word.text << " page " << word.page;
    ASSERT_GE(word.yMin, 53.0) << word.text << " page " << word.page;
    ASSERT_LE(word.yMax, layout.pageHeight - 53.0) << word.text << " page " << word.page;
  }
  // The page count alone would not show an analysis that left its page blank; one result heading
  // for each analysis does.
  EXPECT_EQ(ReportTest::CountOccurrences(ReportTest::PdfText(path), "Result Parameters"), 200);
}

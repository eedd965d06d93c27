// The channel lining section: the lines of each lining type read from the recording
// engine's trace, whole reports in both formats and unit systems read back as text, the
// traces of a riprap (U.S.) and a vegetation (SI) report against the stored ones, values
// outside their lists, a failed computation, and the project left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/LiningWarnings.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/TextHelpers.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "tests/calcs/protection/CompoundLiningHand.h"
#include "tests/calcs/protection/LiningTestSupport.h"
#include "tests/common/CompoundSectionHand.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using LiningCalcs::ELiningCalcs;
using Report::ReportFormat;

namespace {

constexpr const char* kHeadingMark = "\\n\\nChannel Lining Analysis: ";

ELiningCalcs& AddLining(const std::string& name, int type) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::LINING);
  auto* lining = EKorvaneProject::GetCalc<ELiningCalcs>(index, ZovCalcs::LINING);
  lining->SetName(name);
  lining->SetLiningType(type);
  // The ditch of the fixture as the lining's own channel.
  LiningTest::MakeTrapezoid(lining->OwnChannel(), 4.0, 3.0, 0.02, 50.0);
  return *lining;
}

void ReadFixture() {
  TestSupport::ScratchFile in(
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("lining/two_linings.kvn")));
  ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 3);
}

// The fixture's two linings, a gabion, a turf reinforcement mat with its own n, a
// blanket rated by the manufacturer's three n values, and riprap in a rectangle without
// a bend.
void AddReportProject() {
  ReadFixture();
  ELiningCalcs& gabion = AddLining("Gabion mattress", LiningCalcs::GABION);
  gabion.Gabion().m_d50 = 0.5;
  gabion.Gabion().m_mattressThickness = 0.75;
  ELiningCalcs& mat = AddLining("Turf mat", LiningCalcs::RECP);
  mat.Product().SetRECPType(LiningCalcs::TURF_REINFORCEMENT_MAT);
  mat.Product().m_shearRECP = 2.0;
  mat.Product().m_d75 = 0.5;
  ELiningCalcs& blanket = AddLining("Blanket data", LiningCalcs::RECP);
  blanket.Product().m_manningsRange = true;
  blanket.Product().m_shearRECP = 2.0;
  blanket.Product().m_shearMid = 2.0;
  blanket.Product().m_manningsLow = 0.04;
  blanket.Product().m_manningsMid = 0.03;
  blanket.Product().m_manningsUp = 0.02;
  ELiningCalcs& rectangle = AddLining("Rectangle riprap", LiningCalcs::RIPRAP);
  LiningTest::MakeTrapezoid(rectangle.OwnChannel(), 6.0, 0.0, 0.01, 50.0);
  rectangle.OwnChannel().SetChannelType(ChannelCalcs::RECTANGULAR);
  rectangle.Riprap().m_d50 = 0.5;
}

// The value printed after the label, or a negative number when there is none.
double ValueAfter(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& line : lines) {
    if (line.rfind(label, 0) == 0) {
      return std::atof(line.c_str() + label.size());
    }
  }
  return -1.0;
}

class LiningReportTest : public ReportTest::ReportSectionTest {
 protected:
  void SetUp() override {
    ReportSectionTest::SetUp();
    RegisterCalculatorTypes();
  }
  // The texts of the named lining's section, from its heading to the next analysis.
  std::vector<std::string> Section(ReportFormat format, const std::string& name) {
    return ReportTest::SectionTexts(Trace(format), kHeadingMark, name);
  }
};

struct ExpectedLines {
  const char* analysis;
  std::vector<std::string> us;
  std::vector<std::string> si;
};

// Lines of each lining type, in U.S. and SI units, with the dialog's three decimals and the
// digits an entered value needs beyond them (hand values: 0.5 ft = 0.1524 m, 0.1 in = 2.54 mm,
// 2 ft = 0.6096 m).
const ExpectedLines kExpected[] = {
    {"Riprap on the ditch",
     {"Channel Lining Type: Riprap, Cobble, or Gravel", "D50: 0.500 ft",
      "Riprap Specific Weight: 165.000 lb/ft^3", "Riprap Shape is Angular",
      "Manning's n method: Blodgett", "bottom of bend of the channel is NOT stable",
      "the channel is NOT stable", "Channel Summary", "Name of Selected Channel: Roadside ditch",
      // The design it is checked for: the project channel's name, shape, section, slope and
      // flow.
      "Channel: Roadside ditch", "Channel Shape: Trapezoidal", "Channel Width: 4.0000 ft",
      "Channel Slope: 0.0200 ft/ft", "Design Flow: 50.0000 cfs",
      "Design flow: the flow the channel is given"},
     {"D50: 0.1524 m", "Manning's n method: Blodgett", "Name of Selected Channel: Roadside ditch",
      "Channel: Roadside ditch", "Channel Shape: Trapezoidal", "Channel Width: 1.2192 m",
      "Channel Slope: 0.0200 m/m"}},
    {"Grass swale",
     {"Channel Lining Type: Vegetation", "Vegetation Condition is good",
      "Growth Form of Vegetation is mixed", "soil is noncohesive", "D75: 0.100 in", "Cf: 0.750 ",
      "Channel Summary", "Report for channel: Channel Analysis"},
     {"D75: 2.540 mm", "Report for channel: Channel Analysis"}},
    {"Turf mat",
     {"Channel Lining Type: Rolled Erosion Control Product",
      "Shear Stress on RECP that results in 0.5 in of erosion: 2.000 lb/ft^2",
      "See the manufacturer's product data or document FP-03, Table 713-3 or 713-4 to get this "
      "value",
      "Manning's n value input as user-supplied n", "RECP is a turf reinforcement mat",
      "Manning's n: 0.030 ", "Manning's n range: 0.024-0.036", "soil is noncohesive"},
     {"Shear Stress on RECP that results in 12.5 mm of erosion: 95.760 N/m^2",
      "Manning's n range: 0.024-0.036"}},
    {"Blanket data",
     {"Manning's n value input as manufacturer supplied data", "Shear Stress Mid: 2.000 lb/ft^2",
      "Manning's n Lower: 0.040", "Manning's n Mid: 0.030", "Manning's n Upper: 0.020"},
     {"Shear Stress Mid: 95.760 N/m^2", "Manning's n Lower: 0.040"}},
    {"Gabion mattress",
     {"Channel Lining Type: Gabion", "Gabion Mattress Thickness: 0.750 ft",
      "Minimum Freeboard for Constricted Channel: 2.000 ft",
      "Minimum Freeboard for Unconstricted Channel: 1.000 ft", "Layout Recommendations"},
     {"Minimum Freeboard for Constricted Channel: 0.6096 m",
      "Minimum Freeboard for Unconstricted Channel: 0.3048 m"}},
    {"Rectangle riprap",
     {"Channel Lining Type: Riprap, Cobble, or Gravel", "channel bottom is stable"},
     {}},
};

}  // namespace

// Each lining prints its own lines, in both formats and unit systems.
TEST_F(LiningReportTest, EachLiningTypePrintsItsLines) {
  AddReportProject();
  for (const bool si : {false, true}) {
    EKorvaneProject::SetUnits(si);
    for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
      const std::string trace = Trace(format);
      for (const ExpectedLines& expected : kExpected) {
        const std::vector<std::string> section =
            ReportTest::SectionTexts(trace, kHeadingMark, expected.analysis);
        ASSERT_FALSE(section.empty()) << expected.analysis;
        for (const std::string& line : si ? expected.si : expected.us) {
          EXPECT_TRUE(ReportTest::Has(section, line))
              << expected.analysis << ": " << line << (si ? " SI" : "");
        }
      }
    }
  }
}

// The fixture's riprap against case R of the lining engine; the verdicts in print order.
TEST_F(LiningReportTest, TheRiprapPrintsCaseRsResultsInOrder) {
  ReadFixture();
  const std::vector<std::string> section = Section(ReportFormat::kRtf, "Riprap on the ditch");
  // Printed with three decimals: within half a unit of the last.
  EXPECT_NEAR(ValueAfter(section, "Manning's n: "), 0.066263, 0.0005);
  EXPECT_NEAR(ValueAfter(section, "Relative Flow Depth: "), 2.168, 0.005);
  EXPECT_NEAR(ValueAfter(section, "Maximum Shear Stress on the Channel Bottom: "), 2.10882,
              2.10882 * 0.005);
  EXPECT_NEAR(ValueAfter(section, "Permissible Shear Stress on the Channel Bottom: "), 2.50549,
              2.50549 * 0.005);
  const std::vector<std::string> order = {"channel bottom is stable",
                                          "Channel Side Shear Results",
                                          "side of channel is stable",
                                          "Channel Bend Shear Results",
                                          "bottom of bend of the channel is NOT stable",
                                          "Channel Bend Side Shear Results",
                                          "Channel Lining Stability Results",
                                          "the channel is NOT stable",
                                          "Channel Summary",
                                          "Name of Selected Channel: Roadside ditch"};
  auto at = section.begin();
  for (const std::string& line : order) {
    at = std::find(at, section.end(), line);
    ASSERT_NE(at, section.end()) << line;
  }
  // The misspelt names of the design manual's parameters are mended.
  EXPECT_GT(ValueAfter(section, "Reynolds Number: "), 0.0);
  // F* from the Reynolds-based safety factor 1.009087 of case R: (1.009087 - 0.772) / 4.854369.
  EXPECT_NEAR(ValueAfter(section, "Shields Parameter: "), 0.048840, 0.0005);
}

// A gabion prints the permissible shear from its rock size and the one from its mattress
// thickness, each its own value at the dialog's three decimals.
TEST_F(LiningReportTest, TheGabionPrintsThePermissibleShearOfItsRockAndOfItsMattress) {
  AddReportProject();
  ELiningCalcs gabion;
  for (const ZovCalcs::EZovCalcs* analysis : ReportTest::ProjectAnalyses()) {
    if (analysis->GetName() == "Gabion mattress") {
      gabion = *static_cast<const ELiningCalcs*>(analysis);
    }
  }
  ASSERT_TRUE(LiningCalcs::ComputeCollectingMessages(gabion).computed);
  const double rock = gabion.Gabion().m_rockPermissibleShear;
  const double mattress = gabion.Gabion().m_mattressPermissibleShear;
  ASSERT_GT(std::abs(rock - mattress), 0.01);
  const std::vector<std::string> section = Section(ReportFormat::kPdf, "Gabion mattress");
  EXPECT_NEAR(ValueAfter(section, "Permissible Shear Stress on Riprap: "), rock, 0.0005);
  EXPECT_NEAR(ValueAfter(section, "Permissible Shear Stress on Mat Thickness: "), mattress, 0.0005);
}

// The product's user-supplied n is printed once, among the inputs, in both formats; a
// rectangle has no side block and, without a radius, no bend block; no riprap starts a new
// page after its side verdict.
TEST_F(LiningReportTest, BlocksFollowTheLining) {
  AddReportProject();
  // The lines up to the channel summary: the embedded channel prints its own n.
  const auto count = [](const std::vector<std::string>& lines, const std::string& start) {
    const auto summary = std::find(lines.begin(), lines.end(), "Channel Summary");
    return std::count_if(lines.begin(), summary,
                         [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
  };
  EXPECT_EQ(count(Section(ReportFormat::kRtf, "Turf mat"), "Manning's n: "), 1);
  EXPECT_EQ(count(Section(ReportFormat::kPdf, "Turf mat"), "Manning's n: "), 1);
  const std::vector<std::string> rectangle = Section(ReportFormat::kPdf, "Rectangle riprap");
  EXPECT_FALSE(ReportTest::Has(rectangle, "Channel Side Shear Results"));
  EXPECT_FALSE(ReportTest::Has(rectangle, "Channel Bend Shear Results"));

  const std::string pdf = Trace(ReportFormat::kPdf);
  const std::size_t riprap = pdf.find("Channel Lining Analysis: Riprap on the ditch");
  const std::size_t verdict = pdf.find("TextOut \"side of channel is stable\"", riprap);
  ASSERT_NE(verdict, std::string::npos);
  EXPECT_GT(pdf.find("NewPage", verdict), pdf.find("Channel Bend Shear Results", verdict));
  const std::size_t rectangleAt = pdf.find("Channel Lining Analysis: Rectangle riprap");
  const std::size_t rectangleEnd = pdf.find("Channel Lining Analysis: ", rectangleAt + 1);
  const std::string rectangleTrace = pdf.substr(rectangleAt, rectangleEnd - rectangleAt);
  EXPECT_EQ(rectangleTrace.find("Channel Side Shear"), std::string::npos);
  EXPECT_EQ(rectangleTrace.substr(0, rectangleTrace.find("Channel Analysis: ")).find("NewPage"),
            std::string::npos);
  EXPECT_EQ(Trace(ReportFormat::kRtf).find("NewPage\nBeginTab\nTextOut \"Channel Bend"),
            std::string::npos);
}

TEST_F(LiningReportTest, TheReportComputesOnCopiesAndLeavesTheProjectUnchanged) {
  AddReportProject();
  const std::string before = ReportTest::WrittenProject();
  Trace(ReportFormat::kPdf);
  Trace(ReportFormat::kRtf);
  EXPECT_EQ(ReportTest::WrittenProject(), before);
  const auto* ditch = EKorvaneProject::GetCalc<EChannelCalcs>(0, ZovCalcs::CHANNEL);
  ASSERT_NE(ditch, nullptr);
  EXPECT_EQ(ditch->GetManningsN(), 0.035);
  EXPECT_NE(before.find("MANNINGS             0.035000"), std::string::npos);
  EXPECT_EQ(EKorvaneProject::GetCalc<ELiningCalcs>(1, ZovCalcs::LINING)->Riprap().m_manningsN, 0.0);
}

// A lining whose input is missing prints the dialog's note in place of results, never
// zeros or verdicts; codes outside their lists print as unknown codes, and a lining type
// outside the four goes straight to the channel summary.
TEST_F(LiningReportTest, FailuresAndValuesOutsideTheListsPrintWhatTheCopyHolds) {
  ELiningCalcs& riprap = AddLining("Odd riprap", LiningCalcs::RIPRAP);
  riprap.Riprap().m_shapeFactor = 7;
  ELiningCalcs& grass = AddLining("Odd grass", LiningCalcs::VEGETATION);
  grass.Vegetation().m_condition = 9;
  grass.Vegetation().m_growthForm = -1;
  grass.Vegetation().m_cohesive = true;
  grass.Vegetation().m_soilClass = 12;
  ELiningCalcs& product = AddLining("Odd product", LiningCalcs::RECP);
  product.Product().m_recpType = 5;
  AddLining("Odd type", 6);
  const std::string trace = Trace(ReportFormat::kRtf);

  const std::vector<std::string> odd = ReportTest::SectionTexts(trace, kHeadingMark, "Odd riprap");
  for (const char* line : {"Riprap Shape is (unknown code 7)", "D50: 0.000 ft", "Lining Results"}) {
    EXPECT_TRUE(ReportTest::Has(odd, line)) << line;
  }
  EXPECT_TRUE(ReportTest::Has(odd, LiningCalcs::kGeometryNote) ||
              ReportTest::Has(odd, LiningCalcs::kIncompleteNote));
  for (const char* line :
       {"Manning's n: 0.000", "channel bottom is NOT stable", "the channel is NOT stable"}) {
    EXPECT_FALSE(ReportTest::Has(odd, line)) << line;
  }
  const std::vector<std::string> oddGrass =
      ReportTest::SectionTexts(trace, kHeadingMark, "Odd grass");
  for (const char* line :
       {"Vegetation Condition is (unknown code 9)",
        "Growth Form of Vegetation is (unknown code -1)", "Soil Class is (unknown code 12)"}) {
    EXPECT_TRUE(ReportTest::Has(oddGrass, line)) << line;
  }
  const std::vector<std::string> oddProduct =
      ReportTest::SectionTexts(trace, kHeadingMark, "Odd product");
  EXPECT_TRUE(ReportTest::Has(oddProduct, "RECP is (unknown code 5)"));
  EXPECT_TRUE(ReportTest::Has(oddProduct, "Manning's n range: "));
  const std::vector<std::string> oddType =
      ReportTest::SectionTexts(trace, kHeadingMark, "Odd type");
  ASSERT_GE(oddType.size(), 5u);
  EXPECT_EQ(oddType[3], "Channel Lining Type: (unknown code 6)");
  EXPECT_EQ(oddType[4], "Channel Summary");
}

TEST_F(LiningReportTest, TracesMatchTheReferencesOfRiprapInUSAndVegetationInSI) {
  ReadFixture();
  EKorvaneProject::SetTitle("Ditch Linings");
  EKorvaneProject::SetDesigner("J. Ortiz");
  EKorvaneProject::SetDate(OleDate::FromCalendarDay(3, 5, 2013));
  struct TraceCase {
    const char* analysis;
    bool si;
    ReportFormat format;
    const char* reference;
  };
  const TraceCase cases[] = {
      {"Riprap on the ditch", false, ReportFormat::kRtf, "report/lining_riprap_us_rtf.trace"},
      {"Grass swale", true, ReportFormat::kPdf, "report/lining_vegetation_si_pdf.trace"},
  };
  for (const TraceCase& c : cases) {
    EKorvaneProject::SetUnits(c.si);
    Report::ERecordingReportEngine engine(c.format);
    Report::EReportGenerator report(engine);
    std::vector<const ZovCalcs::EZovCalcs*> analyses;
    for (const ZovCalcs::EZovCalcs* analysis : ReportTest::ProjectAnalyses()) {
      if (analysis->GetName() == c.analysis) {
        analyses.push_back(analysis);
      }
    }
    std::string path;
    ASSERT_TRUE(report.CreateReport(analyses, m_folder.File(c.analysis), false, path));
    ReportTest::ExpectTraceMatchesReference(engine.Trace(), c.reference);
  }
}

namespace {

class LiningReportFormats : public LiningReportTest,
                            public ::testing::WithParamInterface<ReportTest::FormatCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, LiningReportFormats,
                         ::testing::ValuesIn(ReportTest::kFormatCases), ReportTest::FormatCaseName);

// Riprap of D50 0.5 ft at S 0.05 and 4.1136 cfs on a bench rising 1 ft over 200 ft: the depth
// in the main channel is printed and the deeper one, whose n of 11.124 lies beyond the range of
// n, is named with that n in place, in both formats and unit systems.
TEST_P(LiningReportFormats, ADeeperDepthWithAnNBeyondTheRangeIsNamed) {
  const ReportTest::FormatCase c = GetParam();
  const CompoundSectionHand::GroundLine riseAndFlat{
      "RiseAndFlat", {0, 6, 206, 209, 213, 216, 246, 255}, {4, 2, 1, 0, 0, 1, 1, 4}};
  ELiningCalcs& lining = AddLining("Bench stone", LiningCalcs::RIPRAP);
  CompoundLiningHand::MakeDesign(lining,
                                 {&riseAndFlat, CompoundLiningHand::kRiprap, 0.5, 0.05, 4.1136});
  EKorvaneProject::SetUnits(c.si);
  ELiningCalcs computed = lining;
  ASSERT_TRUE(computed.ComputeData(true));
  const std::string note = LiningCalcs::BeyondRangeDepthsNote(computed);
  EXPECT_NE(note.find("(n 11.124)"), std::string::npos) << note;
  const std::string text = ReportTest::Collapsed(DocumentText(c.format));
  EXPECT_NE(text.find(ReportTest::Collapsed(note)), std::string::npos) << text;
}

// The document's text, as pdftotext or unrtf read it, holds the lines and values.
TEST_P(LiningReportFormats, TheDocumentShowsTheLinesAndValues) {
  const ReportTest::FormatCase c = GetParam();
  AddReportProject();
  EKorvaneProject::SetUnits(c.si);
  std::string path;
  ASSERT_TRUE(Report::WriteReport(ReportTest::ProjectAnalyses(), c.format,
                                  m_folder.File("Lining Report"), false, path));
  const std::string text = ReportTest::Collapsed(
      c.format == ReportFormat::kPdf ? ReportTest::PdfText(path) : ReportTest::RtfText(path));
  for (const ExpectedLines& expected : kExpected) {
    for (const std::string& line : c.si ? expected.si : expected.us) {
      if (line.rfind("\\n", 0) != 0) {
        EXPECT_NE(text.find(ReportTest::Collapsed(line)), std::string::npos)
            << expected.analysis << ": " << line;
      }
    }
  }
  const std::string marker = "Channel Lining Analysis: Riprap on the ditch";
  double n = 0.0;
  std::string unit;
  ASSERT_TRUE(ReportTest::ReadValue(text, marker, "Manning's n: ", n, unit));
  EXPECT_NEAR(n, 0.066263, 0.0005);
  double depth = 0.0;
  ASSERT_TRUE(ReportTest::ReadValue(text, marker, "Relative Flow Depth: ", depth, unit));
  EXPECT_NEAR(depth, 2.168, 0.005);
  const std::size_t turfMat = text.find("Channel Lining Analysis: Turf mat");
  const int manningsLines = ReportTest::CountOccurrences(
      text.substr(turfMat, text.find("Channel Summary", turfMat) - turfMat), "Manning's n: ");
  EXPECT_EQ(manningsLines, 1);
}

// Every lining type prints the channel's flow at its own n as its dialog shows it (the
// riprap and the gabion deeper than the channel's entered n of 0.035 gives), and a lining
// that no depth suits prints why in place of its results.
TEST_P(LiningReportFormats, EachLiningPrintsTheFlowAtItsOwnNOrWhyItHasNone) {
  const ReportTest::FormatCase c = GetParam();
  AddReportProject();
  ELiningCalcs& shallow = AddLining("Shallow stone", LiningCalcs::RIPRAP);
  // No depth in Bathurst's range carries as little as 0.05 cfs over 1 ft stone.
  LiningTest::MakeTrapezoid(shallow.OwnChannel(), 4.0, 3.0, 0.02, 0.05);
  shallow.Riprap().m_d50 = 1.0;
  EKorvaneProject::SetUnits(c.si);
  const std::string text = DocumentText(c.format);
  const double length = c.si ? 0.3048 : 1.0;  // m or ft per ft

  struct FlowCase {
    const char* analysis;
    bool deeperThanTheChannel;
  };
  for (const FlowCase& flowCase :
       {FlowCase{"Riprap on the ditch", true}, FlowCase{"Grass swale", false},
        FlowCase{"Turf mat", false}, FlowCase{"Gabion mattress", true}}) {
    ELiningCalcs dialog;
    for (const ZovCalcs::EZovCalcs* analysis : ReportTest::ProjectAnalyses()) {
      if (analysis->GetName() == flowCase.analysis) {
        dialog = *static_cast<const ELiningCalcs*>(analysis);
      }
    }
    // The channel analysis's own n gives another depth: the one the shears do not use.
    ChannelCalcs::EChannelCalcs channel =
        dialog.GetSelChannel() == LiningCalcs::kOwnChannel
            ? dialog.OwnChannel()
            : *EKorvaneProject::GetCalc<EChannelCalcs>(dialog.GetSelectedChannelIndex(),
                                                       ZovCalcs::CHANNEL);
    ASSERT_TRUE(channel.Calculate(true));
    ASSERT_TRUE(LiningCalcs::ComputeCollectingMessages(dialog).computed) << flowCase.analysis;
    const LiningCalcs::ELiningBaseCalcs& lining =
        dialog.GetLiningType() == LiningCalcs::RIPRAP       ? dialog.Riprap()
        : dialog.GetLiningType() == LiningCalcs::VEGETATION ? dialog.Vegetation()
        : dialog.GetLiningType() == LiningCalcs::RECP
            ? static_cast<const LiningCalcs::ELiningBaseCalcs&>(dialog.Product())
            : dialog.Gabion();
    const std::string marker = std::string("Channel Lining Analysis: ") + flowCase.analysis;
    const struct {
      const char* label;
      double us;
      double factor;
      const char* unit;
    } values[] = {
        {"Depth: ", lining.m_depth, length, c.si ? "m" : "ft"},
        {"Area of Flow: ", lining.m_area, length * length, c.si ? "m^2" : "ft^2"},
        {"Top Width: ", lining.m_topWidth, length, c.si ? "m" : "ft"},
        {"Wetted Perimeter: ", lining.m_wettedPerimeter, length, c.si ? "m" : "ft"},
        {"Average Velocity: ", lining.m_velocity, length, c.si ? "m/s" : "ft/s"},
        {"Hydraulic Radius: ", lining.m_hydraulicRadius, length, c.si ? "m" : "ft"},
    };
    for (const auto& value : values) {
      double printed = 0.0;
      std::string unit;
      ASSERT_TRUE(ReportTest::ReadValue(text, marker, value.label, printed, unit))
          << flowCase.analysis << ": " << value.label;
      EXPECT_NEAR(printed, value.us * value.factor, 0.0005) << flowCase.analysis << value.label;
      EXPECT_EQ(unit, value.unit) << flowCase.analysis << value.label;
    }
    if (flowCase.deeperThanTheChannel) {
      EXPECT_GT(lining.m_depth, channel.GetChannelDepth() + 0.1) << flowCase.analysis;
    }
  }

  const std::size_t at = text.find("Channel Lining Analysis: Shallow stone");
  ASSERT_NE(at, std::string::npos);
  const std::string failed = text.substr(at, text.find("Channel Summary", at) - at);
  EXPECT_NE(failed.find("The stone is too large for this flow"), std::string::npos) << failed;
  for (const char* result :
       {"Calculated Safety Factor", "Depth: ", "Manning's n: ", "Relative Flow Depth", "stable"}) {
    EXPECT_EQ(failed.find(result), std::string::npos) << result;
  }
}

// A lining on its own channel prints the channel at the lining's depth twice, above its
// results and in its channel summary: each value one line alike in both, in either format
// and unit system.
TEST_F(LiningReportTest, TheChannelSummarySaysTheLiningsChannelValuesAlike) {
  ReadFixture();
  for (const bool si : {false, true}) {
    EKorvaneProject::SetUnits(si);
    for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
      SCOPED_TRACE(std::string(si ? "SI " : "U.S. ") +
                   (format == ReportFormat::kPdf ? "PDF" : "RTF"));
      const std::vector<std::string> section = Section(format, "Grass swale");
      ASSERT_TRUE(ReportTest::Has(section, "Report for channel: Channel Analysis"));
      for (const std::string label :
           {"Depth: ", "Area of Flow: ", "Top Width: ", "Wetted Perimeter: ", "Hydraulic Radius: ",
            "Average Velocity: "}) {
        std::vector<std::string> lines;
        std::copy_if(section.begin(), section.end(), std::back_inserter(lines),
                     [&label](const std::string& line) { return line.rfind(label, 0) == 0; });
        ASSERT_EQ(lines.size(), 2u) << label;
        EXPECT_EQ(lines[0], lines[1]);
      }
    }
  }
}

// The riprap's shear velocity is a velocity: (g d S)^0.5 from the depth at the lining's n
// (case R: 1.6898 ft on 0.02), 1.0432 ft/s or 0.3180 m/s, printed with its unit.
TEST_P(LiningReportFormats, TheShearVelocityPrintsAsAVelocity) {
  const ReportTest::FormatCase c = GetParam();
  ReadFixture();
  EKorvaneProject::SetUnits(c.si);
  ELiningCalcs riprap;
  for (const ZovCalcs::EZovCalcs* analysis : ReportTest::ProjectAnalyses()) {
    if (analysis->GetName() == "Riprap on the ditch") {
      riprap = *static_cast<const ELiningCalcs*>(analysis);
    }
  }
  ASSERT_TRUE(LiningCalcs::ComputeCollectingMessages(riprap).computed);
  const double depth = riprap.Riprap().m_depth;
  ASSERT_NEAR(depth, 1.6898, 0.0001);
  const double shearVelocity = std::sqrt(32.2 * depth * 0.02) * (c.si ? 0.3048 : 1.0);
  double printed = 0.0;
  std::string unit;
  ASSERT_TRUE(ReportTest::ReadValue(DocumentText(c.format),
                                    "Channel Lining Analysis: Riprap on the ditch", "V*: ", printed,
                                    unit));
  EXPECT_NEAR(printed, shearVelocity, 0.0005);
  EXPECT_EQ(unit, c.si ? "m/s" : "ft/s");
}

// A steep ditch (B 2 ft, Z 3, S 0.08, typed n 0.035) with 1-ft riprap computed at 10 cfs
// and then given 1 cfs, which the stone is too large for: the report prints the reason, no
// depth or shear of the lining, and the channel with the n it was entered with, never the
// lining's n of 10 cfs. A ditch that two depths suit names the shallower one.
TEST_P(LiningReportFormats, ARefusedLiningPrintsNothingOfAnEarlierResult) {
  const ReportTest::FormatCase c = GetParam();
  ELiningCalcs& refused = AddLining("Refused stone", LiningCalcs::RIPRAP);
  LiningTest::MakeTrapezoid(refused.OwnChannel(), 2.0, 3.0, 0.08, 10.0);
  refused.OwnChannel().SetManningsN(0.035);
  refused.Riprap().m_d50 = 1.0;
  ASSERT_TRUE(refused.ComputeData(true));
  const double linedN = refused.GetLiningManningsN();
  refused.OwnChannel().SetFlow(1.0);
  ELiningCalcs& twoDepths = AddLining("Two depths", LiningCalcs::RIPRAP);
  LiningTest::MakeTrapezoid(twoDepths.OwnChannel(), 4.0, 3.0, 0.05, 35.0);
  twoDepths.Riprap().m_d50 = 0.5;
  EKorvaneProject::SetUnits(c.si);
  const std::string text = DocumentText(c.format);

  const std::size_t at = text.find("Channel Lining Analysis: Refused stone");
  ASSERT_NE(at, std::string::npos);
  const std::size_t summary = text.find("Channel Summary", at);
  const std::string lining = text.substr(at, summary - at);
  EXPECT_NE(lining.find("The stone is too large for this flow"), std::string::npos) << lining;
  for (const char* result :
       {"Depth: ", "Area of Flow: ", "Average Velocity: ", "Shear Stress", "Manning's n: "}) {
    EXPECT_EQ(lining.find(result), std::string::npos) << result;
  }
  const std::string channel =
      text.substr(summary, text.find("Channel Lining Analysis", summary) - summary);
  EXPECT_EQ(channel.find(TextHelpers::FixedToText(linedN, 4)), std::string::npos) << channel;
  double n = 0.0;
  std::string unit;
  ASSERT_TRUE(
      ReportTest::ReadValue(text.substr(summary), "Report for channel", "Manning's n: ", n, unit));
  EXPECT_NEAR(n, 0.035, 1e-9);

  EXPECT_NE(ReportTest::Collapsed(text).find(
                c.si ? "A shallower depth also satisfies the lining's relations: 0.30415 m"
                     : "A shallower depth also satisfies the lining's relations: 0.9979 ft"),
            std::string::npos);
}

// The steep ditch computed at 10 cfs, saved and read again, then given 1 cfs in its own
// channel's dialog (which computes it at the lining's n it shows): the report prints the
// channel with the n it was entered with and its depth for 1 cfs at that n, in both formats.
TEST_P(LiningReportFormats, AReopenedRefusedLiningPrintsItsChannelAtItsEnteredN) {
  const ReportTest::FormatCase c = GetParam();
  ELiningCalcs& refused = AddLining("Refused stone", LiningCalcs::RIPRAP);
  LiningTest::MakeTrapezoid(refused.OwnChannel(), 2.0, 3.0, 0.08, 10.0);
  refused.Riprap().m_d50 = 1.0;
  ASSERT_TRUE(refused.ComputeData(true));
  const double linedN = refused.GetLiningManningsN();
  const std::string saved = TestSupport::WrittenProject();
  EKorvaneProject::ResetAll();
  RegisterCalculatorTypes();
  TestSupport::ScratchFile in(saved);
  ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  ELiningCalcs& reopened = *EKorvaneProject::GetCalc<ELiningCalcs>(0, ZovCalcs::LINING);
  reopened.OwnChannel().SetFlow(1.0);
  ASSERT_TRUE(reopened.OwnChannel().Calculate(true));
  EKorvaneProject::SetUnits(c.si);
  const std::string text = DocumentText(c.format);

  const std::size_t summary = text.find("Channel Summary");
  ASSERT_NE(summary, std::string::npos);
  EXPECT_NE(text.substr(0, summary).find("The stone is too large for this flow"),
            std::string::npos);
  const std::string channel = text.substr(summary);
  EXPECT_EQ(channel.find(TextHelpers::FixedToText(linedN, 4)), std::string::npos) << channel;
  double n = 0.0;
  std::string unit;
  ASSERT_TRUE(ReportTest::ReadValue(channel, "Report for channel", "Manning's n: ", n, unit));
  EXPECT_NEAR(n, 0.035, 1e-9);
  EChannelCalcs atEnteredN;
  LiningTest::MakeTrapezoid(atEnteredN, 2.0, 3.0, 0.08, 1.0);
  ASSERT_TRUE(atEnteredN.Calculate(true));
  double depth = 0.0;
  ASSERT_TRUE(ReportTest::ReadValue(channel, "Result Parameters", "Depth: ", depth, unit));
  const double length = c.si ? 0.3048 : 1.0;  // m or ft per ft
  EXPECT_NEAR(depth, atEnteredN.GetChannelDepth() * length, 0.0005);
  EXPECT_EQ(unit, c.si ? "m" : "ft");
}

// Grass on the benches on both sides at S 0.02 and 7.708 cfs takes 1.024 ft on the benches,
// where the channel at the lining's n carries the flow at 0.662 ft too: the channel summary
// shows the channel at the lining's depth, its flow as given, its maximum shear 62.4 x 0.02
// x 1.024 lb/ft^2 and its velocity the flow over its area there, in both formats and units.
TEST_P(LiningReportFormats, TheChannelSummaryShowsTheChannelAtTheLiningsDepth) {
  const ReportTest::FormatCase c = GetParam();
  ELiningCalcs& grass = AddLining("Grass benches", LiningCalcs::VEGETATION);
  CompoundLiningHand::MakeDesign(
      grass, {&CompoundSectionHand::kBothBenches, CompoundLiningHand::kGrass, 0.0, 0.02, 7.708});
  ELiningCalcs computed = grass;
  ASSERT_TRUE(computed.ComputeData(true));
  const double liningDepth = computed.GetLiningDepth();
  ASSERT_NEAR(liningDepth, 1.024, 0.0006);
  const CompoundSectionHand::Wet wet =
      CompoundSectionHand::WetAt(CompoundSectionHand::kBothBenches, liningDepth);
  EKorvaneProject::SetUnits(c.si);
  const std::string text = DocumentText(c.format);
  const std::size_t summary = text.find("Channel Summary");
  ASSERT_NE(summary, std::string::npos);
  const std::string channel = text.substr(summary);
  const double length = c.si ? 0.3048 : 1.0;    // m or ft per ft
  const double shear = c.si ? 47.880259 : 1.0;  // N/m^2 or lb/ft^2 per lb/ft^2
  std::string unit;
  double depth = 0.0;
  ASSERT_TRUE(ReportTest::ReadValue(channel, "Result Parameters", "Depth: ", depth, unit));
  EXPECT_NEAR(depth, liningDepth * length, 0.0005) << channel;
  double flow = 0.0;
  ASSERT_TRUE(ReportTest::ReadValue(channel, "Input Parameters", "Flow: ", flow, unit));
  EXPECT_NEAR(flow, 7.708 * (c.si ? 0.028316847 : 1.0), 0.0005);
  double velocity = 0.0;
  ASSERT_TRUE(
      ReportTest::ReadValue(channel, "Result Parameters", "Average Velocity: ", velocity, unit));
  EXPECT_NEAR(velocity, 7.708 / wet.area * length, 0.0005);
  double maxShear = 0.0;
  ASSERT_TRUE(ReportTest::ReadValue(channel, "Result Parameters",
                                    "Calculated Max Shear Stress: ", maxShear, unit));
  EXPECT_NEAR(maxShear, 62.4 * 0.02 * liningDepth * shear, 0.0005 * shear);
}

// The design block prints the section the lining's depth was found in, as the dialog shows
// it above the depth: a trapezoid's width and side slopes, from which the area printed at
// that depth follows; a rectangle's width; nothing of the kind for a cross section, which
// has none. It says plainly whether the design flow is the one the channel is given or the
// one it carries at its given depth. The PDF and the RTF print the same words and numbers.
TEST_F(LiningReportTest, TheDesignBlockPrintsTheSectionAndWhereItsFlowComesFrom) {
  ELiningCalcs& ditch = AddLining("Ditch of two depths", LiningCalcs::RIPRAP);
  LiningTest::MakeTrapezoid(ditch.OwnChannel(), 4.0, 3.0, 0.05, 35.0);
  ditch.Riprap().m_d50 = 0.5;
  ELiningCalcs& rectangle = AddLining("Rectangle given its depth", LiningCalcs::RIPRAP);
  LiningTest::MakeTrapezoid(rectangle.OwnChannel(), 6.0, 0.0, 0.01, 0.0);
  rectangle.OwnChannel().SetChannelType(ChannelCalcs::RECTANGULAR);
  rectangle.OwnChannel().SetSolveForIndex(0);
  rectangle.OwnChannel().SetChannelDepth(1.5);
  rectangle.Riprap().m_d50 = 0.5;
  ELiningCalcs& section = AddLining("Cross section", LiningCalcs::RIPRAP);
  EChannelCalcs& own = section.OwnChannel();
  LiningTest::MakeCrossSection(own);
  section.Riprap().m_d50 = 0.5;

  struct Block {
    const char* analysis;
    std::vector<std::string> lines;   // in the design block
    std::vector<std::string> absent;  // from it
  };
  const Block blocks[] = {
      {"Ditch of two depths",
       {"Channel Shape: Trapezoidal", "Side Slope 1 (Z1): 3.0000 H : 1V",
        "Side Slope 2 (Z2): 3.0000 H : 1V", "Channel Width: 4.0000 ft",
        "Channel Slope: 0.0500 ft/ft", "Design Flow: 35.0000 cfs",
        "Design flow: the flow the channel is given"},
       {"Pipe Diameter", "given depth"}},
      {"Rectangle given its depth",
       {"Channel Shape: Rectangular", "Channel Width: 6.0000 ft",
        "Design flow: the flow the channel carries at its given depth of 1.5000 ft"},
       {"Side Slope", "Pipe Diameter", "the flow the channel is given"}},
      {"Cross section",
       {"Channel Shape: Custom Cross Section", "Design flow: the flow the channel is given"},
       {"Side Slope", "Channel Width", "Pipe Diameter"}},
  };
  std::vector<std::string> designs;
  for (const ReportFormat format : {ReportFormat::kPdf, ReportFormat::kRtf}) {
    const std::string text = DocumentText(format);
    std::string design;
    for (const Block& block : blocks) {
      SCOPED_TRACE(std::string(block.analysis) +
                   (format == ReportFormat::kPdf ? " in the PDF" : " in the RTF"));
      const std::size_t at = text.find("Design Channel and Flow",
                                       text.find(std::string("Analysis: ") + block.analysis));
      ASSERT_NE(at, std::string::npos);
      const std::string part = text.substr(at, text.find("Lining Results", at) - at);
      for (const std::string& line : block.lines) {
        EXPECT_NE(part.find(line), std::string::npos) << line << " in " << part;
      }
      for (const std::string& line : block.absent) {
        EXPECT_EQ(part.find(line), std::string::npos) << line << " in " << part;
      }
      design += part;
    }
    designs.push_back(design);

    // The ditch's area at the lining's depth follows from its section: B y + Z y^2, within
    // what the depth's three decimals leave open.
    const std::string marker = "Analysis: Ditch of two depths";
    double width = 0.0;
    double z1 = 0.0;
    double z2 = 0.0;
    double depth = 0.0;
    double area = 0.0;
    std::string unit;
    ASSERT_TRUE(ReportTest::ReadValue(text, marker, "Channel Width: ", width, unit));
    ASSERT_TRUE(ReportTest::ReadValue(text, marker, "Side Slope 1 (Z1): ", z1, unit));
    ASSERT_TRUE(ReportTest::ReadValue(text, marker, "Side Slope 2 (Z2): ", z2, unit));
    ASSERT_TRUE(ReportTest::ReadValue(text, marker, "Depth: ", depth, unit));
    ASSERT_TRUE(ReportTest::ReadValue(text, marker, "Area of Flow: ", area, unit));
    EXPECT_NEAR(depth, 1.211, 0.0006);
    EXPECT_NEAR(area, width * depth + 0.5 * (z1 + z2) * depth * depth,
                0.0005 * (width + (z1 + z2) * depth) + 0.0005);

    // The depth the rectangle is given reads as its channel summary prints it.
    double given = 0.0;
    ASSERT_TRUE(ReportTest::ReadValue(text.substr(text.find("Analysis: Rectangle given its depth")),
                                      "Report for channel", "Depth: ", given, unit));
    EXPECT_EQ(TextHelpers::FixedToText(given, 4), "1.5000");
  }
  // Both formats print the same words and numbers (a page break aside).
  ASSERT_EQ(designs.size(), 2u);
  for (const std::string& line : {std::string("Channel Width: 4.0000 ft"),
                                  std::string("Design flow: the flow the channel carries at its "
                                              "given depth of 1.5000 ft")}) {
    EXPECT_EQ(ReportTest::CountOccurrences(designs[0], line),
              ReportTest::CountOccurrences(designs[1], line))
        << line;
  }
}

// A lining on a pipe that cannot carry its flow (1 ft, n 0.013, S 0.01: some 3.8 cfs at most,
// given 100) prints that the channel failed and why, as the dialog says it, never that the
// channel is still to be computed.
TEST_P(LiningReportFormats, ALiningOnAChannelThatFailsPrintsWhy) {
  const ReportTest::FormatCase c = GetParam();
  ELiningCalcs& lining = AddLining("Pipe lining", LiningCalcs::RIPRAP);
  ChannelCalcs::EChannelCalcs& pipe = lining.OwnChannel();
  pipe.SetChannelType(ChannelCalcs::CIRCULAR);
  pipe.SetPipeDiameter(1.0);
  pipe.SetManningsN(0.013);
  pipe.SetLongSlope(0.01);
  pipe.SetFlow(100.0);
  lining.Riprap().m_d50 = 0.5;
  EKorvaneProject::SetUnits(c.si);
  const std::string text = DocumentText(c.format);
  EXPECT_NE(text.find("The channel's computation failed: No depth of this channel carries the "
                      "flow entered."),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find(LiningCalcs::kGeometryNote), std::string::npos) << text;
}

// A reach of the radius that stands for a straight one (999999999 ft) prints that it is
// straight, in either unit system, never the number (304799999.695 m).
TEST_F(LiningReportTest, AStraightReachSaysSoInPlaceOfItsRadius) {
  ELiningCalcs& lining = AddLining("Straight", LiningCalcs::RIPRAP);
  lining.Riprap().m_d50 = 0.5;
  lining.Riprap().m_curvatureRadius = 999999999.0;
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "U.S.");
    EKorvaneProject::SetUnits(si);
    const std::vector<std::string> lines = Section(ReportFormat::kRtf, "Straight");
    EXPECT_TRUE(ReportTest::Has(lines, "Curvature Radius: none, the reach is straight"))
        << ::testing::PrintToString(lines);
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find("99999"), std::string::npos) << line;
      EXPECT_EQ(line.find("a large number"), std::string::npos) << line;
      EXPECT_EQ(line.find("3047999"), std::string::npos) << line;
    }
  }
  EKorvaneProject::SetUnits(false);
}

// The closing blocks of the riprap section: the filter design from the riprap down to the
// soil with its gradation tables, the channel and weir that the structure's values come
// from, the class block of a profile without classes, structure types without blocks,
// and the project left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/protection/FilterCalcs.h"
#include "calcs/protection/GeotextileCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "core/KorvaneProject.h"
#include "report/ReportGenerator.h"
#include "tests/calcs/protection/LiningTestSupport.h"
#include "tests/calcs/protection/RiprapTestSupport.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/RiprapReportFixture.h"

using KorvaneProject::EKorvaneProject;
using Report::ReportFormat;
using RiprapCalcs::ERiprapCalcs;
using RiprapCalcs::FilterCalcs::EFilterBaseCalcs;
using RiprapCalcs::FilterCalcs::EFilterCalcs;
using RiprapReportTest::AddBendRevetment;
using RiprapReportTest::AddRiprap;
using RiprapReportTest::Has;
using RiprapReportTest::InOrder;

namespace {

using Curve = std::vector<std::pair<double, double>>;

// Grain sizes in inches against percent finer: the filter engine's soil and granular
// filter, a coarser filter and the riprap.
const Curve kSoil = {{0.0004, 10}, {0.002, 30}, {0.004, 60}, {0.008, 90}};
const Curve kFirstFilter = {{0.01, 10}, {0.03, 30}, {0.05, 60}, {0.08, 90}};
const Curve kSecondFilter = {{0.1, 10}, {0.3, 30}, {0.5, 60}, {0.8, 90}};
const Curve kRiprap = {{2, 10}, {6, 30}, {10, 60}, {16, 90}};

void SetCurve(EFilterBaseCalcs& item, const Curve& points) {
  XYSeries::EXYSeries& curve = item.GradationCurve();
  curve.Clear();
  for (const auto& [size, percent] : points) {
    curve.AddPoint(size, percent, "");
  }
}

EFilterBaseCalcs& AddLayer(EFilterCalcs& filter, int type, const std::string& name,
                           double conductivity) {
  EFilterBaseCalcs& layer = filter.AddLayer(type);
  layer.SetName(name);
  layer.m_conductivity = conductivity;
  return layer;
}

// Each item rests on the one before it: the soil first, the riprap last.
void Stack(EFilterCalcs& filter, const std::vector<EFilterBaseCalcs*>& items) {
  filter.RenumberItems();
  for (std::size_t i = 1; i < items.size(); ++i) {
    items[i]->m_baseId = items[i - 1]->m_index;
  }
  filter.LinkLayers();
}

// The filter engine's granular case: "Granular Filter 1" on the soil, "Granular Filter 2"
// on it, the riprap on the second.
void AddGranularFilters(ERiprapCalcs& riprap) {
  EFilterCalcs& filter = riprap.Filter();
  SetCurve(filter.Soil(), kSoil);
  filter.Soil().m_conductivity = 0.001;
  EFilterBaseCalcs& first = AddLayer(filter, EFilterBaseCalcs::GRANULAR, "Granular Filter 1", 0.01);
  SetCurve(first, kFirstFilter);
  EFilterBaseCalcs& second = AddLayer(filter, EFilterBaseCalcs::GRANULAR, "Granular Filter 2", 0.1);
  SetCurve(second, kSecondFilter);
  SetCurve(filter.Riprap(), kRiprap);
  filter.Riprap().m_conductivity = 1.0;
  Stack(filter, {&filter.Soil(), &first, &second, &filter.Riprap()});
}

// The texts from the first one that equals start up to the first that equals end.
std::vector<std::string> Between(const std::vector<std::string>& lines, const std::string& start,
                                 const std::string& end) {
  const auto from = std::find(lines.begin(), lines.end(), start);
  return std::vector<std::string>(from, std::find(from, lines.end(), end));
}

using RiprapFilterReportTest = RiprapReportTest::RiprapSectionTest;

}  // namespace

// The layers print from the riprap down to the soil, each with its own lines, in U.S.
// and SI units.
TEST_F(RiprapFilterReportTest, TheLayersPrintFromTheRiprapDownToTheSoil) {
  AddGranularFilters(AddBendRevetment("Filtered revetment"));
  struct Expected {
    bool si;
    std::vector<std::string> firstFilter;
    std::vector<std::string> soil;
    const char* thicknessNote;
    const char* gradationRow;
  };
  // 0.0433333 in = 1.10067 mm, 0.068 in = 1.7272 mm, 0.01 in/s = 0.0254 cm/s.
  const Expected cases[] = {
      {false,
       // The layer's conductivity stands before its gradation's page, which its results
       // follow.
       {"Granular Filter: Granular Filter 1", "Next Finer Layer: Soil",
        "Hydraulic Conductivity: 0.010000000 in/s", "Gradation Curve Data for Granular Filter 1",
        "Granular Filter Result Parameters", "Coefficient of Uniformity: 5.0000",
        "D50: 0.043333 in", "Maximum D50: 0.068000 in", "Maximum A50: 20.4000",
        "Filter D50 is suitable", "Conductivity Ratio: 10.000", "Filter Conductivity is suitable"},
       {"Soil Layer Input Parameters", "Soil Layer: Soil", "Gradation Curve Data For Soil",
        "Hydraulic Conductivity: 0.001000000 in/s", "Plasticity Index not Defined",
        "Undrained Shear Strength: 0.0000 lb/ft^2",
        "Only required to determine a geotextile filter's suitability",
        "Soil Layer Result Parameters", "Coefficient of Uniformity: 10.0000", "D50: 0.003333 in"},
       "Thickness of granular filters should be no less than 4\\\" and no greater than 8\\\"",
       "0.010000"},
      {true,
       {"Granular Filter: Granular Filter 1", "Hydraulic Conductivity: 0.025400000 cm/s",
        "D50: 1.100667 mm", "Maximum D50: 1.727200 mm", "Conductivity Ratio: 10.000"},
       {"Hydraulic Conductivity: 0.002540000 cm/s", "Undrained Shear Strength: 0.0000 N/m^2",
        "D50: 0.084667 mm"},
       "Thickness of granular filters should be no less than 100mm and no greater than 200mm",
       "0.254000"},
  };
  for (const Expected& expected : cases) {
    SCOPED_TRACE(expected.si ? "SI" : "U.S.");
    EKorvaneProject::SetUnits(expected.si);
    const std::vector<std::string> lines = Section(ReportFormat::kPdf, "Filtered revetment");
    EXPECT_TRUE(InOrder(
        lines,
        {"Minimum Riprap Thickness: " + std::string(expected.si ? "457.200 mm" : "18.000 in"),
         "Riprap Filter",
         "Filter Listed in order from top of riprap down through the "
         "layers to the native soil.",
         "Riprap Layer Parameters", "Riprap Layer: Riprap", "Next Finer Layer: Granular Filter 2",
         "Gradation Curve Data For Riprap", "Granular Filter: Granular Filter 2",
         "Granular Filter: Granular Filter 1", "Soil Layer: Soil",
         "No channel used in calculations"}));
    const std::vector<std::string> first =
        Between(lines, "Granular Filter Input Parameters", "Soil Layer Input Parameters");
    const std::vector<std::string> firstOnly =
        Between(std::vector<std::string>(
                    std::find(first.begin() + 1, first.end(), "Granular Filter Input Parameters"),
                    first.end()),
                "Granular Filter Input Parameters", "Soil Layer Input Parameters");
    EXPECT_TRUE(InOrder(firstOnly, expected.firstFilter));
    EXPECT_TRUE(Has(firstOnly, expected.thicknessNote));
    EXPECT_TRUE(InOrder(lines, expected.soil));
    // The riprap rests on a granular layer: its retention test, no D10 or D60.
    const std::vector<std::string> riprap =
        Between(lines, "Riprap Layer Parameters", "Granular Filter Input Parameters");
    EXPECT_TRUE(Has(riprap, expected.thicknessNote));
    EXPECT_TRUE(std::any_of(riprap.begin(), riprap.end(), [](const std::string& line) {
      return line.rfind("Maximum A50: ", 0) == 0;
    }));
    EXPECT_FALSE(std::any_of(riprap.begin(), riprap.end(), [](const std::string& line) {
      return line.rfind("D10: ", 0) == 0 || line.rfind("D60: ", 0) == 0;
    }));
    // The first row of the first filter's table: 0.01 in (0.254 mm) at 10 %.
    const std::string trace = Trace(ReportFormat::kPdf);
    const std::size_t table = trace.find("Gradation Curve Data for Granular Filter 1");
    EXPECT_NE(trace.find(std::string("NewRow\nTextOutC 0 \"") + expected.gradationRow +
                             "\"\nTextOutC 1 \"10.00\"",
                         table),
              std::string::npos);
  }
}

// A gradation table follows its title on a new page, in two centred columns, and a new
// page follows it.
TEST_F(RiprapFilterReportTest, EachGradationTableStandsOnItsOwnPage) {
  AddGranularFilters(AddBendRevetment("Filtered revetment"));
  const std::string trace = Trace(ReportFormat::kRtf);
  const std::size_t title = trace.find("TextOut \"Gradation Curve Data For Soil\"");
  ASSERT_NE(title, std::string::npos);
  EXPECT_GT(trace.rfind("NewPage", title), trace.rfind("EndPara", title));
  const std::size_t table = trace.find("BeginTable 0 45 2", title);
  ASSERT_NE(table, std::string::npos);
  EXPECT_LT(trace.find("ColumnTitle 0 \"Grain Size in\"", table),
            trace.find("ColumnTitle 1 \"Percent Finer by weight (%)\"", table));
  // The table, kept together with its title, ends its page.
  const std::size_t end = trace.find("EndTable\nEndKeepTogether", table);
  EXPECT_EQ(trace.find("\nNewPage", end), end + std::string("EndTable\nEndKeepTogether").size());
  EXPECT_EQ(ReportTest::CountOccurrences(trace, "BeginTable 0 45 2"), 4);
}

// On a geotextile the riprap prints its own D10 and D60 and no retention test; the
// geotextile prints the sizes of the soil it retains and its limits, and no conductivity
// when it has none. Hand values from the curves: the riprap's D50 6 + 20/30 x 4 = 8.66667
// in, the soil's D50 0.002 + 20/30 x 0.002 = 0.00333333 in, conductivity ratio 0.1 / 0.001.
TEST_F(RiprapFilterReportTest, AGeotextileLayerPrintsTheSoilsSizes) {
  ERiprapCalcs& riprap = AddRiprap("Geotextile pier", ERiprapCalcs::PIER);
  // A pier that computes: the filter of a refused structure is not designed.
  riprap.Pier().SetAverageVelocity(10);
  riprap.Pier().SetLocalVelocity(10);
  riprap.Pier().SetPierWidth(3);
  EFilterCalcs& filter = riprap.Filter();
  SetCurve(filter.Soil(), kSoil);
  filter.Soil().m_conductivity = 0.001;
  auto& geotextile = static_cast<RiprapCalcs::FilterCalcs::EGeotextileCalcs&>(
      AddLayer(filter, EFilterBaseCalcs::GEOTEXTILE, "Fabric", 0.1));
  geotextile.m_openingSize = 0.01;
  SetCurve(filter.Riprap(), kRiprap);
  filter.Riprap().m_conductivity = 1.0;
  Stack(filter, {&filter.Soil(), &geotextile, &filter.Riprap()});
  const std::vector<std::string> lines = Section(ReportFormat::kRtf, "Geotextile pier");
  EXPECT_TRUE(InOrder(lines,
                      {"Riprap Layer: Riprap",
                       "Next Finer Layer: Fabric",
                       "Coefficient of Uniformity: 5.0000",
                       "D10: 2.000000 in",
                       "D50: 8.666667 in",
                       "D60: 10.000000 in",
                       "Geotextile Filter Input Parameters",
                       "Geotextile Filter: Fabric",
                       "Next Finer Layer: Soil",
                       "Hydraulic Conductivity: 0.100000000 in/s",
                       "Opening Size: 0.010000 in",
                       "The Flow Type is Open Channel",
                       "Geotextile Filter Results",
                       "Coefficient of Uniformity: 10.0000",
                       "D30: 0.002000 in",
                       "D50: 0.003333 in",
                       "D90: 0.008000 in",
                       "Maximum O95: ",
                       "Minimum O95: ",
                       "Filter opening size is",
                       "Conductivity Ratio: 100.000",
                       "Filter Conductivity is suitable",
                       "Soil Layer: Soil"},
                      true));
  EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("Maximum A50: ", 0) == 0 || line.rfind("Thickness of granular", 0) == 0;
  }));

  geotextile.m_conductivity = 0.0;
  const std::vector<std::string> dry = Section(ReportFormat::kRtf, "Geotextile pier");
  EXPECT_EQ(std::count_if(dry.begin(), dry.end(),
                          [](const std::string& line) {
                            return line.rfind("Hydraulic Conductivity: ", 0) == 0;
                          }),
            1);
  EXPECT_TRUE(Has(dry, "Filter Conductivity is NOT suitable"));
}

TEST_F(RiprapFilterReportTest, ADesignWithoutLayersPrintsNoFilterBlock) {
  ERiprapCalcs& riprap = AddBendRevetment("Plain revetment");
  SetCurve(riprap.Filter().Soil(), kSoil);
  const std::vector<std::string> lines = Section(ReportFormat::kPdf, "Plain revetment");
  EXPECT_FALSE(Has(lines, "Riprap Filter"));
  EXPECT_FALSE(Has(lines, "Soil Layer: Soil"));
  EXPECT_EQ(lines.back(), "No channel used in calculations");
}

// The own channel is printed whole; a project channel or weir by its name; a channel
// that the project no longer has prints nothing.
TEST_F(RiprapFilterReportTest, TheChannelAndWeirOfTheStructure) {
  const int ditchIndex = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* ditch =
      EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(ditchIndex, ZovCalcs::CHANNEL);
  ditch->SetName("Roadside ditch");
  LiningTest::MakeTrapezoid(*ditch, 4.0, 3.0, 0.02, 50.0);
  ReportTest::AddSpillway();

  ERiprapCalcs& own = AddBendRevetment("Own channel");
  LiningTest::MakeTrapezoid(own.Channel(), 10.0, 2.0, 0.001, 500.0);
  own.Channel().SetName("Creek");
  AddBendRevetment("Project channel").SetSelChannel(ERiprapCalcs::kFirstProjectSource);
  ERiprapCalcs& lost = AddBendRevetment("Lost channel");
  lost.SetSelChannel(ERiprapCalcs::kFirstProjectSource + 3);
  lost.Revetment().SetGeometryComputed(true);

  // Both embankments take their crest from a weir: the project's or their own.
  const auto addEmbankment = [](const std::string& name, int weir) -> ERiprapCalcs& {
    ERiprapCalcs& riprap = AddRiprap(name, ERiprapCalcs::EMBANKMENT);
    riprap.Embankment().SetEmbankmentSlope(4);
    riprap.Embankment().SetTotalDischarge(10);
    riprap.Embankment().SetOvertopLength(10);
    riprap.SetSelWeir(weir);
    riprap.SetWeirComputed(true);
    return riprap;
  };
  addEmbankment("Project weir", ERiprapCalcs::kFirstProjectSource);
  WeirCalcs::EWeirCalcs& crest = addEmbankment("Own weir", ERiprapCalcs::kOwnSource).Weir();
  crest.SetName("Crest");
  crest.SetWeirType(WeirCalcs::kRectangular);
  crest.SetCoeff(3.1);
  crest.SetLength(10.0);
  crest.SetHead(0.5);
  crest.SetSolveFor(0);

  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    const std::string trace = Trace(format);
    const auto section = [&trace](const std::string& name) {
      return ReportTest::SectionTexts(trace, RiprapReportTest::kHeadingMark, name);
    };
    ChannelCalcs::EChannelCalcs creek = own.Channel();
    ASSERT_TRUE(creek.Calculate(true));
    EXPECT_TRUE(InOrder(section("Own channel"),
                        {"Minimum Riprap Thickness: 18.000 in", "Report for channel: Creek",
                         "Depth: " + Report::ValueText(creek.GetChannelDepth(), "ft")}));
    EXPECT_EQ(section("Project channel").back(), "Name of Selected Channel: Roadside ditch");
    const std::vector<std::string> lostLines = section("Lost channel");
    EXPECT_EQ(lostLines.back(), "Minimum Riprap Thickness: 18.000 in");
    const std::vector<std::string> weirLines = section("Project weir");
    EXPECT_TRUE(
        InOrder(weirLines, {"No channel used in calculations", "Name of Selected Weir: Spillway"}));
    EXPECT_TRUE(InOrder(section("Own weir"), {"No channel used in calculations", "Report for weir",
                                              "\\n\\nWeir Analysis: Crest"}));
  }
}

// A type outside the list prints its headings that head something (no input parameters heads
// nothing); check dams without input print no
// class page; a profile without classes says so in the class block.
TEST_F(RiprapFilterReportTest, TypesWithoutBlocksAndAProfileWithoutClasses) {
  AddRiprap("Odd type", 12);
  AddRiprap("Check dam", ERiprapCalcs::CHECK_DAMS_DROP);
  AddBendRevetment("Classless");
  const std::string trace = Trace(ReportFormat::kPdf);
  EXPECT_EQ(ReportTest::SectionTexts(trace, RiprapReportTest::kHeadingMark, "Odd type"),
            (std::vector<std::string>{"\\nRiprap Analysis: Odd type", "Notes: ",
                                      "Result Parameters", "No channel used in calculations"}));
  const std::vector<std::string> checkDam =
      ReportTest::SectionTexts(trace, RiprapReportTest::kHeadingMark, "Check dam");
  // Its input is missing: the line that says so stands in place of results, and no class
  // page follows.
  EXPECT_TRUE(
      InOrder(checkDam, {"Result Parameters", "Results will be shown when all the input is entered",
                         "No channel used in calculations"}));
  EXPECT_FALSE(Has(checkDam, "Riprap Class"));
  EXPECT_FALSE(Has(checkDam, "Riprap Class: I"));
  EXPECT_FALSE(Has(checkDam, "Layout Recommendations"));

  RiprapTest::UseProfileOfClasses({});
  EXPECT_TRUE(
      InOrder(Section(ReportFormat::kRtf, "Classless"),
              {"Riprap Class", "Not available in the current profile", "Layout Recommendations"}));
}

TEST_F(RiprapFilterReportTest, TheReportLeavesTheProjectUnchanged) {
  const int ditchIndex = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* ditch =
      EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(ditchIndex, ZovCalcs::CHANNEL);
  ditch->SetName("Roadside ditch");
  LiningTest::MakeTrapezoid(*ditch, 4.0, 3.0, 0.02, 50.0);
  ERiprapCalcs& riprap = AddBendRevetment("Filtered revetment");
  AddGranularFilters(riprap);
  riprap.SetSelChannel(ERiprapCalcs::kFirstProjectSource);
  const std::string before = ReportTest::WrittenProject();
  Trace(ReportFormat::kPdf);
  Trace(ReportFormat::kRtf);
  EXPECT_EQ(ReportTest::WrittenProject(), before);
  EXPECT_EQ(riprap.Filter().Layers()[0]->GetD50(), 0.0);
}

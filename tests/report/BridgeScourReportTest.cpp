// The bridge scour section: the lines each component chooses, read from the recording
// engine's trace; whole reports of the worked cases in both formats and unit systems
// read back as text; the trace of one U.S. and one SI report against the stored ones;
// and the project left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calcs/scour/BridgeScourCalc.h"
#include "calcs/scour/LongTermPage.h"
#include "calcs/scour/PierPage.h"
#include "calcs/scour/ScourPageRows.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/scour/ScourPageCases.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using BridgeScour::EBridgeScourCalc;
using KorvaneProject::EKorvaneProject;
using Report::ReportFormat;

namespace {

constexpr const char* kHeadingPrefix = "\\n\\nBridge Scour Analysis: ";

EBridgeScourCalc& AddScour(const std::string& name, int component) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::BRIDGESCOUR);
  auto* scour = EKorvaneProject::GetCalc<EBridgeScourCalc>(index, ZovCalcs::BRIDGESCOUR);
  scour->SetName(name);
  scour->m_componentIndex = component;
  return *scour;
}

void AddAbutment(const std::string& name, const BridgeScour::EBSCAbutment& abutment) {
  AddScour(name, BridgeScour::kAbutment).m_abutment = abutment;
}
void AddContraction(const std::string& name, const BridgeScour::EBSCContraction& contraction) {
  AddScour(name, BridgeScour::kContraction).m_contraction = contraction;
}
void AddLongTerm(const std::string& name, const BridgeScour::EBSClongTerm& longTerm) {
  AddScour(name, BridgeScour::kLongTerm).m_longTerm = longTerm;
}
void AddPier(const std::string& name, const BridgeScour::EBSCPier& pier) {
  AddScour(name, BridgeScour::kPier).m_pier = pier;
}
void AddSpecial(const std::string& name, const BridgeScour::EBSCSpecial& special) {
  AddScour(name, BridgeScour::kSpecial).m_special = special;
}

// P1 under "All Methods" as a group of cylinders at the angle, 12 ft apart in 3 columns.
BridgeScour::EBSCPier CylinderGroup(int method, double angle) {
  BridgeScour::EBSCPier p = ScourCases::P1();
  p.m_methodIndex = method;
  p.m_d50 = 0.024;
  p.m_noseShape = BridgeScour::kGroupOfCylinders;
  p.m_theta = angle;
  p.m_s = 12.0;
  p.m_columns = 3;
  return p;
}

// A5 under "All Methods", with A1's obstruction and the abutment toe.
BridgeScour::EBSCAbutment A5AllMethods() {
  BridgeScour::EBSCAbutment a = ScourCases::A5();
  ScourCases::SetObstructionAndToe(a);
  return a;
}

// P1 under "All Methods" with a D50 that the Florida DOT method takes.
BridgeScour::EBSCPier P1AllMethods() {
  BridgeScour::EBSCPier p = ScourCases::P1();
  p.m_methodIndex = 3;
  p.m_d50 = 0.024;
  return p;
}

// S2 with a flow event of 24 hr eroding at 0.5 ft/hr at first.
BridgeScour::EBSCSpecial S2WithEvent() {
  BridgeScour::EBSCSpecial s = ScourCases::S2();
  s.m_flowDuration = 24.0;
  s.m_erosionRate = 0.5;
  return s;
}

std::vector<std::string> SectionLines(const std::string& trace, const std::string& name) {
  return ReportTest::SectionTexts(trace, kHeadingPrefix, name);
}

bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
  return std::any_of(lines.begin(), lines.end(),
                     [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
}

// A case of the trace: the analysis it adds, whole lines it must print and the starts of
// lines it must not print.
struct LineCase {
  const char* name;
  std::function<void()> add;
  bool si;
  std::vector<std::string> printed;
  std::vector<std::string> absent;
};

const std::vector<LineCase>& LineCases() {
  static const std::vector<LineCase> cases = {
      // L/Bf 0.6: the overbank condition, whose q1 the dialog names the same way.
      {"NchrpOverbankNamesQ1AsTheDialogDoes",
       [] { AddAbutment("Case", ScourCases::A4()); },
       false,
       {"Unit Discharge, Upstream in Active, Approach Overbank Area (q1): 5.70 cfs/ft"},
       {"Unit Discharge, Upstream in Main Channel"}},
      {"SkewedGroupAllMethods",
       [] { AddPier("Case", CylinderGroup(3, 20.0)); },
       false,
       {"Spacing between Columns of Piers: 12.00 ft", "Number of Columns of Piers: 3 ",
        "Result Parameters of HEC-18 Method ", "Scour Depth for HEC18 method: 15.30 ft",
        "Warning: the Florida DOT method does not apply to the pier shape Group of Cylinders: "
        "choose Square Nose, Round Nose or Circular Cylinder"},
       {"Result Parameters of Florida DOT Method", "f1:", "Scour Depth for FDOT method:",
        "Pier Length to Pier Width (L/a):", BridgeScour::kFloridaDotDoesNotApply}},
      // Switched from HEC-18: the shape is named, and so are those the method takes.
      {"FloridaDotWithASharpNose",
       [] {
         BridgeScour::EBSCPier p = ScourCases::P5();
         p.m_noseShape = BridgeScour::kSharpNose;
         AddPier("Case", p);
       },
       false,
       {"Pier Shape: Sharp Nose",
        "Warning: the Florida DOT method does not apply to the pier shape Sharp Nose: choose "
        "Square Nose, Round Nose or Circular Cylinder"},
       {"Result Parameters", "Scour Depth", BridgeScour::kFloridaDotDoesNotApply}},
      {"NearlyAlignedGroup",
       [] { AddPier("Case", CylinderGroup(1, 0.005)); },
       false,
       {"Length of Pier: 59.00 ft", "Result Parameters "},
       {"Spacing between Columns of Piers:", "Number of Columns of Piers:",
        "Spacing to Pier Width (s/a):"}},
      {"ComplexPierWithoutDepth",
       [] {
         BridgeScour::EBSCPier p = ScourCases::P3();
         p.m_h0 = -8.0;
         p.m_f = 8.0;
         AddPier("Case", p);
       },
       false,
       {std::string(BridgeScour::kNoScourDepth)},
       {"Result Parameters", "Scour Depth:", "Total Scour"}},
      // The capacity prints once, where its page shows it: among the inputs when the user gives
      // it, among the slope's results when computed.
      {"TransportCapacityGivenByTheUser",
       [] {
         BridgeScour::EBSClongTerm t = ScourCases::TransportEqualsSupply();
         t.m_userDefinedQs = true;
         t.m_qs = 0.0125;
         AddLongTerm("Case", t);
       },
       false,
       {"Sediment Transport Capacity Per Unit Width (qs): 0.012500 cfs/ft", "Coefficient B: 5.1528",
        "Coefficient C: -0.6557"},
       {"Sediment Transport Capacity Per Unit Width:"}},
      {"TransportCapacityComputed",
       [] { AddLongTerm("Case", ScourCases::TransportEqualsSupply()); },
       false,
       {"Sediment Transport Capacity Per Unit Width: 0.000497 cfs/ft",
        "Equilibrium Slope: 0.000298 ft/ft", "Ultimate Degradation Amount: 1.70 ft"},
       {"Sediment Transport Capacity Per Unit Width (qs):"}},
      {"CohesiveWithoutDuration",
       [] { AddSpecial("Case", ScourCases::S2()); },
       false,
       {"Result Parameters ", "Flow Duration: 0.00 hr"},
       {"Results for Time Rate of Scour", "  Depth of Scour After Flow Event:"}},
      {"PressureFlowUnderTheDeck",
       [] {
         BridgeScour::EBSCSpecial s = ScourCases::S3();
         s.m_y1 = s.m_contraction.m_y1 = 8.0;
         AddSpecial("Case", s);
       },
       false,
       {"Warning: the upstream channel flow depth must be greater than the vertical size of "
        "the bridge opening"},
       {"Result Parameters", "Scour Depth:", "Flow Separation Thickness:"}},
      {"AbutmentWithoutUserShear",
       [] { AddAbutment("Case", ScourCases::A4()); },
       false,
       {"Flow Depth Prior to Scour: 3.50 ft", "Scour Condition: b (overbank)"},
       {"User Defined Shear Stress of floodplain",
        "Critical Shear Stress of Floodplain Material:", "Unit Weight of Water:", "Manning's n:"}},
      {"ShapeOutsideItsList",
       [] {
         BridgeScour::EBSCPier p = ScourCases::P1();
         p.m_noseShape = 9;
         AddPier("Case", p);
       },
       false,
       {"Pier Shape: ", "Bed Condition: Clear-Water Scour"},
       {"Result Parameters"}},
      {"LiveBedOfOneMethod",
       [] { AddContraction("Case", ScourCases::C1()); },
       false,
       {"  Contraction Scour Condition: Live-Bed",
        "  Scour may be limited by armoring. Select ‘All Methods’ option to check. "},
       {"Results of Clear Water Method", "Recommendations",
        "  Bottom Width in Contracted Section:"}},
      // An input outside its range (as read from a file) is printed as it stands, with its
      // range in place of results.
      {"AbutmentFlowOutsideItsRange",
       [] {
         BridgeScour::EBSCAbutment a = ScourCases::A1();
         a.m_qe = 2e7;
         AddAbutment("Case", a);
       },
       false,
       {"Flow Obstructed by Abutment and Approach Embankment: 20000000.00 cfs",
        "Flow Obstructed by Abutment and Approach Embankment must be from 0 to 10000000 cfs."},
       {"Result Parameters", "Scour Hole Depth"}},
      {"ContractionWidthOutsideItsRange",
       [] {
         BridgeScour::EBSCContraction c = ScourCases::C1();
         c.m_w1 = 123456.0;
         AddContraction("Case", c);
       },
       false,
       {"Width Upstream that is Transporting Sediment must be from 0 to 100000 ft."},
       {"Results of Live Bed", "  Scour Depth", "  Shear Velocity:"}},
      {"LongTermUnitWeightOutsideItsRange",
       [] {
         BridgeScour::EBSClongTerm t = ScourCases::L1();
         t.m_gammaW = 1500.0;
         AddLongTerm("Case", t);
       },
       true,
       {"Unit Weight of Water must be from 8822.01 to 14703.3 N/m^3."},
       {"Critical Bed Material Size:"}},
      {"PierVelocityOutsideItsRange",
       [] {
         BridgeScour::EBSCPier p = ScourCases::P1();
         p.m_v1 = 1e6;
         AddPier("Case", p);
       },
       false,
       {"Velocity upstream of pier must be from 0 to 100 ft/s."},
       {"Result Parameters", "Scour Depth"}},
      {"SpecialD84OutsideItsRange",
       [] {
         BridgeScour::EBSCSpecial s = ScourCases::S1();
         s.m_d84 = 60.0;
         AddSpecial("Case", s);
       },
       false,
       {"D84 must be from 0 to 50 ft."},
       {"Result Parameters", "Scour Depth:"}},
      {"ArmorThicknessFactorUS",
       [] { AddLongTerm("Case", ScourCases::L1()); },
       false,
       {"Armor Thickness Factor: 3 ", "Critical Bed Material Size: 0.5531 ft"},
       {"Slope Equation:"}},
      {"ArmorThicknessFactorSI",
       [] { AddLongTerm("Case", ScourCases::L1()); },
       true,
       {"Armor Thickness Factor: 3 ", "Critical Bed Material Size: 0.16860 m", "D84: 210.007 mm"},
       {"Armor Thickness Factor: 3.0000"}},
  };
  return cases;
}

class BridgeScourLineTest : public ReportTest::ReportSectionTest,
                            public ::testing::WithParamInterface<LineCase> {};

using BridgeScourReportTest = ReportTest::ReportSectionTest;

}  // namespace

TEST_P(BridgeScourLineTest, PrintsItsLinesAndNoneOfTheOthers) {
  const LineCase& c = GetParam();
  EKorvaneProject::SetUnits(c.si);
  c.add();
  const std::vector<std::string> lines = SectionLines(Trace(), "Case");
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : c.printed) {
    EXPECT_TRUE(ReportTest::Has(lines, line)) << line;
  }
  for (const std::string& start : c.absent) {
    EXPECT_FALSE(HasLineStarting(lines, start)) << start;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BridgeScourLineTest, ::testing::ValuesIn(LineCases()),
                         ScourCases::CaseName());

// The frame: heading, notes, then the part's opening in its order; a component outside
// the five prints the frame only.
TEST_F(BridgeScourReportTest, EveryPartOpensWithItsHeadingTypeAndInputs) {
  AddLongTerm("Long", ScourCases::L1());
  EBridgeScourCalc& none = AddScour("None", 7);
  none.SetNotes("Kept");
  const std::string trace = Trace();
  const std::vector<std::string> longTerm = SectionLines(trace, "Long");
  ASSERT_GE(longTerm.size(), 5u);
  EXPECT_EQ(
      std::vector<std::string>(longTerm.begin(), longTerm.begin() + 5),
      (std::vector<std::string>{"\\n\\nBridge Scour Analysis: Long", "Notes: ", "Long-Term Scour ",
                                "Computation Type: Controlled by Armoring", "Input Parameters "}));
  EXPECT_EQ(SectionLines(trace, "None"),
            (std::vector<std::string>{"\\n\\nBridge Scour Analysis: None", "Notes: Kept"}));
  // The part's heading and type are in the heading state, the inputs in the body state.
  const std::size_t type = trace.find("TextOut \"Computation Type: Controlled by Armoring\"");
  const std::size_t heading = trace.rfind("RestoreEngineState", type);
  const std::size_t body = trace.find("RestoreEngineState", type);
  ASSERT_NE(heading, std::string::npos);
  ASSERT_NE(body, std::string::npos);
  EXPECT_LT(body, trace.find("TextOut \"Input Parameters \"", type));
  EXPECT_NE(trace.substr(heading, trace.find('\n', heading) - heading),
            trace.substr(body, trace.find('\n', body) - body));
}

namespace {

// The number that the line beginning with the label gives after it, and its decimals.
std::pair<double, int> NumberAfter(const std::vector<std::string>& lines,
                                   const std::string& label) {
  for (const std::string& line : lines) {
    if (line.rfind(label, 0) == 0) {
      const std::string number =
          line.substr(label.size(), line.find(' ', label.size()) - label.size());
      const std::size_t point = number.find('.');
      return {std::stod(number),
              point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1)};
    }
  }
  ADD_FAILURE() << "no line " << label;
  return {0.0, 0};
}

}  // namespace

// Sediment transport equal to supply at V 3 ft/s, y 5 ft, n 0.025 and D50 0.5 mm: the law
// qs = A V^B y^C has, by hand, b = log10 0.5, A = 0.025 n^(2.39 - 0.8 b) (0.5 - 0.07)^-1.4,
// B = 4.93 - 0.74 b, C = 0.65 b - 0.46; in SI qs (m^2/s) = A 0.3048^(2 - B - C) V^B y^C with V
// and y in m. Each system prints its own A, and the A, B and C printed give back the qs printed
// to its last digit; the n they come from is printed too.
TEST_F(BridgeScourReportTest, TheTransportLawPrintsTheCoefficientsOfItsUnitsAndItsN) {
  const double b = std::log10(0.5);
  const double a = 0.025 * std::pow(0.025, 2.39 - 0.8 * b) * std::pow(0.5 - 0.07, -1.4);
  const double exponentB = 4.93 - 0.74 * b;
  const double exponentC = 0.65 * b - 0.46;
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "U.S.");
    EKorvaneProject::ResetAll();
    EKorvaneProject::SetUnits(si);
    AddLongTerm("Case", ScourCases::TransportEqualsSupply());
    const std::vector<std::string> lines = SectionLines(Trace(), "Case");
    const double length = si ? 0.3048 : 1.0;
    const auto [printedA, decimalsA] = NumberAfter(lines, "Coefficient A: ");
    const auto [printedB, decimalsB] = NumberAfter(lines, "Coefficient B: ");
    const auto [printedC, decimalsC] = NumberAfter(lines, "Coefficient C: ");
    const auto [qs, decimalsQs] =
        NumberAfter(lines, "Sediment Transport Capacity Per Unit Width: ");
    const double handA = si ? a * std::pow(0.3048, 2.0 - exponentB - exponentC) : a;
    EXPECT_NEAR(printedA, handA, 0.51 * std::pow(10.0, -decimalsA));
    EXPECT_NEAR(printedB, exponentB, 0.51 * std::pow(10.0, -decimalsB));
    EXPECT_NEAR(printedC, exponentC, 0.51 * std::pow(10.0, -decimalsC));
    const double fromPrinted =
        printedA * std::pow(3.0 * length, printedB) * std::pow(5.0 * length, printedC);
    EXPECT_NEAR(fromPrinted, qs, std::pow(10.0, -decimalsQs)) << fromPrinted;
    EXPECT_TRUE(HasLineStarting(lines, "Manning's n Value: 0.0250"))
        << ::testing::PrintToString(lines);
  }
}

// Reduced supply computes A from n too: its page shows the n and the paper prints it.
TEST_F(BridgeScourReportTest, ReducedSupplyPrintsTheNOfItsCoefficients) {
  BridgeScour::EBSClongTerm t = ScourCases::TransportEqualsSupply();
  t.m_slopeEquation = 3;
  t.m_supplyCurrent = 10.0;
  t.m_supplyFuture = 5.0;
  AddLongTerm("Case", t);
  const std::vector<std::string> lines = SectionLines(Trace(), "Case");
  EXPECT_TRUE(HasLineStarting(lines, "Manning's n Value: 0.0250"))
      << ::testing::PrintToString(lines);
  EXPECT_TRUE(ScourCases::Has(BridgeScour::LongTermPageRows(t, false), "Manning's n Value"));
}

// "All Methods" of the contraction starts a new page before the live-bed results only.
TEST_F(BridgeScourReportTest, AllMethodsOfTheContractionStartsANewPageBeforeTheLiveBed) {
  AddContraction("One", ScourCases::C1());
  AddContraction("All", ScourCases::C2());
  const std::string trace = Trace();
  const std::size_t all = trace.find("Bridge Scour Analysis: All");
  const std::size_t live = trace.find("TextOut \"Results of Live Bed Method \"", all);
  ASSERT_NE(live, std::string::npos);
  EXPECT_LT(trace.rfind("NewPage", live), live);
  EXPECT_GT(trace.rfind("NewPage", live), trace.find("Results of Clear Water Method", all));
  // The section of the one method breaks only where the report starts the next analysis.
  const std::size_t one = trace.find("Bridge Scour Analysis: One");
  EXPECT_GT(trace.find("NewPage", one),
            trace.find("TextOut \"  Scour may be limited by armoring. Select", one));
}

// A clear-water depth that the relations put 2,312 ft deep (by hand) prints with its results
// and, under them, the notes that it and what follows from it lie beyond every real channel,
// in the report's units.
TEST_F(BridgeScourReportTest, AnAbutmentDepthBeyondEveryChannelIsNamedUnderItsResults) {
  struct Case {
    bool si;
    const char* unit;
    const char* bound;
    double perFoot;
  };
  const double yc = ScourCases::AbutmentBeyondEveryChannelDepth();
  for (const Case& c : {Case{false, "ft", "1000", 1.0}, Case{true, "m", "304.8", 0.3048}}) {
    SCOPED_TRACE(c.unit);
    EKorvaneProject::SetUnits(c.si);
    const std::string name = std::string("Deep in ") + c.unit;
    AddAbutment(name, ScourCases::AbutmentBeyondEveryChannel());
    const std::vector<std::string> lines = SectionLines(Trace(), name);
    const auto depth = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.rfind("Scour Hole Depth from NCHRP Method:", 0) == 0;
    });
    ASSERT_NE(depth, lines.end());
    ASSERT_EQ(lines.end() - depth, 4);
    // Six significant digits: within half a unit of the last one shown.
    EXPECT_NEAR(ScourCases::BeyondEveryChannelDepth(
                    depth[1], "Flow Depth including Contraction Scour", c.unit, c.bound),
                yc * c.perFoot, 0.006);
    EXPECT_NEAR(ScourCases::BeyondEveryChannelDepth(
                    depth[3], "Scour Hole Depth by the NCHRP method", c.unit, c.bound),
                (yc - 100.0) * c.perFoot, 0.006);
  }
}

TEST_F(BridgeScourReportTest, TheReportComputesOnCopiesAndLeavesTheProjectUnchanged) {
  AddPier("Pier", ScourCases::P4());
  AddSpecial("Cohesive", S2WithEvent());
  AddContraction("Pressure", ScourCases::C2());
  const std::string before = ReportTest::WrittenProject();
  const std::string trace = Trace();
  EXPECT_NE(trace.find("Scour Depth: 37.63 ft"), std::string::npos);
  EXPECT_EQ(ReportTest::WrittenProject(), before);
  const auto* pier = EKorvaneProject::GetCalc<EBridgeScourCalc>(0, ZovCalcs::BRIDGESCOUR);
  EXPECT_EQ(pier->m_pier.GetScourDepthForComplex(), 0.0);
  EXPECT_EQ(pier->m_pier.m_aproj, 0.0);
  const auto* cohesive = EKorvaneProject::GetCalc<EBridgeScourCalc>(1, ZovCalcs::BRIDGESCOUR);
  EXPECT_EQ(cohesive->m_special.m_scourAfterEvent, 0.0);
}

TEST_F(BridgeScourReportTest, TraceOfAContractionAndAComplexPierMatchesTheReference) {
  EKorvaneProject::SetTitle("River Crossing");
  EKorvaneProject::SetDesigner("J. Ortiz");
  EKorvaneProject::SetDate(OleDate::FromCalendarDay(3, 5, 2013));
  AddContraction("All Methods", ScourCases::C2());
  AddPier("Complex", ScourCases::P4());
  ExpectTracesMatchReferences("bridge_scour");
}

namespace {

// The worked cases of the whole reports, each an analysis of its own.
void AddWorkedCases() {
  AddAbutment("A1", ScourCases::A1());
  AddAbutment("A5 All", A5AllMethods());
  AddContraction("C1", ScourCases::C1());
  AddContraction("C2", ScourCases::C2());
  AddLongTerm("L1", ScourCases::L1());
  AddLongTerm("L1 L3", ScourCases::L1AndL3());
  AddPier("P1", ScourCases::P1());
  AddPier("P1 All", P1AllMethods());
  AddPier("P4", ScourCases::P4());
  AddPier("P5", ScourCases::P5());
  AddSpecial("S1", ScourCases::S1());
  AddSpecial("S2", S2WithEvent());
  AddSpecial("S3", ScourCases::S3());
  AddScour("Notes", 7).SetNotes("First line of the notes\nSecond line");
}

// The text of one analysis's section in a whole report's collapsed text.
std::string SectionOf(const std::string& text, const std::string& name) {
  const std::string heading = "Bridge Scour Analysis: " + name + " ";
  const std::size_t start = text.find(heading);
  if (start == std::string::npos) {
    ADD_FAILURE() << "no section " << name;
    return {};
  }
  const std::size_t end = text.find("Bridge Scour Analysis: ", start + heading.size());
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A text that the section of the analysis shows, in U.S. customary and in SI units.
struct ShownText {
  const char* analysis;
  const char* us;
  const char* si;
};

constexpr ShownText kShown[] = {
    {"A1", "Computation Type: Froehlich's", "Computation Type: Froehlich's"},
    {"A1", "Scour Hole Depth from Froehlich Method: 18.48 ft",
     "Scour Hole Depth from Froehlich Method: 5.632 m"},
    {"A1", "Flow Area Obstructed by Embankment: 262.50 ft^2",
     "Flow Area Obstructed by Embankment: 24.387 m^2"},
    {"A5 All", "Scour Hole Depth from NCHRP Method: 7.57 ft",
     "Scour Hole Depth from NCHRP Method: 2.306 m"},
    {"A5 All", "User Defined Shear Stress of floodplain",
     "User Defined Shear Stress of floodplain"},
    {"C1", "Contraction Scour Condition: Live-Bed", "Contraction Scour Condition: Live-Bed"},
    {"C1", "D50: 0.002300 ft", "D50: 0.70104 mm"},
    {"C1", "Scour Depth for Live Bed: 10.07 ft", "Scour Depth for Live Bed: 3.068 m"},
    // The live-bed exponent as the dialog's results show it, the same in both systems:
    // V* = (g y1 S1)^0.5 = 1.05 ft/s over a fall velocity of some 0.3 ft/s (0.7-mm sand at
    // 60 F) is above 2: mostly suspended bed material discharge, k1 = 0.69.
    {"C1", "k1: 0.69 Shear Velocity: 1.05 ft/s", "k1: 0.69 Shear Velocity: 0.321 m/s"},
    {"C1", "Scour may be limited by armoring. Select", "Scour may be limited by armoring. Select"},
    {"C2", "Scour Depth: 16.34 ft", "Scour Depth: 4.979 m"},
    {"C2", "Recommendations", "Recommendations"},
    {"C2", "Recommended Scour Depth: -2.84 ft", "Recommended Scour Depth: -0.865 m"},
    {"L1", "Armor Thickness Factor: 3 ", "Armor Thickness Factor: 3 "},
    {"L1", "Critical Bed Material Size: 0.5531 ft", "Critical Bed Material Size: 0.16860 m"},
    {"L1", "Depth of Degradation until Armor is Expected to Develop: 3.87 ft",
     "Depth of Degradation until Armor is Expected to Develop: 1.180 m"},
    {"L1 L3", "Depth of Degradation until Armor is Expected to Develop: 3.87 ft",
     "Depth of Degradation until Armor is Expected to Develop: 1.180 m"},
    {"L1 L3", "Ultimate Degradation Amount: 2.31 ft", "Ultimate Degradation Amount: 0.705 m"},
    {"P1", "Computed Scour Depth: 9.86 ft", nullptr},
    {"P1", "Maximum Scour Depth Check: 9.60 ft", "Maximum Scour Depth Check: 2.926 m"},
    {"P1", "Scour Depth: 9.60 ft", "Scour Depth: 2.926 m"},
    {"P1 All", "Angle of Attack: 0.00 Degrees", "Angle of Attack: 0.00 Degrees"},
    {"P1 All", "Result Parameters of HEC-18 Method", "Result Parameters of HEC-18 Method"},
    {"P1 All", "Computed Scour Depth for HEC18 method: 9.86 ft", nullptr},
    {"P1 All", "Scour Depth for HEC18 method: 9.60 ft", "Scour Depth for HEC18 method: 2.926 m"},
    {"P1 All", "Result Parameters of Florida DOT Method",
     "Result Parameters of Florida DOT Method"},
    {"P1 All", "Scour Depth for FDOT method: 7.84 ft", "Scour Depth for FDOT method: 2.391 m"},
    {"P4", "Rows are NOT staggered", "Rows are NOT staggered"},
    {"P4", "Effective Width of an Equivalent Full Depth Pier: 14.74 ft",
     "Effective Width of an Equivalent Full Depth Pier: 4.492 m"},
    {"P4", "Scour Component for Pile Group: 21.48 ft", "Scour Component for Pile Group: 6.548 m"},
    {"P4", "Scour Depth: 37.63 ft", "Scour Depth: 11.468 m"},
    {"P5", "Scour Depth: 23.09 ft", "Scour Depth: 7.037 m"},
    {"S1", "Specific Gravity of Sediment: 2.64", "Specific Gravity of Sediment: 2.64"},
    {"S1", "Scour Depth: 4.95 ft", "Scour Depth: 1.509 m"},
    {"S2", "Initial Erosion Rate: 0.50 ft/hr", "Initial Erosion Rate: 0.1524 m/hr"},
    {"S2", "Depth of Scour After Flow Event: 6.06 ft", "Depth of Scour After Flow Event: 1.846 m"},
    {"S3", "Contraction Scour Condition: Clear Water", "Contraction Scour Condition: Clear Water"},
    {"S3", "Flow Separation Thickness: 2.77 ft", "Flow Separation Thickness: 0.845 m"},
    {"S3", "Scour Depth: 5.29 ft", "Scour Depth: 1.611 m"},
    {"Notes", "Notes: First line of the notes Second line",
     "Notes: First line of the notes Second line"},
};

class BridgeScourReportFormats : public BridgeScourReportTest,
                                 public ::testing::WithParamInterface<ReportTest::FormatCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, BridgeScourReportFormats,
                         ::testing::ValuesIn(ReportTest::kFormatCases), ReportTest::FormatCaseName);

TEST_P(BridgeScourReportFormats, TheDocumentShowsTheWorkedCasesResults) {
  const ReportTest::FormatCase c = GetParam();
  EKorvaneProject::SetUnits(c.si);
  AddWorkedCases();
  const std::string text = DocumentText(c.format);
  for (const ShownText& shown : kShown) {
    const char* expected = c.si ? shown.si : shown.us;
    if (expected != nullptr) {
      EXPECT_NE(SectionOf(text, shown.analysis).find(expected), std::string::npos)
          << shown.analysis << ": " << expected;
    }
  }
  // The abutment's three methods in order, each with its shared inputs.
  const std::string all = SectionOf(text, "A5 All");
  const std::size_t froehlich = all.find("Froehlich's Method");
  const std::size_t hire = all.find("HIRE Method");
  const std::size_t nchrp = all.find("NCHRP Method");
  EXPECT_LT(froehlich, hire);
  EXPECT_LT(hire, nchrp);
  EXPECT_NE(nchrp, std::string::npos);
  EXPECT_EQ(ReportTest::CountOccurrences(all, "Abutment Type: Spill-through abutment "), 3);
  EXPECT_EQ(SectionOf(text, "P4").find("Bed Material:"), std::string::npos);
  EXPECT_EQ(SectionOf(text, "S3").find("K1:"), std::string::npos);
  EXPECT_NE(text.find("Long-Term Scour"), std::string::npos);
  EXPECT_NE(text.find("Special Condition Scour"), std::string::npos);
  // unrtf shows the fallback of an RTF Unicode escape, so only the PDF shows the quotes.
  if (c.format == ReportFormat::kPdf) {
    EXPECT_NE(SectionOf(text, "C1").find("Select ‘All Methods’ option to check."),
              std::string::npos);
  }
}

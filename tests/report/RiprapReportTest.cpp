// The riprap section's structure types: the input, result and layout lines of each type
// against the engine's reference cases, in U.S. and SI units and in both formats; the
// lines that depend on a selector, the class page and the layout page; the trace of one
// U.S. and one SI report against the stored ones; and whole documents read back as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calcs/protection/RiprapCalcs.h"
#include "core/KorvaneProject.h"
#include "core/OleDate.h"
#include "core/UnitConverter.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "tests/calcs/protection/BendwayWeirsCase.h"
#include "tests/calcs/protection/RiprapTestSupport.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/RiprapReportFixture.h"

using KorvaneProject::EKorvaneProject;
using Report::ReportFormat;
using RiprapCalcs::ERiprapCalcs;
using RiprapReportTest::AddAbutment;
using RiprapReportTest::AddPier;
using RiprapReportTest::AddReportProject;
using RiprapReportTest::AddRiprap;
using RiprapReportTest::Has;
using RiprapReportTest::InOrder;

namespace {

struct ExpectedLines {
  const char* analysis;
  std::vector<std::string> us;
  std::vector<std::string> si;
};

// Hand conversions: 1 ft = 0.3048 m, 1 in = 25.4 mm, 1 lb = 0.45359237 kg; particle sizes
// held in ft print in inches (x 12), layer thicknesses held in inches print in ft (/ 12).
const ExpectedLines kExpected[] = {
    {"Bend revetment",
     {"Riprap Type: Revetment", "The channel is a trapezoidal channel",
      "Local Depth of Flow: 10.000 ft", "Riprap Shape is Angular", "Stability Coefficient: 0.300",
      "Channel Cross-sectional Average Velocity: 8.000 ft/s",
      "Centerline Radius of Curvature of Channel Bend: 300.000 ft",
      "The location of the revetment protection is on the outside of a bend",
      "Specific Gravity of Riprap: 2.650", "Safety Factor: 1.100",
      "Side slope Correction Factor: 0.942", "Velocity Distribution Coefficient: 1.188",
      "Design Velocity: 10.703 ft/s", "Computed D30: 7.455 in", "Computed D50: 8.946 in",
      "Minimum Riprap Thickness: 18.000 in", "No channel used in calculations"},
     {"Local Depth of Flow: 3.048 m", "Channel Cross-sectional Average Velocity: 2.4384 m/s",
      "Design Velocity: 3.2622 m/s", "Computed D30: 189.358 mm", "Computed D50: 227.229 mm",
      "Minimum Riprap Thickness: 457.200 mm", "Side slope Correction Factor: 0.942"}},
    // The radius that stands for a straight channel is said, not printed as a number.
    {"Straight revetment",
     {"The channel is a natural channel",
      "Centerline Radius of Curvature of Channel Bend: none, the reach is straight",
      "The location of the revetment protection is on a straight channel"},
     {"Centerline Radius of Curvature of Channel Bend: none, the reach is straight"}},
    // D50 1.18783 ft; the blanket 46.5 in below the streambed; extents 2a = 6 ft and 4 ft.
    {"Pier",
     {"Riprap Type: Pier", "The velocity is specified as average velocity at the bridge",
      "Channel Average Velocity (at the bridge): 10.000 ft/s",
      "Velocity Adjustment Factor for location in the channel: 0.900",
      "The piers have a round shape", "Pier Width (normal to flow): 3.000 ft",
      "Design Velocity: 13.500 ft/s", "Computed D50: 14.254 in",
      "Depth of Riprap below Streambed: 46.500 in", "Minimum Riprap Extent: 6.000 ft",
      "Filter Placement Extent: 4.000 ft", "Riprap shape should be angular"},
     {"Computed D50: 362.051 mm", "Depth of Riprap below Streambed: 1181.100 mm",
      "Minimum Riprap Extent: 1.8288 m"}},
    // D50 1.699248 ft, a layer of 42 in, a toe apron of 2 y = 8 ft.
    {"Abutment",
     {"Riprap Type: Abutment/Guide Bank", "The structure is an abutment",
      "The abutment will be a vertical wall", "Set-back Length: 20.000 ft",
      "Total Discharge: 12000.000 cfs", "Total Bridge Area: 1000.000 ft^2",
      "Characteristic Velocity: 12.000 ft/s", "Froude Number at the Abutment Toe: 1.058",
      "Abutment Coefficient: 0.690", "Computed D50: 20.391 in",
      "Minimum Riprap Thickness: 42.000 in",
      "Minimum Horizontal Extent of the Toe Apron from the Abutment Toe: 8.000 ft",
      "Minimum Extent of \\\"Wrap Around\\\" beyond the Abutment Radius, along the Approach "
      "Embankment: 25.000 ft",
      "Riprap shape should be angular"},
     {"Total Discharge: 339.802 cms", "Total Bridge Area: 92.903 m^2",
      "Minimum Riprap Thickness: 1066.800 mm", "Characteristic Velocity: 3.6576 m/s"}},
    // D50 1.171445 ft after one step to the next class; all of q passes through the layer.
    {"Steep embankment",
     {"Riprap Type: Embankment Overtopping",
      "Calculations will use either total or overbank discharges.", "Total Discharge: 30.000 cfs",
      "Embankment Slope: 2.000:1 (H:V)", "Weir Flow Coefficient: 2.840",
      "Riprap Sizing Equation Coefficient: 0.525 s^0.52/ft^0.04", "Angle of Repose: 42.000 degrees",
      "Unit Discharge: 3.000 cfs/ft", "Slope: 0.500 ft/ft",
      "Smallest Possible Median Rock Size: 14.057 in",
      "Smallest Possible Median Rock Size: 1.171 ft",
      "Thickness required for all flow to pass thru Riprap: 2.962 ft",
      "Required Interstitial Flow through the Riprap: 3.000 cfs/ft",
      "Flow Provided by a riprap thickness of 2*d50: 3.123 cfs/ft",
      "Thickness required for Flow: 2*d50", "Number of Iterations: 2"},
     // By hand: C 0.3048^-0.04 = 0.525 x 1.04867 = 0.551 s^0.52/m^0.04 (D50 in m, q in m^2/s).
     {"Embankment Slope: 2.000:1 (H:V)", "Weir Flow Coefficient: 1.56793",
      "Riprap Sizing Equation Coefficient: 0.551 s^0.52/m^0.04", "Slope: 0.500 m/m",
      "Smallest Possible Median Rock Size: 357.056 mm",
      // 1.171445 ft x 0.3048 = 0.357056 m.
      "Smallest Possible Median Rock Size: 0.3571 m", "Unit Discharge: 0.27871 cms/m",
      "Thickness required for all flow to pass thru Riprap: 0.9029 m", "Number of Iterations: 2"}},
    {"Flat embankment",
     {"Embankment Slope: 4.000:1 (H:V)", "Thickness required for Flow: 2*d50"},
     {}},
    // de 2 ft, tailwater 0.4 de = 0.8 ft, D50 0.568228 ft, apron 4 D long.
    {"Culvert outlet",
     {"Riprap Type: Culvert Outlet Protection", "Flow: 21.000 cfs", "Culvert Diameter: 2.000 ft",
      "If tailwater is unknown, use 0.4D", "flow is subcritical",
      "Tailwater Depth Used in Computations: 0.800 ft",
      "Culvert Diameter Used in Computations: 2.000 ft", "Computed D50: 6.819 in",
      "Riprap shape should be angular", "Apron Length: 8.000 ft", "Apron Depth: 2.612 ft",
      "Apron Width (at end): 11.333 ft"},
     {"Flow: 0.594654 cms", "Tailwater Depth Used in Computations: 0.2438 m",
      "Apron Length: 2.4384 m"}},
    // D50 1.309085 ft; 55.5 in above the footing, 56.5 in in all, 60 in wide, 229.5 in out.
    {"Open-bottom culvert",
     {"Riprap Type: Open-Bottom Culvert Outlet Protection",
      "The design curve envelops the lab data",
      "Average Velocity at the Culvert Entrance: 8.000 ft/s", "Invert Elevation: 100.000 ft",
      "Computed D50: 15.709 in", "Riprap shape should be angular",
      "See HEC 23, Figure 18.9 for the following riprap near wingwall dimensions",
      "Length to Extend the Riprap past the upstream wingwalls: 10.000 ft",
      "Length to Extend the Riprap past the downstream wingwalls: 20.000 ft",
      "Riprap Thickness above footing: 55.500 in",
      "Elevation of the Top of the Culvert Footing: 95.000 ft",
      "Total Riprap Layer Thickness: 56.500 in", "Top Width of the Riprap: 60.000 in",
      "Distance Riprap Extends from Culvert Walls and Wing Walls: 229.500 in"},
     {"Riprap Thickness above footing: 1409.700 mm", "Top Width of the Riprap: 1524.000 mm",
      "Distance Riprap Extends from Culvert Walls and Wing Walls: 5829.300 mm",
      "Computed D50: 399.009 mm"}},
    // The engine's design wave and Hudson stone: W50 225.886 lb, D50 1.17133 ft. The drag
    // coefficient 0.001 (1.1 + 0.0107 x 50) = 0.001635 prints two significant digits; the wind
    // coefficient 0.0107 per ft/s is 0.0107 x 3.27103 = 0.0350 per m/s. The least design wave,
    // the 10 % wave 1.27 x 1.47147 = 1.86877 ft (0.569601 m), is said at its own line's digits.
    {"Hudson wave",
     {"Riprap Type: Wave Attack",
      "Wave Input Parameters",
      "Calculate Wave Parameters",
      "Wind Speed: 50.000 ft/s",
      "Fetch Length: 10000.000 ft",
      "Wave Result Parameters",
      "Wind Velocity Coefficient: 0.0107",
      "Coefficient of Drag: 0.0016",
      "Friction Velocity: 2.022 ft/s",
      "10% Wave Height: 1.869 ft",
      "Significant Wave Height: 1.471 ft",
      "Wave Period: 1.947 s",
      "Wave Attack Input Parameters",
      "Angle of Slope Inclination: 2.000:1 (H:V)",
      "Hudson Method is Selected",
      "Design Wave Height: 3.000 ft",
      "Minimum value is the Ten Percent Wave: 1.869 ft",
      "Empirical Riprap Coefficient: 2.200",
      "Unit Weight of Riprap: 165.360 lb/ft^3",
      "Weight of Median Riprap Particle Size: 225.886 lb",
      "Computed D50: 14.056 in",
      "No channel used in calculations"},
     {"Wind Velocity Coefficient: 0.0350", "Coefficient of Drag: 0.0016",
      "Significant Wave Height: 0.4485 m", "Wave Period: 1.947 s", "10% Wave Height: 0.5696 m",
      "Design Wave Height: 0.9144 m", "Minimum value is the Ten Percent Wave: 0.5696 m",
      "Angle of Slope Inclination: 2.000:1 (H:V)",
      "Weight of Median Riprap Particle Size: 102.4603 kg", "Computed D50: 357.022 mm"}},
    {"Pilarczyk wave",
     {"Pilarczyk Method is Selected", "Pilarczyk Coefficient: 2.250",
      "Stability Upgrade Factor: 1.000", "Stability Factor: 1.500"},
     {"Pilarczyk Coefficient: 2.250"}},
};

}  // namespace

using RiprapReportSectionTest = RiprapReportTest::RiprapSectionTest;

// Each structure prints its own lines, in both formats and unit systems.
TEST_F(RiprapReportSectionTest, EachStructurePrintsItsLines) {
  AddReportProject();
  for (const bool si : {false, true}) {
    EKorvaneProject::SetUnits(si);
    const std::string trace = Trace(ReportFormat::kRtf);
    for (const ExpectedLines& expected : kExpected) {
      const std::vector<std::string> section =
          ReportTest::SectionTexts(trace, RiprapReportTest::kHeadingMark, expected.analysis);
      ASSERT_FALSE(section.empty()) << expected.analysis;
      for (const std::string& line : si ? expected.si : expected.us) {
        EXPECT_TRUE(Has(section, line)) << expected.analysis << ": " << line << (si ? " SI" : "");
      }
    }
  }
}

// The two formats print the same lines (the class block has its own format rulings).
TEST_F(RiprapReportSectionTest, TheFormatsPrintTheSameLines) {
  AddReportProject();
  const std::string rtfTrace = Trace(ReportFormat::kRtf);
  const std::string pdfTrace = Trace(ReportFormat::kPdf);
  const auto isClassLine = [](const std::string& line) {
    return line.rfind("Riprap Class Name: ", 0) == 0 || line.rfind("Riprap Name: ", 0) == 0 ||
           line.rfind("Riprap Class Order: ", 0) == 0 || line.rfind("Riprap Class: ", 0) == 0;
  };
  int ratios = 0;
  for (const ExpectedLines& expected : kExpected) {
    SCOPED_TRACE(expected.analysis);
    std::vector<std::string> rtf =
        ReportTest::SectionTexts(rtfTrace, RiprapReportTest::kHeadingMark, expected.analysis);
    std::vector<std::string> pdf =
        ReportTest::SectionTexts(pdfTrace, RiprapReportTest::kHeadingMark, expected.analysis);
    rtf.erase(std::remove_if(rtf.begin(), rtf.end(), isClassLine), rtf.end());
    pdf.erase(std::remove_if(pdf.begin(), pdf.end(), isClassLine), pdf.end());
    ASSERT_EQ(rtf.size(), pdf.size());
    EXPECT_EQ(rtf, pdf);
    ratios += static_cast<int>(std::count_if(pdf.begin(), pdf.end(), [](const std::string& line) {
      return line.find(":1 (H:V)") != std::string::npos;
    }));
  }
  // Two bank angles, two embankment slopes and two slope inclinations.
  EXPECT_EQ(ratios, 6);
  EXPECT_TRUE(Has(Section(ReportFormat::kPdf, "Bend revetment"), "Bank Angle: 2.500:1 (H:V)"));
  EXPECT_TRUE(
      Has(Section(ReportFormat::kPdf, "Hudson wave"), "Angle of Slope Inclination: 2.000:1 (H:V)"));
}

// The blocks follow in order, the class page and the layout page each after a new page;
// the embankment has no layout, and only spurs print the note on the velocity with spurs.
TEST_F(RiprapReportSectionTest, PagesAndBlocksComeInOrder) {
  AddReportProject();
  const std::vector<std::string> revetment = Section(ReportFormat::kPdf, "Bend revetment");
  EXPECT_TRUE(InOrder(
      revetment, {"\\nRiprap Analysis: Bend revetment", "Notes: ", "Input Parameters",
                  "Riprap Type: Revetment", "Safety Factor: 1.100", "Result Parameters",
                  "Side slope Correction Factor: 0.942", "Computed D50: 8.946 in", "Riprap Class",
                  "Riprap Class Order: 2", "Layout Recommendations",
                  "Minimum Riprap Thickness: 18.000 in", "No channel used in calculations"}));
  EXPECT_FALSE(Has(revetment, "Which is the Average Velocity with Spurs"));
  EXPECT_FALSE(Has(revetment, "Riprap shape should be angular"));
  const std::vector<std::string> embankment = Section(ReportFormat::kRtf, "Steep embankment");
  EXPECT_FALSE(Has(embankment, "Layout Recommendations"));
  EXPECT_FALSE(Has(embankment, "Computed D50: "));
  EXPECT_TRUE(Has(embankment, "Riprap Class"));
  const std::vector<std::string> flat = Section(ReportFormat::kRtf, "Flat embankment");
  for (const char* absent : {"Number of Iterations: ", "Thickness required for Flow: 4*d50",
                             "Flow Provided by a riprap thickness of 4*d50: "}) {
    EXPECT_TRUE(std::none_of(flat.begin(), flat.end(), [&absent](const std::string& line) {
      return line.rfind(absent, 0) == 0;
    })) << absent;
  }

  const std::string trace = Trace(ReportFormat::kPdf);
  const auto newPageBefore = [&trace](const std::string& analysis, const std::string& text) {
    const std::size_t section = trace.find("Riprap Analysis: " + analysis);
    const std::size_t at = trace.find("TextOut \"" + text + "\"", section);
    const std::size_t paragraph = trace.rfind("BeginPara", at);
    return trace.rfind("NewPage", paragraph) > trace.rfind("EndPara", paragraph);
  };
  EXPECT_TRUE(newPageBefore("Bend revetment", "Riprap Class"));
  EXPECT_TRUE(newPageBefore("Bend revetment", "Layout Recommendations"));
  EXPECT_TRUE(newPageBefore("Hudson wave", "Wave Attack Input Parameters"));
}

// The spur prints its layer in inches, as its dialog shows it.
TEST_F(RiprapReportSectionTest, TheSpurPrintsItsLayerInInches) {
  RiprapTest::UseProfileOfClasses({{10.0, 14.0}});
  RiprapCalcs::ERiprapSpur& spur = AddRiprap("Spur", ERiprapCalcs::SPUR).Spur();
  spur.SetAverageVelocity(6);
  spur.SetSpurDepth(8);
  spur.SetBendRadius(400);
  spur.SetSurfaceWidth(100);
  spur.SetBankAngle(3);
  const std::vector<std::string> us = Section(ReportFormat::kRtf, "Spur");
  EXPECT_TRUE(InOrder(
      us, {"Riprap Type: Spur", "The channel is a natural channel",
           "Flow Depth at End of Spurs: 8.000 ft", "Velocity Distribution Coefficient: 1.250",
           "Channel Cross-sectional Average Velocity: 6.000 ft/s",
           "Which is the Average Velocity with Spurs", "Bank Angle: 3.000:1 (H:V)",
           "Local Velocity on the Side Slope: 8.562 ft/s", "Computed D30: 4.537 in",
           "Minimum Riprap Thickness: 15.000 in"}));
  EXPECT_FALSE(Has(us, "Local Depth of Flow: 8.000 ft"));
  EXPECT_FALSE(std::any_of(us.begin(), us.end(), [](const std::string& line) {
    return line.rfind("The location of the revetment", 0) == 0;
  }));
  EKorvaneProject::SetUnits(true);
  EXPECT_TRUE(Has(Section(ReportFormat::kPdf, "Spur"), "Minimum Riprap Thickness: 381.000 mm"));
}

// Spurs in a straight reach, of the radius that stands for one, print that it is straight, not
// 999999999 ft (304799999.695 m).
TEST_F(RiprapReportSectionTest, SpursInAStraightReachSaySoInPlaceOfTheirRadius) {
  RiprapTest::UseProfileOfClasses({{10.0, 14.0}});
  RiprapCalcs::ERiprapSpur& spur = AddRiprap("Spur", ERiprapCalcs::SPUR).Spur();
  spur.SetAverageVelocity(6);
  spur.SetSpurDepth(8);
  spur.SetBendRadius(999999999.0);
  spur.SetSurfaceWidth(100);
  spur.SetBankAngle(3);
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "U.S.");
    EKorvaneProject::SetUnits(si);
    const std::vector<std::string> lines = Section(ReportFormat::kRtf, "Spur");
    EXPECT_TRUE(Has(lines,
                    "Centerline Radius of Curvature of Channel Bend: none, the reach is "
                    "straight"));
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find("99999"), std::string::npos) << line;
      EXPECT_EQ(line.find("a large number"), std::string::npos) << line;
      EXPECT_EQ(line.find("3047999"), std::string::npos) << line;
    }
  }
  EKorvaneProject::SetUnits(false);
}

// The spurs' set top width and orientation print among their inputs as the grid shows them,
// at its three decimals: 3 ft is 0.9144 m, shown 0.914 m.
TEST_F(RiprapReportSectionTest, TheBendwaySpursPrintTheirSetValuesAsTheGridShowsThem) {
  RiprapCalcs::ERiprapBendwaySpursWeirs& bendway =
      AddRiprap("Spurs", ERiprapCalcs::BENDWAY).Bendway();
  bendway.SetSelType(RiprapCalcs::ERiprapBendwaySpursWeirs::SPURS);
  const std::vector<std::string> us = Section(ReportFormat::kRtf, "Spurs");
  EXPECT_TRUE(InOrder(us, {"Spur Orientation Relative to Bank Tangent: 90.000 degrees",
                           "Minimum Top Width of Embankment Spurs: 3.000 ft"}));
  EKorvaneProject::SetUnits(true);
  const std::vector<std::string> si = Section(ReportFormat::kPdf, "Spurs");
  EXPECT_TRUE(Has(si, "Minimum Top Width of Embankment Spurs: 0.9144 m"));
  EXPECT_FALSE(Has(si, "Minimum Top Width of Embankment Spurs: 0.914 m"));
}

// The spurs' steepest side slope, kept as a rise of 0.5 per unit run, prints as every side slope
// does, as run per unit rise (a 1V:2H face), in both unit systems.
TEST_F(RiprapReportSectionTest, TheSpursSideSlopePrintsAsRunPerRise) {
  RiprapCalcs::ERiprapBendwaySpursWeirs& bendway =
      AddRiprap("Spurs", ERiprapCalcs::BENDWAY).Bendway();
  bendway.SetSelType(RiprapCalcs::ERiprapBendwaySpursWeirs::SPURS);
  bendway.Spurs().m_width = 100.0;
  bendway.Spurs().m_bankHeight = 8.0;
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "U.S.");
    EKorvaneProject::SetUnits(si);
    const std::vector<std::string> lines = Section(ReportFormat::kRtf, "Spurs");
    EXPECT_TRUE(Has(lines, "Maximum Side Slopes of the Spur: 2.000 H : 1V"));
  }
  EKorvaneProject::SetUnits(false);
}

// A selector outside its list prints an empty paragraph, and the lines after it go as
// the list's other value says; a local pier velocity replaces the average one and its
// factor; a guide bank has no abutment type.
TEST_F(RiprapReportSectionTest, SelectorsChooseTheirLines) {
  AddPier();
  AddAbutment();
  ERiprapCalcs& local = AddRiprap("Local pier", ERiprapCalcs::PIER);
  local.Pier().SetVelocityType(RiprapCalcs::ERiprapPier::LOCAL_VELOCITY);
  local.Pier().SetLocalVelocity(8);
  local.Pier().SetPierWidth(3);
  ERiprapCalcs& odd = AddRiprap("Odd revetment", ERiprapCalcs::REVETMENT);
  odd.Revetment().SetChannelType(5);
  odd.Revetment().SetProtectionLocation(-1);
  ERiprapCalcs& guideBank = AddRiprap("Guide bank", ERiprapCalcs::ABUTMENT);
  guideBank.Abutment().SetStructure(RiprapCalcs::ERiprapAbutment::GUIDE_BANK);
  const std::string trace = Trace(ReportFormat::kRtf);
  const auto section = [&trace](const std::string& name) {
    return ReportTest::SectionTexts(trace, RiprapReportTest::kHeadingMark, name);
  };
  const std::vector<std::string> localPier = section("Local pier");
  EXPECT_TRUE(
      InOrder(localPier, {"The velocity is specified as local velocity near pier",
                          "Local Velocity near Pier: 8.000 ft/s", "The piers have a round shape"}));
  EXPECT_FALSE(std::any_of(localPier.begin(), localPier.end(), [](const std::string& line) {
    return line.rfind("Velocity Adjustment Factor", 0) == 0 ||
           line.rfind("Channel Average Velocity", 0) == 0;
  }));
  const std::vector<std::string> guide = section("Guide bank");
  EXPECT_TRUE(Has(guide, "The structure is a guidebank"));
  EXPECT_FALSE(Has(guide, "The water will spill through the abutment"));
  EXPECT_FALSE(Has(guide, "The abutment will be a vertical wall"));

  // The odd revetment's channel type and location print their unknown codes.
  const std::size_t at = trace.find("Riprap Analysis: Odd revetment");
  const std::size_t type = trace.find("TextOut \"Riprap Type: Revetment\"", at);
  EXPECT_NE(trace.find("EndPara\nBeginPara\nTextOut \"(unknown code 5)\"\nEndPara\nBeginPara\n"
                       "TextOut \"Local Depth of Flow: ",
                       type),
            std::string::npos);
  const std::size_t location = trace.find("TextOut \"14 < Bank Angle < 46\"", at);
  EXPECT_EQ(trace.find("BeginPara\nTextOut \"(unknown code -1)\"\nEndPara\nBeginPara\nTextOut "
                       "\"Specific Gravity",
                       location),
            trace.find("EndPara\n", location) + 8);
}

TEST_F(RiprapReportSectionTest, TheReportComputesOnACopyAndLeavesTheProjectUnchanged) {
  AddReportProject();
  const std::string before = ReportTest::WrittenProject();
  EXPECT_TRUE(Has(Section(ReportFormat::kPdf, "Pier"), "Computed D50: 14.254 in"));
  Trace(ReportFormat::kRtf);
  EXPECT_EQ(ReportTest::WrittenProject(), before);
  EXPECT_EQ(EKorvaneProject::GetCalc<ERiprapCalcs>(2, ZovCalcs::RIPRAP)->Pier().GetD50(), 0.0);
}

// A computation that the input check refuses (a negative scour depth, a bed form depth
// beyond any river's, as read from a file) prints the refusal in place of its results,
// never zeros nor the results computed before, and neither a class page, a layout nor a
// filter that the dialog would not give.
TEST_F(RiprapReportSectionTest, ARefusedComputationPrintsItsReasonInsteadOfResults) {
  struct Case {
    void (*damage)(RiprapCalcs::ERiprapPier&);
    const char* input;
    const char* refusal;
  };
  const Case cases[] = {
      {[](RiprapCalcs::ERiprapPier& p) { p.SetScourDepth(-1); },
       "Contraction Scour Depth: -1.000 ft", "Contraction Scour Depth must be from 0 to 1000 ft."},
      {[](RiprapCalcs::ERiprapPier& p) { p.SetBedFormDepth(2000); }, "Bed Form Depth: 2000.000 ft",
       "Bed Form Depth must be from 0 to 1000 ft."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    EKorvaneProject::ResetAll();
    AddPier();
    ERiprapCalcs& pier = *EKorvaneProject::GetCalc<ERiprapCalcs>(0, ZovCalcs::RIPRAP);
    ASSERT_TRUE(pier.ComputeData(true));
    ASSERT_GT(pier.Pier().GetD50(), 0.0);
    c.damage(pier.Pier());
    const std::vector<std::string> lines = Section(ReportFormat::kRtf, "Pier");
    EXPECT_TRUE(InOrder(lines, {c.input, "Result Parameters", c.refusal}));
    EXPECT_FALSE(Has(lines, "Riprap Class"));
    EXPECT_FALSE(Has(lines, "Layout Recommendations"));
    for (const std::string& line : lines) {
      EXPECT_EQ(line.rfind("Computed D50: ", 0), std::string::npos) << line;
      EXPECT_EQ(line.rfind("Design Velocity: ", 0), std::string::npos) << line;
      EXPECT_EQ(line.rfind("Depth of Riprap below Streambed: ", 0), std::string::npos) << line;
      EXPECT_EQ(line.rfind("Riprap Class: ", 0), std::string::npos) << line;
    }
  }
}

// A bendway weir whose length lies outside W/10 to W/4 (W 100 ft), or whose spacing lies
// outside the spacings its length sets (L 20 ft, R 500 ft: 67.082 to 100 ft), prints the
// value as entered and the limits in place of its results; none is moved to a limit.
TEST_F(RiprapReportSectionTest, ABendwayWeirOutsideItsLimitsPrintsThemInPlaceOfResults) {
  struct Case {
    double length, spacing;
    const char* lengthLine;
    const char* spacingLine;
    const char* refusal;
  };
  const Case cases[] = {
      {30, 80, "Bendway Weir Length: 30.000 ft", "Weir Spacing: 80.000 ft",
       "Bendway Weir Length must be from 10 to 25 ft for a mean width of 100 ft."},
      {20, 0, "Bendway Weir Length: 20.000 ft", "Weir Spacing: 0.000 ft",
       "Weir Spacing must be from 67.082 to 100 ft for a weir length of 20 ft, a mean width of "
       "100 ft and a radius of curvature of 500 ft."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    EKorvaneProject::ResetAll();
    ERiprapCalcs& riprap = AddRiprap("Bendway", ERiprapCalcs::BENDWAY);
    riprap.SetSelChannel(ERiprapCalcs::kNoSource);
    RiprapCalcs::EBendwayWeirs& weirs = riprap.Bendway().Weirs();
    RiprapTest::MakeBendwayWeirs(weirs);
    weirs.m_length = c.length;
    weirs.m_spacing = c.spacing;
    const std::vector<std::string> lines = Section(ReportFormat::kRtf, "Bendway");
    EXPECT_TRUE(InOrder(lines, {c.lengthLine, c.spacingLine, c.refusal}));
    for (const std::string& line : lines) {
      EXPECT_EQ(line.rfind("Maximum Bendway Weir", 0), std::string::npos) << line;
      EXPECT_EQ(line.rfind("Minimum Key Length", 0), std::string::npos) << line;
    }
    EXPECT_EQ(riprap.Bendway().Weirs().m_length, c.length);
    EXPECT_EQ(riprap.Bendway().Weirs().m_spacing, c.spacing);
  }
}

// The stilling basin's levels below the crest print negative, each with the warning the
// dialog shows beside it (yu = 2 ft, Vu = 4 ft/s, Dr = 6 ft, yd = 2 ft: h0 = -4 ft,
// h = -4 - 2.15 yc = -7.223 ft with yc = 1.499 ft).
TEST_F(RiprapReportSectionTest, TheStillingBasinSaysWhereItsLevelsLie) {
  ERiprapCalcs& basin = AddRiprap("Basin", ERiprapCalcs::CHECK_DAMS_DROP);
  basin.SetSelChannel(ERiprapCalcs::kNoSource);
  basin.CheckDamsDrop().SetSelType(RiprapCalcs::ERiprapCheckDamsDrop::STILLING_BASIN);
  RiprapCalcs::ECheckDrop& drop = basin.CheckDamsDrop().CheckDrop();
  drop.m_depthUp = 2;
  drop.m_velocityUp = 4;
  drop.m_totalDrop = 6;
  drop.m_depthDown = 2;
  EXPECT_TRUE(
      InOrder(Section(ReportFormat::kRtf, "Basin"),
              {"Vertical Distance of Tailwater Below the Crest: -4.000 ft",
               "Negative: the tailwater lies below the crest (measured upward from the crest)",
               "Height from Crest to Stilling Basin Floor: -7.223 ft",
               "Negative: the basin floor lies below the crest (measured upward from the crest)"}));
}

// A pier whose design velocity no channel reaches (1.5 x 2.5 x 40 ft/s = 150 ft/s, 45.72 m/s)
// prints the dialog's note under it, in either unit system and format.
TEST_F(RiprapReportSectionTest, APierFasterThanAnyChannelIsToldUnderItsDesignVelocity) {
  RiprapCalcs::ERiprapPier& pier = AddRiprap("Fast pier", ERiprapCalcs::PIER).Pier();
  pier.SetAverageVelocity(40);
  pier.SetVelocityAdjustment(2.5);
  pier.SetPierWidth(3);
  struct Case {
    bool si;
    const char* velocity;
    const char* note;
  };
  const Case cases[] = {
      {false, "Design Velocity: 150.000 ft/s",
       "A velocity of 150 ft/s lies beyond every real channel, none of which runs faster than "
       "100 ft/s: check the inputs"},
      {true, "Design Velocity: 45.7200 m/s",
       "A velocity of 45.72 m/s lies beyond every real channel, none of which runs faster than "
       "30.48 m/s: check the inputs"},
  };
  for (const Case& c : cases) {
    EKorvaneProject::SetUnits(c.si);
    for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
      SCOPED_TRACE(testing::Message() << c.si << " " << static_cast<int>(format));
      EXPECT_TRUE(InOrder(Section(format, "Fast pier"), {c.velocity, c.note}));
    }
  }
}

TEST_F(RiprapReportSectionTest, TracesMatchTheReferencesInUSAndSI) {
  EKorvaneProject::SetTitle("Creek Crossing");
  EKorvaneProject::SetDesigner("J. Ortiz");
  EKorvaneProject::SetDate(OleDate::FromCalendarDay(3, 5, 2013));
  AddReportProject();
  ExpectTracesMatchReferences("riprap");
}

namespace {

class RiprapReportFormats : public RiprapReportSectionTest,
                            public ::testing::WithParamInterface<ReportTest::FormatCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, RiprapReportFormats,
                         ::testing::ValuesIn(ReportTest::kFormatCases), ReportTest::FormatCaseName);

// The document's text, as pdftotext or unrtf reads it, holds the reference values and
// units.
TEST_P(RiprapReportFormats, TheDocumentShowsTheValuesAndUnits) {
  const ReportTest::FormatCase c = GetParam();
  EKorvaneProject::SetUnits(c.si);
  AddReportProject();
  const std::string text = DocumentText(c.format);
  constexpr double kFt = 0.3048;
  constexpr double kIn = 25.4;
  const std::vector<ReportTest::ReadBack> values = {
      {"Bend revetment", "Local Depth of Flow: ", 10.0, 1e-4, "ft", "m", kFt},
      {"Bend revetment", "Design Velocity: ", 10.7028, 1e-3, "ft/s", "m/s", kFt},
      {"Bend revetment", "Computed D30: ", 7.45502, 1e-3, "in", "mm", kIn},
      {"Bend revetment", "Computed D50: ", 8.94603, 1e-3, "in", "mm", kIn},
      {"Bend revetment", "Minimum Riprap Thickness: ", 18.0, 1e-3, "in", "mm", kIn},
      {"Pier", "Depth of Riprap below Streambed: ", 46.5, 1e-3, "in", "mm", kIn},
      {"Steep embankment", "Smallest Possible Median Rock Size: ", 14.0573, 1e-3, "in", "mm", kIn},
      {"Open-bottom culvert", "Total Riprap Layer Thickness: ", 56.5, 1e-3, "in", "mm", kIn},
      {"Hudson wave", "Significant Wave Height: ", 1.47147, 5e-4, "ft", "m", kFt},
      {"Hudson wave", "Weight of Median Riprap Particle Size: ", 225.886, 0.01, "lb", "kg",
       0.45359237},
  };
  ReportTest::ExpectValues(text, "Riprap Analysis: ", values, c.si);
  EXPECT_NE(text.find("Bank Angle: 2.500:1 (H:V)"), std::string::npos);
  EXPECT_NE(text.find("Wave Attack Input Parameters"), std::string::npos);
}

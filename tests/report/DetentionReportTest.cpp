// The detention basin section: page breaks and table positions around the outflow
// structures, read from the recording engine's trace; the trace of one U.S. and one SI
// report against the stored ones; whole reports of the reference basin and its variants
// in both formats and unit systems read back as text; and the project left as it was.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "calcs/channel/WeirCalcs.h"
#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/KnownDischarge.h"
#include "calcs/hydrology/Outlet.h"
#include "calcs/hydrology/Riser.h"
#include "calcs/hydrology/StandPipe.h"
#include "calcs/hydrology/WeirDischargeCalcs.h"
#include "core/KorvaneProject.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using DetentionCalcs::EDetentionCalcs;
using KorvaneProject::EKorvaneProject;
using Report::ReportFormat;

namespace {

EDetentionCalcs& AddBasin(const std::string& name) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::DETENTION);
  auto* basin = EKorvaneProject::GetCalc<EDetentionCalcs>(index, ZovCalcs::DETENTION);
  basin->SetName(name);
  return *basin;
}

// The triangular inflow of 100 cfs at 10 min, 20 min long: 100 cfs x 600 s = 60,000 ft^3.
void SetTriangularInflow(EDetentionCalcs& basin) {
  basin.m_xyHydrograph.SetXValues({0.0, 10.0, 20.0});
  basin.m_xyHydrograph.SetYValues({0.0, 100.0, 0.0});
}

// A basin holding the given volumes (ac-ft) at 100, 101 and 102 ft, with the triangular
// inflow.
EDetentionCalcs& AddSmallBasin(const std::string& name, double topVolume) {
  EDetentionCalcs& basin = AddBasin(name);
  basin.m_storageCap.m_storageType = StorageCapCalcs::kKnownVolume;
  basin.m_storageCap.m_xyVolume.SetXValues({100.0, 101.0, 102.0});
  basin.m_storageCap.m_xyVolume.SetYValues({0.0, topVolume / 2.0, topVolume});
  SetTriangularInflow(basin);
  return basin;
}

// A known discharge of 0, 50 and 100 cfs at 100, 101 and 102 ft.
void AddKnownDischarge(EDetentionCalcs& basin, const std::string& name) {
  auto known = std::make_unique<DischargeCalcs::EKnownDischarge>();
  known->SetName(name);
  known->m_useStorageElevations = false;
  known->m_xyKnownDischarge.SetXValues({100.0, 101.0, 102.0});
  known->m_xyKnownDischarge.SetYValues({0.0, 50.0, 100.0});
  basin.m_discharge.AppendCalc(std::move(known));
}

void AddWeir(EDetentionCalcs& basin, const std::string& name) {
  auto weir = std::make_unique<DischargeCalcs::EWeirDischargeCalcs>();
  weir->SetName(name);
  weir->m_weirLength = 4.0;
  weir->m_weirInvert = 1.0;
  basin.m_discharge.AppendCalc(std::move(weir));
}

// The basins of the layout checks and the stored traces: no structures (its routing
// fails), two known discharges in a row, a weir before a known discharge, and a storage
// method outside the list (no curves at all).
void AddLayoutProject() {
  AddSmallBasin("No Structures", 4.0);
  EDetentionCalcs& twoKnown = AddSmallBasin("Two Known", 4.0);
  AddKnownDischarge(twoKnown, "Low Flow");
  AddKnownDischarge(twoKnown, "High Flow");
  EDetentionCalcs& weirFirst = AddSmallBasin("Weir Then Known", 4.0);
  AddWeir(weirFirst, "Crest");
  AddKnownDischarge(weirFirst, "Orifice Table");
  EDetentionCalcs& noCurves = AddSmallBasin("No Curves", 4.0);
  noCurves.m_storageCap.m_storageType = 9;
}

// The trace of the named basin's section, up to the next section.
std::string SectionTrace(const std::string& trace, const std::string& name) {
  const std::string heading = "Detention Basin Analysis: ";
  const std::size_t start = trace.find("TextOut \"\\n\\n" + heading + name + "\"");
  const std::size_t end = trace.find(heading, start + heading.size());
  return start == std::string::npos ? std::string() : trace.substr(start, end - start);
}

// The page of the trace (from 0) on which the text is written; -1 when it is not.
int PageOf(const std::string& trace, const std::string& text) {
  const std::size_t at = trace.find("TextOut \"" + text + "\"\n");
  if (at == std::string::npos) {
    return -1;
  }
  return ReportTest::CountOccurrences(trace.substr(0, at), "NewPage\n");
}

// The BeginTable line of the first table after the text.
std::string TableAfter(const std::string& trace, const std::string& text) {
  const std::size_t at = trace.find("BeginTable ", trace.find("TextOut \"" + text + "\"\n"));
  return at == std::string::npos ? std::string() : trace.substr(at, trace.find('\n', at) - at);
}

// The operations of the first table after the text, BeginTable to EndTable.
std::string TableTraceAfter(const std::string& trace, const std::string& text) {
  const std::size_t at = trace.find("BeginTable ", trace.find("TextOut \"" + text + "\"\n"));
  return at == std::string::npos ? std::string()
                                 : trace.substr(at, trace.find("EndTable", at) - at);
}

class DetentionReportTest : public ReportTest::ReportSectionTest {};

}  // namespace

TEST_F(DetentionReportTest, KnownDischargesTakePagesOfTheirOwnAndOtherStructuresShareOne) {
  AddLayoutProject();
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    SCOPED_TRACE(format == ReportFormat::kRtf ? "RTF" : "PDF");
    const std::string trace = Trace(format);

    // Without structures no discharge heading stands above the storage and discharge block
    // with nothing of its own.
    const std::string none = SectionTrace(trace, "No Structures");
    EXPECT_GE(PageOf(none, "Storage & Discharge Input Parameters"), 0);
    EXPECT_EQ(PageOf(none, "Discharge Input Parameters"), -1);

    // The first known discharge's table follows the discharge heading at 90; the second
    // starts the next page with its table at 45, and the storage and discharge block the
    // page after it, with no blank page between.
    const std::string twoKnown = SectionTrace(trace, "Two Known");
    const int headingPage = PageOf(twoKnown, "Discharge Input Parameters");
    EXPECT_EQ(PageOf(twoKnown, "Known Discharge: Low Flow"), headingPage);
    EXPECT_EQ(TableAfter(twoKnown, "Known Discharge: Low Flow"), "BeginTable 0 90 2");
    EXPECT_EQ(PageOf(twoKnown, "Known Discharge: High Flow"), headingPage + 1);
    EXPECT_EQ(TableAfter(twoKnown, "Known Discharge: High Flow"), "BeginTable 0 45 2");
    EXPECT_EQ(PageOf(twoKnown, "Storage & Discharge Input Parameters"), headingPage + 2);

    // A weir stays on the heading's page; the known discharge after it starts a new one.
    const std::string weirFirst = SectionTrace(trace, "Weir Then Known");
    const int weirHeadingPage = PageOf(weirFirst, "Discharge Input Parameters");
    EXPECT_EQ(PageOf(weirFirst, "Weir: Crest"), weirHeadingPage);
    EXPECT_EQ(PageOf(weirFirst, "Known Discharge: Orifice Table"), weirHeadingPage + 1);
    EXPECT_EQ(TableAfter(weirFirst, "Known Discharge: Orifice Table"), "BeginTable 0 45 2");
    EXPECT_EQ(PageOf(weirFirst, "Storage & Discharge Input Parameters"), weirHeadingPage + 2);

    // No curves: the elevation-storage-discharge table has its titles only.
    const std::string noCurves = SectionTrace(trace, "No Curves");
    const std::string table = TableTraceAfter(noCurves, "Elevation - Storage - Discharge");
    EXPECT_EQ(table.rfind("BeginTable 0 90 3\n", 0), 0u) << table;
    EXPECT_NE(table.find("ColumnTitle 2 \"Discharge cfs\""), std::string::npos);
    EXPECT_EQ(table.find("NewRow"), std::string::npos);

    // A routing that fails prints the dialog's message in place of the routed hydrograph,
    // no zeros and no overflow.
    const std::string routed = none.substr(none.find("TextOut \"Routed Hydrograph\"\n"));
    EXPECT_NE(
        routed.find(std::string("TextOut \"") + DetentionCalcs::kRouteFailureMessage + "\"\n"),
        std::string::npos);
    EXPECT_EQ(routed.find("BeginTable "), std::string::npos);
    EXPECT_EQ(routed.find("Peak Outflow"), std::string::npos);
    EXPECT_EQ(trace.find("Basin Overflowed"), std::string::npos);
  }
}

// A basin with its storage and a weir but no inflow hydrograph: the report says that none is
// given and what to do, in place of the routed hydrograph, never only that the routing failed.
TEST_F(DetentionReportTest, ABasinWithoutInflowSaysNoneIsGiven) {
  EDetentionCalcs& basin = AddSmallBasin("Dry Pond", 4.0);
  AddWeir(basin, "Crest");
  basin.m_xyHydrograph.SetNumPoints(0);
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    SCOPED_TRACE(format == ReportFormat::kRtf ? "RTF" : "PDF");
    const std::string section = SectionTrace(Trace(format), "Dry Pond");
    const std::string routed = section.substr(section.find("TextOut \"Routed Hydrograph\"\n"));
    EXPECT_NE(routed.find("TextOut \"No inflow hydrograph is given: define one with \\\"Define "
                          "Inflow Hydrograph...\\\" to route the basin.\"\n"),
              std::string::npos)
        << routed;
    EXPECT_EQ(routed.find(DetentionCalcs::kRouteFailureMessage), std::string::npos);
    EXPECT_EQ(routed.find("BeginTable "), std::string::npos);
  }
}

// A basin of 0.5 ac-ft letting out at most 2 cfs cannot hold the 1.38 ac-ft of the inflow: "Basin
// Overflowed" in bold before the routed hydrograph, whose PDF table then stands lower.
TEST_F(DetentionReportTest, AnOverflowedBasinSaysSoInBold) {
  EDetentionCalcs& basin = AddSmallBasin("Small Pond", 0.5);
  AddKnownDischarge(basin, "Pipe");
  auto* pipe = dynamic_cast<DischargeCalcs::EKnownDischarge*>(basin.m_discharge.GetCalc(0));
  ASSERT_NE(pipe, nullptr);
  pipe->m_xyKnownDischarge.SetYValues({0.0, 1.0, 2.0});
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    const std::string trace = Trace(format);
    EXPECT_NE(trace.find("Bold true\nBeginPara\nTextOut \"Detention Basin Result Parameters\"\n"
                         "EndPara\nBeginPara\nTextOut \"Basin Overflowed\"\nEndPara\nBold false\n"
                         "BeginPara\nTextOut \"Routed Hydrograph\""),
              std::string::npos);
    EXPECT_EQ(TableAfter(trace, "Routed Hydrograph"), "BeginTable 0 180 3");
    EXPECT_EQ(TableAfter(trace, "Inflow Hydrograph"), "BeginTable 0 150 2");
  }
}

TEST_F(DetentionReportTest, TraceOfTheLayoutBasinsMatchesTheReferenceInBothUnitSystems) {
  EKorvaneProject::SetTitle("Pond Study");
  EKorvaneProject::SetDesigner("J. Ortiz");
  EKorvaneProject::SetDate(OleDate::FromCalendarDay(3, 5, 2013));
  AddLayoutProject();
  ExpectTracesMatchReferences("detention");
}

namespace {

// The reference basin (200 ft square at the bottom, 20 ft deep, side slope 1, a known
// discharge of 100 cfs on the storage elevations and a weir 5 ft long 10 ft above the
// base), read from its project file and named, with the triangular inflow.
EDetentionCalcs& OpenReferenceBasin() {
  EXPECT_TRUE(
      EKorvaneProject::OpenFile(TestSupport::TestDataPath("fuzz/project_reader/detention.kvn")));
  auto* basin = EKorvaneProject::GetCalc<EDetentionCalcs>(0, ZovCalcs::DETENTION);
  basin->SetName("Pond 4+50");
  SetTriangularInflow(*basin);
  return *basin;
}

// The reference basin with every other storage method, and with every other kind of
// outflow structure.
// A copy of the basin under another name, added to the project.
EDetentionCalcs& AddCopy(const EDetentionCalcs& basin, const std::string& name) {
  EDetentionCalcs& copy = AddBasin(name);
  copy = basin;
  copy.SetName(name);
  return copy;
}

void AddReferenceVariants(const EDetentionCalcs& reference) {
  EDetentionCalcs& byVolume = AddCopy(reference, "By Volume");
  byVolume.m_storageCap.m_storageType = StorageCapCalcs::kKnownVolume;
  byVolume.m_storageCap.m_xyVolume.SetXValues({0.0, 10.0, 20.0});
  byVolume.m_storageCap.m_xyVolume.SetYValues({0.0, 10.1469, 22.4058});

  EDetentionCalcs& byTerrain = AddCopy(byVolume, "By Terrain");
  byTerrain.m_storageCap.m_storageType = StorageCapCalcs::kDem;

  // The bottom of 40,000 ft^2 and the top of 57,600 ft^2 in acres of 43,560.17 ft^2.
  EDetentionCalcs& byArea = AddCopy(reference, "By Area");
  byArea.m_storageCap.m_storageType = StorageCapCalcs::kKnownArea;
  byArea.m_storageCap.m_xyArea.SetXValues({0.0, 20.0});
  byArea.m_storageCap.m_xyArea.SetYValues({0.918270, 1.322309});

  EDetentionCalcs& works = AddCopy(reference, "Outlet Works");
  DischargeCalcs::EDischargeData& outlets = works.m_discharge;
  auto circular = std::make_unique<DischargeCalcs::EOutlet>();
  circular->SetName("Barrel");
  circular->m_diameter = 2.0;
  circular->m_invert = 1.0;
  circular->m_manningsN = 0.013;
  circular->m_slope = 0.01;
  outlets.AppendCalc(std::move(circular));
  auto box = std::make_unique<DischargeCalcs::EOutlet>();
  box->SetName("Box");
  box->m_outletType = 1;
  box->m_height = 1.5;
  box->m_width = 3.0;
  box->m_manningsN = 0.013;
  box->m_slope = 0.01;
  outlets.AppendCalc(std::move(box));
  auto pipe = std::make_unique<DischargeCalcs::EStandPipe>();
  pipe->SetName("Standpipe A");
  pipe->m_diameter = 4.0;
  pipe->m_invert = 15.0;
  outlets.AppendCalc(std::move(pipe));
  auto slot = std::make_unique<DischargeCalcs::ERiser>();
  slot->SetName("Slot");
  slot->m_width = 2.0;
  slot->m_height = 1.0;
  slot->m_invert = 2.0;
  outlets.AppendCalc(std::move(slot));
  auto hole = std::make_unique<DischargeCalcs::ERiser>();
  hole->SetName("Hole");
  hole->SetHoleShape(DischargeCalcs::kCircularHole, false);
  hole->m_diameter = 1.5;
  hole->m_invert = 5.0;
  outlets.AppendCalc(std::move(hole));
}

// A text of the report in U.S. customary and in SI units.
struct Expected {
  const char* us;
  const char* si;
};

// Conversions: 0.3048 m/ft; 1233.4868 m^3/ac-ft (43,560.17 ft^3 of 0.0283168 m^3);
// 0.0283168 cms/cfs; 0.404686 ha/acre; weir coefficients x sqrt(0.3048), but a circular
// riser opening's, a length, x 0.3048.
const Expected kReferenceTexts[] = {
    {"Detention Basin Analysis: Pond 4+50", "Detention Basin Analysis: Pond 4+50"},
    {"Notes: Pond at station 4+50", "Notes: Pond at station 4+50"},
    {"Storage Capacity: Known geometry", "Storage Capacity: Known geometry"},
    {"Length: 200.0000 ft", "Length: 60.9600 m"},
    {"Depth: 20.0000 ft", "Depth: 6.0960 m"},
    {"Side slope: 1.0000 H:V", "Side slope: 1.0000 H:V"},
    {"Known Discharge: Known Discharge", "Known Discharge: Known Discharge"},
    {"Weir: Weir Weir Type: Rectangular", "Weir: Weir Weir Type: Rectangular"},
    {"Weir Length: 5.0000 ft", "Weir Length: 1.5240 m"},
    {"Weir Coefficient: 3.1000", "Weir Coefficient: 1.71147"},
    {"Height above base: 10.0000 ft", "Height above base: 3.0480 m"},
    {"Base Elevation: 0.0000 ft", "Base Elevation: 0.0000 m"},
    {"Elevation ft Storage ac-ft Discharge cfs", "Elevation m Storage m^3 Discharge cms"},
    // The suite's reference row at 20 ft, the storage at the storage dialog's four decimals; in
    // SI at least the digits of the U.S. form.
    {"20.00 22.4058 590.15", "6.096 27637.2423 16.7113"},
    {"Peak Inflow Discharge: 100.000 cfs, Time to Peak: 10.00 min, Total Inflow Volume: "
     "60000.00 ft^3",
     "Peak Inflow Discharge: 2.83168 cms, Time to Peak: 10.00 min, Total Inflow Volume: 1699.0108 "
     "m^3"},
    {"Initial Storage = 0.0000 ac-ft", "Initial Storage = 0.0000 m^3"},
    {"Time min Discharge cfs Storage ac-ft", "Time min Discharge cms Storage m^3"},
};

const Expected kVariantTexts[] = {
    {"Detention Basin Analysis: By Volume Notes: Pond at station 4+50 second line Storage "
     "Input Parameters Storage Capacity: Known volume Elevation ft Volume ac-ft",
     "Detention Basin Analysis: By Volume Notes: Pond at station 4+50 second line Storage "
     "Input Parameters Storage Capacity: Known volume Elevation m Volume m^3"},
    {"10.00 10.1469", "3.048 12516.07"},
    {"Detention Basin Analysis: By Terrain Notes: Pond at station 4+50 second line Storage "
     "Input Parameters Storage Capacity: Known volume",
     "Detention Basin Analysis: By Terrain Notes: Pond at station 4+50 second line Storage "
     "Input Parameters Storage Capacity: Known volume"},
    {"Storage Capacity: Known area Elevation ft Area acres 0.00 0.91827 20.00 1.32231",
     "Storage Capacity: Known area Elevation m Area hectares 0.000 0.371611 6.096 0.535119"},
    {"Outlet: Barrel", "Outlet: Barrel"},
    {"Type: Circular", "Type: Circular"},
    {"Diameter: 2.0000 ft", "Diameter: 0.6096 m"},
    {"Manning's n: 0.0130", "Manning's n: 0.0130"},
    {"Slope: 0.0100 ft/ft", "Slope: 0.0100 m/m"},
    {"Orifice Coefficient: 0.6000", "Orifice Coefficient: 0.6000"},
    {"Type: Rectangular", "Type: Rectangular"},
    {"Height: 1.5000 ft", "Height: 0.4572 m"},
    {"Width: 3.0000 ft", "Width: 0.9144 m"},
    {"Standpipe: Standpipe A", "Standpipe: Standpipe A"},
    {"Pipe Diameter: 4.0000 ft", "Pipe Diameter: 1.2192 m"},
    {"Weir Coefficient: 3.3300", "Weir Coefficient: 1.8384"},
    {"Height above base: 15.0000 ft", "Height above base: 4.5720 m"},
    {"Riser: Slot", "Riser: Slot"},
    {"Opening Shape Type: Rectangular", "Opening Shape Type: Rectangular"},
    {"Opening Width: 2.0000 ft", "Opening Width: 0.6096 m"},
    {"Opening Height: 1.0000 ft", "Opening Height: 0.3048 m"},
    {"Height above Base Elev to Bottom of Opening: 2.0000 ft",
     "Height above Base Elev to Bottom of Opening: 0.6096 m"},
    {"Riser: Hole", "Riser: Hole"},
    {"Opening Shape Type: Circular", "Opening Shape Type: Circular"},
    {"Opening Diameter: 1.5000 ft Weir Coefficient: 0.5000 ft",
     "Opening Diameter: 0.4572 m Weir Coefficient: 0.1524 m"},
};

class DetentionReportFormats : public DetentionReportTest,
                               public ::testing::WithParamInterface<ReportTest::FormatCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, DetentionReportFormats,
                         ::testing::ValuesIn(ReportTest::kFormatCases), ReportTest::FormatCaseName);

// The document's text, as pdftotext or unrtf read it, holds the reference basin's and its
// variants' inputs and results in the report's units.
TEST_P(DetentionReportFormats, TheDocumentShowsEveryStorageMethodAndStructure) {
  const ReportTest::FormatCase c = GetParam();
  AddReferenceVariants(OpenReferenceBasin());
  EKorvaneProject::SetUnits(c.si);
  std::string path;
  ASSERT_TRUE(Report::WriteReport(ReportTest::ProjectAnalyses(), c.format,
                                  m_folder.File("Detention Report"), false, path));
  const std::string text = ReportTest::Collapsed(
      c.format == ReportFormat::kPdf ? ReportTest::PdfText(path) : ReportTest::RtfText(path));
  const std::size_t variants = text.find("Detention Basin Analysis: By Volume");
  ASSERT_NE(variants, std::string::npos);
  const std::string reference = text.substr(0, variants);
  for (const Expected& e : kReferenceTexts) {
    EXPECT_NE(reference.find(c.si ? e.si : e.us), std::string::npos) << (c.si ? e.si : e.us);
  }
  for (const Expected& e : kVariantTexts) {
    EXPECT_NE(text.find(c.si ? e.si : e.us, variants), std::string::npos) << (c.si ? e.si : e.us);
  }
  EXPECT_EQ(text.find("Basin Overflowed"), std::string::npos);
}

TEST_F(DetentionReportTest, TheReportRoutesACopyAndLeavesTheProjectFileUnchanged) {
  const EDetentionCalcs& basin = OpenReferenceBasin();
  const int storedPoints = basin.m_xyRoutedHydrograph.GetNumPoints();
  const std::string before = ReportTest::WrittenProject();
  const std::string trace = Trace(ReportFormat::kPdf);
  // The copy routed the new inflow: its outflow peaks below 100 cfs within 20 min ...
  EXPECT_NE(trace.find("Peak Outflow Discharge: "), std::string::npos);
  EXPECT_EQ(ReportTest::WrittenProject(), before);
  // ... while the project's basin keeps the routing of the file.
  EXPECT_EQ(basin.m_xyRoutedHydrograph.GetNumPoints(), storedPoints);
  EXPECT_EQ(storedPoints, 44);
}

namespace {

// A structure of the basin and the lines its block prints, from its name to the next block.
struct StructureBlock {
  const char* name;
  std::function<std::unique_ptr<DischargeCalcs::EDischargeCalc>()> make;
  std::vector<std::string> lines;
};

template <typename Kind>
std::unique_ptr<DischargeCalcs::EDischargeCalc> Named(std::unique_ptr<Kind> kind,
                                                      const char* name) {
  kind->SetName(name);
  return kind;
}

std::unique_ptr<DischargeCalcs::EDischargeCalc> WeirOfType(int type, const char* name) {
  auto weir = std::make_unique<DischargeCalcs::EWeirDischargeCalcs>();
  weir->SetWeirType(type);
  weir->m_weirCoeff = 1.75;
  weir->m_weirLength = 4.0;
  weir->m_weirInvert = 1.0;
  return Named(std::move(weir), name);
}

// Every kind and shape, each holding values of the inputs its type does not use.
const StructureBlock kStructureBlocks[] = {
    {"Notch",
     [] { return WeirOfType(WeirCalcs::kUserVNotch, "Notch"); },
     {"Weir: Notch", "Weir Type: User-defined V-Notch", "Weir Coefficient: 1.7500",
      "Height above base: 1.0000 ft", "Base Elevation: 100.0000 ft"}},
    {"Sixty",
     [] { return WeirOfType(WeirCalcs::kVNotch60, "Sixty"); },
     {"Weir: Sixty", "Weir Type: V-Notch - 60 degrees", "Weir Coefficient: 1.7500",
      "Height above base: 1.0000 ft", "Base Elevation: 100.0000 ft"}},
    {"Crest",
     [] { return WeirOfType(WeirCalcs::kRectangular, "Crest"); },
     {"Weir: Crest", "Weir Type: Rectangular", "Weir Length: 4.0000 ft", "Weir Coefficient: 1.7500",
      "Height above base: 1.0000 ft", "Base Elevation: 100.0000 ft"}},
    {"Trapezoid",
     [] { return WeirOfType(WeirCalcs::kCipolletti, "Trapezoid"); },
     {"Weir: Trapezoid", "Weir Type: Cipolletti", "Weir Length: 4.0000 ft",
      "Weir Coefficient: 1.7500", "Height above base: 1.0000 ft", "Base Elevation: 100.0000 ft"}},
    {"Pipe",
     [] {
       auto outlet = std::make_unique<DischargeCalcs::EOutlet>();
       outlet->m_diameter = 1.5;
       outlet->m_width = 3.0;
       outlet->m_height = 2.0;
       outlet->m_manningsN = 0.013;
       outlet->m_slope = 0.01;
       return Named(std::move(outlet), "Pipe");
     },
     {"Outlet: Pipe", "Type: Circular", "Diameter: 1.5000 ft", "Height above base: 0.0000 ft",
      "Manning's Eqn", "Manning's n: 0.0130", "Slope: 0.0100 ft/ft", "Orifice Eqn",
      "Orifice Coefficient: 0.6000", "Base Elevation: 100.0000 ft"}},
    {"Box",
     [] {
       auto outlet = std::make_unique<DischargeCalcs::EOutlet>();
       outlet->m_outletType = 1;
       outlet->m_diameter = 1.5;
       outlet->m_width = 3.0;
       outlet->m_height = 2.0;
       outlet->m_manningsN = 0.013;
       outlet->m_slope = 0.01;
       return Named(std::move(outlet), "Box");
     },
     {"Outlet: Box", "Type: Rectangular", "Height: 2.0000 ft", "Width: 3.0000 ft",
      "Height above base: 0.0000 ft", "Manning's Eqn", "Manning's n: 0.0130", "Slope: 0.0100 ft/ft",
      "Orifice Eqn", "Orifice Coefficient: 0.6000", "Base Elevation: 100.0000 ft"}},
    {"Stack",
     [] {
       auto pipe = std::make_unique<DischargeCalcs::EStandPipe>();
       pipe->m_diameter = 2.0;
       pipe->m_invert = 1.5;
       return Named(std::move(pipe), "Stack");
     },
     {"Standpipe: Stack", "Pipe Diameter: 2.0000 ft", "Weir Coefficient: 3.3300",
      "Orifice Coefficient: 0.6000", "Height above base: 1.5000 ft",
      "Base Elevation: 100.0000 ft"}},
    {"Hole",
     [] {
       auto riser = std::make_unique<DischargeCalcs::ERiser>();
       riser->m_holeShape = DischargeCalcs::kCircularHole;
       riser->m_diameter = 0.5;
       riser->m_width = 2.0;
       riser->m_height = 1.0;
       return Named(std::move(riser), "Hole");
     },
     {"Riser: Hole", "Opening Shape Type: Circular", "Opening Diameter: 0.5000 ft",
      "Weir Coefficient: 3.3300 ft", "Orifice Coefficient: 0.6000",
      "Height above Base Elev to Bottom of Opening: 0.0000 ft", "Base Elevation: 100.0000 ft"}},
    {"Slot",
     [] {
       auto riser = std::make_unique<DischargeCalcs::ERiser>();
       riser->m_diameter = 0.5;
       riser->m_width = 2.0;
       riser->m_height = 1.0;
       return Named(std::move(riser), "Slot");
     },
     {"Riser: Slot", "Opening Shape Type: Rectangular", "Opening Width: 2.0000 ft",
      "Opening Height: 1.0000 ft", "Weir Coefficient: 3.3300", "Orifice Coefficient: 0.6000",
      "Height above Base Elev to Bottom of Opening: 0.0000 ft", "Base Elevation: 100.0000 ft"}},
};

}  // namespace

// Each structure prints its type and only the inputs that its type routes with: a V-notch
// (Q = C h^2.5) has no crest length to print, a circular barrel no width.
TEST_F(DetentionReportTest, EachStructurePrintsItsTypeAndTheInputsItRoutesWith) {
  EDetentionCalcs& basin = AddSmallBasin("Every Structure", 4.0);
  for (const StructureBlock& block : kStructureBlocks) {
    basin.m_discharge.AppendCalc(block.make());
  }
  basin.m_discharge.SetBaseElevation(100.0);
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    SCOPED_TRACE(format == ReportFormat::kRtf ? "RTF" : "PDF");
    const std::vector<std::string> printed = ReportTest::TracedTexts(Trace(format));
    const std::size_t count = std::size(kStructureBlocks);
    for (std::size_t i = 0; i < count; ++i) {
      const StructureBlock& block = kStructureBlocks[i];
      SCOPED_TRACE(block.name);
      // The block, then the next block's name (or the heading after the last block).
      std::vector<std::string> expected = block.lines;
      expected.push_back(i + 1 < count ? kStructureBlocks[i + 1].lines.front()
                                       : "Storage & Discharge Input Parameters");
      EXPECT_EQ(ReportTest::LinesFrom(printed, block.lines.front(), expected.size()), expected);
    }
  }
  // The V-notch read back from the PDF: its type, and no length anywhere in its block.
  const std::string text = DocumentText(ReportFormat::kPdf);
  const std::size_t notch = text.find("Weir: Notch");
  ASSERT_NE(notch, std::string::npos);
  const std::string block = text.substr(notch, text.find("Weir: Sixty") - notch);
  EXPECT_NE(block.find("Weir Type: User-defined V-Notch Weir Coefficient: 1.7500"),
            std::string::npos)
      << block;
  EXPECT_EQ(block.find("Length"), std::string::npos) << block;
}

// A routing that fails prints the reason that the dialog gives, not only that it failed.
TEST_F(DetentionReportTest, AFailedRoutingPrintsWhy) {
  struct Case {
    const char* name;
    std::function<void(EDetentionCalcs&)> setUp;
    const char* why;
  };
  const Case cases[] = {
      {"Falling Time",
       [](EDetentionCalcs& basin) {
         basin.m_xyHydrograph.SetXValues({0.0, 10.0, 5.0});
         basin.m_xyHydrograph.SetYValues({0.0, 100.0, 0.0});
       },
       "The inflow hydrograph's times must rise from point to point: point 3 at 5 min does not "
       "come after 10 min."},
      {"Over Capacity", [](EDetentionCalcs& basin) { basin.m_initialStorage = 5.0; },
       "Initial storage exceeds basin capacity!"},
  };
  for (const Case& c : cases) {
    EDetentionCalcs& basin = AddSmallBasin(c.name, 4.0);
    AddKnownDischarge(basin, "Outflow");
    c.setUp(basin);
  }
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    SCOPED_TRACE(format == ReportFormat::kRtf ? "RTF" : "PDF");
    const std::string trace = Trace(format);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const std::string section = SectionTrace(trace, c.name);
      const std::string routed = section.substr(section.find("TextOut \"Routed Hydrograph\"\n"));
      EXPECT_NE(routed.find(std::string("TextOut \"") + c.why + "\"\n"), std::string::npos)
          << routed;
      EXPECT_EQ(routed.find(DetentionCalcs::kRouteFailureMessage), std::string::npos);
      EXPECT_EQ(routed.find("BeginTable "), std::string::npos);
      EXPECT_EQ(routed.find("Maximum Storage"), std::string::npos);
    }
  }
  const std::string text = DocumentText(ReportFormat::kPdf);
  EXPECT_NE(text.find("Routed Hydrograph The inflow hydrograph's times must rise from point to "
                      "point: point 3 at 5 min does not come after 10 min."),
            std::string::npos)
      << text;
}

// A basin whose weir, 1 ft above the base, lets nothing out keeps the whole inflow: 60,000 ft^3
// = 1.377405 ac-ft (43,560.17 ft^3 each), at 100 + 1.377405 / 2 = 100.6887 ft; in SI
// 1699.01 m^3 at 30.6899 m. The summaries print on one line each, the highest storage and its
// water surface on lines of their own, in both formats.
TEST_F(DetentionReportTest, TheRoutedBasinPrintsItsHighestStorageAndWaterSurface) {
  AddWeir(AddSmallBasin("Keeps Its Inflow", 4.0), "Crest");
  for (const bool si : {false, true}) {
    EKorvaneProject::SetUnits(si);
    const std::vector<std::string> lines =
        si ? std::vector<std::string>{"Peak Inflow Discharge: 2.83168 cms, Time to Peak: 10.00 min, "
                                      "Total Inflow Volume: 1699.0108 m^3",
                                      "Peak Outflow Discharge: 0.00000 cms, Time to Peak: 0.00 min, "
                                      "Total Outflow Volume: 0.0000 m^3",
                                      "Maximum Storage: 1699.01 m^3",
                                      "Maximum Water Surface Elevation: 30.690 m"}
           : std::vector<std::string>{"Peak Inflow Discharge: 100.000 cfs, Time to Peak: 10.00 "
                                      "min, Total Inflow Volume: 60000.00 ft^3",
                                      "Peak Outflow Discharge: 0.000 cfs, Time to Peak: 0.00 min, "
                                      "Total Outflow Volume: 0.00 ft^3",
                                      "Maximum Storage: 1.3774 ac-ft",
                                      "Maximum Water Surface Elevation: 100.69 ft"};
    for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
      SCOPED_TRACE(std::string(format == ReportFormat::kRtf ? "RTF" : "PDF") +
                   (si ? " SI" : " U.S."));
      const std::string text = DocumentText(format);
      std::size_t after = 0;
      for (const std::string& line : lines) {
        const std::size_t at = text.find(line, after);
        EXPECT_NE(at, std::string::npos) << line << "\n" << text;
        after = at == std::string::npos ? after : at + line.size();
      }
    }
  }
}

// A drawdown time limit of 5 min under the triangular inflow, through the known discharge
// from the base: the limit prints as an input, the whole inflow is routed, and the paper says
// that the routing ends at 30 min, past the inflow, before the basin drained; its routed
// table ends there, in both formats.
TEST_F(DetentionReportTest, ADrawdownLimitPrintsAndWhereItEndsTheRoutingIsSaid) {
  EDetentionCalcs& basin = AddSmallBasin("Cut Short", 4.0);
  AddKnownDischarge(basin, "Orifice Table");
  basin.m_maxTDrawdown = 5.0;
  const std::string cut =
      "The routing ends at 30.00 min, past the inflow that ends at 20.00 min, beyond its "
      "drawdown time limit of 5.0000 min, before the basin has drained: the results end there.";
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    SCOPED_TRACE(format == ReportFormat::kRtf ? "RTF" : "PDF");
    const std::string text = DocumentText(format);
    EXPECT_NE(text.find("Drawdown Time Limit = 5.0000 min"), std::string::npos) << text;
    EXPECT_EQ(text.find("Drawdown Flow Limit"), std::string::npos);
    EXPECT_NE(text.find(cut), std::string::npos) << text;
  }
  const std::string section = SectionTrace(Trace(ReportFormat::kPdf), "Cut Short");
  const std::string table = TableTraceAfter(section, "Routed Hydrograph");
  EXPECT_NE(table.find("\"30.00\""), std::string::npos) << table;
  EXPECT_EQ(table.find("\"40.00\""), std::string::npos) << table;
}

// The rational method section: inputs, flow, the IDF block of each kind of data and
// the hydrograph page, read from the recording engine's trace in both formats and unit
// systems; the time-of-concentration block with each source of its channel flow; whole
// reports read back as text; and the project left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/CurbCalcs.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "core/KorvaneProject.h"
#include "core/TextHelpers.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "tests/calcs/hydrology/CurveIntensities.h"
#include "tests/calcs/hydrology/RationalPipeCase.h"
#include "tests/common/CurbReferenceCases.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using KorvaneProject::EKorvaneProject;
using RationalCalcs::ERationalCalcs;
using Report::ReportFormat;

namespace {

ERationalCalcs& AddRational(const std::string& name) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::RATIONAL);
  auto* rational = EKorvaneProject::GetCalc<ERationalCalcs>(index, ZovCalcs::RATIONAL);
  rational->SetName(name);
  return *rational;
}

// C 0.7, i 6 in/hr, A 5 acres, Tc 2 min: Q = 0.7 x 6 x 5 x 43,560 / 43,200 = 21.175 cfs;
// the hydrograph as the rational dialog leaves it (Tc = D = 2 min, peak 21.175 cfs),
// stored with its ordinates.
ERationalCalcs& AddEnteredCase(const std::string& name) {
  ERationalCalcs& rational = AddRational(name);
  rational.m_runoffCoef = 0.7;
  rational.SetIntensity(6.0);
  rational.m_area = 5.0;
  rational.m_timeOfConc = 2.0;
  rational.m_idfCalc.m_timeConc = 2.0;
  rational.m_hydrograph.m_timeOfConc = 2.0;
  rational.m_hydrograph.m_stormDuration = 2.0;
  rational.m_hydrograph.m_peakFlow = 21.175;
  EXPECT_TRUE(rational.m_hydrograph.ComputeHydrograph());
  return rational;
}

// The rows of the hydrograph table that the trace holds: time and flow texts.
std::vector<std::pair<std::string, std::string>> HydrographRows(const std::string& trace) {
  std::vector<std::pair<std::string, std::string>> rows;
  std::size_t at = trace.find("ColumnTitle 0 \"Time (minutes)\"");
  const std::size_t end = trace.find("EndTable", at);
  const auto text = [&trace](std::size_t from, const std::string& mark) {
    const std::size_t start = trace.find(mark, from) + mark.size();
    return trace.substr(start, trace.find('"', start) - start);
  };
  while ((at = trace.find("NewRow", at)) < end) {
    rows.emplace_back(text(at, "TextOutC 0 \""), text(at, "TextOutC 1 \""));
    ++at;
  }
  return rows;
}

// The entered case taking its intensity from user data: the 10-year curve
// i = 100 / (Tc + 10)^0.8 at the entered Tc of 10 min (4.9 in/hr).
ERationalCalcs& AddIdfCase(const std::string& name) {
  ERationalCalcs& rational = AddEnteredCase(name);
  IDFCalcs::EIDFCalcs& idf = rational.m_idfCalc;
  HydrologyTest::SetIntensitiesFromCurve(idf.m_idfInput.m_results.m_year10, 100, 10, 0.8);
  idf.m_idfInput.m_var[0] = 2;
  idf.m_curveIndex = 4;
  idf.m_tcEntered = true;
  idf.m_timeConc = 10.0;
  rational.m_useIDFCalc = true;
  return rational;
}

// The lines of the section of the named analysis (the sections it embeds included), up
// to the next rational section.
std::vector<std::string> SectionLines(const std::string& trace, const std::string& name) {
  return ReportTest::SectionTexts(trace, "\\n\\nRational Analysis: ", name);
}

// The block of lines starting at its first line, or a note saying it is missing.
void ExpectBlock(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
  const std::vector<std::string> found = ReportTest::LinesFrom(lines, block.front(), block.size());
  for (std::size_t i = 0; i < block.size(); ++i) {
    ASSERT_LT(i, found.size()) << "missing from " << block[i];
    EXPECT_EQ(found[i], block[i]) << "line " << i << " of the block";
  }
}

class RationalReportTest : public ReportTest::ReportSectionTest {};

class RationalReportFormats : public RationalReportTest,
                              public ::testing::WithParamInterface<ReportTest::FormatCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, RationalReportFormats,
                         ::testing::ValuesIn(ReportTest::kFormatCases), ReportTest::FormatCaseName);

// The table prints the hydrograph built again from the flow just computed, row for row at
// two decimals: a stored triangle of another peak is no result of these inputs. The
// rational triangle of Tc = D = 2 min peaks at Q = C i A at 2 min.
TEST_F(RationalReportTest, TheHydrographIsBuiltAgainFromTheComputedFlow) {
  for (const double storedPeak : {21.175, 30.0}) {
    EKorvaneProject::DeleteAllCalcs();
    ERationalCalcs& rational = AddEnteredCase("Lot 4");
    rational.m_hydrograph.m_peakFlow = storedPeak;
    ASSERT_TRUE(rational.m_hydrograph.ComputeHydrograph());
    ERationalCalcs computed = rational;
    ASSERT_TRUE(computed.Calculate(true));
    // 0.7 x 6 in/hr x 5 acres, with 43,560 ft^2 per acre and 43,200 in-s per ft-hr.
    EXPECT_NEAR(computed.GetFlow(), 0.7 * 6.0 * 5.0 * 43560.0 / 43200.0, 0.01);
    const std::vector<std::pair<std::string, std::string>> rows = HydrographRows(Trace());
    ASSERT_EQ(rows.size(), 5U) << storedPeak;
    EXPECT_EQ(rows[2],
              std::make_pair(std::string("2.00"), TextHelpers::FixedToText(computed.GetFlow(), 4)))
        << storedPeak;
    EXPECT_EQ(rows[4], std::make_pair(std::string("4.00"), std::string("0.0000"))) << storedPeak;
  }
}

// A hydrograph of the user's own points follows no flow: it prints as stored.
TEST_F(RationalReportTest, AUserDefinedHydrographPrintsAsStored) {
  ERationalCalcs& rational = AddEnteredCase("Lot 4");
  rational.m_hydrograph.m_hydroType = RationalHydrograph::USERDEFINED;
  XYSeries::EXYSeries& series = rational.m_hydrograph.GetSeries();
  series.Clear();
  series.AddPoint(0.0, 0.0, "");
  series.AddPoint(5.0, 12.345, "");
  series.AddPoint(10.0, 0.0, "");
  const std::vector<std::pair<std::string, std::string>> rows = HydrographRows(Trace());
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[1], std::make_pair(std::string("5.00"), std::string("12.3450")));
}

// A hydrograph that the flow cannot build says why on its page instead of a table of zeros.
TEST_F(RationalReportTest, AHydrographThatCannotBeBuiltSaysWhy) {
  ERationalCalcs& rational = AddEnteredCase("Lot 4");
  // A storm of no duration at a time of concentration of none builds no ordinate.
  rational.m_timeOfConc = 0.0;
  const std::vector<std::string> lines = SectionLines(Trace(), "Lot 4");
  const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("Hydrograph - ", 0) == 0;
  });
  ASSERT_NE(heading, lines.end());
  ASSERT_NE(heading + 1, lines.end());
  EXPECT_EQ(*(heading + 1), "The hydrograph cannot be computed from these values.");
  EXPECT_FALSE(ReportTest::Has(lines,
                               "Peak Discharge: 0.000 cfs, Time to Peak: 0.00 min, "
                               "Total Volume: 0.00 ft^3"));
}

// Without an IDF curve: inputs, flow and the hydrograph page. The rational hydrograph of
// Tc = D = 2 min rises to 21.175 cfs at 2 min and falls to 0 at 4 min: 21.175 cfs x
// 120 s = 2541 ft^3 (0.59961 cms and 71.9531 m^3).
TEST_P(RationalReportFormats, AnAnalysisWithoutIdfPrintsItsInputsFlowAndHydrograph) {
  const ReportTest::FormatCase c = GetParam();
  EKorvaneProject::SetUnits(c.si);
  AddEnteredCase("Lot 4");
  const std::string trace = Trace(c.format);
  const std::vector<std::string> lines = SectionLines(trace, "Lot 4");
  ExpectBlock(lines, {"\\n\\nRational Analysis: Lot 4",
                      "Notes: ", "Rational Method Input Parameters", "Runoff Coefficient: 0.70",
                      c.si ? "Basin Area: 2.02343 hectares" : "Basin Area: 5.00 acres",
                      c.si ? "Rainfall Intensity: 152.40 mm/hr" : "Rainfall Intensity: 6.00 in/hr",
                      "Time of Concentration: 2.00 minutes", "Rational Method Results",
                      c.si ? "Flowrate: 0.600 cms" : "Flowrate: 21.2 cfs"});
  EXPECT_FALSE(ReportTest::Has(lines, "IDF Input Parameters"));
  EXPECT_FALSE(ReportTest::Has(lines, "Time of Concentration Input Parameters"));
  const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("Hydrograph - ", 0) == 0;
  });
  ASSERT_NE(heading, lines.end());
  EXPECT_EQ(*(heading + 1),
            c.si ? "Peak Discharge: 0.59961 cms, Time to Peak: 2.00 min, Total Volume: 71.9531 m^3"
                 : "Peak Discharge: 21.175 cfs, Time to Peak: 2.00 min, Total Volume: 2541.00 "
                   "ft^3");
  // The hydrograph starts a page.
  const std::size_t page = trace.rfind("NewPage\n", trace.find("Hydrograph - "));
  EXPECT_EQ(trace.find("TextOut", page), trace.find("TextOut \"Hydrograph - "));
  const std::size_t table = trace.find("BeginTable ", page);
  EXPECT_EQ(trace.substr(table, trace.find('\n', table) - table), "BeginTable 0 90 2");
  EXPECT_NE(trace.find(c.si ? "ColumnTitle 1 \"Flow cms\"" : "ColumnTitle 1 \"Flow cfs\"", table),
            std::string::npos);
  EXPECT_EQ(ReportTest::CountOccurrences(trace.substr(table), "NewRow"), 5);
  // The peak row holds the computed flow Q = C i A (21.175 cfs, as near as the double gets).
  ERationalCalcs computed = *EKorvaneProject::GetCalc<ERationalCalcs>(0, ZovCalcs::RATIONAL);
  ASSERT_TRUE(computed.Calculate(true));
  EXPECT_NEAR(computed.GetFlow(), 21.175, 1e-9);
  // As the hydrograph's table shows it: four decimals of cfs, six of cms (0.0283168466 cms/cfs).
  const std::string peakRow = c.si ? TextHelpers::FixedToText(computed.GetFlow() * 0.0283168466, 6)
                                   : TextHelpers::FixedToText(computed.GetFlow(), 4);
  EXPECT_NE(trace.find("TextOutC 1 \"" + peakRow + "\"", table), std::string::npos);
}

// An input kept as read outside its range prints its refusal in place of the flow, which
// would otherwise read 0.0.
TEST_F(RationalReportTest, AnInputOutsideItsRangePrintsItsRefusalInsteadOfTheFlow) {
  const struct {
    void (*damage)(ERationalCalcs&);
    const char* refusal;
  } cases[] = {
      {[](ERationalCalcs& r) { r.m_area = -4.0; }, "Area must be from 0 to 100000 acres."},
      {[](ERationalCalcs& r) { r.m_timeOfConc = -5.0; },
       "Time of concentration must be from 0 to 100000 min."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    EKorvaneProject::DeleteAllCalcs();
    c.damage(AddEnteredCase("Lot 4"));
    const std::vector<std::string> lines = SectionLines(Trace(), "Lot 4");
    EXPECT_TRUE(ReportTest::Has(lines, c.refusal));
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
      return line.rfind("Flowrate", 0) == 0;
    }));
  }
}

// A curve that stands for no real storm is said under its equation, in both formats and both
// unit systems; a sound curve is printed without a word. The 10-year table of 95, 85, 75, 55
// and 35 in/hr (rain that can be, but never fell) gives more than the greatest rainfall ever
// recorded at 5 min, 61.24 in/hr (1555.55 mm/hr). (A table that cannot be, such as one
// intensity a hundred times too small, is refused before it is fitted.)
TEST_P(RationalReportFormats, ACurveNoRealStormHasIsSaidUnderItsEquation) {
  EKorvaneProject::SetUnits(GetParam().si);
  ERationalCalcs& rational = AddIdfCase("Lot 6");
  const std::string name = "Lot 6";
  auto noted = [&] {
    const std::vector<std::string> lines = SectionLines(Trace(GetParam().format), name);
    const auto equation = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.rfind("IDF equation: i = ", 0) == 0;
    });
    EXPECT_NE(equation, lines.end());
    return equation == lines.end() || equation + 1 == lines.end() ? std::string() : *(equation + 1);
  };
  EXPECT_EQ(noted().find("IDF curve"), std::string::npos);
  IDFInputCalcs::EIDFInterval& year10 = rational.m_idfCalc.m_idfInput.m_results.m_year10;
  year10.m_min5 = 95.0;
  year10.m_min10 = 85.0;
  year10.m_min15 = 75.0;
  year10.m_min30 = 55.0;
  year10.m_min60 = 35.0;
  const std::string note = noted();
  EXPECT_EQ(note.find("The 10-yr IDF curve gives "), 0u) << note;
  EXPECT_NE(note.find(GetParam().si ? " mm/hr at 5 min, more than the greatest rainfall ever "
                                      "recorded for that duration (1555.55 mm/hr)"
                                    : " in/hr at 5 min, more than the greatest rainfall ever "
                                      "recorded for that duration (61.24 in/hr)"),
            std::string::npos)
      << note;
  EXPECT_NE(note.find("stands for no real storm"), std::string::npos) << note;
  EXPECT_NE(DocumentText(GetParam().format).find("stands for no real storm"), std::string::npos);
}

// A selected 25-year curve names its period in the inputs, the IDF results and the
// hydrograph summary.
TEST_F(RationalReportTest, ASelectedReturnPeriodIsNamedThreeTimes) {
  ERationalCalcs& rational = AddIdfCase("Lot 5");
  IDFCalcs::EIDFCalcs& idf = rational.m_idfCalc;
  HydrologyTest::SetIntensitiesFromCurve(idf.m_idfInput.m_results.m_year25, 120, 10, 0.8);
  idf.m_curveIndex = 5;
  idf.m_timeSpecIDF = true;
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    const std::vector<std::string> lines = SectionLines(Trace(format), "Lot 5");
    EXPECT_TRUE(ReportTest::Has(lines, "Recurrence Year: 25 year"));
    const auto results = std::find(lines.begin(), lines.end(), "IDF Results");
    ASSERT_NE(results, lines.end());
    EXPECT_EQ((results + 1)->rfind("25 year IDF equation: i = ", 0), 0u) << *(results + 1);
    // i = 120 / (10 + 10)^0.8 = 10.923 in/hr within the tolerance of the fit.
    EXPECT_EQ((results + 2)->rfind("Intensity: 10.92", 0), 0u) << *(results + 2);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                              return line.rfind("25 year recurrence Interval, Peak Discharge: ",
                                                0) == 0;
                            }),
              1);
  }
  idf.m_timeSpecIDF = false;
  const std::vector<std::string> unselected = SectionLines(Trace(ReportFormat::kRtf), "Lot 5");
  EXPECT_FALSE(ReportTest::Has(unselected, "Recurrence Year: "));
  const auto results = std::find(unselected.begin(), unselected.end(), "IDF Results");
  ASSERT_NE(results, unselected.end());
  EXPECT_EQ((results + 1)->rfind("IDF equation: ", 0), 0u) << *(results + 1);
}

namespace {

// The IDF data of a case, and the lines after "IDF Input Parameters" in U.S. and SI
// units (RTF and PDF alike unless the case says otherwise).
struct IdfDataCase {
  const char* name;
  std::function<void(IDFInputCalcs::EIDFInputCalcs&)> set;
  std::vector<std::string> us;
  std::vector<std::string> si;
};

void SetNoaa(IDFInputCalcs::EIDFInputCalcs& input, int region) {
  input.m_dataType = IDFInputCalcs::NOAAATLAS2;
  input.m_state = 3;  // Idaho
  input.m_region = region;
  const double values[7] = {1.0, 1.6, 2.2, 3.4, 44.5, 116.25, 45.0};
  std::copy(std::begin(values), std::end(values), input.m_var);
}

const std::vector<std::string> kNoaaDepthsUs = {"2 yr, 6 hr: 1.0000 in", "2 yr, 24 hr: 1.6000 in",
                                                "100 yr, 6 hr: 2.2000 in",
                                                "100 yr, 24 hr: 3.4000 in"};
const std::vector<std::string> kNoaaDepthsSi = {"2 yr, 6 hr: 25.4000 mm", "2 yr, 24 hr: 40.6400 mm",
                                                "100 yr, 6 hr: 55.8800 mm",
                                                "100 yr, 24 hr: 86.3600 mm"};

std::vector<std::string> Joined(std::vector<std::string> head, const std::vector<std::string>& tail,
                                std::vector<std::string> after) {
  head.insert(head.end(), tail.begin(), tail.end());
  head.insert(head.end(), after.begin(), after.end());
  return head;
}

// Idaho's first region needs the latitude and the longitude, its second the elevation
// (typed and printed in hundreds of feet in either unit system, as the dialog shows it), its
// third neither.
const IdfDataCase kIdfDataCases[] = {
    {"Hydro35",
     [](IDFInputCalcs::EIDFInputCalcs& input) {
       input.m_dataType = IDFInputCalcs::HYDRO35;
       const double depths[6] = {0.47, 0.97, 1.72, 0.81, 1.64, 3.02};
       std::copy(std::begin(depths), std::end(depths), input.m_var);
     },
     {"IDF Input Parameters", "Hydro 35 Data", "2 yr, 5 min: 0.4700 in", "2 yr, 15 min: 0.9700 in",
      "2 yr, 60 min: 1.7200 in", "100 yr, 5 min: 0.8100 in", "100 yr, 15 min: 1.6400 in",
      "100 yr, 60 min: 3.0200 in", "IDF Results"},
     {"IDF Input Parameters", "Hydro 35 Data", "2 yr, 5 min: 11.9380 mm",
      "2 yr, 15 min: 24.6380 mm", "2 yr, 60 min: 43.6880 mm", "100 yr, 5 min: 20.5740 mm",
      "100 yr, 15 min: 41.6560 mm", "100 yr, 60 min: 76.7080 mm", "IDF Results"}},
    {"NoaaLatitudeLongitude", [](IDFInputCalcs::EIDFInputCalcs& input) { SetNoaa(input, 0); },
     Joined({"IDF Input Parameters", "NOAA Atlas Data", "State: Idaho", "Region: Region 1"},
            kNoaaDepthsUs, {"Latitude: 44.5000", "Longitude: 116.2500", "IDF Results"}),
     Joined({"IDF Input Parameters", "NOAA Atlas Data", "State: Idaho", "Region: Region 1"},
            kNoaaDepthsSi, {"Latitude: 44.5000", "Longitude: 116.2500", "IDF Results"})},
    {"NoaaElevation", [](IDFInputCalcs::EIDFInputCalcs& input) { SetNoaa(input, 1); },
     Joined({"IDF Input Parameters", "NOAA Atlas Data", "State: Idaho", "Region: Region 2"},
            kNoaaDepthsUs, {"Elevation: 45.0000 hundreds of ft", "IDF Results"}),
     Joined({"IDF Input Parameters", "NOAA Atlas Data", "State: Idaho", "Region: Region 2"},
            kNoaaDepthsSi, {"Elevation: 45.0000 hundreds of ft", "IDF Results"})},
    {"NoaaNoSiteValue", [](IDFInputCalcs::EIDFInputCalcs& input) { SetNoaa(input, 2); },
     Joined({"IDF Input Parameters", "NOAA Atlas Data", "State: Idaho", "Region: Region 3"},
            kNoaaDepthsUs, {"IDF Results"}),
     Joined({"IDF Input Parameters", "NOAA Atlas Data", "State: Idaho", "Region: Region 3"},
            kNoaaDepthsSi, {"IDF Results"})},
};

class RationalIdfData : public RationalReportTest,
                        public ::testing::WithParamInterface<IdfDataCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(DataKinds, RationalIdfData, ::testing::ValuesIn(kIdfDataCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RationalIdfData, TheIdfBlockShowsTheDataOfItsKind) {
  const IdfDataCase& c = GetParam();
  GetParam().set(AddIdfCase("Lot 6").m_idfCalc.m_idfInput);
  for (const bool si : {false, true}) {
    EKorvaneProject::SetUnits(si);
    for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
      SCOPED_TRACE(std::string(si ? "SI " : "U.S. ") +
                   (format == ReportFormat::kRtf ? "RTF" : "PDF"));
      ExpectBlock(SectionLines(Trace(format), "Lot 6"), si ? c.si : c.us);
    }
  }
}

// User data: five lines for each period whose intensities add up to more than 0, each as the
// dialog shows it (four decimals at least, six significant digits at most), in both formats.
TEST_F(RationalReportTest, UserDataListTheirIntensities) {
  IDFInputCalcs::EIDFInterval& year2 = AddIdfCase("Lot 7").m_idfCalc.m_idfInput.m_results.m_year2;
  year2.m_min5 = 4.5;
  year2.m_min10 = 3.75;
  year2.m_min15 = 3.0;
  year2.m_min30 = 2.0;
  year2.m_min60 = 0.123456789;
  for (const auto& [si, format] :
       {std::pair{false, ReportFormat::kRtf}, std::pair{true, ReportFormat::kRtf},
        std::pair{false, ReportFormat::kPdf}, std::pair{true, ReportFormat::kPdf}}) {
    EKorvaneProject::SetUnits(si);
    const std::vector<std::string> rtf = SectionLines(Trace(format), "Lot 7");
    const std::string unit = si ? " mm/hr" : " in/hr";
    // 4.5 in/hr = 114.3 mm/hr; 0.123456789 in/hr = 3.13580 mm/hr.
    ExpectBlock(
        rtf,
        {"User Supplied Data",
         "2 year Recurrence, 5 min duration: " + std::string(si ? "114.3000" : "4.5000") + unit,
         "2 year Recurrence, 10 min duration: " + std::string(si ? "95.2500" : "3.7500") + unit,
         "2 year Recurrence, 15 min duration: " + std::string(si ? "76.2000" : "3.0000") + unit,
         "2 year Recurrence, 30 min duration: " + std::string(si ? "50.8000" : "2.0000") + unit,
         "2 year Recurrence, 60 min duration: " + std::string(si ? "3.1358" : "0.123457") + unit});
    // The 10-year curve's five lines follow; the periods without data print none.
    EXPECT_EQ(std::count_if(rtf.begin(), rtf.end(),
                            [](const std::string& line) {
                              return line.find(" year Recurrence, ") != std::string::npos;
                            }),
              10);
  }
}

TEST_F(RationalReportTest, ASpecifiedTimeOfConcentrationStopsAfterItsLine) {
  ERationalCalcs& rational = AddIdfCase("Lot 8");
  rational.m_idfCalc.m_timeConcMinEnable = true;
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    const std::vector<std::string> lines = SectionLines(Trace(format), "Lot 8");
    const std::vector<std::string> block =
        ReportTest::LinesFrom(lines, "Time of Concentration Input Parameters", 4);
    ASSERT_EQ(block.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(block.begin(), block.end() - 1),
              (std::vector<std::string>{"Time of Concentration Input Parameters",
                                        "Minimum Time of Concentration: 5.00 min",
                                        "Specified Time of Concentration: 10.00 min"}));
    EXPECT_EQ(block.back().rfind("Hydrograph - ", 0), 0u) << block.back();
  }
  // The typed time as typed, where a minimum above it is not applied.
  rational.m_idfCalc.m_timeConcMinEnable = false;
  rational.m_idfCalc.m_timeConc = 3.125;
  ExpectBlock(
      SectionLines(Trace(ReportFormat::kRtf), "Lot 8"),
      {"Time of Concentration Input Parameters", "Specified Time of Concentration: 3.125 min"});
}

TEST_F(RationalReportTest, AComputedTimeWithoutSegmentsPrintsItsTotalAfterAnEmptyLine) {
  ERationalCalcs& rational = AddIdfCase("Lot 9");
  TimeOfConcentration::ETimeOfConcentration& time = rational.m_idfCalc.m_timeOfConcentration;
  rational.m_idfCalc.m_tcEntered = false;
  time.m_enableSheetFlow = false;
  time.m_enableShallowFlow = false;
  time.m_enableChannelFlow = false;
  // No segment adds a time: the total the flow is computed at is 0.
  time.m_totalTime = 0.0;
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    const std::string trace = Trace(format);
    ExpectBlock(SectionLines(trace, "Lot 9"),
                {"Time of Concentration Input Parameters", "Computed Time of Concentration",
                 "Time of Concentration: 0.00 min", "Total Time of Concentration",
                 "Time of Concentration: 0.00 min"});
    const std::string emptyLine = format == ReportFormat::kRtf
                                      ? "BeginTab\nTextOut \"\"\nTextOut \"\"\nEndTab\n"
                                      : "BeginPara\nTextOut \"\"\nEndPara\n";
    EXPECT_NE(trace.find(
                  "TextOut \"Time of Concentration: 0.00 min\"\n" +
                  std::string(format == ReportFormat::kRtf ? "EndTab\n" : "EndPara\n") + emptyLine +
                  "RestoreEngineState 1\nRestoreEngineState 2\nBeginPara\nTextOut \"Total Time"),
              std::string::npos);
  }
}

namespace {

// Segments of 12.30, 8.26 and 6.67 min (27.23 min in all).
void SetSegments(ERationalCalcs& rational) {
  IDFCalcs::EIDFCalcs& idf = rational.m_idfCalc;
  idf.m_tcEntered = false;
  TimeOfConcentration::ETimeOfConcentration& time = idf.m_timeOfConcentration;
  time.m_totalTime = 27.23;
  TimeOfConcentration::ETimeSheetFlow& sheet = time.m_sheetFlow;
  sheet.m_topElevation = 110.0;
  sheet.m_bottomElevation = 108.0;
  sheet.m_length = 100.0;
  sheet.m_mannings = 0.24;
  sheet.m_p2 = 3.6;
  sheet.m_slope = 0.02;
  sheet.m_travelTime = 12.3;
  TimeOfConcentration::ETimeShallowFlow& shallow = time.m_shallowFlow;
  shallow.m_topElevation = 108.0;
  shallow.m_bottomElevation = 100.0;
  shallow.m_length = 800.0;
  shallow.m_k = 16.1345;
  shallow.m_slope = 0.01;
  shallow.m_velocity = 1.6135;
  shallow.m_travelTime = 8.26;
  TimeOfConcentration::ETimeChannelFlow& channel = time.m_channelFlow;
  channel.m_topElevation = 100.0;
  channel.m_bottomElevation = 98.0;
  channel.m_length = 1000.0;
  channel.m_mannings = 0.03;
  channel.m_slope = 0.002;
  channel.m_velocity = 2.5;
  channel.m_travelTime = 6.67;
  channel.m_solution = true;
}

// A trapezoidal channel: bottom 4 ft, side slopes 3, S 0.002, n 0.03, 20 cfs.
void SetSwale(ChannelCalcs::EChannelCalcs& channel, const std::string& name) {
  channel.SetName(name);
  channel.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
  channel.SetChannelWidth(4.0);
  channel.SetSideSlope1(3.0);
  channel.SetSideSlope2(3.0);
  channel.SetLongSlope(0.002);
  channel.SetManningsN(0.03);
  channel.SetFlow(20.0);
  channel.SetSolveFor(1);
}

}  // namespace

// The segment falls 2 ft over 1000 ft (0.002) while its swale, at its own slope of 0.02, gave
// the velocity: the slope's line is followed by a note that says so, in both formats and in
// the project's units; at the swale's own slope nothing is added.
TEST_F(RationalReportTest, ASegmentSlopeOtherThanItsChannelsIsNoted) {
  ERationalCalcs& rational = AddIdfCase("Lot 11");
  SetSegments(rational);
  ChannelCalcs::EChannelCalcs& swale =
      rational.m_idfCalc.m_timeOfConcentration.m_channelFlow.m_localChannel;
  SetSwale(swale, "Swale");
  swale.SetLongSlope(0.02);
  for (const bool si : {false, true}) {
    EKorvaneProject::SetUnits(si);
    for (const ReportFormat format : {ReportFormat::kPdf, ReportFormat::kRtf}) {
      const std::vector<std::string> lines = SectionLines(Trace(format), "Lot 11");
      ExpectBlock(lines, {si ? "Slope: 0.0020 m/m" : "Slope: 0.0020 ft/ft",
                          std::string("From the elevations; velocity at the channel's own slope, "
                                      "0.0200 ") +
                              (si ? "m/m" : "ft/ft"),
                          si ? "Velocity: 0.76200 m/s" : "Velocity: 2.5000 ft/s"});
    }
  }
  EKorvaneProject::SetUnits(false);
  swale.SetLongSlope(0.002);
  const std::vector<std::string> lines = SectionLines(Trace(ReportFormat::kPdf), "Lot 11");
  ExpectBlock(lines, {"Slope: 0.0020 ft/ft", "Velocity: 2.5000 ft/s"});
}

// Every segment, with a local trapezoidal channel, in U.S. units and in SI.
TEST_F(RationalReportTest, AllSegmentsPrintTheirInputsResultsAndTheirChannel) {
  ERationalCalcs& rational = AddIdfCase("Lot 10");
  SetSegments(rational);
  SetSwale(rational.m_idfCalc.m_timeOfConcentration.m_channelFlow.m_localChannel, "Swale");
  const std::vector<std::string> us = SectionLines(Trace(ReportFormat::kRtf), "Lot 10");
  // The case has no rational flow for the channel to be computed at: it stands at its own.
  ExpectBlock(us, {"Computed Time of Concentration",
                   "Time of Concentration: 27.23 min",
                   "Sheet Flow Input Parameters",
                   "Top Elevation: 110.000 ft",
                   "Bottom Elevation: 108.000 ft",
                   "Length: 100.000 ft",
                   "Recommended length not to exceed 100'.  Maximum length is 300'",
                   "Manning's n: 0.2400 ",
                   "See HDS-2 Table 2.1",
                   "2 yr, 24 hr precip: 3.6000 in",
                   "Sheet Flow Results",
                   "Slope: 0.0200 ft/ft",
                   "Time of Concentration: 12.30 min",
                   "Shallow Concentrated Flow Input Parameters",
                   "Top Elevation: 108.000 ft",
                   "Bottom Elevation: 100.000 ft",
                   "Length: 800.000 ft",
                   "k: 16.1345 ",
                   "See HDS-2 Table 2.2",
                   "Shallow Concentrated Flow Results",
                   "Slope: 0.0100 ft/ft",
                   "Velocity: 1.6135 ft/s",
                   "HDS-2 equation 2.7",
                   "Time of Concentration: 8.26 min",
                   "Channel Flow Input Parameters",
                   "Define as: Channel Calculation",
                   "Channel Name: Local Channel Data",
                   "Top Elevation: 100.000 ft",
                   "Bottom Elevation: 98.000 ft",
                   "Length: 1000.000 ft",
                   "Manning's n: 0.0300 ",
                   "Channel Flow Results",
                   "Slope: 0.0020 ft/ft",
                   "Velocity: 2.5000 ft/s",
                   "Determined by Channel or Curb & Gutter Calculator",
                   "Time of Concentration: 6.67 min",
                   "Total Time of Concentration",
                   "Time of Concentration: 27.23 min",
                   "Final Iterated Solution",
                   "Report for channel used in Time of Concentration calculations",
                   "Channel shown at its own flow: 20.0000 cfs",
                   "\\n\\nChannel Analysis: Swale",
                   "Notes: ",
                   "Input Parameters",
                   "Channel Type: ",
                   "Trapezoidal"});

  // 110 ft = 33.528 m, 3.6 in = 91.44 mm, 1.6135 ft/s = 0.49179 m/s; slopes, n, k and
  // times as they are.
  EKorvaneProject::SetUnits(true);
  const std::vector<std::string> si = SectionLines(Trace(ReportFormat::kPdf), "Lot 10");
  for (const char* line :
       {"Top Elevation: 33.528 m", "Length: 30.480 m", "Length: 243.840 m", "Length: 304.800 m",
        "Recommended length not to exceed 30 m.  Maximum length is 90 m", "Manning's n: 0.2400 ",
        "2 yr, 24 hr precip: 91.4400 mm", "Slope: 0.0200 m/m", "k: 16.1345 ",
        "Velocity: 0.49179 m/s", "Velocity: 0.76200 m/s", "Time of Concentration: 12.30 min"}) {
    EXPECT_TRUE(ReportTest::Has(si, line)) << line;
  }
  EXPECT_FALSE(
      ReportTest::Has(si, "Recommended length not to exceed 100'.  Maximum length is 300'"));
}

namespace {

// A source of the channel-flow segment: the method, the choice, what the project holds,
// and the lines the block then prints.
struct SourceCase {
  const char* name;
  int method;
  int choice;
  bool projectChannel;
  bool projectCurb;
  const char* nameLine;
  const char* heading;
  const char* embedded;  // empty for no embedded section
};

const char* const kChannelHeading = "Report for channel used in Time of Concentration calculations";
const char* const kCurbHeading =
    "Report for Curb and Gutter used in Time of Concentration calculations";

const SourceCase kSourceCases[] = {
    {"LocalChannel", 0, 0, false, false, "Channel Name: Local Channel Data", kChannelHeading,
     "\\n\\nChannel Analysis: Swale"},
    {"ProjectChannel", 0, 2, true, false, "Channel Name: Ditch 7", kChannelHeading,
     "\\n\\nChannel Analysis: Ditch 7"},
    {"LocalCurb", 1, 0, false, false, "Curb and Gutter Name: Local Curb and Gutter Data",
     kCurbHeading, "\\n\\nCurb and Gutter Analysis: Gutter"},
    {"ProjectCurb", 1, 2, false, true, "Curb and Gutter Name: Main St Inlet", kCurbHeading,
     "\\n\\nCurb and Gutter Analysis: Main St Inlet"},
    // An older file whose CHANCURB names no calculator of the project.
    {"MissingProjectChannel", 0, 4, true, false, "Channel Name: ", kChannelHeading, ""},
};

class RationalSources : public RationalReportTest,
                        public ::testing::WithParamInterface<SourceCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(ChannelFlowSources, RationalSources, ::testing::ValuesIn(kSourceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RationalSources, TheSourceIsNamedAndReportedGutterOnly) {
  const SourceCase& c = GetParam();
  if (c.projectChannel) {
    SetSwale(*EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(
                 EKorvaneProject::AddCalc(ZovCalcs::CHANNEL), ZovCalcs::CHANNEL),
             "Ditch 7");
  }
  if (c.projectCurb) {
    auto* inlet = EKorvaneProject::GetCalc<CurbCalcs::ECurbCalcs>(
        EKorvaneProject::AddCalc(ZovCalcs::CURB), ZovCalcs::CURB);
    inlet->SetName("Main St Inlet");
    CurbReferenceCases::SetReferenceGutter(*inlet, 1.0);
    inlet->SetGrateWidth(1.0);
    inlet->SetGrateLength(1.0);
  }
  ERationalCalcs& rational = AddIdfCase("Lot 11");
  SetSegments(rational);
  TimeOfConcentration::ETimeChannelFlow& segment =
      rational.m_idfCalc.m_timeOfConcentration.m_channelFlow;
  segment.m_method = c.method;
  segment.m_chanCurb = c.choice;
  segment.m_solution = false;
  SetSwale(segment.m_localChannel, "Swale");
  CurbReferenceCases::SetReferenceGutter(segment.m_localCurb, 2.0);
  segment.m_localCurb.SetName("Gutter");
  const std::string before = ReportTest::WrittenProject();
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    SCOPED_TRACE(format == ReportFormat::kRtf ? "RTF" : "PDF");
    const std::string trace = Trace(format);
    const std::vector<std::string> lines = SectionLines(trace, "Lot 11");
    ExpectBlock(lines, {"Channel Flow Input Parameters",
                        c.method == 0 ? "Define as: Channel Calculation"
                                      : "Define as: Curb and Gutter Calculation",
                        c.nameLine, "Top Elevation: 100.000 ft"});
    // Not a final solution: the source stands at its own flow, and says so.
    std::vector<std::string> source = {"Not a final iterated solution"};
    const std::string flowLine =
        c.method == 0 ? "Channel shown at its own flow: " : "Gutter shown at its own flow: ";
    if (*c.embedded != '\0') {
      source.push_back(c.heading);
      source.push_back(flowLine);
      source.push_back(c.embedded);
    }
    // The source's report, or what the segment kept of a source that is not there, starts a
    // page: a word processor's layout breaks there as the PDF's.
    const std::size_t heading = trace.find(std::string("TextOut \"") + c.heading);
    ASSERT_NE(heading, std::string::npos);
    const std::size_t page = trace.rfind("NewPage", heading);
    ASSERT_NE(page, std::string::npos);
    EXPECT_EQ(trace.find("TextOut", page), heading);
    const std::vector<std::string> printed =
        ReportTest::LinesFrom(lines, "Not a final iterated solution", source.size() + 1);
    ASSERT_GE(printed.size(), source.size());
    std::vector<std::string> head(printed.begin(), printed.begin() + source.size());
    if (*c.embedded != '\0') {
      std::string& flow = head[source.size() - 2];
      EXPECT_EQ(flow.rfind(flowLine, 0), 0u) << flow;
      flow = flow.substr(0, flowLine.size());
    }
    EXPECT_EQ(head, source);
    if (*c.embedded == '\0') {
      // A source that is not there: its heading heads the values the segment kept from it,
      // marked, and nothing else.
      EXPECT_EQ(
          ReportTest::LinesFrom(lines, c.heading, 5),
          (std::vector<std::string>{c.heading, "Manning's n: 0.0300 ", "Velocity: 2.5000 ft/s",
                                    "(the channel no longer gives a value: its position "
                                    "(CHANCURB 4) names no channel analysis of the project)",
                                    "Hydrograph - Lot 11 - Rational Hydrograph Method"}));
    }
    // The embedded gutter stops at its results; the project's curb still reports its
    // inlet in its own section.
    if (c.method == 1) {
      EXPECT_TRUE(ReportTest::Has(lines, "Gutter Result Parameters"));
      EXPECT_FALSE(ReportTest::Has(lines, "Inlet Input Parameters"));
    }
    if (c.projectCurb) {
      EXPECT_EQ(ReportTest::CountOccurrences(trace, "TextOut \"Inlet Input Parameters\""), 1);
    }
  }
  EXPECT_EQ(ReportTest::WrittenProject(), before);
}

namespace {

// A local source of the channel-flow segment that computes its own flow, and the line that
// names that flow above its block.
struct OwnFlowCase {
  const char* name;
  int method;
  const char* flowLine;
};

// The swale 0.6 ft deep: A = 4 (0.6) + 3 (0.6)^2 = 3.48 ft^2, P = 4 + 1.2 sqrt(10) =
// 7.7947 ft, Q = (1.486 / 0.03) A (A/P)^(2/3) (0.002)^(1/2) = 4.50309 cfs. The gutter of one
// cross-slope 0.03 spread 4 ft: Q = (0.56 / 0.02) 0.03^(5/3) 0.03^(1/2) 4^(8/3) = 0.566345
// cfs. Each is printed as its own section prints a computed flow, at four decimals.
const OwnFlowCase kOwnFlowCases[] = {
    {"ChannelGivenItsDepth", 0, "Channel shown at its own flow: 4.5031 cfs"},
    {"GutterGivenItsSpread", 1, "Gutter shown at its own flow: 0.5663 cfs"},
};

class RationalOwnFlows : public RationalReportTest,
                         public ::testing::WithParamInterface<OwnFlowCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(ComputedBySource, RationalOwnFlows, ::testing::ValuesIn(kOwnFlowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RationalOwnFlows, AFlowTheSourceComputedIsNamedAtItsDecimals) {
  const OwnFlowCase& c = GetParam();
  ERationalCalcs& rational = AddIdfCase("Lot 12");
  SetSegments(rational);
  TimeOfConcentration::ETimeChannelFlow& segment =
      rational.m_idfCalc.m_timeOfConcentration.m_channelFlow;
  segment.m_method = c.method;
  segment.m_chanCurb = TimeOfConcentration::kLocalSource;
  segment.m_solution = false;
  SetSwale(segment.m_localChannel, "Swale");
  segment.m_localChannel.SetChannelDepth(0.6);
  segment.m_localChannel.SetSolveFor(0);
  CurbReferenceCases::SetReferenceGutter(segment.m_localCurb, 2.0);
  segment.m_localCurb.SetDefineGutterSlope(false);
  segment.m_localCurb.SetSpreadWidth(4.0);
  segment.m_localCurb.SetUnknown(CurbCalcs::kFlowFromSpread);
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    const std::vector<std::string> lines = SectionLines(Trace(format), "Lot 12");
    EXPECT_TRUE(ReportTest::Has(lines, c.flowLine)) << c.flowLine;
  }
  // The channel's own result line says the same.
  if (c.method == 0) {
    EXPECT_TRUE(
        ReportTest::Has(SectionLines(Trace(ReportFormat::kPdf), "Lot 12"), "Flow: 4.5031 cfs"));
  }
}

// An intensity taken from an IDF curve that holds no values (the 50-year curve of data given
// for the 10-year period only) prints why in place of the intensity, the flow and the
// hydrograph, in both formats: no intensity, no flowrate, no ordinates.
TEST_F(RationalReportTest, ACurveWithNoValuesPrintsWhyInPlaceOfTheFlow) {
  ERationalCalcs& rational = AddIdfCase("Lot 9");
  rational.m_idfCalc.m_curveIndex = 6;
  const std::string reason =
      "The 50 year IDF curve holds no values. Please select one of the IDF curves.";
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    const std::string trace = Trace(format);
    const std::vector<std::string> lines = SectionLines(trace, "Lot 9");
    ExpectBlock(lines, {"Rational Method Results", reason});
    EXPECT_GE(std::count(lines.begin(), lines.end(), reason), 3);
    for (const std::string& line : lines) {
      EXPECT_NE(line.rfind("Flowrate", 0), 0u) << line;
      EXPECT_NE(line.rfind("Rainfall Intensity", 0), 0u) << line;
    }
    EXPECT_EQ(trace.find("Time (minutes)"), std::string::npos);
  }
}

// A gutter deleted from the project: the time of concentration's source section prints the
// values the segment kept from it, as the segment's rows show them, and no empty gutter of
// its own in its place.
TEST_F(RationalReportTest, ADeletedGutterPrintsTheValuesTheSegmentKept) {
  ERationalCalcs& rational = AddRational("Lot 16");
  rational = HydrologyTest::PipeSegmentCase();
  rational.SetName("Lot 16");
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CURB);
  auto* curb = EKorvaneProject::GetCalc<CurbCalcs::ECurbCalcs>(index, ZovCalcs::CURB);
  curb->SetName("Main Street");
  CurbReferenceCases::SetGutterWithoutInlet(*curb);
  TimeOfConcentration::ETimeChannelFlow& segment =
      rational.m_idfCalc.m_timeOfConcentration.m_channelFlow;
  segment.m_method = TimeOfConcentration::kCurbSource;
  segment.ChooseSource(TimeOfConcentration::kFirstProjectSource);
  segment.PullFromProjectCurb(0);
  const double velocity = CurbReferenceCases::GutterWithoutInletVelocity();  // ft/s
  ASSERT_NEAR(segment.m_velocity, velocity, 0.002 * velocity);
  EKorvaneProject::DeleteCalc(index);
  const std::string kept = segment.KeptVelocityNote();
  ASSERT_FALSE(kept.empty());
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    const std::vector<std::string> lines = SectionLines(Trace(format), "Lot 16");
    ExpectBlock(lines, {"Report for Curb and Gutter used in Time of Concentration calculations",
                        "Manning's n: 0.0160 ",
                        "Velocity: " + TextHelpers::FixedToText(segment.m_velocity, 4) + " ft/s",
                        "(" + kept + ")"});
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find("Waiting for"), std::string::npos) << line;
      EXPECT_NE(line.rfind("Gutter shown at its own flow", 0), 0u) << line;
    }
  }
}

// A gutter that a final iterated solution computed at the rational flow prints that flow as
// the Flowrate line does, above it and among its inputs, in either unit system: one page
// says one flow one way.
TEST_F(RationalReportTest, AGutterAtTheRationalFlowSaysItAsTheFlowrateLineDoes) {
  ERationalCalcs& rational = AddRational("Lot 14");
  rational = HydrologyTest::PipeSegmentCase();
  TimeOfConcentration::ETimeChannelFlow& segment =
      rational.m_idfCalc.m_timeOfConcentration.m_channelFlow;
  segment.m_method = TimeOfConcentration::kCurbSource;
  segment.m_chanCurb = TimeOfConcentration::kLocalSource;
  CurbReferenceCases::SetReferenceGutter(segment.m_localCurb, 2.0);
  {
    const TestSupport::MessageCollector messages;
    ASSERT_TRUE(rational.OptimizeFlow());
  }
  ASSERT_TRUE(segment.m_solution);
  for (const bool si : {false, true}) {
    EKorvaneProject::SetUnits(si);
    const std::vector<std::string> lines = SectionLines(Trace(ReportFormat::kPdf), "North Basin");
    const auto flowrate = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.rfind("Flowrate: ", 0) == 0;
    });
    ASSERT_NE(flowrate, lines.end());
    const std::string shown = flowrate->substr(std::string("Flowrate: ").size());
    EXPECT_EQ(shown.substr(shown.find('.')).size(), std::string(si ? ".000 cms" : ".0 cfs").size())
        << shown;
    EXPECT_TRUE(ReportTest::Has(lines, "Gutter computed at the rational method's flow: " + shown));
    EXPECT_TRUE(ReportTest::Has(lines, "Design Flow: " + shown)) << shown;
    for (const std::string& line : lines) {
      EXPECT_FALSE(line.rfind("Design Flow: ", 0) == 0 && line != "Design Flow: " + shown) << line;
    }
  }
}

// The 15-in pipe flowing full at its given depth (6.8 cfs at V 5.564 ft/s) cannot carry the
// rational flow of 36.4 cfs: after the failed optimisation the report calls the solution
// no final one and says why; the pipe prints at its own flow and depth.
TEST_F(RationalReportTest, AChannelThatCannotCarryTheRationalFlowGivesNoFinalSolution) {
  ERationalCalcs& rational = AddRational("North Basin");
  rational = HydrologyTest::PipeSegmentCase();
  {
    const TestSupport::MessageCollector messages;
    EXPECT_FALSE(rational.OptimizeFlow());
  }
  const double velocity = HydrologyTest::FullPipeVelocity(1.25);  // ft/s
  // Q = V pi D^2 / 4 = 5.564 x 1.2272 = 6.8283 cfs, computed from the pipe's depth: printed
  // as the pipe's own report prints its computed flow, at four decimals.
  const double pipeFlow = velocity * 3.14159265358979 * 1.25 * 1.25 / 4.0;
  const std::string flowLine =
      "Channel shown at its own flow: " + TextHelpers::FixedToText(pipeFlow, 4) + " cfs";
  for (const ReportFormat format : {ReportFormat::kPdf, ReportFormat::kRtf}) {
    const std::vector<std::string> lines = SectionLines(Trace(format), "North Basin");
    ExpectBlock(lines, {"Channel Flow Results", "Slope: 0.0080 ft/ft",
                        "Velocity: " + TextHelpers::FixedToText(velocity, 4) + " ft/s",
                        "Determined by Channel or Curb & Gutter Calculator",
                        "Time of Concentration: " +
                            TextHelpers::FixedToText(479.0 / 60.0 / velocity, 2) + " min"});
    ExpectBlock(lines, {"Not a final iterated solution",
                        "The channel capacity is less than the specified flow! \\\"Local "
                        "Channel Data\\\" of the channel flow segment cannot carry the rational "
                        "flow: the "
                        "time of concentration is not a final solution. Give the source the "
                        "capacity, then optimize the flowrate again.",
                        "Report for channel used in Time of Concentration calculations", flowLine});
    // The pipe's own result line says the same.
    EXPECT_TRUE(ReportTest::Has(lines, "Flow: " + TextHelpers::FixedToText(pipeFlow, 4) + " cfs"));
    EXPECT_FALSE(ReportTest::Has(lines, "Final Iterated Solution"));
    EXPECT_FALSE(ReportTest::Has(lines, "No depth of this channel carries the flow entered"));
  }
}

// Paths of whole documents: the lines the recording engine showed are in the text that
// pdftotext and unrtf read back.
TEST_P(RationalReportFormats, TheDocumentShowsTheSectionsLines) {
  const ReportTest::FormatCase c = GetParam();
  EKorvaneProject::SetUnits(c.si);
  AddEnteredCase("Lot 4");
  ERationalCalcs& rational = AddIdfCase("Lot 10");
  SetSegments(rational);
  SetSwale(rational.m_idfCalc.m_timeOfConcentration.m_channelFlow.m_localChannel, "Swale");
  rational.m_idfCalc.m_curveIndex = 5;
  rational.m_idfCalc.m_timeSpecIDF = true;
  HydrologyTest::SetIntensitiesFromCurve(rational.m_idfCalc.m_idfInput.m_results.m_year25, 120, 10,
                                         0.8);
  const std::string before = ReportTest::WrittenProject();
  std::string path;
  ASSERT_TRUE(Report::WriteReport(ReportTest::ProjectAnalyses(), c.format,
                                  m_folder.File("Rational Report"), false, path));
  EXPECT_EQ(ReportTest::WrittenProject(), before);
  const std::string text = ReportTest::Collapsed(
      c.format == ReportFormat::kPdf ? ReportTest::PdfText(path) : ReportTest::RtfText(path));
  const std::vector<std::string> expected = {
      "Rational Analysis: Lot 4",
      c.si ? "Flowrate: 0.600 cms" : "Flowrate: 21.2 cfs",
      c.si ? "Basin Area: 2.02343 hectares" : "Basin Area: 5.00 acres",
      c.si ? "Peak Discharge: 0.59961 cms, Time to Peak: 2.00 min, Total Volume: 71.9531 m^3"
           : "Peak Discharge: 21.175 cfs, Time to Peak: 2.00 min, Total Volume: 2541.00 ft^3",
      c.si ? "Time (minutes) Flow cms" : "Time (minutes) Flow cfs",
      "Rational Analysis: Lot 10",
      "Recurrence Year: 25 year",
      "IDF Results 25 year IDF equation: i = ",
      "User Supplied Data",
      "Time of Concentration Input Parameters Computed Time of Concentration",
      c.si ? "Recommended length not to exceed 30 m. Maximum length is 90 m"
           : "Recommended length not to exceed 100'. Maximum length is 300'",
      c.si ? "Velocity: 0.49179 m/s" : "Velocity: 1.6135 ft/s",
      "Final Iterated Solution Report for channel used in Time of Concentration calculations",
      "Channel Analysis: Swale",
      "25 year recurrence Interval, Peak Discharge: ",
  };
  for (const std::string& part : expected) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
}

namespace {

// A modified storm of 10 min shorter than Tc prints why it has no hydrograph where the
// hydrograph would stand.
TEST_F(RationalReportTest, AModifiedStormShorterThanTcSaysWhy) {
  for (const auto& [tc, shown] : {std::pair{10.5, "10.50"}, std::pair{20.0, "20.00"}}) {
    const std::string name = std::string("Lot ") + shown;
    ERationalCalcs& rational = AddEnteredCase(name);
    rational.m_timeOfConc = tc;
    rational.m_idfCalc.m_timeConc = tc;
    rational.m_hydrograph.m_hydroType = RationalHydrograph::MODIFIED;
    rational.m_hydrograph.m_stormDuration = 10.0;
    rational.m_hydrograph.m_recessionLimb = 1.5;
  }
  const std::string trace = Trace();
  for (const char* shown : {"10.50", "20.00"}) {
    const std::vector<std::string> lines = SectionLines(trace, std::string("Lot ") + shown);
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.rfind("Hydrograph - ", 0) == 0;
    });
    ASSERT_NE(heading, lines.end()) << shown;
    ASSERT_NE(heading + 1, lines.end());
    EXPECT_EQ(*(heading + 1),
              std::string("The modified hydrograph method needs a storm at least as long as the "
                          "time of concentration: the storm duration of 10.00 min is shorter than "
                          "Tc of ") +
                  shown + " min, so no hydrograph is built.");
  }
}

}  // namespace

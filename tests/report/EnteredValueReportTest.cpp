// A report prints an entered value as its dialog field shows it: at least the field's
// decimals and more where the value needs them, up to six significant digits; a result keeps
// its fixed decimals, as the dialog's read-only field does. The expected texts are written
// out by hand, since the dialogs and the report share the formatting rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcs/channel/NoSlopeInletCalc.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "core/KorvaneProject.h"
#include "tests/report/ReportTestSupport.h"

namespace {

using KorvaneProject::EKorvaneProject;

class EnteredValueReportTest : public ReportTest::ReportSectionTest,
                               public ::testing::WithParamInterface<ReportTest::FormatCase> {};

// A horizontal-grade inlet and a rational analysis whose inputs do not print exactly at
// their fields' decimals.
void AddAnalyses() {
  const int inletIndex = EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE);
  auto* inlet = EKorvaneProject::GetCalc<NoSlopeCalc::ENoSlopeCalc>(inletIndex, ZovCalcs::NOSLOPE);
  ASSERT_NE(inlet, nullptr);
  inlet->m_runoffC = 0.001;
  inlet->m_rainfallIntensity = 0.123456789;
  inlet->m_deckWidth = 2.0;
  inlet->m_crossSlope = 0.02;
  inlet->m_manningsN = 0.016;
  inlet->m_topWidth = 10.0;
  const int rationalIndex = EKorvaneProject::AddCalc(ZovCalcs::RATIONAL);
  auto* rational =
      EKorvaneProject::GetCalc<RationalCalcs::ERationalCalcs>(rationalIndex, ZovCalcs::RATIONAL);
  ASSERT_NE(rational, nullptr);
  rational->m_runoffCoef = 0.001;
  rational->m_area = 0.25;
  rational->SetIntensity(4.0);
  rational->m_timeOfConc = 10.0;
}

TEST_P(EnteredValueReportTest, InputsPrintAsTheirFieldsShowThemAndResultsAtTheirDecimals) {
  const ReportTest::FormatCase c = GetParam();
  EKorvaneProject::SetUnits(c.si);
  AddAnalyses();
  const std::string text = DocumentText(c.format);
  // SI by hand: 0.123456789 in/hr × 25.4 = 3.13580 mm/hr, 2 ft = 0.6096 m, 10 ft = 3.048 m,
  // 0.25 acres × 0.404686 = 0.101171 hectares; Q = 0.001 × 4 × 0.25 = 0.001 cfs
  // (× 43560 / 43200 = 0.00101 cfs) = 0.0000286 cms, each at two significant digits.
  const std::vector<std::string> lines =
      c.si ? std::vector<std::string>{"Rational Runoff Coefficient: 0.001 ",
                                      "5-minute Rainfall Intensity: 3.1358 mm/hr",
                                      "Width of Roadway Draining to Curb: 0.6096 m",
                                      "Cross Slope of Roadway Draining to Curb: 0.0200 m/m",
                                      "Allowable Top Width of Drainage Against Curb: 3.048 m",
                                      "Runoff Coefficient: 0.001 ",
                                      "Basin Area: 0.101171 hectares",
                                      "Rainfall Intensity: 101.60 mm/hr",
                                      "Flowrate: 0.000029 cms"}
           : std::vector<std::string>{"Rational Runoff Coefficient: 0.001 ",
                                      "5-minute Rainfall Intensity: 0.123457 in/hr",
                                      "Width of Roadway Draining to Curb: 2.00 ft",
                                      "Cross Slope of Roadway Draining to Curb: 0.0200 ft/ft",
                                      "Allowable Top Width of Drainage Against Curb: 10.00 ft",
                                      "Runoff Coefficient: 0.001 ",
                                      "Basin Area: 0.25 acres",
                                      "Rainfall Intensity: 4.00 in/hr",
                                      "Flowrate: 0.0010 cfs"};
  for (const std::string& line : lines) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, EnteredValueReportTest,
                         ::testing::ValuesIn(ReportTest::kFormatCases), ReportTest::FormatCaseName);

}  // namespace

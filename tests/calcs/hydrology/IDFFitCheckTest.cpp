#include "calcs/hydrology/IDFFitCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "calcs/hydrology/IDFInputCalcs.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "core/KorvaneProject.h"
#include "tests/common/TestSupport.h"

namespace {

using IDFInputCalcs::EIDFInterval;

// A computed period holding the five intensities (in/hr) and the curve fitted to them.
EIDFInterval Fitted(const double (&intensities)[5]) {
  EIDFInterval period;
  period.m_computed = true;
  period.m_min5 = intensities[0];
  period.m_min10 = intensities[1];
  period.m_min15 = intensities[2];
  period.m_min30 = intensities[3];
  period.m_min60 = intensities[4];
  IDFInputCalcs::FitIDFCurve(intensities, 0.001, period.m_a, period.m_b, period.m_m);
  return period;
}

struct FitCase {
  const char* name;
  double intensities[5];
  // The fit's coefficient A as a hand run of the fit's search gives it, within 1 %.
  double coefficient;
  // Words the note on the 10-yr curve holds in U.S. units and in SI; empty where none.
  const char* usNote;
  const char* siNote;
};

class IDFFitCheckTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(IDFFitCheckTest, NotesACurveNoRealStormHas) {
  const FitCase& item = GetParam();
  const EIDFInterval period = Fitted(item.intensities);
  EXPECT_NEAR(period.m_a / item.coefficient, 1.0, 0.01);
  const std::string us = IDFFitCheck::Note(period, 10, false);
  const std::string si = IDFFitCheck::Note(period, 10, true);
  if (std::string(item.usNote).empty()) {
    EXPECT_EQ(us, "");
    EXPECT_EQ(si, "");
    return;
  }
  EXPECT_NE(us.find("The 10-yr IDF curve gives "), std::string::npos) << us;
  EXPECT_NE(us.find(item.usNote), std::string::npos) << us;
  EXPECT_NE(si.find(item.siNote), std::string::npos) << si;
  EXPECT_NE(us.find("stands for no real storm"), std::string::npos) << us;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, IDFFitCheckTest,
    ::testing::Values(
        // An ordinary table: the fit keeps within 2 % of it, far under the records.
        FitCase{"Ordinary", {7.2, 5.9, 5.0, 3.6, 2.3}, 75.288, "", ""},
        // The 60-min intensity typed a hundred times too small: A = 1.96e57, B = 200,
        // M = 24.30, which gives 13.10 in/hr at 5 min against the table's 7 and 0.80 in/hr at
        // 30 min against its 4, five times too little.
        FitCase{"OneIntensityTooSmall",
                {7.0, 6.0, 5.0, 4.0, 0.02},
                1.9583e57,
                "0.80 in/hr at 30 min where its table holds 4.00 in/hr, more than a factor of 2",
                "20.31 mm/hr at 30 min where its table holds 101.60 mm/hr"},
        // Millimetres per hour typed as inches: the fit follows the table (183 in/hr at 5 min)
        // past the record envelope's 422 mm x (5/60)^0.475 / (5/60 hr) = 61.24 in/hr.
        FitCase{"MillimetresTypedAsInches",
                {183.0, 150.0, 127.0, 91.0, 58.0},
                2026.08,
                "183.00 in/hr at 5 min, more than the greatest rainfall ever recorded for that "
                "duration (61.24 in/hr)",
                "4648.20 mm/hr at 5 min, more than the greatest rainfall ever recorded for that "
                "duration (1555.55 mm/hr)"}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return info.param.name; });

// The envelope lies over the world's recorded point rainfalls (38 mm in 1 min, 126 mm in 8 min,
// 198 mm in 15 min, 305 mm in 42 min) and equals 422 mm at 1 hour.
TEST(IDFFitCheckRecordTest, EnvelopeLiesOverTheRecords) {
  const struct {
    double minutes;
    double recordInches;
  } records[] = {
      {1.0, 38.0 / 25.4}, {8.0, 126.0 / 25.4}, {15.0, 198.0 / 25.4}, {42.0, 305.0 / 25.4}};
  for (const auto& record : records) {
    EXPECT_GT(IDFFitCheck::RecordIntensity(record.minutes) * record.minutes / 60.0,
              record.recordInches)
        << record.minutes << " min";
  }
  EXPECT_NEAR(IDFFitCheck::RecordIntensity(60.0), 422.0 / 25.4, 1e-9);
}

// A period not computed has no curve to note.
TEST(IDFFitCheckRecordTest, PeriodNotComputedHasNoNote) {
  EIDFInterval period = Fitted({7.0, 6.0, 5.0, 4.0, 0.02});
  period.m_computed = false;
  EXPECT_EQ(IDFFitCheck::Note(period, 10, false), "");
}

// A batch compute says beside the flow that its curve stands for no real storm, and says
// nothing of a sound curve.
TEST(IDFFitCheckRecordTest, BatchComputeSaysTheCurveStandsForNoStorm) {
  KorvaneProject::EKorvaneProject::SetUnits(false);
  for (const bool sound : {true, false}) {
    RationalCalcs::ERationalCalcs rational;
    rational.m_runoffCoef = 0.7;
    rational.m_area = 5.0;
    rational.m_useIDFCalc = true;
    IDFCalcs::EIDFCalcs& idf = rational.m_idfCalc;
    idf.m_idfInput.m_var[0] = 2;
    idf.m_curveIndex = 4;
    idf.m_tcEntered = true;
    idf.m_timeConc = 10.0;
    EIDFInterval& year10 = idf.m_idfInput.m_results.m_year10;
    // Rain that can be but never fell: more than the greatest ever recorded at 5 min.
    year10 = sound ? Fitted({7.2, 5.9, 5.0, 3.6, 2.3}) : Fitted({95.0, 85.0, 75.0, 55.0, 35.0});
    const TestSupport::MessageCollector messages;
    EXPECT_TRUE(rational.Compute());
    const auto said = std::count_if(
        messages.Messages().begin(), messages.Messages().end(), [](const auto& message) {
          return message.text.find("The 10-yr IDF curve gives ") == 0 &&
                 message.text.find(" at 5 min, more than the greatest rainfall ever recorded") !=
                     std::string::npos;
        });
    EXPECT_EQ(said, sound ? 0 : 1) << (sound ? "sound" : "above every record");
  }
}

}  // namespace

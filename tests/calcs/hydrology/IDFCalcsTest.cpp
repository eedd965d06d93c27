/*
 * Checks how EIDFCalcs turns a time of concentration Tc and a chosen curve into the intensity i =
 * A / (Tc + B)^M, what it refuses, and how its block is read and written. Some tests put A, B and
 * M straight into the 10-year period and call ComputeIntensity; others store five intensities and
 * call RecomputeIntensity, which fits the curve before using it. A MessageCollector has to be in
 * scope before the call whose warnings are counted.
 */
#include "calcs/hydrology/IDFCalcs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "core/KeywordCards.h"
#include "tests/calcs/hydrology/CurveIntensities.h"
#include "tests/common/TestSupport.h"

namespace {

using IDFCalcs::EIDFCalcs;
using TestSupport::MessageCollector;
using TestSupport::ReadWholeFile;
using TestSupport::ScratchFile;
using TestSupport::TestDataPath;

// 100 / 30^0.8, worked by hand: the 10-year curve A 100, B 10, M 0.8 at Tc 20 min.
constexpr double kIntensityAt20 = 6.581168;

// Sets no intensities behind the curve, so it suits ComputeIntensity and not a call that fits
// first. Curve choices count two heading lines ahead of the periods: 2 is the 2-year curve, 4 the
// 10-year, 7 the 100-year.
void SetTenYearCurve(EIDFCalcs& idf, double a, double b, double m) {
  IDFInputCalcs::EIDFInterval& year10 = idf.m_idfInput.m_results.m_year10;
  year10.m_computed = true;
  year10.m_a = a;
  year10.m_b = b;
  year10.m_m = m;
  idf.m_curveIndex = 4;
}

// Reads an IDF block from a file that begins with its "IDF" line.
bool ReadBlock(EIDFCalcs& idf, std::FILE* in) {
  std::string opening;
  // The opening line, tab included, has to be consumed first, because ReadFromFile starts at the
  // line after it.
  return KeywordCards::ReadCardLine(opening, in) && opening == "\tIDF" && idf.ReadFromFile(in);
}

// A refused intensity: false without a message when quiet, false with the one warning
// otherwise, and the intensity unchanged.
void ExpectIntensityRefused(EIDFCalcs& idf, const std::string& warning) {
  const double before = idf.m_rainfallI;
  {
    // The quiet call has a collector of its own, gone before the second is made, so the count of 1
    // below belongs to the second call alone.
    MessageCollector messages;
    EXPECT_FALSE(idf.ComputeIntensity(true));
    EXPECT_TRUE(messages.Messages().empty());
  }
  MessageCollector messages;
  EXPECT_FALSE(idf.ComputeIntensity(false));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, warning);
  EXPECT_EQ(idf.m_rainfallI, before);
}

TEST(IDFCalcsTest, TimeOfConcentrationInUse) {
  // A time not entered counts as 0. An enabled minimum then raises the result to at least 5 min,
  // the minimum a new EIDFCalcs holds: 3 becomes 5 and 12 stays 12, while 3 stays 3 with the
  // minimum off.
  struct Case {
    bool entered;
    double timeConc;
    bool minimumEnabled;
    double expected;
  };
  const Case cases[] = {
      {false, 0, false, 0.0}, {false, 0, true, 5.0}, {true, 12, true, 12.0},
      {true, 3, true, 5.0},   {true, 5, true, 5.0},  {true, 3, false, 3.0},
  };
  for (const Case& c : cases) {
    EIDFCalcs idf;
    idf.m_tcEntered = c.entered;
    idf.m_timeConc = c.timeConc;
    idf.m_timeConcMinEnable = c.minimumEnabled;
    EXPECT_EQ(idf.GetTimeOfConcentration(), c.expected) << c.timeConc;
  }
}

TEST(IDFCalcsTest, IntensityOfTheChosenCurve) {
  EIDFCalcs idf;
  idf.m_tcEntered = true;
  idf.m_timeConc = 20;
  SetTenYearCurve(idf, 100, 10, 0.8);
  MessageCollector messages;
  EXPECT_TRUE(idf.ComputeIntensity(false));
  EXPECT_NEAR(idf.m_rainfallI, kIntensityAt20, 1e-6);
  EXPECT_TRUE(idf.IntensityProblem().empty());
  EXPECT_TRUE(messages.Messages().empty());
}

// A choice that names no curve with values gives no intensity (0 would pass for one): none
// chosen, a heading line, a period never computed or whose block is gone. Each is refused
// with its reason, the intensity kept, and the reason kept for the dialog and the report.
TEST(IDFCalcsTest, ACurveWithNoValuesGivesNoIntensity) {
  const struct {
    const char* what;
    int curve;
    const char* reason;
  } cases[] = {
      {"none", IDFCalcs::kNoCurve, "Please select one of the IDF curves."},
      {"heading 0", 0, "Please select one of the IDF curves."},
      {"heading 1", 1, "Please select one of the IDF curves."},
      {"2 year, never computed", 2,
       "The 2 year IDF curve holds no values. Please select one of the IDF curves."},
      {"25 year, never computed", 5,
       "The 25 year IDF curve holds no values. Please select one of the IDF curves."},
      {"100 year, never computed", 7,
       "The 100 year IDF curve holds no values. Please select one of the IDF curves."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EIDFCalcs idf;
    idf.m_tcEntered = true;
    idf.m_timeConc = 20;
    // This curve has values, so a refusal comes from the case's choice. The helper also sets the
    // choice to 4, so c.curve must be stored after it.
    SetTenYearCurve(idf, 100, 10, 0.8);
    // Differs from the 6.58 in/hr the 10-year curve would give, so a write by a refused call would
    // show.
    idf.m_rainfallI = 3.5;
    idf.m_curveIndex = c.curve;
    ExpectIntensityRefused(idf, c.reason);
    EXPECT_EQ(idf.IntensityProblem(), c.reason);
    EXPECT_EQ(idf.CurveProblem(), c.reason);
  }
  // The 10-year curve computed from the user's intensities gives one; with its block gone
  // (no intensities), the curves fitted again hold none for it.
  EIDFCalcs idf;
  idf.m_tcEntered = true;
  idf.m_timeConc = 20;
  idf.m_curveIndex = 4;
  HydrologyTest::SetIntensitiesFromCurve(idf.m_idfInput.m_results.m_year10, 100, 10, 0.8);
  EXPECT_TRUE(idf.RecomputeIntensity(true));
  EXPECT_TRUE(idf.IntensityProblem().empty());
  idf.m_idfInput.m_results.m_year10.Clear();
  MessageCollector messages;
  EXPECT_FALSE(idf.RecomputeIntensity(false));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "The 10 year IDF curve holds no values. Please select one of the IDF curves.");
}

TEST(IDFCalcsTest, TimeOfConcentrationBelowTheCurveBaseIsRefused) {
  EIDFCalcs idf;
  idf.m_rainfallI = 3.5;
  // No time is entered yet, so Tc is 0 and Tc + B = -0.5, which has no real power 0.8.
  SetTenYearCurve(idf, 100, -0.5, 0.8);
  ExpectIntensityRefused(idf, "The time of concentration is too short for the selected IDF curve.");
  idf.m_tcEntered = true;
  idf.m_timeConc = 1.0;
  EXPECT_TRUE(idf.ComputeIntensity(false));
  // Tc + B = 1.0 - 0.5 = 0.5 is positive, so a negative B alone is no reason to refuse; i is about
  // 174.11 in/hr.
  EXPECT_NEAR(idf.m_rainfallI, 100.0 / std::pow(0.5, 0.8), 1e-9);
  // A curve read from a file: 100 / 0.5^2000 overflows.
  SetTenYearCurve(idf, 100, -0.5, 2000);
  // 0.5^2000 is about 1e-602, which becomes 0 as a double. The intensity that must survive is now
  // the 174.11 of the last success.
  ExpectIntensityRefused(idf, "The time of concentration is too short for the selected IDF curve.");
}

// An enabled minimum time of concentration outside its range is refused by name; a disabled
// one is not used, whatever it holds: i = 100 / (20 + 10)^0.8 at the entered 20 min.
TEST(IDFCalcsTest, AnEnabledMinimumTimeOutsideItsRangeIsRefusedByName) {
  EIDFCalcs idf;
  idf.m_tcEntered = true;
  idf.m_timeConc = 20;
  SetTenYearCurve(idf, 100, 10, 0.8);
  idf.m_timeConcMin = 100000.5;
  {
    MessageCollector messages;
    EXPECT_TRUE(idf.ComputeIntensity(false));
    EXPECT_NEAR(idf.m_rainfallI, 100.0 / std::pow(30.0, 0.8), 1e-6);
    EXPECT_TRUE(messages.Messages().empty());
  }
  // Only this switch differs from the accepted run above, so the refusal comes from the minimum
  // being in use; the entered 20 min is in range.
  idf.m_timeConcMinEnable = true;
  MessageCollector messages;
  EXPECT_FALSE(idf.ComputeIntensity(false));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "Time of concentration must be from 0 to 100000 min.");
}

TEST(IDFCalcsTest, EquationText) {
  EIDFCalcs idf;
  SetTenYearCurve(idf, 48.56942330, 10, 0.8);
  // A is shortened to 48.5694, and 10 and 0.8 carry no trailing zeros. Choice 3, the 5-year curve,
  // has no values here, and 8 and -1 lie outside the curves' 2 to 7.
  EXPECT_EQ(idf.GetEquationText(4), "IDF equation: i = 48.5694 / (Tc + 10)^0.8");
  EXPECT_EQ(idf.GetEquationText(3), "IDF equation: None");
  EXPECT_EQ(idf.GetEquationText(8), "IDF equation: None");
  EXPECT_EQ(idf.GetEquationText(-1), "IDF equation: None");
}

TEST(IDFCalcsTest, RecomputeIntensityFitsTheCurvesFirst) {
  EIDFCalcs idf;
  idf.m_tcEntered = true;
  idf.m_timeConc = 20;
  idf.m_curveIndex = 4;
  // No A, B or M is stored, so a right intensity has to come from the fit. The search finds them
  // only approximately, hence the wider tolerance of 1e-3.
  HydrologyTest::SetIntensitiesFromCurve(idf.m_idfInput.m_results.m_year10, 100, 10, 0.8);
  EXPECT_TRUE(idf.RecomputeIntensity(true));
  EXPECT_NEAR(idf.m_rainfallI, kIntensityAt20, 1e-3);
}

TEST(IDFCalcsTest, OldSinglePeriodFileSelectsItsCurve) {
  std::FILE* in = std::fopen(TestDataPath("hydrology/idf_single_period.txt").c_str(), "r");
  ASSERT_NE(in, nullptr);
  EIDFCalcs idf;
  MessageCollector messages;
  EXPECT_TRUE(ReadBlock(idf, in));
  std::fclose(in);
  EXPECT_EQ(idf.m_curveIndex, 4);
  EXPECT_TRUE(idf.m_tcEntered);
  EXPECT_TRUE(idf.m_timeSpecIDF);
  EXPECT_NEAR(idf.m_rainfallI, kIntensityAt20, 1e-6);
  EXPECT_TRUE(messages.Messages().empty());
  // Written back with all six periods, it no longer counts as an older file.
  ScratchFile file;
  ASSERT_TRUE(idf.WriteToFile(file.get()));
  // The write left the position at the end, and a C stream needs repositioning between writing and
  // reading.
  std::rewind(file.get());
  EIDFCalcs reread;
  ASSERT_TRUE(ReadBlock(reread, file.get()));
  EXPECT_EQ(reread.m_idfInput.m_results.m_singlePeriod, -2);
  EXPECT_EQ(reread.m_curveIndex, 4);
  EXPECT_EQ(reread.m_idfInput.m_results.m_year10.m_a, 100.0);
}

TEST(IDFCalcsTest, BlockWithTimeRecordIsWrittenBackUnchanged) {
  const std::string path = TestDataPath("hydrology/idf_with_time.txt");
  std::FILE* in = std::fopen(path.c_str(), "r");
  ASSERT_NE(in, nullptr);
  EIDFCalcs idf;
  EXPECT_TRUE(ReadBlock(idf, in));
  std::fclose(in);
  EXPECT_TRUE(idf.m_timeConcMinEnable);
  EXPECT_FALSE(idf.m_timeSpecIDF);
  EXPECT_EQ(idf.m_curveIndex, 4);
  EXPECT_EQ(idf.GetTimeOfConcentration(), 20.312);
  EXPECT_EQ(idf.m_idfInput.m_results.m_singlePeriod, -2);
  ScratchFile file;
  ASSERT_TRUE(idf.WriteToFile(file.get()));
  // The sample file is both input and expected output, so a change to card order, padding or
  // number format has to be made in it too.
  EXPECT_EQ(file.Contents(), ReadWholeFile(path));
}

TEST(IDFCalcsTest, DefaultBlockRoundTrip) {
  EIDFCalcs written;
  written.m_noaaPrecip = 2;
  // Seven decimals, compared exactly after the read, so the card must carry them all.
  written.m_rainfallI = 4.1234567;
  written.m_timeSpecIDF = true;
  ScratchFile file;
  ASSERT_TRUE(written.WriteToFile(file.get()));
  std::rewind(file.get());
  EIDFCalcs read;
  ASSERT_TRUE(ReadBlock(read, file.get()));
  EXPECT_EQ(read.m_noaaPrecip, 2);
  EXPECT_EQ(read.m_rainfallI, 4.1234567);
  EXPECT_TRUE(read.m_timeSpecIDF);
  EXPECT_FALSE(read.m_timeConcMinEnable);
  EXPECT_EQ(read.m_curveIndex, IDFCalcs::kNoCurve);
  EXPECT_EQ(read.GetTimeOfConcentration(), 0.0);
  ScratchFile again;
  read.WriteToFile(again.get());
  // Comparing the two texts also covers cards that have no check of their own above.
  EXPECT_EQ(again.Contents(), file.Contents());
}

TEST(IDFCalcsTest, ReadingChecksTheCurveChoiceAndTheEnd) {
  {
    // Choice 12 lies beyond the last curve, 7: the read still succeeds, but no curve is chosen.
    ScratchFile file("\tIDF\nCINTERVAL 12\nENDIDF\n");
    EIDFCalcs idf;
    EXPECT_TRUE(ReadBlock(idf, file.get()));
    EXPECT_EQ(idf.m_curveIndex, IDFCalcs::kNoCurve);
  }
  // The texts stop before ENDIDF at the top level, inside the TIME record and inside the IDFVARS
  // block; the end of the file must not pass for the end of the block.
  const char* const truncated[] = {
      "\tIDF\nCINTERVAL 4\n",
      "\tIDF\n\tTIME\nTOTALTIME 3\n",
      "\tIDF\n\tIDFVARS\nSTATE 1\n",
  };
  for (const char* text : truncated) {
    ScratchFile file(text);
    EIDFCalcs idf;
    EXPECT_FALSE(ReadBlock(idf, file.get())) << text;
  }
}

}  // namespace

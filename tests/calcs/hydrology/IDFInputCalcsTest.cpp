/*
 * Checks how EIDFInputCalcs turns Hydro-35 depths, NOAA Atlas 2 depths or the user's own
 * intensities into five intensities for each return period, and how a curve is fitted to them.
 * Data come in through m_var, or through the stored periods for user data; ComputeCurves checks
 * them, fills the periods and fits, and its argument true keeps it quiet. For NOAA data
 * SetRegionEquations has to run after the state and region are set. The rest covers refusals,
 * which must leave earlier curves alone, and reading and writing the block, where bad values are
 * kept and noted.
 */
#include "calcs/hydrology/IDFInputCalcs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/CardReadReport.h"
#include "core/KeywordCards.h"
#include "core/KorvaneProject.h"
#include "core/TextHelpers.h"
#include "tests/calcs/hydrology/CurveIntensities.h"
#include "tests/common/TestSupport.h"

namespace {

using HydrologyTest::SetIntensitiesFromCurve;
using IDFInputCalcs::EIDFInputCalcs;
using IDFInputCalcs::EIDFInterval;
using TestSupport::MessageCollector;
using TestSupport::ScratchFile;

// Compared as a whole with the message shown, so the two spaces between the sentences count.
const char* const kInvalidData =
    "Zero, negative numbers, and characters are not allowed.  Please enter valid data.";

// The equation numbers follow from the state and region, so SetRegionEquations comes after both
// are stored. The three flags say which site values the region needs; they are dropped here, since
// the check inside ComputeCurves is what the tests look at.
EIDFInputCalcs NOAARecord(int state, int region, const double (&vars)[7]) {
  EIDFInputCalcs record;
  record.m_dataType = IDFInputCalcs::NOAAATLAS2;
  record.m_state = state;
  record.m_region = region;
  for (int v = 0; v < 7; ++v) {
    record.m_var[v] = vars[v];
  }
  bool lat = false, lon = false, elev = false;
  record.SetRegionEquations(lat, lon, elev);
  return record;
}

// Writes the record's block and reads it back into read, the read's notes in report.
void WrittenAndRead(const EIDFInputCalcs& written, EIDFInputCalcs& read,
                    KeywordCards::CardReadReport& report) {
  ScratchFile file;
  ASSERT_TRUE(written.WriteToFile(file.get()));
  std::rewind(file.get());
  std::string opening;
  // ReadFromFile starts after the block's opening line, so that line is taken off first.
  ASSERT_TRUE(KeywordCards::ReadCardLine(opening, file.get()));
  // Opened just before the read, so that what the read notes goes to the caller's report.
  const KeywordCards::CardReadReport::Scope scope(report);
  ASSERT_TRUE(read.ReadFromFile(file.get()));
}

TEST(IDFInputCalcsTest, Hydro35DepthsBecomeIntensitiesOfAllPeriods) {
  EIDFInputCalcs record;
  record.m_dataType = IDFInputCalcs::HYDRO35;
  // The 2-year depths at 5, 15 and 60 min in inches, then the 100-year ones. Dividing by the
  // duration gives in/hr: 0.5 in over 5 min is 0.5 * 12 = 6.0, and 1.0 in over 15 min is 1.0 * 4 =
  // 4.0. The 10- and 30-min values are weighted from their neighbours.
  const double depths[6] = {0.5, 1.0, 1.8, 1.0, 2.0, 3.6};
  for (int v = 0; v < 6; ++v) {
    record.m_var[v] = depths[v];
  }
  ASSERT_TRUE(record.ComputeCurves(true));
  const EIDFInterval& year2 = record.m_results.m_year2;
  // 10 min: (0.41 * 0.5 + 0.59 * 1.0) * 6; 30 min: (0.51 * 1.0 + 0.49 * 1.8) * 2.
  const double expected2[5] = {6.0, 4.77, 4.0, 2.784, 1.8};
  double actual[5];
  year2.GetIntensities(actual);
  for (int j = 0; j < 5; ++j) {
    EXPECT_NEAR(actual[j], expected2[j], 1e-9) << j;
  }
  // 0.674 * 1.8 + 0.278 * 3.6
  EXPECT_NEAR(record.m_results.m_year5.m_min60, 2.214, 1e-9);
  EXPECT_NEAR(record.m_results.m_year100.m_min5, 12.0, 1e-9);
  // Only the 2- and 100-year depths were given; the four periods between them must be filled and
  // fitted as well. M is the size of the fitted slope, so a value above 0 shows that a curve was
  // fitted.
  for (int p = 0; p < IDFInputCalcs::kNumPeriods; ++p) {
    EXPECT_TRUE(record.m_results.GetPeriod(p)->m_computed) << p;
    EXPECT_GT(record.m_results.GetPeriod(p)->m_m, 0.0) << p;
  }
}

TEST(IDFInputCalcsTest, NOAAIntermediatePeriodsFollowTheFrequencyFactors) {
  EIDFInputCalcs record;
  record.m_results.m_year2.m_min60 = 0.5;
  record.m_results.m_year100.m_min60 = 1.5;
  // Only the 60-min values of the 2- and 100-year periods are set. The periods between are
  // interpolated from these two, and the shorter durations then follow as fixed shares of the
  // 1-hour depth, 0.29 for 5 min.
  record.ComputeIntermediateYears(IDFInputCalcs::NOAAATLAS2);
  // 0.5 + 1.0 / 4.9064 * 2.0313 = 0.914010; 5 min: 0.29 * 0.914010 * 12.
  EXPECT_NEAR(record.m_results.m_year10.m_min60, 0.914010, 1e-6);
  EXPECT_NEAR(record.m_results.m_year10.m_min5, 3.180755, 1e-6);
}

struct RegionCase {
  int state;
  int region;
  // VAR1 to VAR7 in order. VAR2 and VAR4 are the 2- and 100-year 24-hour depths, VAR5 is the
  // latitude, VAR6 the longitude and VAR7 the elevation; a value the region's equations do not use
  // may stay 0.
  double vars[7];
  double y2;
  double y100;
};

TEST(IDFInputCalcsTest, NOAARegionalEquationsGiveTheOneHourDepths) {
  // The first two cases differ only in the region, and the 2-year depth changes from 0.0774 to
  // 0.0587 in: the region picks the equations.
  const RegionCase cases[] = {
      {4, 0, {0.1, 0.18, 0.2, 0.38, 0, 0, 54}, 0.0774, 0.7125},
      {4, 1, {0.1, 0.18, 0.2, 0.38, 0, 0, 54}, 0.0587, 0.3750},
      {2, 0, {1.1, 2.4, 2.4, 6.0, 0, 0, 35}, 0.5755, 2.0384},
      {3, 0, {0.9, 1.4, 2.0, 2.8, 47.75, 116.75, 0}, 0.4388, 1.3710},
      {1, 4, {1.8, 4.0, 3.25, 8.5, 39, 0, 0}, 0.5804, 0.7628},
  };
  for (const RegionCase& c : cases) {
    EIDFInputCalcs record = NOAARecord(c.state, c.region, c.vars);
    ASSERT_TRUE(record.ComputeCurves(true)) << c.state << " " << c.region;
    // Over one hour the depth in inches and the intensity in in/hr are the same number, so m_min60
    // can be held against the depth. The expected values have four decimals, hence 5e-5.
    EXPECT_NEAR(record.m_results.m_year2.m_min60, c.y2, 5e-5) << c.state << " " << c.region;
    EXPECT_NEAR(record.m_results.m_year100.m_min60, c.y100, 5e-5) << c.state << " " << c.region;
  }
}

TEST(IDFInputCalcsTest, RegionEquationsAndNeededSiteValues) {
  EIDFInputCalcs record;
  // Starting at true shows that the call clears the flags itself.
  bool lat = true, lon = true, elev = true;
  record.m_state = 0;  // Arizona: one set of equations for any region
  record.m_region = 3;
  record.SetRegionEquations(lat, lon, elev);
  EXPECT_EQ(record.m_y2Eq, 4);
  EXPECT_EQ(record.m_y100Eq, 5);
  EXPECT_FALSE(lat || lon || elev);
  record.m_state = 1;  // California region 4
  // Regions count from 0, so 3 is region 4.
  record.m_region = 3;
  record.SetRegionEquations(lat, lon, elev);
  EXPECT_EQ(record.m_y2Eq, 12);
  EXPECT_EQ(record.m_y100Eq, 18);
  EXPECT_TRUE(lat);
  EXPECT_FALSE(lon || elev);
  // One past the last index, 6. The equation numbers of the previous call stay, but the flags are
  // still cleared.
  record.m_region = 7;  // California has seven regions
  record.SetRegionEquations(lat, lon, elev);
  EXPECT_EQ(record.m_y2Eq, 12);
  EXPECT_EQ(record.m_y100Eq, 18);
  EXPECT_FALSE(lat || lon || elev);
}

TEST(IDFInputCalcsTest, UserDataFitsOnlyPeriodsWithFivePositiveIntensities) {
  EIDFInputCalcs record;
  // A grows with the return period, as it must: a longer period with less rain would be refused
  // before any fit.
  const double a[6] = {60, 70, 80, 90, 100, 110};
  for (int p = 0; p < IDFInputCalcs::kNumPeriods; ++p) {
    SetIntensitiesFromCurve(*record.m_results.GetPeriod(p), a[p], 10.0, 0.8);
  }
  EIDFInterval& year25 = record.m_results.m_year25;
  year25 = EIDFInterval();
  year25.m_a = 7.0;  // a curve fitted earlier stays
  record.m_var[0] = 5;
  // A period without five positive intensities is passed over and does not make the whole
  // computation fail.
  ASSERT_TRUE(record.ComputeCurves(true));
  for (int p = 0; p < IDFInputCalcs::kNumPeriods; ++p) {
    const EIDFInterval& period = *record.m_results.GetPeriod(p);
    if (p == 3) {
      EXPECT_FALSE(period.m_computed);
      EXPECT_EQ(period.m_a, 7.0);
      continue;
    }
    EXPECT_TRUE(period.m_computed) << p;
    // Allows 0.01 % of A, for example 0.006 for the 2-year period's 60.
    EXPECT_NEAR(period.m_a, a[p], 0.01 * a[p] / 100.0) << p;
    EXPECT_NEAR(period.m_b, 10.0, 0.001) << p;
    EXPECT_NEAR(period.m_m, 0.8, 0.0001) << p;
  }
  // VAR2 ... VAR6 end with the intensities of the last valid period.
  EXPECT_DOUBLE_EQ(record.m_var[1], record.m_results.m_year100.m_min5);
  EXPECT_DOUBLE_EQ(record.m_var[5], record.m_results.m_year100.m_min60);
}

TEST(IDFInputCalcsTest, FitOfACurveWithNegativeBStaysFinite) {
  const double t[5] = {5, 10, 15, 30, 60};
  double intensities[5];
  for (int j = 0; j < 5; ++j) {
    // B is -2 here, so the shortest duration gives 5 - 2 = 3. The search moves B by trial, and at
    // -5 or below the logarithm of 5 + B would no longer be finite.
    intensities[j] = 100.0 / std::pow(t[j] - 2.0, 0.8);
  }
  double a = 0, b = 0, m = 0;
  IDFInputCalcs::FitIDFCurve(intensities, 0.001, a, b, m);
  EXPECT_TRUE(std::isfinite(a) && std::isfinite(b) && std::isfinite(m));
  EXPECT_LT(b, 0.0);
  EXPECT_GT(b, -2.0);
}

// The fit's search as first written: every one of its 400 iterations, the logarithms of
// the intensities taken anew each time. The fit stops early where the rest would repeat
// themselves and must give the very same bits.
void PlainFitSearch(const double (&intensities)[5], double tolerance, double& a, double& b,
                    double& m) {
  const double t[5] = {5, 10, 15, 30, 60};
  double offset = 0.0, previousOffset = 0.0, step = 0.5;
  // The starting errors are far above what a first line gives, so the first finite error counts as
  // an improvement and the offset moves.
  double lastError = 10000.0, olderError = 10000.0, coefficient = 0.0, slope = 0.0;
  for (int iteration = 0; iteration < 400; ++iteration) {
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0, x[5], y[5];
    for (int j = 0; j < 5; ++j) {
      // Taking logarithms makes i = A / (t + B)^M a straight line, log i = log A - M log(t + B).
      // For a trial offset B, least squares over the five points then gives the slope -M and the
      // intercept log A directly.
      x[j] = std::log10(t[j] + offset);
      y[j] = std::log10(intensities[j]);
      sx += x[j];
      sy += y[j];
      sxx += x[j] * x[j];
      sxy += x[j] * y[j];
    }
    // The durations differ, so the x values do too and this cannot come out as zero for an offset
    // above -5.
    const double denominator = 5.0 * sxx - sx * sx;
    slope = (5.0 * sxy - sx * sy) / denominator;
    coefficient = std::pow(10.0, (sy * sxx - sxy * sx) / denominator);
    // Sum of the absolute distances from the line, in logarithms rather than in/hr.
    double error = 0.0;
    for (int j = 0; j < 5; ++j) {
      error += std::fabs(y[j] - slope * x[j] - std::log10(coefficient));
    }
    // Better than both remembered errors: keep this offset as the last good one and step onward.
    // The first pass moves from 0 to 0.5.
    if (error < lastError && error < olderError) {
      previousOffset = offset;
      offset += step;
      olderError = lastError;
      lastError = error;
    } else if (error > olderError || (lastError < error && error < olderError)) {
      // Worse than a remembered error: halve the step and restart just below the last good offset.
      // If 0.5 is worse than 0, the step becomes 0.25 and the offset 0 - 0.25 = -0.25, which is
      // how B can turn negative.
      step /= 2.0;
      offset = previousOffset - step;
      lastError = error;
    } else if (error < tolerance) {
      // Only an error equal to a remembered one, or NaN, gets past the two branches above. Nothing
      // is then changed, so with an error not below the tolerance each further pass repeats this
      // one up to the 400th.
      break;
    }
  }
  a = coefficient;
  b = offset;
  // Falling intensities give a negative slope, and M is its size; rising intensities therefore
  // give a positive M as well.
  m = std::fabs(slope);
}

TEST(IDFInputCalcsTest, FitStopsEarlyOnlyWhereTheSearchWouldRepeatItself) {
  const double t[5] = {5, 10, 15, 30, 60};
  const double scatter[5] = {1.03, 0.98, 1.01, 0.97, 1.02};
  // Covers the ways the search can end. The zero intensity gives a logarithm of minus infinity and
  // so a NaN slope and error; no branch is taken and the offset stays 0 through all 400 passes.
  std::vector<std::array<double, 5>> cases = {
      {6.1, 4.9, 4.1, 2.9, 1.8},  // scattered user data
      {2.5, 2.5, 2.5, 2.5, 2.5},  // no slope at all
      {6.1, 4.9, 0.0, 2.9, 1.8},  // a zero intensity
      {1.0, 2.0, 3.0, 4.0, 5.0},  // rising with duration
      {0.37, 0.25, 0.2, 0.13, 0.08},
  };
  // Exact curves and the same curves scattered by up to 3 %, for B from 0 to 28: eight more cases,
  // with small and larger errors left at the end.
  for (const double b : {0.0, 3.7, 12.5, 28.0}) {
    for (const bool scattered : {false, true}) {
      std::array<double, 5> curve{};
      for (int j = 0; j < 5; ++j) {
        curve[j] = 60.0 / std::pow(t[j] + b, 0.8) * (scattered ? scatter[j] : 1.0);
      }
      cases.push_back(curve);
    }
  }
  for (const std::array<double, 5>& values : cases) {
    double intensities[5];
    // FitIDFCurve takes a plain array of exactly five doubles, which a std::array does not convert
    // to.
    std::copy(values.begin(), values.end(), intensities);
    double a = 0, b = 0, m = 0, plainA = 0, plainB = 0, plainM = 0;
    IDFInputCalcs::FitIDFCurve(intensities, 0.001, a, b, m);
    PlainFitSearch(intensities, 0.001, plainA, plainB, plainM);
    // Bit for bit: NaN from the zero intensity included.
    EXPECT_EQ(std::memcmp(&a, &plainA, sizeof a), 0) << values[0] << " a " << a << " " << plainA;
    // The bytes are compared because NaN is unequal even to itself, so == would fail on the case
    // with a zero intensity.
    EXPECT_EQ(std::memcmp(&b, &plainB, sizeof b), 0) << values[0] << " b " << b << " " << plainB;
    EXPECT_EQ(std::memcmp(&m, &plainM, sizeof m), 0) << values[0] << " m " << m << " " << plainM;
  }
}

// Refused storm data leave the last good curves in place and produce no NaN.
struct RefusalCase {
  const char* what;
  int dataType;
  int state;
  int region;
  double vars[7];
  const char* message;
};

TEST(IDFInputCalcsTest, RefusedStormDataKeepTheLastGoodCurves) {
  const char* const kNoCurve =
      "The storm data do not give usable IDF curves.  Please check the data.";
  // The message depends on which check fails. A depth of 0 lies within 0 to 200 in and is refused
  // as missing data, while -1 and 500 are refused by the range. The last case passes the checks of
  // its inputs and fails only on the 1-hour depth its equations give.
  const RefusalCase cases[] = {
      {"Hydro-35 zero depth",
       IDFInputCalcs::HYDRO35,
       0,
       0,
       {0, 1.0, 1.8, 1.0, 2.0, 3.6, 0},
       kInvalidData},
      {"NOAA zero 2-year 24-hour depth",
       IDFInputCalcs::NOAAATLAS2,
       4,
       0,
       {0.1, 0, 0.2, 0.38, 0, 0, 0},
       kInvalidData},
      {"NOAA elevation needed",
       IDFInputCalcs::NOAAATLAS2,
       2,
       0,
       {1.1, 2.4, 2.4, 6.0, 0, 0, 0},
       kInvalidData},
      {"Hydro-35 depth beyond any storm",
       IDFInputCalcs::HYDRO35,
       0,
       0,
       {0.5, 1.0, 1.8, 1.0, 2.0, 500.0, 0},
       "Rainfall depth must be from 0 to 200 in."},
      {"Hydro-35 negative depth",
       IDFInputCalcs::HYDRO35,
       0,
       0,
       {0.5, -1.0, 1.8, 1.0, 2.0, 3.6, 0},
       "Rainfall depth must be from 0 to 200 in."},
      {"NOAA latitude beyond the pole",
       IDFInputCalcs::NOAAATLAS2,
       9,
       1,
       {1, 2, 2, 4, 95.0, 122, 30},
       "Latitude must be from -90 to 90."},
      {"NOAA negative 1-hour depth",
       IDFInputCalcs::NOAAATLAS2,
       0,
       0,
       {0.01, 1.0, 2.0, 4.0, 0, 0, 0},
       kNoCurve},
  };
  for (const RefusalCase& c : cases) {
    EIDFInputCalcs record;
    // Gives the record a good 10-year curve from user data, the kind a new record holds, so there
    // is something for the refusal to preserve.
    SetIntensitiesFromCurve(record.m_results.m_year10, 100.0, 10.0, 0.8);
    ASSERT_TRUE(record.ComputeCurves(true));
    const EIDFInterval good = record.m_results.m_year10;
    // The user-data path leaves its intensities in VAR2 ... VAR6: the case's data go in
    // afterwards.
    const EIDFInputCalcs refused = NOAARecord(c.state, c.region, c.vars);
    for (int v = 0; v < 7; ++v) {
      record.m_var[v] = refused.m_var[v];
    }
    record.m_state = c.state;
    record.m_region = c.region;
    // ComputeCurves works from the equation numbers as well as the state and region, so they are
    // carried over together. Hydro-35 cases take them along without using them.
    record.m_y2Eq = refused.m_y2Eq;
    record.m_y100Eq = refused.m_y100Eq;
    record.m_dataType = c.dataType;
    {
      MessageCollector messages;
      EXPECT_FALSE(record.ComputeCurves(true)) << c.what;
      EXPECT_TRUE(messages.Messages().empty()) << c.what;
    }
    MessageCollector messages;
    EXPECT_FALSE(record.ComputeCurves(false)) << c.what;
    ASSERT_EQ(messages.Messages().size(), 1u) << c.what;
    EXPECT_EQ(messages.Messages()[0].text, c.message) << c.what;
    EXPECT_TRUE(record.m_results.m_year10.m_computed) << c.what;
    EXPECT_EQ(record.m_results.m_year10.m_a, good.m_a) << c.what;
    // The 2-year period never had a curve, so a refused computation must not leave it half filled
    // either.
    EXPECT_FALSE(record.m_results.m_year2.m_computed) << c.what;
  }
}

// A zero is refused only where the region's equations use the value, and Validate has to agree
// with ComputeCurves on which values those are.
TEST(IDFInputCalcsTest, SiteValuesThatTheRegionDoesNotUseMayBeZero) {
  // Arizona without elevation; California region 1 (equations 10 and 13) without the
  // 100-year 24-hour depth.
  EIDFInputCalcs arizona = NOAARecord(0, 0, {1.3, 1.6, 3.8, 4.6, 0, 0, 0});
  EXPECT_TRUE(arizona.Validate(false));
  EXPECT_TRUE(arizona.ComputeCurves(true));
  EIDFInputCalcs california = NOAARecord(1, 0, {1.8, 4.0, 3.25, 0, 0, 0, 0});
  EXPECT_TRUE(california.Validate(false));
  EXPECT_TRUE(california.ComputeCurves(true));
}

TEST(IDFInputCalcsTest, ValidateWarnsAsTheInputDialogDoes) {
  struct Case {
    int dataType;
    double vars[7];
    bool report;
    bool valid;
    const char* message;  // null: none
    int storedPeriod;     // position of a stored period given five intensities; -1 none
    double storedIntensity;
  };
  const char* const kRecurrence =
      "Please enter a valid recurrence interval.  Please use an interval of 2, 5, 10, 25, 50, or "
      "100 years";
  // A bad VAR1 is announced even with report false, as the recurrence interval 7 and the Hydro-35
  // depth 0 show. A zero in VAR3 makes the data invalid either way but is announced only with
  // report true. For user data VAR1 is a position from 0 to 5, not a number of years.
  const Case cases[] = {
      {IDFInputCalcs::USERDATA, {7, 1, 1, 1, 1, 1, 0}, false, false, kRecurrence, -1, 0},
      {IDFInputCalcs::USERDATA, {2, 1, 0, 1, 1, 1, 0}, false, false, nullptr, -1, 0},
      {IDFInputCalcs::USERDATA, {2, 1, 0, 1, 1, 1, 0}, true, false, kInvalidData, -1, 0},
      {IDFInputCalcs::USERDATA, {5, 1, 1, 1, 1, 1, 0}, false, true, nullptr, -1, 0},
      // The shown period empty: another complete period is enough, one just below the
      // limit is not.
      {IDFInputCalcs::USERDATA, {0, 0, 0, 0, 0, 0, 0}, true, true, nullptr, 4, 1e-6},
      {IDFInputCalcs::USERDATA, {0, 0, 0, 0, 0, 0, 0}, true, false, kInvalidData, 4, 9.9e-7},
      {IDFInputCalcs::HYDRO35, {0, 1, 1, 1, 1, 1, 0}, false, false, kInvalidData, -1, 0},
      {IDFInputCalcs::HYDRO35, {1, 1, 1, 1, 1, 1, 0}, false, true, nullptr, -1, 0},
      // Stored periods count for user data only.
      {IDFInputCalcs::HYDRO35, {1, 0, 1, 1, 1, 1, 0}, true, false, kInvalidData, 0, 1.0},
  };
  for (const Case& c : cases) {
    EIDFInputCalcs record;
    record.m_dataType = c.dataType;
    for (int v = 0; v < 7; ++v) {
      record.m_var[v] = c.vars[v];
    }
    // Position -1 gives no period, so cases without a stored one skip this.
    if (IDFInputCalcs::EIDFInterval* stored = record.m_results.GetPeriod(c.storedPeriod)) {
      stored->m_min5 = stored->m_min10 = stored->m_min15 = stored->m_min30 = stored->m_min60 =
          c.storedIntensity;
    }
    MessageCollector messages;
    EXPECT_EQ(record.Validate(c.report), c.valid);
    ASSERT_EQ(messages.Messages().size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(messages.Messages()[0].text, c.message);
    }
  }
}

// A storm value read outside its range is kept as read and noted; the curves are then
// refused naming it.
TEST(IDFInputCalcsTest, AStormValueReadOutsideItsRangeIsKeptNotedAndRefused) {
  EIDFInputCalcs written;
  written.m_dataType = IDFInputCalcs::HYDRO35;
  const double depths[6] = {0.5, 1.0, 1.8, 1.0, 2.0, 360.0};
  // Fills VAR1 to VAR6; the last, 360 in, is above the limit of 200 in.
  std::copy(std::begin(depths), std::end(depths), written.m_var);
  EIDFInputCalcs read;
  KeywordCards::CardReadReport report;
  WrittenAndRead(written, read, report);
  EXPECT_EQ(report.Problems(),
            std::vector<std::string>{"The card VAR6 holds 360.000000, which is outside its range; "
                                     "it was kept as it stands. Rainfall depth must be from 0 to "
                                     "200 in."});
  EXPECT_EQ(read.m_var[5], 360.0);
  MessageCollector messages;
  EXPECT_FALSE(read.ComputeCurves(false));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "Rainfall depth must be from 0 to 200 in.");
  EXPECT_FALSE(read.m_results.m_year2.m_computed);
}

// User data: every period is fitted, so an intensity of a period not on show (VAR1 shows
// the 2-year period) is checked and noted as the shown ones are.
TEST(IDFInputCalcsTest, AUserIntensityOfAPeriodNotShownIsCheckedAndNoted) {
  struct Case {
    int position;
    // Points to the duration's field, so one loop can spoil and check a different field in each
    // case.
    double EIDFInterval::*duration;
    double value;
    const char* note;
    const char* message;
  };
  const Case cases[] = {
      {3, &EIDFInterval::m_min15, 150.0, "MIN15 (YEAR25)",
       "Rainfall intensity (25 yr, 15 min) must be from 0 to 100 in/hr."},
      {5, &EIDFInterval::m_min60, -0.5, "MIN60 (YEAR100)",
       "Rainfall intensity (100 yr, 60 min) must be from 0 to 100 in/hr."},
  };
  for (const Case& c : cases) {
    EIDFInputCalcs written;
    written.m_dataType = IDFInputCalcs::USERDATA;
    for (int p = 0; p < IDFInputCalcs::kNumPeriods; ++p) {
      SetIntensitiesFromCurve(*written.m_results.GetPeriod(p), 60.0 + 10.0 * p, 10.0, 0.8);
    }
    // Fitted while all the data are good, so the file carries curves that the later refusal can be
    // shown to leave alone.
    ASSERT_TRUE(written.ComputeCurves(true)) << c.note;
    written.m_var[0] = 0;
    double shown[5];
    written.m_results.m_year2.GetIntensities(shown);
    // ComputeCurves left the 100-year intensities in VAR2 to VAR6. They are replaced by those of
    // the 2-year period that VAR1 now shows, so the shown values agree with their period.
    std::copy(std::begin(shown), std::end(shown), written.m_var + 1);
    // Spoiled last, after the fit and outside the shown period: 150 is above the limit of 100
    // in/hr and -0.5 is below 0.
    written.m_results.GetPeriod(c.position)->*c.duration = c.value;
    EIDFInputCalcs read;
    KeywordCards::CardReadReport report;
    WrittenAndRead(written, read, report);
    EXPECT_EQ(report.Problems(),
              std::vector<std::string>{std::string("The card ") + c.note + " holds " +
                                       TextHelpers::FormatCardReal(c.value) +
                                       ", which is outside its range; it was kept as it "
                                       "stands. " +
                                       c.message});
    EXPECT_EQ(read.m_results.GetPeriod(c.position)->*c.duration, c.value);
    // A copy taken before the refused computation, to compare with afterwards.
    const EIDFInterval fitted = *read.m_results.GetPeriod(c.position);
    MessageCollector messages;
    EXPECT_FALSE(read.ComputeCurves(false)) << c.note;
    ASSERT_EQ(messages.Messages().size(), 1u) << c.note;
    EXPECT_EQ(messages.Messages()[0].text, c.message);
    EXPECT_EQ(read.m_results.GetPeriod(c.position)->m_a, fitted.m_a) << c.note;
  }
}

TEST(IDFInputCalcsTest, IDFVarsBlockRoundTripKeepsEveryDigit) {
  EIDFInputCalcs written = NOAARecord(9, 1, {1, 2, 2, 4, 47.17, 122, 30});
  ASSERT_TRUE(written.ComputeCurves(true));
  // Needs more than six decimals, and is compared exactly after the read.
  written.m_results.m_year5.m_a = 48.56942330;
  ScratchFile file;
  ASSERT_TRUE(written.WriteToFile(file.get()));
  std::rewind(file.get());
  std::string opening;
  ASSERT_TRUE(KeywordCards::ReadCardLine(opening, file.get()));
  EXPECT_EQ(opening, "\tIDFVARS");
  EIDFInputCalcs read;
  // The block has no card for the tolerance, so a read must leave the caller's value as it is.
  read.m_fitTolerance = 0.5;
  ASSERT_TRUE(read.ReadFromFile(file.get()));
  EXPECT_EQ(read.m_results.m_year5.m_a, 48.5694233);
  // All six period sections are in the block, so no single period is recorded.
  EXPECT_EQ(read.m_results.m_singlePeriod, -2);
  EXPECT_EQ(read.m_state, 9);
  EXPECT_EQ(read.m_region, 1);
  EXPECT_EQ(read.m_y2Eq, 8);
  EXPECT_EQ(read.m_y100Eq, 9);
  EXPECT_EQ(read.m_dataType, IDFInputCalcs::NOAAATLAS2);
  EXPECT_EQ(read.m_var[4], 47.17);
  EXPECT_EQ(read.m_fitTolerance, 0.5);
  for (int p = 0; p < IDFInputCalcs::kNumPeriods; ++p) {
    const EIDFInterval& a = *written.m_results.GetPeriod(p);
    const EIDFInterval& b = *read.m_results.GetPeriod(p);
    EXPECT_EQ(b.m_computed, a.m_computed);
    // Half a unit in the sixth decimal, the most that rounding to six decimals can change.
    EXPECT_NEAR(b.m_min5, a.m_min5, 5e-7);
    EXPECT_NEAR(b.m_b, a.m_b, 5e-7);
    EXPECT_NEAR(b.m_m, a.m_m, 5e-7);
  }
  ScratchFile again;
  read.WriteToFile(again.get());
  ScratchFile third;
  EIDFInputCalcs reread;
  std::rewind(again.get());
  KeywordCards::ReadCardLine(opening, again.get());
  ASSERT_TRUE(reread.ReadFromFile(again.get()));
  reread.WriteToFile(third.get());
  // Both texts come from records that were themselves read, so rounding done by the first write
  // cannot make them differ.
  EXPECT_EQ(third.Contents(), again.Contents());
}

// A kind of storm data outside its list is kept as read and written back unchanged; the
// computation and the check refuse it by name until a kind is picked.
TEST(IDFInputCalcsTest, AKindOfDataOutsideItsListIsKeptAndRefused) {
  EIDFInputCalcs written = NOAARecord(9, 1, {1, 2, 2, 4, 47.17, 122, 30});
  ScratchFile file;
  ASSERT_TRUE(written.WriteToFile(file.get()));
  std::string text = file.Contents();
  const std::string card = "CTYPE                1\n";
  // Checked first because replace throws if find returns npos.
  ASSERT_NE(text.find(card), std::string::npos) << text;
  text.replace(text.find(card), card.size(), "CTYPE                9\n");
  ScratchFile damaged(text);
  std::string opening;
  ASSERT_TRUE(KeywordCards::ReadCardLine(opening, damaged.get()));
  EIDFInputCalcs read;
  ASSERT_TRUE(read.ReadFromFile(damaged.get()));
  EXPECT_EQ(read.m_dataType, 9);
  ScratchFile again;
  ASSERT_TRUE(read.WriteToFile(again.get()));
  // The whole text is compared, so the 9 has to be written back and no other card may change.
  EXPECT_EQ(again.Contents(), text);
  const std::string refusal =
      "The card CTYPE holds 9, which is not one of its choices: please pick one in the dialog "
      "before computing.";
  // One collector spans both calls: each must refuse with the same text, hence two messages.
  const MessageCollector messages;
  EXPECT_FALSE(read.ComputeCurves(false));
  EXPECT_FALSE(read.Validate(true));
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[0].text, refusal);
  EXPECT_EQ(messages.Messages()[1].text, refusal);
}

TEST(IDFInputCalcsTest, ResultsWithOneSectionRecordItsPeriod) {
  // Starts at the first section, since the line opening the results is already consumed when
  // ReadFromFile is called. One section alone records its position, 5 for the 100-year period,
  // where a block with all six gives -2.
  ScratchFile file(
      "\tYEAR100\n\tInterval\nCOMPUTED             1\nMIN60                2.5\nENDINTERVAL\n"
      "ENDRESULTS\n");
  IDFInputCalcs::EIDFResults results;
  ASSERT_TRUE(results.ReadFromFile(file.get()));
  EXPECT_EQ(results.m_singlePeriod, 5);
  EXPECT_TRUE(results.m_year100.m_computed);
  EXPECT_EQ(results.m_year100.m_min60, 2.5);
}

TEST(IDFInputCalcsTest, TruncatedBlocksAreReportedIncomplete) {
  // The first text ends among the plain cards and the second inside an interval. In the third the
  // results are closed properly, but the block around them is not.
  const char* const texts[] = {
      "STATE 3\nCTYPE 1\n",
      "STATE 3\n\tRESULTS\n\tYEAR2\n\tInterval\nMIN5 3\n",
      "\tRESULTS\nENDRESULTS\n",
  };
  for (const char* text : texts) {
    ScratchFile file(text);
    EIDFInputCalcs record;
    EXPECT_FALSE(record.ReadFromFile(file.get())) << text;
  }
}

}  // namespace

namespace {

// Storm data that cannot be, of every kind of data, are refused by name where the curves are
// computed (the input dialog's OK and every compute alike), and quietly where asked: depths that
// fall as the duration grows, intensities that rise, a longer return period with less rain.
TEST(IDFInputCalcsTest, StormDataThatCannotBeAreRefusedByName) {
  struct Case {
    const char* what;
    bool si;
    // A function rather than plain values, because some cases fill m_var, some the stored periods,
    // and some replace the record.
    std::function<void(EIDFInputCalcs&)> setUp;
    std::string message;
  };
  const auto hydro35 = [](const std::array<double, 6>& depths) {
    // The depths are captured by value: the returned function runs later in the loop, when the
    // argument no longer exists.
    return [depths](EIDFInputCalcs& record) {
      record.m_dataType = IDFInputCalcs::HYDRO35;
      for (int v = 0; v < 6; ++v) {
        record.m_var[v] = depths[v];
      }
    };
  };
  const auto user = [](const std::array<double, 5>& tenYear) {
    return [tenYear](EIDFInputCalcs& record) {
      record.m_dataType = IDFInputCalcs::USERDATA;
      record.m_var[0] = 2;
      for (int d = 0; d < 5; ++d) {
        // Only the 10-year period gets intensities, so these cases test one period along its
        // durations and not against another.
        record.m_results.m_year10.SetIntensity(d, tenYear[d]);
      }
    };
  };
  const std::array<double, 6> risingThenFalling = {2.0, 11.46, 9.10, 7.61, 5.23, 3.34};
  // Three rules are covered: within a period the intensity may not rise with the duration, the
  // depth may not fall with it, and a longer return period may not have less intensity than a
  // shorter one. The message names the pair that breaks the rule.
  const Case cases[] = {
      // 10 min: (0.41 x 2.0 + 0.59 x 11.46) x 6 = 45.4884 in/hr above 2.0 x 12 = 24 in/hr.
      {"Hydro-35 depths that fall with the duration", false, hydro35(risingThenFalling),
       "The storm data cannot be: the 2-year intensity rises from 24.00 in/hr at 5 min to 45.49 "
       "in/hr at 10 min."},
      {"The same in SI", true, hydro35(risingThenFalling),
       "The storm data cannot be: the 2-year intensity rises from 609.60 mm/hr at 5 min to "
       "1155.41 mm/hr at 10 min."},
      // 5-year 5 min: 0.674 x 1.0 + 0.278 x 0.5 = 0.813 in, 9.756 in/hr below 12 in/hr.
      {"Hydro-35 100-year depths below the 2-year", false, hydro35({1.0, 2.0, 3.6, 0.5, 1.0, 1.8}),
       "The storm data cannot be: at 5 min the 5-year intensity of 9.76 in/hr is less than the "
       "2-year's 12.00 in/hr."},
      // The region's equations give a 1-hour depth of 1.230 in for 2 years and less for 100:
      // the 5-year's 5-min intensity, 0.29 x 12 Y5 = 4.10 in/hr, falls below the 2-year's 4.28.
      {"NOAA regional depths whose 100-year lies below the 2-year", false,
       [](EIDFInputCalcs& record) {
         // Replaces the whole record, so the equation numbers come along with the data.
         record = NOAARecord(9, 1, {1.7, 2.0, 2.0, 4.0, 47.17, 122.0, 30.0});
       },
       "The storm data cannot be: at 5 min the 5-year intensity of 4.10 in/hr is less than the "
       "2-year's 4.28 in/hr."},
      {"User intensities that rise", false, user({2, 3, 4, 5, 6}),
       "The storm data cannot be: the 10-year intensity rises from 2.00 in/hr at 5 min to 3.00 "
       "in/hr at 10 min."},
      // 6 in/hr over 5 min is 0.5 in, 2 in/hr over 10 min 0.33 in.
      {"User depths that fall", false, user({6, 2, 1, 0.5, 0.2}),
       "The storm data cannot be: the 10-year depth falls from 0.50 in at 5 min to 0.33 in at 10 "
       "min."},
      // 100 / 15^0.8 = 11.458 in/hr, 50 / 15^0.8 = 5.729 in/hr.
      {"A user 100-year period below the 2-year", false,
       [](EIDFInputCalcs& record) {
         record.m_dataType = IDFInputCalcs::USERDATA;
         record.m_var[0] = 0;
         SetIntensitiesFromCurve(record.m_results.m_year2, 100.0, 10.0, 0.8);
         // The periods between the two are empty, so the 100-year period is compared with the
         // nearest filled one below it, the 2-year.
         SetIntensitiesFromCurve(record.m_results.m_year100, 50.0, 10.0, 0.8);
       },
       "The storm data cannot be: at 5 min the 100-year intensity of 5.73 in/hr is less than the "
       "2-year's 11.46 in/hr."},
  };
  for (const Case& c : cases) {
    // The units are a setting shared by the whole program and affect only the text here: the data
    // stay in inches, and 24.00 in/hr is reported as 24 * 25.4 = 609.60 mm/hr.
    KorvaneProject::EKorvaneProject::SetUnits(c.si);
    EIDFInputCalcs record;
    c.setUp(record);
    {
      MessageCollector messages;
      EXPECT_FALSE(record.ComputeCurves(true)) << c.what;
      EXPECT_TRUE(messages.Messages().empty()) << c.what;
    }
    MessageCollector messages;
    EXPECT_FALSE(record.ComputeCurves(false)) << c.what;
    ASSERT_EQ(messages.Messages().size(), 1u) << c.what;
    EXPECT_EQ(messages.Messages()[0].text, c.message) << c.what;
    for (int p = 0; p < IDFInputCalcs::kNumPeriods; ++p) {
      // No period is fitted, not even one whose own data are sound.
      EXPECT_EQ(record.m_results.GetPeriod(p)->m_a, 0.0) << c.what << " " << p;
    }
    // Read from a file, the data are kept as they stand and said.
    EIDFInputCalcs read;
    KeywordCards::CardReadReport report;
    // The refused record still holds its data, so writing it gives a file with the same impossible
    // values.
    WrittenAndRead(record, read, report);
    EXPECT_EQ(report.Problems(),
              std::vector<std::string>{c.message + " They were kept as they stand."})
        << c.what;
    EXPECT_EQ(read.ImpossibleDataProblem(), c.message) << c.what;
  }
  // Puts the shared setting back to U.S. units, since the loop may have left it otherwise.
  KorvaneProject::EKorvaneProject::SetUnits(false);
}

}  // namespace

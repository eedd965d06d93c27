#include "calcs/hydrology/RationalHydrograph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/CardReadReport.h"
#include "core/KeywordCards.h"
#include "core/XYSeries.h"
#include "tests/common/TestSupport.h"

namespace {

using RationalHydrograph::ERationalHydrograph;
using TestSupport::ScratchFile;

struct Ordinate {
  int index;
  double flow;  // cfs
};

struct HydrographCase {
  const char* what;
  int method;
  double tc;  // min
  double duration;
  double recession;
  double peak;  // cfs
  int count;
  std::vector<Ordinate> ordinates;
};

std::vector<Ordinate> Line(int first, int last, double start, double slope) {
  std::vector<Ordinate> points;
  for (int i = first; i <= last; ++i) {
    points.push_back({i, start + slope * (i - first)});
  }
  return points;
}

std::vector<Ordinate> Join(std::vector<Ordinate> a, const std::vector<Ordinate>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string SeriesName(const ERationalHydrograph& hydrograph) {
  std::string name(hydrograph.GetSeries().GetNameLength(), ' ');
  hydrograph.GetSeries().GetName(name);
  return name;
}

ERationalHydrograph Compute(const HydrographCase& c, bool& result) {
  ERationalHydrograph hydrograph;
  hydrograph.m_hydroType = c.method;
  hydrograph.m_timeOfConc = c.tc;
  hydrograph.m_stormDuration = c.duration;
  hydrograph.m_recessionLimb = c.recession;
  hydrograph.m_peakFlow = c.peak;
  hydrograph.m_name = "Basin A";
  result = hydrograph.ComputeHydrograph();
  return hydrograph;
}

// Expected ordinates worked by hand from the trapezoid and from the ratio tables,
// interpolated linearly at t / Tc.
TEST(RationalHydrographTest, OrdinatesOfEachMethod) {
  using RationalHydrograph::DEKALB;
  using RationalHydrograph::MODIFIED;
  using RationalHydrograph::RATIONAL;
  using RationalHydrograph::UNIVERSAL;
  const HydrographCase cases[] = {
      {"Rational Tc 10", RATIONAL, 10, 0, 7, 30, 21, Join(Line(0, 10, 0, 3), Line(10, 20, 30, -3))},
      {"Modified Tc 10 D 20 R 1.5", MODIFIED, 10, 20, 1.5, 30, 36,
       Join(Join(Line(0, 10, 0, 3), Line(10, 19, 30, 0)), Line(20, 35, 30, -2))},
      {"Universal Tc 2",
       UNIVERSAL,
       2,
       0,
       1,
       10,
       23,
       {{0, 0}, {1, 1.05}, {2, 2.1}, {3, 2.55}, {4, 3.0}, {5, 6.5}, {6, 10.0}, {22, 0}}},
      // r(2.8) = 0.30 + 0.8 * 0.70; r(3.2) = 1.00 - 0.2 * 0.46
      {"Universal Tc 2.5",
       UNIVERSAL,
       2.5,
       0,
       1,
       10,
       29,
       {{7, 8.6}, {8, 9.08}, {27, 10 * 0.13 * (1 - 0.8)}, {28, 0}}},
      // Tc below 20 min: the first table, between its points 1 and 2 and its points 5 and 6.
      {"Dekalb Tc 19.9",
       DEKALB,
       19.9,
       0,
       1,
       1,
       200,
       {{20, 0.16 + 0.03 * (20 / 19.9 - 1)}, {100, 1.0 - 0.55 * (100 / 19.9 - 5)}}},
      // From 20 min: second table, r(1) = 0.04, r(5) = 1.
      {"Dekalb Tc 20", DEKALB, 20, 0, 1, 1, 201, {{20, 0.04}, {100, 1.0}, {200, 0}}},
      // Below 1/m minute: two ordinates of 0.
      {"Universal Tc 0.05", UNIVERSAL, 0.05, 0, 1, 10, 2, {{0, 0}, {1, 0}}},
  };
  for (const HydrographCase& c : cases) {
    bool result = false;
    const ERationalHydrograph hydrograph = Compute(c, result);
    EXPECT_TRUE(result) << c.what;
    ASSERT_EQ(hydrograph.GetRecords().size(), 1u) << c.what;
    const RationalHydrograph::EHydrographRecord& record = hydrograph.GetRecords()[0];
    EXPECT_EQ(record.m_numOrds, c.count) << c.what;
    ASSERT_EQ(record.m_hydroData[0].size(), static_cast<std::size_t>(c.count)) << c.what;
    ASSERT_EQ(hydrograph.GetSeries().GetNumPoints(), c.count) << c.what;
    for (const Ordinate& o : c.ordinates) {
      EXPECT_NEAR(record.m_hydroData[0][o.index], o.flow, 1e-9)
          << c.what << " y[" << o.index << "]";
      EXPECT_EQ(hydrograph.GetSeries().GetXValue(o.index), o.index) << c.what;
      EXPECT_NEAR(hydrograph.GetSeries().GetYValue(o.index), o.flow, 1e-9) << c.what;
    }
    EXPECT_TRUE(hydrograph.GetSeries().IsViewOnly()) << c.what;
  }
}

// The falling limb by hand, y[D + k] = Qp (n - k) / n with n = trunc(R Tc): it ends at 0
// exactly and never dips below (Qp - k Qp / n rounds to -5.6e-17 at k = n for Qp 0.4, n 3).
TEST(RationalHydrographTest, TheFallingLimbEndsAtZeroAndNeverBelow) {
  using RationalHydrograph::MODIFIED;
  using RationalHydrograph::RATIONAL;
  const HydrographCase cases[] = {
      {"Rational Tc 3 Qp 0.4", RATIONAL, 3, 0, 1, 0.4, 7, {}},
      {"Rational Tc 6 Qp 0.1", RATIONAL, 6, 0, 1, 0.1, 13, {}},
      {"Modified Tc 4 D 6 R 1.5 Qp 0.1", MODIFIED, 4, 6, 1.5, 0.1, 13, {}},
  };
  for (const HydrographCase& c : cases) {
    bool result = false;
    const ERationalHydrograph hydrograph = Compute(c, result);
    ASSERT_TRUE(result) << c.what;
    const std::vector<double>& y = hydrograph.GetRecords().at(0).m_hydroData.at(0);
    ASSERT_EQ(y.size(), static_cast<std::size_t>(c.count)) << c.what;
    const int stormEnd = static_cast<int>(c.duration > 0.0 ? c.duration : c.tc);
    const int steps = static_cast<int>(c.recession * c.tc);
    for (int k = 0; k <= steps; ++k) {
      EXPECT_NEAR(y[stormEnd + k], c.peak * (steps - k) / steps, 1e-15) << c.what << " k " << k;
    }
    EXPECT_EQ(y.back(), 0.0) << c.what;
    for (std::size_t i = 0; i < y.size(); ++i) {
      EXPECT_FALSE(std::signbit(y[i])) << c.what << " y[" << i << "] = " << y[i];
      EXPECT_FALSE(std::signbit(hydrograph.GetSeries().GetYValue(static_cast<int>(i)))) << c.what;
    }
  }
}

// The triangle and the trapezoid by hand: q = Qp t / Tc up to Tc, Qp up to D, then
// Qp (D + R Tc - t) / (R Tc) down to 0 at D + R Tc.
//   t, Tc, D (min), R (-), Qp (cfs)  ->  q (cfs)
double HandTrapezoid(double t, double tc, double duration, double recession, double peak) {
  if (t <= tc) {
    return peak * t / tc;
  }
  if (t <= duration) {
    return peak;
  }
  return peak * (duration + recession * tc - t) / (recession * tc);
}

// The shapes' ordinates hold the shape's volume, 0.5 Qp Tc + Qp (D - Tc) + 0.5 Qp R Tc
// (Qp Tc for the triangle), to 1 %, whatever the fraction of a minute in Tc, D and R Tc;
// every ordinate lies on the shape, none above Qp, the peak stands at Tc and the last
// ordinate, 0, where the shape ends. Tc 10.556 with 0.18367 cms is the triangle of
// 116.33 m3 whose ordinates held 7.5 % less.
TEST(RationalHydrographTest, TriangleAndTrapezoidHoldTheirShapesVolume) {
  using RationalHydrograph::MODIFIED;
  using RationalHydrograph::RATIONAL;
  const struct {
    int method;
    double tc;        // min
    double duration;  // min, the Modified method's
    double recession;
  } shapes[] = {
      {RATIONAL, 1.3, 0, 1},         {RATIONAL, 2.5, 0, 1},       {RATIONAL, 7.3, 0, 1},
      {RATIONAL, 10.556, 0, 1},      {RATIONAL, 21.871265, 0, 1}, {RATIONAL, 33.4, 0, 1},
      {RATIONAL, 60, 0, 1},          {MODIFIED, 1.3, 2.2, 1.7},   {MODIFIED, 1.3, 1.3, 2.5},
      {MODIFIED, 8.12, 15, 1},       {MODIFIED, 8.12, 15, 1.37},  {MODIFIED, 12.75, 12.75, 3},
      {MODIFIED, 23.45, 40.5, 0.66}, {MODIFIED, 60, 90.25, 1.5},  {MODIFIED, 47.9, 47.95, 2.2},
  };
  const double peak = 0.18367 / 0.3048 / 0.3048 / 0.3048;  // cfs
  for (const auto& shape : shapes) {
    const bool triangle = shape.method == RATIONAL;
    const double duration = triangle ? shape.tc : shape.duration;
    const double recession = triangle ? 1.0 : shape.recession;
    const std::string what = std::string(triangle ? "triangle" : "trapezoid") + " Tc " +
                             std::to_string(shape.tc) + " D " + std::to_string(duration) + " R " +
                             std::to_string(recession);
    bool result = false;
    const ERationalHydrograph hydrograph = Compute(
        {what.c_str(), shape.method, shape.tc, shape.duration, shape.recession, peak, 0, {}},
        result);
    ASSERT_TRUE(result) << what;
    const XYSeries::EXYSeries& series = hydrograph.GetSeries();
    const int count = series.GetNumPoints();
    ASSERT_GT(count, 2) << what;
    const std::vector<double>& ordinates = hydrograph.GetRecords().at(0).m_hydroData.at(0);
    ASSERT_EQ(ordinates.size(), static_cast<std::size_t>(count)) << what;
    double volume = 0.0;  // cfs min
    double peakTime = -1.0;
    for (int i = 0; i < count; ++i) {
      const double t = series.GetXValue(i);
      const double q = series.GetYValue(i);
      EXPECT_EQ(ordinates[i], q) << what << " at " << t;
      EXPECT_LE(q, peak) << what << " at " << t;
      EXPECT_NEAR(q, HandTrapezoid(t, shape.tc, duration, recession, peak), 1e-9 * peak)
          << what << " at " << t;
      if (q == peak && peakTime < 0.0) {
        peakTime = t;
      }
      if (i > 0) {
        const double step = t - series.GetXValue(i - 1);
        EXPECT_GT(step, 0.0) << what << " at " << t;
        EXPECT_LE(step, 1.0) << what << " at " << t;
        volume += 0.5 * (q + series.GetYValue(i - 1)) * step;
      }
    }
    const double shapeVolume =
        peak * (0.5 * shape.tc + (duration - shape.tc) + 0.5 * recession * shape.tc);
    EXPECT_NEAR(volume, shapeVolume, 0.01 * shapeVolume) << what;
    EXPECT_EQ(peakTime, shape.tc) << what;
    EXPECT_EQ(series.GetXValue(0), 0.0) << what;
    EXPECT_NEAR(series.GetXValue(count - 1), duration + recession * shape.tc, 1e-9) << what;
    EXPECT_EQ(series.GetYValue(count - 1), 0.0) << what;
  }
  // The triangle of the example in m3: Qp Tc 60 s = 0.18367 x 10.556 x 60 = 116.33 m3.
  bool result = false;
  const ERationalHydrograph example =
      Compute({"example", RATIONAL, 10.556, 0, 1, peak, 0, {}}, result);
  double peakTime = 0.0;
  double peakFlow = 0.0;
  double volume = 0.0;  // ft3
  ASSERT_TRUE(example.GetSeries().GetPeakAndVolume(peakTime, peakFlow, volume));
  EXPECT_NEAR(volume * 0.3048 * 0.3048 * 0.3048, 116.33, 0.01);
  EXPECT_EQ(peakTime, 10.556);
}

TEST(RationalHydrographTest, RefusedInputsLeaveAnEmptySeries) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const HydrographCase cases[] = {
      {"Modified R -1", RationalHydrograph::MODIFIED, 10, 20, -1, 30, 0, {}},
      {"Modified D 1e9", RationalHydrograph::MODIFIED, 10, 1e9, 1, 30, 0, {}},
      {"Universal Tc NaN", RationalHydrograph::UNIVERSAL, nan, 0, 1, 30, 0, {}},
      {"Dekalb Tc 1e9", RationalHydrograph::DEKALB, 1e9, 0, 1, 30, 0, {}},
      {"Rational Qp infinite",
       RationalHydrograph::RATIONAL,
       10,
       0,
       1,
       std::numeric_limits<double>::infinity(),
       0,
       {}},
      {"Rational Tc 0", RationalHydrograph::RATIONAL, 0, 0, 1, 30, 0, {}},
      {"Modified D below Tc", RationalHydrograph::MODIFIED, 10, 5, 1, 30, 0, {}},
  };
  for (const HydrographCase& c : cases) {
    bool result = true;
    const ERationalHydrograph hydrograph = Compute(c, result);
    EXPECT_FALSE(result) << c.what;
    EXPECT_TRUE(hydrograph.GetRecords().empty()) << c.what;
    EXPECT_EQ(hydrograph.GetSeries().GetNumPoints(), 0) << c.what;
    EXPECT_TRUE(hydrograph.GetSeries().IsViewOnly()) << c.what;
    EXPECT_EQ(SeriesName(hydrograph).rfind("Basin A - ", 0), 0u) << c.what;
  }
}

// The modified method's R and storm duration below, inside and above their ranges: outside,
// no hydrograph is computed and the check names the field.
TEST(RationalHydrographTest, ModifiedInputsOutsideTheirRangesAreNamed) {
  const struct {
    const char* what;
    double duration;
    double recession;
    const char* message;  // null: inside
  } cases[] = {
      {"R below", 20, -0.5, "R (Recession limb coefficient) must be more than 0 and at most 100."},
      {"R zero", 20, 0.0, "R (Recession limb coefficient) must be more than 0 and at most 100."},
      {"R inside", 20, 1.5, nullptr},
      {"R above", 20, 101, "R (Recession limb coefficient) must be more than 0 and at most 100."},
      {"D below", -5, 1.5, "Storm duration must be from 0 to 100000 min."},
      {"D above", 2e5, 1.5, "Storm duration must be from 0 to 100000 min."},
  };
  for (const auto& c : cases) {
    bool result = false;
    const ERationalHydrograph hydrograph = Compute(
        {c.what, RationalHydrograph::MODIFIED, 10, c.duration, c.recession, 30, 0, {}}, result);
    EXPECT_EQ(result, c.message == nullptr) << c.what;
    EXPECT_EQ(hydrograph.m_recessionLimb, c.recession) << c.what;
    TestSupport::MessageCollector messages;
    EXPECT_EQ(hydrograph.CheckModifiedRanges(false), c.message == nullptr) << c.what;
    if (c.message != nullptr) {
      EXPECT_TRUE(hydrograph.GetRecords().empty()) << c.what;
      ASSERT_EQ(messages.Messages().size(), 1u) << c.what;
      EXPECT_EQ(messages.Messages()[0].text, c.message) << c.what;
    }
  }
}

// Writes the hydrograph's block and reads it back into read, after its opening line (given
// in opening), with what the read finds in report.
void WriteAndReadBack(const ERationalHydrograph& written, ERationalHydrograph& read,
                      KeywordCards::CardReadReport& report, std::string& opening) {
  ScratchFile file;
  ASSERT_TRUE(written.WriteToFile(file.get()));
  std::rewind(file.get());
  KeywordCards::ReadCardLine(opening, file.get());
  KeywordCards::ReadCardLine(opening, file.get());
  const KeywordCards::CardReadReport::Scope scope(report);
  ASSERT_TRUE(read.ReadFromFile(file.get()));
}

// A modified hydrograph's R read outside its range is kept as read and noted, and refused.
TEST(RationalHydrographTest, AnRReadOutsideItsRangeIsKeptNotedAndRefused) {
  bool result = false;
  ERationalHydrograph written =
      Compute({"R 1.5", RationalHydrograph::MODIFIED, 10, 20, 1.5, 30, 36, {}}, result);
  ASSERT_TRUE(result);
  written.m_recessionLimb = 250.0;
  ERationalHydrograph read;
  KeywordCards::CardReadReport report;
  std::string opening;
  WriteAndReadBack(written, read, report, opening);
  ASSERT_EQ(opening, "RATIONALHYDROGRAPH");
  EXPECT_EQ(report.Problems(),
            std::vector<std::string>{"The card RECESSLIMB holds 250.000000, which is outside its "
                                     "range; it was kept as it stands. R (Recession limb "
                                     "coefficient) must be more than 0 and at most 100."});
  EXPECT_EQ(read.m_recessionLimb, 250.0);
  EXPECT_FALSE(read.ComputeHydrograph());
  EXPECT_TRUE(read.GetRecords().empty());
}

// The recession limb and the storm's duration shape the modified hydrograph only: read outside
// their ranges they are named there, and kept as read without a word under every other method.
TEST(RationalHydrographTest, RAndDOutsideTheirRangesAreNamedWhereTheMethodUsesThem) {
  for (const int method :
       {RationalHydrograph::DEKALB, RationalHydrograph::MODIFIED, RationalHydrograph::RATIONAL,
        RationalHydrograph::UNIVERSAL, RationalHydrograph::USERDEFINED}) {
    ERationalHydrograph written;
    written.m_hydroType = method;
    written.m_timeOfConc = 10.0;
    written.m_recessionLimb = 250.0;
    written.m_stormDuration = 200000.0;
    ERationalHydrograph read;
    KeywordCards::CardReadReport report;
    std::string opening;
    WriteAndReadBack(written, read, report, opening);
    EXPECT_EQ(read.m_recessionLimb, 250.0) << method;
    EXPECT_EQ(read.m_stormDuration, 200000.0) << method;
    const std::vector<std::string> named =
        method == RationalHydrograph::MODIFIED
            ? std::vector<std::string>{"The card RECESSLIMB holds 250.000000, which is outside "
                                       "its range; it was kept as it stands. R (Recession limb "
                                       "coefficient) must be more than 0 and at most 100.",
                                       "The card STORMDURAT holds 200000.000000, which is outside "
                                       "its range; it was kept as it stands. Storm duration must "
                                       "be from 0 to 100000 min."}
            : std::vector<std::string>{};
    EXPECT_EQ(report.Problems(), named) << method;
  }
}

// Each method's last ordinate against the limit of 100000: trapezoids end at D + R Tc,
// so floor(D + R Tc) + 1 ordinates and one more for each of Tc, D and the end that falls
// between two minutes; the Universal hydrograph ends at 11 Tc, ceil(11 Tc) + 1 ordinates.
TEST(RationalHydrographTest, TooLongMeansMoreOrdinatesThanTheLimit) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    int method;
    double tc;  // min
    double duration;
    double recession;
    bool tooLong;
  } cases[] = {
      {"Modified 10 + 99989 + 1", RationalHydrograph::MODIFIED, 10, 99989, 1, false},
      {"Modified 10 + 99990 + 1", RationalHydrograph::MODIFIED, 10, 99990, 1, true},
      {"Modified D 1e9", RationalHydrograph::MODIFIED, 10, 1e9, 1, true},
      {"Rational 99997 + 1 + Tc + end", RationalHydrograph::RATIONAL, 49998.75, 0, 1, false},
      {"Rational 99998 + 1 + Tc + end", RationalHydrograph::RATIONAL, 49999.25, 0, 1, true},
      {"Rational 2 x 50000 + 1", RationalHydrograph::RATIONAL, 50000, 0, 1, true},
      {"Universal ceil(99998.8) + 1", RationalHydrograph::UNIVERSAL, 9090.8, 0, 1, false},
      {"Universal ceil(99999.9) + 1", RationalHydrograph::UNIVERSAL, 9090.9, 0, 1, true},
      {"Dekalb Tc 1e9", RationalHydrograph::DEKALB, 1e9, 0, 1, true},
      {"Universal Tc NaN", RationalHydrograph::UNIVERSAL, nan, 0, 1, false},
      {"User defined", RationalHydrograph::USERDEFINED, 1e9, 1e9, 1, false},
  };
  for (const auto& c : cases) {
    bool result = false;
    const ERationalHydrograph hydrograph =
        Compute({c.what, c.method, c.tc, c.duration, c.recession, 30, 0, {}}, result);
    EXPECT_EQ(hydrograph.IsTooLong(), c.tooLong) << c.what;
    if (std::isfinite(c.tc)) {
      EXPECT_EQ(result, !c.tooLong) << c.what;
    }
  }
}

TEST(RationalHydrographTest, UserDefinedHydrographKeepsItsPoints) {
  ERationalHydrograph hydrograph;
  hydrograph.m_hydroType = RationalHydrograph::USERDEFINED;
  hydrograph.m_name = "Basin A";
  hydrograph.GetSeries().Clear();
  hydrograph.GetSeries().AddPoint(0, 0, "");
  hydrograph.GetSeries().AddPoint(5, 12, "");
  hydrograph.GetSeries().SetViewOnly(true);
  EXPECT_TRUE(hydrograph.ComputeHydrograph());
  EXPECT_EQ(hydrograph.GetSeries().GetNumPoints(), 2);
  EXPECT_FALSE(hydrograph.GetSeries().IsViewOnly());
  EXPECT_EQ(SeriesName(hydrograph), "Basin A - User Defined Hydrograph");
}

// Every card reads back: the ordinates too, so that a second save writes the same block.
TEST(RationalHydrographTest, OrdinatesAreReadBack) {
  ERationalHydrograph written;
  written.m_hydroType = RationalHydrograph::RATIONAL;
  written.m_timeOfConc = 10;
  written.m_peakFlow = 30;
  written.m_name = "Basin \"A\"";
  ASSERT_TRUE(written.ComputeHydrograph());
  ScratchFile file;
  ASSERT_TRUE(written.WriteToFile(file.get()));
  const std::string text = file.Contents();
  EXPECT_NE(text.find("HYDROJ               20 0.000000"), std::string::npos);
  EXPECT_NE(text.find("HYDROJ               10 30.000000"), std::string::npos);
  std::rewind(file.get());
  std::string line;
  KeywordCards::ReadCardLine(line, file.get());
  KeywordCards::ReadCardLine(line, file.get());
  ASSERT_EQ(line, "RATIONALHYDROGRAPH");
  ERationalHydrograph read;
  ASSERT_TRUE(read.ReadFromFile(file.get()));
  EXPECT_EQ(read.m_name, "Basin ''A''");
  EXPECT_EQ(read.m_stormDuration, 10.0);
  EXPECT_EQ(read.m_hydroType, RationalHydrograph::RATIONAL);
  ASSERT_EQ(read.GetRecords().size(), 1u);
  EXPECT_EQ(read.GetRecords()[0].m_numOrds, 21);
  EXPECT_EQ(read.GetRecords()[0].m_numRatio, 1);
  ASSERT_EQ(read.GetRecords()[0].m_hydroData.size(), 1u);
  EXPECT_EQ(read.GetRecords()[0].m_hydroData[0], written.GetRecords()[0].m_hydroData[0]);
  EXPECT_EQ(read.GetSeries().GetNumPoints(), 21);
  EXPECT_EQ(read.GetSeries().GetYValue(10), 30.0);
  ScratchFile again;
  ASSERT_TRUE(read.WriteToFile(again.get()));
  EXPECT_EQ(again.Contents(), text);
}

// Ordinates that do not print exactly come back as the same doubles.
TEST(RationalHydrographTest, OrdinatesThatDoNotPrintExactlySurvive) {
  ERationalHydrograph written;
  written.m_hydroType = RationalHydrograph::RATIONAL;
  written.m_timeOfConc = 7.3;
  written.m_peakFlow = 0.123456789;
  ASSERT_TRUE(written.ComputeHydrograph());
  ScratchFile file;
  ASSERT_TRUE(written.WriteToFile(file.get()));
  std::rewind(file.get());
  std::string line;
  KeywordCards::ReadCardLine(line, file.get());
  KeywordCards::ReadCardLine(line, file.get());
  ERationalHydrograph read;
  ASSERT_TRUE(read.ReadFromFile(file.get()));
  ASSERT_EQ(read.GetRecords().size(), 1u);
  EXPECT_EQ(read.GetRecords()[0].m_hydroData, written.GetRecords()[0].m_hydroData);
  // The peak at Tc = 7.3 min, after the minutes 0 ... 7.
  EXPECT_EQ(read.GetRecords()[0].m_hydroData[0][8], 0.123456789);
}

// The hydrograph takes the analysis's values; one that was built is built again when they
// change, one never built only keeps them.
TEST(RationalHydrographTest, FollowBuildsAgainOnlyABuiltHydrograph) {
  ERationalHydrograph never;
  never.Follow("Basin B", 40.0, 12.0);
  EXPECT_EQ(never.m_peakFlow, 40.0);
  EXPECT_EQ(never.m_timeOfConc, 12.0);
  EXPECT_TRUE(never.GetRecords().empty());
  EXPECT_EQ(never.GetSeries().GetNumPoints(), ERationalHydrograph().GetSeries().GetNumPoints());

  ERationalHydrograph built;
  built.Follow("Basin B", 59.29, 15.0);
  ASSERT_TRUE(built.ComputeHydrograph());
  built.Follow("Basin B", 55.04, 91.79);
  // The triangle of base 2 Tc = 183.58 min: the minutes 0 ... 183, its peak at 91.79 min
  // (the 93rd ordinate) and its end, 186 ordinates.
  ASSERT_EQ(built.GetRecords().size(), 1u);
  EXPECT_EQ(built.GetRecords()[0].m_numOrds, 186);
  EXPECT_EQ(built.GetRecords()[0].m_hydroData[0][92], 55.04);
  EXPECT_EQ(built.GetSeries().GetNumPoints(), 186);
  EXPECT_EQ(built.GetSeries().GetXValue(92), 91.79);
  EXPECT_EQ(built.GetSeries().GetYValue(92), 55.04);
  EXPECT_EQ(SeriesName(built), "Basin B - Rational Hydrograph Method");
}

TEST(RationalHydrographTest, HostileCountsAndOlderKeywords) {
  ScratchFile file(
      "RATIONALHYDRO\nHYDROTYPE 3\n\nHYDROGRAPH\nNUMORDS 2000000000\nNUMRATIO -5\n"
      "HYDRODATA 99\nHYDROI 0 99\nHYDROJ 5 1.0\nENDHYDROGRAPH\nENDRATIONALHYDRO\n"
      "\nHYDROSET\nMINFLOW 1.5\nNUMORD 7\nENDHYDROSET\nENDRATIONALHYDROGRAPH\n");
  ERationalHydrograph read;
  ASSERT_TRUE(read.ReadFromFile(file.get()));
  EXPECT_EQ(read.m_hydroType, RationalHydrograph::UNIVERSAL);
  ASSERT_EQ(read.GetRecords().size(), 1u);
  EXPECT_EQ(read.GetRecords()[0].m_numOrds, 2000000000);
  // HYDROJ 5 does not follow HYDROI 0: the vector stays empty.
  ASSERT_EQ(read.GetRecords()[0].m_hydroData.size(), 1u);
  EXPECT_TRUE(read.GetRecords()[0].m_hydroData[0].empty());
  EXPECT_EQ(read.GetSet().m_minFlow, 1.5);
  EXPECT_EQ(read.GetSet().m_numOrd, 7);
  ScratchFile out;
  EXPECT_TRUE(read.WriteToFile(out.get()));
  EXPECT_NE(out.Contents().find("HYDRODATA            1\nHYDROI               0 0\nENDHYDROGRAPH"),
            std::string::npos);
  const char* const truncated[] = {"HYDROTYPE 3\n", "\nHYDROGRAPH\nNUMORDS 3\n",
                                   "\nHYDROSET\nMINFLOW 1\n", "XY\nSERIESNAME \"x\"\n"};
  for (const char* text : truncated) {
    ScratchFile cut(text);
    ERationalHydrograph partial;
    EXPECT_FALSE(partial.ReadFromFile(cut.get())) << text;
  }
}

}  // namespace

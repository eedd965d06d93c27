#include "calcs/hydrology/DetentionCalcs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "calcs/hydrology/KnownDischarge.h"
#include "calcs/hydrology/Outlet.h"
#include "calcs/hydrology/RationalHydrograph.h"
#include "calcs/hydrology/Riser.h"
#include "calcs/hydrology/WeirDischargeCalcs.h"
#include "core/KeywordCards.h"
#include "core/KorvaneProject.h"
#include "core/TextHelpers.h"
#include "tests/calcs/hydrology/RegisteredProject.h"
#include "tests/common/TestSupport.h"

namespace {

using DetentionCalcs::EDetentionCalcs;
using KorvaneProject::EKorvaneProject;
using TestSupport::MessageCollector;
using TestSupport::ReadWholeFile;
using TestSupport::ScratchFile;
using TestSupport::TempDir;

// What the routing says of inflow times that do not rise.
std::string FallingTimeMessage(int point, const char* time, const char* before) {
  return std::string("The inflow hydrograph's times must rise from point to point: point ") +
         std::to_string(point) + " at " + time + " min does not come after " + before + " min.";
}

void SetSeries(XYSeries::EXYSeries& series, const std::vector<double>& x,
               const std::vector<double>& y) {
  series.SetNumPoints(static_cast<int>(x.size()));
  for (std::size_t i = 0; i < x.size(); ++i) {
    series.SetXValue(static_cast<int>(i), x[i]);
    series.SetYValue(static_cast<int>(i), y[i]);
  }
}

// A basin of known volumes: elevations 0, 1, 2 ... ft hold the storages (ac-ft), and a known
// discharge gives the outflows (cfs) there.
EDetentionCalcs TableBasin(const std::vector<double>& storages,
                           const std::vector<double>& outflows) {
  std::vector<double> elevations;
  for (std::size_t k = 0; k < storages.size(); ++k) {
    elevations.push_back(static_cast<double>(k));
  }
  EDetentionCalcs basin;
  basin.m_storageCap.m_storageType = StorageCapCalcs::kKnownVolume;
  SetSeries(basin.m_storageCap.m_xyVolume, elevations, storages);
  auto known = std::make_unique<DischargeCalcs::EKnownDischarge>();
  SetSeries(known->m_xyKnownDischarge, elevations, outflows);
  basin.m_discharge.AppendCalc(std::move(known));
  return basin;
}

// A linear reservoir: elevations 0, 1, 2 ft hold 0, 1, 2 ac-ft (or the given storages)
// and a known discharge gives the given outflows there; inflow 0, 60, 30, 0 cfs at
// 0, 10, 20, 30 min.
EDetentionCalcs LinearBasin(const std::vector<double>& storages = {0, 1, 2},
                            const std::vector<double>& outflows = {0, 10, 20}) {
  EDetentionCalcs basin = TableBasin(storages, outflows);
  SetSeries(basin.m_xyHydrograph, {0, 10, 20, 30}, {0, 60, 30, 0});
  return basin;
}

// Reads a DETENTIONCALC block from text that begins with its keyword line.
bool ReadBlock(EDetentionCalcs& basin, const std::string& text) {
  ScratchFile file(text);
  std::string line;
  KeywordCards::ReadCardLine(line, file.get());
  return basin.ReadFromFile(file.get());
}

std::string BlockText(const EDetentionCalcs& basin) {
  ScratchFile file;
  basin.WriteToFile(file.get());
  return file.Contents();
}

void ExpectClearedResults(const EDetentionCalcs& basin) {
  for (const XYSeries::EXYSeries* series :
       {&basin.m_xyRoutedHydrograph, &basin.m_xyDetStorageCurve}) {
    ASSERT_EQ(series->GetNumPoints(), 2);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(series->GetXValue(i), 0.0);
      EXPECT_EQ(series->GetYValue(i), 0.0);
    }
  }
  EXPECT_FALSE(basin.m_overflowed);
  EXPECT_FALSE(basin.m_instabilityDetected);
}

TEST(DetentionCalcsTest, DefaultsAndSeries) {
  const EDetentionCalcs basin;
  EXPECT_EQ(basin.GetName(), "Detention Basin Analysis");
  EXPECT_EQ(basin.GetCalcType(), ZovCalcs::DETENTION);
  EXPECT_EQ(basin.m_maxTDrawdown, 9.99e7);
  EXPECT_EQ(basin.m_xyHydrograph.GetNumPoints(), 2);
  EXPECT_NE(BlockText(basin).find("YNAME                \"Storage\"\nXUNITS               \"min\"\n"
                                  "YUNITS               \"ac-ft\""),
            std::string::npos);
  EXPECT_EQ(basin.m_xyDetStorageCurve.GetYPrecision(), 6);
  EXPECT_TRUE(basin.m_xyRoutedHydrograph.IsViewOnly());
  EXPECT_FALSE(basin.m_xyHydrograph.IsViewOnly());
}

TEST(DetentionCalcsTest, BlockCards) {
  const std::string defaults = BlockText(EDetentionCalcs());
  EXPECT_EQ(defaults.find("MINQDRAWDOWN"), std::string::npos);
  EXPECT_EQ(defaults.find("MAXTDRAWDOWN"), std::string::npos);
  EXPECT_NE(defaults.find("\nINITIALSTORAGE 0.000000\n"), std::string::npos);
  EDetentionCalcs reread;
  ASSERT_TRUE(ReadBlock(reread, defaults.substr(1)));
  EXPECT_EQ(reread.m_minQDrawdown, 0.0);
  EXPECT_EQ(reread.m_maxTDrawdown, 9.99e7);

  EDetentionCalcs limits;
  ASSERT_TRUE(
      ReadBlock(limits, "DETENTIONCALC\nMAXTDRAWDOWN 120\nMINQDRAWDOWN 0.5\nENDDETENTIONCALC\n"));
  EXPECT_EQ(limits.m_maxTDrawdown, 120.0);
  const std::string written = BlockText(limits);
  EXPECT_NE(written.find("\nMAXTDRAWDOWN 120.000000\n"), std::string::npos);
  EXPECT_NE(written.find("\nMINQDRAWDOWN 0.500000\n"), std::string::npos);

  struct Capped {
    const char* value;
    bool capped;
  };
  for (const Capped& c :
       {Capped{"1", true}, Capped{"0", false}, Capped{"2", false}, Capped{"yes", false}}) {
    EDetentionCalcs basin;
    ASSERT_TRUE(ReadBlock(basin, std::string("DETENTIONCALC\nCAPPEDRESERVOIR      ") + c.value +
                                     "\nENDDETENTIONCALC\n"));
    EXPECT_EQ(basin.m_cappedReservoir, c.capped) << c.value;
  }

  EDetentionCalcs cut;
  EXPECT_FALSE(ReadBlock(cut, "DETENTIONCALC\nINITIALSTORAGE 1.5\n"));
  EXPECT_EQ(cut.m_initialStorage, 1.5);
}

TEST(DetentionCalcsTest, TextsSurviveTheRoundTrip) {
  EDetentionCalcs basin = LinearBasin();
  basin.SetName("Pond \"A\" – Süd");
  basin.SetNotes("Outlet 24\" pipe\nsecond line\nthird");
  basin.m_outletName = "Outfall \"7\"";
  basin.m_cappedReservoir = true;
  basin.m_initialStorage = 0.25;
  const std::string text = BlockText(basin);
  EDetentionCalcs read;
  ASSERT_TRUE(ReadBlock(read, text.substr(1)));
  EXPECT_EQ(read.GetName(), "Pond ''A'' – Süd");
  EXPECT_EQ(read.GetNotes(), "Outlet 24'' pipe\nsecond line\nthird");
  EXPECT_EQ(read.m_outletName, "Outfall ''7''");
  EXPECT_TRUE(read.m_cappedReservoir);
  EXPECT_EQ(read.GetGuidText(), basin.GetGuidText());
  EXPECT_EQ(read.m_discharge.GetNumCalcs(), 1);
  EXPECT_EQ(BlockText(read), text);
}

TEST(DetentionCalcsTest, MetricAreaSeriesIsConvertedOnReading) {
  EDetentionCalcs metric;
  metric.m_storageCap.m_storageType = StorageCapCalcs::kKnownArea;
  SetSeries(metric.m_storageCap.m_xyArea, {3.048, 6.096}, {4046.87, 8093.74});
  const bool on = true;
  metric.m_storageCap.m_xyArea.SetForceConvertUnits(on);
  SetSeries(metric.m_storageCap.m_xyVolume, {3.048}, {5.0});
  EDetentionCalcs read;
  ASSERT_TRUE(ReadBlock(read, BlockText(metric).substr(1)));
  const XYSeries::EXYSeries& area = read.m_storageCap.m_xyArea;
  EXPECT_FALSE(area.GetForceConvertUnits());
  EXPECT_NEAR(area.GetXValue(0), 10.0, 1e-9);
  EXPECT_NEAR(area.GetYValue(0), 1.0, 1e-4);
  EXPECT_NEAR(area.GetXValue(1), 20.0, 1e-9);
  // The volume series carried no mark: untouched.
  EXPECT_EQ(read.m_storageCap.m_xyVolume.GetXValue(0), 3.048);
  EXPECT_NEAR(read.m_storageCap.m_knownGeometry.m_baseElevation, 10.0, 1e-9);
}

TEST(DetentionCalcsTest, CopyAndAssignment) {
  EDetentionCalcs source = LinearBasin();
  source.m_initialStorage = 0.5;
  source.m_outletName = "Out";
  source.m_overflowWarned = true;
  source.m_instabilityWarned = true;
  source.m_overflowed = true;
  const EDetentionCalcs copy(source);
  EXPECT_TRUE(copy.m_overflowWarned);
  EXPECT_TRUE(copy.m_instabilityWarned);
  EXPECT_EQ(copy.GetGuidText(), source.GetGuidText());
  EDetentionCalcs target;
  target = source;
  EXPECT_FALSE(target.m_overflowWarned);
  EXPECT_FALSE(target.m_instabilityWarned);
  EXPECT_FALSE(target.m_overflowed);
  EXPECT_EQ(target.GetGuidText(), source.GetGuidText());
  EXPECT_EQ(target.m_initialStorage, 0.5);
  EXPECT_EQ(target.m_outletName, "Out");
  ASSERT_EQ(target.m_discharge.GetNumCalcs(), 1);
  EXPECT_NE(target.m_discharge.GetCalc(0), source.m_discharge.GetCalc(0));  // a deep copy
  EXPECT_EQ(BlockText(target), BlockText(source));
}

TEST(DetentionCalcsTest, BaseElevation) {
  EDetentionCalcs geometry;
  geometry.m_storageCap.m_storageType = StorageCapCalcs::kKnownGeometry;
  geometry.m_storageCap.m_knownGeometry.m_baseElevation = 2.0;
  geometry.m_discharge.AddRiser();
  geometry.m_discharge.GetCalc(0)->m_baseElevation = 5.0;
  // The geometry's base is the user's: the structure follows it down.
  EXPECT_EQ(geometry.UpdateBaseElevation(false), 2.0);
  EXPECT_EQ(geometry.m_storageCap.m_knownGeometry.m_baseElevation, 2.0);
  EXPECT_EQ(geometry.m_discharge.GetCalc(0)->m_baseElevation, 2.0);
  EXPECT_EQ(geometry.m_discharge.m_baseElevation, 2.0);
  geometry.m_storageCap.m_knownGeometry.m_baseElevation = 3.0;
  EXPECT_EQ(geometry.UpdateBaseElevation(true), 3.0);
  EXPECT_EQ(geometry.m_discharge.GetCalc(0)->m_baseElevation, 3.0);

  struct Case {
    std::vector<double> elevations;
    double base;  // ft
  };
  // Below datum stays below datum; no points gives 0.
  for (const Case& c : {Case{{-2, 0, 3}, -2.0}, Case{{4, 6}, 4.0}, Case{{}, 0.0}}) {
    EDetentionCalcs volume;
    volume.m_storageCap.m_xyVolume.Clear();
    SetSeries(volume.m_storageCap.m_xyVolume, c.elevations,
              std::vector<double>(c.elevations.size(), 1.0));
    volume.m_discharge.AddRiser();
    volume.m_discharge.GetCalc(0)->m_baseElevation = -5.0;
    EXPECT_EQ(volume.UpdateBaseElevation(false), c.base);
    EXPECT_EQ(volume.m_discharge.GetCalc(0)->m_baseElevation, c.base);
  }
}

TEST(DetentionCalcsTest, SyncAndAddRiser) {
  EDetentionCalcs basin;
  basin.m_storageCap.m_storageType = StorageCapCalcs::kKnownGeometry;
  basin.m_storageCap.m_numPoints = 21;
  basin.m_storageCap.m_knownGeometry = {};
  basin.m_storageCap.m_knownGeometry.m_length = 200;
  basin.m_storageCap.m_knownGeometry.m_width = 200;
  basin.m_storageCap.m_knownGeometry.m_depth = 20;
  ASSERT_TRUE(basin.m_storageCap.Compute());
  EXPECT_EQ(basin.m_discharge.AddRiser(), 0);
  EXPECT_TRUE(basin.SyncDischargeElevations());
  ASSERT_EQ(basin.m_discharge.m_xyElevation.GetNumPoints(), 21);
  ASSERT_EQ(basin.m_discharge.m_xyDischarge.GetNumPoints(), 21);
  for (int k = 0; k < 21; ++k) {
    EXPECT_EQ(basin.m_discharge.m_xyElevation.GetYValue(k), basin.m_storageCap.m_elevationCurve[k]);
    EXPECT_EQ(basin.m_discharge.m_xyDischarge.GetXValue(k), basin.m_storageCap.m_elevationCurve[k]);
  }
  basin.m_discharge.AddRiser();
  EXPECT_EQ(basin.m_discharge.AddRiser(), 2);
}

// Worked by hand from the storage-indication relation with dt = 600 s and
// 43,560.1742405 ft3 per ac-ft: 2 S / dt + O is 0, 155.20058 and 310.40116 cfs at the
// three points. Storage by S2 = S1 + (I1 + I2 - O1 - O2) / 2 * dt. Step 1: 0 + 60 + 0 =
// 60 -> O = 60 / 155.20058 * 10 = 3.865965, S = (0 + 60 - 0 - 3.865965) / 2 * 600 /
// 43560.17 = 0.386597. Step 2: 60 + 30 + 52.268 = 142.268 -> O = 9.166723,
// S = 0.386597 + 0.530076 = 0.916672. Step 3: 30 + 0 + 123.935 = 153.935 -> O = 9.918431,
// S = 0.916672 + 0.075171 = 0.991843. On this linear basin S = O / 10 ac-ft/cfs: each
// storage is the one the basin holds at its outflow.
TEST(DetentionRoutingTest, ShortCaseByHand) {
  EDetentionCalcs basin = LinearBasin();
  MessageCollector messages;
  ASSERT_TRUE(basin.RouteHydrograph(false));
  EXPECT_TRUE(messages.Messages().empty());
  const double outflows[] = {0.0, 3.865965, 9.166723, 9.918431};
  const double storages[] = {0.0, 0.386597, 0.916672, 0.991843};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(basin.m_xyRoutedHydrograph.GetYValue(i), outflows[i], 1e-5) << i;
    EXPECT_NEAR(basin.m_xyDetStorageCurve.GetYValue(i), storages[i], 1e-5) << i;
    EXPECT_EQ(basin.m_xyRoutedHydrograph.GetXValue(i), 10.0 * i);
    EXPECT_EQ(basin.m_xyDetStorageCurve.GetXValue(i), 10.0 * i);
  }
  // The drawdown runs past the inflow, times going on by 10 min, and ends at the first
  // step whose outflow is at most 0.0005 x 60 = 0.03 cfs.
  const int count = basin.m_xyRoutedHydrograph.GetNumPoints();
  EXPECT_GT(count, 4);
  EXPECT_EQ(basin.m_xyRoutedHydrograph.GetXValue(count - 1), 10.0 * (count - 1));
  EXPECT_EQ(basin.m_xyDetStorageCurve.GetNumPoints(), count);
  EXPECT_LE(basin.m_xyRoutedHydrograph.GetYValue(count - 1), 0.03);
  EXPECT_GT(basin.m_xyRoutedHydrograph.GetYValue(count - 2), 0.03);
  EXPECT_TRUE(basin.RoutingCut().empty());
  EXPECT_FALSE(basin.m_overflowed);
}

// Outflow (cfs) of a linear reservoir S = k O, starting empty, under a piecewise-linear
// inflow, at time t (min): the closed-form solution of dS/dt = I - S / k segment by
// segment. Over a segment with inflow I0 + b (t - t0) and outflow O0 at t0,
// O = I0 + b (t - t0) - b k + (O0 - I0 + b k) exp(-(t - t0) / k).
//   times (min), inflows (cfs), k (min), t (min)  ->  outflow (cfs)
double LinearReservoirOutflow(const std::vector<double>& times, const std::vector<double>& inflows,
                              double k, double t) {
  double outflow = 0.0;
  for (std::size_t j = 0; j < times.size(); ++j) {
    const bool last = j + 1 == times.size();
    const double slope = last ? 0.0 : (inflows[j + 1] - inflows[j]) / (times[j + 1] - times[j]);
    const double end = last ? t : std::min(t, times[j + 1]);
    const double tau = end - times[j];
    outflow = inflows[j] + slope * tau - slope * k +
              (outflow - inflows[j] + slope * k) * std::exp(-tau / k);
    if (end >= t) {
      break;
    }
  }
  return outflow;
}

// A linear reservoir with k = 60 min (storage 0 to 8.264 ac-ft, outflow 0 to 100 cfs)
// under a triangular inflow, 0 -> 60 cfs at 60 min -> 0 at 180 min, in 5-minute steps:
// the routed outflow and storage follow the closed form within 0.5 % of their peaks at
// every step, on the recession too.
TEST(DetentionRoutingTest, LinearReservoirFollowsTheClosedForm) {
  const double k = 60.0;  // min
  const double cubicFeetPerAcreFoot = 43560.1742405;
  const double acreFeetPerCfs = k * 60.0 / cubicFeetPerAcreFoot;  // S = k O
  const std::vector<double> corners = {0.0, 60.0, 180.0};         // min
  const std::vector<double> cornerInflows = {0.0, 60.0, 0.0};     // cfs
  EDetentionCalcs basin =
      LinearBasin({0.0, 50.0 * acreFeetPerCfs, 100.0 * acreFeetPerCfs}, {0.0, 50.0, 100.0});
  std::vector<double> times, inflows;
  for (int j = 0; j <= 36; ++j) {
    times.push_back(5.0 * j);
    inflows.push_back(j <= 12 ? 5.0 * j : 60.0 - 2.5 * (j - 12));
  }
  SetSeries(basin.m_xyHydrograph, times, inflows);
  ASSERT_TRUE(basin.RouteHydrograph(true));

  const int count = basin.m_xyRoutedHydrograph.GetNumPoints();
  ASSERT_GT(count, 37);
  double peakOutflow = 0.0;
  for (int i = 0; i < count; ++i) {
    peakOutflow = std::max(peakOutflow, LinearReservoirOutflow(corners, cornerInflows, k, 5.0 * i));
  }
  const double peakStorage = peakOutflow * acreFeetPerCfs;
  for (int i = 0; i < count; ++i) {
    const double exact = LinearReservoirOutflow(corners, cornerInflows, k, 5.0 * i);
    EXPECT_NEAR(basin.m_xyRoutedHydrograph.GetYValue(i), exact, 0.005 * peakOutflow) << i;
    EXPECT_NEAR(basin.m_xyDetStorageCurve.GetYValue(i), exact * acreFeetPerCfs, 0.005 * peakStorage)
        << i;
  }
}

// Any rising times route, each inflow time a routed time; times that do not rise are refused,
// naming the first that does not.
TEST(DetentionRoutingTest, TimeSteps) {
  struct Case {
    std::vector<double> times;  // min
    std::string refusal;        // empty where the inflow routes
  };
  const Case cases[] = {
      {{0, 10, 25, 30}, ""},
      {{0, 0, 10, 20}, FallingTimeMessage(2, "0", "0")},
      {{10, 0, -10, -20}, FallingTimeMessage(2, "0", "10")},
      {{0, 10, 7, 20}, FallingTimeMessage(3, "7", "10")},
      {{0, 0.166667, 0.333333, 0.5}, ""},  // 1/6 min saved with six decimals
      {{0, 0.166667, 0.333334, 0.500000}, ""},
      {{0, 10, 12.5, 20}, ""},
      {{0, 5, 7, 20}, ""},  // once refused for its missing grid time of 13 min
      {{0, 10, 20, 35}, ""},
  };
  for (const Case& c : cases) {
    EDetentionCalcs basin = LinearBasin();
    SetSeries(basin.m_xyHydrograph, c.times, {0, 60, 30, 0});
    MessageCollector messages;
    EXPECT_EQ(basin.RouteHydrograph(false), c.refusal.empty()) << c.times[2];
    if (c.refusal.empty()) {
      EXPECT_TRUE(messages.Messages().empty());
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(basin.m_xyRoutedHydrograph.GetXValue(i), c.times[i]) << c.times[2];
      }
    } else {
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0].text, c.refusal);
      ExpectClearedResults(basin);
    }
  }
  // Quiet: refused without a word.
  EDetentionCalcs quiet = LinearBasin();
  SetSeries(quiet.m_xyHydrograph, {0, 10, 5, 30}, {0, 60, 30, 0});
  MessageCollector messages;
  EXPECT_FALSE(quiet.RouteHydrograph(true));
  EXPECT_TRUE(messages.Messages().empty());
}

// A step of another length carries the storage the last one left: LinearBasin's inflow with a
// point of 65 cfs at 15 min routes its first step of 10 min as ShortCaseByHand does, then a
// step of 5 min with 2 S1 / dt - O1 at dt = 300 s, read on the table of 2 S / dt + O at 300 s.
TEST(DetentionRoutingTest, AStepOfAnotherLengthCarriesTheStorage) {
  const double perAcreFoot = 43560.1742405;                        // ft^3
  const double middle10 = 2.0 * 1.0 * perAcreFoot / 600.0 + 10.0;  // 2 S / dt + O, cfs
  const double middle5 = 2.0 * 1.0 * perAcreFoot / 300.0 + 10.0;   // cfs
  const double first = 60.0 / middle10 * 10.0;                     // step 1: 0 + 60
  const double firstStorage = 0.1 * first;                         // ac-ft, S = O / 10
  const double carried = 2.0 * firstStorage * perAcreFoot / 300.0 - first;
  const double second = (60.0 + 65.0 + carried) / middle5 * 10.0;  // cfs
  const double secondStorage =
      firstStorage + 0.5 * (60.0 + 65.0 - first - second) * 300.0 / perAcreFoot;  // ac-ft
  EDetentionCalcs basin = LinearBasin();
  SetSeries(basin.m_xyHydrograph, {0, 10, 15, 20, 30}, {0, 60, 65, 30, 0});
  MessageCollector messages;
  ASSERT_TRUE(basin.RouteHydrograph(false)) << basin.RouteFailure();
  EXPECT_TRUE(messages.Messages().empty());
  const double times[] = {0.0, 10.0, 15.0};
  const double outflows[] = {0.0, first, second};
  const double storages[] = {0.0, firstStorage, secondStorage};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(basin.m_xyRoutedHydrograph.GetXValue(i), times[i]);
    EXPECT_NEAR(basin.m_xyRoutedHydrograph.GetYValue(i), outflows[i], 1e-9) << i;
    EXPECT_NEAR(basin.m_xyDetStorageCurve.GetYValue(i), storages[i], 1e-9) << i;
  }
  EXPECT_NEAR(second, 10.0 * secondStorage, 1e-9);  // on the basin's relation
}

// The outflow (cfs) and storage (ac-ft) of a basin by hand: dS/dt = I - O(S) stepped by the
// midpoint rule in steps of 0.001 min, I read on the inflow's points (0 beyond them), O(S) on
// the basin's table of storages and outflows, from empty to the whole minute `end`. `outflows`
// holds the outflow at each whole minute, `volume` the water let out (ft^3).
struct HandRouting {
  std::vector<double> outflows;  // cfs
  double storage = 0.0;          // ac-ft
  double volume = 0.0;           // ft^3
};
HandRouting RouteByHand(const XYSeries::EXYSeries& inflow, const std::vector<double>& storages,
                        const std::vector<double>& outflows, int end) {
  const double perAcreFoot = 43560.1742405;  // ft^3
  const auto linear = [](const std::vector<double>& xs, const std::vector<double>& ys, double x) {
    if (x <= xs.front() || x >= xs.back()) {
      return x <= xs.front() ? ys.front() : ys.back();
    }
    std::size_t k = 1;
    while (xs[k] < x) {
      ++k;
    }
    return ys[k - 1] + (x - xs[k - 1]) / (xs[k] - xs[k - 1]) * (ys[k] - ys[k - 1]);
  };
  std::vector<double> times, flows;
  for (int i = 0; i < inflow.GetNumPoints(); ++i) {
    times.push_back(inflow.GetXValue(i));
    flows.push_back(inflow.GetYValue(i));
  }
  HandRouting hand;
  hand.outflows.push_back(0.0);
  const int stepsPerMinute = 1000;
  const double dt = 1.0 / stepsPerMinute;  // min
  for (int j = 0; j < end * stepsPerMinute; ++j) {
    const double t = (j + 0.5) * dt;
    const double in = t > times.back() ? 0.0 : linear(times, flows, t);
    // The midpoint's outflow, from a half step's storage.
    const double half = hand.storage + 0.5 * dt * 60.0 *
                                           (in - linear(storages, outflows, hand.storage)) /
                                           perAcreFoot;
    const double out = linear(storages, outflows, half);
    hand.storage += dt * 60.0 * (in - out) / perAcreFoot;
    hand.volume += out * dt * 60.0;
    if ((j + 1) % stepsPerMinute == 0) {
      hand.outflows.push_back(linear(storages, outflows, hand.storage));
    }
  }
  return hand;
}

// The area under a series' points (y x min x 60).
double SeriesVolume(const XYSeries::EXYSeries& series) {
  double volume = 0.0;
  for (int i = 1; i < series.GetNumPoints(); ++i) {
    volume += 0.5 * (series.GetYValue(i - 1) + series.GetYValue(i)) *
              (series.GetXValue(i) - series.GetXValue(i - 1)) * 60.0;
  }
  return volume;
}

// A rational hydrograph of 30 cfs whose corners fall between its minutes, routed through a
// basin: the routing holds all of its water, the shape's volume Qp (D + (R - 1) Tc / 2) x 60 s,
// as the water let out plus the water still stored at the end (within 0.5 % of the inflow),
// and follows a hand routing of the same piecewise-linear inflow (to the same end, let-out
// volume and stored water within 0.5 % of the inflow; the outflow at each minute within 1 % of
// the peak, room for the storage indication's own error over one-minute steps, 0.53 % at the
// first minute of the Tc 1.3 min triangle in the linear reservoir).
struct RationalRoutingCase {
  const char* name;
  int method;
  double tc;                     // min
  double duration;               // min; the modified method's
  double recession;              // the modified method's R
  std::vector<double> storages;  // ac-ft at 0, 1, 2 ... ft
  std::vector<double> outflows;  // cfs
};

class RationalInflowRoutingTest : public ::testing::TestWithParam<RationalRoutingCase> {};

TEST_P(RationalInflowRoutingTest, TheBasinRoutesEveryDropOfTheShape) {
  const RationalRoutingCase& c = GetParam();
  const double perAcreFoot = 43560.1742405;  // ft^3
  const double peakFlow = 30.0;              // cfs
  RationalHydrograph::ERationalHydrograph rational;
  rational.m_hydroType = c.method;
  rational.m_timeOfConc = c.tc;
  rational.m_stormDuration = c.duration;
  rational.m_recessionLimb = c.recession;
  rational.m_peakFlow = peakFlow;
  ASSERT_TRUE(rational.ComputeHydrograph());
  const bool triangle = c.method == RationalHydrograph::RATIONAL;
  const double duration = triangle ? c.tc : c.duration;
  const double recession = triangle ? 1.0 : c.recession;
  const double shape = peakFlow * (duration + (recession - 1.0) * c.tc / 2.0) * 60.0;  // ft^3
  ASSERT_NEAR(SeriesVolume(rational.GetSeries()), shape, 1e-9 * shape);

  EDetentionCalcs basin = TableBasin(c.storages, c.outflows);
  basin.m_xyHydrograph = rational.GetSeries();
  MessageCollector messages;
  ASSERT_TRUE(basin.RouteHydrograph(false)) << basin.RouteFailure();
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_FALSE(basin.m_overflowed);
  const XYSeries::EXYSeries& routed = basin.m_xyRoutedHydrograph;
  const XYSeries::EXYSeries& stored = basin.m_xyDetStorageCurve;
  const int last = routed.GetNumPoints() - 1;
  const double end = routed.GetXValue(last);   // min
  const double letOut = SeriesVolume(routed);  // ft^3
  const double left = stored.GetYValue(last) * perAcreFoot;
  EXPECT_NEAR(letOut + left, shape, 0.005 * shape);
  // The routing's times are the shape's, its minutes and its corners, then go on by a minute.
  const XYSeries::EXYSeries& inflow = basin.m_xyHydrograph;
  for (int i = 0; i <= last; ++i) {
    const int past = i - inflow.GetNumPoints() + 1;
    EXPECT_NEAR(
        routed.GetXValue(i),
        past <= 0 ? inflow.GetXValue(i) : inflow.GetXValue(inflow.GetNumPoints() - 1) + past, 1e-9)
        << i;
  }

  const int minutes = static_cast<int>(std::lround(end));
  const HandRouting hand = RouteByHand(basin.m_xyHydrograph, c.storages, c.outflows, minutes);
  EXPECT_NEAR(letOut, hand.volume, 0.005 * shape);
  EXPECT_NEAR(left, hand.storage * perAcreFoot, 0.005 * shape);
  const double handPeak = *std::max_element(hand.outflows.begin(), hand.outflows.end());
  ASSERT_EQ(static_cast<int>(hand.outflows.size()), minutes + 1);
  for (int i = 0; i <= last; ++i) {
    const double t = routed.GetXValue(i);
    if (t == std::round(t)) {
      EXPECT_NEAR(routed.GetYValue(i), hand.outflows[static_cast<std::size_t>(t)], 0.01 * handPeak)
          << t;
    }
  }
}

// A linear reservoir of k = 10 min (S = k O: 600 s x 50 cfs at 1 ft) and a table whose S / O
// falls from 24 min to 8 min.
const std::vector<double> kLinearStorages = {0.0, 30000.0 / 43560.1742405, 60000.0 / 43560.1742405};
const std::vector<double> kLinearOutflows = {0.0, 50.0, 100.0};
const std::vector<double> kTableStorages = {0.0, 0.1, 0.25, 0.5, 1.0};
const std::vector<double> kTableOutflows = {0.0, 3.0, 15.0, 40.0, 90.0};

INSTANTIATE_TEST_SUITE_P(
    Cases, RationalInflowRoutingTest,
    ::testing::Values(RationalRoutingCase{"Triangle10556Linear", RationalHydrograph::RATIONAL,
                                          10.556, 0.0, 1.0, kLinearStorages, kLinearOutflows},
                      RationalRoutingCase{"Triangle10556Table", RationalHydrograph::RATIONAL,
                                          10.556, 0.0, 1.0, kTableStorages, kTableOutflows},
                      RationalRoutingCase{"Triangle13Linear", RationalHydrograph::RATIONAL, 1.3,
                                          0.0, 1.0, kLinearStorages, kLinearOutflows},
                      RationalRoutingCase{"Triangle13Table", RationalHydrograph::RATIONAL, 1.3, 0.0,
                                          1.0, kTableStorages, kTableOutflows},
                      RationalRoutingCase{"Trapezoid812Table", RationalHydrograph::MODIFIED, 8.12,
                                          15.0, 1.5, kTableStorages, kTableOutflows}),
    [](const ::testing::TestParamInfo<RationalRoutingCase>& info) {
      return std::string(info.param.name);
    });

TEST(DetentionRoutingTest, InitialStorage) {
  struct Case {
    std::vector<double> storages, outflows;
    double initial;       // ac-ft
    double firstOutflow;  // cfs
  };
  const Case cases[] = {
      {{0, 1, 2}, {0, 10, 20}, 0.0, 0.0},
      {{0, 1, 2}, {0, 10, 20}, 1.0, 10.0},   // on a point
      {{0, 1, 2}, {0, 10, 20}, 0.5, 5.0},    // between two
      {{0.2, 1, 2}, {1, 10, 20}, 0.1, 1.0},  // below the first point: its outflow
  };
  for (const Case& c : cases) {
    EDetentionCalcs basin = LinearBasin(c.storages, c.outflows);
    basin.m_initialStorage = c.initial;
    ASSERT_TRUE(basin.RouteHydrograph(true)) << c.initial;
    EXPECT_NEAR(basin.m_xyRoutedHydrograph.GetYValue(0), c.firstOutflow, 1e-12) << c.initial;
    EXPECT_EQ(basin.m_xyDetStorageCurve.GetYValue(0), c.initial);
  }
  EDetentionCalcs full = LinearBasin();
  ASSERT_TRUE(full.RouteHydrograph(true));  // results to clear afterwards
  full.m_initialStorage = 2.5;
  MessageCollector messages;
  EXPECT_FALSE(full.RouteHydrograph(false));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "Initial storage exceeds basin capacity!");
  ExpectClearedResults(full);
}

TEST(DetentionRoutingTest, OutflowIsCutToThePeakInflow) {
  // Starting full (2 ac-ft, 20 cfs) under a 5 cfs storm: step 1 gives
  // 0 + 5 + (290.40 - 20) = 275.40 -> 10 + 120.20 / 155.20 * 10 = 17.74 cfs, cut to 5.
  EDetentionCalcs basin = LinearBasin();
  SetSeries(basin.m_xyHydrograph, {0, 10, 20, 30}, {0, 5, 2, 0});
  basin.m_initialStorage = 2.0;
  ASSERT_TRUE(basin.RouteHydrograph(true));
  EXPECT_EQ(basin.m_xyRoutedHydrograph.GetYValue(0), 20.0);
  EXPECT_EQ(basin.m_xyRoutedHydrograph.GetYValue(1), 5.0);
  for (int i = 1; i < basin.m_xyRoutedHydrograph.GetNumPoints(); ++i) {
    EXPECT_LE(basin.m_xyRoutedHydrograph.GetYValue(i), 5.0) << i;
  }
}

TEST(DetentionRoutingTest, FullBasinCappedOrOverflowing) {
  for (const bool capped : {false, true}) {
    EDetentionCalcs basin = LinearBasin();
    SetSeries(basin.m_xyHydrograph, {0, 10, 20, 30}, {0, 400, 400, 0});
    basin.m_cappedReservoir = capped;
    MessageCollector messages;
    ASSERT_TRUE(basin.RouteHydrograph(false));
    ASSERT_TRUE(basin.RouteHydrograph(false));  // the latch: one warning in all
    EXPECT_EQ(basin.m_overflowed, !capped);
    EXPECT_EQ(basin.m_overflowWarned, !capped);
    EXPECT_EQ(messages.Messages().size(), capped ? 0u : 1u);
    if (!capped) {
      EXPECT_EQ(messages.Messages()[0].text, "Detention Basin has overflowed!");
    }
    // Step 2: 400 + 400 + psi is above 310.4 cfs: the basin is full.
    EXPECT_EQ(basin.m_xyRoutedHydrograph.GetYValue(2), capped ? 400.0 : 20.0);
    if (capped) {
      EXPECT_EQ(basin.m_xyDetStorageCurve.GetYValue(2), 2.0);
    }
  }
  EDetentionCalcs quiet = LinearBasin();
  SetSeries(quiet.m_xyHydrograph, {0, 10, 20, 30}, {0, 400, 400, 0});
  MessageCollector messages;
  ASSERT_TRUE(quiet.RouteHydrograph(true));
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_TRUE(quiet.m_overflowWarned);
}

TEST(DetentionRoutingTest, DeadStorageIsAFloorOnceWaterStoodAboveIt) {
  // No outflow up to 1 ac-ft: the dead storage is 1 ac-ft.
  EDetentionCalcs basin = LinearBasin({0, 1, 2}, {0, 0, 20});
  SetSeries(basin.m_xyHydrograph, {0, 10, 20, 30}, {0, 200, 0, 0});
  ASSERT_TRUE(basin.RouteHydrograph(true));
  bool aboveDead = false;
  for (int i = 0; i < basin.m_xyDetStorageCurve.GetNumPoints(); ++i) {
    const double storage = basin.m_xyDetStorageCurve.GetYValue(i);
    if (aboveDead) {
      EXPECT_GE(storage, 1.0) << i;
    }
    aboveDead = aboveDead || basin.m_xyRoutedHydrograph.GetYValue(i) > 0.0;
  }
  EXPECT_TRUE(aboveDead);
}

// A basin that never discharges keeps what flowed in, 0.5 (0 + 30) + 0.5 (30 + 0) cfs over
// 10-minute steps = 18,000 ft^3 = 0.41322 ac-ft (to 1e-5, whichever acre), to the last point
// of its storage curve, those grown past the inflow too.
TEST(DetentionRoutingTest, WaterThatNeverLeavesStaysToTheLastPoint) {
  EDetentionCalcs basin = LinearBasin({0, 1, 2}, {0, 0, 20});
  SetSeries(basin.m_xyHydrograph, {0, 10, 20, 30}, {0, 30, 0, 0});
  ASSERT_TRUE(basin.RouteHydrograph(true));
  const XYSeries::EXYSeries& storage = basin.m_xyDetStorageCurve;
  ASSERT_GT(storage.GetNumPoints(), 4);
  for (int i = 2; i < storage.GetNumPoints(); ++i) {
    EXPECT_NEAR(storage.GetYValue(i), 18000.0 / 43560.0, 1e-5) << "at " << storage.GetXValue(i);
    EXPECT_EQ(basin.m_xyRoutedHydrograph.GetYValue(i), 0.0) << i;
  }
  EXPECT_NEAR(basin.MaximumStorage(), 18000.0 / 43560.0, 1e-5);
}

// The drawdown limits end a routing only past its inflow (0, 60, 30, 0 cfs at 0 ... 30 min),
// and say where they cut it before the basin drained. Every point routed stands on the
// basin's relation O = 10 S (cfs, ac-ft): none holds water without its outflow, none stands
// beyond the last step routed.
TEST(DetentionRoutingTest, DrawdownLimitsEndTheRoutingOnlyPastTheInflow) {
  const struct {
    const char* what;
    double timeLimit;  // min
    double flowLimit;  // cfs
    double endTime;    // min; 0: where the outflow falls to 0.03 cfs
    const char* cut;   // null: none
  } cases[] = {
      {"none", DetentionCalcs::kNoMaxDrawdownTime, 0.0, 0.0, nullptr},
      {"a time within the inflow", 10.0, 0.0, 40.0,
       "The routing ends at 40.00 min, past the inflow that ends at 30.00 min, beyond its "
       "drawdown time limit of 10.0000 min, before the basin has drained: the results end "
       "there."},
      {"a time past the inflow", 60.0, 0.0, 60.0,
       "The routing ends at 60.00 min, at its drawdown time limit of 60.0000 min, before the "
       "basin has drained: the results end there."},
      {"a time past the drained basin", 5000.0, 0.0, 0.0, nullptr},
  };
  for (const auto& c : cases) {
    EDetentionCalcs basin = LinearBasin();
    basin.m_maxTDrawdown = c.timeLimit;
    basin.m_minQDrawdown = c.flowLimit;
    MessageCollector messages;
    ASSERT_TRUE(basin.RouteHydrograph(false)) << c.what;
    EXPECT_TRUE(messages.Messages().empty()) << c.what;
    const XYSeries::EXYSeries& routed = basin.m_xyRoutedHydrograph;
    const XYSeries::EXYSeries& storage = basin.m_xyDetStorageCurve;
    const int count = routed.GetNumPoints();
    ASSERT_EQ(storage.GetNumPoints(), count) << c.what;
    ASSERT_GE(count, 5) << c.what;
    // The inflow is routed whole: its four points as by hand.
    EXPECT_NEAR(routed.GetYValue(3), 9.918431, 1e-5) << c.what;
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(routed.GetXValue(i), 10.0 * i) << c.what;
      EXPECT_EQ(storage.GetXValue(i), 10.0 * i) << c.what;
      EXPECT_NEAR(routed.GetYValue(i), 10.0 * storage.GetYValue(i), 1e-9) << c.what << " " << i;
    }
    if (c.endTime > 0.0) {
      EXPECT_EQ(routed.GetXValue(count - 1), c.endTime) << c.what;
      EXPECT_GT(routed.GetYValue(count - 1), 0.03) << c.what;
    } else {
      EXPECT_LE(routed.GetYValue(count - 1), 0.03) << c.what;
      EXPECT_GT(routed.GetYValue(count - 2), 0.03) << c.what;
    }
    EXPECT_EQ(basin.RoutingCut(), c.cut == nullptr ? "" : c.cut) << c.what;
    const std::vector<std::string> warnings = basin.RoutingWarnings();
    EXPECT_EQ(warnings,
              c.cut == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.cut})
        << c.what;
  }
  // A flow limit ends the routing at the first step past the inflow whose outflow is at or
  // below it: 9.918431 cfs at 30 min, falling below 5 cfs some steps later.
  EDetentionCalcs basin = LinearBasin();
  basin.m_minQDrawdown = 5.0;
  ASSERT_TRUE(basin.RouteHydrograph(true));
  const XYSeries::EXYSeries& routed = basin.m_xyRoutedHydrograph;
  const int count = routed.GetNumPoints();
  ASSERT_GE(count, 5);
  EXPECT_LE(routed.GetYValue(count - 1), 5.0);
  EXPECT_GT(routed.GetYValue(count - 2), 5.0);
  EXPECT_EQ(basin.RoutingCut(),
            "The routing ends at " + TextHelpers::FixedToText(routed.GetXValue(count - 1), 2) +
                " min, where the outflow falls to its drawdown flow limit of 5.0000 cfs, before "
                "the basin has drained: the results end there.");
}

// A compute with messages, a batch run's, says where a drawdown limit cut the routing, as a
// warning; the routing itself, as the dialog asks for it, leaves that to the dialog's results.
TEST(DetentionRoutingTest, AComputeWithMessagesSaysWhereALimitCutTheRouting) {
  const std::string cut =
      "The routing ends at 60.00 min, at its drawdown time limit of 60.0000 min, before the "
      "basin has drained: the results end there.";
  EDetentionCalcs basin = LinearBasin();
  basin.m_maxTDrawdown = 60.0;
  MessageCollector messages;
  ASSERT_TRUE(basin.Compute());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, cut);
  EXPECT_EQ(messages.Messages()[0].type,
            ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  ASSERT_TRUE(basin.RouteHydrograph(false));
  EXPECT_EQ(basin.RoutingCut(), cut);
  EXPECT_EQ(messages.Messages().size(), 1u);
  // Without a limit the routing runs until the basin drains: nothing to say.
  basin.m_maxTDrawdown = DetentionCalcs::kNoMaxDrawdownTime;
  ASSERT_TRUE(basin.Compute());
  EXPECT_EQ(messages.Messages().size(), 1u);
}

// A small basin (0.05 ac-ft, 20 cfs at the top) under 10-minute steps: the outflow
// swings above the falling inflow.
EDetentionCalcs OscillatingBasin() {
  EDetentionCalcs basin;
  basin.m_storageCap.m_storageType = StorageCapCalcs::kKnownVolume;
  SetSeries(basin.m_storageCap.m_xyVolume, {0, 1, 2, 3}, {0, 0.05 / 3, 0.1 / 3, 0.05});
  auto known = std::make_unique<DischargeCalcs::EKnownDischarge>();
  SetSeries(known->m_xyKnownDischarge, {0, 1, 2, 3}, {0, 20.0 / 3 * 0.2, 20.0 / 3 * 2, 20});
  basin.m_discharge.AppendCalc(std::move(known));
  SetSeries(basin.m_xyHydrograph, {0, 10, 20, 30, 40, 50}, {0, 10, 6, 3, 1, 0});
  return basin;
}

TEST(DetentionRoutingTest, InstabilityIsReportedOncePerObject) {
  EDetentionCalcs quiet = OscillatingBasin();
  MessageCollector messages;
  ASSERT_TRUE(quiet.RouteHydrograph(true));
  EXPECT_TRUE(quiet.m_instabilityDetected);
  EXPECT_FALSE(quiet.m_instabilityWarned);
  EXPECT_TRUE(messages.Messages().empty());
  ASSERT_TRUE(quiet.RouteHydrograph(false));
  ASSERT_TRUE(quiet.RouteHydrograph(false));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Instability was detected.  Try entering more timesteps into the input hydrograph.");
  EXPECT_EQ(messages.Messages()[0].type, ZovCalcs::MessageBox::kOk);
  EXPECT_TRUE(quiet.m_instabilityWarned);
  // Finer steps route the same storm calmly.
  EDetentionCalcs fine = LinearBasin();
  ASSERT_TRUE(fine.RouteHydrograph(true));
  EXPECT_FALSE(fine.m_instabilityDetected);
}

TEST(DetentionRoutingTest, RoutedTimesStartAtTheFirstInflowTime) {
  EDetentionCalcs basin = LinearBasin();
  SetSeries(basin.m_xyHydrograph, {5, 15, 25, 35}, {0, 60, 30, 0});
  ASSERT_TRUE(basin.RouteHydrograph(true));
  EXPECT_EQ(basin.m_xyRoutedHydrograph.GetXValue(0), 5.0);
  EXPECT_EQ(basin.m_xyDetStorageCurve.GetXValue(0), 5.0);
  EXPECT_EQ(basin.m_xyRoutedHydrograph.GetXValue(4), 45.0);
  EXPECT_NEAR(basin.m_xyRoutedHydrograph.GetYValue(1), 3.865965, 1e-5);
}

TEST(DetentionRoutingTest, UndefinedInflowIsRefusedAndClearsResults) {
  EDetentionCalcs basin = LinearBasin();
  ASSERT_TRUE(basin.RouteHydrograph(true));
  SetSeries(basin.m_xyHydrograph, {0, 0}, {0, 0});
  MessageCollector messages;
  EXPECT_FALSE(basin.RouteHydrograph(false));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "No inflow hydrograph is given: define one with \"Define Inflow Hydrograph...\" to "
            "route the basin.");
  EXPECT_EQ(basin.RouteFailure(), messages.Messages()[0].text);
  ExpectClearedResults(basin);
}

class DetentionProjectTest : public HydrologyTest::RegisteredProjectTest {};

// The first reference basin (200 ft square, 20 ft deep, side slope 1, 21 points; a
// known discharge of 100 cfs and a 5 ft weir 10 ft above the base) with an inflow.
void AddReferenceBasin() {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::DETENTION);
  auto* basin = EKorvaneProject::GetCalc<EDetentionCalcs>(index, ZovCalcs::DETENTION);
  ASSERT_NE(basin, nullptr);
  StorageCapCalcs::EStorageCapCalcs& storage = basin->m_storageCap;
  storage.m_storageType = StorageCapCalcs::kKnownGeometry;
  storage.m_numPoints = 21;
  storage.m_knownGeometry.m_length = 200;
  storage.m_knownGeometry.m_width = 200;
  storage.m_knownGeometry.m_depth = 20;
  storage.m_knownGeometry.m_sideSlope = 1;
  ASSERT_TRUE(storage.Compute());
  basin->SyncDischargeElevations();
  auto known = std::make_unique<DischargeCalcs::EKnownDischarge>();
  SetSeries(known->m_xyKnownDischarge, std::vector<double>(21, 0.0),
            std::vector<double>(21, 100.0));
  basin->m_discharge.AppendCalc(std::move(known));
  auto weir = std::make_unique<DischargeCalcs::EWeirDischargeCalcs>();
  weir->m_weirLength = 5;
  weir->m_weirInvert = 10;
  basin->m_discharge.AppendCalc(std::move(weir));
  std::vector<double> times, inflows;
  for (int j = 0; j <= 60; ++j) {
    times.push_back(5.0 * j);
    inflows.push_back(j <= 12 ? 50.0 * j : std::max(0.0, 600.0 - 12.5 * (j - 12)));
  }
  SetSeries(basin->m_xyHydrograph, times, inflows);
  ASSERT_TRUE(basin->Compute());
}

TEST_F(DetentionProjectTest, ProjectRoundTripIsByteIdentical) {
  AddReferenceBasin();
  TempDir dir;
  const std::string first = dir.File("first.kvn");
  const std::string second = dir.File("second.kvn");
  ASSERT_TRUE(EKorvaneProject::SaveFile(first));
  EKorvaneProject::ResetAll();
  ASSERT_TRUE(EKorvaneProject::OpenFile(first));
  auto* read = EKorvaneProject::GetCalc<EDetentionCalcs>(0, ZovCalcs::DETENTION);
  ASSERT_NE(read, nullptr);
  EXPECT_GT(read->m_xyRoutedHydrograph.GetNumPoints(), 61);
  ASSERT_TRUE(EKorvaneProject::SaveFile(second));
  EXPECT_EQ(ReadWholeFile(second), ReadWholeFile(first));
  // Routing the read basin again gives the same file.
  ASSERT_TRUE(read->Compute());
  ASSERT_TRUE(EKorvaneProject::SaveFile(second));
  EXPECT_EQ(ReadWholeFile(second), ReadWholeFile(first));
}

TEST_F(DetentionProjectTest, BlockWithoutItsEndIsIncomplete) {
  AddReferenceBasin();
  TempDir dir;
  const std::string path = dir.File("cut.kvn");
  ASSERT_TRUE(EKorvaneProject::SaveFile(path));
  std::string text = ReadWholeFile(path);
  text = text.substr(0, text.find("ENDDETENTIONCALC"));
  TestSupport::WriteWholeFile(path, text);
  EKorvaneProject::ResetAll();
  MessageCollector messages;
  EXPECT_FALSE(EKorvaneProject::OpenFile(path));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find("is incomplete"), std::string::npos);
}

}  // namespace

namespace {

// Adds a weir of the coefficient and crest length (ft) 0.5 ft above the base.
void AddWeir(EDetentionCalcs& basin, double coefficient, double length) {
  auto weir = std::make_unique<DischargeCalcs::EWeirDischargeCalcs>();
  weir->m_weirCoeff = coefficient;
  weir->m_weirLength = length;
  weir->m_weirInvert = 0.5;
  basin.m_discharge.AppendCalc(std::move(weir));
}

// A routing that fails and the one message that says why.
struct FailureCase {
  const char* name;
  std::function<void(EDetentionCalcs&)> setUp;
  std::string why;
};

class DetentionRouteFailureTest : public ::testing::TestWithParam<FailureCase> {};

}  // namespace

// The routing keeps the reason its message gave, quiet or not, so that the report can print it;
// a routing that then succeeds holds none.
TEST_P(DetentionRouteFailureTest, TheRoutingKeepsTheReasonItsMessageGives) {
  const FailureCase& c = GetParam();
  EDetentionCalcs basin = LinearBasin();
  c.setUp(basin);
  EXPECT_FALSE(basin.RouteHydrograph(true));
  EXPECT_EQ(basin.RouteFailure(), c.why);
  MessageCollector messages;
  EXPECT_FALSE(basin.RouteHydrograph(false));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, c.why);
  EXPECT_EQ(basin.RouteFailure(), c.why);
  ExpectClearedResults(basin);
  // The assignment keeps the target's routing state: the new routing clears the reason.
  basin = LinearBasin();
  ASSERT_TRUE(basin.RouteHydrograph(true));
  EXPECT_EQ(basin.RouteFailure(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DetentionRouteFailureTest,
    ::testing::Values(
        FailureCase{"FallingTime",
                    [](EDetentionCalcs& basin) {
                      SetSeries(basin.m_xyHydrograph, {0, 10, 5, 30}, {0, 60, 30, 0});
                    },
                    FallingTimeMessage(3, "5", "10")},
        FailureCase{"RepeatedTime",
                    [](EDetentionCalcs& basin) {
                      SetSeries(basin.m_xyHydrograph, {0, 10, 10, 30}, {0, 60, 30, 0});
                    },
                    FallingTimeMessage(3, "10", "10")},
        // The basin holds 2 ac-ft at its top.
        FailureCase{"AboveCapacity", [](EDetentionCalcs& basin) { basin.m_initialStorage = 2.5; },
                    "Initial storage exceeds basin capacity!"},
        FailureCase{"NoInflow",
                    [](EDetentionCalcs& basin) {
                      SetSeries(basin.m_xyHydrograph, {0, 0}, {0, 0});
                    },
                    DetentionCalcs::kNoInflowMessage},
        FailureCase{"FallingVolume",
                    [](EDetentionCalcs& basin) {
                      SetSeries(basin.m_storageCap.m_xyVolume, {0, 1, 2}, {0, 2, 1});
                    },
                    "Volume must not fall as the elevation rises: point 3 holds less than "
                    "point 2."},
        // A structure that allows no discharge beside the known one: a weir coefficient of 1000
        // is outside the coefficients' 0 to 20, and a weir of no length has no crest.
        FailureCase{"StructureOutsideItsRange",
                    [](EDetentionCalcs& basin) { AddWeir(basin, 1000.0, 5.0); },
                    "Weir coefficient must be more than 0 and at most 20. Structure: Weir"},
        FailureCase{"StructureWithoutALength",
                    [](EDetentionCalcs& basin) { AddWeir(basin, 3.1, 0.0); },
                    "Please define a length for weir: Weir"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The routing's highest storage and the water surface that holds it, against a hand reading:
// a basin that lets nothing out below its top keeps the whole inflow of LinearBasin,
// 600 s x (30 + 45 + 15) cfs = 54,000 ft^3 = 1.239665 ac-ft (43,560.17 ft^3 each), on top of
// its initial storage, at the elevation read linearly between the relation's points.
struct MaximumCase {
  const char* name;
  std::vector<double> storages;  // ac-ft at 0, 1, 2, 3 ft
  double initialStorage;         // ac-ft
  double storage;                // ac-ft
  double elevation;              // ft
};

constexpr double kWholeInflow = 54000.0 / 43560.17;  // ac-ft

// LinearBasin's inflow into a basin of the storages at 0, 1, 2 and 3 ft that lets 100 cfs out
// at its top and nothing below it.
EDetentionCalcs BasinClosedBelowItsTop(const std::vector<double>& storages) {
  EDetentionCalcs basin = LinearBasin();
  SetSeries(basin.m_storageCap.m_xyVolume, {0, 1, 2, 3}, storages);
  auto* known = dynamic_cast<DischargeCalcs::EKnownDischarge*>(basin.m_discharge.GetCalc(0));
  SetSeries(known->m_xyKnownDischarge, {0, 1, 2, 3}, {0, 0, 0, 100});
  return basin;
}

class DetentionMaximumTest : public ::testing::TestWithParam<MaximumCase> {};

TEST_P(DetentionMaximumTest, TheHighestStorageStandsAtItsElevation) {
  const MaximumCase& c = GetParam();
  EDetentionCalcs basin = BasinClosedBelowItsTop(c.storages);
  basin.m_initialStorage = c.initialStorage;
  ASSERT_TRUE(basin.RouteHydrograph(true)) << basin.RouteFailure();
  EXPECT_FALSE(basin.m_overflowed);
  EXPECT_NEAR(basin.MaximumStorage(), c.storage, 1e-6);
  EXPECT_NEAR(basin.MaximumElevation(), c.elevation, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DetentionMaximumTest,
    ::testing::Values(
        MaximumCase{"WholeInflowKept", {0, 1, 2, 3}, 0.0, kWholeInflow, kWholeInflow},
        MaximumCase{
            "AboveTheInitialStorage", {0, 1, 2, 3}, 0.25, 0.25 + kWholeInflow, 0.25 + kWholeInflow},
        // 0.5 ac-ft at 1 ft, 2.5 at 2 ft: 1 + (1.239665 - 0.5) / 2 ft.
        MaximumCase{"BetweenUnevenPoints",
                    {0, 0.5, 2.5, 3},
                    0.0,
                    kWholeInflow,
                    1.0 + (kWholeInflow - 0.5) / 2}),
    [](const ::testing::TestParamInfo<MaximumCase>& info) { return std::string(info.param.name); });

// A basin of 1 ac-ft overflows: its storage goes on above the top, which is as high as the
// relation says the water stands.
TEST(DetentionRoutingTest, AnOverflowedBasinStandsAtItsTop) {
  EDetentionCalcs basin = LinearBasin({0, 0.5, 1.0}, {0, 0, 5});
  ASSERT_TRUE(basin.RouteHydrograph(true));
  EXPECT_TRUE(basin.m_overflowed);
  EXPECT_GT(basin.MaximumStorage(), 1.0);
  EXPECT_EQ(basin.MaximumElevation(), 2.0);
}

namespace {

// The x or y values of the series' points.
std::vector<double> PointValues(const XYSeries::EXYSeries& series, bool x) {
  std::vector<double> values;
  for (int i = 0; i < series.GetNumPoints(); ++i) {
    values.push_back(x ? series.GetXValue(i) : series.GetYValue(i));
  }
  return values;
}

// The area (y min x 60) under the points of x and y.
double PointsVolume(const std::vector<double>& x, const std::vector<double>& y) {
  double volume = 0.0;
  for (std::size_t i = 1; i < x.size(); ++i) {
    volume += 0.5 * (y[i - 1] + y[i]) * (x[i] - x[i - 1]) * 60.0;
  }
  return volume;
}

// A basin whose outflow is not zero at its bottom: 5 ac-ft over 4 ft, a known discharge at
// every elevation, the bottom's included, beside the structure the case adds.
struct NoWaterMadeCase {
  const char* name;
  double knownFlow;  // cfs at every elevation
  std::function<void(EDetentionCalcs&)> addStructure;
};

class BasinMakesNoWaterTest : public ::testing::TestWithParam<NoWaterMadeCase> {};

// Water in = water let out + water stored, within 1e-9 of the inflow, under a storm the basin
// holds and a smaller one it passes; no outflow or storage below 0 on the way.
TEST_P(BasinMakesNoWaterTest, InflowIsOutflowAndStorage) {
  const NoWaterMadeCase& c = GetParam();
  const double perAcreFoot = 43560.1742405;  // ft^3
  const std::vector<double> times = {0, 10, 20, 30, 40, 50, 60};
  for (const double peak : {150.0, 1.5}) {  // cfs
    const std::vector<double> inflows = {0, peak / 2, peak, 0.75 * peak, peak / 2, peak / 4, 0};
    EDetentionCalcs basin =
        TableBasin({0, 0.5, 1.5, 3.0, 5.0}, std::vector<double>(5, c.knownFlow));
    c.addStructure(basin);
    SetSeries(basin.m_xyHydrograph, times, inflows);
    ASSERT_TRUE(basin.RouteHydrograph(true)) << basin.RouteFailure();
    ASSERT_FALSE(basin.m_overflowed);
    const std::vector<double> routedTimes = PointValues(basin.m_xyRoutedHydrograph, true);
    const std::vector<double> outflows = PointValues(basin.m_xyRoutedHydrograph, false);
    const std::vector<double> storages = PointValues(basin.m_xyDetStorageCurve, false);
    const double in = PointsVolume(times, inflows);
    const double out = PointsVolume(routedTimes, outflows);
    const double stored = storages.back() * perAcreFoot;
    EXPECT_NEAR(in, out + stored, 1e-9 * in) << c.name << " peak " << peak;
    for (std::size_t i = 0; i < outflows.size(); ++i) {
      EXPECT_GE(outflows[i], 0.0) << i;
      EXPECT_GE(storages[i], 0.0) << i;
    }
    if (peak < c.knownFlow) {
      // The structures pass more than ever flows in: the basin stays empty and lets out what
      // it receives, point by point.
      for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_NEAR(outflows[i], inflows[i], 1e-9 * peak) << c.name << " at " << times[i];
        EXPECT_NEAR(storages[i], 0.0, 1e-12) << c.name << " at " << times[i];
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BasinMakesNoWaterTest,
    ::testing::Values(NoWaterMadeCase{"KnownDischarge", 100.0, [](EDetentionCalcs&) {}},
                      NoWaterMadeCase{"Weir", 2.0,
                                      [](EDetentionCalcs& basin) {
                                        auto weir =
                                            std::make_unique<DischargeCalcs::EWeirDischargeCalcs>();
                                        weir->m_weirLength = 10.0;
                                        basin.m_discharge.AppendCalc(std::move(weir));
                                      }},
                      NoWaterMadeCase{"Orifice", 2.0,
                                      [](EDetentionCalcs& basin) {
                                        auto outlet = std::make_unique<DischargeCalcs::EOutlet>();
                                        outlet->m_diameter = 2.0;
                                        outlet->m_manningsN = 0.013;
                                        outlet->m_slope = 0.01;
                                        basin.m_discharge.AppendCalc(std::move(outlet));
                                      }},
                      NoWaterMadeCase{"Riser", 2.0,
                                      [](EDetentionCalcs& basin) {
                                        auto riser = std::make_unique<DischargeCalcs::ERiser>();
                                        riser->m_holeShape = DischargeCalcs::kCircularHole;
                                        riser->m_diameter = 2.0;
                                        riser->m_weirCoeff = 3.1;
                                        basin.m_discharge.AppendCalc(std::move(riser));
                                      }}),
    [](const ::testing::TestParamInfo<NoWaterMadeCase>& info) {
      return std::string(info.param.name);
    });

// Steps of their own length: an inflow at 0, 1, 2, 4, 5, 6 min is routed at each of its times,
// then on at its largest step, 2 min, and follows the closed form of LinearBasin's linear
// reservoir (S = k O, k = 43,560.17 / 600 min), the inflow falling to 0 one step past its end,
// within 0.2 % of the peak at every point.
TEST(DetentionRoutingTest, EveryInflowPointIsARoutingPoint) {
  const double k = 43560.1742405 / 600.0;  // min
  const std::vector<double> times = {0, 1, 2, 4, 5, 6};
  const std::vector<double> inflows = {0, 20, 40, 30, 20, 10};
  EDetentionCalcs basin = LinearBasin();
  SetSeries(basin.m_xyHydrograph, times, inflows);
  MessageCollector messages;
  ASSERT_TRUE(basin.RouteHydrograph(false)) << basin.RouteFailure();
  EXPECT_TRUE(messages.Messages().empty());
  std::vector<double> corners = times, cornerInflows = inflows;
  corners.push_back(8.0);
  cornerInflows.push_back(0.0);
  const XYSeries::EXYSeries& routed = basin.m_xyRoutedHydrograph;
  ASSERT_GT(routed.GetNumPoints(), 8);
  double peak = 0.0;
  for (int i = 0; i < routed.GetNumPoints(); ++i) {
    peak = std::max(peak, LinearReservoirOutflow(corners, cornerInflows, k, routed.GetXValue(i)));
  }
  for (int i = 0; i < routed.GetNumPoints(); ++i) {
    const double expectedTime = i < 6 ? times[i] : 6.0 + 2.0 * (i - 5);
    EXPECT_NEAR(routed.GetXValue(i), expectedTime, 1e-12) << i;
    EXPECT_NEAR(routed.GetYValue(i),
                LinearReservoirOutflow(corners, cornerInflows, k, expectedTime), 0.002 * peak)
        << "at " << expectedTime;
  }
}

// A short storm's peak is not lost between routed minutes: a triangle of 60 cfs and Tc 1.3
// or 3 min into the linear reservoir of k = 10 min is routed at each of its corners and
// follows the closed form at each (within 1 % of the peak, the storage indication's own error
// over steps of a minute); the routed peak lies within
// 1.5 % below the closed form's (the highest of its values at 0.001-min steps), where
// one-minute routing lost 4.4 % and 2.0 %.
TEST(DetentionRoutingTest, AShortStormsPeakIsRoutedAtItsCorners) {
  const double k = 10.0;  // min
  for (const double tc : {1.3, 3.0}) {
    RationalHydrograph::ERationalHydrograph rational;
    rational.m_hydroType = RationalHydrograph::RATIONAL;
    rational.m_timeOfConc = tc;
    rational.m_peakFlow = 60.0;
    ASSERT_TRUE(rational.ComputeHydrograph());
    EDetentionCalcs basin = TableBasin(kLinearStorages, kLinearOutflows);
    basin.m_xyHydrograph = rational.GetSeries();
    ASSERT_TRUE(basin.RouteHydrograph(true)) << basin.RouteFailure();
    const std::vector<double> corners = {0.0, tc, 2.0 * tc};
    const std::vector<double> cornerInflows = {0.0, 60.0, 0.0};
    double finePeak = 0.0;
    for (int j = 0; j <= 10000; ++j) {
      finePeak = std::max(finePeak, LinearReservoirOutflow(corners, cornerInflows, k, 0.001 * j));
    }
    const std::vector<double> inflowTimes = PointValues(basin.m_xyHydrograph, true);
    const XYSeries::EXYSeries& routed = basin.m_xyRoutedHydrograph;
    ASSERT_GT(routed.GetNumPoints(), static_cast<int>(inflowTimes.size()));
    double routedPeak = 0.0;
    for (int i = 0; i < routed.GetNumPoints(); ++i) {
      const double t = routed.GetXValue(i);
      if (i < static_cast<int>(inflowTimes.size())) {
        EXPECT_EQ(t, inflowTimes[i]) << tc << " " << i;
      }
      EXPECT_NEAR(routed.GetYValue(i), LinearReservoirOutflow(corners, cornerInflows, k, t),
                  0.01 * finePeak)
          << tc << " at " << t;
      routedPeak = std::max(routedPeak, routed.GetYValue(i));
    }
    EXPECT_LE(routedPeak, finePeak * 1.001) << tc;
    EXPECT_GE(routedPeak, finePeak * 0.985) << tc;
  }
}

// FNV-1a over the bits of every routed time, outflow and storage.
std::uint64_t RoutedBits(const EDetentionCalcs& basin) {
  std::uint64_t hash = 14695981039346656037ULL;
  const auto add = [&hash](double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int b = 0; b < 8; ++b) {
      hash = (hash ^ ((bits >> (8 * b)) & 0xffU)) * 1099511628211ULL;
    }
  };
  for (const XYSeries::EXYSeries* series :
       {&basin.m_xyRoutedHydrograph, &basin.m_xyDetStorageCurve}) {
    for (int i = 0; i < series->GetNumPoints(); ++i) {
      add(series->GetXValue(i));
      add(series->GetYValue(i));
    }
  }
  return hash;
}

// Evenly stepped inflows route bit for bit as they did when every routing stepped on one grid:
// the hashes of their routed series as the routing of one step length gave them.
TEST(DetentionRoutingTest, EvenStepsRouteBitForBitAsBefore) {
  struct Case {
    const char* name;
    std::vector<double> times;    // min
    std::vector<double> inflows;  // cfs
    std::vector<double> storages;
    std::vector<double> outflows;
    double initialStorage;  // ac-ft
    int count;
    std::uint64_t bits;
  };
  std::vector<double> triangleTimes, triangleInflows;
  for (int j = 0; j <= 36; ++j) {
    triangleTimes.push_back(5.0 * j);
    triangleInflows.push_back(j <= 12 ? 5.0 * j : 60.0 - 2.5 * (j - 12));
  }
  const Case cases[] = {
      {"Linear",
       {0, 10, 20, 30},
       {0, 60, 30, 0},
       {0, 1, 2},
       {0, 10, 20},
       0.0,
       47,
       3310889600716336904ULL},
      {"SixDecimals",
       {0, 0.166667, 0.333333, 0.5},
       {0, 60, 30, 0},
       {0, 1, 2},
       {0, 10, 20},
       0.0,
       843,
       5632222972752987358ULL},
      {"Table", triangleTimes, triangleInflows, kTableStorages, kTableOutflows, 0.05, 60,
       7259920742823794841ULL},
      {"DeadStorage",
       {0, 10, 20, 30},
       {0, 200, 0, 0},
       {0, 1, 2},
       {0, 0, 20},
       0.0,
       25,
       8777028466179148194ULL},
  };
  for (const Case& c : cases) {
    EDetentionCalcs basin = TableBasin(c.storages, c.outflows);
    SetSeries(basin.m_xyHydrograph, c.times, c.inflows);
    basin.m_initialStorage = c.initialStorage;
    ASSERT_TRUE(basin.RouteHydrograph(true)) << c.name;
    EXPECT_EQ(basin.m_xyRoutedHydrograph.GetNumPoints(), c.count) << c.name;
    EXPECT_EQ(RoutedBits(basin), c.bits) << c.name;
  }
}

}  // namespace

namespace {

// A known geometry's base the user gives stands through every compute, lowered or raised,
// anywhere in its range: the storage curve starts there, the structures follow it, and the
// block saves it. In turn 10 then 5 ft: the second stands.
TEST(DetentionCalcsTest, AGeometrysBaseStaysWhereTheUserPutIt) {
  EDetentionCalcs basin;
  basin.m_storageCap.m_storageType = StorageCapCalcs::kKnownGeometry;
  basin.m_storageCap.m_knownGeometry.m_length = 200;
  basin.m_storageCap.m_knownGeometry.m_width = 200;
  basin.m_storageCap.m_knownGeometry.m_depth = 10;
  auto weir = std::make_unique<DischargeCalcs::EWeirDischargeCalcs>();
  weir->m_weirLength = 5.0;
  weir->m_weirInvert = 2.0;
  basin.m_discharge.AppendCalc(std::move(weir));
  SetSeries(basin.m_xyHydrograph, {0, 10, 20, 30}, {0, 60, 30, 0});
  for (const double base : {-0.5, -100.0, -1999.9, 10.0, 5.0}) {
    basin.m_storageCap.m_knownGeometry.m_baseElevation = base;
    ASSERT_TRUE(basin.RouteHydrograph(true)) << base << " " << basin.RouteFailure();
    EXPECT_EQ(basin.m_storageCap.m_knownGeometry.m_baseElevation, base);
    EXPECT_EQ(basin.m_discharge.m_baseElevation, base);
    EXPECT_EQ(basin.m_discharge.GetCalc(0)->m_baseElevation, base);
    ASSERT_FALSE(basin.m_storageCap.m_elevationCurve.empty());
    EXPECT_EQ(basin.m_storageCap.m_elevationCurve.front(), base);
    EXPECT_NEAR(basin.MaximumElevation() - base, 0.0, 10.0);
    const std::string text = BlockText(basin);
    EXPECT_NE(text.find(TextHelpers::FormatCardReal(base)), std::string::npos) << text;
    EXPECT_EQ(text.find("BASEELEV 0.000000"), std::string::npos) << base;
  }
}

}  // namespace

// The rational method's flow optimisation as the dialog reruns it while the user types:
// sheet, shallow concentrated and channel flow with a local trapezoidal channel, and a
// 10-year curve fitted from user intensities.
#include <benchmark/benchmark.h>

#include <cmath>

#include "calcs/hydrology/RationalCalcs.h"

namespace {

RationalCalcs::ERationalCalcs Basin() {
  RationalCalcs::ERationalCalcs rational;
  rational.m_runoffCoef = 0.45;
  rational.m_area = 12.5;
  IDFInputCalcs::EIDFInterval& period = rational.m_idfCalc.m_idfInput.m_results.m_year10;
  const double t[5] = {5, 10, 15, 30, 60};
  double* const values[5] = {&period.m_min5, &period.m_min10, &period.m_min15, &period.m_min30,
                             &period.m_min60};
  // The values lie exactly on 100 / (t + 10)^0.8, about 11.5 at 5 minutes and 3.3 at 60, so the
  // fit meets no scatter.
  for (int j = 0; j < 5; ++j) {
    *values[j] = 100.0 / std::pow(t[j] + 10.0, 0.8);
  }
  rational.m_idfCalc.m_idfInput.m_var[0] = 2;
  rational.m_idfCalc.m_curveIndex = 4;
  rational.m_useIDFCalc = true;
  TimeOfConcentration::ETimeOfConcentration& time = rational.m_idfCalc.m_timeOfConcentration;
  // The elevations run on from one segment to the next: 101 to 100 here, 100 to 99 below, then 99
  // to 97.5 in the channel.
  time.m_sheetFlow = {101, 100, 100, 0.24, 0, 3.5, 0};
  time.m_shallowFlow = {100, 99, 200, 0.619, 0, 0, 0};
  TimeOfConcentration::ETimeChannelFlow& channel = time.m_channelFlow;
  channel.m_topElevation = 99;
  channel.m_bottomElevation = 97.5;
  channel.m_length = 300;
  channel.m_localChannel.SetChannelWidth(4);
  channel.m_localChannel.SetSideSlope1(3);
  channel.m_localChannel.SetSideSlope2(3);
  // Agrees with the elevations above: a fall of 1.5 over a length of 300 is 0.005.
  channel.m_localChannel.SetLongSlope(0.005);
  channel.m_localChannel.SetManningsN(0.03);
  // Comes after the setters, so that the values pulled are the finished ones.
  channel.PullFromLocalChannel();
  return rational;
}

void BM_OptimizeFlowLocalChannel(benchmark::State& state) {
  const RationalCalcs::ERationalCalcs basin = Basin();
  for (auto _ : state) {
    // A fresh copy for each pass, so that no pass starts from the results of the one before; the
    // copying is part of the time measured.
    RationalCalcs::ERationalCalcs rational = basin;
    benchmark::DoNotOptimize(rational.OptimizeFlow());
    benchmark::DoNotOptimize(rational.GetFlow());
  }
}
BENCHMARK(BM_OptimizeFlowLocalChannel)->Unit(benchmark::kMicrosecond);

}  // namespace

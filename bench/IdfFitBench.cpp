// The IDF curve fit on a full set of data: five durations for each of the six return
// periods, from scattered user data (the search usually runs all its iterations) and
// from data that follow a curve exactly (the search ends early).
#include <benchmark/benchmark.h>

#include <cmath>

#include "calcs/hydrology/IDFInputCalcs.h"

namespace {

IDFInputCalcs::EIDFInputCalcs UserData(bool scattered) {
  IDFInputCalcs::EIDFInputCalcs record;
  const double t[5] = {5, 10, 15, 30, 60};
  const double scatter[5] = {1.03, 0.98, 1.01, 0.97, 1.02};
  for (int p = 0; p < IDFInputCalcs::kNumPeriods; ++p) {
    IDFInputCalcs::EIDFInterval& period = *record.m_results.GetPeriod(p);
    double* const values[5] = {&period.m_min5, &period.m_min10, &period.m_min15, &period.m_min30,
                               &period.m_min60};
    for (int j = 0; j < 5; ++j) {
      *values[j] = (60.0 + 10.0 * p) / std::pow(t[j] + 10.0, 0.8) * (scattered ? scatter[j] : 1.0);
    }
  }
  return record;
}

void BM_FitSixPeriods(benchmark::State& state) {
  const IDFInputCalcs::EIDFInputCalcs data = UserData(state.range(0) != 0);
  for (auto _ : state) {
    IDFInputCalcs::EIDFInputCalcs record = data;
    benchmark::DoNotOptimize(record.ComputeCurves(true));
    benchmark::DoNotOptimize(record.m_results.m_year100.m_a);
  }
}
BENCHMARK(BM_FitSixPeriods)->Arg(0)->Arg(1);

void BM_NOAAAtlas2Curves(benchmark::State& state) {
  IDFInputCalcs::EIDFInputCalcs data;
  data.m_dataType = IDFInputCalcs::NOAAATLAS2;
  data.m_state = 1;
  data.m_region = 4;
  const double vars[7] = {1.8, 4.0, 3.25, 8.5, 39, 121, 20};
  for (int v = 0; v < 7; ++v) {
    data.m_var[v] = vars[v];
  }
  bool lat = false, lon = false, elev = false;
  data.SetRegionEquations(lat, lon, elev);
  for (auto _ : state) {
    IDFInputCalcs::EIDFInputCalcs record = data;
    benchmark::DoNotOptimize(record.ComputeCurves(true));
  }
}
BENCHMARK(BM_NOAAAtlas2Curves);

}  // namespace

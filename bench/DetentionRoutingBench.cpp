// Storage-indication routing of a one-day inflow at 1-minute steps through a basin of
// 200 storage points drained by a riser and a weir, as the detention dialog reruns it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/Riser.h"
#include "calcs/hydrology/WeirDischargeCalcs.h"

namespace {

DetentionCalcs::EDetentionCalcs Basin() {
  DetentionCalcs::EDetentionCalcs basin;
  StorageCapCalcs::EStorageCapCalcs& storage = basin.m_storageCap;
  storage.m_storageType = StorageCapCalcs::kKnownGeometry;
  storage.m_numPoints = 200;
  storage.m_knownGeometry.m_length = 200;
  storage.m_knownGeometry.m_width = 200;
  storage.m_knownGeometry.m_depth = 20;
  storage.m_knownGeometry.m_sideSlope = 3;
  basin.m_discharge.AddRiser();
  auto* riser = dynamic_cast<DischargeCalcs::ERiser*>(basin.m_discharge.GetCurrentCalc());
  riser->m_width = 2;
  riser->m_height = 1;
  riser->m_invert = 2;
  auto weir = std::make_unique<DischargeCalcs::EWeirDischargeCalcs>();
  weir->m_weirLength = 10;
  weir->m_weirInvert = 12;
  basin.m_discharge.AppendCalc(std::move(weir));
  // A day of inflow: a smooth storm peaking at 300 cfs after 6 hours.
  const int minutes = 24 * 60;
  basin.m_xyHydrograph.SetNumPoints(minutes + 1);
  for (int j = 0; j <= minutes; ++j) {
    const double hours = j / 60.0;
    basin.m_xyHydrograph.SetXValue(j, j);
    basin.m_xyHydrograph.SetYValue(j, 300.0 * hours / 6.0 * std::exp(1.0 - hours / 6.0));
  }
  return basin;
}

void BM_RouteOneDay(benchmark::State& state) {
  DetentionCalcs::EDetentionCalcs basin = Basin();
  for (auto _ : state) {
    benchmark::DoNotOptimize(basin.RouteHydrograph(true));
    benchmark::DoNotOptimize(basin.m_xyRoutedHydrograph.GetNumPoints());
  }
}
BENCHMARK(BM_RouteOneDay)->Unit(benchmark::kMicrosecond);

}  // namespace

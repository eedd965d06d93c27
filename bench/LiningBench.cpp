// Timing of the channel lining analysis: the whole depth solve of a riprap lining on a
// trapezoid, over the range of its n relations (target under 1 ms per compute, release
// build): a roadside ditch that two depths suit, a wide channel whose shallowest depths
// Bathurst's relation gives a tiny n, and a steep ditch whose stone is refused as too large
// for its flow after the whole range has been scanned.
#include <benchmark/benchmark.h>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningCalcs.h"

namespace {

// B (ft), S, Q (cfs) and D50 (ft) of a 3H:1V trapezoid with a bend of 60 ft.
void RiprapLiningCompute(benchmark::State& state, double bottom, double slope, double flow,
                         double d50) {
  LiningCalcs::ELiningCalcs calc;
  ChannelCalcs::EChannelCalcs& channel = calc.OwnChannel();
  channel.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
  channel.SetChannelWidth(bottom);
  channel.SetSideSlope1(3.0);
  channel.SetSideSlope2(3.0);
  channel.SetLongSlope(slope);
  channel.SetFlow(flow);
  calc.Riprap().m_d50 = d50;
  calc.Riprap().m_curvatureRadius = 60.0;
  for (auto _ : state) {
    state.PauseTiming();
    channel.SetManningsN(0.035);
    state.ResumeTiming();
    benchmark::DoNotOptimize(calc.ComputeData(true));
  }
}
BENCHMARK_CAPTURE(RiprapLiningCompute, Ditch, 4.0, 0.02, 50.0, 0.5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RiprapLiningCompute, DitchOfTwoDepths, 4.0, 0.05, 35.0, 0.5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RiprapLiningCompute, WideChannel, 60.0, 0.05, 200.0, 0.5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RiprapLiningCompute, RefusedStone, 2.0, 0.08, 1.0, 1.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace

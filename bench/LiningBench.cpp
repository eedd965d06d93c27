// Timing of the channel lining analysis: the whole n-depth iteration of a riprap lining
// on a trapezoid (both passes; target under 20 ms per compute, release build).
#include <benchmark/benchmark.h>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningCalcs.h"

namespace {

void RiprapLiningCompute(benchmark::State& state) {
  LiningCalcs::ELiningCalcs calc;
  ChannelCalcs::EChannelCalcs& channel = calc.OwnChannel();
  channel.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
  channel.SetChannelWidth(4.0);
  channel.SetSideSlope1(3.0);
  channel.SetSideSlope2(3.0);
  channel.SetLongSlope(0.02);
  channel.SetFlow(50.0);
  calc.Riprap().m_d50 = 0.5;
  calc.Riprap().m_curvatureRadius = 60.0;
  for (auto _ : state) {
    state.PauseTiming();
    channel.SetManningsN(0.035);
    state.ResumeTiming();
    benchmark::DoNotOptimize(calc.ComputeData(true));
  }
}
BENCHMARK(RiprapLiningCompute)->Unit(benchmark::kMillisecond);

}  // namespace

// Timing of the channel solves: a normal-depth solve of each standard shape (target
// under 20 µs) and a 100-point rating curve (target under 2 ms), release build.
#include <benchmark/benchmark.h>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/RatingCurves.h"

namespace {

ChannelCalcs::EChannelCalcs ReferenceChannel(int type) {
  ChannelCalcs::EChannelCalcs channel;
  channel.SetChannelType(type);
  channel.SetSideSlope1(1.5);
  channel.SetSideSlope2(1.5);
  channel.SetChannelWidth(2.0);
  channel.SetPipeDiameter(4.0);
  channel.SetSpan(3.0);
  channel.SetRise(3.0);
  channel.SetLongSlope(0.02);
  channel.SetManningsN(0.014);
  channel.SetFlow(50.0);
  return channel;
}

void NormalDepth(benchmark::State& state) {
  ChannelCalcs::EChannelCalcs channel = ReferenceChannel(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(channel.Calculate(true));
    benchmark::DoNotOptimize(channel.GetChannelDepth());
  }
}
// Trapezoidal, rectangular, triangular, circular, box.
BENCHMARK(NormalDepth)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(6)->Unit(benchmark::kMicrosecond);

void RatingCurve100Points(benchmark::State& state) {
  ChannelCalcs::EChannelCalcs channel = ReferenceChannel(static_cast<int>(state.range(0)));
  channel.SetCurveIncrements(100);
  for (int flag = 0; flag < ChannelCalcs::CURVE_FLAG_COUNT; ++flag) {
    channel.SetCurveFlag(flag, true);
  }
  std::vector<ChannelCalcs::ERatingCurve> curves;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ChannelCalcs::ComputeRatingCurves(channel, true, curves));
  }
}
BENCHMARK(RatingCurve100Points)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

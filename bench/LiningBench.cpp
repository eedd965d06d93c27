// Timing of the channel lining analysis: the whole depth solve of a lining over the range of
// its n relations (target under 1 ms per compute on a prismatic ditch, under 0.5 ms on a
// compound section, release build, one core). Riprap on a trapezoid: a
// roadside ditch that two depths suit, a wide channel whose shallowest depths Bathurst's
// relation gives a tiny n, and a steep ditch whose stone is refused as too large for its
// flow after the whole range has been scanned. On a cross section of a main channel between
// two benches, flat or rising away from it: grass at a flow that a depth in the main
// channel and deeper ones on the benches carry, and riprap; riprap refused on each.
#include <benchmark/benchmark.h>

#include <vector>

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

// A 4-ft bottom with 3H:1V sides 1 ft deep and a bench each side at +1 ft: 20 ft wide and
// flat, banks 3H:1V up to +3 ft; or 100 ft wide rising 0.3 ft, banks 3H:1V up to +3.3 ft.
struct BenchSection {
  std::vector<double> stations;    // ft
  std::vector<double> elevations;  // ft
};
const BenchSection kFlatBenches{{0.0, 6.0, 26.0, 29.0, 33.0, 36.0, 56.0, 62.0},
                                {3.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 3.0}};
const BenchSection kRisingBenches{{0.0, 6.0, 106.0, 109.0, 113.0, 116.0, 216.0, 222.0},
                                  {3.3, 1.3, 1.0, 0.0, 0.0, 1.0, 1.3, 3.3}};

// The section at S 0.02 and Q (cfs), lined with grass or with riprap of D50 (ft); a design
// that is to be refused after the whole range has been scanned stops the run if it computes.
void CompoundSectionLiningCompute(benchmark::State& state, LiningCalcs::LiningType type,
                                  double flow, const BenchSection& ground, double d50 = 0.25,
                                  bool refused = false) {
  LiningCalcs::ELiningCalcs calc;
  ChannelCalcs::EChannelCalcs& channel = calc.OwnChannel();
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  channel.SetLongSlope(0.02);
  channel.SetFlow(flow);
  ChannelCalcs::EIrregularChannelData& section = channel.GetCrossSection();
  section.ResizeLists(static_cast<int>(ground.stations.size()));
  section.stations = ground.stations;
  section.elevations = ground.elevations;
  section.mannings.assign(ground.stations.size(), 0.035);
  section.slope = 0.02;
  calc.SetLiningType(type);
  calc.Riprap().m_d50 = d50;
  bool computed = false;
  for (auto _ : state) {
    state.PauseTiming();
    channel.SetManningsN(0.035);
    state.ResumeTiming();
    computed = calc.ComputeData(true);
    benchmark::DoNotOptimize(computed);
  }
  if (computed == refused)
    state.SkipWithError(refused ? "the design computed" : "the design was refused");
}
BENCHMARK_CAPTURE(CompoundSectionLiningCompute, GrassOfTwoDepths, LiningCalcs::VEGETATION, 7.708,
                  kFlatBenches)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompoundSectionLiningCompute, Riprap, LiningCalcs::RIPRAP, 50.0, kFlatBenches)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompoundSectionLiningCompute, GrassOnRisingBenches, LiningCalcs::VEGETATION,
                  9.0389, kRisingBenches)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompoundSectionLiningCompute, RiprapOnRisingBenches, LiningCalcs::RIPRAP, 20.0,
                  kRisingBenches)
    ->Unit(benchmark::kMillisecond);

// Riprap of D50 3 ft at 1 cfs: on the flat benches too large for the flow; on the rising ones
// carried only at an n of 92.7, beyond the range of n.
BENCHMARK_CAPTURE(CompoundSectionLiningCompute, RefusedStone, LiningCalcs::RIPRAP, 1.0,
                  kFlatBenches, 3.0, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompoundSectionLiningCompute, RefusedNOnRisingBenches, LiningCalcs::RIPRAP, 1.0,
                  kRisingBenches, 3.0, true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

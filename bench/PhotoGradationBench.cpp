// The photo analysis on a generated 4000 x 3000 photograph with two threads: the whole
// analysis with and without automatic resizing, and the rolling-ball background alone.
#include <benchmark/benchmark.h>

#include <string>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include "bench/BenchGrainPhoto.h"
#include "calcs/gradation/DigitalGradationCalc.h"
#include "calcs/gradation/RollingBall.h"
#include "calcs/photos/PhotoReader.h"
#include "core/MessageReporter.h"

namespace {

void RunAnalysis(benchmark::State& state, bool autoResize) {
  cv::setNumThreads(2);
  const ZovCalcs::ScopedMessageSink quiet(
      [](const std::string&, unsigned, unsigned) { return ZovCalcs::MessageBox::kIdOk; });
  // The photograph is generated and written once, before the timing.
  const std::string& path = BenchGrainPhotoPath();
  for (auto _ : state) {
    DigitalGradationCalcs::EDigitalGradationCalc calc;
    calc.SetAutoResize(autoResize);
    calc.m_scalePixelDistance = 1000.0;
    calc.SetScaleWorldDistance(12.0);
    calc.SetPhoto(path, true);
    benchmark::DoNotOptimize(calc.ComputeData(DigitalGradationCalcs::RESULTS));
  }
}

void BM_WholeAnalysis(benchmark::State& state) {
  RunAnalysis(state, true);
}

void BM_WholeAnalysisFullSize(benchmark::State& state) {
  RunAnalysis(state, false);
}

void BM_Background(benchmark::State& state) {
  cv::setNumThreads(2);
  cv::Mat grey;
  cv::cvtColor(PhotoReader::ReadPhoto(BenchGrainPhotoPath()), grey, cv::COLOR_BGR2GRAY);
  cv::Mat negated;
  grey.convertTo(negated, CV_32F, -1.0, 0.0);
  // The analysis reuses its workspace; touching fresh buffers first would cost more than
  // the roll.
  DigitalGradationCalcs::BackgroundWorkspace workspace;
  DigitalGradationCalcs::ComputeBackground(negated, static_cast<int>(state.range(0)), workspace);
  for (auto _ : state) {
    benchmark::DoNotOptimize(DigitalGradationCalcs::ComputeBackground(
                                 negated, static_cast<int>(state.range(0)), workspace)
                                 .data);
  }
}

}  // namespace

// Time is wall-clock time, CPU time that of every thread of the process, so that the two
// show how much of the work runs on the second thread.
BENCHMARK(BM_WholeAnalysis)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_WholeAnalysisFullSize)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
// The first analysis in a process, page faults and all: one iteration, for scripts/bench
// to start one process per run.
BENCHMARK(BM_WholeAnalysisFullSize)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_Background)
    ->Arg(3)
    ->Arg(10)
    ->Arg(30)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

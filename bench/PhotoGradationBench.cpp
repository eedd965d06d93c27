// The photo analysis on a generated 4000 x 3000 photograph with two threads: the whole
// analysis with and without automatic resizing, and the rolling-ball background alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "MessageReporter.h"
#include "gradation/DigitalGradationCalc.h"
#include "gradation/RollingBall.h"

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Bright elliptical grains on dark, textured ground under a lighting gradient.
cv::Mat GeneratedPhoto() {
  std::mt19937 engine(17);
  std::uniform_int_distribution<int> axis(40, 200);
  std::uniform_real_distribution<double> angle(0.0, 180.0);
  cv::Mat photo(kHeight, kWidth, CV_8UC3);
  cv::randu(photo, cv::Scalar(20, 20, 20), cv::Scalar(50, 50, 50));
  for (int y = 120; y < kHeight - 120; y += 230) {
    for (int x = 120; x < kWidth - 120; x += 230) {
      const int minor = axis(engine) / 2;
      cv::ellipse(photo, cv::Point(x, y), cv::Size(minor, std::min(110, 2 * minor)), angle(engine),
                  0.0, 360.0, cv::Scalar(190, 190, 190), cv::FILLED);
    }
  }
  cv::Mat gradient(kHeight, kWidth, CV_8UC3);
  for (int c = 0; c < kWidth; ++c) {
    gradient.col(c).setTo(cv::Scalar::all(60.0 * c / kWidth));
  }
  return photo + gradient;
}

const std::string& PhotoPath() {
  static const std::string path = [] {
    const std::string file =
        (std::filesystem::temp_directory_path() / "korvane_photo_bench.jpg").string();
    cv::imwrite(file, GeneratedPhoto());
    return file;
  }();
  return path;
}

void RunAnalysis(benchmark::State& state, bool autoResize) {
  cv::setNumThreads(2);
  const ZovCalcs::ScopedMessageSink quiet(
      [](const std::string&, unsigned, unsigned) { return ZovCalcs::MessageBox::kIdOk; });
  // The photograph is generated and written once, before the timing.
  const std::string& path = PhotoPath();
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
  cv::cvtColor(cv::imread(PhotoPath()), grey, cv::COLOR_BGR2GRAY);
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
BENCHMARK(BM_Background)
    ->Arg(3)
    ->Arg(10)
    ->Arg(30)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The photo setup dialog, offscreen, on a generated 4000 x 3000 photograph at the default
// settings: how long the interface thread's event loop waits between ticks of a 10 ms
// timer while the whole analysis runs on the worker, and how soon "Stop" ends the worker.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <string>

#include <opencv2/core/utility.hpp>

#include "bench/BenchGrainPhoto.h"
#include "calcs/gradation/DigitalGradationCalc.h"
#include "calcs/gradation/ui/DlgDigitalGradation.h"
#include "core/MessageReporter.h"
#include "tavikutil/ControlId.h"

namespace {

QApplication& Application() {
  static int argc = 1;
  static char name[] = "photo_setup_dialog_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
  return application;
}

DigitalGradationCalcs::EDigitalGradationCalc SetUpAnalysis() {
  DigitalGradationCalcs::EDigitalGradationCalc calc;
  calc.m_lineMoved = true;
  calc.m_scalePixelDistance = 1000.0;
  calc.m_scaleWorldDistance = 12.0;
  return calc;
}

// Runs the whole analysis from "Results"; the counter is the longest wait between ticks.
void BM_EventLoopGapDuringAnalysis(benchmark::State& state) {
  Application();
  cv::setNumThreads(2);
  const ZovCalcs::ScopedMessageSink quiet(
      [](const std::string&, unsigned, unsigned) { return ZovCalcs::MessageBox::kIdOk; });
  // The results view would open a dialog of its own.
  DigitalGradationCalcs::SetResultsViewHook(nullptr);
  double longestGap = 0.0;
  for (auto _ : state) {
    DigitalGradationCalcs::CDlgDigitalGradation dialog(BenchGrainPhotoPath(), SetUpAnalysis());
    dialog.show();
    QApplication::processEvents();
    QElapsedTimer sinceTick;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      longestGap = std::max(longestGap, static_cast<double>(sinceTick.restart()));
    });
    timer.start(10);
    sinceTick.start();
    dialog.ChooseView(DigitalGradationCalcs::CDlgDigitalGradation::kLastView);
    while (dialog.IsComputing()) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    timer.stop();
  }
  state.counters["longest_gap_ms"] = longestGap;
}

// Starts the analysis, presses "Stop" after 300 ms; the counter is the longest time the
// worker took to end.
void BM_StopLatency(benchmark::State& state) {
  Application();
  cv::setNumThreads(2);
  double longestStop = 0.0;
  for (auto _ : state) {
    DigitalGradationCalcs::CDlgDigitalGradation dialog(BenchGrainPhotoPath(), SetUpAnalysis());
    dialog.show();
    QApplication::processEvents();
    dialog.ChooseView(DigitalGradationCalcs::CDlgDigitalGradation::kLastView);
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < 300) {
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    auto* stop = qobject_cast<QPushButton*>(
        FindControl(&dialog, DigitalGradationCalcs::CDlgDigitalGradation::kStopId));
    QElapsedTimer stopping;
    stopping.start();
    stop->click();
    longestStop = std::max(longestStop, static_cast<double>(stopping.elapsed()));
  }
  state.counters["longest_stop_ms"] = longestStop;
}

}  // namespace

BENCHMARK(BM_EventLoopGapDuringAnalysis)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_StopLatency)->Unit(benchmark::kMillisecond)->Iterations(3);

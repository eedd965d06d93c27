// Timing of a PDF report of 200 analyses (100 channels of the four standard shapes and
// 100 weirs), one analysis per page: target under 2 s, release build.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/WeirCalcs.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/VectorRegisters.h"
#include "report/PdfReportEngine.h"
#include "report/ReportGenerator.h"
#include "report/sections/ChannelReportSection.h"
#include "report/sections/WeirReportSection.h"

namespace {

using KorvaneProject::EKorvaneProject;

// Painting needs the application object; it lives until the process ends.
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "report_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* const application = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    auto* made = new QGuiApplication(argc, argv);
    // As the program's set-up does: the application object leaves the vector registers'
    // upper halves in use, which would slow every instruction of the report's own code.
    VectorRegisters::ClearUpperHalves();
    return made;
  }();
  benchmark::DoNotOptimize(application);
}

std::vector<const ZovCalcs::EZovCalcs*> TwoHundredAnalyses() {
  RegisterCalculatorTypes();
  Report::RegisterChannelReportSection();
  Report::RegisterWeirReportSection();
  EKorvaneProject::ResetAll();
  EKorvaneProject::SetTitle("Benchmark project");
  for (int i = 0; i < 100; ++i) {
    const int channelIndex = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    auto* channel =
        EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(channelIndex, ZovCalcs::CHANNEL);
    channel->SetChannelType(i % 4);
    channel->SetSideSlope1(1.5);
    channel->SetSideSlope2(1.5);
    channel->SetChannelWidth(2.0);
    channel->SetPipeDiameter(4.0);
    channel->SetLongSlope(0.02);
    channel->SetManningsN(0.014);
    channel->SetFlow(50.0);
    const int weirIndex = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
    auto* weir = EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(weirIndex, ZovCalcs::WEIR);
    weir->SetCoeff(3.1);
    weir->SetLength(10.0);
    weir->SetHead(1.2);
    weir->SetSolveFor(0);
  }
  std::vector<const ZovCalcs::EZovCalcs*> analyses;
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    analyses.push_back(EKorvaneProject::GetCalcAt(i));
  }
  return analyses;
}

void PdfReportOf200Analyses(benchmark::State& state) {
  EnsureApplication();
  const std::vector<const ZovCalcs::EZovCalcs*> analyses = TwoHundredAnalyses();
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("korvane_report_bench_" + std::to_string(getpid()) + ".pdf");
  for (auto _ : state) {
    std::filesystem::remove(path);
    Report::EPdfReportEngine engine;
    Report::EReportGenerator report(engine);
    std::string written;
    if (!report.CreateReport(analyses, path.string(), false, written)) {
      state.SkipWithError("the report could not be written");
      break;
    }
    benchmark::DoNotOptimize(engine.GetPageCount());
  }
  std::filesystem::remove(path);
  EKorvaneProject::ResetAll();
}
BENCHMARK(PdfReportOf200Analyses)->Unit(benchmark::kMillisecond);

}  // namespace

// Reading, computing and writing projects of 100, 1,000 and 5,000 analyses without the
// window (target: 1,000 in well under 0.5 s, release build, and the time per analysis
// at 5,000 within 1.5 times that at 1,000).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "bench/LargeProject.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace {

using KorvaneProject::EKorvaneProject;

std::string Folder() {
  return (std::filesystem::temp_directory_path() / "korvane_project_bench").string();
}

// The generated project of the size, written once.
const std::string& ProjectPath(int count) {
  static std::map<int, std::string> paths;
  std::string& path = paths[count];
  if (path.empty()) {
    std::filesystem::create_directories(Folder());
    path = Folder() + "/project_" + std::to_string(count) + ".kvn";
    LargeProject::WriteProject(path, count);
  }
  return path;
}

void BM_ReadComputeWrite(benchmark::State& state) {
  RegisterCalculatorTypes();
  const int count = static_cast<int>(state.range(0));
  const std::string& path = ProjectPath(count);
  const std::string saved = Folder() + "/saved.kvn";
  // Analyses that cannot compute say so; that is not what is timed.
  const ZovCalcs::ScopedMessageSink quiet(
      [](const std::string&, unsigned, unsigned) { return ZovCalcs::MessageBox::kIdOk; });
  for (auto _ : state) {
    EKorvaneProject::DeleteAllCalcs();
    EKorvaneProject::ResetProjectInfo();
    if (!EKorvaneProject::OpenFile(path)) {
      state.SkipWithError("the generated project did not read completely");
      break;
    }
    for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
      EKorvaneProject::GetCalcAt(i)->Compute();
    }
    if (!EKorvaneProject::SaveFile(saved)) {
      state.SkipWithError("the project could not be saved");
      break;
    }
  }
  EKorvaneProject::DeleteAllCalcs();
  state.counters["per_analysis"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_ReadComputeWrite)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

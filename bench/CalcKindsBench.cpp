// The compute of every kind of analysis, over every analysis of that kind in the projects
// of tests/data (target: under 1 ms per compute for every kind, release build). Each
// project is read anew before its analyses compute, so that every compute starts from the
// values read, as in the program; the reading is not timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace {

using KorvaneProject::EKorvaneProject;

// The projects that read completely, and the kinds of analysis in each.
std::map<int, std::vector<std::string>> ProjectsByKind() {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(KORVANE_TEST_DATA_DIR)) {
    if (entry.is_regular_file() && entry.path().extension() == ".kvn") {
      paths.push_back(entry.path().string());
    }
  }
  std::sort(paths.begin(), paths.end());
  std::map<int, std::vector<std::string>> projects;
  for (const std::string& path : paths) {
    EKorvaneProject::ResetAll();
    if (!EKorvaneProject::OpenFile(path)) {
      continue;
    }
    for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
      std::vector<std::string>& list = projects[EKorvaneProject::GetCalcType(i)];
      if (list.empty() || list.back() != path) {
        list.push_back(path);
      }
    }
  }
  EKorvaneProject::ResetAll();
  return projects;
}

void ComputeKind(benchmark::State& state, int typeId, const std::vector<std::string>& projects) {
  std::int64_t computes = 0;
  for (auto _ : state) {
    for (const std::string& path : projects) {
      state.PauseTiming();
      EKorvaneProject::ResetAll();
      EKorvaneProject::OpenFile(path);
      state.ResumeTiming();
      for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
        if (EKorvaneProject::GetCalcType(i) == typeId) {
          benchmark::DoNotOptimize(EKorvaneProject::GetCalcAt(i)->Compute());
          ++computes;
        }
      }
    }
  }
  // The time of one compute, in the unit of the row.
  state.counters["per_compute"] = benchmark::Counter(
      static_cast<double>(computes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["computes"] = static_cast<double>(computes) / state.iterations();
}

}  // namespace

int main(int argc, char** argv) {
  RegisterCalculatorTypes();
  // Analyses that cannot compute say so; that is not what is timed.
  const ZovCalcs::ScopedMessageSink quiet(
      [](const std::string&, unsigned, unsigned) { return ZovCalcs::MessageBox::kIdOk; });
  for (const auto& [typeId, projects] : ProjectsByKind()) {
    const ZovCalcs::CalculatorTypeEntry* entry = ZovCalcs::FindCalculatorType(typeId);
    if (entry == nullptr || !entry->factory) {
      continue;
    }
    benchmark::RegisterBenchmark(("BM_Compute/" + entry->blockKeyword).c_str(), ComputeKind, typeId,
                                 projects)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

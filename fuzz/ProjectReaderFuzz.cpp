// Arbitrary bytes as a project file: reading must never crash, leak or hang, what the read
// found is told in a message, and what was read must write back. A seed that reads without
// a word, with one byte changed, either says what is wrong or still gives every analysis
// of the seed with its name (the line of the byte may rename the analysis it names): an
// analysis is never lost in silence.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ProjectReadReport.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzStreams.h"

using KorvaneProject::EKorvaneProject;

namespace {

// Reads the bytes as the project; the names of the analyses read.
std::vector<std::string> ReadProject(const std::uint8_t* data, std::size_t size,
                                     KorvaneProject::ProjectReadReport& report) {
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
  std::FILE* in = fuzz_streams::OpenInput(data, size);
  if (in == nullptr) {
    std::abort();
  }
  {
    const KorvaneProject::ProjectReadReport::Scope scope(report);
    EKorvaneProject::Read(in);
  }
  std::fclose(in);
  std::vector<std::string> names;
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    names.push_back(EKorvaneProject::GetCalcAt(i)->GetName());
  }
  return names;
}

// A seed that reads without a word, with the names of its analyses.
struct CleanSeed {
  std::string text;
  std::vector<std::string> names;
};

std::vector<CleanSeed>& CleanSeeds() {
  static std::vector<CleanSeed> seeds;
  return seeds;
}

void LoadCleanSeeds() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(KORVANE_FUZZ_SEEDS, error)) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    CleanSeed seed{bytes.str(), {}};
    KorvaneProject::ProjectReadReport report;
    seed.names = ReadProject(reinterpret_cast<const std::uint8_t*>(seed.text.data()),
                             seed.text.size(), report);
    if (report.Empty()) {
      CleanSeeds().push_back(std::move(seed));
    }
  }
}

// The offset of the one byte in which the input differs from the text; npos when it differs
// in none or in more.
std::size_t OneByteChanged(const std::string& text, const std::uint8_t* data, std::size_t size) {
  if (text.size() != size) {
    return std::string::npos;
  }
  std::size_t changed = std::string::npos;
  for (std::size_t i = 0; i < size; ++i) {
    if (static_cast<std::uint8_t>(text[i]) != data[i]) {
      if (changed != std::string::npos) {
        return std::string::npos;
      }
      changed = i;
    }
  }
  return changed;
}

// Every analysis of the seed is among those read with its name, but one that its changed
// line names (the line after it too when the byte changed is its end).
void RequireEveryAnalysis(const CleanSeed& seed, std::size_t changed,
                          std::vector<std::string> read) {
  const std::size_t lineStart =
      changed == 0 ? std::string::npos : seed.text.rfind('\n', changed - 1);
  const std::size_t begin = lineStart == std::string::npos ? 0 : lineStart + 1;
  const std::size_t end = seed.text.find('\n', changed + 1);
  const std::string line =
      seed.text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
  for (const std::string& name : seed.names) {
    const auto found = std::find(read.begin(), read.end(), name);
    if (found != read.end()) {
      read.erase(found);
    } else if (line.find(name) == std::string::npos) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_engine::Start();
  LoadCleanSeeds();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  KorvaneProject::ProjectReadReport report;
  const std::vector<std::string> names = ReadProject(data, size, report);
  // What the user would be told is composed for every input.
  if (report.Message("fuzz.kvn").empty() != report.Empty()) {
    std::abort();
  }
  if (report.Empty()) {
    for (const CleanSeed& seed : CleanSeeds()) {
      const std::size_t changed = OneByteChanged(seed.text, data, size);
      if (changed != std::string::npos) {
        RequireEveryAnalysis(seed, changed, names);
      }
    }
  }
  fuzz_streams::WrittenText([](std::FILE* out) { EKorvaneProject::Write(out); });
  return 0;
}

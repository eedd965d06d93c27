// Arbitrary bytes as a project file: reading must never crash, leak or hang, what the read
// found is told in a message, and what was read must write back. A seed that reads without
// a word, one edit away (a byte replaced, inserted or deleted), either says what is wrong or
// still gives every analysis of the seed with its name (the line of the byte may rename the
// analysis it names): an analysis is never lost in silence. Nor is a value: unless the read is
// one with problems (a batch run saves nothing then), its save carries the edit as it stands:
// every other analysis saved as the seed's save has it, the edited card holding the edit, and
// nothing else changed but what a valid value of that card brings, with no card lost and no
// value that neither file holds. A read that says nothing loses no edit.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ProjectReadReport.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzStreams.h"
#include "fuzz/OneByteDamage.h"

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

std::string WrittenProject() {
  return fuzz_streams::WrittenText([](std::FILE* out) { EKorvaneProject::Write(out); });
}

// A seed that reads without a word, with the names of its analyses and its save, the GUIDs
// that the read gave analyses without a GUID card masked (each read gives new ones); the save
// is compared only when two reads save the same with those masked.
struct CleanSeed {
  std::string text;
  std::vector<std::string> names;
  std::string saved;
  bool savesAlike = false;
};

// The project's save with the GUIDs that its text does not hold masked.
std::string WrittenProjectOf(const std::string& text) {
  return one_byte_damage::WithoutNewGuids(WrittenProject(), text);
}

std::vector<CleanSeed>& CleanSeeds() {
  static std::vector<CleanSeed> seeds;
  return seeds;
}

void LoadCleanSeeds() {
  for (const std::string& text : one_byte_damage::SeedTexts(KORVANE_FUZZ_SEEDS)) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    KorvaneProject::ProjectReadReport report;
    CleanSeed seed{text, ReadProject(bytes, text.size(), report), WrittenProjectOf(text), false};
    if (!report.Empty()) {
      continue;
    }
    KorvaneProject::ProjectReadReport again;
    ReadProject(bytes, text.size(), again);
    seed.savesAlike = WrittenProjectOf(text) == seed.saved;
    CleanSeeds().push_back(std::move(seed));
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
  const std::string written = WrittenProject();
  for (const CleanSeed& seed : CleanSeeds()) {
    const std::size_t changed = one_byte_damage::OneEditAt(seed.text, data, size);
    if (changed == std::string::npos) {
      continue;
    }
    if (report.Empty() &&
        !one_byte_damage::KeepsEveryName(seed.names, names,
                                         one_byte_damage::DamagedLine(seed.text, changed))) {
      std::abort();
    }
    const std::string mutant(reinterpret_cast<const char*>(data), size);
    if (!report.ReadWithProblems() && seed.savesAlike &&
        !one_byte_damage::HoldsTheEdit(seed.text, mutant, changed, seed.saved,
                                       one_byte_damage::WithoutNewGuids(written, mutant),
                                       report.Empty())) {
      std::abort();
    }
  }
  return 0;
}

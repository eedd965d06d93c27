// Arbitrary bytes as a gradation analysis block (particle counts, x/y series, photo
// gradation sets and their photograph blocks): reading must never crash, leak or hang,
// and the analysis computes and writes back what was read. Photographs are not loaded.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "calcs/gradation/WolmanCountCalcs.h"
#include "core/ProfileStore.h"
#include "fuzz/FuzzStreams.h"

namespace {

std::string& ScratchFolder() {
  static std::string folder;
  return folder;
}

void RemoveScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(ScratchFolder(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  // The profile database that the gradations load lives in a private scratch folder,
  // never in the user's data folder.
  char folder[] = "/tmp/korvane-wolman-fuzz.XXXXXX";
  if (::mkdtemp(folder) == nullptr) {
    std::abort();
  }
  ScratchFolder() = folder;
  std::atexit(RemoveScratchFolder);
  ProfileStore::SetDatabaseFolder(ScratchFolder() + "/");
  // No path from the input is ever opened.
  DigitalGradationCalcs::EDigitalGradationCalc::SetLoadPhotosOnRead(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* in = fuzz_streams::OpenInput(data, size);
  if (in == nullptr) {
    return 0;
  }
  WolmanCountCalcs::EWolmanCountCalcs calc;
  calc.ReadFromFile(in);
  std::fclose(in);
  calc.ComputeAll(false, true);
  for (auto& count : calc.m_particleCounts) {
    count.m_weightContainer = true;
    count.Compute(true);
  }
  fuzz_streams::WrittenText([&calc](std::FILE* out) { calc.WriteToFile(out); });
  return 0;
}

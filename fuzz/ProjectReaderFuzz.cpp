// Arbitrary bytes as a project file: reading must never crash, leak or hang, what the read
// found is told in a message, and what was read must write back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ProfileStore.h"
#include "core/ProjectReadReport.h"
#include "fuzz/FuzzStreams.h"

using KorvaneProject::EKorvaneProject;

namespace {

// The profile database that the reader loads lives in a private folder of this run,
// never in the user's data folder.
std::string& DatabaseFolder() {
  static std::string folder;
  return folder;
}

void RemoveDatabaseFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(DatabaseFolder(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/korvane-fuzz-db-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::abort();
  }
  DatabaseFolder() = pattern;
  std::atexit(RemoveDatabaseFolder);
  ProfileStore::SetDatabaseFolder(pattern);
  RegisterCalculatorTypes();
  ZovCalcs::SetMessageSink([](const std::string&, unsigned, unsigned) { return 1; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
  std::FILE* in = fuzz_streams::OpenInput(data, size);
  if (in == nullptr) {
    std::abort();
  }
  KorvaneProject::ProjectReadReport report;
  {
    const KorvaneProject::ProjectReadReport::Scope scope(report);
    EKorvaneProject::Read(in);
  }
  std::fclose(in);
  // What the user would be told is composed for every input.
  if (report.Message("fuzz.kvn").empty() != report.Empty()) {
    std::abort();
  }
  fuzz_streams::WrittenText([](std::FILE* out) { EKorvaneProject::Write(out); });
  return 0;
}

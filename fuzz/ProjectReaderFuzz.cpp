// Arbitrary bytes as a project file: reading must never crash, leak or hang, and what
// was read must write back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "CalculatorRegistry.h"
#include "KorvaneProject.h"
#include "MessageReporter.h"
#include "ProfileStore.h"
#include "assessment/profiles/ProfileDatabase.h"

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
  // The reader only reads the buffer, so giving up const here is safe.
  std::FILE* in = ::fmemopen(const_cast<std::uint8_t*>(data), size, "r");
  char* written = nullptr;
  std::size_t writtenSize = 0;
  std::FILE* out = ::open_memstream(&written, &writtenSize);
  if (in == nullptr || out == nullptr) {
    std::abort();
  }
  EKorvaneProject::Read(in);
  EKorvaneProject::Write(out);
  std::fclose(in);
  std::fclose(out);
  std::free(written);
  return 0;
}

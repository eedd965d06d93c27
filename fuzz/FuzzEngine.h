// What the targets that read into the engine share at their start: a profile database in a
// private folder of the run (never the user's data folder, removed at exit), the program's
// calculator kinds, and a message sink that answers every message silently.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/CalculatorRegistry.h"
#include "core/MessageReporter.h"
#include "core/ProfileStore.h"

namespace fuzz_engine {

inline std::string& DatabaseFolder() {
  static std::string folder;
  return folder;
}

inline void RemoveDatabaseFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(DatabaseFolder(), ignored);
}

// Aborts when the private folder cannot be made.
inline void Start() {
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
}

}  // namespace fuzz_engine

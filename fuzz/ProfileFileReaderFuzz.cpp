// Arbitrary bytes as the files read outside a project, picked by the first byte: a profile
// database file, a profile import file, and the head of a file to be opened as a project
// (whether it is one is checked before anything of the open project changes). Reading must
// never crash, leak or hang, and what was read must write back. A database seed that reads
// without a problem, with one byte changed, either names a problem that replaced or dropped
// data, or still gives every profile of the seed with its name (the line of the byte may
// rename the profile it names) and saves what the seed saves but for the damaged card.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/profiles/ProfileFile.h"
#include "core/CardReadReport.h"
#include "core/ProjectReadReport.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzStreams.h"
#include "fuzz/OneByteDamage.h"

namespace {

// The bytes as a file of its own (in memory) at the path returned, which the check opens.
class MemoryFile {
 public:
  MemoryFile(const std::uint8_t* data, std::size_t size) : m_fd(::memfd_create("korvane-fuzz", 0)) {
    if (m_fd < 0 || ::write(m_fd, data, size) != static_cast<ssize_t>(size)) {
      std::abort();
    }
  }
  ~MemoryFile() { ::close(m_fd); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  std::string Path() const { return "/proc/self/fd/" + std::to_string(m_fd); }

 private:
  int m_fd;
};

// What the bytes read as the user's database file (after the built-in profile, as a start
// reads it): the names of the profiles, and whether the read was complete without a problem
// that replaced or dropped data.
struct DatabaseRead {
  std::vector<std::string> names;
  bool clean = false;
};

DatabaseRead ReadDatabase(const std::uint8_t* data, std::size_t size) {
  ProfileDatabase::ResetProfileDatabase();
  ProfileDatabase::AddBuiltInProfile();
  std::FILE* in = fuzz_streams::OpenInput(data, size);
  if (in == nullptr) {
    std::abort();
  }
  KeywordCards::CardReadReport report;
  bool complete = false;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    complete = ProfileDatabase::ReadProfileDatabase(in);
  }
  std::fclose(in);
  DatabaseRead read;
  read.names = ProfileDatabase::GetProfileSelectorEntries();
  read.clean = complete && !report.ChangedData();
  return read;
}

std::string WrittenDatabase() {
  return fuzz_streams::WrittenText(
      [](std::FILE* out) { ProfileDatabase::WriteProfileDatabase(out); });
}

// A database seed (its selector byte included) that reads clean, with what it reads and saves.
struct CleanSeed {
  std::string text;
  std::vector<std::string> names;
  std::string saved;
};

std::vector<CleanSeed>& CleanSeeds() {
  static std::vector<CleanSeed> seeds;
  return seeds;
}

void LoadCleanSeeds() {
  for (const std::string& text : one_byte_damage::SeedTexts(KORVANE_FUZZ_SEEDS)) {
    if (text.empty() || static_cast<std::uint8_t>(text[0]) % 3 != 0) {
      continue;
    }
    const DatabaseRead read =
        ReadDatabase(reinterpret_cast<const std::uint8_t*>(text.data()) + 1, text.size() - 1);
    if (read.clean) {
      CleanSeeds().push_back({text, read.names, WrittenDatabase()});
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
  if (size == 0) {
    return 0;
  }
  const std::uint8_t* rest = data + 1;
  const std::size_t restSize = size - 1;
  switch (data[0] % 3) {
    case 0: {
      const DatabaseRead read = ReadDatabase(rest, restSize);
      const std::string written = WrittenDatabase();
      for (const CleanSeed& seed : CleanSeeds()) {
        const std::size_t changed = one_byte_damage::OneByteChanged(seed.text, data, size);
        if (changed == std::string::npos || !read.clean) {
          continue;
        }
        if (!one_byte_damage::KeepsEveryName(seed.names, read.names,
                                             one_byte_damage::DamagedLine(seed.text, changed)) ||
            !one_byte_damage::DifferInOnePlace(seed.saved, written)) {
          std::abort();
        }
      }
      break;
    }
    case 1: {
      std::FILE* in = fuzz_streams::OpenInput(rest, restSize);
      if (in == nullptr) {
        std::abort();
      }
      Profiles::EProfileFile file;
      file.Read(in);
      std::fclose(in);
      fuzz_streams::WrittenText([&file](std::FILE* out) { file.Write(out); });
      break;
    }
    default: {
      const MemoryFile file(rest, restSize);
      KorvaneProject::CheckProjectFile(file.Path());
      break;
    }
  }
  return 0;
}

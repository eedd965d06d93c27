// Arbitrary bytes as the files read outside a project, picked by the first byte: a profile
// database file, a profile import file, and the head of a file to be opened as a project
// (whether it is one is checked before anything of the open project changes). Reading must
// never crash, leak or hang, and what was read must write back.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/profiles/ProfileFile.h"
#include "core/ProjectReadReport.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzStreams.h"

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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_engine::Start();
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
      ProfileDatabase::ResetProfileDatabase();
      std::FILE* in = fuzz_streams::OpenInput(rest, restSize);
      if (in == nullptr) {
        std::abort();
      }
      ProfileDatabase::ReadProfileDatabase(in);
      std::fclose(in);
      fuzz_streams::WrittenText([](std::FILE* out) { ProfileDatabase::WriteProfileDatabase(out); });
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

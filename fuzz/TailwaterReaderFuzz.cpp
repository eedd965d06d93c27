// Arbitrary bytes as a tailwater file: reading must never crash, leak or hang, and a
// file that is read gives a section whose lists match its point count.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calcs/channel/TailwaterFile.h"

namespace {

// The reader takes a path, so each input is written to one private scratch file.
const std::string& ScratchPath() {
  static const std::string path = [] {
    char name[] = "/tmp/korvane-tailwater-fuzz-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) {
      std::abort();
    }
    ::close(fd);
    return std::string(name);
  }();
  return path;
}

void RemoveScratchFile() {
  std::remove(ScratchPath().c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ScratchPath();
  std::atexit(RemoveScratchFile);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* out = std::fopen(ScratchPath().c_str(), "wb");
  if (out == nullptr || std::fwrite(data, 1, size, out) != size || std::fclose(out) != 0) {
    std::abort();
  }
  ChannelCalcs::ETailwaterChannel tailwater;
  if (ChannelCalcs::ReadTailwaterFile(ScratchPath(), tailwater) == 1) {
    const auto count = static_cast<std::size_t>(tailwater.section.pointCount);
    if (tailwater.section.stations.size() != count ||
        tailwater.section.elevations.size() != count ||
        tailwater.section.mannings.size() != count) {
      std::abort();
    }
  }
  return 0;
}

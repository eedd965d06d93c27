// Preloaded into GCC's warning pass (cmake/GccWarnings.cmake): GCC reads its precompiled
// header into memory of its own, on large pages, instead of mapping the file.
//
// GCC maps a precompiled header privately and writable at the address it was made for, then
// writes into thousands of its pages as it reads a source: each write copies a page and
// flushes it from the processor's address cache, and that was half of the processor time of a
// source. Refused that map, GCC falls back to its own path for systems without one: an
// anonymous map at the same address that it reads the file into. That map, and the other large
// ones that hold GCC's heap, are asked for large pages, so they fault in 2 MiB at a time.
// Nothing that GCC reads or says changes. Never preload it where GCC makes a precompiled
// header: GCC writes one through the same map, and fails without it.
#include <dlfcn.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstddef>

namespace {

using MapFunction = void* (*)(void*, std::size_t, int, int, int, off_t);

// Maps of at least this size are asked for large pages.
constexpr std::size_t kLargePage = std::size_t{2} << 20;

MapFunction SystemMap() {
  static const auto map = reinterpret_cast<MapFunction>(dlsym(RTLD_NEXT, "mmap"));
  return map;
}

// Whether the call maps a file privately and writable at an address asked for: how GCC maps a
// precompiled header, and nothing else that the pass runs does.
bool MapsAFileToWriteAtAnAddress(const void* address, int protection, int flags, int file) {
  return address != nullptr && file >= 0 && (flags & MAP_PRIVATE) != 0 &&
         (flags & MAP_FIXED) == 0 && (protection & PROT_WRITE) != 0;
}

}  // namespace

extern "C" void* mmap(void* address, std::size_t length, int protection, int flags, int file,
                      off_t offset) noexcept {
  if (MapsAFileToWriteAtAnAddress(address, protection, flags, file)) {
    errno = ENODEV;
    return MAP_FAILED;
  }
  void* mapped = SystemMap()(address, length, protection, flags, file, offset);
  if (mapped != MAP_FAILED && (flags & MAP_ANONYMOUS) != 0 && length >= kLargePage) {
    // Only advice: a system without large pages maps as before.
    madvise(mapped, length, MADV_HUGEPAGE);
  }
  return mapped;
}

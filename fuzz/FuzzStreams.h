// Streams the fuzz targets share: the input bytes as a stream to read, and a memory
// stream that keeps what a writer wrote.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz_streams {

// Null when the stream cannot be opened. The readers only read the buffer, so giving up
// const here is safe.
inline std::FILE* OpenInput(const std::uint8_t* data, std::size_t size) {
  return ::fmemopen(const_cast<std::uint8_t*>(data), size, "r");
}

// What `write` puts into the stream it is given; aborts when no memory stream opens.
template <typename Write>
std::string WrittenText(Write&& write) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = ::open_memstream(&text, &size);
  if (out == nullptr) {
    std::abort();
  }
  write(out);
  std::fclose(out);
  std::string written(text, size);
  std::free(text);
  return written;
}

}  // namespace fuzz_streams

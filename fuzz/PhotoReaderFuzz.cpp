// Arbitrary bytes as a photograph file: decoding must never crash, leak or hang, and
// whatever it hands back is 8-bit blue-green-red within the pixel limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <opencv2/core.hpp>

#include "calcs/photos/PhotoReader.h"

namespace {

// Small enough that a hostile header cannot make one input slow; the limit's handling is
// the same at any size.
constexpr std::size_t kMaxPixels = std::size_t{1} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const cv::Mat photo = PhotoReader::DecodePhoto(data, size, kMaxPixels);
  if (!photo.empty() &&
      (photo.type() != CV_8UC3 || static_cast<std::size_t>(photo.total()) > kMaxPixels)) {
    std::abort();
  }
  return 0;
}

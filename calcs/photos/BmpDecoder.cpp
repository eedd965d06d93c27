#include "calcs/photos/BmpDecoder.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

// The engine has no display: CImg's display code would need X11.
#define cimg_display 0
#include <CImg.h>

namespace PhotoCodecs {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;
// 32-bit pixels with explicit channel masks; read only when the masks are the usual ones.
constexpr std::uint32_t kBitFields = 3;

std::uint32_t Little32(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

// The header fields that say whether CImg can read the bitmap whole.
struct BmpHeader {
  std::uint32_t pixelOffset;
  std::uint32_t infoSize;
  std::int32_t width;
  std::int32_t height;
  std::uint32_t bitsPerPixel;
  std::uint32_t compression;
  std::uint32_t colours;
};

BmpHeader ReadHeader(const std::uint8_t* data) {
  const std::uint8_t* info = data + kFileHeaderSize;
  return {Little32(data + 10),
          Little32(info),
          static_cast<std::int32_t>(Little32(info + 4)),
          static_cast<std::int32_t>(Little32(info + 8)),
          std::uint32_t{info[14]} | std::uint32_t{info[15]} << 8,
          Little32(info + 16),
          Little32(info + 32)};
}

// Blue in the low byte, then green, then red: the only masks that CImg's reading matches.
bool HasUsualMasks(const std::uint8_t* data, std::size_t size) {
  const std::size_t masks = kFileHeaderSize + kInfoHeaderSize;
  return size >= masks + 12 && Little32(data + masks) == 0x00FF0000u &&
         Little32(data + masks + 4) == 0x0000FF00u && Little32(data + masks + 8) == 0x000000FFu;
}

// Empty when CImg can read the bitmap whole; otherwise the reason it is refused.
std::string Refusal(const BmpHeader& header, const std::uint8_t* data, std::size_t size,
                    std::size_t maxPixels) {
  const bool knownDepth =
      header.bitsPerPixel == 8 || header.bitsPerPixel == 24 || header.bitsPerPixel == 32;
  const bool knownPacking =
      header.compression == kUncompressed ||
      (header.compression == kBitFields && header.bitsPerPixel == 32 && HasUsualMasks(data, size));
  if (header.infoSize < kInfoHeaderSize || !knownDepth || !knownPacking) {
    return "cannot be read: only uncompressed 8-, 24- and 32-bit BMP images are read";
  }
  if (header.width <= 0 || header.height == 0 || header.height == INT32_MIN) {
    return "cannot be read: the BMP header gives no size";
  }
  const std::size_t width = static_cast<std::size_t>(header.width);
  const std::size_t height = static_cast<std::size_t>(std::abs(header.height));
  if (width > maxPixels / height) {
    return "is larger than the " + std::to_string(maxPixels) + " pixels a photograph may have";
  }
  // CImg maps 8-bit pixels through a full palette only.
  if (header.bitsPerPixel == 8 && header.colours != 0 && header.colours != 256) {
    return "cannot be read: only 8-bit BMP images with a palette of 256 colours are read";
  }
  // CImg takes the palette from just after the header and the rows from the offset.
  const std::size_t rowBytes = (width * header.bitsPerPixel / 8 + 3) / 4 * 4;
  const std::size_t infoEnd = kFileHeaderSize + header.infoSize;
  const std::size_t paletteBytes = header.bitsPerPixel == 8 ? 4 * std::size_t{256} : 0;
  if (header.infoSize > size || infoEnd > size || paletteBytes > size - infoEnd ||
      header.pixelOffset > size || header.pixelOffset < infoEnd + paletteBytes ||
      rowBytes > (size - header.pixelOffset) / height) {
    return "cannot be read: the BMP file is shorter than its header says";
  }
  return std::string();
}

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool IsBmp(const std::uint8_t* data, std::size_t size) {
  return size >= 2 && data[0] == 'B' && data[1] == 'M';
}

cv::Mat DecodeBmp(const std::uint8_t* data, std::size_t size, std::size_t maxPixels,
                  std::string& reason) {
  if (size < kFileHeaderSize + kInfoHeaderSize) {
    reason = "cannot be read: the BMP file is shorter than its header";
    return cv::Mat();
  }
  const BmpHeader header = ReadHeader(data);
  reason = Refusal(header, data, size, maxPixels);
  if (!reason.empty()) {
    return cv::Mat();
  }
  // CImg reads from a stream; this one holds the bytes without copying them.
  std::unique_ptr<std::FILE, CloseFile> stream(
      fmemopen(const_cast<std::uint8_t*>(data), size, "rb"));
  if (!stream) {
    reason = "cannot be read: out of memory";
    return cv::Mat();
  }
  cimg_library::CImg<std::uint8_t> planes;
  try {
    planes.load_bmp(stream.get());
  } catch (const cimg_library::CImgException& error) {
    reason = std::string("cannot be read: ") + error.what();
    return cv::Mat();
  }
  // Planes red, green and blue; the matrix holds blue, green and red of each pixel.
  cv::Mat bgr(static_cast<int>(planes.height()), static_cast<int>(planes.width()), CV_8UC3);
  for (int y = 0; y < bgr.rows; ++y) {
    std::uint8_t* out = bgr.ptr<std::uint8_t>(y);
    for (int x = 0; x < bgr.cols; ++x, out += 3) {
      out[0] = planes(x, y, 0, 2);
      out[1] = planes(x, y, 0, 1);
      out[2] = planes(x, y, 0, 0);
    }
  }
  return bgr;
}

}  // namespace PhotoCodecs

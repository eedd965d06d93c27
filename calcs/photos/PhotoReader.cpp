#include "calcs/photos/PhotoReader.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <opencv2/core.hpp>
#include <vector>

#include "calcs/photos/BmpDecoder.h"
#include "calcs/photos/JpegErrorExit.h"
#include "calcs/photos/LargePages.h"
#include "calcs/photos/ParallelLoops.h"
#include "calcs/photos/TiffDecoder.h"

namespace PhotoReader {

namespace {

constexpr std::uint8_t kJpegSignature[] = {0xFF, 0xD8, 0xFF};
constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A progressive JPEG of more scans than this is taken as hostile: each scan costs a pass
// over the whole image.
constexpr int kMaxJpegScans = 1000;

template <std::size_t N>
bool StartsWith(const std::uint8_t* data, std::size_t size, const std::uint8_t (&signature)[N]) {
  return size >= N && std::memcmp(data, signature, N) == 0;
}

const char kNotAPhoto[] = "is not a JPEG, PNG, TIFF or BMP image";

bool FitsLimit(std::size_t width, std::size_t height, std::size_t maxPixels) {
  return width > 0 && height > 0 && width <= maxPixels / height;
}

std::string TooLarge(std::size_t maxPixels) {
  return "is larger than the " + std::to_string(maxPixels) + " pixels a photograph may have";
}

std::string Unreadable(const std::string& cause) {
  return "cannot be read: " + cause;
}

// The orientation tag (1 to 8) of an EXIF block ("Exif\0\0" and a TIFF header); 1 when
// it has none or cannot be read.
int ExifOrientation(const std::uint8_t* data, std::size_t size) {
  constexpr std::uint8_t kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
  if (!StartsWith(data, size, kExifHeader)) {
    return 1;
  }
  const std::uint8_t* tiff = data + sizeof(kExifHeader);
  const std::size_t length = size - sizeof(kExifHeader);
  if (length < 8 || (tiff[0] != tiff[1]) || (tiff[0] != 'I' && tiff[0] != 'M')) {
    return 1;
  }
  const bool little = tiff[0] == 'I';
  auto read = [&](std::size_t offset, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
      const std::uint32_t byte = tiff[offset + (little ? bytes - 1 - i : i)];
      value = (value << 8) | byte;
    }
    return value;
  };
  const std::uint32_t directory = read(4, 4);
  if (directory > length - 2) {
    return 1;
  }
  const std::uint32_t entries = read(directory, 2);
  constexpr std::uint32_t kOrientationTag = 0x0112;
  constexpr std::uint32_t kShortType = 3;
  for (std::uint32_t i = 0; i < entries; ++i) {
    const std::size_t entry = directory + 2 + std::size_t{12} * i;
    if (entry + 12 > length) {
      break;
    }
    if (read(entry, 2) == kOrientationTag && read(entry + 2, 2) == kShortType) {
      const std::uint32_t orientation = read(entry + 8, 2);
      return orientation >= 1 && orientation <= 8 ? static_cast<int>(orientation) : 1;
    }
  }
  return 1;
}

// The image turned as an orientation tag says, so that it shows upright.
cv::Mat Upright(const cv::Mat& image, int orientation) {
  cv::Mat turned;
  switch (orientation) {
    case 2:
      cv::flip(image, turned, 1);
      return turned;
    case 3:
      cv::flip(image, turned, -1);
      return turned;
    case 4:
      cv::flip(image, turned, 0);
      return turned;
    case 5:
      cv::transpose(image, turned);
      return turned;
    case 6:
      cv::transpose(image, turned);
      cv::flip(turned, turned, 1);
      return turned;
    case 7:
      cv::transpose(image, turned);
      cv::flip(turned, turned, -1);
      return turned;
    case 8:
      cv::transpose(image, turned);
      cv::flip(turned, turned, 0);
      return turned;
    default:
      return image;
  }
}

// Inverted (Adobe) CMYK as JPEG files hold it, to blue-green-red.
cv::Mat CmykToBgr(const cv::Mat& cmyk) {
  cv::Mat bgr(cmyk.rows, cmyk.cols, CV_8UC3);
  for (int row = 0; row < cmyk.rows; ++row) {
    const std::uint8_t* in = cmyk.ptr<std::uint8_t>(row);
    std::uint8_t* out = bgr.ptr<std::uint8_t>(row);
    for (int col = 0; col < cmyk.cols; ++col, in += 4, out += 3) {
      const int k = in[3];
      out[2] = static_cast<std::uint8_t>(k - ((255 - in[0]) * k >> 8));
      out[1] = static_cast<std::uint8_t>(k - ((255 - in[1]) * k >> 8));
      out[0] = static_cast<std::uint8_t>(k - ((255 - in[2]) * k >> 8));
    }
  }
  return bgr;
}

void LimitScans(j_common_ptr info) {
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxJpegScans) {
    info->err->error_exit(info);
  }
}

// Frees the decoder however decoding ends; it is created where a failure can jump back.
struct JpegDecoder {
  jpeg_decompress_struct info{};
  PhotoCodecs::JpegErrorExit errors;
  jpeg_progress_mgr progress{};
  JpegDecoder() { progress.progress_monitor = LimitScans; }
  ~JpegDecoder() { jpeg_destroy_decompress(&info); }
  JpegDecoder(const JpegDecoder&) = delete;
  JpegDecoder& operator=(const JpegDecoder&) = delete;
};

// libjpeg's own text for the error it stopped at.
std::string JpegError(JpegDecoder& decoder) {
  char text[JMSG_LENGTH_MAX] = {};
  decoder.errors.manager.format_message(reinterpret_cast<j_common_ptr>(&decoder.info), text);
  return Unreadable(text);
}

// Reads the header; false with the reason when it is not a JPEG the limit allows.
bool ReadJpegHeader(JpegDecoder& decoder, const std::uint8_t* data, std::size_t size,
                    std::size_t maxPixels, std::string& reason) {
  jpeg_decompress_struct& info = decoder.info;
  info.err = PhotoCodecs::InstallJpegErrorExit(decoder.errors);
  if (setjmp(decoder.errors.jump)) {
    reason = JpegError(decoder);
    return false;
  }
  jpeg_create_decompress(&info);
  info.progress = &decoder.progress;
  // Coefficient buffers of progressive files are held in memory only, within a bound.
  info.mem->max_memory_to_use = static_cast<long>(std::min<std::size_t>(maxPixels, 1u << 30) * 8);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
  jpeg_read_header(&info, TRUE);
  if (!FitsLimit(info.image_width, info.image_height, maxPixels)) {
    reason = TooLarge(maxPixels);
    return false;
  }
  // Four components are CMYK or YCCK, which libjpeg hands over as CMYK only.
  info.out_color_space = info.num_components == 4 ? JCS_CMYK : JCS_EXT_BGR;
  return true;
}

// Decodes the scanlines into the image, sized and typed from the header.
bool ReadJpegPixels(JpegDecoder& decoder, cv::Mat& image, std::string& reason) {
  jpeg_decompress_struct& info = decoder.info;
  if (setjmp(decoder.errors.jump)) {
    reason = JpegError(decoder);
    return false;
  }
  jpeg_start_decompress(&info);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.ptr<std::uint8_t>(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

int JpegOrientation(const jpeg_decompress_struct& info) {
  for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
    if (marker->marker == JPEG_APP0 + 1) {
      const int orientation = ExifOrientation(marker->data, marker->data_length);
      if (orientation != 1) {
        return orientation;
      }
    }
  }
  return 1;
}

cv::Mat DecodeJpeg(const std::uint8_t* data, std::size_t size, std::size_t maxPixels,
                   std::string& reason) {
  JpegDecoder decoder;
  if (!ReadJpegHeader(decoder, data, size, maxPixels, reason)) {
    return cv::Mat();
  }
  // The saved markers go with the decoder's image memory when decoding finishes.
  const int orientation = JpegOrientation(decoder.info);
  const bool cmyk = decoder.info.out_color_space == JCS_CMYK;
  cv::Mat image(static_cast<int>(decoder.info.image_height),
                static_cast<int>(decoder.info.image_width), cmyk ? CV_8UC4 : CV_8UC3);
  if (!ReadJpegPixels(decoder, image, reason)) {
    return cv::Mat();
  }
  return Upright(cmyk ? CmykToBgr(image) : image, orientation);
}

// The bytes libpng reads next; running out is an error.
struct PngSource {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t offset = 0;
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (count > source->size - source->offset) {
    png_error(png, "truncated");
  }
  std::memcpy(out, source->data + source->offset, count);
  source->offset += count;
}

// libpng prints its errors and warnings by default; a photograph it cannot read is
// reported by the caller instead, with the error kept here.
[[noreturn]] void JumpBackOnPngError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp, png_const_charp) {}

// Frees the decoder however decoding ends.
struct PngDecoder {
  png_structp png = nullptr;
  png_infop info = nullptr;
  png_infop end = nullptr;
  std::string error;
  PngDecoder() {
    png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, JumpBackOnPngError, IgnorePngWarning);
    if (png) {
      info = png_create_info_struct(png);
      end = png_create_info_struct(png);
    }
  }
  ~PngDecoder() { png_destroy_read_struct(&png, &info, &end); }
  PngDecoder(const PngDecoder&) = delete;
  PngDecoder& operator=(const PngDecoder&) = delete;
};

// Reads the header and asks for 8-bit blue-green-red rows: alpha dropped, 16 bits cut
// to their high byte, palettes and grey expanded.
bool ReadPngHeader(PngDecoder& decoder, PngSource& source, std::size_t maxPixels,
                   std::string& reason) {
  png_structp png = decoder.png;
  png_infop info = decoder.info;
  if (setjmp(png_jmpbuf(png))) {
    reason = Unreadable(decoder.error);
    return false;
  }
  png_set_read_fn(png, &source, ReadPngBytes);
  const png_uint_32 side =
      static_cast<png_uint_32>(std::min<std::size_t>(maxPixels, PNG_UINT_31_MAX));
  png_set_user_limits(png, side, side);
  png_read_info(png, info);
  if (!FitsLimit(png_get_image_width(png, info), png_get_image_height(png, info), maxPixels)) {
    reason = TooLarge(maxPixels);
    return false;
  }
  const int colourType = png_get_color_type(png, info);
  const int bitDepth = png_get_bit_depth(png, info);
  if (bitDepth > 8) {
    png_set_strip_16(png);
  }
  png_set_strip_alpha(png);
  if (colourType == PNG_COLOR_TYPE_PALETTE) {
    png_set_palette_to_rgb(png);
  }
  if ((colourType & PNG_COLOR_MASK_COLOR) == 0 && bitDepth < 8) {
    png_set_expand_gray_1_2_4_to_8(png);
  }
  if ((colourType & PNG_COLOR_MASK_COLOR) != 0) {
    png_set_bgr(png);
  } else {
    png_set_gray_to_rgb(png);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_channels(png, info) != 3 || png_get_bit_depth(png, info) != 8) {
    reason = Unreadable("the PNG image is of an unknown kind");
    return false;
  }
  return true;
}

bool ReadPngPixels(PngDecoder& decoder, const std::vector<png_bytep>& rows, std::string& reason) {
  if (setjmp(png_jmpbuf(decoder.png))) {
    reason = Unreadable(decoder.error);
    return false;
  }
  png_read_image(decoder.png, const_cast<png_bytepp>(rows.data()));
  png_read_end(decoder.png, decoder.end);
  return true;
}

cv::Mat DecodePng(const std::uint8_t* data, std::size_t size, std::size_t maxPixels,
                  std::string& reason) {
  PngDecoder decoder;
  if (!decoder.end) {
    reason = Unreadable("out of memory");
    return cv::Mat();
  }
  PngSource source{data, size};
  if (!ReadPngHeader(decoder, source, maxPixels, reason)) {
    return cv::Mat();
  }
  cv::Mat image(static_cast<int>(png_get_image_height(decoder.png, decoder.info)),
                static_cast<int>(png_get_image_width(decoder.png, decoder.info)), CV_8UC3);
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.rows));
  for (int row = 0; row < image.rows; ++row) {
    rows[static_cast<std::size_t>(row)] = image.ptr<std::uint8_t>(row);
  }
  return ReadPngPixels(decoder, rows, reason) ? image : cv::Mat();
}

cv::Mat DecodeTiff(const std::uint8_t* data, std::size_t size, std::size_t maxPixels,
                   std::string& reason) {
  int orientation = 1;
  const cv::Mat stored = PhotoCodecs::DecodeTiff(data, size, maxPixels, orientation, reason);
  return stored.empty() ? stored : Upright(stored, orientation);
}

}  // namespace

cv::Mat DecodePhoto(const std::uint8_t* data, std::size_t size, std::size_t maxPixels,
                    std::string& reason) {
  ParallelLoops::SerialOnOneProcessor();
  LargePages::UseForImages();
  reason.clear();
  try {
    if (StartsWith(data, size, kJpegSignature)) {
      return DecodeJpeg(data, size, maxPixels, reason);
    }
    if (StartsWith(data, size, kPngSignature)) {
      return DecodePng(data, size, maxPixels, reason);
    }
    if (PhotoCodecs::IsTiff(data, size)) {
      return DecodeTiff(data, size, maxPixels, reason);
    }
    if (PhotoCodecs::IsBmp(data, size)) {
      return PhotoCodecs::DecodeBmp(data, size, maxPixels, reason);
    }
    reason = kNotAPhoto;
  } catch (const cv::Exception&) {
    // Out of memory for the pixels: the photograph is left unread.
    reason = Unreadable("out of memory");
  }
  return cv::Mat();
}

cv::Mat DecodePhoto(const std::uint8_t* data, std::size_t size, std::size_t maxPixels) {
  std::string reason;
  return DecodePhoto(data, size, maxPixels, reason);
}

cv::Mat ReadPhoto(const std::string& path, std::string& reason) {
  try {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
      reason = "cannot be opened";
      return cv::Mat();
    }
    // Read at once: byte by byte, a photograph of several megabytes takes a while.
    // A file longer than the largest photograph's raw pixels (16-bit colour and alpha) is
    // no photograph (and a folder can report any length).
    const std::streamoff size = file.tellg();
    if (size <= 0) {
      reason = size == 0 ? "is empty" : "cannot be opened";
      return cv::Mat();
    }
    if (static_cast<std::uintmax_t>(size) > kMaxPhotoPixels * 8) {
      reason = TooLarge(kMaxPhotoPixels);
      return cv::Mat();
    }
    LargePages::Buffer<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) {
      reason = "cannot be opened";
      return cv::Mat();
    }
    return DecodePhoto(bytes.data(), bytes.size(), kMaxPhotoPixels, reason);
  } catch (const std::exception&) {
    reason = Unreadable("out of memory");
    return cv::Mat();
  }
}

cv::Mat ReadPhoto(const std::string& path) {
  std::string reason;
  return ReadPhoto(path, reason);
}

std::string UnreadablePhotoMessage(const std::string& path) {
  std::string reason;
  if (!ReadPhoto(path, reason).empty()) {
    return std::string();
  }
  return "\"" + path + "\" " + reason + ".";
}

}  // namespace PhotoReader

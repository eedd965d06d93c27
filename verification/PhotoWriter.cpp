/*
 * Turns an 8-bit three-channel image into a JPEG or PNG file, chosen by the path's extension.
 * Input is checked before the file is opened, so a refused image leaves an existing file
 * untouched. Both libraries report errors by longjmp, which skips C++ destructors; encoder state
 * and row pointers therefore live in the caller, and the functions that call setjmp own nothing
 * that needs cleanup.
 */
#include "verification/PhotoWriter.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include "calcs/photos/JpegErrorExit.h"

namespace PhotoWriter {

namespace {

constexpr int kJpegQuality = 95;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Frees the encoder however encoding ends; it is created where a failure can jump back.
struct JpegEncoder {
  // Zeroed so that the destructor can run even if jpeg_create_compress never completed.
  jpeg_compress_struct info{};
  PhotoCodecs::JpegErrorExit errors;
  JpegEncoder() = default;
  ~JpegEncoder() { jpeg_destroy_compress(&info); }
  JpegEncoder(const JpegEncoder&) = delete;
  JpegEncoder& operator=(const JpegEncoder&) = delete;
};

bool EncodeJpeg(JpegEncoder& encoder, std::FILE* file, const cv::Mat& bgr) {
  jpeg_compress_struct& info = encoder.info;
  info.err = PhotoCodecs::InstallJpegErrorExit(encoder.errors);
  // Set before jpeg_create_compress, which can itself fail and jump here.
  if (setjmp(encoder.errors.jump)) {
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(bgr.cols);
  info.image_height = static_cast<JDIMENSION>(bgr.rows);
  info.input_components = 3;
  // Lets libjpeg-turbo take the rows in their stored channel order; jpeg_set_defaults reads this
  // field, so it must be set first.
  info.in_color_space = JCS_EXT_BGR;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kJpegQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  // The library advances next_scanline; fetching each row by index also copes with matrices whose
  // rows are padded.
  while (info.next_scanline < info.image_height) {
    JSAMPROW row =
        const_cast<JSAMPROW>(bgr.ptr<std::uint8_t>(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

// Frees the encoder however encoding ends.
struct PngEncoder {
  png_structp png = nullptr;
  png_infop info = nullptr;
  PngEncoder() {
    png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png) {
      info = png_create_info_struct(png);
    }
  }
  // Accepts null pointers, so a half-built encoder is released too.
  ~PngEncoder() { png_destroy_write_struct(&png, &info); }
  PngEncoder(const PngEncoder&) = delete;
  PngEncoder& operator=(const PngEncoder&) = delete;
};

bool EncodePng(PngEncoder& encoder, std::FILE* file, const std::vector<png_bytep>& rows,
               const cv::Mat& bgr) {
  png_structp png = encoder.png;
  if (setjmp(png_jmpbuf(png))) {
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, encoder.info, static_cast<png_uint_32>(bgr.cols),
               static_cast<png_uint_32>(bgr.rows), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The photographs are read back once and thrown away: speed over size, so no row
  // filters and no compression.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 0);
  png_write_info(png, encoder.info);
  // PNG stores red first; libpng swaps the channels as it writes, leaving the matrix unchanged.
  png_set_bgr(png);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  return true;
}

bool HasSuffix(const std::string& text, const std::string& suffix) {
  // The length test comes first because the unsigned subtraction would wrap for a short text. For
  // "a.png" and ".png" the comparison starts at 5 - 4 = 1. Case matters.
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

bool WritePhoto(const std::string& path, const cv::Mat& bgr) {
  const bool jpeg = HasSuffix(path, ".jpg") || HasSuffix(path, ".jpeg");
  if ((!jpeg && !HasSuffix(path, ".png")) || bgr.empty() || bgr.type() != CV_8UC3) {
    return false;
  }
  File file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) {
    return false;
  }
  bool written = false;
  if (jpeg) {
    JpegEncoder encoder;
    written = EncodeJpeg(encoder, file.get(), bgr);
  } else {
    std::vector<png_bytep> rows(static_cast<std::size_t>(bgr.rows));
    for (int row = 0; row < bgr.rows; ++row) {
      rows[static_cast<std::size_t>(row)] = const_cast<png_bytep>(bgr.ptr<std::uint8_t>(row));
    }
    PngEncoder encoder;
    written = encoder.info && EncodePng(encoder, file.get(), rows, bgr);
  }
  // Closing flushes buffered data, so a full disk may show only here. It comes before the test of
  // written to close the file either way, and release() prevents a second close.
  return std::fclose(file.release()) == 0 && written;
}

}  // namespace PhotoWriter

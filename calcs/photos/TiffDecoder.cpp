#include "calcs/photos/TiffDecoder.h"

#include <dlfcn.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <opencv2/imgproc.hpp>

namespace PhotoCodecs {

namespace {

// The run-time name of libtiff 4.5 and the later releases of its line.
#if !TIFFLIB_AT_LEAST(4, 5, 0) || TIFFLIB_MAJOR_VERSION != 4
#error "libtiff 4.5 or a later 4.x is needed"
#endif
constexpr char kTiffLibrary[] = "libtiff.so.6";
constexpr std::size_t kLeastBufferLimit = std::size_t{16} << 20;

// The functions of libtiff that decoding uses, looked up once in the loaded library.
struct TiffLibrary {
  decltype(&TIFFOpenOptionsAlloc) openOptionsAlloc = nullptr;
  decltype(&TIFFOpenOptionsFree) openOptionsFree = nullptr;
  decltype(&TIFFOpenOptionsSetMaxSingleMemAlloc) setMaxSingleMemAlloc = nullptr;
  decltype(&TIFFOpenOptionsSetErrorHandlerExtR) setErrorHandler = nullptr;
  decltype(&TIFFOpenOptionsSetWarningHandlerExtR) setWarningHandler = nullptr;
  decltype(&TIFFClientOpenExt) clientOpen = nullptr;
  decltype(&TIFFClose) close = nullptr;
  decltype(&TIFFGetField) getField = nullptr;
  decltype(&TIFFRGBAImageOK) imageOk = nullptr;
  decltype(&TIFFReadRGBAImageOriented) readImage = nullptr;
  bool loaded = false;
};

template <typename Function>
bool Resolve(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

// The library stays loaded to the end of the process once it is found.
const TiffLibrary& Library() {
  static const TiffLibrary library = [] {
    TiffLibrary found;
    void* handle = dlopen(kTiffLibrary, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      return found;
    }
    found.loaded =
        Resolve(handle, "TIFFOpenOptionsAlloc", found.openOptionsAlloc) &&
        Resolve(handle, "TIFFOpenOptionsFree", found.openOptionsFree) &&
        Resolve(handle, "TIFFOpenOptionsSetMaxSingleMemAlloc", found.setMaxSingleMemAlloc) &&
        Resolve(handle, "TIFFOpenOptionsSetErrorHandlerExtR", found.setErrorHandler) &&
        Resolve(handle, "TIFFOpenOptionsSetWarningHandlerExtR", found.setWarningHandler) &&
        Resolve(handle, "TIFFClientOpenExt", found.clientOpen) &&
        Resolve(handle, "TIFFClose", found.close) &&
        Resolve(handle, "TIFFGetField", found.getField) &&
        Resolve(handle, "TIFFRGBAImageOK", found.imageOk) &&
        Resolve(handle, "TIFFReadRGBAImageOriented", found.readImage);
    return found;
  }();
  return library;
}

// The bytes libtiff reads, and the first error it reports.
struct TiffSource {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t offset = 0;
  std::string error;
};

tmsize_t ReadBytes(thandle_t handle, void* out, tmsize_t count) {
  auto* source = static_cast<TiffSource*>(handle);
  const std::size_t left = source->size - source->offset;
  const std::size_t taken = count < 0 ? 0 : std::min(static_cast<std::size_t>(count), left);
  std::memcpy(out, source->data + source->offset, taken);
  source->offset += taken;
  return static_cast<tmsize_t>(taken);
}

tmsize_t WriteNothing(thandle_t, void*, tmsize_t) {
  return 0;
}

toff_t SeekTo(thandle_t handle, toff_t offset, int whence) {
  auto* source = static_cast<TiffSource*>(handle);
  const std::size_t base = whence == SEEK_CUR   ? source->offset
                           : whence == SEEK_END ? source->size
                                                : 0;
  // Beyond the end is allowed, as in a file; reads there find nothing.
  source->offset = std::min<std::uint64_t>(base + offset, source->size);
  return source->offset;
}

int CloseNothing(thandle_t) {
  return 0;
}

toff_t SizeOf(thandle_t handle) {
  return static_cast<TiffSource*>(handle)->size;
}

int KeepFirstError(TIFF*, void* user, const char*, const char* format, va_list arguments) {
  auto* source = static_cast<TiffSource*>(user);
  if (source->error.empty()) {
    char text[512];
    std::vsnprintf(text, sizeof(text), format, arguments);
    source->error = text;
  }
  return 1;
}

int IgnoreWarning(TIFF*, void*, const char*, const char*, va_list) {
  return 1;
}

// Frees the options and closes the image however decoding ends.
struct TiffHandles {
  const TiffLibrary& library;
  TIFFOpenOptions* options = nullptr;
  TIFF* image = nullptr;
  explicit TiffHandles(const TiffLibrary& tiff) : library(tiff) {}
  ~TiffHandles() {
    if (image != nullptr) {
      library.close(image);
    }
    if (options != nullptr) {
      library.openOptionsFree(options);
    }
  }
  TiffHandles(const TiffHandles&) = delete;
  TiffHandles& operator=(const TiffHandles&) = delete;
};

std::string Unreadable(const std::string& cause) {
  return "cannot be read: " + (cause.empty() ? std::string("the TIFF data is damaged") : cause);
}

}  // namespace

bool IsTiff(const std::uint8_t* data, std::size_t size) {
  return size >= 4 && ((data[0] == 'I' && data[1] == 'I' && data[2] == 42 && data[3] == 0) ||
                       (data[0] == 'M' && data[1] == 'M' && data[2] == 0 && data[3] == 42));
}

cv::Mat DecodeTiff(const std::uint8_t* data, std::size_t size, std::size_t maxPixels,
                   int& orientation, std::string& reason) {
  const TiffLibrary& library = Library();
  if (!library.loaded) {
    reason = Unreadable(std::string("the TIFF library ") + kTiffLibrary + " is not installed");
    return cv::Mat();
  }
  TiffSource source{data, size, 0, std::string()};
  TiffHandles handles(library);
  handles.options = library.openOptionsAlloc();
  if (handles.options == nullptr) {
    reason = Unreadable("out of memory");
    return cv::Mat();
  }
  // No single buffer of the decoder may exceed what the largest photograph's pixels take
  // (its tables for 16-bit samples need a few megabytes at any size).
  const std::size_t mostBytes = std::clamp<std::size_t>(maxPixels * 8, kLeastBufferLimit, 1u << 31);
  library.setMaxSingleMemAlloc(handles.options, static_cast<tmsize_t>(mostBytes));
  library.setErrorHandler(handles.options, KeepFirstError, &source);
  library.setWarningHandler(handles.options, IgnoreWarning, nullptr);
  // "m": the bytes are read through the functions, never mapped.
  handles.image = library.clientOpen("photograph", "rm", &source, ReadBytes, WriteNothing, SeekTo,
                                     CloseNothing, SizeOf, nullptr, nullptr, handles.options);
  if (handles.image == nullptr) {
    reason = Unreadable(source.error);
    return cv::Mat();
  }
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  library.getField(handles.image, TIFFTAG_IMAGEWIDTH, &width);
  library.getField(handles.image, TIFFTAG_IMAGELENGTH, &height);
  if (width == 0 || height == 0 || width > maxPixels / height) {
    reason = "is larger than the " + std::to_string(maxPixels) + " pixels a photograph may have";
    return cv::Mat();
  }
  std::uint16_t tag = ORIENTATION_TOPLEFT;
  library.getField(handles.image, TIFFTAG_ORIENTATION, &tag);
  orientation = tag >= ORIENTATION_TOPLEFT && tag <= ORIENTATION_LEFTBOT ? tag : 1;
  char refusal[1024] = {};
  if (library.imageOk(handles.image, refusal) == 0) {
    reason = Unreadable(refusal);
    return cv::Mat();
  }
  // Pixels as libtiff hands them over: red, green, blue and alpha bytes. Asked for the
  // orientation it has, libtiff keeps the stored order; libtiff cannot turn by a quarter,
  // so the caller turns the image for every orientation alike.
  cv::Mat rgba(static_cast<int>(height), static_cast<int>(width), CV_8UC4);
  if (library.readImage(handles.image, width, height, rgba.ptr<std::uint32_t>(0), orientation, 1) ==
      0) {
    reason = Unreadable(source.error);
    return cv::Mat();
  }
  cv::Mat bgr;
  cv::cvtColor(rgba, bgr, cv::COLOR_RGBA2BGR);
  return bgr;
}

}  // namespace PhotoCodecs

#include "kit/PhotoImage.h"

#include <cstddef>
#include <cstdint>

#include "calcs/photos/PhotoPixels.h"

namespace {

// The fourth byte of a QImage::Format_RGB32 pixel must be 0xFF.
constexpr std::uint32_t kOpaque = 0xFF000000u;

}  // namespace

QImage MatToDIBSection(cv::Mat image) {
  if (image.empty()) {
    return QImage();
  }
  QImage picture(image.cols, image.rows, QImage::Format_RGB32);
  if (picture.isNull()) {
    return picture;
  }
  // RGB32 lines are whole pixels long.
  WritePixels(image, kOpaque, reinterpret_cast<std::uint32_t*>(picture.bits()),
              static_cast<std::size_t>(picture.bytesPerLine()) / sizeof(std::uint32_t));
  return picture;
}

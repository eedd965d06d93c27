/*
 * Turns an OpenCV image into a QImage with its own pixels, or a null QImage when empty.
 */
#include "calcs/assessment/ui/PhotoImage.h"

#include <cstdint>
#include <vector>

#include "calcs/assessment/PhotoPixels.h"

namespace {

// The fourth byte of a QImage::Format_RGB32 pixel must be 0xFF.
constexpr std::uint32_t kOpaque = 0xFF000000u;

}  // namespace

QImage MatToDIBSection(cv::Mat image) {
  if (image.empty()) {
    return QImage();
  }
  const std::vector<std::uint32_t> pixels = MatToPixels(image);
  QImage picture(image.cols, image.rows, QImage::Format_RGB32);
  for (int y = 0; y < image.rows; ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < image.cols; ++x) {
      // The source rows follow each other without padding: at 640 columns, x 3 of row 2 is entry
      // 1283.
      line[x] = kOpaque | pixels[static_cast<std::size_t>(y) * image.cols + x];
    }
  }
  return picture;
}

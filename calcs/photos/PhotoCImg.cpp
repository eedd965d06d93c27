/*
 * Copies an interleaved OpenCV image into CImg's separate colour planes, reversing the channel
 * order.
 */
#include "calcs/photos/PhotoCImg.h"

#include <cstddef>

#include "calcs/photos/PhotoPixels.h"

cimg_library::CImg<unsigned char> MatToCImg(cv::Mat image) {
  const int channels = image.channels();
  if (channels != 1 && channels != 3) {
    return cimg_library::CImg<unsigned char>();
  }
  // The depth conversion keeps the channel count, so channels still describes working.
  const cv::Mat working = EightBitImage(image);
  cimg_library::CImg<unsigned char> planes(working.cols, working.rows, 1, channels);
  for (int y = 0; y < working.rows; ++y) {
    const unsigned char* row = working.ptr<unsigned char>(y);
    for (int x = 0; x < working.cols; ++x) {
      const unsigned char* pixel = row + static_cast<std::ptrdiff_t>(x) * channels;
      // Plane 0 is red: the last of the matrix's blue-green-red bytes.
      for (int plane = 0; plane < channels; ++plane) {
        // With three channels, plane 0 takes byte 2 and plane 2 takes byte 0; a grey pixel gives
        // its single byte 0.
        planes(x, y, 0, plane) = pixel[channels - 1 - plane];
      }
    }
  }
  return planes;
}

/*
 * Writes a noise picture to a temporary folder with PhotoWriter and checks the file: the JPEG byte
 * for byte against OpenCV's encoder, the PNG by reading its pixels back. A last test covers input
 * that must be refused with false.
 */
#include "verification/PhotoWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "tests/common/TestSupport.h"

namespace {

cv::Mat NoisePicture() {
  cv::Mat picture(37, 53, CV_8UC3);
  // The fixed seed gives the same picture on each call, and the upper bound 256 is exclusive, so
  // values run from 0 to 255.
  cv::RNG random(7);
  random.fill(picture, cv::RNG::UNIFORM, 0, 256);
  return picture;
}

// The JPEG holds the same bytes OpenCV writes at quality 95, so the generated reference
// photographs are unchanged.
TEST(PhotoWriterTest, JpegMatchesOpenCvsBytes) {
  const TestSupport::TempDir folder;
  const cv::Mat picture = NoisePicture();
  ASSERT_TRUE(PhotoWriter::WritePhoto(folder.File("noise.jpg"), picture));
  std::vector<std::uint8_t> expected;
  ASSERT_TRUE(cv::imencode(".jpg", picture, expected, {cv::IMWRITE_JPEG_QUALITY, 95}));
  EXPECT_EQ(TestSupport::ReadWholeFile(folder.File("noise.jpg")),
            std::string(expected.begin(), expected.end()));
}

TEST(PhotoWriterTest, PngKeepsEveryPixel) {
  const TestSupport::TempDir folder;
  const cv::Mat picture = NoisePicture();
  ASSERT_TRUE(PhotoWriter::WritePhoto(folder.File("noise.png"), picture));
  const cv::Mat read = cv::imread(folder.File("noise.png"), cv::IMREAD_UNCHANGED);
  ASSERT_EQ(read.type(), CV_8UC3);
  EXPECT_EQ(cv::norm(picture, read, cv::NORM_INF), 0.0);
}

TEST(PhotoWriterTest, RefusesWhatItCannotWrite) {
  const TestSupport::TempDir folder;
  // Refused in turn: the .bmp extension, a one-channel image, and both formats in a folder that
  // was never created.
  EXPECT_FALSE(PhotoWriter::WritePhoto(folder.File("noise.bmp"), NoisePicture()));
  EXPECT_FALSE(PhotoWriter::WritePhoto(folder.File("grey.png"), cv::Mat(4, 4, CV_8UC1)));
  EXPECT_FALSE(PhotoWriter::WritePhoto(folder.File("none/noise.png"), NoisePicture()));
  EXPECT_FALSE(PhotoWriter::WritePhoto(folder.File("none/noise.jpg"), NoisePicture()));
}

}  // namespace

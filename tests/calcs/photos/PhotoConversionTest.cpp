// The pixels and CImg images of photographs read into image matrices.
#include <gtest/gtest.h>

#include "calcs/photos/PhotoCImg.h"
#include "calcs/photos/PhotoPixels.h"
#include "tests/calcs/photos/PhotoCases.h"

namespace {

using PhotoCases::PhotoCase;

class PhotoConversion : public ::testing::TestWithParam<PhotoCase> {};

TEST_P(PhotoConversion, PixelsAreTheImagesColoursRowByRow) {
  const PhotoCase& photo = GetParam();
  EXPECT_EQ(MatToPixels(photo.image()), photo.pixels);
}

TEST_P(PhotoConversion, CImgPlanesAreRedGreenBlueOrGrey) {
  const PhotoCase& photo = GetParam();
  const cimg_library::CImg<unsigned char> planes = MatToCImg(photo.image());
  // Cases with planes 0, the two- and four-channel images, must give an empty CImg, so the test
  // ends before the size checks and the pixel loop.
  if (photo.planes == 0) {
    EXPECT_TRUE(planes.is_empty());
    return;
  }
  // These checks stop the test on a mismatch, since the loops below index the planes by the
  // expected width, height and plane count.
  ASSERT_EQ(planes.width(), photo.width);
  ASSERT_EQ(planes.height(), photo.height);
  ASSERT_EQ(planes.depth(), 1);
  ASSERT_EQ(planes.spectrum(), photo.planes);
  for (int y = 0; y < photo.height; ++y) {
    for (int x = 0; x < photo.width; ++x) {
      // The expected pixels lie row by row, so in a picture 2 wide, pixel (1, 1) is at index 1 * 2
      // + 1 = 3: 0xCA6616 in RegionOfALargerImage, whose planes hold 0xCA, 0x66 and 0x16.
      const std::uint32_t pixel = photo.pixels[y * photo.width + x];
      for (int plane = 0; plane < photo.planes; ++plane) {
        // A grey image's one plane holds the grey value, which every colour carries.
        EXPECT_EQ(planes(x, y, 0, plane), PhotoCases::Colour(pixel, photo.planes == 1 ? 2 : plane))
            << "pixel (" << x << ", " << y << "), plane " << plane;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Images, PhotoConversion, ::testing::ValuesIn(PhotoCases::Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(PhotoConversion, AnEmptyImageGivesNoPixels) {
  EXPECT_TRUE(MatToPixels(cv::Mat()).empty());
  EXPECT_TRUE(MatToCImg(cv::Mat()).is_empty());
}

}  // namespace

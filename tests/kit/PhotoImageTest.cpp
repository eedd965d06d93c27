// Photographs read into image matrices as pictures, and shown in the image window.
#include "kit/PhotoImage.h"

#include <gtest/gtest.h>

#include "tavikutil/ImageWnd.h"
#include "tests/calcs/photos/PhotoCases.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/ShellTest.h"

namespace {

using PhotoCases::PhotoCase;

class PhotoImage : public ::testing::TestWithParam<PhotoCase>,
                   public TestSupport::WithApplication {};

TEST_P(PhotoImage, PictureHoldsTheImagesColoursFirstRowOnTop) {
  const PhotoCase& photo = GetParam();
  const QImage picture = MatToDIBSection(photo.image());
  // Format and size are asserted so that the loops below never read pixels outside the picture.
  ASSERT_EQ(picture.format(), QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), QSize(photo.width, photo.height));
  for (int y = 0; y < photo.height; ++y) {
    for (int x = 0; x < photo.width; ++x) {
      // The expected pixels lie row after row from the top, so pixel (x, y) is at y * width + x.
      // They are combined with 0xFF in the top byte, which an RGB32 picture reports as full
      // opacity.
      EXPECT_EQ(picture.pixel(x, y), 0xFF000000u | photo.pixels[y * photo.width + x])
          << "pixel (" << x << ", " << y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Images, PhotoImage, ::testing::ValuesIn(PhotoCases::Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(PhotoImageEmpty, AnEmptyImageGivesANullPicture) {
  EXPECT_TRUE(MatToDIBSection(cv::Mat()).isNull());
}

// A small colour photograph: red rising to the right, green downwards, a blue square in
// the middle.
cv::Mat ColourPhoto() {
  // OpenCV keeps the three bytes of a colour pixel as blue, green, red. The largest values, 3 x 79
  // = 237 and 2 x 119 = 238, still fit a byte.
  cv::Mat photo(80, 120, CV_8UC3);
  for (int y = 0; y < photo.rows; ++y) {
    for (int x = 0; x < photo.cols; ++x) {
      const bool square = x >= 45 && x < 75 && y >= 25 && y < 55;
      photo.at<cv::Vec3b>(y, x) = cv::Vec3b(square ? 255 : 0, static_cast<unsigned char>(3 * y),
                                            static_cast<unsigned char>(2 * x));
    }
  }
  return photo;
}

TEST(PhotoImageWindow, TheImageWindowShowsAConvertedPhotograph) {
  TestSupport::WithApplication application;
  CImageWnd window;
  // Larger than the 120 x 80 photograph, so that some window remains beyond it.
  window.resize(160, 110);
  window.show();
  window.SetImage(MatToDIBSection(ColourPhoto()));
  ASSERT_TRUE(window.HasImage());
  const QImage shown = window.grab().toImage();
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(0, 0, 0));
  // The picture is drawn unscaled from the top left corner: at (100, 10) red is 2 x 100 and green
  // 3 x 10. Swapped channels would show blue 200 here.
  EXPECT_EQ(shown.pixelColor(100, 10), QColor(200, 30, 0));
  EXPECT_EQ(shown.pixelColor(60, 40), QColor(120, 120, 255));
  // Beyond the picture the window is white.
  EXPECT_EQ(shown.pixelColor(140, 95), QColor(Qt::white));
  SaveScreenshot(window, "ImageWindowColourPhoto.png");
}

}  // namespace

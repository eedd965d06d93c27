// Image matrices with the pixels they must give, worked out by hand: shared by the tests
// of the pixel, CImg and picture conversions.
#pragma once

#include <cstdint>
#include <functional>
#include <opencv2/core.hpp>
#include <string>
#include <vector>

namespace PhotoCases {

struct PhotoCase {
  std::string name;
  std::function<cv::Mat()> image;
  int width;
  int height;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row by row, first image row first
  int planes;                         // of the CImg image; 0 for an empty one
};

// A 4 x 3 blue-green-red image whose pixel (x, y) is blue 10x + y, green 100 + x,
// red 200 + y.
inline cv::Mat NumberedColourImage() {
  cv::Mat image(3, 4, CV_8UC3);
  for (int y = 0; y < image.rows; ++y) {
    for (int x = 0; x < image.cols; ++x) {
      image.at<cv::Vec3b>(y, x) = cv::Vec3b(10 * x + y, 100 + x, 200 + y);
    }
  }
  return image;
}

inline std::vector<PhotoCase> Cases() {
  return {
      {"GreyBlackAndWhite",
       [] {
         return cv::Mat(cv::Mat_<unsigned char>({2, 3}, {0, 255, 0, 255, 255, 0}));
       },
       3,
       2,
       {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000},
       1},
      {"BlueGreenRedOrder",
       [] { return cv::Mat(1, 1, CV_8UC3, cv::Scalar(10, 20, 30)); },
       1,
       1,
       {0x1E140A},
       3},
      {"SixteenBitGreySaturates",
       [] { return cv::Mat(1, 2, CV_16UC1, cv::Scalar(300)); },
       2,
       1,
       {0xFFFFFF, 0xFFFFFF},
       1},
      {"NegativeFloatSaturatesToZero",
       [] { return cv::Mat(1, 2, CV_32FC3, cv::Scalar(-4.0, 127.6, 1000.0)); },
       2,
       1,
       {0xFF8000, 0xFF8000},
       3},
      {"TwoChannelsAreRedAndGreen",
       [] { return cv::Mat(1, 1, CV_8UC2, cv::Scalar(5, 6)); },
       1,
       1,
       {0x050600},
       0},
      {"FourChannelsGiveABlankPicture",
       [] { return cv::Mat(2, 3, CV_8UC4, cv::Scalar(1, 2, 3, 4)); }, 3, 2,
       std::vector<std::uint32_t>(6, 0), 0},
      {"RegionOfALargerImage",
       [] { return NumberedColourImage()(cv::Rect(1, 1, 2, 2)); },
       2,
       2,
       // (x, y) = (1, 1), (2, 1), (1, 2), (2, 2): red 200 + y, green 100 + x, blue 10x + y
       {0xC9650B, 0xC96615, 0xCA650C, 0xCA6616},
       3},
  };
}

// The colour value of a 0x00RRGGBB pixel: 0 red, 1 green, 2 blue.
inline unsigned char Colour(std::uint32_t pixel, int colour) {
  return static_cast<unsigned char>(pixel >> (16 - 8 * colour));
}

}  // namespace PhotoCases

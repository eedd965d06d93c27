// A photograph read into an image matrix as a CImg image of colour planes.
#pragma once

#include <opencv2/core.hpp>

// The engine has no display: CImg's display code would need X11.
#define cimg_display 0
#include <CImg.h>

// One plane for a grey image; the planes red, green and blue for a three-channel
// (blue-green-red) image; an empty image for any other channel count. Values of depths
// other than 8 bits are saturated into 0..255 first.
cimg_library::CImg<unsigned char> MatToCImg(cv::Mat image);

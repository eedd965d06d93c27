// A photograph read into an image matrix as a picture for the screen.
#pragma once

#include <QImage>
#include <opencv2/core.hpp>

// The picture of the image's size in QImage::Format_RGB32, first image row on top, with
// the pixels of MatToPixels; it owns its pixels. An empty image gives a null picture.
QImage MatToDIBSection(cv::Mat image);

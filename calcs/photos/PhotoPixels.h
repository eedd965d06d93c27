// The pixels of a photograph read into an image matrix, for pictures on the screen and in
// reports. The matrix's values are taken as 8 bits; other depths are converted first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <opencv2/core.hpp>
#include <vector>

// The image with 8-bit channels: the image itself when it has them, else its values
// saturated into 0..255.
cv::Mat EightBitImage(const cv::Mat& image);

// The pixels row by row, first image row first, rows x columns values 0x00RRGGBB:
// one channel gives grey (red = green = blue), two channels red and green (blue 0),
// three channels are read in the matrix's blue-green-red order. Any other channel count
// gives pixels of 0.
std::vector<std::uint32_t> MatToPixels(const cv::Mat& image);

// The same pixels, each with the bits of `extra` set as well, written row by row to `out`
// with rowStep values from the start of one row to the next (nothing for an empty image).
void WritePixels(const cv::Mat& image, std::uint32_t extra, std::uint32_t* out,
                 std::size_t rowStep);

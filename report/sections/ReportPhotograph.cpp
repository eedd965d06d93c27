#include "report/sections/ReportPhotograph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <system_error>
#include <utility>

#include "calcs/photos/PhotoReader.h"

namespace Report {

namespace {

// The photograph's size on the page: the width, unless the height at that width passes
// the limit; then the limit's height with the width in proportion. At least one pixel
// each way.
cv::Size ScaledSize(const cv::Mat& photo, double width, double maxHeight) {
  const double factor = width / photo.cols;
  double shownWidth = width;
  double shownHeight = photo.rows * factor;
  if (shownHeight > maxHeight) {
    shownHeight = std::floor(maxHeight);
    shownWidth = photo.cols * shownHeight / photo.rows;
  }
  return cv::Size(std::max(1, static_cast<int>(std::lround(shownWidth))),
                  std::max(1, static_cast<int>(std::lround(shownHeight))));
}

}  // namespace

ReportPhotograph ReadReportPhotograph(const std::string& path, double width, double maxHeight) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    return {std::nullopt, "file not found"};
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    return {std::nullopt, "the file cannot be read"};
  }
  if (size == 0) {
    return {std::nullopt, "the file is empty"};
  }
  try {
    const cv::Mat photo = PhotoReader::ReadPhoto(path);
    if (photo.empty() || photo.cols <= 0 || photo.rows <= 0) {
      return {std::nullopt, "not a readable JPEG or PNG image"};
    }
    const cv::Size size = ScaledSize(photo, width, maxHeight);
    // Cubic interpolation keeps an enlarged photograph smooth; area interpolation keeps
    // a reduced one free of aliasing.
    const int interpolation = size.width > photo.cols ? cv::INTER_CUBIC : cv::INTER_AREA;
    cv::Mat scaled;
    cv::resize(photo, scaled, size, 0, 0, interpolation);
    cv::Mat rgb;
    cv::cvtColor(scaled, rgb, cv::COLOR_BGR2RGB);
    ReportImage image;
    image.width = rgb.cols;
    image.height = rgb.rows;
    image.rgb.reserve(static_cast<std::size_t>(rgb.cols) * rgb.rows * 3);
    for (int row = 0; row < rgb.rows; ++row) {
      const std::uint8_t* pixels = rgb.ptr<std::uint8_t>(row);
      image.rgb.insert(image.rgb.end(), pixels, pixels + static_cast<std::size_t>(rgb.cols) * 3);
    }
    return {std::move(image), std::string()};
  } catch (const cv::Exception&) {
    return {std::nullopt, "the image could not be scaled"};
  }
}

}  // namespace Report

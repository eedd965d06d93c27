// A photograph read from its file for a report page: colour pixels scaled to a width,
// or smaller where that would not fit the height left on the page.
#pragma once

#include <optional>
#include <string>

#include "report/ReportEngine.h"

namespace Report {

// A photograph read for a page: its image, or why there is none.
struct ReportPhotograph {
  std::optional<ReportImage> image;
  std::string problem;  // "file not found", "not a readable JPEG or PNG image", ...
};

// The image of the file scaled by one factor in both directions to the width (pixels),
// or to the largest size that keeps within the height when the width would reach below
// it; the reason instead when the file cannot be read as an image (missing, not an
// image, empty).
ReportPhotograph ReadReportPhotograph(const std::string& path, double width, double maxHeight);

}  // namespace Report

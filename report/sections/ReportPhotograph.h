// A photograph read from its file for a report page: colour pixels scaled to a width,
// or smaller where that would not fit the height left on the page.
#pragma once

#include <optional>
#include <string>

#include "report/ReportEngine.h"

namespace Report {

// The image of the file scaled by one factor in both directions to the width (pixels),
// or to the largest size that keeps within the height when the width would reach below
// it; none when the file cannot be read as an image (missing, not an image, empty).
std::optional<ReportImage> ReadReportPhotograph(const std::string& path, double width,
                                                double maxHeight);

}  // namespace Report

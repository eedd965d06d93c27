/*
 * Builds one line by turning each declared result into text and joining them in the summary's
 * order.
 */
#include "report/sections/HydrographSummary.h"

#include "core/ShownQuantity.h"
#include "report/ReportGenerator.h"

namespace Report {

std::string HydrographSummary(const EReportGenerator& report, const XYSeries::EXYSeries& hydrograph,
                              const HydrographResults::Summary& summary) {
  std::string text;
  for (const HydrographResults::HydrographResult* result : summary.Results()) {
    // Empty text means nothing is written yet, so no comma leads; without results the line stays
    // empty.
    text += (text.empty() ? "" : ", ") + EReportGenerator::ResultText(KeywordCards::ReportLine(
                                             *result, hydrograph, report.IsSI()));
  }
  return text;
}

}  // namespace Report

#include "report/sections/HydrographSummary.h"

#include "report/ReportGenerator.h"

namespace Report {

std::string HydrographSummary(const EReportGenerator& report, const XYSeries::EXYSeries& hydrograph,
                              const std::string& kind) {
  double timeToPeak = 0.0;
  double peak = 0.0;
  double volume = 0.0;
  hydrograph.GetPeakAndVolume(timeToPeak, peak, volume);
  const std::string qualifier = kind.empty() ? std::string(" ") : " " + kind + " ";
  return "Peak" + qualifier + "Discharge: " + NumberText(report.Shown(peak, "cfs", "cms"), 3) +
         " " + report.Unit(kFlowUnit) + ", Time to Peak: " + NumberText(timeToPeak, 2) +
         " (min), Total" + qualifier +
         "Volume: " + NumberText(report.Shown(volume, "cfs", "cms"), 2) +
         (report.IsSI() ? " m^3" : " ft^3");
}

}  // namespace Report

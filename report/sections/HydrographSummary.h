// The summary line of a hydrograph that the rational method and detention basin
// sections print above its table.
#pragma once

#include <string>

#include "calcs/hydrology/HydrographResults.h"
#include "core/XYSeries.h"

namespace Report {

class EReportGenerator;

// "Peak <kind> Discharge: 100.000 cfs, Time to Peak: 10.00 min, Total <kind> Volume:
// 60000.00 ft^3" of a hydrograph of minutes and cfs: the summary's declared results, each as
// its line prints it, in the report's units.
std::string HydrographSummary(const EReportGenerator& report, const XYSeries::EXYSeries& hydrograph,
                              const HydrographResults::Summary& summary);

}  // namespace Report

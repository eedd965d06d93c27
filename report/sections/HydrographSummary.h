// The summary line of a hydrograph that the rational method and detention basin
// sections print above its table.
#pragma once

#include <string>

#include "core/XYSeries.h"

namespace Report {

class EReportGenerator;

// "Peak <kind> Discharge: 100.000 cfs, Time to Peak: 10.00 (min), Total <kind> Volume:
// 60000.00 ft^3" of a hydrograph of minutes and cfs (without a kind, "Peak Discharge"
// and "Total Volume"). The volume is in ft^3, or m^3 in SI by the factor of cfs to cms.
std::string HydrographSummary(const EReportGenerator& report, const XYSeries::EXYSeries& hydrograph,
                              const std::string& kind);

}  // namespace Report

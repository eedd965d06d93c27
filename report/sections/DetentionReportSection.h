// The detention basin section: the basin's storage input by method, one block per
// outflow structure, the elevation-storage-discharge table, the inflow hydrograph with
// the initial storage, and the routed hydrograph with the storage at each time step.
#pragma once

#include "calcs/hydrology/DetentionCalcs.h"

namespace Report {

class EReportGenerator;

// Routes a copy of the basin quietly and prints what the copy then holds (two points
// of zero for a routing that fails); the basin itself is left as it was.
void WriteDetentionReport(EReportGenerator& report, const DetentionCalcs::EDetentionCalcs& basin);

// Files the section under the detention basin kind in the report's section table.
void RegisterDetentionReportSection();

}  // namespace Report

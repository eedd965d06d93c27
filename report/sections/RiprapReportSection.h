// The riprap section: the inputs and results of the structure type that the analysis
// designs, its riprap class and layout recommendations, the filter design under it, and
// the channel and weir that its hydraulic values come from.
#pragma once

#include "calcs/protection/RiprapCalcs.h"

namespace Report {

class EReportGenerator;

// Computes a copy of the analysis quietly and prints what the copy then holds (0 after a
// failed computation); the analysis and the project's channels and weirs are left as they
// were.
void WriteRiprapReport(EReportGenerator& report, const RiprapCalcs::ERiprapCalcs& riprap);

// Files the section under the riprap kind in the report's section table.
void RegisterRiprapReportSection();

}  // namespace Report

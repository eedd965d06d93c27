// The curb and gutter section: the gutter's inputs and results and, unless the analysis
// is gutter-only, the inlet's. The rational method section prints the gutter of a time
// of concentration's curb and gutter through it too.
#pragma once

#include "calcs/channel/CurbCalcs.h"

namespace Report {

class EReportGenerator;

// Recomputes a copy of the calculator quietly and prints what the copy then holds (0
// after a failed computation); the calculator itself is left as it was.
void WriteCurbReport(EReportGenerator& report, const CurbCalcs::ECurbCalcs& curb);

// Files the section under the curb and gutter kind in the report's section table.
void RegisterCurbReportSection();

}  // namespace Report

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
// The same section of a gutter that the caller computed at a flow of its own computing (the
// rational method's): that flow prints among the inputs as a computed flow, at the decimals
// its own result prints with, never as a typed value.
void WriteCurbReportAtComputedFlow(EReportGenerator& report, const CurbCalcs::ECurbCalcs& curb,
                                   int flowDecimals);

// Files the section under the curb and gutter kind in the report's section table.
void RegisterCurbReportSection();

}  // namespace Report

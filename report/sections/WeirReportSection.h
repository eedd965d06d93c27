// The weir section: weir type, coefficient, crest length and the given and computed
// flow or head. The riprap section prints the weir of an embankment through it too.
#pragma once

#include "calcs/channel/WeirCalcs.h"

namespace Report {

class EReportGenerator;

// Recomputes a copy of the weir quietly and prints what the copy then holds; the weir
// itself is left as it was.
void WriteWeirReport(EReportGenerator& report, const WeirCalcs::EWeirCalcs& weir);

// Files the section under the weir kind in the report's section table.
void RegisterWeirReportSection();

}  // namespace Report

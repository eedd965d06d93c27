// The channel lining section: the inputs of the lining type in use, its safety factors,
// the channel's flow at the lining's n, Manning's n, the shears on the channel bottom,
// sides and bend with their verdicts, a gabion's layout recommendations, and the channel
// the lining lies in.
#pragma once

#include "calcs/protection/LiningCalcs.h"

namespace Report {

class EReportGenerator;

// Hands the channel over to a copy of the analysis, computes the copy as the dialog does
// and prints what it then holds, with the channel's flow at the lining's n; a computation
// that fails prints its reason in place of the results. The analysis and the project's
// channels are left as they were.
void WriteLiningReport(EReportGenerator& report, const LiningCalcs::ELiningCalcs& lining);

// Files the section under the channel lining kind in the report's section table.
void RegisterLiningReportSection();

}  // namespace Report

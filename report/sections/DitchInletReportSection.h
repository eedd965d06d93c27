// The median or ditch drop-inlet section: the channel that carries the approach flow (a
// whole channel section), the inlet's data and what was computed for it.
#pragma once

#include "calcs/channel/DitchInletCalcs.h"

namespace Report {

class EReportGenerator;

// Recomputes a copy of the drop inlet, on a copy of the channel it uses, quietly and
// prints what the copy then holds (0 after a failed computation); neither the drop inlet
// nor a project channel is changed.
void WriteDitchInletReport(EReportGenerator& report,
                           const DitchInletCalcs::EDitchInletCalcs& inlet);

// Files the section under the drop-inlet kind in the report's section table.
void RegisterDitchInletReportSection();

}  // namespace Report

// The horizontal-grade inlet section: the rational-method inputs of the strip that
// drains to the curb, and the inlet perimeter, spacing, discharge and travel time.
#pragma once

#include "calcs/channel/NoSlopeInletCalc.h"

namespace Report {

class EReportGenerator;

// Computes a copy of the inlet and prints what the copy then holds (results 0 when its
// input fails the check); the inlet itself is left as it was.
void WriteNoSlopeInletReport(EReportGenerator& report, const NoSlopeCalc::ENoSlopeCalc& inlet);

// Files the section under the horizontal-grade inlet kind in the report's section table.
void RegisterNoSlopeInletReportSection();

}  // namespace Report

// The rock and sediment gradation section: each gradation of the analysis with its
// inputs, result table and D-values (a riprap class with its two range curves, an image
// gradation with its photographs' settings), then the measurements: the transects of
// each particle count and the particles of each photograph.
#pragma once

#include "calcs/gradation/WolmanCountCalcs.h"

namespace Report {

class EReportGenerator;

// Computes a copy of the analysis quietly and prints what the copy then holds; the
// analysis itself is left as it was.
void WriteGradationReport(EReportGenerator& report,
                          const WolmanCountCalcs::EWolmanCountCalcs& analysis);

// Files the section under the rock and sediment gradation kind in the report's section
// table.
void RegisterGradationReportSection();

}  // namespace Report

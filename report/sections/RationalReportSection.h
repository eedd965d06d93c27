// The rational method section: the inputs and the peak flow; with an IDF curve, the
// curve's data, equation and intensity and how the time of concentration was found
// (with the section of the channel or gutter of its channel-flow segment); and the
// runoff hydrograph with its peak, time to peak, volume and points.
#pragma once

#include "calcs/hydrology/RationalCalcs.h"

namespace Report {

class EReportGenerator;

// Recomputes a copy of the analysis quietly, rebuilds the copy's hydrograph (its storm
// duration taken as the time of concentration when none is given) and prints what the
// copy then holds; the analysis and the calculators it reads are left as they were.
void WriteRationalReport(EReportGenerator& report, const RationalCalcs::ERationalCalcs& rational);

// Files the section under the rational method kind in the report's section table.
void RegisterRationalReportSection();

}  // namespace Report

// The filter design of the riprap section: the riprap layer, the filter layers from the
// top down and the native soil, each with its gradation curve as a table and its verdicts.
#pragma once

#include "calcs/protection/FilterCalcs.h"

namespace Report {

class RiprapLines;

// Prints nothing for a design without filter layers.
void WriteRiprapFilter(RiprapLines& lines, RiprapCalcs::FilterCalcs::EFilterCalcs& filter);

}  // namespace Report

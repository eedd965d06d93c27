// The input parameters of the riprap section: the block of the analysis's structure type.
#pragma once

#include "calcs/protection/RiprapCalcs.h"

namespace Report {

class RiprapLines;

// The inputs of the structure type in use; the check dams, the bendway weirs and a type
// outside the list have none. They print as their dialog fields show them, an input taken
// from the channel or weir with what that source now gives beside it where that differs.
void WriteRiprapInputs(RiprapLines& body, RiprapCalcs::ERiprapCalcs& riprap);

}  // namespace Report

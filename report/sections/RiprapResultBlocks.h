// The result parameters and layout recommendations of the riprap section, by structure
// type.
#pragma once

#include "calcs/protection/RiprapCalcs.h"

namespace Report {

class RiprapLines;

// The result lines of the structure type in use; none for the check dams, the bendway
// weirs and a type outside the list.
void WriteRiprapResults(RiprapLines& lines, RiprapCalcs::ERiprapCalcs& riprap);

// Whether the structure type has layout recommendations: all but the embankment, the
// check dams and the bendway weirs.
bool HasRiprapLayout(int structureType);
// The layout lines of a type that has them.
void WriteRiprapLayout(RiprapLines& lines, RiprapCalcs::ERiprapCalcs& riprap);

}  // namespace Report

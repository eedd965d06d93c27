// The results of a drop inlet as the rows of its results table, and which of its cases
// the stored results describe, which the report follows too.
#pragma once

#include <vector>

#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/channel/DitchInletResults.h"
#include "core/ResultRow.h"

namespace DitchInletCalcs {

// Whether the results are those of a grate in a sag: the inlet is in a sag, or the block
// is computed (which ponds the flow over the grate).
bool ShowsSagResults(const EDitchInletCalcs& inlet);
// Whether the block's results follow the sag results: the block flag on grade. In a sag
// the block's values are computed but not shown.
bool ShowsBlockResults(const EDitchInletCalcs& inlet);
// Whether an inlet on grade has an approach velocity that reaches the grate's
// splash-over velocity, so that water splashes over it.
bool HasSplashOverWarning(const EDitchInletCalcs& inlet);

// Whether the grate on grade takes the ditch's shape read from a cross section, which the
// results then name.
bool ShowsDitchShapeRead(const EDitchInletCalcs& inlet);

// The results that the calculator holds, as their declarations show them in the unit system:
// in a sag (or with the block) the perimeters, areas, depth, top width and flow type, on
// grade with the block then its velocity head, depth, energy, height and the freeboard
// advice; on grade without it the intercepted and bypass flows and the velocities (bold,
// with a warning, when water splashes over the grate), the banks read from a cross section
// and the cross slope of a grate narrower than the bottom; the efficiency in every case.
std::vector<ZovCalcs::EResultRow> DitchInletResultRows(const EDitchInletCalcs& inlet, bool si);

}  // namespace DitchInletCalcs

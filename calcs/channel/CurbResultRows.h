// The inlet results of a curb and gutter analysis as the rows of its results table, and
// the label of the controlling depth of an inlet in a sag, which the report prints too.
#pragma once

#include <string>
#include <vector>

#include "calcs/channel/CurbCalcs.h"
#include "core/ResultRow.h"

namespace CurbCalcs {

// Where the depth at a sag inlet stands: at the centre of a grate (grate, equal-length
// combination), else at the curb face; the weir depth of a depressed opening is measured
// above the normal cross-slope, upstream of the local depression.
std::string SagDepthLabel(const ECurbCalcs& curb);

// Whether the approach velocity reaches the splash-over velocity of the grate of an
// inlet on grade, so that water splashes over it.
bool HasSplashOverWarning(const ECurbCalcs& curb);

// A warning when the water ponded at an inlet in a sag spreads wider than the widest
// spread the analysis takes: no such road drains this flow through the inlet. Empty
// otherwise.
std::string SagSpreadWarning(const ECurbCalcs& curb);

// Whether the efficiency, and in a sag the depth and the spread, are results to show: not
// beside the sag's spread warning, which says the inlet does not drain the flow that an
// efficiency of 1 would have it take whole (the depth and spread it ponds to are no design
// values either).
bool ShowsEfficiency(const ECurbCalcs& curb);

// The inlet results that the calculator holds, three decimals, converted to SI when si
// is set: on grade the intercepted and bypass flows, the velocities and the efficiency
// (with Eo' for a grate in a gutter of its own cross-slope, and a warning when water
// splashes over the grate); in a sag the weir lengths, orifice areas, depth, spread,
// flow type and efficiency, with the sag's spread warning in place of the depth, the
// spread and the efficiency.
std::vector<ZovCalcs::EResultRow> CurbResultRows(const ECurbCalcs& curb, bool si);

}  // namespace CurbCalcs

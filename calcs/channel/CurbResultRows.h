// The results of a curb and gutter analysis that its dialog shows and its report prints, read
// from their declarations (CurbResults.h): which of them an analysis's case shows, and the
// inlet's as the rows of the dialog's results table.
#pragma once

#include <string>
#include <vector>

#include "calcs/channel/CurbCalcs.h"
#include "calcs/channel/CurbResults.h"
#include "core/ResultRow.h"

namespace CurbCalcs {

// The depth at a sag inlet, declared where it stands: at the centre of a grate (grate,
// equal-length combination), else at the curb face; the weir depth of a depressed opening is
// measured above the normal cross-slope, upstream of the local depression.
const CurbResult& SagDepth(const ECurbCalcs& curb);

// Whether the approach velocity reaches the splash-over velocity of the grate of an
// inlet on grade, so that water splashes over it.
bool HasSplashOverWarning(const ECurbCalcs& curb);

// A warning when the water ponded at an inlet in a sag spreads wider than the widest
// spread the analysis takes: no such road drains this flow through the inlet. Empty
// otherwise.
std::string SagSpreadWarning(const ECurbCalcs& curb);

// The notes on the results that the relations put beyond every real channel: a gutter's
// velocity faster than any water runs (a gutter's n far below any real one). The dialog's
// results table, the report and a compute with messages (a batch run's) say them.
std::vector<std::string> BeyondEveryChannelNotes(const ECurbCalcs& curb, bool si);

// What a compute with messages says beside its results: the sag's spread warning and the
// notes above, as the dialog and the report show them.
std::vector<std::string> ResultNotes(const ECurbCalcs& curb, bool si);

// Whether the efficiency, and in a sag the depth and the spread, are results to show: not
// beside the sag's spread warning, which says the inlet does not drain the flow that an
// efficiency of 1 would have it take whole (the depth and spread it ponds to are no design
// values either).
bool ShowsEfficiency(const ECurbCalcs& curb);

// The gutter's results after the computed one of flow and spread: the depression, the area of
// flow, Eo and the depth at the curb.
std::vector<const CurbResult*> GutterResults();

// The inlet's results before its flow type (in a sag) and its efficiency: on grade Eo' (a
// grate in a gutter of its own cross-slope), the intercepted and bypass flows, the approach
// velocity and a grate's splash-over velocity; in a sag the perimeters and areas, then the
// depth and the spread unless the sag's spread warning stands in their place.
std::vector<const CurbResult*> InletResults(const ECurbCalcs& curb);

// The inlet results that the calculator holds as their declarations show them, converted to
// SI when si is set: the inlet's results above (on grade the velocities bold when water
// splashes over the grate), in a sag the spread warning where it holds and the flow type,
// the efficiency where it shows, on grade the splash-over warning where it holds, and the
// notes on results beyond every real channel.
std::vector<ZovCalcs::EResultRow> CurbResultRows(const ECurbCalcs& curb, bool si);

}  // namespace CurbCalcs

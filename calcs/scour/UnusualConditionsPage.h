// The special-condition scour page of the bridge scour dialog: the inputs of the
// selected case (pier scour with a coarse bed or in cohesive materials, contraction
// scour in pressure flow) and its results, laid out for the component's current state.
// The outcomes below are shared with the report.
#pragma once

#include <string>
#include <vector>

#include "calcs/scour/BSCUnusualConditions.h"
#include "calcs/scour/ScourPageRows.h"

namespace BridgeScour {

// Computes the component, then lays out what it holds.
EScourPage SpecialPageRows(EBSCSpecial& special, bool si);

// The message naming the first input outside its range, as the page names it; empty when
// every input lies in its range.
std::string SpecialRangeProblem(const EBSCSpecial& special, bool si);
// Notes each input read outside its range, kept as read.
void NoteSpecialOutOfRange(const EBSCSpecial& special);

// Stores a number typed into the row (SI entries converted) in the input the row edits,
// also into the component's contraction component where that holds the same value, or the
// option picked in the pier shape list. A D50 below the case's limit is stored only when
// the user agrees. True when the row edits.
bool EditSpecialPage(EBSCSpecial& special, const EScourPageRow& row, const double* number,
                     long option, bool si);

// The note of the D50 row: the case's lower limit, 2 decimals, in ft or m.
std::string SpecialD50RangeText(const EBSCSpecial& special, bool si);

// The pressure flow's contraction is clear water, as its last computation found.
bool SpecialIsClearWater(const EBSCSpecial& special);
// Why the input check refuses input that is all given (every value it needs above 0),
// as a warning for the page; empty while input is missing or the check passes.
std::string SpecialInputRefusal(const EBSCSpecial& special);
// A coarse bed whose gradation coefficient, once computed, is below the equation's range.
std::vector<std::string> SpecialGradationWarnings(const EBSCSpecial& special);
// The computed depths of the case that lie beyond every real channel, named as the page names
// them (ScourResultNotes.h); for a computed component.
std::vector<std::string> SpecialResultNotes(const EBSCSpecial& special, bool si);

}  // namespace BridgeScour

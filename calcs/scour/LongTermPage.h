// The long-term degradation page of the bridge scour dialog: the inputs that the method
// and slope equation need, and the armoring and equilibrium-slope results, laid out for
// the component's current state.
#pragma once

#include <string>
#include <vector>

#include "calcs/scour/BSClongTerm.h"
#include "calcs/scour/ScourPageRows.h"

namespace BridgeScour {

// Computes the component, then lays out what it holds.
EScourPage LongTermPageRows(EBSClongTerm& longTerm, bool si);

// The message naming the first input outside its range, as the page names it; empty when
// every input lies in its range.
std::string LongTermRangeProblem(const EBSClongTerm& longTerm, bool si);
// Notes each input read outside its range, kept as read.
void NoteLongTermOutOfRange(const EBSClongTerm& longTerm);

// Stores a number typed into the row (SI entries converted) in the input the row edits, or
// the option picked in the slope equation or armor thickness factor list. True when the
// row edits.
bool EditLongTermPage(EBSClongTerm& longTerm, const EScourPageRow& row, const double* number,
                      long option, bool si);

// Toggles the row's switch; true when it is one.
bool ToggleLongTermPage(EBSClongTerm& longTerm, const EScourPageRow& row);

// Why the input check refuses input that is all given (every value it needs above 0),
// as a warning for the page; empty while input is missing or the check passes.
std::string LongTermInputRefusal(const EBSClongTerm& longTerm);
// A D50 too large for the sand-bed equation of sediment transport equal to supply.
std::vector<std::string> LongTermD50Warnings(const EBSClongTerm& longTerm);

}  // namespace BridgeScour

// The contraction scour page of the bridge scour dialog: the approach inputs, the scour
// condition, the inputs of the condition's method (or of both), and the results with
// the armoring check, laid out for the component's current state.
#pragma once

#include <string>
#include <vector>

#include "calcs/scour/BSCContraction.h"
#include "calcs/scour/ScourPageRows.h"

namespace BridgeScour {

// Computes the component, then lays out what it holds.
EScourPage ContractionPageRows(EBSCContraction& contraction, bool si);

// Stores a number typed into the row (SI entries converted) in the input the row edits; a
// D50 below the method's limit is stored only when the user agrees. True when the row edits.
bool EditContractionPage(EBSCContraction& contraction, const EScourPageRow& row,
                         const double* number, bool si);

// The message naming the first input outside its range, as the page names it; empty when
// every input lies in its range.
std::string ContractionRangeProblem(const EBSCContraction& contraction, bool si);
// Notes each input read outside its range, kept as read.
void NoteContractionOutOfRange(const EBSCContraction& contraction);

// The note of the D50 row.
std::string ContractionD50RangeText(const EBSCContraction& contraction, bool si);
// A D50 given below the method's limit.
std::vector<std::string> ContractionD50Warnings(const EBSCContraction& contraction);
// The computed depths and velocities of the methods run that lie beyond every real channel,
// named as the page names them (ScourResultNotes.h); for a computed component.
std::vector<std::string> ContractionResultNotes(const EBSCContraction& contraction, bool si);

}  // namespace BridgeScour

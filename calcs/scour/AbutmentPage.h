// The abutment scour page of the bridge scour dialog: the abutment type and embankment,
// the inputs of the selected method (or of all three), and the results of each method,
// laid out for the component's current state.
#pragma once

#include <string>
#include <vector>

#include "calcs/scour/BSCAbutment.h"
#include "calcs/scour/ScourInputs.h"
#include "calcs/scour/ScourPageRows.h"

namespace BridgeScour {

// Computes the component, then lays out what it holds.
EScourPage AbutmentPageRows(EBSCAbutment& abutment, bool si);

// Stores a number typed into the row (SI entries converted) in the input the row edits, or
// the option picked in the abutment type list. An angle outside (0, 180) degrees is refused
// with a message; a D50 below the method's limit is stored only when the user agrees.
// True when the row edits.
bool EditAbutmentPage(EBSCAbutment& abutment, const EScourPageRow& row, const double* number,
                      long option, bool si);

// Toggles the row's switch; true when it is one.
bool ToggleAbutmentPage(EBSCAbutment& abutment, const EScourPageRow& row);

// The message naming the first input outside its range, as the page names it; empty when
// every input lies in its range.
std::string AbutmentRangeProblem(const EBSCAbutment& abutment, bool si);
// Notes each input read outside its range, kept as read.
void NoteAbutmentOutOfRange(const EBSCAbutment& abutment);

// The upstream unit discharge q1 as the page's row names it for the scour condition the
// computed component is in.
const AbutmentInput& AbutmentUnitDischargeUpstreamInput(const EBSCAbutment& abutment);

// The note of the D50 row.
std::string AbutmentD50RangeText(const EBSCAbutment& abutment, bool si);
// The method that the length/depth ratio suggests instead of the one chosen, naming the ratio,
// the depth it was taken with and the bound it was held to.
std::vector<std::string> AbutmentMethodWarnings(const EBSCAbutment& abutment, bool si);
// A D50 given below the NCHRP method's limit.
std::vector<std::string> AbutmentD50Warnings(const EBSCAbutment& abutment);
// The computed depths and velocities of the methods run that lie beyond every real channel,
// named as the page names them (ScourResultNotes.h); for a computed component.
std::vector<std::string> AbutmentResultNotes(const EBSCAbutment& abutment, bool si);

// What the length/depth ratio of each method must be.
inline constexpr const char* kFroehlichRatioNote =
    "Froehlich's Method is appropriate if ratio is 25 or less";
inline constexpr const char* kHireRatioNote =
    "The HIRE Method is appropriate if ratio is greater than 25";

}  // namespace BridgeScour

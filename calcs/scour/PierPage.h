// The pier scour page of the bridge scour dialog: the pier, pile cap, pile group and bed
// inputs of the selected method (or of HEC-18 and Florida DOT together), and each
// method's results, laid out for the component's current state. The outcomes below are
// shared with the report.
#pragma once

#include <string>
#include <vector>

#include "calcs/scour/BSCPier.h"
#include "calcs/scour/ScourPageRows.h"

namespace BridgeScour {

// Computes the component, then lays out what it holds.
EScourPage PierPageRows(EBSCPier& pier, bool si);

// The refusal of an input outside its range among those the method shows (the pier's
// own check first), naming the row; empty when there is none.
std::string PierRangeProblem(const EBSCPier& pier, bool si);
// Notes each such input read outside its range, kept as read.
void NotePierOutOfRange(const EBSCPier& pier);

// Stores a number typed into the row (SI entries converted) in the input the row edits, or
// the option picked in a list. Pier sizes, depths, velocities and counts must be above 0
// and an angle at least 0 (refused with a message otherwise); the pile cap height takes
// any sign; a D50 outside the Florida DOT limits is stored only when the user agrees.
// True when the row edits.
bool EditPierPage(EBSCPier& pier, const EScourPageRow& row, const double* number, long option,
                  bool si);

// Toggles the row's switch; true when it is one.
bool TogglePierPage(EBSCPier& pier, const EScourPageRow& row);

// The note of the D50 row: both limits of the method, 2 decimals, in ft or m.
std::string PierD50RangeText(const EBSCPier& pier, bool si);
// A D50 given outside the method's limits.
std::vector<std::string> PierD50Warnings(const EBSCPier& pier);
// The dune heights of the bed condition, in feet or metres.
std::string DuneHeightNote(int bedCondition, bool si);

// A group of cylinders at an angle of attack: its spacing and columns replace the pier
// length (above 0.01 degrees, as the component takes it).
bool IsSkewedCylinderGroup(const EBSCPier& pier);
// The pile cap lies in the bed (h0 ≤ 0), as the last input check found.
bool IsPileCapInBed(const EBSCPier& pier);
// The methods gave a scour depth.
bool Hec18Succeeded(const EBSCPier& pier);
bool ComplexSucceeded(const EBSCPier& pier);
bool FloridaDotSucceeded(const EBSCPier& pier);
// The scour depths of the methods run that lie beyond every real channel, named as the page
// names them (ScourResultNotes.h); for a computed component.
std::vector<std::string> PierResultNotes(const EBSCPier& pier, bool si);

// What stands in place of the Florida DOT results when the method did not succeed.
inline constexpr const char* kFloridaDotDoesNotApply =
    "Warning: the Florida DOT method does not apply to these inputs";

}  // namespace BridgeScour

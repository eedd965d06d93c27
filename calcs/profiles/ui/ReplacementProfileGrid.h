// A culvert replacement profile in a parameter / value / units grid: its name and its
// four thresholds, shown in SI when the row helpers' SI flag is set, and an edited cell
// taken back into the profile in U.S. customary units.
#pragma once

#include "calcs/profiles/ReplacementProfile.h"

class CSpreadSheetTavik;

namespace Profiles {

// Rebuilds the grid to show the profile; every value cell read-only when asked.
void FillReplacementProfileGrid(CSpreadSheetTavik& grid, const EReplacementProfile& profile,
                                bool readOnly);
// Takes the edited value cell (column 1) of the row into the profile: true when a field
// was changed, after which the caller refills the grid. An emptied cell, a negative value
// and a size beyond a whole number of inches change nothing. Typed sizes are whole inches:
// in SI the millimetres are rounded to the nearest inch (so that a shown 914 mm stores
// 36 in again), in U.S. units the inches are truncated.
bool ReadReplacementProfileGridCell(int row, int column, CSpreadSheetTavik& grid,
                                    EReplacementProfile& profile);

}  // namespace Profiles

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
// was changed, after which the caller refills the grid. An emptied cell changes nothing; a
// value outside its range, a size that is no whole number of inches and a minimum
// manned-entry size below the maximum small-pipe size are refused, naming the field, and
// change nothing. In SI a size within half a millimetre of whole inches is taken as those
// inches (a shown 914 mm stores 36 in again).
bool ReadReplacementProfileGridCell(int row, int column, CSpreadSheetTavik& grid,
                                    EReplacementProfile& profile);

}  // namespace Profiles

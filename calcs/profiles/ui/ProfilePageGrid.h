// The three-column grid (parameter, value, units) on which the profile grids show a
// profile's name, a replacement profile or a riprap class.
#pragma once

class CSpreadSheetTavik;

namespace Profiles {

// Empties the grid and sets it up with `rows` rows, the header row included, and sets the
// row helpers' column count to match.
void StartProfilePageGrid(CSpreadSheetTavik& grid, int rows);

}  // namespace Profiles

// The three-column grid (parameter, value, units) on which the profile grids show a
// profile's name, a replacement profile or a riprap class.
#pragma once

#include <string>

class CSpreadSheetTavik;

namespace Profiles {

// Empties the grid and sets it up with `rows` rows, the header row included, and sets the
// row helpers' column count to match.
void StartProfilePageGrid(CSpreadSheetTavik& grid, int rows);
// Tells the user why a cell's edit was refused, once the grid's editor has closed.
void RefuseCellEdit(CSpreadSheetTavik& grid, const std::string& message);

}  // namespace Profiles

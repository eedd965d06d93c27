// The bend radius that stands for a straight reach (999999999 ft), as a grid row shows it: in
// the words the paper prints in its place, never as the large number, in either unit system.
// A row left alone stores nothing; those words typed store that radius exactly, and any radius
// typed is taken as a number.
#pragma once

#include "calcs/protection/RiprapRevetment.h"
#include "core/ShownQuantity.h"
#include "kit/GridRowHelpers.h"

class CSpreadSheetTavik;

namespace StraightReachRow {

// Names the radius of a straight reach, as shown, in the value cell of the row.
void NameShownStraightRadius(CSpreadSheetTavik& grid, int row, double shown);

// The row of the declared radius shows a straight reach in words.
template <typename Declared>
void ShowStraightReachInWords(CSpreadSheetTavik& grid, int row, const Declared& radius) {
  NameShownStraightRadius(
      grid, row,
      KeywordCards::ShownOf(radius, RiprapCalcs::ERiprapRevetment::kStraightRadius, GridUnitsSI));
}

// Whether the value cell of the row shows a straight reach in words: the radius to store is
// then the straight reach's, exactly.
bool ShowsStraightReach(CSpreadSheetTavik& grid, int row);

}  // namespace StraightReachRow

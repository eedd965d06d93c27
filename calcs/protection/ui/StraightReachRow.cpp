/*
 * Writes and recognises the words for a straight reach in a row's value cell, column 1. A missing
 * cell, or one that is not a CGridCellFltCtrl, is left alone by the first function and gives false
 * from the second.
 */
#include "calcs/protection/ui/StraightReachRow.h"

#include "report/sections/RiprapReportTexts.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"

namespace StraightReachRow {

void NameShownStraightRadius(CSpreadSheetTavik& grid, int row, double shown) {
  if (auto* cell = dynamic_cast<CGridCellFltCtrl*>(grid.GetCell(row, 1))) {
    cell->NameValue(shown, Report::RiprapTexts::kStraightReachText);
  }
}

bool ShowsStraightReach(CSpreadSheetTavik& grid, int row) {
  const auto* cell = dynamic_cast<const CGridCellFltCtrl*>(grid.GetCell(row, 1));
  return cell != nullptr && cell->ShowsValueName();
}

}  // namespace StraightReachRow

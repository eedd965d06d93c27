// A riprap class in parameter grids: the short summary that the riprap and filter grids
// append, the eight limit sizes, and the class grid of the profile dialog with its cell reader and
// its buttons that open a limit curve in the x/y series editor. Every row is added with the grid
// row helpers, so the caller sets their column count and SI flag first (the class grid sets its own
// column count).
#pragma once

#include <vector>

#include "calcs/profiles/RiprapClass.h"

class CSpreadSheetTavik;
class QWidget;

namespace Profiles {

// Rows the summary needs including the grid's header row: 8, or 7 without a name.
int GetRiprapClassSummaryRowCount(const ERiprapClass& riprapClass);
// The read-only summary after `row`: sub-section, name (when there is one), order and
// the average D15, D50, D85 and D100.
void AddRiprapClassSummaryRows(CSpreadSheetTavik& grid, int& row, const ERiprapClass& riprapClass);

// The eight limit sizes, read-only rows "D15 Lower", "D15 Upper" to "D100 Upper" after
// `row`: the lower limit from the lower curve, the upper from the upper curve.
void AddRiprapClassRangeRows(CSpreadSheetTavik& grid, int& row, const ERiprapClass& riprapClass);

// Rows of the class grid, header included: 14 for any class.
int GetRiprapClassGridRowCount(const ERiprapClass& riprapClass);
// Rebuilds the grid as the class grid: name, order, the two curve buttons ("View ..."
// when read-only, else "Edit ..."), then the limit sizes as results.
void FillRiprapClassGrid(CSpreadSheetTavik& grid, const ERiprapClass& riprapClass, bool readOnly);
void AddRiprapClassGridRows(CSpreadSheetTavik& grid, int& row, const ERiprapClass& riprapClass,
                            bool readOnly);
// Takes the edited name or order cell of the row into the class. A blank name, an order
// outside its range or one that another class holds (takenOrders) is refused, naming the
// field, and changes nothing. Always false: the caller refills the grid after every edit.
bool ReadRiprapClassGridCell(int row, CSpreadSheetTavik& grid, ERiprapClass& riprapClass,
                             const std::vector<int>& takenOrders = {});
// The curve button of the row was pressed: the x/y series editor opens on a copy of that
// curve (view only when read-only), refusing a typed size or percent outside its range and,
// on OK, a curve that breaks the rules of a gradation curve or lies on the wrong side of the
// class's other limit; OK on an editable curve stores the edit, anything else leaves the
// class as it was. A row without a curve button does nothing.
void EditRiprapClassCurve(int row, const CSpreadSheetTavik& grid, ERiprapClass& riprapClass,
                          bool readOnly, QWidget* parent = nullptr);

}  // namespace Profiles

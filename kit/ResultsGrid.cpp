#include "kit/ResultsGrid.h"

#include <QHeaderView>
#include <algorithm>

#include "core/NumberFormat.h"
#include "kit/GridRowHelpers.h"
#include "tavikutil/SpreadSheetTavik.h"

namespace {

constexpr int kResultColumns = 3;
// Rows of one line of text (pixels), so that a dialog's results fit without scrolling.
constexpr int kResultRowHeight = 22;
// Digit budget of a double in a grid cell.
constexpr int kCellDigits = 15;

void SetUpColumns(CSpreadSheetTavik& grid, int rows) {
  grid.SetColumnCount(kResultColumns);
  grid.SetRowCount(rows);
  grid.SetFixedRowCount(1);
  grid.SetFixedColumnCount(0);
  grid.SetDefaultRowHeight(kResultRowHeight);
  for (int row = 0; row < rows; ++row) {
    grid.SetRowHeight(row, kResultRowHeight, false);
  }
  grid.SetItemText(0, 0, "Parameter");
  grid.SetItemText(0, 1, "Value");
  grid.SetItemText(0, 2, "Unit");
}

}  // namespace

void ShowResultsHeading(CSpreadSheetTavik& grid) {
  SetUpColumns(grid, 1);
  grid.resizeColumnsToContents();
}

void StartResultsGrid(CSpreadSheetTavik& grid, int resultRows) {
  SetUpColumns(grid, resultRows + 1);
}

void SetResultText(CSpreadSheetTavik& grid, int row, const std::string& parameter,
                   const std::string& value, const std::string& units) {
  SetGridCellReadOnlyText(grid, row, 0, parameter, GridLabelColor);
  SetGridCellReadOnlyText(grid, row, 1, value, GridReadOnlyColor);
  SetGridCellReadOnlyText(grid, row, 2, units, GridLabelColor);
}

void SetResultValue(CSpreadSheetTavik& grid, int row, const std::string& parameter, double stored,
                    const DisplayUnit& unit, int decimals) {
  SetResultText(grid, row, parameter,
                FormatFloatText(ToShown(stored, unit), decimals, kCellDigits, 0), ShownUnits(unit));
}

void FitResultsColumns(CSpreadSheetTavik& grid, const std::vector<int>& widths) {
  grid.resizeColumnsToContents();
  for (int column = 0; column < grid.GetColumnCount() && column < static_cast<int>(widths.size());
       ++column) {
    grid.setColumnWidth(column, std::max(grid.columnWidth(column), widths[column]));
  }
  // The unit column takes what is left of the grid's width.
  grid.horizontalHeader()->setStretchLastSection(true);
  grid.viewport()->update();
}

/*
 * Fills a three-column results grid with a heading in row 0 and results from row 1 on. A filling
 * starts by sizing and blanking the grid, then sets the rows as text, then fits the columns, and
 * adds notes that span the columns last. The order matters: fitting measures the texts present,
 * and a note's height depends on the fitted widths. ShowResultRows runs the whole sequence; a
 * dialog that sets rows itself has to keep to it.
 */
#include "kit/ResultsGrid.h"

#include <QFontMetrics>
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
constexpr int kBold = 700;
// Room that a cell's text leaves to the cell's edges (pixels).
constexpr int kCellMargins = 8;

void SetUpColumns(CSpreadSheetTavik& grid, int rows) {
  // The grid is reused: a note's span from an earlier filling would otherwise hide the value and
  // unit cells of a result now in that row.
  grid.clearSpans();
  grid.SetColumnCount(kResultColumns);
  grid.SetRowCount(rows);
  grid.SetFixedRowCount(1);
  grid.SetFixedColumnCount(0);
  grid.SetDefaultRowHeight(kResultRowHeight);
  // Each row is set explicitly, since a wrapped note may have left one taller than the default.
  for (int row = 0; row < rows; ++row) {
    grid.SetRowHeight(row, kResultRowHeight, false);
  }
  // No text of an earlier filling stays to widen a column as the new one is fitted.
  for (int row = 1; row < rows; ++row) {
    for (int column = 0; column < kResultColumns; ++column) {
      grid.SetItemText(row, column, std::string());
    }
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
  // Converted first, because the number of decimals is chosen from the number as shown and not
  // from the stored one.
  const double shown = ToShown(stored, unit);
  SetResultText(grid, row, parameter,
                FormatFloatText(shown, DecimalsShowingResult(shown, decimals), kCellDigits, 0),
                ShownUnits(unit));
}

void SetResultRow(CSpreadSheetTavik& grid, int row, const KeywordCards::ShownQuantity& result) {
  SetResultText(grid, row, result.label, KeywordCards::ResultNumber(result), result.unit);
}

void FitResultsColumns(CSpreadSheetTavik& grid, const std::vector<int>& widths) {
  grid.resizeColumnsToContents();
  for (int column = 0; column < grid.GetColumnCount() && column < static_cast<int>(widths.size());
       ++column) {
    // The given width is a minimum: with 80 given, a text needing 95 gets 95 and one needing 60
    // still gets 80. Columns past the end of the list keep their fitted width.
    grid.setColumnWidth(column, std::max(grid.columnWidth(column), widths[column]));
  }
  // The unit column takes what is left of the grid's width.
  grid.horizontalHeader()->setStretchLastSection(true);
  grid.viewport()->update();
}

void ShowResultRows(CSpreadSheetTavik& grid, const std::vector<ZovCalcs::EResultRow>& rows,
                    const std::vector<int>& widths) {
  StartResultsGrid(grid, static_cast<int>(rows.size()));
  const auto isNote = [](const ZovCalcs::EResultRow& row) {
    return row.value.empty() && row.unit.empty();
  };
  for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
    const ZovCalcs::EResultRow& result = rows[row - 1];
    // A note's text is held back here, so that the fit below doesn't stretch the first column to
    // its full length; the second pass puts it in.
    SetResultText(grid, row, isNote(result) ? std::string() : result.parameter, result.value,
                  result.unit);
    for (int column = 0; column < kResultColumns && result.bold; ++column) {
      grid.SetItemFontWeight(row, column, kBold);
    }
  }
  FitResultsColumns(grid, widths);
  for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
    const ZovCalcs::EResultRow& result = rows[row - 1];
    if (isNote(result)) {
      SetResultNote(grid, row, result.parameter, result.bold);
    }
  }
}

void SetResultNote(CSpreadSheetTavik& grid, int row, const std::string& note, bool bold) {
  // The width the note will span: the columns together, or the visible area where that is wider.
  const int rowWidth = std::max(grid.viewport()->width(), grid.horizontalHeader()->length());
  SetResultText(grid, row, std::string(), std::string(), std::string());
  grid.SetItemText(row, 0, note);
  grid.SetItemFormat(row, 0, GridFormat::kWordBreak);
  grid.setSpan(row, 0, 1, kResultColumns);
  for (int column = 0; column < kResultColumns && bold; ++column) {
    grid.SetItemFontWeight(row, column, kBold);
  }
  // Measured in the weight it is drawn in, since bold text is wider and may wrap onto more lines.
  QFont font = grid.font();
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  // The rectangle has no height of its own, so the result gives the height of the wrapped text. A
  // text 32 pixels high makes a row of 40; one of 14 or less keeps the standard 22.
  const QRect text = QFontMetrics(font).boundingRect(
      QRect(0, 0, rowWidth - kCellMargins, 0), Qt::TextWordWrap, QString::fromStdString(note));
  grid.SetRowHeight(row, std::max(kResultRowHeight, text.height() + kCellMargins), false);
}

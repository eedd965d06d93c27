/*
 * Draws a page's rows into the four-column grid and routes an edit or a click back to the page
 * that laid them out. FillGrid gets the rows from the virtual Layout, empties and resizes the
 * grid, adds the rows in order and last sizes the columns from the texts the cells then hold.
 * OnEndEdit and OnButtonClick hand a row to the virtual Edit and Toggle, whose defaults refuse it.
 * The unit system is read from the project anew for a layout or an edit.
 */
#include "calcs/scour/ui/BridgeScourPage.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>

#include "core/KorvaneProject.h"
#include "kit/GridRowHelpers.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"

using BridgeScour::EBridgeScourCalc;
using BridgeScour::EScourPage;
using BridgeScour::EScourPageRow;
using BridgeScour::PageRowKind;

namespace BridgeScourDlg {
namespace {

constexpr int kColumns = 4;
// The label and note columns grow to fit their texts up to this width; longer texts wrap.
constexpr int kWidestText = 420;
// Of a cell's width, what its margins and a list's drop arrow take.
constexpr int kCellMargins = 12;
constexpr int kDropArrow = 20;
// What a text that just fits its column may lose to rounding when it is wrapped.
constexpr int kRounding = 2;

// Section, sub-section and warning rows run across the whole grid.
bool RunsAcross(const EScourPageRow& row) {
  // kSectionWithNote is left out: its note needs the last column, so that row keeps separate cells
  // and takes part in the column fitting.
  return row.kind == PageRowKind::kSection || row.kind == PageRowKind::kSubsection ||
         row.kind == PageRowKind::kWarning;
}

// The page's widths, widened to show every value and unit, the label and note columns
// up to a limit; longer labels and notes wrap onto further lines of a taller row.
void FitColumns(CSpreadSheetTavik& grid, const EScourPage& page) {
  const QFontMetrics metrics(grid.font());
  // Starting from the page's own widths makes them the minimum: measuring can only widen a column.
  std::array<int, kColumns> widths = page.columnWidths;
  int row = 0;
  for (const EScourPageRow& shown : page.rows) {
    ++row;
    // A spanning text has the whole grid to itself; measured here, it would widen the label column
    // for nothing.
    if (RunsAcross(shown)) {
      continue;
    }
    for (int column = 0; column < kColumns; ++column) {
      const int extra = column == 1 && shown.kind == PageRowKind::kChoice ? kDropArrow : 0;
      const int text =
          metrics.horizontalAdvance(QString::fromStdString(grid.GetItemText(row, column)));
      widths[column] = std::max(widths[column], text + kCellMargins + extra);
    }
  }
  // Only labels and notes are capped; values and units keep the full width measured. With a page
  // width of 300, a label needing 500 gets 420 and one needing 200 stays at 300. A page width
  // above 420 still holds.
  for (const int column : {0, 3}) {
    widths[column] = std::max(page.columnWidths[column], std::min(widths[column], kWidestText));
  }
  // The widths must be final here, because the row heights below are worked out by wrapping the
  // texts to them.
  for (int column = 0; column < kColumns; ++column) {
    grid.setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
  }
  // A warning wraps across the whole grid: it names what to do, and that shows in full.
  QFont bold = grid.font();
  // A height measured in the regular font could come out a line short for bold text.
  bold.setBold(true);
  const QFontMetrics boldMetrics(bold);
  int across = 0;
  for (const int width : widths) {
    across += width;
  }
  row = 0;
  for (const EScourPageRow& shown : page.rows) {
    ++row;
    if (shown.kind == PageRowKind::kWarning) {
      grid.SetItemFormat(row, 0, GridFormat::kWordBreak);
      // Columns of 300, 140, 50 and 175 add up to 665, so the warning wraps at 653 once the
      // margins are off.
      const QRect wrapped = boldMetrics.boundingRect(
          QRect(0, 0, across - kCellMargins, 10 * grid.GetDefaultRowHeight()), Qt::TextWordWrap,
          QString::fromStdString(grid.GetItemText(row, 0)));
      grid.SetRowHeight(row, std::max(grid.GetDefaultRowHeight(), wrapped.height() + kCellMargins),
                        false);
    }
    if (RunsAcross(shown)) {
      continue;
    }
    // The taller of label and note decides the row's height, which stays at least the default.
    int height = grid.GetDefaultRowHeight();
    for (const int column : {0, 3}) {
      grid.SetItemFormat(row, column, GridFormat::kWordBreak);
      // A label 300 wide gives a column of 312 and is wrapped at 312 - 12 + 2 = 302. Without the 2
      // spare, rounding could break a text that fits and leave the row a line too tall.
      const QRect wrapped = metrics.boundingRect(
          QRect(0, 0, widths[column] - kCellMargins + kRounding, 10 * height), Qt::TextWordWrap,
          QString::fromStdString(grid.GetItemText(row, column)));
      height = std::max(height, wrapped.height() + kCellMargins);
    }
    grid.SetRowHeight(row, height, false);
  }
}

// On entry row is the last grid row filled; on return it is the new one. The cell lookup for a
// choice and the span set in FillGrid both rely on that.
void AddRow(CSpreadSheetTavik& grid, int& row, const EScourPageRow& shown) {
  switch (shown.kind) {
    case PageRowKind::kSection:
      AddGridSectionRow(grid, row, shown.label);
      break;
    case PageRowKind::kSectionWithNote:
      AddGridSectionRowWithNote(grid, row, shown.label, shown.note);
      break;
    case PageRowKind::kSubsection:
      AddGridSubsectionRow(grid, row, shown.label);
      break;
    case PageRowKind::kWarning:
      AddGridWarningRow(grid, row, shown.label);
      break;
    case PageRowKind::kValue: {
      // The helper converts the number it is given for display.
      double value = shown.value;
      AddGridValueRow(grid, row, shown.label, value, shown.usUnits, shown.siUnits, shown.note,
                      !shown.editable, shown.decimals);
      break;
    }
    case PageRowKind::kInput:
      AddGridShownRow(grid, row, shown.shown, shown.note, false);
      break;
    case PageRowKind::kResult:
      AddGridResultRow(grid, row, shown.shown, shown.note);
      break;
    case PageRowKind::kText:
      AddGridTextRow(grid, row, shown.label, shown.text, shown.note, true);
      break;
    case PageRowKind::kChoice: {
      AddGridChoiceRow(grid, row, shown.label, shown.options, shown.selected, shown.note);
      auto* cell = dynamic_cast<CGridCellCombo*>(grid.GetCell(row, 1));
      // With 4 options, a stored selection of -1 or 4 matches no entry; the cell then shows the
      // page's unlisted text, if it has one, in place of an option.
      const bool listed =
          shown.selected >= 0 && shown.selected < static_cast<int>(shown.options.size());
      if (!listed && !shown.unlisted.empty() && cell != nullptr) {
        cell->ShowUnlisted(shown.unlisted);
      }
      break;
    }
    case PageRowKind::kInteger:
      AddGridIntRow(grid, row, shown.label, &shown.integer, shown.note, false, "");
      break;
    case PageRowKind::kCheck:
      AddGridCheckRow(grid, row, shown.label, shown.checked, shown.note);
      break;
  }
}

}  // namespace

// Counting takes a full layout, which computes the component, so calc can change here just as in
// FillGrid. The 1 added is the header row.
int CBridgeScourPage::GetNumRows(EBridgeScourCalc& calc) const {
  return static_cast<int>(Layout(calc, KorvaneProject::EKorvaneProject::GetUnits()).rows.size()) +
         1;
}

EScourPage CBridgeScourPage::FillGrid(CSpreadSheetTavik& grid, EBridgeScourCalc& calc) const {
  // One layout serves the row count, the cells, the widths and the returned page, so the rows
  // handed back match the grid.
  EScourPage page = Layout(calc, KorvaneProject::EKorvaneProject::GetUnits());
  // The old rows and spans go first; a span left from the previous page would cover cells of the
  // new one.
  grid.SetRowCount(0);
  grid.clearSpans();
  grid.EnableCustomTabs(true);
  grid.SetColumnCount(kColumns);
  grid.SetRowCount(static_cast<int>(page.rows.size()) + 1);
  grid.SetFixedRowCount(1);
  // These two are not members of the page but state shared beyond it, so they are set on every
  // fill, before the header and the rows are written.
  GridColumnCount = kColumns;
  GridUnitsSI = KorvaneProject::EKorvaneProject::GetUnits();
  SetGridRowTexts(grid, 0, {"Parameter", "Value", "Units", "Notes"}, GridTextColor, true, false);
  int row = 0;
  for (const EScourPageRow& shown : page.rows) {
    AddRow(grid, row, shown);
    if (RunsAcross(shown)) {
      grid.setSpan(row, 0, 1, kColumns);
    }
  }
  // Has to come after all rows are added, since it reads the texts back from the cells.
  FitColumns(grid, page);
  return page;
}

bool CBridgeScourPage::OnEndEdit(EBridgeScourCalc& calc, const EScourPageRow& row,
                                 const double* number, long option) const {
  // A row without an input edits nothing, so the page's Edit is not even called for it.
  return row.input != nullptr &&
         Edit(calc, row, number, option, KorvaneProject::EKorvaneProject::GetUnits());
}

bool CBridgeScourPage::OnButtonClick(EBridgeScourCalc& calc, const EScourPageRow& row) const {
  return row.input != nullptr && Toggle(calc, row);
}

// The defaults of Edit and Toggle report no change, so a page overrides just what its rows can do.
bool CBridgeScourPage::Edit(EBridgeScourCalc&, const EScourPageRow&, const double*, long,
                            bool) const {
  return false;
}

bool CBridgeScourPage::Toggle(EBridgeScourCalc&, const EScourPageRow&) const {
  return false;
}

EScourPage CBridgeScourEmptyPage::Layout(EBridgeScourCalc&, bool si) const {
  // No rows are added, so FitColumns leaves these widths as they are.
  return BridgeScour::EScourPageRows(si).Page({300, 140, 50, 175});
}

}  // namespace BridgeScourDlg

/*
 * Builds a parameter grid from the top down and fits its columns. The constructor leaves only the
 * heading row, and then each adding method takes a row from Next, fills its cells and returns the
 * row's number, which Bold, Mark and the input rows accept later. m_row is the shared cursor: it
 * names the last filled row, while the grid itself may already hold spare rows below it. The
 * static fitting methods work on a filled grid, since they measure its texts and wrap its rows.
 */
#include "calcs/protection/ui/ParameterGridPage.h"

#include <QColor>
#include <QFontMetrics>
#include <QTableWidgetItem>
#include <algorithm>

#include "core/KorvaneProject.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"

namespace {

constexpr int kBold = 700;
constexpr int kNormal = 400;

}  // namespace

void ParameterGridPage::FitColumns(CSpreadSheetTavik& grid, int captionWidth, int valueWidth,
                                   int unitsWidth) {
  // The captions and the notes share what the value and units columns leave: the notes
  // keep kLeastNotesWidth, or half of it when it is narrower.
  const int shared = grid.viewport()->width() - valueWidth - unitsWidth;
  // With 540 pixels shared and a caption width of 320, the caption gets min(320, max(300, 270)) =
  // 300 and the notes 240. With 400 shared it gets min(320, max(160, 200)) = 200, and the notes
  // the other 200.
  const int caption = std::min(captionWidth, std::max(shared - kLeastNotesWidth, shared / 2));
  grid.setColumnWidth(0, caption);
  grid.setColumnWidth(1, valueWidth);
  grid.setColumnWidth(2, unitsWidth);
  grid.setColumnWidth(3, shared - caption);
  // Row heights come after the column widths because the number of wrapped lines depends on them.
  for (int row = 0; row < grid.GetRowCount(); ++row) {
    // A section, warning or status row spans the grid and wraps on its own.
    if (grid.columnSpan(row, 0) > 1) {
      continue;
    }
    for (const int column : {0, 3}) {
      if (const CGridCell* cell = grid.GetCell(row, column)) {
        // The flag is added to the cell's format, so what the cell already has, such as its
        // alignment, stays.
        grid.SetItemFormat(row, column, cell->GetFormat() | GridFormat::kWordBreak);
      }
    }
    grid.FitRowToWrappedText(row);
  }
}

void ParameterGridPage::FitColumnsToTexts(CSpreadSheetTavik& grid, int captionWidth, int valueWidth,
                                          int unitsWidth) {
  constexpr int kTextMargins = 16;
  constexpr int kControlMargins = 32;
  int widths[3] = {captionWidth, valueWidth, unitsWidth};
  // Starts below the heading row, whose texts do not count towards the widths.
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    for (int column = 0; column < 3; ++column) {
      const QTableWidgetItem* item = grid.item(row, column);
      // An empty value cell is how a section row is recognised, since Band leaves its columns 1 to
      // 3 empty. The caption of a parameter row whose value is empty is passed over in the same
      // way.
      if (item == nullptr || (column == 0 && grid.GetItemText(row, 1).empty())) {
        continue;
      }
      // A text 120 pixels wide asks for 152 in the value column and 136 in the other two.
      const int margins = column == 1 ? kControlMargins : kTextMargins;
      widths[column] = std::max(
          widths[column], QFontMetrics(item->font()).horizontalAdvance(item->text()) + margins);
    }
  }
  FitColumns(grid, widths[0], widths[1], widths[2]);
  WidenColumnsToTexts(grid);
}

ParameterGridPage::ParameterGridPage(CSpreadSheetTavik& grid, GridInputRows* inputs)
    : m_grid(grid), m_inputs(inputs) {
  // Marks from an earlier fill refer to row numbers that are about to be reused.
  if (inputs != nullptr) {
    inputs->Clear();
  }
  grid.SetRowCount(0);
  // Spans belong to the table and not to its cells, so those of earlier bands are cleared before
  // ordinary rows take their places.
  grid.clearSpans();
  grid.SetColumnCount(kColumns);
  grid.SetRowCount(1);
  grid.SetFixedRowCount(1);
  GridColumnCount = kColumns;
  // DeclaredRow and ResultRow read this flag when they convert, so it has to be set before the
  // first row is added.
  GridUnitsSI = KorvaneProject::EKorvaneProject::GetUnits();
  SetGridRowTexts(grid, 0, {"Parameter", "Value", "Units", "Notes"}, GridTextColor, true, false);
}

void ParameterGridPage::Verdict(bool stable, const std::string& stableText,
                                const std::string& notStableText) {
  if (stable) {
    Status(stableText);
  } else {
    Warning(notStableText);
  }
}

int ParameterGridPage::IntResult(const std::string& caption, int value, const std::string& note) {
  const int row = Next();
  Labels(row, caption, std::string(), note);
  SetGridCellInt(m_grid, row, 1, &value);
  SetGridCellReadOnly(m_grid, row, 1, GridReadOnlyColor);
  return row;
}

int ParameterGridPage::TextResult(const std::string& caption, const std::string& text,
                                  const std::string& note) {
  const int row = Next();
  Labels(row, caption, std::string(), note);
  SetGridCellReadOnlyText(m_grid, row, 1, text, GridReadOnlyColor);
  return row;
}

int ParameterGridPage::Choice(const std::string& caption, const std::vector<std::string>& options,
                              int selected, const std::string& note) {
  const int row = Next();
  Labels(row, caption, std::string(), note);
  SetGridCellChoice(m_grid, row, 1, options, selected);
  return row;
}

int ParameterGridPage::Code(const std::string& caption, const std::vector<std::string>& options,
                            int code, const std::string& note) {
  const int row = Next();
  Labels(row, caption, std::string(), note);
  SetGridCellCode(m_grid, row, 1, options, code);
  return row;
}

int ParameterGridPage::Button(const std::string& caption, const std::string& text,
                              const std::string& note) {
  const int row = Next();
  Labels(row, caption, std::string(), note);
  SetGridCellButton(m_grid, row, 1, text);
  return row;
}

void ParameterGridPage::Bold(int row, bool bold) {
  m_grid.SetItemFontWeight(row, 1, bold ? kBold : kNormal);
}

void ParameterGridPage::Add(int rows,
                            const std::function<void(CSpreadSheetTavik& grid, int& row)>& adder) {
  // Makes room for the most rows the adder may fill: after row 4, three more need indexes up to 7
  // and so a count of 8. Rows it does not fill stay in the grid, and Next hands them out before
  // growing it.
  if (m_row + rows >= m_grid.GetRowCount()) {
    m_grid.SetRowCount(m_row + rows + 1);
  }
  // The adder receives m_row by reference and moves it on; if it did not, the next row added would
  // overwrite its work.
  adder(m_grid, m_row);
}

// Row 0 is the heading, so the first call returns 1.
int ParameterGridPage::Next() {
  ++m_row;
  if (m_row >= m_grid.GetRowCount()) {
    m_grid.SetRowCount(m_row + 1);
  }
  return m_row;
}

// A whole row of read-only texts on a colour, bold in columns 0 to 2; a text longer than
// the grid is wide wraps, its row growing to hold every line.
int ParameterGridPage::Band(const std::string& text, GridColour background, GridColour foreground) {
  const int row = Next();
  for (int column = 0; column < kColumns; ++column) {
    SetGridCellReadOnlyText(m_grid, row, column, column == 0 ? text : std::string(), background);
  }
  for (int column = 0; column < 3; ++column) {
    m_grid.SetItemFontWeight(row, column, kBold);
    // Red is read from the lowest byte, then green, then blue: 0x0505C8 gives 200, 5, 5.
    m_grid.SetItemFgColour(row, column,
                           QColor(foreground & 0xFF, (foreground >> 8) & 0xFF, foreground >> 16));
  }
  // The span is set before the row is fitted, so the text can wrap over the full width of the
  // grid. FitColumns also knows a band by this span.
  m_grid.setSpan(row, 0, 1, kColumns);
  m_grid.SetItemFormat(row, 0, GridFormat::kWordBreak);
  m_grid.FitRowToWrappedText(row);
  return row;
}

void ParameterGridPage::Mark(int row, const std::string& note) {
  SetGridCellReadOnlyText(m_grid, row, 3, note, GridLabelColor);
  // The value cell keeps its own colour, so only the caption and the note stand out.
  for (const int column : {0, 3}) {
    m_grid.SetItemFgColour(
        row, column,
        QColor(kWarningColour & 0xFF, (kWarningColour >> 8) & 0xFF, kWarningColour >> 16));
  }
  m_grid.SetItemFormat(row, 3, GridFormat::kWordBreak);
  m_grid.FitRowToWrappedText(row);
}

// Fills every column but the value's, which the caller writes in the form its row needs.
void ParameterGridPage::Labels(int row, const std::string& caption, const std::string& units,
                               const std::string& note) {
  SetGridCellReadOnlyText(m_grid, row, 0, caption, GridLabelColor);
  SetGridCellReadOnlyText(m_grid, row, 2, units, GridLabelColor);
  SetGridCellReadOnlyText(m_grid, row, 3, note, GridLabelColor);
}

int ParameterGridPage::Value(const std::string& caption, double stored, const DisplayUnit& unit,
                             const std::string& note, int decimals, bool readOnly) {
  return ShownRow(caption, ToShown(stored, unit), ShownUnits(unit), note, decimals, readOnly);
}

// Unlike Value, this converts nothing: a stored quantity passed here directly would appear in the
// wrong units when the project shows SI.
int ParameterGridPage::ShownRow(const std::string& caption, double shown, const std::string& units,
                                const std::string& note, int decimals, bool readOnly) {
  const int row = Next();
  Labels(row, caption, units, note);
  SetGridCellFloat(m_grid, row, 1, &shown, decimals);
  if (readOnly) {
    SetGridCellReadOnly(m_grid, row, 1, GridReadOnlyColor);
  }
  return row;
}

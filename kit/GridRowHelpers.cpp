/*
 * Fills a parameter grid row by row, usually with a label in column 0, the value in 1, units in 2
 * and a note in 3. The Add functions move the caller's row on before writing, so it starts one
 * before the first row and ends on the row just written. They build on the SetGridCell functions,
 * which set a cell's type first and then its content and colours. The column count and the unit
 * system are globals shared by the grids, so they must be set before filling. The width and height
 * functions measure the finished texts and therefore come last.
 */
#include "kit/GridRowHelpers.h"

#include "core/NumberFormat.h"

#include <QColor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <memory>

#include "core/CardTable.h"
#include "core/KorvaneProject.h"
#include "core/NumberFormat.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"

int GridColumnCount = 4;
bool GridUnitsSI = false;

namespace {

// Pixels of one text line in a fitted row; the cell's margins take 8 of a column's width.
constexpr int kLineHeight = 19;
constexpr int kCellMargins = 8;
constexpr int kBold = 700;
// The cell's role and the grid's property that hold the declaration it shows.
constexpr int kDeclaredRole = Qt::UserRole + 9;
constexpr const char* kSeriesProperty = "korvaneSeries";

// Red is in the lowest byte, then green, then blue: 0xC86432 becomes red 50, green 100, blue 200.
QColor ToQColor(GridColour colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// The column travels inside the record. The type code is read beforehand because the order in
// which arguments are evaluated is not fixed: read inside the call, it could meet a pointer
// already moved from.
void ChangeType(CSpreadSheetTavik& grid, int row, std::shared_ptr<EColType> record) {
  const int typeCode = record->TypeCode();
  grid.ChangeCellType(row, typeCode, std::move(record));
}

// Column 0 as a read-only label, and the empty units (2) and note (3) of a one-value row.
void LabelAndNote(CSpreadSheetTavik& grid, int row, const std::string& label,
                  const std::string& units, const std::string& note) {
  SetGridCellReadOnlyText(grid, row, 0, label, GridLabelColor);
  // A count of 2 leaves out both units and note, and a count of 3 leaves out only the note.
  if (GridColumnCount > 2) {
    SetGridCellReadOnlyText(grid, row, 2, units, GridLabelColor);
  }
  if (GridColumnCount > 3) {
    SetGridCellReadOnlyText(grid, row, 3, note, GridLabelColor);
  }
}

// A row of read-only texts on one colour: the title, then empty cells.
void BandRow(CSpreadSheetTavik& grid, int row, const std::string& title, GridColour colour,
             bool allLabelColumns) {
  SetGridCellReadOnlyText(grid, row, 0, title, colour);
  for (int column = 1; column <= 3; ++column) {
    // With a count of 2, a section row colours columns 0 and 1, while a subsection row
    // (allLabelColumns) also colours column 2. Column 3 needs a count of 4 in both cases.
    if (GridColumnCount > column || (allLabelColumns && column <= 2)) {
      SetGridCellReadOnlyText(grid, row, column, std::string(), colour);
    }
  }
}

// A warning or status row: white bold text on the colour.
void AlertRow(CSpreadSheetTavik& grid, int& row, const std::string& text, GridColour colour) {
  ++row;
  SetGridCellReadOnlyText(grid, row, 0, text, colour);
  SetGridCellReadOnlyText(grid, row, 1, std::string(), colour);
  for (int column = 2; column <= 3; ++column) {
    if (GridColumnCount > column) {
      SetGridCellReadOnlyText(grid, row, column, std::string(), colour);
    }
  }
  // The note column keeps its normal weight and text colour: with four columns the loop covers 0
  // to 2, with fewer just 0 and 1.
  const int boldColumns = GridColumnCount > 3 ? 3 : 2;
  for (int column = 0; column < boldColumns; ++column) {
    grid.SetItemFontWeight(row, column, kBold);
    grid.SetItemFgColour(row, column, ToQColor(GridWhite));
  }
}

// Rates convert through their length part: "in/hr" as "in", "ft/s" as "ft".
std::string ConversionLabel(const std::string& units, const char* rate, const char* length) {
  // Dropping the time part keeps the conversion factor, as both labels are per the same time.
  // Labels that do not match pass through unchanged, which lets AddGridValueRow nest two calls.
  return TextHelpers::EqualsNoCase(units, rate) ? std::string(length) : units;
}

bool EndsWithWeir(const std::string& units) {
  // The length test keeps size() - 4 from wrapping round on a shorter label. Just "weir" matches
  // too.
  return units.size() >= 4 && TextHelpers::EqualsNoCase(units.substr(units.size() - 4), "weir");
}

}  // namespace

void SetGridCellReadOnly(CSpreadSheetTavik& grid, int row, int column, const GridColour& colour) {
  // The flag is added to the cell's present state, so its other state bits survive.
  grid.SetItemState(row, column, grid.GetItemState(row, column) | GridState::kReadOnly);
  grid.SetItemBkColour(row, column, ToQColor(colour));
  // This is the default of the whole grid, not of this one cell.
  grid.SetDefaultTextColour(ToQColor(GridTextColor));
}

void SetGridCellText(CSpreadSheetTavik& grid, int row, int column, const std::string& text) {
  // The type change comes before the text because it can put a new cell object in place, which
  // would lose a text set earlier.
  grid.ChangeCellType(row, kColTypeColourValue, std::make_shared<EColType>(column, kColTypePlain));
  grid.SetItemText(row, column, text);
}

void SetGridCellReadOnlyText(CSpreadSheetTavik& grid, int row, int column, const std::string& text,
                             const GridColour& colour) {
  SetGridCellText(grid, row, column, text);
  SetGridCellReadOnly(grid, row, column, colour);
}

void SetGridCellInt(CSpreadSheetTavik& grid, int row, int column, const int* value) {
  ChangeType(grid, row, std::make_shared<EColTypeINT>(column));
  // The cell is fetched after the type change, since a pointer taken before it may belong to a
  // replaced cell. If the cell is not of the expected class, no value is set.
  if (auto* cell = dynamic_cast<CGridCellIntCtrl*>(grid.GetCell(row, column))) {
    cell->SetValue(value);
  }
}

void SetGridCellFloat(CSpreadSheetTavik& grid, int row, int column, const double* value,
                      int precision) {
  ChangeType(grid, row, std::make_shared<EColTypeFLT>(column, precision, false, -1));
  if (auto* cell = dynamic_cast<CGridCellFltCtrl*>(grid.GetCell(row, column))) {
    cell->SetValue(value);
  }
}

void SetGridCellResultEntry(CSpreadSheetTavik& grid, int row, int column,
                            const KeywordCards::ShownQuantity& shown) {
  // The entry holds the number its text shows, which then shows at those decimals and no
  // more; the row stores nothing unless its text is edited.
  const std::string text = KeywordCards::ResultNumber(shown);
  // Starts as the full value and is then read back from the shown text, so a text of 2.35 for
  // 2.3456 puts 2.35 in the cell.
  double number = shown.value;
  TextHelpers::ReadTypedNumber(text, number);
  SetGridCellFloat(grid, row, column, &number, DecimalsShowingResult(shown.value, shown.decimals));
}

void SetGridCellCheck(CSpreadSheetTavik& grid, int row, int column, const std::string& label,
                      bool checked) {
  ChangeType(grid, row, std::make_shared<EColTypeTOG>(column, label.c_str(), checked));
}

void SetGridCellButton(CSpreadSheetTavik& grid, int row, int column, const std::string& caption) {
  ChangeType(grid, row, std::make_shared<EColTypeBTN>(column, caption.c_str()));
}

void SetGridCellChoice(CSpreadSheetTavik& grid, int row, int column,
                       const std::vector<std::string>& options, int selected) {
  ChangeType(grid, row, std::make_shared<EColTypeCBX>(column, &options, true, true));
  // An index outside the list becomes -1, meaning no selection: with three options 0 to 2 are
  // kept, while 3 and -2 both give -1.
  const bool known = selected >= 0 && selected < static_cast<int>(options.size());
  grid.SetItemData(row, column, known ? selected : -1);
}

void SetGridCellCode(CSpreadSheetTavik& grid, int row, int column,
                     const std::vector<std::string>& options, int code) {
  SetGridCellChoice(grid, row, column, options, code);
  auto* cell = dynamic_cast<CGridCellCombo*>(grid.GetCell(row, column));
  // SetGridCellChoice has already reduced an unlisted code to -1, so the text is made from the
  // original code. With three options, code 7 is shown as unknown 7 and not as an empty choice.
  if ((code < 0 || code >= static_cast<int>(options.size())) && cell != nullptr) {
    cell->ShowUnlisted(KeywordCards::UnknownCodeText(code));
  }
}

void SetGridCellTime(CSpreadSheetTavik& grid, int row, int column, const OleDate::Date* value,
                     bool noSeconds) {
  ChangeType(grid, row, std::make_shared<EColTypeTIM>(column, "^", true, true, true));
  if (auto* cell = dynamic_cast<CGridCellTimeCtrl*>(grid.GetCell(row, column))) {
    cell->SetValue(value);
    cell->SetNoSeconds(noSeconds);
  }
}

void SetGridRowTexts(CSpreadSheetTavik& grid, int row, const std::vector<std::string>& texts,
                     const GridColour& textColour, bool readOnly, bool wordBreak) {
  // The shorter of the two ends the loop: five texts at a count of 4 write four cells, and two
  // texts leave the remaining cells untouched.
  for (int column = 0; column < GridColumnCount && column < static_cast<int>(texts.size());
       ++column) {
    if (readOnly) {
      SetGridCellReadOnlyText(grid, row, column, texts[column], GridWhite);
    } else {
      SetGridCellText(grid, row, column, texts[column]);
    }
    // Colour and format follow the text, because setting the text changes the cell's type first.
    grid.SetItemFgColour(row, column, ToQColor(textColour));
    if (wordBreak) {
      grid.SetItemFormat(row, column, GridFormat::kWordBreak);
    }
  }
}

void MarkGridCellDeclared(CSpreadSheetTavik& grid, int row, int column,
                          const std::string& caption) {
  // The mark is kept on the cell object itself, so it must be set after the cell has its final
  // type. A missing cell is ignored.
  if (CGridCell* cell = grid.GetCell(row, column)) {
    cell->setData(kDeclaredRole, QString::fromStdString(caption));
  }
}

void MarkGridSeries(CSpreadSheetTavik& grid) {
  grid.setProperty(kSeriesProperty, true);
}

std::string GridCellDeclared(const CSpreadSheetTavik& grid, int row, int column) {
  // The grid's own mark wins: once MarkGridSeries has run, each cell answers "series", whatever
  // caption it holds. In other grids an unmarked or missing cell gives an empty text.
  if (grid.property(kSeriesProperty).toBool()) {
    return "series";
  }
  const CGridCell* cell = grid.GetCell(row, column);
  return cell != nullptr ? cell->data(kDeclaredRole).toString().toStdString() : std::string();
}

void AddGridSectionRow(CSpreadSheetTavik& grid, int& row, const std::string& title) {
  ++row;
  BandRow(grid, row, title, GridSectionColor, false);
}

void AddGridSectionRowWithNote(CSpreadSheetTavik& grid, int& row, const std::string& title,
                               const std::string& note) {
  // This call has already moved the row on, so the note replaces the empty cell of the same row
  // when there is a fourth column.
  AddGridSectionRow(grid, row, title);
  if (GridColumnCount > 3) {
    SetGridCellReadOnlyText(grid, row, 3, note, GridSectionColor);
  }
}

void AddGridSubsectionRow(CSpreadSheetTavik& grid, int& row, const std::string& title) {
  ++row;
  BandRow(grid, row, title, GridSubsectionColor, true);
}

void AddGridWarningRow(CSpreadSheetTavik& grid, int& row, const std::string& text,
                       const GridColour& colour) {
  AlertRow(grid, row, text, colour);
}

void AddGridStatusRow(CSpreadSheetTavik& grid, int& row, const std::string& text,
                      const GridColour& colour) {
  AlertRow(grid, row, text, colour);
}

void AddGridValueRow(CSpreadSheetTavik& grid, int& row, const std::string& label, double& value,
                     const std::string& usUnits, const std::string& siUnits,
                     const std::string& note, bool readOnly, int precision) {
  // Only the labels used for converting lose their time part; the units cell still shows the full
  // label. For "in/hr" and "mm/hr" the value converts from "in" to "mm", so 2 becomes 50.8.
  const std::string source = ConversionLabel(ConversionLabel(usUnits, "in/hr", "in"), "ft/s", "ft");
  const std::string target = ConversionLabel(ConversionLabel(siUnits, "mm/hr", "mm"), "m/s", "m");
  ++row;
  SetGridCellReadOnlyText(grid, row, 0, label, GridLabelColor);
  if (GridUnitsSI) {
    // The value is a reference, so in SI the caller's variable is left converted. Pass a working
    // copy, as reusing the same variable would convert it twice.
    value = UnitConverter::ConvertUnits(source, target, value);
  }
  SetGridCellFloat(grid, row, 1, &value, precision);
  if (readOnly) {
    SetGridCellReadOnly(grid, row, 1, GridReadOnlyColor);
  }
  // A U.S. label ending in "weir" leaves the units cell empty in both unit systems; the conversion
  // above is not affected.
  const std::string units = EndsWithWeir(usUnits) ? std::string() : GridUnitsSI ? siUnits : usUnits;
  SetGridCellReadOnlyText(grid, row, 2, units, GridLabelColor);
  if (GridColumnCount > 3) {
    SetGridCellReadOnlyText(grid, row, 3, note, GridLabelColor);
  }
}

void AddGridShownRow(CSpreadSheetTavik& grid, int& row, const KeywordCards::ShownQuantity& shown,
                     const std::string& note, bool readOnly) {
  ++row;
  SetGridCellReadOnlyText(grid, row, 0, shown.label, GridLabelColor);
  // No conversion happens here, unlike in AddGridValueRow: the quantity must arrive already in the
  // units to be shown.
  double value = shown.value;
  SetGridCellFloat(grid, row, 1, &value, shown.decimals);
  if (readOnly) {
    SetGridCellReadOnly(grid, row, 1, GridReadOnlyColor);
  }
  // Marked once the float cell is in place, because the type change could discard a mark set
  // before it.
  MarkGridCellDeclared(grid, row, 1, shown.label);
  SetGridCellReadOnlyText(grid, row, 2, shown.unit, GridLabelColor);
  if (GridColumnCount > 3) {
    SetGridCellReadOnlyText(grid, row, 3, note, GridLabelColor);
  }
}

void AddGridResultRow(CSpreadSheetTavik& grid, int& row, const KeywordCards::ShownQuantity& shown,
                      const std::string& note) {
  KeywordCards::ShownQuantity result = shown;
  // Only the decimals of the copy are adjusted to the size of the value; the value and the
  // caller's quantity stay as they are.
  result.decimals = DecimalsShowingResult(result.value, result.decimals);
  AddGridShownRow(grid, row, result, note, true);
}

void AddGridIntRow(CSpreadSheetTavik& grid, int& row, const std::string& label, const int* value,
                   const std::string& note, bool readOnly, const std::string& units) {
  ++row;
  SetGridCellInt(grid, row, 1, value);
  if (readOnly) {
    SetGridCellReadOnly(grid, row, 1, GridReadOnlyColor);
  }
  LabelAndNote(grid, row, label, units, note);
}

void AddGridTextRow(CSpreadSheetTavik& grid, int& row, const std::string& label,
                    const std::string& value, const std::string& note, bool readOnly) {
  ++row;
  // In a grid of one column the value is left out and just the label is written; AddGridTimeRow
  // does the same.
  if (GridColumnCount > 1) {
    SetGridCellText(grid, row, 1, value);
    if (readOnly) {
      SetGridCellReadOnly(grid, row, 1, GridReadOnlyColor);
    }
  }
  LabelAndNote(grid, row, label, std::string(), note);
}

void AddGridTimeRow(CSpreadSheetTavik& grid, int& row, const std::string& label,
                    const OleDate::Date* value, const std::string& note, bool readOnly) {
  ++row;
  if (GridColumnCount > 1) {
    SetGridCellTime(grid, row, 1, value, true);
    if (readOnly) {
      SetGridCellReadOnly(grid, row, 1, GridReadOnlyColor);
    }
  }
  LabelAndNote(grid, row, label, std::string(), note);
}

void AddGridCheckRow(CSpreadSheetTavik& grid, int& row, const std::string& label, bool checked,
                     const std::string& note) {
  ++row;
  // The box has no caption of its own, since the label stands in column 0.
  SetGridCellCheck(grid, row, 1, std::string(), checked);
  LabelAndNote(grid, row, label, std::string(), note);
}

void AddGridChoiceRow(CSpreadSheetTavik& grid, int& row, const std::string& label,
                      const std::vector<std::string>& options, int selected,
                      const std::string& note) {
  ++row;
  SetGridCellChoice(grid, row, 1, options, selected);
  LabelAndNote(grid, row, label, std::string(), note);
}

void AddGridButtonRow(CSpreadSheetTavik& grid, int& row, const std::string& label,
                      const std::string& caption, const std::string& note) {
  ++row;
  SetGridCellButton(grid, row, 1, caption);
  LabelAndNote(grid, row, label, std::string(), note);
}

// Columns are only widened, never narrowed. Call it after the cells have their texts and fonts,
// because each text is measured in its cell's font.
void WidenColumnsToTexts(CSpreadSheetTavik& grid) {
  const int last = grid.GetColumnCount() - 1;
  for (int column = 0; column <= last; ++column) {
    int widest = 0;
    for (int row = 0; row < grid.GetRowCount(); ++row) {
      const CGridCell* cell = grid.GetCell(row, column);
      // Spanning, wrapped and self-drawn cells are left out: their text need not fit on one line
      // of this column, and counting it would make the column far too wide.
      if (cell == nullptr || grid.columnSpan(row, column) > 1 ||
          (cell->GetFormat() & GridFormat::kWordBreak) != 0 || cell->DrawsItself()) {
        continue;
      }
      const int needed = QFontMetrics(cell->font()).horizontalAdvance(cell->text()) + kCellMargins;
      widest = std::max(widest, needed);
    }
    // A stretched last column is only as wide as the room the window leaves it, which
    // may shrink later: with texts it keeps at least their width.
    QHeaderView& header = *grid.horizontalHeader();
    if (column == last && header.stretchLastSection() && widest > 0) {
      // The shown width is read before stretching is switched off, since the column then gives up
      // its stretched width. With texts 120 wide and 200 shown it stays at 200; with texts 250
      // wide it becomes 250.
      const int shown = grid.columnWidth(column);
      header.setStretchLastSection(false);
      grid.setColumnWidth(column, std::max(widest, shown));
      continue;
    }
    if (widest > grid.columnWidth(column)) {
      grid.setColumnWidth(column, widest);
    }
  }
}

// Works out how much room the grid lacks and adds it to the top-level window, relying on the
// layout to pass it on. Column widths and row heights must be final before the call.
void GrowWindowToShowGrid(CSpreadSheetTavik& grid, bool rows) {
  const int frames = 2 * grid.frameWidth();
  const int width = grid.horizontalHeader()->length() + frames +
                    (grid.verticalHeader()->isVisible() ? grid.verticalHeader()->width() : 0);
  // Without rows the height stays the grid's present one, so the window grows in width alone.
  int height = grid.height();
  if (rows) {
    height = grid.verticalHeader()->length() + frames +
             (grid.horizontalHeader()->isVisible() ? grid.horizontalHeader()->height() : 0);
  }
  // The scroll bar of the other direction stays in the room when it is still needed.
  const int extraWidth = width + grid.verticalScrollBar()->sizeHint().width() - grid.width();
  const int extraHeight = rows ? height - grid.height() : 0;
  QWidget& window = *grid.window();
  // Each direction grows by its own shortfall and does not shrink: 40 too narrow and 10 to spare
  // in height adds 40 and 0.
  if (extraWidth > 0 || extraHeight > 0) {
    window.resize(window.width() + std::max(0, extraWidth),
                  window.height() + std::max(0, extraHeight));
  }
}

// The note is taken to be in the last column by GridColumnCount. Set the column's width first,
// since the wrapped height depends on it.
void WrapGridNote(CSpreadSheetTavik& grid, int row) {
  grid.SetItemFormat(row, GridColumnCount - 1, GridFormat::kWordBreak);
  grid.FitRowToWrappedText(row);
}

void FitGridRowHeight(CSpreadSheetTavik& grid, int row) {
  const QFontMetrics metrics(grid.font());
  int lines = 1;
  int most = 1;
  for (int column = 0; column < grid.GetColumnCount(); ++column) {
    const int width = grid.columnWidth(column);
    // This keeps the divisor below positive. A column too narrow for text leaves lines at the
    // previous column's count, which does not change the maximum.
    if (width > kCellMargins) {
      const int textWidth =
          metrics.horizontalAdvance(QString::fromStdString(grid.GetItemText(row, column)));
      // An estimate from the total text width, without regard to word breaks. A column of 108 has
      // room for 100, so a text of 250 gives 3 lines and a height of 57; a text of exactly 100
      // already counts as 2 lines.
      lines = textWidth / (width - kCellMargins) + 1;
    }
    most = std::max(most, lines);
  }
  grid.SetRowHeight(row, most * kLineHeight, true);
}

void FitGridRowHeights(CSpreadSheetTavik& grid) {
  for (int row = 0; row < grid.GetRowCount(); ++row) {
    FitGridRowHeight(grid, row);
  }
}

bool ConvertForDisplay(double value, double& result, const std::string& target,
                       const std::string& source) {
  // For zero or a negative value the result is left untouched, so the caller must check the return
  // value or set the result beforehand.
  if (value <= 0) {
    return false;
  }
  // The parameters name the target before the source, while ConvertUnits takes the source first;
  // mixing them up converts the wrong way. When the project does not use SI, the value passes
  // through and both labels are ignored.
  result = KorvaneProject::EKorvaneProject::GetUnits()
               ? UnitConverter::ConvertUnits(source, target, value)
               : value;
  return true;
}

// Clears the top byte and gives the colour both in result and as the return value: 0xFF112233
// becomes 0x00112233.
GridColour ColorRefToRGB(GridColour& result, const GridColour& colour) {
  result = colour & 0x00FFFFFFu;
  return result;
}

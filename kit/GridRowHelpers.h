// The helpers with which calculator dialogs fill their grids one row at a time, in the
// four columns parameter, value, units and notes: section headings, values with their
// units (shown in SI when the project is), integers, texts, lists, check boxes, buttons,
// dates, warnings and status lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OleDate.h"
#include "core/ShownQuantity.h"

class CSpreadSheetTavik;

// Columns of the grid being filled (1 to 6); columns 2 and 3 are written only when
// there are more columns than their index. Each dialog sets it before filling a grid.
extern int GridColumnCount;
// The project's unit flag as the dialog saw it when it started filling: true shows SI.
extern bool GridUnitsSI;

// Colours as 32-bit values: red in the low byte, then green and blue; the fourth byte 0.
using GridColour = std::uint32_t;
constexpr GridColour GridRGB(unsigned red, unsigned green, unsigned blue) {
  return red | (green << 8) | (blue << 16);
}
inline constexpr GridColour GridWhite = GridRGB(255, 255, 255);
inline constexpr GridColour GridLabelColor = GridRGB(200, 200, 200);
inline constexpr GridColour GridReadOnlyColor = GridRGB(236, 233, 216);
inline constexpr GridColour GridWarningColor = GridRGB(255, 5, 5);
inline constexpr GridColour GridMagenta = GridRGB(255, 0, 255);
inline constexpr GridColour GridBlue = GridRGB(5, 5, 255);
inline constexpr GridColour GridStatusColor = GridRGB(5, 255, 5);
inline constexpr GridColour GridSectionColor = GridRGB(255, 255, 192);
inline constexpr GridColour GridYellow = GridRGB(251, 231, 5);
inline constexpr GridColour GridSubsectionColor = GridRGB(252, 213, 180);
inline constexpr GridColour GridOrange = GridRGB(251, 132, 5);
inline constexpr GridColour GridTextColor = GridRGB(0, 0, 0);

// Cell setters.
void SetGridCellReadOnly(CSpreadSheetTavik& grid, int row, int column, const GridColour& colour);
void SetGridCellText(CSpreadSheetTavik& grid, int row, int column, const std::string& text);
void SetGridCellReadOnlyText(CSpreadSheetTavik& grid, int row, int column, const std::string& text,
                             const GridColour& colour);
void SetGridCellInt(CSpreadSheetTavik& grid, int row, int column, const int* value);
// precision: decimals shown; -1 chooses them.
void SetGridCellFloat(CSpreadSheetTavik& grid, int row, int column, const double* value,
                      int precision);
// A computed value that may be typed over: shown as a result is, at its decimals (more where a
// small value needs them for two significant digits), and no more while it is not edited.
void SetGridCellResultEntry(CSpreadSheetTavik& grid, int row, int column,
                            const KeywordCards::ShownQuantity& shown);
void SetGridCellCheck(CSpreadSheetTavik& grid, int row, int column, const std::string& label,
                      bool checked);
void SetGridCellButton(CSpreadSheetTavik& grid, int row, int column, const std::string& caption);
// An index beyond the options leaves the cell empty.
void SetGridCellChoice(CSpreadSheetTavik& grid, int row, int column,
                       const std::vector<std::string>& options, int selected);
// A stored code among the options; one outside them (read so from a file) shows
// "(unknown code 9)" and leaves the cell without a choice, so the code is kept until one is
// picked.
void SetGridCellCode(CSpreadSheetTavik& grid, int row, int column,
                     const std::vector<std::string>& options, int code);
void SetGridCellTime(CSpreadSheetTavik& grid, int row, int column, const OleDate::Date* value,
                     bool noSeconds);
// One text per column (at least GridColumnCount of them); the row is not advanced.
void SetGridRowTexts(CSpreadSheetTavik& grid, int row, const std::vector<std::string>& texts,
                     const GridColour& textColour, bool readOnly, bool wordBreak);

// Marks the cell as the one that shows the declared quantity of the caption, so that a cell that
// takes an entry and shows no declaration can be found. A grid whose cells are the points of a
// series (a table of x/y pairs, a section's points, a storage table) is marked whole: its cells
// are entries of the series, no quantities of their own.
void MarkGridCellDeclared(CSpreadSheetTavik& grid, int row, int column, const std::string& caption);
void MarkGridSeries(CSpreadSheetTavik& grid);
// The caption the cell is marked with, "series" in a series grid; empty when it is marked with
// none.
std::string GridCellDeclared(const CSpreadSheetTavik& grid, int row, int column);

// Row adders: each advances the row counter first, then fills that row.
void AddGridSectionRow(CSpreadSheetTavik& grid, int& row, const std::string& title);
void AddGridSectionRowWithNote(CSpreadSheetTavik& grid, int& row, const std::string& title,
                               const std::string& note);
void AddGridSubsectionRow(CSpreadSheetTavik& grid, int& row, const std::string& title);
// Bold white text on red (warning) or green (status); a dialog with verdict colours of
// its own passes them.
void AddGridWarningRow(CSpreadSheetTavik& grid, int& row, const std::string& text,
                       const GridColour& colour = GridWarningColor);
void AddGridStatusRow(CSpreadSheetTavik& grid, int& row, const std::string& text,
                      const GridColour& colour = GridStatusColor);
// A value in U.S. customary units, shown (and, in SI, converted: `value` receives the
// shown value, so callers pass a copy) with its unit label.
void AddGridValueRow(CSpreadSheetTavik& grid, int& row, const std::string& label, double& value,
                     const std::string& usUnits, const std::string& siUnits,
                     const std::string& note, bool readOnly, int precision);
// A declared quantity as its dialog row shows it: caption, value (already in the units shown)
// at its decimals, unit text; an entry shows more decimals where the value needs them.
void AddGridShownRow(CSpreadSheetTavik& grid, int& row, const KeywordCards::ShownQuantity& shown,
                     const std::string& note, bool readOnly);
// A declared result's row, read-only: at its decimals, more where a small value needs them to
// show two significant digits, as its report line prints it.
void AddGridResultRow(CSpreadSheetTavik& grid, int& row, const KeywordCards::ShownQuantity& shown,
                      const std::string& note);
void AddGridIntRow(CSpreadSheetTavik& grid, int& row, const std::string& label, const int* value,
                   const std::string& note, bool readOnly, const std::string& units);
void AddGridTextRow(CSpreadSheetTavik& grid, int& row, const std::string& label,
                    const std::string& value, const std::string& note, bool readOnly);
void AddGridTimeRow(CSpreadSheetTavik& grid, int& row, const std::string& label,
                    const OleDate::Date* value, const std::string& note, bool readOnly);
void AddGridCheckRow(CSpreadSheetTavik& grid, int& row, const std::string& label, bool checked,
                     const std::string& note);
void AddGridChoiceRow(CSpreadSheetTavik& grid, int& row, const std::string& label,
                      const std::vector<std::string>& options, int selected,
                      const std::string& note);
void AddGridButtonRow(CSpreadSheetTavik& grid, int& row, const std::string& label,
                      const std::string& caption, const std::string& note);

// A note too long for the notes column (a refusal) wraps there, its row growing to show all
// of it at whatever width the window gives the column.
void WrapGridNote(CSpreadSheetTavik& grid, int row);
// Row heights of 19 pixels per line of the row's widest wrapped text.
void FitGridRowHeight(CSpreadSheetTavik& grid, int row);
// Widens each column to the widest text of the cells that stand in it alone (a cell that
// spans columns or wraps is passed over), so that no text is cut; a last column that
// stretched keeps the width it had, and the grid scrolls when the window is narrower.
void WidenColumnsToTexts(CSpreadSheetTavik& grid);
// Grows the grid's window by what the grid lacks to show every column (and, when asked,
// every row) without scrolling; the screen bounds the window when it is shown.
void GrowWindowToShowGrid(CSpreadSheetTavik& grid, bool rows);
void FitGridRowHeights(CSpreadSheetTavik& grid);

// The value in the target unit when the project shows SI, else unchanged; false (and
// the result untouched) for a value of 0 or less.
bool ConvertForDisplay(double value, double& result, const std::string& target,
                       const std::string& source);

// The colour's red, green and blue with the fourth byte cleared, into result.
GridColour ColorRefToRGB(GridColour& result, const GridColour& colour);

// Fills a four-column parameter grid (parameter, value, units, notes) row by row:
// parameter rows of caption, value, unit and note, section, warning and status rows,
// choices, buttons and texts. Values are shown converted to SI when the project shows SI. A
// row of a declared input is marked in the page's input rows, which find it by the row.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/CardTable.h"
#include "core/NumberFormat.h"
#include "core/ShownQuantity.h"
#include "kit/DisplayUnits.h"
#include "kit/GridInputRows.h"
#include "kit/GridRowHelpers.h"

class CSpreadSheetTavik;

class ParameterGridPage {
 public:
  static constexpr int kColumns = 4;
  static constexpr int kDecimals = 3;
  static constexpr GridColour kWarningColour = GridRGB(200, 5, 5);
  static constexpr GridColour kStatusColour = GridRGB(50, 150, 50);
  static constexpr int kLeastNotesWidth = 240;

  // Sizes the four columns to the grid's width, so that every note shows without scrolling:
  // the value and units columns as given, the caption column as wide as the given width but
  // leaving the notes kLeastNotesWidth (half the room when there is less), the notes the
  // rest. Captions wider than their column and the notes wrap, each row growing to hold its
  // lines.
  static void FitColumns(CSpreadSheetTavik& grid, int captionWidth, int valueWidth, int unitsWidth);
  // FitColumns with each of the first three columns at least as wide as the given width and
  // as its widest text (a value's list or button with room for its frame; a section row's
  // caption, which runs across the cells beside it, is passed over); a text still wider than
  // its column, outside the captions and notes, widens it.
  static void FitColumnsToTexts(CSpreadSheetTavik& grid, int captionWidth, int valueWidth,
                                int unitsWidth);

  // Empties the grid down to its heading row ("Parameter", "Value", "Units", "Notes") and
  // sets the grid row helpers' column count and unit flag for the page. The input rows, when
  // given, are emptied and take the rows of the declared inputs that the page adds.
  explicit ParameterGridPage(CSpreadSheetTavik& grid, GridInputRows* inputs = nullptr);

  // The last row filled.
  int Row() const { return m_row; }
  CSpreadSheetTavik& Grid() { return m_grid; }

  int Section(const std::string& text) { return Band(text, GridSectionColor, GridTextColor); }
  int SubSection(const std::string& text) { return Band(text, GridSubsectionColor, GridTextColor); }
  int Warning(const std::string& text) { return Band(text, kWarningColour, GridWhite); }
  int Status(const std::string& text) { return Band(text, kStatusColour, GridWhite); }
  void Verdict(bool stable, const std::string& stableText, const std::string& notStableText);

  int Input(const std::string& caption, double stored, const DisplayUnit& unit,
            const std::string& note = std::string(), int decimals = kDecimals) {
    return Value(caption, stored, unit, note, decimals, false);
  }
  // The row of a declared input of the owner as its dialog row shows it, its caption indented
  // under its section; read-only where nothing takes a typed value.
  template <typename Declared, typename Owner>
  int DeclaredRow(const Declared& declared, const Owner& owner,
                  const std::string& note = std::string(), bool readOnly = false) {
    const KeywordCards::ShownQuantity row = KeywordCards::DialogRow(declared, owner, GridUnitsSI);
    // A read-only cell shows its decimals alone: an entry there shows as itself too.
    const int shownRow =
        ShownRow("  " + row.label, row.value, row.unit, note,
                 readOnly ? DecimalsShowingValue(row.value, row.decimals) : row.decimals, readOnly);
    MarkGridCellDeclared(m_grid, shownRow, 1, row.label);
    return shownRow;
  }
  // The read-only row of a declared result of the owner: at its decimals, more where a small
  // value needs them to show two significant digits, as its report line prints it; its
  // caption indented under its section (or further, under a sub-section).
  template <typename Result, typename Owner>
  int ResultRow(const Result& result, const Owner& owner, const std::string& note = std::string(),
                const std::string& indent = "  ") {
    const KeywordCards::ShownQuantity row = KeywordCards::DialogRow(result, owner, GridUnitsSI);
    return ShownRow(indent + row.label, row.value, row.unit, note,
                    DecimalsShowingResult(row.value, row.decimals), true);
  }
  // The row of a declared input of the owner, marked as the row that edits it.
  template <typename Owner>
  int Input(const KeywordCards::InputField<Owner>& input, Owner& owner,
            const std::string& note = std::string()) {
    const int row = DeclaredRow(input, owner, note);
    if (m_inputs != nullptr) {
      m_inputs->Mark(row, input, owner);
    }
    return row;
  }
  // Marks the row as the one that edits the value (a riprap structure value).
  template <typename Declared>
  void MarkInput(int row, const Declared& value) {
    if (m_inputs != nullptr) {
      m_inputs->Mark(row, value);
    }
  }
  int Result(const std::string& caption, double stored, const DisplayUnit& unit,
             const std::string& note = std::string(), int decimals = kDecimals) {
    return Value(caption, stored, unit, note, decimals, true);
  }
  int IntResult(const std::string& caption, int value, const std::string& note = std::string());
  int TextResult(const std::string& caption, const std::string& text,
                 const std::string& note = std::string());
  int Choice(const std::string& caption, const std::vector<std::string>& options, int selected,
             const std::string& note = std::string());
  // A stored code: one outside the options shows "(unknown code 9)" and is kept.
  int Code(const std::string& caption, const std::vector<std::string>& options, int code,
           const std::string& note = std::string());
  int Button(const std::string& caption, const std::string& text, const std::string& note);
  void Bold(int row, bool bold);
  // Marks a parameter row: its caption and the note, which replaces the row's own, in the
  // warning colour.
  void Mark(int row, const std::string& note);
  // Rows added by a grid row helper after the last row: rows is how many it adds at
  // most; the page continues after the last one it filled.
  void Add(int rows, const std::function<void(CSpreadSheetTavik& grid, int& row)>& adder);

 private:
  int Next();
  int Band(const std::string& text, GridColour background, GridColour foreground);
  void Labels(int row, const std::string& caption, const std::string& units,
              const std::string& note);
  int Value(const std::string& caption, double stored, const DisplayUnit& unit,
            const std::string& note, int decimals, bool readOnly);
  // A row of a value already in the units shown.
  int ShownRow(const std::string& caption, double shown, const std::string& units,
               const std::string& note, int decimals, bool readOnly);

  CSpreadSheetTavik& m_grid;
  GridInputRows* m_inputs;
  int m_row = 0;
};

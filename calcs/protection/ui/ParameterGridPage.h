// Fills a four-column parameter grid (parameter, value, units, notes) row by row:
// parameter rows of caption, value, unit and note, section, warning and status rows,
// choices, buttons and texts. Values are shown converted to SI when the project shows SI. A
// row of a declared input is marked in the page's input rows, which find it by the row.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/CardTable.h"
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
  // The row of a declared input of the owner: its caption (indented under its section), its
  // value in its range's unit at its decimals; marked as the row that edits it.
  template <typename Owner>
  int Input(const KeywordCards::InputField<Owner>& input, Owner& owner,
            const std::string& note = std::string()) {
    const int row = Input("  " + std::string(input.Caption(GridUnitsSI)), owner.*input.member,
                          input.Unit(), note, input.decimals);
    if (m_inputs != nullptr) {
      m_inputs->Mark(row, input, owner);
    }
    return row;
  }
  // The row of a value declared with its caption and unit (a riprap structure value), its
  // caption indented under its section, shown in its unit or in the one given, marked as the
  // row that edits it.
  template <typename Declared>
  int InputOf(const Declared& value, double stored, const std::string& note = std::string(),
              int decimals = kDecimals) {
    return InputOf(value, stored, value.unit, note, decimals);
  }
  template <typename Declared>
  int InputOf(const Declared& value, double stored, const DisplayUnit& shown,
              const std::string& note = std::string(), int decimals = kDecimals) {
    const int row = Input("  " + std::string(value.caption), stored, shown, note, decimals);
    if (m_inputs != nullptr) {
      m_inputs->Mark(row, value);
    }
    return row;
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

  CSpreadSheetTavik& m_grid;
  GridInputRows* m_inputs;
  int m_row = 0;
};

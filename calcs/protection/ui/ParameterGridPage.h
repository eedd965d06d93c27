// Fills a four-column parameter grid (parameter, value, units, notes) row by row:
// parameter rows of caption, value, unit and note, section, warning and status rows,
// choices, buttons and texts. Values are shown converted to SI when the project shows SI.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/DisplayUnits.h"
#include "kit/GridRowHelpers.h"

class CSpreadSheetTavik;

class ParameterGridPage {
 public:
  static constexpr int kColumns = 4;
  static constexpr int kDecimals = 3;
  static constexpr GridColour kWarningColour = GridRGB(200, 5, 5);
  static constexpr GridColour kStatusColour = GridRGB(50, 150, 50);

  // Empties the grid down to its heading row ("Parameter", "Value", "Units", "Notes") and
  // sets the grid row helpers' column count and unit flag for the page.
  explicit ParameterGridPage(CSpreadSheetTavik& grid);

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
  int m_row = 0;
};

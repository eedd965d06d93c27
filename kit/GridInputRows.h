// The rows of a parameter grid that edit declared inputs (and the other values it edits).
// Each row remembers what it edits and the owner that holds it, so that a typed value finds
// its field by the row, never by the caption the row shows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CardTable.h"
#include "core/ShownQuantity.h"
#include "core/ValueRange.h"
#include "kit/DisplayUnits.h"

class CSpreadSheetTavik;
class QObject;

class GridInputRows {
 public:
  // Forgets every row: the grid is being filled again.
  void Clear() { m_rows.clear(); }

  // The row edits the input of the owner, a value typed as the row shows it; the owner
  // outlives the rows until the next Clear.
  template <typename Owner>
  void Mark(int row, const KeywordCards::InputField<Owner>& input, Owner& owner) {
    m_rows.push_back({row, &input,
                      input.range != nullptr ? std::optional(input.RangeOf(owner)) : std::nullopt,
                      [&input, &owner](double stored) { input.StoreShown(owner, stored); }});
  }

  // The row edits the value, which its dialog stores itself (a choice, a text, a switch, or a
  // number whose range and storing depend on other inputs).
  template <typename Value>
  void Mark(int row, const Value& value) {
    m_rows.push_back({row, &value, std::nullopt, nullptr});
  }

  // Adds the row of a declared input after the row and marks it: its dialog row (caption
  // after the indent, value in the project's units with at least its decimals, a whole number
  // as it is, unit) and the note.
  template <typename Owner>
  void Add(CSpreadSheetTavik& grid, int& row, const KeywordCards::InputField<Owner>& input,
           Owner& owner, const std::string& indent, const std::string& note = std::string()) {
    KeywordCards::ShownQuantity shown = KeywordCards::DialogRow(input, owner, ShowsSI());
    shown.label = indent + shown.label;
    if (input.whole != nullptr) {
      AddWholeRow(grid, row, shown.label, &(owner.*input.whole), shown.unit, note);
    } else {
      AddShownRow(grid, row, shown, note);
    }
    Mark(row, input, owner);
  }

  // Whether the row edits the value.
  template <typename Value>
  bool Marks(int row, const Value& value) const {
    return MarkedAt(row) == &value;
  }

  // The one of the values that the row edits; null when it edits none of them.
  template <typename Value, typename Values>
  const Value* ValueAt(int row, const Values& values) const {
    const void* marked = MarkedAt(row);
    for (const Value* value : values) {
      if (value == marked) {
        return value;
      }
    }
    return nullptr;
  }

  // The row that edits the input or the value; -1 when none does.
  template <typename Input>
  int RowOf(const Input& input) const {
    return RowOfInput(&input);
  }

  // Takes a value typed into the row in the project's units: one outside the input's range
  // is refused (the user told, deferred to the context) and the stored value kept; any
  // other is stored, converted to stored units. False when the row edits no declared input;
  // stored, when given, tells whether the value was stored.
  bool Take(int row, double shown, QObject* context, bool* stored = nullptr) const;
  // Stores a value, in stored units, into the declared input that the row edits, as it is:
  // one that a row shows in words, which stand for it exactly (a straight reach's radius).
  // False when the row edits no declared input.
  bool TakeStored(int row, double stored) const;

 private:
  struct Row {
    int row;
    const void* input;
    // In the unit the row shows its value in; none where the dialog stores the value itself.
    std::optional<ValueRanges::ValueRange> range;
    std::function<void(double stored)> store;
  };

  static void AddWholeRow(CSpreadSheetTavik& grid, int& row, const std::string& caption,
                          const int* value, const std::string& unit, const std::string& note);
  static void AddShownRow(CSpreadSheetTavik& grid, int& row,
                          const KeywordCards::ShownQuantity& shown, const std::string& note);
  int RowOfInput(const void* input) const;
  const void* MarkedAt(int row) const;

  std::vector<Row> m_rows;
};

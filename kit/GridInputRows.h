// The rows of a parameter grid that edit declared inputs. Each row remembers the input it
// edits and the owner that holds it, so that a typed value finds its field by the row, never
// by the caption the row shows.
#pragma once

#include <functional>
#include <vector>

#include "core/CardTable.h"
#include "core/ValueRange.h"

class QObject;

class GridInputRows {
 public:
  // Forgets every row: the grid is being filled again.
  void Clear() { m_rows.clear(); }

  // The row edits the input of the owner; the owner outlives the rows until the next Clear.
  template <typename Owner>
  void Mark(int row, const KeywordCards::InputField<Owner>& input, Owner& owner) {
    m_rows.push_back({row, &input, &input.range,
                      [&input, &owner](double stored) { input.Store(owner, stored); }});
  }

  // The row that edits the input; -1 when none does.
  template <typename Owner>
  int RowOf(const KeywordCards::InputField<Owner>& input) const {
    return RowOfInput(&input);
  }

  // Takes a value typed into the row in the project's units: one outside the input's range
  // is refused (the user told, deferred to the context) and the stored value kept; any
  // other is stored, converted to stored units. False when the row edits no input.
  bool Take(int row, double shown, QObject* context) const;

 private:
  struct Row {
    int row;
    const void* input;
    const ValueRanges::ValueRange* range;
    std::function<void(double stored)> store;
  };

  int RowOfInput(const void* input) const;

  std::vector<Row> m_rows;
};

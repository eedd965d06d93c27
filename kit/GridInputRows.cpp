/*
 * Finds what a grid row edits by searching the marked rows in the order they were added; the first
 * match decides. Take checks and converts a typed value before storing it, while TakeStored does
 * neither.
 */
#include "kit/GridInputRows.h"

#include "kit/DisplayUnits.h"
#include "kit/GridRowHelpers.h"
#include "kit/RangeRefusal.h"

bool GridInputRows::Take(int row, double shown, QObject* context, bool* stored) const {
  for (const Row& marked : m_rows) {
    // Rows without a store or a range are passed over, so Take returns false and the dialog must
    // handle the value.
    if (marked.row != row || !marked.store || !marked.range) {
      continue;
    }
    // The range is in the shown unit, so the check precedes the conversion. A refused value still
    // returns true.
    const bool accepted = AcceptTypedValue(*marked.range, shown, context);
    if (accepted) {
      marked.store(ToStored(shown, marked.range->unit));
    }
    if (stored != nullptr) {
      *stored = accepted;
    }
    return true;
  }
  return false;
}

bool GridInputRows::TakeStored(int row, double stored) const {
  for (const Row& marked : m_rows) {
    if (marked.row == row && marked.store) {
      marked.store(stored);
      return true;
    }
  }
  return false;
}

const void* GridInputRows::MarkedAt(int row) const {
  for (const Row& marked : m_rows) {
    if (marked.row == row) {
      return marked.input;
    }
  }
  return nullptr;
}

// Compares addresses, so another field holding an equal value does not match.
int GridInputRows::RowOfInput(const void* input) const {
  for (const Row& marked : m_rows) {
    if (marked.input == input) {
      return marked.row;
    }
  }
  return -1;
}

void GridInputRows::AddWholeRow(CSpreadSheetTavik& grid, int& row, const std::string& caption,
                                const int* value, const std::string& unit,
                                const std::string& note) {
  AddGridIntRow(grid, row, caption, value, note, false, unit);
}

void GridInputRows::AddShownRow(CSpreadSheetTavik& grid, int& row,
                                const KeywordCards::ShownQuantity& shown, const std::string& note) {
  AddGridShownRow(grid, row, shown, note, false);
}

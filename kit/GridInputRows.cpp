#include "kit/GridInputRows.h"

#include "kit/DisplayUnits.h"
#include "kit/RangeRefusal.h"

bool GridInputRows::Take(int row, double shown, QObject* context) const {
  for (const Row& marked : m_rows) {
    if (marked.row != row || !marked.store) {
      continue;
    }
    if (AcceptTypedValue(*marked.range, shown, context)) {
      marked.store(ToStored(shown, marked.range->unit));
    }
    return true;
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

int GridInputRows::RowOfInput(const void* input) const {
  for (const Row& marked : m_rows) {
    if (marked.input == input) {
      return marked.row;
    }
  }
  return -1;
}

#include "kit/DeferredGridRefill.h"

#include <QTimer>
#include <algorithm>
#include <utility>

#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"

CDeferredGridRefill::CDeferredGridRefill(CSpreadSheetTavik* grid, std::function<void()> refill)
    : m_grid(grid), m_refill(std::move(refill)) {
  // Return and Tab go on to the row below the one the edit asked to keep, once rebuilt.
  QObject::connect(grid, &CSpreadSheetTavik::editEnded, grid,
                   [this](int row, int, CSpreadSheetTavik::EditEnd how) {
                     m_lastEnd = how;
                     const bool onward = how == CSpreadSheetTavik::EditEnd::Enter ||
                                         how == CSpreadSheetTavik::EditEnd::Tab;
                     if (m_pending && onward && !m_nextValueRow && m_focusRow == row) {
                       m_focusRow = row + 1;
                     }
                   });
}

void CDeferredGridRefill::Request(int row) {
  m_focusRow = row;
  m_nextValueRow = false;
  Schedule();
}

void CDeferredGridRefill::RequestNextValueRow(int row) {
  m_focusRow = row;
  m_nextValueRow = true;
  Schedule();
}

void CDeferredGridRefill::Schedule() {
  if (m_pending || m_committing) {
    return;
  }
  m_pending = true;
  // The grid is the timer's context: a dialog closed before the rebuild runs drops it.
  QTimer::singleShot(0, m_grid, [this] {
    m_pending = false;
    m_committing = true;
    const int openRow = m_grid->CommitOpenEdit().first;
    m_committing = false;
    const std::string caption = openRow >= 0 ? m_grid->GetItemText(openRow, 0) : std::string();
    m_refill();
    int row = m_nextValueRow ? NextValueRow(*m_grid, m_focusRow) : m_focusRow;
    if (openRow >= 0) {
      row = RowOfCaption(*m_grid, caption, row);
      m_lastEnd.reset();
    }
    const int last = m_grid->GetRowCount() - 1;
    const bool tabbed = std::exchange(m_lastEnd, std::nullopt) == CSpreadSheetTavik::EditEnd::Tab;
    // Return on the last row stays on it; Tab goes on to the next control, so that the next
    // key typed never replaces the value just typed.
    m_grid->SetFocusCell(std::min(row, last), 1);
    if (tabbed && row > last && m_grid->hasFocus()) {
      m_grid->TabRowByRow(last, 1, false);
    }
  });
}

int CDeferredGridRefill::RowOfCaption(const CSpreadSheetTavik& grid, const std::string& caption,
                                      int otherwise) {
  for (int row = 1; row < grid.GetRowCount() && !caption.empty(); ++row) {
    if (grid.GetItemText(row, 0) == caption) {
      return row;
    }
  }
  return otherwise;
}

int CDeferredGridRefill::NextValueRow(const CSpreadSheetTavik& grid, int row) {
  for (int next = row + 1; next < grid.GetRowCount(); ++next) {
    const CGridCell* cell = grid.GetCell(next, 1);
    if (cell != nullptr && cell->Kind() == kColTypeReal && grid.IsCellEditable(next, 1)) {
      return next;
    }
  }
  return row;
}

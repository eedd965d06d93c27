#include "kit/DeferredGridRefill.h"

#include <QTimer>
#include <utility>

#include "tavikutil/SpreadSheetTavik.h"

CDeferredGridRefill::CDeferredGridRefill(CSpreadSheetTavik* grid, std::function<void()> refill)
    : m_grid(grid), m_refill(std::move(refill)) {}

void CDeferredGridRefill::Request(int row) {
  m_focusRow = row;
  if (m_pending) {
    return;
  }
  m_pending = true;
  // The grid is the timer's context: a dialog closed before the rebuild runs drops it.
  QTimer::singleShot(0, m_grid, [this] {
    m_pending = false;
    m_refill();
    m_grid->SetFocusCell(m_focusRow, 1);
  });
}

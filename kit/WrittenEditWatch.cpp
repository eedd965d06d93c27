/*
 * Pairs two grid signals: endLabelEdit stores the written cell, and editEnded must follow it for
 * the handler to run.
 */
#include "kit/WrittenEditWatch.h"

CWrittenEditWatch::CWrittenEditWatch(CSpreadSheetTavik* grid, Handler written)
    : m_written(std::move(written)) {
  QObject::connect(grid, &CSpreadSheetTavik::endLabelEdit, grid,
                   [this](int row, int column) { m_writtenCell = std::make_pair(row, column); });
  QObject::connect(grid, &CSpreadSheetTavik::editEnded, grid,
                   [this](int row, int column, CSpreadSheetTavik::EditEnd how) {
                     const bool written = m_writtenCell == std::make_pair(row, column);
                     // Cleared at each end, before the handler runs, so that no old cell matches a
                     // later edit.
                     m_writtenCell.reset();
                     if (written && column == 1) {
                       m_written(row, how);
                     }
                   });
}

// Tells a dialog about the edits of a grid's value column (1) that wrote a value, once
// the in-place editor has closed, with the way the edit ended: the dialog may then
// rebuild the grid, which it must not do while the editor still belongs to the row.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "tavikutil/SpreadSheetTavik.h"

class CWrittenEditWatch {
 public:
  using Handler = std::function<void(int row, CSpreadSheetTavik::EditEnd how)>;

  // Connects to the grid's edit signals for the grid's lifetime.
  CWrittenEditWatch(CSpreadSheetTavik* grid, Handler written);

 private:
  Handler m_written;
  // The edit that wrote a value and waits for the grid to report how it ended.
  std::optional<std::pair<int, int>> m_writtenCell;
};

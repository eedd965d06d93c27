// Rebuilds a dialog's grid after an edit or a click in it, once that has ended: while
// the grid's notification runs, the cell's editor or the clicked cell still belongs to
// the row. Requests made before the rebuild runs are served by one rebuild.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tavikutil/SpreadSheetTavik.h"

class CDeferredGridRefill {
 public:
  // refill rebuilds the whole grid. An edit that ends with Return or Tab while a rebuild it
  // asked for is pending moves that rebuild's focus to the row below; past the rebuilt
  // grid's last row, Return stays on it and Tab moves the focus on to the next control.
  CDeferredGridRefill(CSpreadSheetTavik* grid, std::function<void()> refill);

  // Rebuilds the grid from the event loop, then puts the focus on the value cell
  // (column 1) of the row number the latest request named (the last row when the grid
  // ends before it). A value typed after the request, its editor still open when the
  // rebuild runs, is written first, into the row it was typed in, and the focus goes to the
  // rebuilt row of the same caption: the rows the rebuild adds or removes never take it.
  void Request(int row);
  // The same, the focus going to the first value to type below the row in the rebuilt
  // grid.
  void RequestNextValueRow(int row);
  bool IsPending() const { return m_pending; }

  // The first row below `row` whose value cell is an editable number; `row` when none is.
  static int NextValueRow(const CSpreadSheetTavik& grid, int row);

 private:
  void Schedule();
  // The row whose caption (column 0) is the one given; `otherwise` when none is.
  static int RowOfCaption(const CSpreadSheetTavik& grid, const std::string& caption, int otherwise);

  CSpreadSheetTavik* m_grid;
  std::function<void()> m_refill;
  int m_focusRow = 1;
  bool m_nextValueRow = false;
  bool m_pending = false;
  // An edit still open as the rebuild begins is being written: its request is served by
  // this rebuild.
  bool m_committing = false;
  // How the grid's latest edit ended, until a rebuild has used it.
  std::optional<CSpreadSheetTavik::EditEnd> m_lastEnd;
};

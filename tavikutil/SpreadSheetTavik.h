// The spreadsheet grid of every calculator dialog: rows of parameter, value, units and
// notes, some cells plain text, others typed (buttons, check boxes, lists, dates,
// integers, reals, colours). Cells are built from column-type records; buttons and check
// boxes notify the dialog; a right click offers Cut, Copy and Paste; the fill handle of
// the focus cell continues number series; with custom tabs the keys move down the value
// column; an in-place edit tells how it ended (Enter, Tab, Escape or focus loss). A text
// typed or pasted into a number cell that is not one whole number is never written: the
// user is told, naming the cell's field, and the cell keeps its value; a character typed on a
// cell that cannot be edited is refused with a beep and a tip that says so.
#pragma once

#include <QColor>
#include <QPersistentModelIndex>
#include <QTableWidget>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tavikutil/ColType.h"
#include "tavikutil/GridCell.h"

class QMenu;

class CSpreadSheetTavik : public QTableWidget {
  Q_OBJECT

 public:
  // The right-click menu's commands.
  enum MenuCommand { kCut = 1, kCopy = 2, kPaste = 3 };
  // The tip beside a cell that cannot be edited when a character is typed on it.
  static constexpr const char* kReadOnlyCellText = "This cell cannot be edited.";
  // How an in-place edit ended: Return or keypad Enter; Tab or Shift+Tab; Escape (nothing
  // written); the focus moving elsewhere (a click outside the editor, another cell made
  // current).
  enum class EditEnd { Enter, Tab, Escape, FocusLoss };
  Q_ENUM(EditEnd)

  explicit CSpreadSheetTavik(QWidget* parent = nullptr);
  ~CSpreadSheetTavik() override;

  // Rows and columns; new cells are built from the column's kept record.
  void SetRowCount(int rows);
  void SetColumnCount(int columns);
  int GetRowCount() const { return rowCount(); }
  int GetColumnCount() const { return columnCount(); }
  // The first rows (columns) are headings: never typed, never editable.
  void SetFixedRowCount(int rows);
  void SetFixedColumnCount(int columns);
  int GetFixedRowCount() const { return m_fixedRows; }
  int GetFixedColumnCount() const { return m_fixedColumns; }
  // Shows the first row's texts as the grid's column headings, which stay in view while
  // the rows scroll; the row itself is hidden but keeps its cells. Called after the first
  // row is filled; columns widen to show each heading whole.
  void ShowFirstRowAsHeadings();
  bool IsValid(int row, int column) const;
  // Removes every cell, row and column and the focus and selection: all four counts
  // become 0. Column types and the tab mode stay.
  void DeleteAllItems();

  // Column widths in pixels. Auto-sizing fits columns to their texts; expanding spreads
  // the room left in the grid's width over the columns (with the headings' columns when
  // the flag says so), over one column, or gives it to the last one. Nothing shrinks.
  void SetColumnWidth(int column, int width);
  int GetColumnWidth(int column) const;
  void AutoSizeColumns(int flags = 0);
  void AutoSizeColumn(int column);
  void ExpandColumnsToFit(bool expandFixed = true);
  void ExpandColumnToFit(int column);
  void ExpandLastColumn();
  // The user may drag row borders to resize rows.
  void SetRowResize(bool allow);
  bool GetRowResize() const { return m_rowResize; }
  void Refresh();

  // No type-to-find: a key typed where no editor opens (a result, a heading, a check box)
  // is spent there, never sent on to make another cell current and type into it.
  void keyboardSearch(const QString& search) override;

  // False: no in-place editing in any cell.
  void SetEditable(bool editable) { m_editable = editable; }
  bool IsEditable() const { return m_editable; }
  // Selects the cells of the range (or nothing when a corner is off the grid).
  void SetSelectedRange(int minRow, int minColumn, int maxRow, int maxColumn,
                        bool forceRepaint = true, bool selectCells = true);
  // The range around the selected cells; row and column -1 when none is selected.
  QTableWidgetSelectionRange GetSelectedCellRange() const;
  // The headings of the focus cell's row and column are drawn bold.
  void SetTrackFocusCell(bool track);
  bool GetTrackFocusCell() const { return m_trackFocusCell; }
  // A click on a heading row cell selects the cells of its column below the headings.
  void SetFixedRowSelection(bool select) { m_fixedRowSelection = select; }
  bool GetFixedRowSelection() const { return m_fixedRowSelection; }

  CGridCell* GetCell(int row, int column) const;
  // Through the cell, so that typed cells take the text their way; false off the grid.
  bool SetItemText(int row, int column, const std::string& text);
  // The field a cell holds, as a refusal names it: the row's label (an uneditable first
  // column that is not a number), else the column's heading with the row's number.
  std::string FieldName(int row, int column) const;
  std::string GetItemText(int row, int column) const;
  void SetItemState(int row, int column, unsigned state);
  unsigned GetItemState(int row, int column) const;
  void SetItemData(int row, int column, long data);
  long GetItemData(int row, int column) const;
  // An invalid colour gives the cell back the grid's colour.
  void SetItemBkColour(int row, int column, const QColor& colour);
  void SetItemFgColour(int row, int column, const QColor& colour);
  void SetItemFontWeight(int row, int column, int weight);
  void SetItemFormat(int row, int column, unsigned format);
  void SetDefaultTextColour(const QColor& colour);
  void SetRowHeight(int row, int height, bool resetScrollBars = true);
  // The row grows to show every line of its wrapping cells at their columns' widths (no
  // wider than the viewport), now and whenever a column's or the viewport's width changes
  // (as a notes column does with the window).
  void FitRowToWrappedText(int row);
  int GetRowHeight(int row) const { return rowHeight(row); }
  void SetDefaultRowHeight(int height);
  int GetDefaultRowHeight() const;

  // Disabled cells are read-only and drawn grey; enabling clears read-only too.
  void EnableCell(int row, int column, bool enable);
  bool IsCellEditable(int row, int column) const;
  // With custom tabs Tab, Shift+Tab, Up and Down move row by row in the value column.
  void EnableCustomTabs(bool enable) { m_customTabs = enable; }
  // Tab or Shift+Tab in a grid that moves row by row: to the next (previous) visible row,
  // in the value column, or past the grid's end to the next (previous) control.
  void TabRowByRow(int row, int column, bool back);
  void SetFocusCell(int row, int column);
  // Writes the text of the open in-place editor into its cell and closes the editor, as the
  // focus moving elsewhere does; the cell it was in, or (-1, -1) when no editor is open.
  std::pair<int, int> CommitOpenEdit();
  int GetFocusRow() const { return currentRow(); }
  int GetFocusColumn() const { return currentColumn(); }

  void CutSelectedText();
  void CopyTextToClipboard() const;
  void PasteTextToGrid();

  // Hands a record to the grid, which keeps it as the column's type and rebuilds the
  // column's cells; a plain record removes the column's type.
  void SetColumnType(EColType* record);
  void ChangeColumnType(EColType* record);
  // Rebuilds the one cell at the row and the record's column; the record stays the
  // caller's. The middle argument is not read.
  void ChangeCellType(int row, int typeCode, const EColType* record);
  void ChangeCellType(int row, int typeCode, std::shared_ptr<EColType> record);
  // The type code of the column's kept record, -1 when it has none.
  int GetTypeOfCol(int column) const;

  // The row height (of h, h-1, h+1, h+2, h+3) that leaves the smallest remainder of the
  // client height, and that remainder.
  static int BestRowHeight(int clientHeight, int defaultHeight, int* remainder);
  // Makes the visible rows fill the grid exactly: picks the row height and shrinks the
  // grid by the remainder.
  void FitRowHeightToHeight();

  // Whether the point (viewport coordinates) lies on the fill handle of the cell.
  bool IsInAutoFillCornor(const QPoint& point, int row, int column) const;
  // The right-click menu of a cell (Cut and Paste greyed on a read-only cell); the
  // caller owns it.
  QMenu* CreateCellMenu(int row, int column);
  // Runs a menu command.
  void RunMenuCommand(int command);

 signals:
  // A button cell was pressed or a check box toggled (by mouse or space key).
  void cellButtonPressed(int row, int column);
  // A value is about to be written into the cell; set *refuse to keep the cell as it is.
  void beginLabelEdit(int row, int column, bool* refuse);
  // A value was written into the cell.
  void endLabelEdit(int row, int column);
  // The in-place editor of the cell closed, after endLabelEdit when a value was written;
  // once for every ending. An edit refused through beginLabelEdit never opens, so it
  // never ends.
  void editEnded(int row, int column, CSpreadSheetTavik::EditEnd how);
  // A key is pressed on the focus cell, before it is handled.
  void selChanging(int row, int column);
  // A key moved the focus cell.
  void selChanged(int row, int column);
  // Around each batch change of cell texts (paste, cut, Delete).
  void batchChangeBegin();
  void batchChangeEnd();
  // After the right-click menu of a cell.
  void rightClicked(int row, int column);

 protected:
  CGridCell* CreateCell(int row, int column);
  CGridCell* DoCreateCell(int row, int column, const EColType* record);

  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void updateGeometries() override;
  // Every in-place editor closes here, by the delegate's ending or the view's own.
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  // Tab and Shift+Tab (without custom tabs) go through the cells that take typing, on from
  // a row's last to the next row's first; past the last or the first such cell, nowhere
  // (the focus leaves the grid).
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  friend class CSpreadSheetDelegate;

  void FillNewCells();
  void GrowRowToWrappedText(int row);
  // The width at which the cell's text is laid out: its columns' width; for a wrapping
  // cell of a fitted row, no more than the viewport's, so that a cell spanning columns
  // past the window's edge shows every line of its text without scrolling.
  int WrapWidth(int row, int column) const;
  // Widens the columns by the room left in the grid's width, evenly, the last of them
  // taking the pixels that do not divide.
  void SpreadRoomOver(int firstColumn, int lastColumn);
  // Whether the cell is a heading of the focus cell's row or column.
  bool IsTrackedHeading(int row, int column) const;
  void MarkFixedCells();
  const EColType* FindColumnType(int column) const;
  // Writes the text into the cell with the notifications around it; false when the
  // dialog or the cell refused or the cell is not editable.
  bool ValidatedSetText(int row, int column, const std::string& text);
  // Whether the cell reads the text typed or pasted into it; when not, the user is told
  // once the events queued before are handled (an in-place editor closes first), all the
  // refusals of a paste in one message.
  bool TakesTypedText(int row, int column, const std::string& text);
  void ClearSelection();
  bool HandleCustomTab(QKeyEvent* event);
  // The nearest visible row from `row` in the direction (+1, -1), or -1.
  int NextVisibleRow(int row, int step) const;
  // Makes the cell of the column in the next visible row current; stays on the last row.
  void MoveToNextRow(int row, int column);
  void AutoFill(int targetRow, int targetColumn);
  void AutoFillDown();
  QRect FillRectangle() const;

  std::vector<std::unique_ptr<EColType>> m_columnTypes;
  std::set<int> m_rowsFittedToText;
  int m_fixedRows = 0;
  int m_fixedColumns = 0;
  bool m_customTabs = false;
  bool m_editable = true;
  bool m_rowResize = false;
  bool m_trackFocusCell = false;
  bool m_fixedRowSelection = false;
  bool m_forwardRightClick = false;
  // Drag-fill: the selection at the press, the cell under the pointer.
  bool m_filling = false;
  QTableWidgetSelectionRange m_fillSource;
  int m_fillRow = -1;
  int m_fillColumn = -1;
  // The button cell pressed and not yet released.
  int m_pressedRow = -1;
  int m_pressedColumn = -1;
  // The cell of the last in-place editor opened, and how the delegate ended its editor
  // (none when the view closes it, as when another cell becomes current).
  QPersistentModelIndex m_editedCell;
  std::optional<EditEnd> m_delegateEnd;
  std::vector<std::string> m_refusals;
};

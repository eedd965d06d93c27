/*
 * A table widget whose cells each know how to draw, edit and check themselves. Column type records
 * decide which kind of cell is created, and the delegate asks the cell for painting, editors and
 * reading back. User edits announce themselves with beginLabelEdit, whose listeners may refuse,
 * and endLabelEdit after the write; cutting, pasting and deleting go through ValidatedSetText and
 * are bracketed by batch signals. The leading fixed rows and columns are headings that take no
 * edits. Key, mouse and fill handling share the same visible-row and editability tests.
 */
#include "tavikutil/SpreadSheetTavik.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <cstdlib>

#include "core/NumberFormat.h"
#include "core/TextHelpers.h"
#include "tavikutil/TavikMessage.h"

namespace {

// The fill handle reaches this far into and beyond the cell's bottom-right corner.
constexpr int kHandleInside = 6;
constexpr int kHandleOutside = 2;

// Empty pieces are kept, so that pasted columns stay in place: "a", tab, tab, "b" gives "a", ""
// and "b". An empty text gives one empty piece, never an empty list.
std::vector<std::string> SplitText(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    // Without a further separator the length is far too large, and substr cuts it at the end of
    // the text.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) {
      return parts;
    }
    start = end + 1;
  }
}

// The delegate closes an editor with these hints on Return or Enter, Tab, Shift+Tab,
// Escape and focus loss.
CSpreadSheetTavik::EditEnd EditEndOfHint(QAbstractItemDelegate::EndEditHint hint) {
  switch (hint) {
    case QAbstractItemDelegate::SubmitModelCache:
      return CSpreadSheetTavik::EditEnd::Enter;
    case QAbstractItemDelegate::EditNextItem:
    case QAbstractItemDelegate::EditPreviousItem:
      return CSpreadSheetTavik::EditEnd::Tab;
    case QAbstractItemDelegate::RevertModelCache:
      return CSpreadSheetTavik::EditEnd::Escape;
    case QAbstractItemDelegate::NoHint:
      break;
  }
  return CSpreadSheetTavik::EditEnd::FocusLoss;
}

}  // namespace

// Draws and edits every cell through the cell's own kind.
class CSpreadSheetDelegate : public QStyledItemDelegate {
 public:
  // Notes the ending before the view, which connects itself later, closes the editor:
  // the view also closes editors on its own (submitting on a change of row), so only the
  // delegate's hint tells the key.
  explicit CSpreadSheetDelegate(CSpreadSheetTavik* grid) : QStyledItemDelegate(grid), m_grid(grid) {
    connect(this, &QAbstractItemDelegate::closeEditor, this,
            [grid](QWidget*, EndEditHint hint) { grid->m_delegateEnd = EditEndOfHint(hint); });
  }

  // There are two ways to paint. Plain text cells go to the base delegate; a cell that draws
  // itself first gets the style's background and selection and then paints on top, between save
  // and restore so that its pen, brush or clipping do not leak into the next cell.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const CGridCell* cell = m_grid->GetCell(index.row(), index.column());
    QStyleOptionViewItem styled(option);
    initStyleOption(&styled, index);
    if (cell == nullptr || !cell->DrawsItself()) {
      // A fitted row's text wraps where its row's height was worked out; the background
      // still fills the whole cell.
      QStyleOptionViewItem wrapped(option);
      const int wrapWidth = m_grid->WrapWidth(index.row(), index.column());
      if (wrapWidth < option.rect.width()) {
        m_grid->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &styled, painter, m_grid);
        wrapped.rect.setWidth(wrapWidth);
      }
      // The base prepares its own copy of the option through initStyleOption, so it is given the
      // raw option, at most narrowed.
      QStyledItemDelegate::paint(painter, wrapped, index);
      return;
    }
    m_grid->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &styled, painter, m_grid);
    painter->save();
    cell->Paint(painter, styled, m_grid);
    painter->restore();
  }

  // Returning null means that no editor opens. The tests run from the cheap ones to the question
  // put to the listeners, so beginLabelEdit goes out only for a cell that would really open.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    const CGridCell* cell = m_grid->GetCell(index.row(), index.column());
    if (cell == nullptr || !cell->EditsText() ||
        !m_grid->IsCellEditable(index.row(), index.column())) {
      return nullptr;
    }
    bool refuse = false;
    // The answer comes back through the pointer to a local variable, so listeners have to be
    // connected directly; a queued one would write too late.
    emit m_grid->beginLabelEdit(index.row(), index.column(), &refuse);
    if (refuse) {
      return nullptr;
    }
    // closeEditor and CommitOpenEdit find the open edit through this index, so it is stored before
    // the editor is handed to the view.
    m_grid->m_editedCell = index;
    QWidget* editor = cell->CreateEditor(parent);
    // A pick from a list is a choice made: it is written and the edit ends at once, so that
    // the dialog recomputes with it, whatever the user clicks next.
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
      // Signals are not const; the delegate itself is not changed by sending them.
      auto* self = const_cast<CSpreadSheetDelegate*>(this);
      connect(list, &QComboBox::activated, self, [self, list] {
        // The list must still be the open editor of the noted cell; a pick from one already closed
        // or replaced writes nothing.
        if (self->m_grid->indexWidget(self->m_grid->m_editedCell) == list) {
          emit self->commitData(list);
          emit self->closeEditor(list, QAbstractItemDelegate::NoHint);
        }
      });
    }
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (const CGridCell* cell = m_grid->GetCell(index.row(), index.column())) {
      cell->SetEditorData(editor);
    }
  }

  // A text that the cell cannot take is dropped here, the old value stays and the refusal is told
  // later by TakesTypedText. Otherwise endLabelEdit follows the write, so listeners read the new
  // value, and it is sent even when the value is the same as before.
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    CGridCell* cell = m_grid->GetCell(index.row(), index.column());
    if (cell == nullptr ||
        !m_grid->TakesTypedText(index.row(), index.column(), cell->EditorText(editor))) {
      return;
    }
    cell->TakeEditorValue(editor);
    emit m_grid->endLabelEdit(index.row(), index.column());
  }

 protected:
  // The base fills in the cell's own font, colours and text first; the changes below then win over
  // them.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const CGridCell* cell = m_grid->GetCell(index.row(), index.column());
    if (cell == nullptr) {
      return;
    }
    // Headings and disabled cells take the colour of buttons, whatever their own.
    if (cell->IsFixed() || cell->IsDisabled()) {
      option->backgroundBrush = option->palette.brush(QPalette::Button);
    }
    if (cell->GetFormat() & GridFormat::kWordBreak) {
      option->features |= QStyleOptionViewItem::WrapText;
    }
    if (m_grid->IsTrackedHeading(index.row(), index.column())) {
      option->font.setBold(true);
    }
  }

 private:
  CSpreadSheetTavik* m_grid;
};

// ---------------------------------------------------------------------------------------

CSpreadSheetTavik::CSpreadSheetTavik(QWidget* parent) : QTableWidget(parent) {
  setItemDelegate(new CSpreadSheetDelegate(this));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // Rows may shrink to no height at all. The row walks below treat such rows as hidden.
  verticalHeader()->setMinimumSectionSize(0);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                  QAbstractItemView::EditKeyPressed);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  // Only cells formatted for it wrap their text.
  setWordWrap(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // A changed column width changes where texts wrap, so the fitted rows are measured again. That
  // alters row heights only and so does not set off this signal again.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
    for (const int row : m_rowsFittedToText) {
      GrowRowToWrappedText(row);
    }
  });
  // The headings that turn bold or plain lie away from the cells whose focus changed, hence the
  // repaint of the whole viewport.
  connect(this, &QTableWidget::currentCellChanged, this, [this] {
    if (m_trackFocusCell) {
      viewport()->update();
    }
  });
}

CSpreadSheetTavik::~CSpreadSheetTavik() = default;

bool CSpreadSheetTavik::IsValid(int row, int column) const {
  return row >= 0 && column >= 0 && row < rowCount() && column < columnCount();
}

// The common gate to the cells: null outside the grid, for a place without an item and for an item
// that is no CGridCell. The item setters and getters build on it, so wrong positions are ignored
// or give an empty value.
CGridCell* CSpreadSheetTavik::GetCell(int row, int column) const {
  return IsValid(row, column) ? dynamic_cast<CGridCell*>(item(row, column)) : nullptr;
}

void CSpreadSheetTavik::DeleteAllItems() {
  // The current cell and the selection are given up while the rows still exist. The column type
  // records stay, so columns created later with the same numbers get the same kinds of cell.
  setCurrentCell(-1, -1);
  clearSelection();
  setRowCount(0);
  setColumnCount(0);
  m_fixedRows = 0;
  m_fixedColumns = 0;
}

void CSpreadSheetTavik::SetColumnWidth(int column, int width) {
  if (column >= 0 && column < columnCount()) {
    setColumnWidth(column, std::max(0, width));
  }
}

int CSpreadSheetTavik::GetColumnWidth(int column) const {
  return column >= 0 && column < columnCount() ? columnWidth(column) : 0;
}

void CSpreadSheetTavik::AutoSizeColumns(int) {
  resizeColumnsToContents();
}

void CSpreadSheetTavik::AutoSizeColumn(int column) {
  if (column >= 0 && column < columnCount()) {
    resizeColumnToContents(column);
  }
}

// Shares the unused width of the viewport among the columns from first to last. Columns are only
// widened: without spare room nothing happens.
void CSpreadSheetTavik::SpreadRoomOver(int firstColumn, int lastColumn) {
  const int count = lastColumn - firstColumn + 1;
  if (count <= 0) {
    return;
  }
  int total = 0;
  for (int column = 0; column < columnCount(); ++column) {
    total += columnWidth(column);
  }
  const int room = viewport()->width() - total;
  if (room <= 0) {
    return;
  }
  for (int column = firstColumn; column <= lastColumn; ++column) {
    // The last column also takes the remainder, so that no gap is left: 100 pixels over three
    // columns give 33, 33 and 34.
    const int extra = room / count + (column == lastColumn ? room % count : 0);
    setColumnWidth(column, columnWidth(column) + extra);
  }
}

void CSpreadSheetTavik::ExpandColumnsToFit(bool expandFixed) {
  // When all columns are fixed and those are to be left alone, the first column lies beyond the
  // last, and SpreadRoomOver returns at its count test.
  SpreadRoomOver(expandFixed ? 0 : std::min(m_fixedColumns, columnCount()), columnCount() - 1);
}

void CSpreadSheetTavik::ExpandColumnToFit(int column) {
  if (column >= 0 && column < columnCount()) {
    SpreadRoomOver(column, column);
  }
}

void CSpreadSheetTavik::ExpandLastColumn() {
  SpreadRoomOver(columnCount() - 1, columnCount() - 1);
}

void CSpreadSheetTavik::SetRowResize(bool allow) {
  m_rowResize = allow;
  verticalHeader()->setSectionResizeMode(allow ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void CSpreadSheetTavik::Refresh() {
  viewport()->update();
}

// The old selection always goes. A range that is reversed or reaches outside the grid selects
// nothing, so this also serves to clear the selection.
void CSpreadSheetTavik::SetSelectedRange(int minRow, int minColumn, int maxRow, int maxColumn,
                                         bool forceRepaint, bool selectCells) {
  clearSelection();
  if (selectCells && IsValid(minRow, minColumn) && IsValid(maxRow, maxColumn) && minRow <= maxRow &&
      minColumn <= maxColumn) {
    setRangeSelected(QTableWidgetSelectionRange(minRow, minColumn, maxRow, maxColumn), true);
  }
  if (forceRepaint) {
    Refresh();
  }
}

QTableWidgetSelectionRange CSpreadSheetTavik::GetSelectedCellRange() const {
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  if (ranges.isEmpty()) {
    return QTableWidgetSelectionRange();
  }
  // The bounds start inside out, so the first range sets all four. Ranges over rows 1 to 2 and 4
  // to 5 give rows 1 to 5, which can take in cells that are not selected.
  int top = rowCount();
  int left = columnCount();
  int bottom = -1;
  int right = -1;
  for (const QTableWidgetSelectionRange& range : ranges) {
    top = std::min(top, range.topRow());
    left = std::min(left, range.leftColumn());
    bottom = std::max(bottom, range.bottomRow());
    right = std::max(right, range.rightColumn());
  }
  return QTableWidgetSelectionRange(top, left, bottom, right);
}

void CSpreadSheetTavik::SetTrackFocusCell(bool track) {
  m_trackFocusCell = track;
  Refresh();
}

// With one fixed row and one fixed column and the focus at row 3, column 2, the headings at (0, 2)
// and (3, 0) are tracked.
bool CSpreadSheetTavik::IsTrackedHeading(int row, int column) const {
  if (!m_trackFocusCell || !IsValid(currentRow(), currentColumn())) {
    return false;
  }
  return (row < m_fixedRows && column == currentColumn()) ||
         (column < m_fixedColumns && row == currentRow());
}

void CSpreadSheetTavik::SetRowCount(int rows) {
  setRowCount(std::max(0, rows));
  // The set is ordered, so everything from the new count on can be cut off: shrinking to 4 rows
  // forgets fitted rows 4 and above, which no longer exist.
  m_rowsFittedToText.erase(m_rowsFittedToText.lower_bound(rowCount()), m_rowsFittedToText.end());
  FillNewCells();
}

void CSpreadSheetTavik::SetColumnCount(int columns) {
  setColumnCount(std::max(0, columns));
  FillNewCells();
}

// Only the heading mark of existing cells changes, not their kind. DoCreateCell looks at the fixed
// counts when a cell is made, so the counts are best set before the column types.
void CSpreadSheetTavik::SetFixedRowCount(int rows) {
  m_fixedRows = std::max(0, rows);
  MarkFixedCells();
}

void CSpreadSheetTavik::SetFixedColumnCount(int columns) {
  m_fixedColumns = std::max(0, columns);
  MarkFixedCells();
}

// Copies the texts of row 0 into the header, which stays in view while the grid scrolls, and hides
// the row. The row still exists, so row numbers keep their meaning and FieldName still reads its
// headings, but a later change of its text needs another call to reach the header.
void CSpreadSheetTavik::ShowFirstRowAsHeadings() {
  if (rowCount() == 0) {
    return;
  }
  QStringList headings;
  for (int column = 0; column < columnCount(); ++column) {
    headings.append(item(0, column) != nullptr ? item(0, column)->text() : QString());
  }
  setHorizontalHeaderLabels(headings);
  QHeaderView& header = *horizontalHeader();
  header.setSectionsClickable(false);
  header.show();
  setRowHidden(0, true);
  for (int column = 0; column < columnCount(); ++column) {
    // Columns grow to hold their heading and are not narrowed, so widths set earlier hold where
    // they suffice.
    const int needed = header.sectionSizeHint(column);
    if (needed > columnWidth(column)) {
      setColumnWidth(column, needed);
    }
  }
}

// A table widget leaves new places without an item, and GetCell would find nothing there. Existing
// cells are kept with their contents.
void CSpreadSheetTavik::FillNewCells() {
  for (int row = 0; row < rowCount(); ++row) {
    for (int column = 0; column < columnCount(); ++column) {
      if (item(row, column) == nullptr) {
        setItem(row, column, CreateCell(row, column));
      }
    }
  }
  MarkFixedCells();
}

void CSpreadSheetTavik::MarkFixedCells() {
  for (int row = 0; row < rowCount(); ++row) {
    for (int column = 0; column < columnCount(); ++column) {
      CGridCell* cell = GetCell(row, column);
      if (cell == nullptr) {
        continue;
      }
      const bool fixed = row < m_fixedRows || column < m_fixedColumns;
      const unsigned state = cell->GetState();
      // Only the fixed bit is changed; read-only and disabled marks survive a change of the
      // heading counts.
      cell->SetState(fixed ? state | GridState::kFixed : state & ~GridState::kFixed);
    }
  }
}

bool CSpreadSheetTavik::SetItemText(int row, int column, const std::string& text) {
  CGridCell* cell = GetCell(row, column);
  if (cell == nullptr) {
    return false;
  }
  cell->SetText(text);
  return true;
}

std::string CSpreadSheetTavik::GetItemText(int row, int column) const {
  const CGridCell* cell = GetCell(row, column);
  return cell ? cell->GetText() : std::string();
}

// The whole state word is handed over. To add a single bit, combine it with GetItemState first, as
// EnableCell does, or the other marks are lost.
void CSpreadSheetTavik::SetItemState(int row, int column, unsigned state) {
  if (CGridCell* cell = GetCell(row, column)) {
    cell->SetState(state);
  }
}

unsigned CSpreadSheetTavik::GetItemState(int row, int column) const {
  const CGridCell* cell = GetCell(row, column);
  return cell ? cell->GetState() : 0;
}

void CSpreadSheetTavik::SetItemData(int row, int column, long data) {
  if (CGridCell* cell = GetCell(row, column)) {
    cell->SetData(data);
  }
}

long CSpreadSheetTavik::GetItemData(int row, int column) const {
  const CGridCell* cell = GetCell(row, column);
  return cell ? cell->GetData() : 0;
}

void CSpreadSheetTavik::SetItemBkColour(int row, int column, const QColor& colour) {
  if (CGridCell* cell = GetCell(row, column)) {
    // An invalid colour stores an empty value, which gives the cell back to the palette. On
    // headings and disabled cells the delegate paints the button colour over any background set
    // here.
    cell->setData(Qt::BackgroundRole, colour.isValid() ? QVariant(colour) : QVariant());
  }
}

void CSpreadSheetTavik::SetItemFgColour(int row, int column, const QColor& colour) {
  if (CGridCell* cell = GetCell(row, column)) {
    cell->setData(Qt::ForegroundRole, colour.isValid() ? QVariant(colour) : QVariant());
  }
}

void CSpreadSheetTavik::SetItemFontWeight(int row, int column, int weight) {
  if (CGridCell* cell = GetCell(row, column)) {
    QFont font = cell->font();
    font.setWeight(static_cast<QFont::Weight>(weight));
    cell->setFont(font);
  }
}

void CSpreadSheetTavik::SetItemFormat(int row, int column, unsigned format) {
  if (CGridCell* cell = GetCell(row, column)) {
    cell->SetFormat(format);
  }
}

void CSpreadSheetTavik::SetDefaultTextColour(const QColor& colour) {
  QPalette colours = palette();
  // The colour goes into the palette, so cells with a text colour of their own keep it.
  colours.setColor(QPalette::Text, colour);
  setPalette(colours);
}

void CSpreadSheetTavik::updateGeometries() {
  QTableWidget::updateGeometries();
  // A stretched last column takes its width here, without a resize signal of its own.
  for (const int row : m_rowsFittedToText) {
    GrowRowToWrappedText(row);
  }
}

void CSpreadSheetTavik::FitRowToWrappedText(int row) {
  if (row >= 0 && row < rowCount()) {
    // The row stays in the set, so its height follows later changes of the column widths as well.
    m_rowsFittedToText.insert(row);
    GrowRowToWrappedText(row);
  }
}

// The tallest wrapping cell sets the height, never below the default row height. A text measured
// 45 high needs 45 + 8 = 53, and with a default of 20 the row becomes 53. Since the height is
// worked out afresh each time, the row also shrinks again when columns widen.
void CSpreadSheetTavik::GrowRowToWrappedText(int row) {
  // The room a cell's style leaves around its text, across and down.
  constexpr int kTextMargins = 8;
  int needed = 0;
  for (int column = 0; column < columnCount(); ++column) {
    const CGridCell* cell = GetCell(row, column);
    if (cell == nullptr || (cell->GetFormat() & GridFormat::kWordBreak) == 0) {
      continue;
    }
    const int room = WrapWidth(row, column);
    // The width is kept at 1 or more, because a very narrow column would otherwise give a negative
    // rectangle.
    const QRect text = QFontMetrics(cell->font())
                           .boundingRect(QRect(0, 0, std::max(1, room - kTextMargins), 0),
                                         Qt::TextWordWrap, cell->text());
    needed = std::max(needed, text.height() + kTextMargins);
  }
  // A row without any wrapping cell keeps the height it has.
  if (needed > 0) {
    setRowHeight(row, std::max(GetDefaultRowHeight(), needed));
  }
}

// The width used both for measuring a row and for painting it; if the two differed, lines would be
// cut off or leave blank space. A cell spanning three columns of 100 has 300, but in a fitted row
// with a viewport 240 wide it wraps at 240, so that the text can be read without scrolling
// sideways.
int CSpreadSheetTavik::WrapWidth(int row, int column) const {
  int room = 0;
  for (int span = 0; span < columnSpan(row, column); ++span) {
    room += columnWidth(column + span);
  }
  if (m_rowsFittedToText.count(row) == 0) {
    return room;
  }
  const CGridCell* cell = GetCell(row, column);
  const bool wraps = cell != nullptr && (cell->GetFormat() & GridFormat::kWordBreak) != 0;
  return wraps ? std::min(room, viewport()->width()) : room;
}

void CSpreadSheetTavik::SetRowHeight(int row, int height, bool resetScrollBars) {
  setRowHeight(row, height);
  if (resetScrollBars) {
    updateGeometries();
  }
}

void CSpreadSheetTavik::SetDefaultRowHeight(int height) {
  verticalHeader()->setDefaultSectionSize(height);
}

int CSpreadSheetTavik::GetDefaultRowHeight() const {
  return verticalHeader()->defaultSectionSize();
}

void CSpreadSheetTavik::EnableCell(int row, int column, bool enable) {
  CGridCell* cell = GetCell(row, column);
  if (cell == nullptr) {
    return;
  }
  // Both bits are needed: the read-only one stops editing, as IsCellEditable does not look at the
  // disabled one, which gives the look. Enabling also drops the cell's own background colour.
  const unsigned bits = GridState::kReadOnly | GridState::kDisabled;
  if (enable) {
    cell->setData(Qt::BackgroundRole, QVariant());
    cell->SetState(cell->GetState() & ~bits);
  } else {
    cell->SetState(cell->GetState() | bits);
  }
}

// The one test for whether the user may change a cell. Typing, pasting, clearing, filling and
// tabbing all ask it; SetItemText does not, so the program can write to any cell.
bool CSpreadSheetTavik::IsCellEditable(int row, int column) const {
  const CGridCell* cell = GetCell(row, column);
  return m_editable && cell != nullptr && !cell->IsReadOnly() && !cell->IsFixed();
}

void CSpreadSheetTavik::SetFocusCell(int row, int column) {
  if (IsValid(row, column)) {
    setCurrentCell(row, column);
  }
}

// ---------------------------------------------------------------------------------------
// Column types and cells

const EColType* CSpreadSheetTavik::FindColumnType(int column) const {
  for (const auto& record : m_columnTypes) {
    if (record->Column() == column) {
      return record.get();
    }
  }
  return nullptr;
}

int CSpreadSheetTavik::GetTypeOfCol(int column) const {
  const EColType* record = FindColumnType(column);
  return record ? record->TypeCode() : kColTypePlain;
}

CGridCell* CSpreadSheetTavik::CreateCell(int row, int column) {
  return DoCreateCell(row, column, FindColumnType(column));
}

// Makes a new cell for the place, of the kind the record names. Without a record, and in the
// heading rows and columns, the cell is plain. The caller owns the result and passes it to the
// table, which then deletes it.
CGridCell* CSpreadSheetTavik::DoCreateCell(int row, int column, const EColType* record) {
  auto plain = std::make_unique<CGridCell>();
  plain->SetState(0);
  if (record == nullptr || row < m_fixedRows || column < m_fixedColumns) {
    return plain.release();
  }
  std::unique_ptr<CGridCell> typed;
  // The casts below are unchecked: a record's type code must belong to its actual class.
  switch (record->TypeCode()) {
    case kColTypeButton: {
      typed = std::make_unique<CGridCellButton>();
      typed->TakeOver(*plain);
      typed->SetText(static_cast<const EColTypeBTN*>(record)->caption);
      // Buttons open no editor. They work through clicks and the space bar, which look at the kind
      // of the cell and not at this bit.
      typed->SetState(typed->GetState() | GridState::kReadOnly);
      break;
    }
    case kColTypeCheck: {
      const auto* check = static_cast<const EColTypeTOG*>(record);
      typed = std::make_unique<CGridCellCheckbox>();
      typed->TakeOver(*plain);
      typed->SetText(check->label);
      typed->SetState(typed->GetState() | GridState::kReadOnly);
      // The item data carries the tick as 1 or 0.
      typed->SetData(check->checked ? 1 : 0);
      break;
    }
    case kColTypeCombo: {
      const auto* list = static_cast<const EColTypeCBX*>(record);
      auto combo = std::make_unique<CGridCellCombo>();
      combo->TakeOver(*plain);
      combo->ShowDropArrow(list->showDropArrow);
      combo->SetOptions(list->options);
      combo->SetStyle(list->fixedList ? CGridCellCombo::kDropDownList
                                      : CGridCellCombo::kEditableDropDown);
      typed = std::move(combo);
      break;
    }
    case kColTypeTime: {
      const auto* time = static_cast<const EColTypeTIM*>(record);
      auto cell = std::make_unique<CGridCellTimeCtrl>();
      cell->TakeOver(*plain);
      cell->ShowDropArrow(time->showDropArrow);
      cell->SetNoSeconds(time->noSeconds);
      cell->SetShowTime(time->showTime);
      cell->SetText(plain->GetText().empty() ? time->defaultText : plain->GetText());
      typed = std::move(cell);
      break;
    }
    case kColTypeInt:
      typed = std::make_unique<CGridCellIntCtrl>();
      typed->TakeOver(*plain);
      break;
    case kColTypeReal: {
      const auto* real = static_cast<const EColTypeFLT*>(record);
      auto cell = std::make_unique<CGridCellFltCtrl>();
      cell->TakeOver(*plain);
      cell->SetPrecision(real->precision, real->singlePrecision, real->maximumPrecision);
      typed = std::move(cell);
      break;
    }
    case kColTypeRealOrChoice: {
      const auto* choice = static_cast<const EColTypeFXY*>(record);
      auto cell = std::make_unique<CGridCellFltXYCrv>();
      cell->TakeOver(*plain);
      cell->SetOptions(choice->options);
      cell->SetText(choice->defaultText);
      typed = std::move(cell);
      break;
    }
    case kColTypeColourCell:
      typed = std::make_unique<CGridColorCell>();
      typed->TakeOver(*plain);
      typed->SetState(typed->GetState() | GridState::kReadOnly);
      break;
    default:
      // An unknown type code falls back to the plain cell.
      return plain.release();
  }
  return typed.release();
}

// Changes one cell only. The column comes from the record and the type code argument is not used.
// The record is read and not kept, so a later ChangeColumnType on the column overrides this cell.
// The old cell is deleted with its text.
void CSpreadSheetTavik::ChangeCellType(int row, int, const EColType* record) {
  if (record == nullptr || !IsValid(row, record->Column())) {
    return;
  }
  setItem(row, record->Column(), DoCreateCell(row, record->Column(), record));
  MarkFixedCells();
}

void CSpreadSheetTavik::ChangeCellType(int row, int typeCode, std::shared_ptr<EColType> record) {
  // The shared record is needed only during the call, since the new cell is built from its values.
  ChangeCellType(row, typeCode, record.get());
}

void CSpreadSheetTavik::SetColumnType(EColType* record) {
  ChangeColumnType(record);
}

// Takes ownership of the record, sees to it that each column has at most one, and rebuilds the
// column's cells below the headings.
void CSpreadSheetTavik::ChangeColumnType(EColType* given) {
  // Wrapped at once, so that the record is deleted on every early return.
  std::unique_ptr<EColType> record(given);
  if (!record) {
    return;
  }
  const int column = record->Column();
  auto kept = std::find_if(m_columnTypes.begin(), m_columnTypes.end(),
                           [column](const auto& r) { return r->Column() == column; });
  if (record->TypeCode() == kColTypePlain) {
    if (kept == m_columnTypes.end()) {
      // The column is plain already, so its cells are left as they are, contents included.
      return;
    }
    m_columnTypes.erase(kept);
  } else if (kept != m_columnTypes.end()) {
    *kept = std::move(record);
  } else {
    m_columnTypes.push_back(std::move(record));
  }
  // A record for a column that does not exist yet is kept, and SetColumnCount uses it when the
  // column appears.
  if (column < 0 || column >= columnCount()) {
    return;
  }
  for (int row = m_fixedRows; row < rowCount(); ++row) {
    // Each cell is replaced and its text lost, so column types have to be set before the grid is
    // filled.
    setItem(row, column, CreateCell(row, column));
  }
  MarkFixedCells();
}

// ---------------------------------------------------------------------------------------
// Row height

int CSpreadSheetTavik::BestRowHeight(int clientHeight, int defaultHeight, int* remainder) {
  int best = defaultHeight;
  int bestRemainder = defaultHeight > 0 ? clientHeight % defaultHeight : 0;
  for (const int step : {-1, 1, 2, 3}) {
    const int candidate = defaultHeight + step;
    if (candidate > 0 && clientHeight % candidate < bestRemainder) {
      best = candidate;
      bestRemainder = clientHeight % candidate;
    }
  }
  if (remainder != nullptr) {
    *remainder = bestRemainder;
  }
  return best;
}

void CSpreadSheetTavik::FitRowHeightToHeight() {
  int remainder = 0;
  const int height = BestRowHeight(viewport()->height(), GetDefaultRowHeight(), &remainder);
  SetDefaultRowHeight(height);
  for (int row = 0; row < rowCount(); ++row) {
    setRowHeight(row, height);
  }
  // The grid gives up the pixels left over, so that it ends on a whole row. The local variable
  // hides the widget's height function, hence the explicit object.
  resize(width(), this->height() - remainder);
}

// ---------------------------------------------------------------------------------------
// In-place editing

void CSpreadSheetTavik::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // The delegate's note is used once and then dropped. Without one the view or CommitOpenEdit
  // closed the editor, and that counts as a loss of focus.
  const EditEnd how = m_delegateEnd.value_or(EditEnd::FocusLoss);
  m_delegateEnd.reset();
  // Taken before the base closes: after Tab it opens the next cell's editor.
  const QPersistentModelIndex cell = m_editedCell;
  // The signals and moves below belong to the cell noted in createEditor, so the editor being
  // closed must be the one that is open there.
  const bool edited = editor != nullptr && cell.isValid() && indexWidget(cell) == editor;
  // Tab from the grid's last cell that takes typing moves on, to the next control, as from
  // every other row's end: kept in the cell, the next key typed would replace the value just
  // typed. Grids that move row by row move so after an edit as well.
  const bool next = hint == QAbstractItemDelegate::EditNextItem;
  const bool tab = edited && (next || hint == QAbstractItemDelegate::EditPreviousItem);
  bool leave = false;
  if (tab && !m_customTabs) {
    // The next cell is looked up before anything closes, while the current cell is still the
    // edited one. No cell, or the same one, means that Tab has nowhere to go in the grid.
    const QModelIndex onward = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
    leave = !onward.isValid() || onward == cell;
  }
  // Without a hint the base only closes the editor. The move is then made below, either out of the
  // grid or to the next row, and not a second time by the base.
  QTableWidget::closeEditor(editor,
                            tab && (leave || m_customTabs) ? QAbstractItemDelegate::NoHint : hint);
  if (!edited) {
    return;
  }
  if (leave) {
    QWidget::focusNextPrevChild(next);
  } else if (tab && m_customTabs) {
    TabRowByRow(cell.row(), cell.column(), !next);
  }
  // Sent after the value has been written and the editor closed, so a listener may move the focus;
  // the test below respects that.
  emit editEnded(cell.row(), cell.column(), how);
  // Return goes on to the next row, unless the dialog already put the focus elsewhere.
  if (how == EditEnd::Enter && currentIndex() == cell) {
    MoveToNextRow(cell.row(), cell.column());
  }
}

// Ends an open edit as if the user had left the cell, and returns its position, or -1 and -1 when
// none was open. The text goes through setModelData, so one that the cell does not take is refused
// here too and the old value stays.
std::pair<int, int> CSpreadSheetTavik::CommitOpenEdit() {
  const QPersistentModelIndex cell = m_editedCell;
  QWidget* editor = cell.isValid() ? indexWidget(cell) : nullptr;
  if (editor == nullptr) {
    return {-1, -1};
  }
  // Written before closing, because closing an editor alone discards its text.
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
  return {cell.row(), cell.column()};
}

void CSpreadSheetTavik::MoveToNextRow(int row, int column) {
  const int next = NextVisibleRow(row, 1);
  if (next >= 0) {
    setCurrentCell(next, column);
  }
}

// ---------------------------------------------------------------------------------------
// Text changes in batches

bool CSpreadSheetTavik::ValidatedSetText(int row, int column, const std::string& text) {
  CGridCell* cell = GetCell(row, column);
  if (cell == nullptr || !IsCellEditable(row, column) || !TakesTypedText(row, column, text)) {
    return false;
  }
  bool refuse = false;
  emit beginLabelEdit(row, column, &refuse);
  if (refuse) {
    return false;
  }
  if (text != cell->GetText()) {
    cell->SetText(text);
    emit endLabelEdit(row, column);
  }
  return true;
}

// Tells whether the cell can read the text and, if not, queues a message naming the field. An
// empty message stands for a readable text. A cell may bring its own wording for a number out of
// range, which then replaces the general one.
bool CSpreadSheetTavik::TakesTypedText(int row, int column, const std::string& text) {
  const CGridCell* cell = GetCell(row, column);
  const TextHelpers::TypedNumber reading =
      cell != nullptr ? cell->ReadTypedText(text) : TextHelpers::TypedNumber::kRead;
  const std::string message =
      reading == TextHelpers::TypedNumber::kOutOfRange && !cell->RangeRefusal().empty()
          ? cell->RangeRefusal()
          : TextHelpers::TypedNumberMessage(FieldName(row, column), text, reading);
  if (message.empty()) {
    return true;
  }
  // Only the first refusal starts the timer, which fires once control is back in the event loop.
  // Pasting three bad numbers in one go thus gives a single message of three lines, and no box
  // opens in the middle of the paste.
  if (m_refusals.empty()) {
    QTimer::singleShot(0, this, [this] {
      std::string told;
      for (const std::string& refusal : m_refusals) {
        told += (told.empty() ? "" : "\n") + refusal;
      }
      // Emptied before the message is shown, so a refusal that arrives meanwhile starts a new
      // batch with its own timer.
      m_refusals.clear();
      xgShowMessage(told);
    });
  }
  m_refusals.push_back(message);
  return false;
}

// Finds the words for a cell in a message, in three steps: the label in the row's first column,
// else the heading above with the row number, else the bare position.
std::string CSpreadSheetTavik::FieldName(int row, int column) const {
  const CGridCell* label = column > 0 ? GetCell(row, 0) : nullptr;
  double number = 0.0;
  std::string name = label != nullptr ? label->GetText() : std::string();
  // A first column of row numbers labels no field; labels indented under a section keep
  // their words only.
  if (label != nullptr && !IsCellEditable(row, 0) && TextHelpers::TrimLeft(name) &&
      TextHelpers::TrimRight(name) &&
      TextHelpers::ReadTypedNumber(name, number) != TextHelpers::TypedNumber::kRead) {
    // "Skew:" names the field Skew in a sentence.
    if (name.size() > 1 && name.back() == ':') {
      name.pop_back();
    }
    return name;
  }
  const CGridCell* heading = m_fixedRows > 0 && row >= m_fixedRows ? GetCell(0, column) : nullptr;
  if (heading != nullptr && !heading->GetText().empty()) {
    // Rows are counted from 1 below the headings: with one fixed row, grid row 3 under "Rate" is
    // "Rate in row 3".
    return heading->GetText() + " in row " + std::to_string(row - m_fixedRows + 1);
  }
  // Positions count from 0 inside and from 1 for the user, here with the heading rows included.
  return "The cell in row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
}

// Cells that may not be edited, or do not take an empty text, keep their value.
void CSpreadSheetTavik::ClearSelection() {
  for (const QTableWidgetSelectionRange& range : selectedRanges()) {
    for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
      for (int column = range.leftColumn(); column <= range.rightColumn(); ++column) {
        ValidatedSetText(row, column, std::string());
      }
    }
  }
}

// Copies the first selected range only, with tabs between cells and a line break after every row,
// the form spreadsheets exchange. A trailing break is therefore always there, and PasteTextToGrid
// strips it.
void CSpreadSheetTavik::CopyTextToClipboard() const {
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  if (ranges.isEmpty()) {
    return;
  }
  const QTableWidgetSelectionRange& range = ranges.first();
  std::string text;
  for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
    for (int column = range.leftColumn(); column <= range.rightColumn(); ++column) {
      text += GetItemText(row, column);
      text += column < range.rightColumn() ? "\t" : "\n";
    }
  }
  QApplication::clipboard()->setText(QString::fromStdString(text));
}

void CSpreadSheetTavik::CutSelectedText() {
  // The copy has to come first, since clearing empties the same cells. The signals of the single
  // cells then fall between the two batch signals, so a listener can wait for the end and
  // recompute once.
  CopyTextToClipboard();
  emit batchChangeBegin();
  ClearSelection();
  emit batchChangeEnd();
}

// Pastes from the current cell to the right and down, whatever the size of the selection. Texts
// that would land outside the grid or on a cell without editing are passed over by
// ValidatedSetText, and the rest still go in.
void CSpreadSheetTavik::PasteTextToGrid() {
  const int top = currentRow();
  const int left = currentColumn();
  if (!IsValid(top, left)) {
    return;
  }
  std::string text = QApplication::clipboard()->text().toStdString();
  // Without this the closing line break of copied text would count as another row and blank the
  // cell under the pasted block.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
    text.pop_back();
  }
  emit batchChangeBegin();
  const std::vector<std::string> lines = SplitText(text, '\n');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    // Lines may end in a carriage return and line feed; the split took only the line feed away.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    const std::vector<std::string> texts = SplitText(line, '\t');
    for (std::size_t j = 0; j < texts.size(); ++j) {
      ValidatedSetText(top + static_cast<int>(i), left + static_cast<int>(j), texts[j]);
    }
  }
  emit batchChangeEnd();
}

// The caller deletes the menu. Copy stays available on read-only cells, while Cut and Paste depend
// on the cell that was clicked.
QMenu* CSpreadSheetTavik::CreateCellMenu(int row, int column) {
  auto* menu = new QMenu(this);
  const bool editable = IsCellEditable(row, column);
  QAction* cut = menu->addAction(QStringLiteral("Cut"), this, [this] { RunMenuCommand(kCut); });
  menu->addAction(QStringLiteral("Copy"), this, [this] { RunMenuCommand(kCopy); });
  QAction* paste =
      menu->addAction(QStringLiteral("Paste"), this, [this] { RunMenuCommand(kPaste); });
  cut->setEnabled(editable);
  paste->setEnabled(editable);
  return menu;
}

void CSpreadSheetTavik::RunMenuCommand(int command) {
  switch (command) {
    case kCut:
      CutSelectedText();
      break;
    case kCopy:
      CopyTextToClipboard();
      break;
    case kPaste:
      PasteTextToGrid();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------------
// Keys

int CSpreadSheetTavik::NextVisibleRow(int row, int step) const {
  for (int next = row + step; next >= m_fixedRows && next < rowCount(); next += step) {
    if (rowHeight(next) > 0 && !isRowHidden(next)) {
      return next;
    }
  }
  return -1;
}

// Makes Tab and Shift+Tab stop only at cells that can be edited, running on from row to row. Other
// movements, and grids that tab row by row, keep the table's own way. An invalid result says that
// no such cell is left, which closeEditor takes as the sign to leave the grid.
QModelIndex CSpreadSheetTavik::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (m_customTabs || (action != MoveNext && action != MovePrevious)) {
    return QTableWidget::moveCursor(action, modifiers);
  }
  const int step = action == MoveNext ? 1 : -1;
  int row = currentRow();
  int column = currentColumn();
  while (row >= 0) {
    column += step;
    if (column >= columnCount()) {
      // With three columns, the first one fixed, Tab from row 2, column 2 reaches column 3, past
      // the end, and goes on at row 3, column 1. When no row is left the row becomes -1 and the
      // loop ends.
      row = NextVisibleRow(row, 1);
      column = m_fixedColumns;
    } else if (column < m_fixedColumns) {
      row = NextVisibleRow(row, -1);
      column = columnCount() - 1;
    }
    if (row >= 0 && !isColumnHidden(column) && IsCellEditable(row, column)) {
      return model()->index(row, column);
    }
  }
  return QModelIndex();
}

void CSpreadSheetTavik::TabRowByRow(int row, int column, bool back) {
  const int next = NextVisibleRow(row, back ? -1 : 1);
  if (next < 0) {
    // The base class QWidget is called by name to pass the focus to the neighbouring control, past
    // whatever the table would do with it.
    QWidget::focusNextPrevChild(!back);
    return;
  }
  // Movement keeps to the value column of parameter grids.
  setCurrentCell(next, column == 2 ? 1 : column);
}

// Tab, Shift+Tab, Down and Up move row by row; true when the key was handled here.
bool CSpreadSheetTavik::HandleCustomTab(QKeyEvent* event) {
  const int row = currentRow();
  int column = currentColumn();
  int next = -1;
  switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      TabRowByRow(row, column, event->key() == Qt::Key_Backtab);
      return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
      next = NextVisibleRow(row, event->key() == Qt::Key_Down ? 1 : -1);
      if (next < 0) {
        // At the first or last row the focus stays in its row, so the key is still used up and
        // does not scroll or leave the grid.
        next = row;
      }
      break;
    case Qt::Key_Left:
    case Qt::Key_Right:
      // Reported as handled without doing anything: the arrows sideways do not move in such grids.
      return true;
    default:
      return false;
  }
  // Movement keeps to the value column of parameter grids.
  if (column == 2) {
    column = 1;
  }
  setCurrentCell(next, column);
  return true;
}

// The keys are tried in a fixed order: clipboard, space on buttons and boxes, Return, Delete,
// refused typing, row-by-row movement and last the table's own handling. The position on entry is
// kept to tell at the end whether the key moved the focus cell.
void CSpreadSheetTavik::keyPressEvent(QKeyEvent* event) {
  const int row = currentRow();
  const int column = currentColumn();
  if (!IsValid(row, column)) {
    QTableWidget::keyPressEvent(event);
    return;
  }
  // Sent for every key pressed on a cell, before it is known whether the key will move anything.
  emit selChanging(row, column);
  if (event->matches(QKeySequence::Copy)) {
    CopyTextToClipboard();
    return;
  }
  if (event->matches(QKeySequence::Cut)) {
    CutSelectedText();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    PasteTextToGrid();
    return;
  }
  CGridCell* cell = GetCell(row, column);
  if (event->key() == Qt::Key_Space && cell != nullptr && !cell->IsDisabled() &&
      (cell->Kind() == kColTypeCheck || cell->Kind() == kColTypeButton)) {
    if (auto* check = dynamic_cast<CGridCellCheckbox*>(cell)) {
      // The box is switched before the signal, so a listener reads the new state. A button has no
      // state and only sends the signal.
      check->SetChecked(!check->IsChecked());
      viewport()->update();
    }
    emit cellButtonPressed(row, column);
    return;
  }
  // Return on a cell that is not being edited moves on as after an edit; it never
  // reaches the dialog's default button.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      state() != EditingState) {
    MoveToNextRow(row, column);
    event->accept();
    if (currentRow() != row) {
      emit selChanged(currentRow(), currentColumn());
    }
    return;
  }
  if (event->key() == Qt::Key_Delete) {
    emit batchChangeBegin();
    ClearSelection();
    emit batchChangeEnd();
    return;
  }
  // A character typed on a cell that takes none is refused with a word, not dropped unseen.
  const bool typed = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                     (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
  if (typed && state() != EditingState && !IsCellEditable(row, column)) {
    QApplication::beep();
    QToolTip::showText(viewport()->mapToGlobal(visualRect(model()->index(row, column)).center()),
                       QString::fromUtf8(kReadOnlyCellText), viewport());
    event->accept();
    return;
  }
  if (!(m_customTabs && HandleCustomTab(event))) {
    QTableWidget::keyPressEvent(event);
  }
  // Tab may have passed the focus to another control, and then no change of cell is reported.
  if (hasFocus() && (currentRow() != row || currentColumn() != column)) {
    emit selChanged(currentRow(), currentColumn());
  }
}

// Left empty on purpose of behaviour: the view's search by typed letters would move the focus cell
// to a matching text.
void CSpreadSheetTavik::keyboardSearch(const QString&) {}

// ---------------------------------------------------------------------------------------
// Mouse: typed cells, the fill handle, the right-click menu

bool CSpreadSheetTavik::IsInAutoFillCornor(const QPoint& point, int row, int column) const {
  if (!IsValid(row, column)) {
    return false;
  }
  const QRect cell = visualRect(model()->index(row, column));
  return point.x() > cell.right() - kHandleInside && point.x() < cell.right() + kHandleOutside &&
         point.y() > cell.bottom() - kHandleInside && point.y() < cell.bottom() + kHandleOutside;
}

// The more special targets come first: the fill handle, a heading that selects its column, a cell
// that takes the click, and the arrow of a list. A press used by one of them does not reach the
// table, so it starts no selection by dragging.
void CSpreadSheetTavik::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (event->button() != Qt::LeftButton) {
    QTableWidget::mousePressEvent(event);
    return;
  }
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  // The fill works from one rectangle, so the handle is ignored while several ranges are selected.
  if (IsInAutoFillCornor(point, currentRow(), currentColumn()) && ranges.size() == 1 &&
      IsCellEditable(currentRow(), currentColumn())) {
    m_filling = true;
    m_fillSource = ranges.first();
    m_fillRow = currentRow();
    m_fillColumn = currentColumn();
    return;
  }
  const QModelIndex index = indexAt(point);
  if (m_fixedRowSelection && index.isValid() && index.row() < m_fixedRows &&
      index.column() >= m_fixedColumns && m_fixedRows < rowCount()) {
    // The selection covers the column below the headings, down to the last row.
    SetSelectedRange(m_fixedRows, index.column(), rowCount() - 1, index.column());
    return;
  }
  CGridCell* cell = GetCell(index.row(), index.column());
  if (cell != nullptr) {
    const QRect rect = visualRect(index);
    if (cell->ClickDown(point - rect.topLeft(), rect.size())) {
      setCurrentCell(index.row(), index.column());
      // A button waits for the release and remembers where it was pressed; other cells that take
      // the click report at once.
      if (cell->Kind() == kColTypeButton) {
        m_pressedRow = index.row();
        m_pressedColumn = index.column();
      } else {
        emit cellButtonPressed(index.row(), index.column());
      }
      viewport()->update();
      return;
    }
    if (IsCellEditable(index.row(), index.column()) &&
        cell->InDropArrow(point - rect.topLeft(), rect.size(), this)) {
      setCurrentCell(index.row(), index.column());
      edit(index);
      // The editor may have been refused or be no list, and then nothing pops up.
      if (auto* list = qobject_cast<QComboBox*>(indexWidget(index))) {
        list->showPopup();
      }
      return;
    }
  }
  QTableWidget::mousePressEvent(event);
}

void CSpreadSheetTavik::mouseMoveEvent(QMouseEvent* event) {
  if (!m_filling) {
    QTableWidget::mouseMoveEvent(event);
    return;
  }
  const QModelIndex index = indexAt(event->position().toPoint());
  // Outside the cells the last target stays, so the dashed outline does not jump while the pointer
  // leaves the grid.
  if (index.isValid()) {
    m_fillRow = index.row();
    m_fillColumn = index.column();
    viewport()->update();
  }
}

void CSpreadSheetTavik::mouseReleaseEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (m_filling) {
    m_filling = false;
    // Letting go outside the cells gives up the fill, though the outline was still drawn.
    if (index.isValid()) {
      AutoFill(index.row(), index.column());
    }
    viewport()->update();
    return;
  }
  if (m_pressedRow >= 0) {
    // The press counts only when the pointer is still over the same button, so sliding off cancels
    // it. The pressed position is copied and reset before the signal, so a listener finds no press
    // pending.
    const bool over = index.row() == m_pressedRow && index.column() == m_pressedColumn;
    const int row = m_pressedRow;
    const int column = m_pressedColumn;
    m_pressedRow = m_pressedColumn = -1;
    viewport()->update();
    if (over) {
      emit cellButtonPressed(row, column);
    }
    return;
  }
  QTableWidget::mouseReleaseEvent(event);
}

void CSpreadSheetTavik::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (IsInAutoFillCornor(point, currentRow(), currentColumn()) &&
      IsCellEditable(currentRow(), currentColumn())) {
    // A double click on the handle is a command of its own and opens no editor.
    AutoFillDown();
    return;
  }
  const QModelIndex index = indexAt(point);
  const CGridCell* cell = GetCell(index.row(), index.column());
  if (cell != nullptr && !cell->EditsText()) {
    return;
  }
  QTableWidget::mouseDoubleClickEvent(event);
}

void CSpreadSheetTavik::contextMenuEvent(QContextMenuEvent* event) {
  const QModelIndex index = indexAt(event->pos());
  if (m_forwardRightClick || !index.isValid()) {
    // Here the owner provides the menu or nothing was hit: only the signal is sent, with -1 and -1
    // outside the cells.
    emit rightClicked(index.isValid() ? index.row() : -1, index.isValid() ? index.column() : -1);
    return;
  }
  // The clicked cell becomes the current one first, since Paste starts from the current cell.
  setCurrentCell(index.row(), index.column());
  std::unique_ptr<QMenu> menu(CreateCellMenu(index.row(), index.column()));
  menu->exec(event->globalPos());
  emit rightClicked(index.row(), index.column());
}

// The rectangle the fill will cover: the selection stretched to the cell under the
// pointer along the axis on which the pointer is farther from the focus cell.
QRect CSpreadSheetTavik::FillRectangle() const {
  const QTableWidgetSelectionRange& s = m_fillSource;
  // The rectangle holds cell positions and not pixels: x is the column, y the row, and both
  // corners are included. It only grows, so a pointer inside the selection leaves it unchanged.
  QRect cells(QPoint(s.leftColumn(), s.topRow()), QPoint(s.rightColumn(), s.bottomRow()));
  if (std::abs(currentColumn() - m_fillColumn) < std::abs(currentRow() - m_fillRow)) {
    cells.setTop(std::min(cells.top(), m_fillRow));
    cells.setBottom(std::max(cells.bottom(), m_fillRow));
  } else {
    cells.setLeft(std::min(cells.left(), m_fillColumn));
    cells.setRight(std::max(cells.right(), m_fillColumn));
  }
  return cells;
}

void CSpreadSheetTavik::paintEvent(QPaintEvent* event) {
  QTableWidget::paintEvent(event);
  // The base has finished with its own painter by now, so the outline and the handle lie on top of
  // the cells.
  QPainter painter(viewport());
  if (m_filling) {
    const QRect cells = FillRectangle();
    const QRect area = visualRect(model()->index(cells.top(), cells.left()))
                           .united(visualRect(model()->index(cells.bottom(), cells.right())));
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
    painter.drawRect(area.adjusted(1, 1, -1, -1));
  }
  // The fill handle of the focus cell.
  if (IsCellEditable(currentRow(), currentColumn())) {
    const QRect cell = visualRect(currentIndex());
    painter.fillRect(QRect(cell.right() - 4, cell.bottom() - 4, 5, 5),
                     palette().color(QPalette::Highlight));
  }
}

// Continues the selection from the focus cell to the target, along one axis only. Each new text
// comes from the two before it, including those just filled, so the cells must be written in
// order, away from the focus cell.
void CSpreadSheetTavik::AutoFill(int targetRow, int targetColumn) {
  const int focusRow = currentRow();
  const int focusColumn = currentColumn();
  const QTableWidgetSelectionRange source = m_fillSource;
  // The larger distance decides the axis; when both are equal the fill runs sideways.
  const bool vertical = std::abs(focusColumn - targetColumn) < std::abs(focusRow - targetRow);
  const int along = vertical ? targetRow - focusRow : targetColumn - focusColumn;
  if (along == 0) {
    return;
  }
  const int step = along > 0 ? 1 : -1;
  const int first = vertical ? focusRow : focusColumn;
  const int last = vertical ? targetRow : targetColumn;
  // Across the direction of the fill the selection's full width is used, so several columns
  // dragged down are continued side by side, each from its own texts.
  const int acrossFrom = vertical ? source.leftColumn() : source.topRow();
  const int acrossTo = vertical ? source.rightColumn() : source.bottomRow();
  // The previous source counts while it lies in the selection stretched to the target,
  // so that 1 and 2 dragged on give 3, 4, 5 and a single cell is copied.
  const int sourceFrom = std::min(vertical ? source.topRow() : source.leftColumn(), last);
  const int sourceTo = std::max(vertical ? source.bottomRow() : source.rightColumn(), last);
  // Turns a step along the fill and a line across it into a cell, x being the column and y the
  // row, so one loop serves both directions.
  auto cellAt = [vertical](int position, int across) {
    return vertical ? QPoint(across, position) : QPoint(position, across);
  };
  // The nearest line behind `position` (rows: of some height; columns: the adjacent one).
  auto behind = [&](int position) {
    if (!vertical) {
      return position - step;
    }
    for (int p = position - step; p >= 0 && p < rowCount(); p -= step) {
      if (rowHeight(p) >= 1) {
        return p;
      }
    }
    return -1;
  };
  for (int position = first + step; position >= 0 && position != last + step; position += step) {
    for (int across = acrossFrom; across <= acrossTo; ++across) {
      const QPoint at = cellAt(position, across);
      if (!IsCellEditable(at.y(), at.x())) {
        continue;
      }
      const int lastSource = behind(position);
      // For a single cell in row 2 filled down, row 1 lies outside the stretched selection, so at
      // row 3 both texts are that of row 2. At row 4 the sources are rows 3 and 2, equal again,
      // and the value is simply repeated.
      const int previousSource = lastSource >= 0 ? behind(lastSource) : -1;
      const QPoint lastAt = cellAt(lastSource, across);
      const std::string lastText = GetItemText(lastAt.y(), lastAt.x());
      std::string previousText = lastText;
      const bool previousInside = previousSource >= sourceFrom && previousSource <= sourceTo &&
                                  (vertical || previousSource > 0);
      if (previousInside) {
        const QPoint previousAt = cellAt(previousSource, across);
        previousText = GetItemText(previousAt.y(), previousAt.x());
      }
      // An empty cell before the last gives no step to go on with, so the last text stands for
      // both.
      if (previousText.empty()) {
        previousText = lastText;
      }
      bool refuse = false;
      if (!lastText.empty() || !vertical) {
        emit beginLabelEdit(at.y(), at.x(), &refuse);
      }
      if (refuse) {
        continue;
      }
      // The editability test above has already ruled out a missing cell.
      GetCell(at.y(), at.x())->SetText(NextAutoFillText(lastText, previousText));
      emit endLabelEdit(at.y(), at.x());
    }
  }
  // The rectangle is worked out from the current cell, so it has to be taken before the current
  // cell is moved below.
  const QRect cells = FillRectangle();
  clearSelection();
  setRangeSelected(
      QTableWidgetSelectionRange(cells.top(), cells.left(), cells.bottom(), cells.right()), true);
  // The current cell goes to the far corner, where the handle is drawn next; without NoUpdate the
  // move would replace the selection just made.
  setCurrentCell(cells.bottom(), cells.right(), QItemSelectionModel::NoUpdate);
}

void CSpreadSheetTavik::AutoFillDown() {
  const int column = currentColumn();
  const std::string text = GetItemText(currentRow(), column);
  for (int row = currentRow() + 1; row < rowCount(); ++row) {
    // Only cells that already hold something are overwritten, and an empty one does not end the
    // run. Below the focus cell, 5, empty and 7 become the text, empty and the text.
    if (IsCellEditable(row, column) && rowHeight(row) != 0 && !GetItemText(row, column).empty()) {
      bool refuse = false;
      emit beginLabelEdit(row, column, &refuse);
      if (!refuse) {
        GetCell(row, column)->SetText(text);
        emit endLabelEdit(row, column);
      }
    }
  }
  viewport()->update();
}

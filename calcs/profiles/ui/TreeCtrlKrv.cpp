/*
 * A one-column tree whose items carry a kind, an index and a plain name beside the visible label,
 * so an item can be traced to what it stands for without parsing its text. Selection and renaming
 * are reported through signals. The shared state is m_editedItem: edit sets it, closeEditor clears
 * it, and only in between does a change to that item count as a rename.
 */
#include "calcs/profiles/ui/TreeCtrlKrv.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace ProfileDlg {
namespace {

constexpr int kKindRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;

// The label editor starts from the item's name, not from its decorated label.
class NameDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Only the loading is replaced: the base class still writes the typed text back as the item's
  // label, which is what itemRenamed passes on.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      line->setText(index.data(kNameRole).toString());
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }
};

}  // namespace

CTreeCtrlKrv::CTreeCtrlKrv(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  setUniformRowHeights(true);
  // A click on the selected item after the double-click time, or F2, edits its label.
  setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  setExpandsOnDoubleClick(false);
  setIconSize(QSize(16, 16));
  setItemDelegate(new NameDelegate(this));
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
    // The current item becomes null when the tree is emptied, and no selection is reported for
    // that.
    if (current != nullptr) {
      emit selectedItemChanged(current);
    }
  });
  connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    // itemChanged also fires when code changes an item, as AddItem does when it sets the roles of
    // an item already in the tree. The comparison lets only the user's edit through.
    if (item == m_editedItem) {
      emit itemRenamed(item, item->text(0));
    }
  });
}

QTreeWidgetItem* CTreeCtrlKrv::AddItem(QTreeWidgetItem* parent, ProfileItemKind kind, int index,
                                       const QString& label, const QString& name, bool editable) {
  auto* item = parent != nullptr ? new QTreeWidgetItem(parent, QStringList(label))
                                 : new QTreeWidgetItem(this, QStringList(label));
  item->setData(0, kKindRole, static_cast<int>(kind));
  item->setData(0, kIndexRole, index);
  item->setData(0, kNameRole, name);
  if (editable) {
    // Tree items are not editable by default; without this flag neither F2 nor a click opens the
    // label editor.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
  return item;
}

int CTreeCtrlKrv::KindOf(const QTreeWidgetItem* item) {
  return item == nullptr ? 0 : item->data(0, kKindRole).toInt();
}

int CTreeCtrlKrv::IndexOf(const QTreeWidgetItem* item) {
  return item == nullptr ? -1 : item->data(0, kIndexRole).toInt();
}

void CTreeCtrlKrv::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton) {
    QTreeWidget::mousePressEvent(event);
    return;
  }
  // A right click selects the item under it; on the expand button it does nothing.
  const QPoint at = event->position().toPoint();
  const QModelIndex index = indexAt(at);
  // The item's rectangle starts to the right of the indentation, so a point left of it lies on the
  // expand button or the branch area.
  if (index.isValid() && at.x() >= visualRect(index).left()) {
    setCurrentIndex(index);
  }
  event->accept();
}

bool CTreeCtrlKrv::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool editing = QTreeWidget::edit(index, trigger, event);
  // An item already recorded is kept until closeEditor clears it.
  if (editing && m_editedItem == nullptr) {
    m_editedItem = itemFromIndex(index);
  }
  return editing;
}

void CTreeCtrlKrv::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  QTreeWidget::closeEditor(editor, hint);
  // Cleared only now because the delegate commits the text before it asks to close, and
  // itemChanged must still find the item set. Escape closes without a commit, so no rename is
  // reported.
  m_editedItem = nullptr;
}

}  // namespace ProfileDlg

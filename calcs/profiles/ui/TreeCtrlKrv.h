// The tree of the profile dialog: the profile being edited, its culvert replacement
// profiles and its riprap classes. Each item carries its kind and its index in the
// profile's list. A second, slow click on the selected item's label (or F2) opens the
// label editor, a double-click never does and neither expands nor collapses an item, and
// a right click selects. The dialog hears of a new selection and of a finished rename.
#pragma once

#include <QTreeWidget>

namespace ProfileDlg {

// What an item stands for.
enum ProfileItemKind {
  kProfileItem = 2,
  kCulvertFolder = 3,
  kReplacementItem = 4,
  kRiprapFolder = 5,
  kRiprapItem = 6,
};

class CTreeCtrlKrv : public QTreeWidget {
  Q_OBJECT

 public:
  explicit CTreeCtrlKrv(QWidget* parent = nullptr);

  // A new item under the parent (null: at the top). The label shows `label`; the label
  // editor starts from `name`, the item's own name without decorations.
  QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, ProfileItemKind kind, int index,
                           const QString& label, const QString& name, bool editable);
  static int KindOf(const QTreeWidgetItem* item);
  static int IndexOf(const QTreeWidgetItem* item);

 signals:
  // Another item became the selected one (never during a rebuild by the dialog).
  void selectedItemChanged(QTreeWidgetItem* item);
  // The user finished a label edit with a changed text, which the item now shows.
  void itemRenamed(QTreeWidgetItem* item, const QString& newName);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  // The item whose label editor is open.
  QTreeWidgetItem* m_editedItem = nullptr;
};

}  // namespace ProfileDlg

/*
 * Shows the project as a tree and turns the user's actions on it into project changes or signals.
 * Selecting and renaming write straight to EKorvaneProject, while editing, deleting and the
 * context menu are only requested through signals that carry the analysis index. Each item stores
 * that index as data, so it must match the item's row after every insertion or removal. Changes
 * the bar makes to the tree itself run with m_rebuilding set, which keeps the tree's change
 * signals from being taken for the user's selections, renames or folding.
 */
#include "app/TreeBar.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/ShellIcons.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"

using KorvaneProject::EKorvaneProject;

namespace {

constexpr int kIndexRole = Qt::UserRole;

QString RootLabel() {
  const std::string title = EKorvaneProject::GetTitle();
  return title.empty() ? QStringLiteral("Project - Untitled") : QString::fromUtf8(title.c_str());
}

}  // namespace

CTreeCtrlKorvane::CTreeCtrlKorvane(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  setUniformRowHeights(true);
  setContextMenuPolicy(Qt::CustomContextMenu);
  // F2 edits the label, and so does a slow click on the selected item (below): the view's
  // own delayed edit after a click would still start behind a double click's editor.
  setEditTriggers(QAbstractItemView::EditKeyPressed);
  setExpandsOnDoubleClick(false);
  setIconSize(QSize(16, 16));
  m_renameTimer.setSingleShot(true);
  // The timer edits whatever item is current when it fires, not the one that was clicked. The tree
  // may have been emptied in the meantime, hence the null test.
  connect(&m_renameTimer, &QTimer::timeout, this, [this] {
    if (currentItem() != nullptr) {
      editItem(currentItem());
    }
  });
}

void CTreeCtrlKorvane::mousePressEvent(QMouseEvent* event) {
  const QTreeWidgetItem* item = itemAt(event->position().toPoint());
  // Must be worked out before the base class handles the press, since that makes the pressed item
  // current: afterwards a first click on an item would look like a click on the selected one.
  m_pressedOnSelected = event->button() == Qt::LeftButton && item != nullptr &&
                        item == currentItem() && item->isSelected();
  QTreeWidget::mousePressEvent(event);
}

void CTreeCtrlKorvane::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidget::mouseReleaseEvent(event);
  if (m_pressedOnSelected && itemAt(event->position().toPoint()) == currentItem()) {
    // Waits a full double-click interval so that a second click can still cancel the rename.
    m_renameTimer.start(QApplication::doubleClickInterval());
  }
  m_pressedOnSelected = false;
}

void CTreeCtrlKorvane::mouseDoubleClickEvent(QMouseEvent* event) {
  m_renameTimer.stop();
  // A double click arrives as press, release, double click, release. The first release may have
  // started the timer, which is stopped above; clearing the flag keeps the second release from
  // starting it again.
  m_pressedOnSelected = false;
  QTreeWidget::mouseDoubleClickEvent(event);
}

void CTreeCtrlKorvane::keyPressEvent(QKeyEvent* event) {
  // Delete with a modifier, such as Shift+Delete, goes to the base class like every other key.
  if (event->key() != Qt::Key_Delete || event->modifiers() != Qt::NoModifier) {
    QTreeWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  const int index = CalcIndexOf(currentItem());
  if (index >= 0) {
    emit deleteRequested(index);
  }
}

int CTreeCtrlKorvane::CalcIndexOf(const QTreeWidgetItem* item) {
  return item == nullptr ? -1 : item->data(0, kIndexRole).toInt();
}

CTreeBar::CTreeBar(QWidget* parent)
    : QDockWidget(QStringLiteral("Project Explorer"), parent), m_tree(new CTreeCtrlKorvane(this)) {
  setObjectName(QStringLiteral("ProjectExplorer"));
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
              QDockWidget::DockWidgetFloatable);
  setWidget(m_tree);
  connect(m_tree, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current) { OnCurrentItemChanged(current); });
  connect(m_tree, &QTreeWidget::itemChanged, this,
          [this](QTreeWidgetItem* item) { OnItemChanged(item); });
  connect(m_tree, &CTreeCtrlKorvane::deleteRequested, this, &CTreeBar::deleteRequested);
  connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { OnItemDoubleClicked(item); });
  connect(m_tree, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& position) { OnContextMenu(position); });
  connect(m_tree, &QTreeWidget::itemExpanded, this,
          [this](QTreeWidgetItem* item) { RememberRootExpanded(item, true); });
  connect(m_tree, &QTreeWidget::itemCollapsed, this,
          [this](QTreeWidgetItem* item) { RememberRootExpanded(item, false); });
  // Runs after the connections but inside the constructor, so no outside object can receive this
  // first rebuilt and selectionChanged; an owner has to read the initial state itself.
  Rebuild();
}

QTreeWidgetItem* CTreeBar::RootItem() const {
  return m_tree->topLevelItem(0);
}

QTreeWidgetItem* CTreeBar::CalcItem(int index) const {
  QTreeWidgetItem* root = RootItem();
  return root != nullptr && index >= 0 && index < root->childCount() ? root->child(index) : nullptr;
}

void CTreeBar::Rebuild() {
  // Read before the tree is cleared, because the selection is restored from it below.
  const int current = EKorvaneProject::GetCurrentCalcIndex();
  m_rebuilding = true;
  m_tree->clear();
  auto* root = new QTreeWidgetItem(m_tree, QStringList(RootLabel()));
  root->setData(0, kIndexRole, -1);
  root->setIcon(0, ProjectRootIcon());
  root->setFlags(root->flags() | Qt::ItemIsEditable);
  QList<QTreeWidgetItem*> items;
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    items.append(MakeCalcItem(i));
  }
  root->addChildren(items);
  root->setExpanded(m_rootExpanded);
  QTreeWidgetItem* selected = CalcItem(current);
  // With no item for the current index, for example -1 or an empty project, the root is selected
  // instead.
  m_tree->setCurrentItem(selected != nullptr ? selected : root);
  m_rebuilding = false;
  EKorvaneProject::SetCurrentCalcIndex(current);
  emit rebuilt();
  emit selectionChanged();
}

QTreeWidgetItem* CTreeBar::MakeCalcItem(int index) const {
  // The result is used without a null test, so the index must lie within the project's list:
  // Rebuild loops below GetNumCalcs and InsertItem checks against it.
  const ZovCalcs::EZovCalcs* calc = EKorvaneProject::GetCalcAt(index);
  auto* item = new QTreeWidgetItem(QStringList(QString::fromUtf8(calc->GetName().c_str())));
  item->setData(0, kIndexRole, index);
  item->setIcon(0, CalcTypeIcon(calc->GetCalcType()));
  if (EKorvaneProject::IsCalcAvailable(index)) {
    // New items are not editable by default, so an unavailable analysis keeps its name:
    // RenameSelected tests this flag.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  } else {
    // Kept in the file as it was read, but this build can neither edit nor compute it: a kind
    // it does not build, or a block of a kind it builds whose begin keyword is damaged.
    const ZovCalcs::CalculatorTypeEntry* kind = ZovCalcs::FindCalculatorType(calc->GetCalcType());
    item->setForeground(0, m_tree->palette().brush(QPalette::Disabled, QPalette::Text));
    item->setToolTip(0, kind != nullptr && kind->factory
                            ? QStringLiteral("Its block is damaged: it cannot be opened until its "
                                             "first line is mended in the file")
                            : QStringLiteral("This kind of analysis cannot be opened in this "
                                             "version"));
  }
  return item;
}

void CTreeBar::InsertItem(int index) {
  QTreeWidgetItem* root = RootItem();
  // The project must already hold the new analysis, since its item is made from the project's
  // list. An index equal to the child count is allowed and appends; anything that does not fit
  // falls back to a full rebuild.
  if (root == nullptr || index < 0 || index > root->childCount() ||
      index >= EKorvaneProject::GetNumCalcs()) {
    Rebuild();
    return;
  }
  m_rebuilding = true;
  root->insertChild(index, MakeCalcItem(index));
  // Inserting at 1 among items 0, 1 and 2 moves the old 1 and 2 to rows 2 and 3, where they still
  // carry their former indexes; the new item already has its own.
  RenumberFrom(index + 1);
}

void CTreeBar::RemoveItem(int index) {
  QTreeWidgetItem* root = RootItem();
  if (root == nullptr || index < 0 || index >= root->childCount()) {
    Rebuild();
    return;
  }
  m_rebuilding = true;
  // takeChild hands ownership to the caller, so the item has to be deleted here. The items behind
  // it move up one row, and renumbering starts at the freed position.
  delete root->takeChild(index);
  RenumberFrom(index);
}

// Second half of InsertItem and RemoveItem: they set m_rebuilding and this clears it. The flag has
// to cover the loop too, because setData makes the tree emit itemChanged, which OnItemChanged
// would take for a rename.
void CTreeBar::RenumberFrom(int index) {
  QTreeWidgetItem* root = RootItem();
  for (int i = index; i < root->childCount(); ++i) {
    root->child(i)->setData(0, kIndexRole, i);
  }
  const int current = EKorvaneProject::GetCurrentCalcIndex();
  QTreeWidgetItem* selected = CalcItem(current);
  m_tree->setCurrentItem(selected != nullptr ? selected : root);
  m_rebuilding = false;
  EKorvaneProject::SetCurrentCalcIndex(current);
  emit selectionChanged();
}

void CTreeBar::RememberRootExpanded(QTreeWidgetItem* item, bool expanded) {
  // Collapsing or expanding caused by a rebuild is ignored, so only the user's choice is
  // remembered for the next one.
  if (!m_rebuilding && item == RootItem()) {
    m_rootExpanded = expanded;
  }
}

void CTreeBar::RenameSelected() {
  QTreeWidgetItem* item = m_tree->currentItem();
  if (item != nullptr && (item->flags() & Qt::ItemIsEditable)) {
    m_tree->editItem(item);
  }
}

void CTreeBar::OnCurrentItemChanged(QTreeWidgetItem* current) {
  if (m_rebuilding || current == nullptr) {
    return;
  }
  // Selecting the root passes -1 as the current index.
  EKorvaneProject::SetCurrentCalcIndex(CTreeCtrlKorvane::CalcIndexOf(current));
  emit selectionChanged();
}

void CTreeBar::OnItemChanged(QTreeWidgetItem* item) {
  if (m_rebuilding) {
    return;
  }
  const int index = CTreeCtrlKorvane::CalcIndexOf(item);
  const std::string label = item->text(0).toUtf8().toStdString();
  if (label.empty()) {
    // An emptied label renames nothing: the old name comes back.
    Rebuild();
    // Rebuild has deleted the item and emitted selectionChanged itself, so nothing more may be
    // done with the item here.
    return;
  }
  if (index < 0) {
    EKorvaneProject::SetTitle(label);
  } else if (ZovCalcs::EZovCalcs* calc = EKorvaneProject::GetCalcAt(index)) {
    calc->SetName(label);
  }
  emit selectionChanged();
}

void CTreeBar::OnItemDoubleClicked(QTreeWidgetItem* item) {
  const int index = CTreeCtrlKorvane::CalcIndexOf(item);
  // A double click on the root has index -1 and requests nothing.
  if (index >= 0 && index < EKorvaneProject::GetNumCalcs()) {
    emit editRequested(index);
  }
}

void CTreeBar::OnContextMenu(const QPoint& position) {
  QTreeWidgetItem* item = m_tree->itemAt(position);
  if (item == nullptr) {
    return;
  }
  // Made current before the signal goes out, so that OnCurrentItemChanged has already moved the
  // project's current index to this item when the menu is requested.
  m_tree->setCurrentItem(item);
  emit contextMenuRequested(CTreeCtrlKorvane::CalcIndexOf(item),
                            m_tree->viewport()->mapToGlobal(position));
}

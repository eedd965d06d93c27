// The project explorer: a docked bar with the open project as a two-level tree, the
// project root and one item per analysis in list order. Selecting an item makes its
// analysis the project's current one; a double-click asks for its editor; a slow second
// click (or F2, or the Rename command) edits the label, which renames the analysis or
// retitles the project; the Delete key deletes the selected analysis as the Delete command
// does. One analysis added or removed changes its own item; any other
// change of the analysis list rebuilds the whole tree from the project.
#pragma once

#include <QDockWidget>
#include <QTimer>
#include <QTreeWidget>

// The tree control. Items carry the analysis index (-1 for the root) as their data.
class CTreeCtrlKorvane : public QTreeWidget {
  Q_OBJECT
 public:
  explicit CTreeCtrlKorvane(QWidget* parent = nullptr);

  // The index an item stands for: -1 for the root.
  static int CalcIndexOf(const QTreeWidgetItem* item);

 signals:
  // Delete was pressed on the analysis at the index (never while a label is edited).
  void deleteRequested(int index);

 protected:
  // Delete never starts a label's editor (nor blanks one): on an analysis it asks for its
  // deletion, on the root it does nothing.
  void keyPressEvent(QKeyEvent* event) override;
  // A click on the item already selected renames it once the double-click time has passed
  // without a second click; a double click opens the editor and renames nothing.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QTimer m_renameTimer;
  bool m_pressedOnSelected = false;
};

class CTreeBar : public QDockWidget {
  Q_OBJECT
 public:
  explicit CTreeBar(QWidget* parent = nullptr);

  CTreeCtrlKorvane* Tree() const { return m_tree; }
  QTreeWidgetItem* RootItem() const;
  // The item of the analysis at the index; null when there is none.
  QTreeWidgetItem* CalcItem(int index) const;

  // Rebuilds the tree from the project, keeping the current analysis selected.
  void Rebuild();
  // The analysis at the index joined the project's list: its item joins the tree.
  void InsertItem(int index);
  // The analysis at the index left the project's list: its item leaves the tree.
  void RemoveItem(int index);
  // Starts editing the label of the selected item.
  void RenameSelected();

 signals:
  // The user double-clicked the analysis at the index.
  void editRequested(int index);
  // The user pressed Delete on the analysis at the index.
  void deleteRequested(int index);
  // The user asked for the context menu of an item (index -1: the root).
  void contextMenuRequested(int index, const QPoint& globalPosition);
  // The selection or an item's label changed.
  void selectionChanged();
  // The whole tree was rebuilt from the project.
  void rebuilt();

 private:
  // A new item for the analysis at the index (not yet in the tree).
  QTreeWidgetItem* MakeCalcItem(int index) const;
  // Items from the position on carry their new indexes; the current analysis is selected.
  void RenumberFrom(int index);
  void OnCurrentItemChanged(QTreeWidgetItem* current);
  void OnItemChanged(QTreeWidgetItem* item);
  void OnItemDoubleClicked(QTreeWidgetItem* item);
  void OnContextMenu(const QPoint& position);
  // The root's expanded state survives rebuilds.
  void RememberRootExpanded(QTreeWidgetItem* item, bool expanded);

  CTreeCtrlKorvane* m_tree;
  bool m_rootExpanded = true;
  bool m_rebuilding = false;
};

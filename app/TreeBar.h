// The project explorer: a docked bar with the open project as a two-level tree, the
// project root and one item per analysis in list order. Selecting an item makes its
// analysis the project's current one; a double-click asks for its editor; a slow second
// click (or F2, or the Rename command) edits the label, which renames the analysis or
// retitles the project. The whole tree is rebuilt from the project on every change of
// the analysis list.
#pragma once

#include <QDockWidget>
#include <QTreeWidget>

// The tree control. Items carry the analysis index (-1 for the root) as their data.
class CTreeCtrlKorvane : public QTreeWidget {
  Q_OBJECT
 public:
  explicit CTreeCtrlKorvane(QWidget* parent = nullptr);

  // The index an item stands for: -1 for the root.
  static int CalcIndexOf(const QTreeWidgetItem* item);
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
  // Starts editing the label of the selected item.
  void RenameSelected();

 signals:
  // The user double-clicked the analysis at the index.
  void editRequested(int index);
  // The user asked for the context menu of an item (index -1: the root).
  void contextMenuRequested(int index, const QPoint& globalPosition);
  // The selection or an item's label changed.
  void selectionChanged();

 private:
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

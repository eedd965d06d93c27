// Clicks on the profile tree as the user makes them, with the double-click time between
// clicks that must not form a double-click, and the label editor the tree opens.
#pragma once

#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <QTreeWidget>

namespace ProfileTreeTest {

// A point on the item's label, right of its icon.
inline QPoint LabelPoint(const QTreeWidget& tree, QTreeWidgetItem* item) {
  const QRect row = tree.visualItemRect(item);
  return {row.left() + 30, row.center().y()};
}

inline void ClickLabel(QTreeWidget& tree, QTreeWidgetItem* item) {
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, LabelPoint(tree, item));
}

inline void DoubleClickLabel(QTreeWidget& tree, QTreeWidgetItem* item) {
  QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, LabelPoint(tree, item));
}

// Waits longer than the double-click time, so that a pending slow click takes effect and
// the next click starts afresh.
inline void WaitPastDoubleClickTime() {
  QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 150);
}

// The label editor while it is open; null when none is.
inline QLineEdit* LabelEditor(const QTreeWidget& tree) {
  for (QLineEdit* editor : tree.viewport()->findChildren<QLineEdit*>()) {
    if (editor->isVisible()) {
      return editor;
    }
  }
  return nullptr;
}

}  // namespace ProfileTreeTest

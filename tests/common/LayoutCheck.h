// What a window shows that a user cannot read: texts cut by their widgets, grid headings
// and cells cut by their columns, chart texts cut short, widgets outside the window or cut
// by their parent, the window outside the screen's available area, a title wider than the
// window. Each finding names the text and the room it had.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"

namespace LayoutCheck {

inline std::string Room(int needed, int had) {
  return " (" + std::to_string(needed) + " > " + std::to_string(had) + ")";
}

// The width a push button's text (and icon) takes with its margins: its hint, unless that
// is only the style's least width for a short text.
inline int PushButtonNeeds(const QPushButton& button) {
  const QStyle& style = *button.style();
  QString text = button.text();
  text.remove(QLatin1Char('&'));
  int needed = button.fontMetrics().horizontalAdvance(text) +
               2 * style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
  if (!button.icon().isNull()) {
    needed += button.iconSize().width() + 4;
  }
  return std::min(needed, button.minimumSizeHint().width());
}

// A visible widget that a scroll area does not hold is laid out in full inside its window.
inline bool InScrollArea(const QWidget* widget) {
  for (const QWidget* parent = widget->parentWidget(); parent != nullptr;
       parent = parent->parentWidget()) {
    if (parent->objectName() == QLatin1String("qt_scrollarea_viewport")) {
      return true;
    }
  }
  return false;
}

// The cells of the grid whose text is wider than the column it stands in (a cell spanning
// columns has their room), or, wrapped there, taller than its row; the columns past the
// viewport when the grid shows no horizontal scroll bar.
inline void CheckGrid(const CSpreadSheetTavik& grid, std::vector<std::string>& found) {
  const QFontMetrics metrics(grid.font());
  for (int row = 0; row < grid.GetRowCount(); ++row) {
    if (grid.isRowHidden(row)) {
      continue;
    }
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
      const CGridCell* cell = grid.GetCell(row, column);
      if (cell == nullptr || cell->DrawsItself()) {
        continue;
      }
      int room = 0;
      for (int span = 0; span < grid.columnSpan(row, column); ++span) {
        room += grid.columnWidth(column + span);
      }
      const std::string text = cell->GetText();
      if ((cell->GetFormat() & GridFormat::kWordBreak) != 0) {
        // A wrapped text needs its lines' height at the column's width.
        const int lines = QFontMetrics(cell->font())
                              .boundingRect(QRect(0, 0, std::max(1, room - 6), 0), Qt::TextWordWrap,
                                            QString::fromStdString(text))
                              .height();
        int height = 0;
        for (int span = 0; span < grid.rowSpan(row, column); ++span) {
          height += grid.rowHeight(row + span);
        }
        if (!text.empty() && lines > height) {
          found.push_back("wrapped grid cell \"" + text + "\" " + std::to_string(lines) +
                          " px high in " + std::to_string(height));
        }
        continue;
      }
      const int needed = metrics.horizontalAdvance(QString::fromStdString(text)) + 6;
      if (!text.empty() && needed > room) {
        found.push_back("grid cell \"" + text + "\"" + Room(needed, room));
      }
    }
  }
  const QHeaderView& header = *grid.horizontalHeader();
  for (int column = 0; header.isVisible() && column < grid.GetColumnCount(); ++column) {
    const int needed = header.sectionSizeHint(column);
    if (!header.isSectionHidden(column) && needed > header.sectionSize(column)) {
      found.push_back("heading \"" +
                      grid.model()->headerData(column, Qt::Horizontal).toString().toStdString() +
                      "\"" + Room(needed, header.sectionSize(column)));
    }
  }
  const int length = grid.horizontalHeader()->length();
  if (length > grid.viewport()->width() && !grid.horizontalScrollBar()->isVisible()) {
    found.push_back("grid columns" + Room(length, grid.viewport()->width()));
  }
  const int height = grid.verticalHeader()->length();
  if (height > grid.viewport()->height() && !grid.verticalScrollBar()->isVisible()) {
    found.push_back("grid rows" + Room(height, grid.viewport()->height()));
  }
}

// The texts a chart draws cut short (titles, axis titles, legend entries end in "..." when
// their room is short).
inline void CheckChart(const QChartView& view, std::vector<std::string>& found) {
  for (const QGraphicsItem* item : view.scene()->items()) {
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    if (text == nullptr || !text->isVisible()) {
      continue;
    }
    const QString shown = text->toPlainText();
    if (shown.endsWith(QLatin1String("...")) || shown.endsWith(QChar(0x2026))) {
      found.push_back("chart text \"" + shown.toStdString() + "\"");
    }
  }
}

// Why the text of the row's cell in the column (the first by default) does not show whole
// in the unscrolled grid: one line wider than its cell's room within the viewport, or
// wrapped there into more lines than the row holds; empty when it shows whole.
inline std::string CutRowText(const CSpreadSheetTavik& grid, int row, int column = 0) {
  constexpr int kTextMargins = 8;
  const CGridCell* cell = grid.GetCell(row, column);
  if (cell == nullptr) {
    return "no cell in row " + std::to_string(row);
  }
  int room = 0;
  for (int span = 0; span < grid.columnSpan(row, column); ++span) {
    room += grid.columnWidth(column + span);
  }
  int left = 0;
  for (int before = 0; before < column; ++before) {
    left += grid.columnWidth(before);
  }
  room = std::min(room, grid.viewport()->width() - left) - kTextMargins;
  const QString text = QString::fromStdString(cell->GetText());
  const QFontMetrics metrics(cell->font());
  if ((cell->GetFormat() & GridFormat::kWordBreak) == 0) {
    const int needed = metrics.horizontalAdvance(text);
    return needed > room ? "one line" + Room(needed, room) : std::string();
  }
  const int needed =
      metrics.boundingRect(QRect(0, 0, room, 0), Qt::TextWordWrap, text).height() + kTextMargins;
  return needed > grid.rowHeight(row) ? "wrapped lines" + Room(needed, grid.rowHeight(row))
                                      : std::string();
}

// Everything the window shows that is cut, outside it or outside the screen.
inline std::vector<std::string> Problems(const QWidget& window) {
  std::vector<std::string> found;
  const QRect inside = window.rect();
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->window() != &window) {
      continue;
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      const int needed = label->fontMetrics().horizontalAdvance(label->text());
      if (!label->wordWrap() && label->pixmap().isNull() &&
          needed > label->contentsRect().width()) {
        found.push_back("label \"" + label->text().toStdString() + "\"" +
                        Room(needed, label->contentsRect().width()));
      }
    }
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    const auto* list = qobject_cast<const QComboBox*>(widget);
    if (button != nullptr || list != nullptr) {
      const QString text = button != nullptr ? button->text() : list->currentText();
      // A push button's hint holds the style's least width even for a short text ("...").
      const int needed = qobject_cast<const QPushButton*>(widget) != nullptr
                             ? PushButtonNeeds(*qobject_cast<const QPushButton*>(widget))
                             : widget->minimumSizeHint().width();
      if (needed > widget->width()) {
        found.push_back("control \"" + text.toStdString() + "\"" + Room(needed, widget->width()));
      }
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
      const int needed = group->fontMetrics().horizontalAdvance(group->title()) + 20;
      if (needed > group->width()) {
        found.push_back("group \"" + group->title().toStdString() + "\"" +
                        Room(needed, group->width()));
      }
    }
    if (const auto* grid = qobject_cast<const CSpreadSheetTavik*>(widget)) {
      CheckGrid(*grid, found);
    }
    if (const auto* chart = qobject_cast<const QChartView*>(widget)) {
      CheckChart(*chart, found);
    }
    if (!InScrollArea(widget)) {
      const QRect placed(widget->mapTo(&window, QPoint(0, 0)), widget->size());
      if (!inside.contains(placed)) {
        found.push_back(std::string("widget ") + widget->metaObject()->className() + " \"" +
                        widget->objectName().toStdString() + "\" outside its window");
      } else if (widget->parentWidget() != &window &&
                 !widget->parentWidget()->rect().contains(widget->geometry())) {
        // Cut by its parent: what runs past it is hidden or lies under the next widget.
        found.push_back(std::string("widget ") + widget->metaObject()->className() + " \"" +
                        widget->objectName().toStdString() + "\" outside its parent " +
                        widget->parentWidget()->metaObject()->className());
      }
    }
  }
  // Widgets side by side in one parent never cover each other (the size grip sits in the
  // corner over what is there by design).
  const auto overlays = [](const QWidget* widget) {
    return qobject_cast<const QSizeGrip*>(widget) != nullptr;
  };
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->window() != &window || widget->isWindow() ||
        InScrollArea(widget) || overlays(widget)) {
      continue;
    }
    for (const QObject* other : widget->parentWidget()->children()) {
      const auto* sibling = qobject_cast<const QWidget*>(other);
      if (sibling == nullptr || sibling <= widget || !sibling->isVisible() || overlays(sibling) ||
          sibling->isWindow() || !sibling->geometry().intersects(widget->geometry())) {
        continue;
      }
      found.push_back(std::string(widget->metaObject()->className()) + " \"" +
                      widget->objectName().toStdString() + "\" covers " +
                      sibling->metaObject()->className() + " \"" +
                      sibling->objectName().toStdString() + "\"");
    }
  }
  const QString title = window.windowTitle();
  const int titleNeeded = window.fontMetrics().horizontalAdvance(title) + 120;
  if (!title.isEmpty() && titleNeeded > window.width()) {
    found.push_back("title \"" + title.toStdString() + "\"" + Room(titleNeeded, window.width()));
  }
  // A window needs no more than the smallest screen in common use; one that fits the
  // screen it is on lies inside its available area.
  const QSize smallestScreen(1280, 800);
  const QSize least = window.layout() != nullptr
                          ? window.layout()->totalMinimumSize().expandedTo(window.minimumSize())
                          : window.minimumSize();
  if (least.width() > smallestScreen.width() || least.height() > smallestScreen.height()) {
    found.push_back("window needs " + std::to_string(least.width()) + "x" +
                    std::to_string(least.height()));
  }
  if (const QScreen* screen = window.screen()) {
    const QRect available = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const bool fits = frame.width() <= available.width() && frame.height() <= available.height();
    if (fits && !available.contains(frame)) {
      found.push_back("window " + std::to_string(frame.width()) + "x" +
                      std::to_string(frame.height()) + " at " + std::to_string(frame.x()) + "," +
                      std::to_string(frame.y()) + " outside the screen's available area");
    }
  }
  return found;
}

}  // namespace LayoutCheck

#include "app/KorvaneStyle.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionToolBar>
#include <optional>

#include "app/DeferredIcon.h"

namespace {

// What the option holds by value: the object it was taken from may be gone when the
// picture is drawn.
std::optional<QStyleOption> Copied(const QStyleOption* option) {
  if (option == nullptr) {
    return std::nullopt;
  }
  QStyleOption copy = *option;
  copy.styleObject = nullptr;
  return copy;
}

// The background and edge lines that Fusion gives a horizontal tool bar of a main window's
// top area: a light gradient, a light line at the top, and at the bottom a shadow line,
// over a light one on the last bar, where the bars meet the window's centre.
void DrawTopToolBar(const QStyleOptionToolBar& bar, QPainter& painter) {
  const QRect& rect = bar.rect;
  const QColor window = bar.palette.window().color();
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setColorAt(0, window.lighter(104));
  gradient.setColorAt(1, window);
  painter.fillRect(rect, gradient);
  const QColor light(255, 255, 255, 90);
  const QColor shadow(0, 0, 0, 60);
  const auto line = [&](int y, const QColor& colour) {
    painter.fillRect(QRect(rect.left(), y, rect.width(), 1), colour);
  };
  if (bar.positionOfLine == QStyleOptionToolBar::End ||
      bar.positionOfLine == QStyleOptionToolBar::OnlyOne) {
    line(rect.bottom(), light);
    line(rect.bottom() - 1, shadow);
  } else {
    line(rect.bottom(), shadow);
  }
  line(rect.top(), light);
}

}  // namespace

CKorvaneStyle::CKorvaneStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon CKorvaneStyle::standardIcon(StandardPixmap picture, const QStyleOption* option,
                                  const QWidget* widget) const {
  const bool extension = picture == SP_ToolBarHorizontalExtensionButton ||
                         picture == SP_ToolBarVerticalExtensionButton;
  // The picture is drawn later, from a copy of the option: only a plain option (the kind
  // an extension button gives) is whole in a copy; a picture asked with any other is
  // drawn at once.
  if (!extension || (option != nullptr && option->type != QStyleOption::SO_Default)) {
    return QProxyStyle::standardIcon(picture, option, widget);
  }
  return DeferredIcon([style = QPointer<const CKorvaneStyle>(this), picture, copy = Copied(option),
                       widget = QPointer<const QWidget>(widget)] {
    const QStyleOption* given = copy ? &*copy : nullptr;
    // A style set in this one's place draws the picture as it draws its own.
    return style != nullptr ? style->QProxyStyle::standardIcon(picture, given, widget.data())
                            : QApplication::style()->standardIcon(picture, given, widget.data());
  });
}

void CKorvaneStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionToolBar*>(option);
  // Fusion draws no background for a tool bar outside a main window.
  const bool mainWindowBar =
      widget == nullptr || qobject_cast<const QMainWindow*>(widget->parentWidget()) != nullptr;
  if (element == CE_ToolBar && bar != nullptr && painter != nullptr && mainWindowBar &&
      bar->toolBarArea == Qt::TopToolBarArea && (bar->state & State_Horizontal)) {
    DrawTopToolBar(*bar, *painter);
    return;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

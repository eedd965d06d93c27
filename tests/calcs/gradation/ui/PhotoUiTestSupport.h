// What the photo setup tests share: mouse clicks and moves on the photo canvas, sent as
// the window system sends them.
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

namespace PhotoUiTest {

inline void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& point,
                      Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(point), widget->mapToGlobal(QPointF(point)), button, buttons,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

// A left click: press and release at the point.
inline void Click(QWidget* widget, const QPoint& point) {
  SendMouse(widget, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

// The mouse moves to the point, with the buttons held.
inline void Move(QWidget* widget, const QPoint& point, Qt::MouseButtons buttons = Qt::NoButton) {
  SendMouse(widget, QEvent::MouseMove, point, Qt::NoButton, buttons);
}

// Pressed at one point, dragged to the other and released there.
inline void Drag(QWidget* widget, const QPoint& from, const QPoint& to) {
  SendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  Move(widget, to, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

}  // namespace PhotoUiTest

/*
 * An event filter on the field runs the callback on Return or keypad Enter and consumes that key
 * press; other events pass through.
 */
#include "kit/CountField.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <utility>

namespace {

class CCountReturn : public QObject {
 public:
  CCountReturn(QLineEdit& field, std::function<void()> take)
      : QObject(&field), m_field(field), m_take(std::move(take)) {
    field.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &m_field || event->type() != QEvent::KeyPress) {
      return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
      return false;
    }
    m_take();
    // Selecting comes last, so that text the callback puts into the field is selected too.
    m_field.selectAll();
    return true;
  }

 private:
  QLineEdit& m_field;
  std::function<void()> m_take;
};

}  // namespace

void TakeCountOnReturn(QLineEdit& field, std::function<void()> take) {
  // The field, as QObject parent, deletes the filter, so whatever take refers to must outlive the
  // field's last key press.
  new CCountReturn(field, std::move(take));
}

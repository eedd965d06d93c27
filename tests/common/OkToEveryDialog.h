// Presses OK in the modal dialogs that a batch run shows, from a timer of the test's event
// loop.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

// Presses OK in whichever modal dialog is open, for as long as it lives; counts them.
// A dialog that refuses OK without edits (input it needs is missing) is cancelled.
class OkToEveryDialog {
 public:
  OkToEveryDialog() {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) {
        return;
      }
      if (dialog == m_last) {
        ++m_cancelled;
        dialog->reject();
        return;
      }
      m_last = dialog;
      ++m_shown;
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      QPushButton* ok = buttons != nullptr ? buttons->button(QDialogButtonBox::Ok) : nullptr;
      if (ok != nullptr) {
        ok->click();
      } else {
        dialog->accept();
      }
    });
    m_timer.start(20);
  }

  int Shown() const { return m_shown; }
  int Cancelled() const { return m_cancelled; }

 private:
  QTimer m_timer;
  QPointer<QDialog> m_last;
  int m_shown = 0;
  int m_cancelled = 0;
};

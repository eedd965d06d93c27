// Shows each message as the program's own box over a window, as a user sees it: keeps the
// box's text and saves a screenshot of the window with the box before closing it.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>

#include "app/MessageBoxSink.h"
#include "core/MessageReporter.h"
#include "tests/common/ShellTest.h"

class ScopedMessageBoxShot {
 public:
  ScopedMessageBoxShot(QWidget* window, std::string fileName)
      : m_sink([this, window, fileName](const std::string& text, unsigned type, unsigned) {
          QTimer::singleShot(0, [this, window, fileName] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            m_shown = box->text().toStdString();
            SaveScreenshot({window, box}, fileName);
            box->accept();
          });
          return ShowMessageBoxWidget(text, type);
        }) {}

  // The text of the last box shown.
  const std::string& Shown() const { return m_shown; }

 private:
  std::string m_shown;
  ZovCalcs::ScopedMessageSink m_sink;
};

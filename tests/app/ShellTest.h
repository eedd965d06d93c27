// A fresh project, profile database and registry for each main-window test, with the
// program's own calculators and editors registered; the message sink goes back to the
// default afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>

#include "QtTestApp.h"

class ShellTest : public ::testing::Test, public TestSupport::WithApplication {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the action while the next modal dialog is answered by `answer` (which gets
  // the dialog).
  static void AnswerNextDialog(const std::function<void(QWidget* dialog)>& answer);
  // Picks the path in the next file dialog.
  static void ChooseInNextFileDialog(const std::string& path);
  // The user's profile database file.
  static std::string DatabaseFile();
};

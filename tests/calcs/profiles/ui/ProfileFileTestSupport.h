// The profile file commands' tests: a database holding the built-in profile, "A" and "B",
// and the answers to the file dialog and the export dialog that follows it.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "calcs/profiles/ProfileDatabase.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

namespace ProfileFileTest {

// Answers the next modal dialog of the class once it is shown (the one before it may still
// be closing); gives up after about ten seconds.
template <typename Dialog>
void AnswerWhenShown(const std::function<void(Dialog*)>& answer) {
  auto* timer = new QTimer;
  auto ticks = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, ticks, answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if ((dialog == nullptr || !dialog->isVisible()) && ++*ticks < 2000) {
      return;
    }
    timer->stop();
    timer->deleteLater();
    ASSERT_NE(dialog, nullptr);
    answer(dialog);
  });
  timer->start(5);
}

// Picks the path in the next file dialog, or cancels it when the path is empty.
inline void AnswerFileDialog(const std::string& path) {
  AnswerWhenShown<QFileDialog>([path](QFileDialog* dialog) {
    if (path.empty()) {
      dialog->reject();
      return;
    }
    dialog->selectFile(QString::fromStdString(path));
    static_cast<QDialog*>(dialog)->accept();
  });
}

class ProfileFilesTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ProfileDatabase::InitProfileDatabase();
    StartWithAAndB();
  }

  // The built-in profile, "A" and "B", with the built-in profile selected.
  static void StartWithAAndB() {
    ProfileDatabase::ResetProfiles();
    for (const char* name : {"A", "B"}) {
      Profiles::EProfile profile;
      profile.m_name = name;
      ProfileDatabase::AddProfile(profile);
    }
  }

  TestSupport::TempDir m_folder;
};

}  // namespace ProfileFileTest

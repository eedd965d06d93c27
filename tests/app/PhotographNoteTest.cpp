// A note about photographs stands in front of the main window, however the window system's
// activation stands when it comes, and the analysis opens after it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/MessageBoxSink.h"
#include "app/TreeBar.h"
#include "calcs/assessment/ui/DlgCulvertAssessment.h"
#include "core/MessageReporter.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

namespace {

using PhotographNoteTest = ShellTest;

// What was in front while the program ran: each box with the window it stands in front of,
// and each dialog.
struct Shown {
  std::vector<std::string> boxes;
  std::vector<QWidget*> boxParents;
  int assessmentDialogs = 0;
};

// An assessment whose photograph is missing, saved while no window is active (the main
// window's activation is still on its way after a file dialog closed): the note that the
// photograph was not copied stands in front of the main window, and a double click on the
// assessment then opens its dialog.
TEST_F(PhotographNoteTest, TheNotCopiedNoteStandsInFrontAndTheAssessmentOpensAfterIt) {
  const TestSupport::TempDir dir;
  const std::string path = dir.File("AlderCreek.kvn");
  std::filesystem::copy_file(TestSupport::TestDataPath("assessment/AlderCreek.kvn"), path);
  const ZovCalcs::ScopedMessageSink boxes([](const std::string& text, unsigned type, unsigned) {
    return ShowMessageBoxWidget(text, type);
  });
  Shown shown;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&shown] {
    QWidget* front = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(front)) {
      shown.boxes.push_back(box->text().toStdString());
      shown.boxParents.push_back(box->parentWidget());
      box->done(QMessageBox::Ok);
    } else if (auto* dialog = qobject_cast<culvert_assessment::CDlgCulvertAssessment*>(front)) {
      ++shown.assessmentDialogs;
      dialog->reject();
    }
  });
  answerer.start(10);
  CMainFrame frame;
  frame.show();
  ASSERT_TRUE(frame.OpenProject(path));
  ASSERT_EQ(shown.boxes.size(), 1u);
  EXPECT_EQ(shown.boxes[0].rfind("The file of this photograph is missing:", 0), 0u);

  QApplication::setActiveWindow(nullptr);
  EXPECT_TRUE(frame.FileSave());
  ASSERT_EQ(shown.boxes.size(), 2u);
  EXPECT_EQ(shown.boxes[1].rfind("This photograph was not copied into ", 0), 0u) << shown.boxes[1];
  EXPECT_EQ(shown.boxParents[1], &frame);

  emit frame.TreeBar()->Tree()->itemDoubleClicked(frame.TreeBar()->CalcItem(0), 0);
  answerer.stop();
  EXPECT_EQ(shown.assessmentDialogs, 1);
  EXPECT_EQ(shown.boxes.size(), 2u);
}

}  // namespace

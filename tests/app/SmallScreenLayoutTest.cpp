// On a screen of 1280 by 720 pixels every dialog that the editor registry opens (each
// kind's analysis dialog and its batch dialogs, new and filled) can be used whole: with the
// title bar a window manager adds, it lies inside the screen, and what it cannot show at
// once scrolls. CTest runs these tests on an offscreen screen of that size.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/ZovCalcs.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/DialogTavik.h"
#include "tests/common/LayoutCheck.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

class SmallScreenLayoutTest : public ShellTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    ASSERT_EQ(screen, QSize(1280, 720)) << "run with QT_QPA_PLATFORM=offscreen:configfile="
                                           "tests/data/app/screen_1280x720.json";
  }
};

// The window with the title bar above it, as far as the platform has not drawn one yet.
QRect TitledFrame(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const int title = TitleBarHeight(window) - (window.geometry().top() - frame.top());
  return frame.adjusted(0, -std::max(0, title), 0, 0);
}

// Opens the dialog of each kind (0: the analysis's own, 1 and 2: its batch dialogs) of
// every analysis of the project and checks it.
void CheckEveryDialog(const std::string& project) {
  for (int index = 0; index < EKorvaneProject::GetNumCalcs(); ++index) {
    if (!KorvaneEditors::CanEditCalc(index)) {
      continue;
    }
    const KorvaneEditors::EditorEntry* entry =
        KorvaneEditors::FindEditor(EKorvaneProject::GetCalcType(index));
    for (int kind = 0; kind <= 2; ++kind) {
      if (kind > 0 && (entry == nullptr || !entry->editInBatch)) {
        break;
      }
      const std::string name =
          project + "_" + std::to_string(index) + "_kind" + std::to_string(kind);
      SCOPED_TRACE(name);
      // A timer of the dialog's loop checks it; a batch dialog kind that a kind has not
      // shows nothing.
      QTimer check;
      QObject::connect(&check, &QTimer::timeout, [&check, &name] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
          return;
        }
        check.stop();
        SettleEventLoop();
        const QRect available = dialog->screen()->availableGeometry();
        EXPECT_TRUE(available.contains(TitledFrame(*dialog)))
            << dialog->metaObject()->className() << " at " << dialog->x() << "," << dialog->y()
            << ", " << dialog->width() << "x" << dialog->height();
        EXPECT_EQ(LayoutCheck::Problems(*dialog), std::vector<std::string>{});
        SaveScreenshot(*dialog, "small_screen_" + name + ".png");
        dialog->reject();
      });
      check.start(20);
      if (kind == 0) {
        KorvaneEditors::EditCalc(index, nullptr);
      } else {
        entry->editInBatch(index, kind);
      }
    }
  }
}

}  // namespace

TEST_P(SmallScreenLayoutTest, EveryDialogFitsOrScrolls) {
  const TestSupport::MessageCollector quiet;
  if (GetParam()) {
    ASSERT_TRUE(
        EKorvaneProject::OpenFile(TestSupport::TestDataPath("app/every_kind_computed.kvn")));
    CheckEveryDialog("filled");
  } else {
    for (const int type : ZovCalcs::CalculatorTypeIds()) {
      EKorvaneProject::AddCalc(type);
    }
    CheckEveryDialog("new");
  }
}

INSTANTIATE_TEST_SUITE_P(NewAndFilled, SmallScreenLayoutTest, ::testing::Bool());

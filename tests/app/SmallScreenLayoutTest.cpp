// On a screen of 1280 by 720 pixels every dialog that the editor registry opens (each
// kind's analysis dialog and its batch dialogs, new and filled) can be used whole: with the
// title bar a window manager adds, it lies inside the screen, and what it cannot show at
// once scrolls. CTest runs these tests on an offscreen screen of that size.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include <opencv2/imgcodecs.hpp>
#include <string>
#include <vector>

#include "calcs/gradation/DigitalGradationCalc.h"
#include "calcs/gradation/ui/DlgDigitalGradation.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/ZovCalcs.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/DialogTavik.h"
#include "tests/common/LayoutCheck.h"
#include "tests/common/ScaledFontTest.h"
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

using PhotoSetupSmallScreenLayoutTest = SmallScreenLayoutTest;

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

// The photo setup dialog, which the photo set's grid opens, lies inside the screen with its OK
// and Cancel in sight, not at the foot of a scroll, at the usual font and at 125 %.
TEST_F(PhotoSetupSmallScreenLayoutTest, ItsButtonsStayInSight) {
  const QFont font = QApplication::font();
  // A photograph larger than the screen, as a camera's is.
  const TestSupport::TempDir folder;
  const std::string photo = folder.File("bar.png");
  ASSERT_TRUE(cv::imwrite(photo, cv::Mat(1500, 2000, CV_8UC3, cv::Scalar(90, 110, 130))));
  for (const double scale : {1.0, 1.25}) {
    SCOPED_TRACE(scale);
    ScaleApplicationFont(font, scale);
    bool shown = false;
    AnswerNextDialog([&shown, scale](QWidget* dialog) {
      shown = true;
      SettleEventLoop();
      const QRect available = dialog->screen()->availableGeometry();
      EXPECT_TRUE(available.contains(TitledFrame(*dialog)))
          << dialog->width() << "x" << dialog->height();
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      ASSERT_NE(buttons, nullptr);
      for (const QWidget* above = buttons->parentWidget(); above != nullptr && above != dialog;
           above = above->parentWidget()) {
        EXPECT_EQ(qobject_cast<const QAbstractScrollArea*>(above), nullptr);
      }
      const QRect inDialog(buttons->mapTo(dialog, QPoint(0, 0)), buttons->size());
      EXPECT_TRUE(dialog->rect().contains(inDialog));
      EXPECT_EQ(LayoutCheck::Problems(*dialog), std::vector<std::string>{});
      SaveScreenshot(*dialog, scale > 1.0 ? "small_screen_photo_setup_125.png"
                                          : "small_screen_photo_setup.png");
      dialog->close();
    });
    std::string path = photo;
    DigitalGradationCalcs::EDigitalGradationCalc calc;
    calc.m_advancedControls = true;
    EditDigitalGradationCalc(path, calc);
    EXPECT_TRUE(shown);
  }
  QApplication::setFont(font);
}

/*
 * Tests how a dialog keeps its smallest size and reports changes of size, and the helpers that
 * move controls, open the help and exchange radio buttons. A probe dialog records what
 * DialogResized() receives; most size tests set a size, show the dialog and then resize it,
 * because the size at show() is the starting point for the reports. Controls are found by the ids
 * given with SetControlId().
 */
#include "tavikutil/DialogTavik.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "tavikutil/ControlId.h"
#include "tavikutil/TavikMessage.h"
#include "tavikutil/TavikProcess.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TestSupport.h"

namespace {

// Keeps each reported change as a QSize of differences, not of sizes, so negative values are
// normal: shrinking by 40 x 25 is stored as (-40, -25).
class ProbeDialog : public CDialogTavik {
 public:
  explicit ProbeDialog(unsigned templateId = 100) : CDialogTavik(templateId) {}
  std::vector<QSize> resized;

 protected:
  void DialogResized(int dx, int dy) override { resized.emplace_back(dx, dy); }
};

}  // namespace

TEST(DialogTavik, TheInitialSizeIsTheSmallestSize) {
  TestSupport::TestApplication();
  ProbeDialog dialog;
  dialog.resize(400, 300);
  dialog.show();
  EXPECT_EQ(dialog.minimumSize(), QSize(400, 300));
  EXPECT_TRUE(dialog.resized.empty());
  // Qt holds the size at the minimum of 400 x 300, so nothing changes and nothing is reported.
  dialog.resize(300, 200);
  EXPECT_EQ(dialog.size(), QSize(400, 300));
  EXPECT_TRUE(dialog.resized.empty());
}

TEST(DialogTavik, EveryChangeOfSizeIsReportedOnce) {
  TestSupport::TestApplication();
  ProbeDialog dialog;
  dialog.resize(400, 300);
  dialog.show();
  dialog.resize(440, 325);
  // A move alone must add no entry: the expected list holds only 440 - 400 = 40 by 325 - 300 = 25
  // and the way back.
  dialog.move(10, 10);
  dialog.resize(400, 300);
  EXPECT_EQ(dialog.resized, (std::vector<QSize>{QSize(40, 25), QSize(-40, -25)}));
}

TEST(DialogTavik, ASetMinimumReplacesTheInitialSize) {
  TestSupport::TestApplication();
  ProbeDialog dialog;
  // Set before show(), so the size at show() no longer becomes the minimum and the dialog can
  // shrink by 100 each way.
  dialog.SetMinTrackSize(300, 200);
  dialog.resize(400, 300);
  dialog.show();
  EXPECT_EQ(dialog.minimumSize(), QSize(300, 200));
  dialog.resize(300, 200);
  EXPECT_EQ(dialog.resized, std::vector<QSize>{QSize(-100, -100)});
}

TEST(DialogTavik, AHalfSetMinimumTurnsSizingOff) {
  TestSupport::TestApplication();
  ProbeDialog dialog;
  // With one of the two values at -1, no minimum holds and no change is reported, though the
  // window itself still resizes.
  dialog.SetMinTrackSize(-1, 200);
  dialog.resize(400, 300);
  dialog.show();
  EXPECT_EQ(dialog.GetMinTrackSize(), QSize(-1, 200));
  dialog.resize(100, 100);
  EXPECT_EQ(dialog.size(), QSize(100, 100));
  EXPECT_TRUE(dialog.resized.empty());
}

TEST(DialogTavik, MoveSizeItemMovesAndGrowsByIdOrWindow) {
  TestSupport::TestApplication();
  ProbeDialog dialog;
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setGeometry(10, 20, 80, 24);
  SetControlId(ok, 1);
  MoveSizeItem(&dialog, 1, 5, 7, 10, 2);
  EXPECT_EQ(ok->geometry(), QRect(15, 27, 90, 26));
  MoveSizeItem(&dialog, ok, -5, -7, -10, -2);
  EXPECT_EQ(ok->geometry(), QRect(10, 20, 80, 24));
  // An unknown id, no dialog or no window must each leave the button where it is.
  MoveSizeItem(&dialog, 4711, 5, 5, 5, 5);
  MoveSizeItem(nullptr, ok, 5, 5, 5, 5);
  MoveSizeItem(&dialog, nullptr, 5, 5, 5, 5);
  EXPECT_EQ(ok->geometry(), QRect(10, 20, 80, 24));
}

TEST(DialogTavik, TheHelpButtonOpensTheDialogsTopic) {
  TestSupport::TestApplication();
  const TestSupport::TempDir program;
  xgSetApplicationPath((program.Path() + "/").c_str());
  std::vector<std::string> messages;
  const TavikMessageHandler previous =
      xgSetMessageHandler([&](const std::string& text) { messages.push_back(text); });
  ProbeDialog dialog(211);
  auto* help = new QPushButton(QStringLiteral("Help"), &dialog);
  SetControlId(help, CDialogTavik::kHelpCommand);
  dialog.show();
  help->click();
  // Without a manual the user is told which file is missing; the dialog stays open.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "The Culvex Help PDF File Document was not found.\n" + program.Path() + "/culvex.pdf");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.OnCommand(1));
  // The handler refers to the local list of messages, so the previous one has to be back before
  // that list goes.
  xgSetMessageHandler(previous);
  xgSetApplicationPath("");
}

TEST(DialogTavik, RadioGroupReadsAndChecksByIndex) {
  TestSupport::TestApplication();
  ProbeDialog dialog;
  std::vector<QRadioButton*> buttons;
  for (int i = 0; i < 3; ++i) {
    buttons.push_back(new QRadioButton(&dialog));
    SetControlId(buttons.back(), 1000 + i);
  }
  // The last argument gives the direction: 1 reads the buttons into index, 0 checks the button
  // that index names. Starting at 7 proves that -1 is really written when no button is checked.
  int index = 7;
  RadioGroup(&dialog, 1000, &index, 1);
  EXPECT_EQ(index, -1);
  index = 2;
  RadioGroup(&dialog, 1000, &index, 0);
  EXPECT_TRUE(buttons[2]->isChecked());
  // Radio buttons of one parent exclude each other, so this also unchecks the third button and the
  // next read gives 1.
  buttons[1]->setChecked(true);
  RadioGroup(&dialog, 1000, &index, 1);
  EXPECT_EQ(index, 1);
}

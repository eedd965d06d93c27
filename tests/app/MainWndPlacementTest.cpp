/*
 * Checks how a main window's placement is parsed, stored and applied when a window opens. The
 * first two tests call the pure functions on text and rectangles; the others put a record into the
 * application settings, attach a placement to a fresh window and look at its geometry or state.
 * Those settings outlive a single test, so each of these tests sets or clears the record before it
 * builds a window. Rectangles are stored as left, top, right, bottom, while QRect takes left, top,
 * width, height.
 */
#include "app/MainWndPlacement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <optional>

#include "tests/common/QtTestApp.h"

namespace {

// Must be the key that the placement itself reads and writes; otherwise Store would not reach it
// and Stored would not see its result.
const QString kKey = QStringLiteral("Settings/MainWndPos");

// A null string removes the record, as on a first start. An empty but non-null string would
// instead be stored as a value.
void Store(const QString& text) {
  QSettings settings(QStringLiteral("Osgard"), QStringLiteral("Korvane"));
  if (text.isNull()) {
    settings.remove(kKey);
  } else {
    settings.setValue(kKey, text);
  }
}

QString Stored() {
  return QSettings(QStringLiteral("Osgard"), QStringLiteral("Korvane")).value(kKey).toString();
}

}  // namespace

TEST(WindowPlacementRecord, ReadsExactlyTenNumbers) {
  const auto record = ParsePlacement("2,3,-1,-1,-8,-8,10,20,410,620");
  // The assertion stops the test on an empty result, since the lines below dereference it.
  ASSERT_TRUE(record);
  EXPECT_EQ(record->flags, 2u);
  EXPECT_EQ(record->showCommand, 3u);
  EXPECT_EQ(record->maximizedX, -8);
  EXPECT_EQ(record->left, 10);
  EXPECT_EQ(record->bottom, 620);
  EXPECT_EQ(FormatPlacement(*record), "2,3,-1,-1,-8,-8,10,20,410,620");
  // Rejected in turn: no text, nine numbers, a letter in place of a number, and the wrong
  // separator.
  for (const char* bad : {"", "2,3,-1,-1,-8,-8,10,20,410", "a,3,-1,-1,-8,-8,10,20,410,620",
                          "2;3;-1;-1;-8;-8;10;20;410;620"}) {
    EXPECT_FALSE(ParsePlacement(bad)) << bad;
  }
}

TEST(FirstStartRect, TakesFourFifthsOfTheAvailableScreenCentred) {
  struct Case {
    QRect available;
    QRect expected;
  };
  // The second case shows the rounding: 984 * 4 / 5 = 787.2 gives height 787, and the spare 197
  // halves to 98, so the top is 40 + 98 = 138. The left edge is 1920 + (1280 - 1024) / 2 = 2048.
  const Case cases[] = {
      {QRect(0, 0, 1400, 900), QRect(140, 90, 1120, 720)},
      // A second screen to the right, its task bar at the top.
      {QRect(1920, 40, 1280, 984), QRect(2048, 138, 1024, 787)},
      {QRect(0, 0, 800, 600), QRect(80, 60, 640, 480)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstStartRect(c.available), c.expected) << c.available.width();
  }
}

TEST(MainWndPlacement, AFirstStartTakesMostOfTheScreenCentred) {
  // Qt needs an application object before any widget is built, so this comes ahead of the window.
  TestSupport::TestApplication();
  Store(QString());
  QMainWindow window;
  new CMainWndPlacement(&window, ShowCommand::kShowNormal);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.geometry(), FirstStartRect(window.screen()->availableGeometry()));
}

TEST(MainWndPlacement, NineNumbersAreIgnored) {
  TestSupport::TestApplication();
  // The bottom edge is missing. The whole record is dropped, so not even the left and top of 10,
  // 20 are used.
  Store(QStringLiteral("0,1,-1,-1,-1,-1,10,20,410"));
  QMainWindow window;
  new CMainWndPlacement(&window, ShowCommand::kShowNormal);
  EXPECT_EQ(window.geometry(), FirstStartRect(window.screen()->availableGeometry()));
}

TEST(MainWndPlacement, TheStoredRectangleComesBackAfterARestart) {
  TestSupport::TestApplication();
  Store(QString());
  {
    QMainWindow window;
    new CMainWndPlacement(&window, ShowCommand::kShowNormal);
    window.setGeometry(50, 60, 300, 200);
    window.close();
  }
  // Right is 50 + 300 = 350 and bottom 60 + 200 = 260, one more than QRect::right() and
  // QRect::bottom() return.
  EXPECT_EQ(Stored(), QStringLiteral("0,1,-1,-1,-1,-1,50,60,350,260"));
  QMainWindow window;
  new CMainWndPlacement(&window, ShowCommand::kShowNormal);
  EXPECT_EQ(window.geometry(), QRect(50, 60, 300, 200));
}

TEST(MainWndPlacement, AMaximisedWindowIsStoredAndShownMaximised) {
  TestSupport::TestApplication();
  Store(QString());
  {
    QMainWindow window;
    new CMainWndPlacement(&window, ShowCommand::kShowNormal);
    window.showMaximized();
    window.close();
  }
  // Only the flags and the show command are compared; the remaining numbers are left open.
  EXPECT_TRUE(Stored().startsWith(QStringLiteral("2,3,")));
  QMainWindow window;
  new CMainWndPlacement(&window, ShowCommand::kShowNormal);
  EXPECT_TRUE(window.isMaximized());
}

TEST(MainWndPlacement, AMinimisedStartWinsOverTheStoredState) {
  TestSupport::TestApplication();
  // The record asks for a maximised window, so a minimised result can only come from the start's
  // own show command.
  Store(QStringLiteral("2,3,-1,-1,-8,-8,10,20,410,620"));
  QMainWindow window;
  new CMainWndPlacement(&window, ShowCommand::kShowMinimized);
  EXPECT_TRUE(window.isMinimized());
}

// Where the window opens, known before it is built: the stored normal rectangle, the first
// start's, or nothing when the window opens maximised, minimised or hidden.
TEST(OpeningNormalRect, IsTheRectangleTheWindowOpensNormallyIn) {
  TestSupport::TestApplication();
  const QRect firstStart = FirstStartRect(QGuiApplication::primaryScreen()->availableGeometry());
  struct Case {
    QString stored;  // null: nothing stored
    unsigned showCommand;
    std::optional<QRect> expected;
  };
  // The same maximised record gives nothing under kShowNormal but its normal rectangle under
  // kRestore, 410 - 10 = 400 wide and 620 - 20 = 600 high. Stored show commands 0 and 2 also give
  // nothing.
  const Case cases[] = {
      {QString(), ShowCommand::kShowNormal, firstStart},
      {QStringLiteral("0,1,-1,-1,-1,-1,300,150,1100,750"), ShowCommand::kShowNormal,
       QRect(300, 150, 800, 600)},
      {QStringLiteral("0,1,-1,-1,-1,-1,300,150,1100,750"), ShowCommand::kShow,
       QRect(300, 150, 800, 600)},
      {QStringLiteral("0,1,-1,-1,-1,-1,10,20,410"), ShowCommand::kShowNormal, firstStart},
      {QStringLiteral("2,3,-1,-1,-8,-8,10,20,410,620"), ShowCommand::kShowNormal, std::nullopt},
      {QStringLiteral("0,2,-1,-1,-1,-1,10,20,410,620"), ShowCommand::kShowNormal, std::nullopt},
      {QStringLiteral("0,0,-1,-1,-1,-1,10,20,410,620"), ShowCommand::kShowNormal, std::nullopt},
      {QStringLiteral("2,3,-1,-1,-8,-8,10,20,410,620"), ShowCommand::kRestore,
       QRect(10, 20, 400, 600)},
      {QStringLiteral("0,1,-1,-1,-1,-1,10,20,410,620"), ShowCommand::kShowMinimized, std::nullopt},
      {QString(), ShowCommand::kShowMaximized, std::nullopt},
      {QString(), ShowCommand::kDeferred, std::nullopt},
  };
  for (const Case& c : cases) {
    // Comes before both the prediction and the window, which must see the same record, and
    // replaces whatever the previous case's window left behind.
    Store(c.stored);
    EXPECT_EQ(OpeningNormalRect(c.showCommand), c.expected)
        << c.stored.toStdString() << " shown with " << c.showCommand;
    // The placement opens the window there.
    if (c.expected) {
      QMainWindow window;
      new CMainWndPlacement(&window, c.showCommand);
      EXPECT_EQ(window.geometry(), *c.expected) << c.stored.toStdString();
    }
  }
}

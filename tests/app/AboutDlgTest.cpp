/*
 * Checks the about box's credit lines, its scrolling and the layout of the build date text.
 */
#include "app/AboutDlg.h"

#include <gtest/gtest.h>

#include "tavikutil/Credits.h"
#include "tests/common/QtTestApp.h"

TEST(CAboutDlg, CreditsInTheirOrder) {
  TestSupport::TestApplication();
  CAboutDlg dialog;
  dialog.show();
  const std::vector<std::string>& lines = dialog.Credits()->Lines();
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[0], std::string("Korvane 4.1") + CCredits::kNormalMark);
  EXPECT_EQ(lines[1].rfind("Build Date: ", 0), 0u);
  EXPECT_EQ(lines[3].back(), CCredits::kBitmapMark);
  EXPECT_EQ(lines[5], std::string("Korvane") + CCredits::kHeading2Mark);
  EXPECT_EQ(lines[11], std::string("Tindrel") + CCredits::kHeading3Mark);
  // The first paint starts the scrolling.
  dialog.grab();
  // Ticks are called directly, so the scrolled picture saved below needs no event loop or timer.
  for (int tick = 0; tick < 200; ++tick) {
    dialog.Credits()->Tick();
  }
  EXPECT_TRUE(dialog.grab().save(QCoreApplication::applicationDirPath() + "/about_box.png"));
  // "Mmm dd yyyy", the day right-aligned in two characters.
  const std::string date = BuildDateText();
  // For example "Jan  5 2024": 3 + 1 + 2 + 1 + 4 = 11 characters, with separators at indexes 3 and
  // 6.
  ASSERT_EQ(date.size(), 11u);
  EXPECT_EQ(date[3], ' ');
  EXPECT_EQ(date[6], ' ');
}

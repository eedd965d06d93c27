/*
 * Drives a scrolling credits control tick by tick. Lines are added first, then Show() paints the
 * control once, and the tests that scroll advance it with Tick() and read back the current line,
 * the scrolled rows or the drawn picture. The fixture's lineIndex is kept between calls of
 * TicksOfCurrentLine(), so successive calls measure successive lines.
 */
#include "tavikutil/Credits.h"

#include <gtest/gtest.h>

#include <QImage>

#include "tavikutil/TavikResources.h"
#include "tests/common/QtTestApp.h"

namespace {

// A shown control of 200 x 100 pixels, initialised by its first paint.
class CreditsFixture : public ::testing::Test {
 protected:
  void Show() {
    credits.resize(200, 100);
    credits.show();
    // grab() renders the control at once, so the first paint need not wait for an event loop.
    credits.grab();
  }
  // The kind mark of the current line (0 for a blank line).
  char CurrentKind() const {
    return credits.CurrentLine().empty() ? 0 : credits.CurrentLine().back();
  }
  // Ticks until the current line changes; the number of ticks it took.
  int TicksOfCurrentLine() {
    const int index = lineIndex;
    int ticks = 0;
    // Either sign ends a line: the row count stops growing, or the text differs. The limit of 1000
    // ticks keeps a control that never moves on from hanging the test; lineIndex then stays
    // unchanged.
    while (index == lineIndex && ticks < 1000) {
      const std::string before = credits.CurrentLine();
      const int scrolled = credits.ScrolledRows();
      credits.Tick();
      ++ticks;
      if (credits.ScrolledRows() <= scrolled || credits.CurrentLine() != before) {
        ++lineIndex;
      }
    }
    return ticks;
  }

  // Stands before the control because members are built in this order and destroyed in reverse,
  // and a widget needs the application all its life.
  TestSupport::WithApplication application;
  CCredits credits;
  int lineIndex = 0;
};

bool HasColour(const QImage& picture, const QColor& colour) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixelColor(x, y) == colour) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

// Each call returns the new line's index, and the last character marks the kind. A blank line has
// no mark, and a picture given by number is stored as a name, so both forms of AddBitmap end in
// \b.
TEST_F(CreditsFixture, LinesAreStoredWithTheirKindInCallOrder) {
  EXPECT_EQ(credits.AddHeading1("Korvane"), 0);
  EXPECT_EQ(credits.AddHeading2("Hydraulics"), 1);
  EXPECT_EQ(credits.AddHeading3("Channels"), 2);
  EXPECT_EQ(credits.AddNormalText("Osgard"), 3);
  EXPECT_EQ(credits.AddBlankLine(), 4);
  EXPECT_EQ(credits.AddBitmap(310u), 5);
  EXPECT_EQ(credits.AddBitmap("logo"), 6);
  const std::vector<std::string> expected = {
      "Korvane\n", "Hydraulics\r", "Channels\t", "Osgard\f", "", "__RC_ID__310\b", "logo\b"};
  EXPECT_EQ(credits.Lines(), expected);
}

TEST_F(CreditsFixture, WithoutLinesOnlyTheBackgroundShows) {
  Show();
  EXPECT_FALSE(credits.IsScrolling());
  const QImage shown = credits.grab().toImage();
  EXPECT_EQ(shown.pixelColor(100, 50), QColor(0, 0, 0));
  EXPECT_EQ(shown.pixelColor(0, 99), QColor(0, 0, 0));
}

TEST_F(CreditsFixture, EachLineLastsItsHeightInTicksAndTheListRepeats) {
  QImage picture(30, 6, QImage::Format_RGB32);
  picture.fill(QColor(0, 255, 0));
  qzn::SetBitmapResource(310u, picture);
  credits.AddHeading1("Korvane");
  credits.AddHeading2("Hydraulics");
  credits.AddHeading3("Channels");
  credits.AddNormalText("Osgard");
  credits.AddBlankLine();
  credits.AddBitmap("missing picture");
  credits.AddBitmap(310u);
  credits.SetSpeed(static_cast<creditspeed>(3600000));
  Show();
  ASSERT_TRUE(credits.IsScrolling());
  // Heading 1, 2, 3, text, blank line, a missing picture (one row), the picture; then again.
  for (const int height : {21, 19, 17, 15, 15, 1, 6, 21, 19}) {
    EXPECT_EQ(TicksOfCurrentLine(), height) << "line " << lineIndex;
  }
}

TEST_F(CreditsFixture, TextRisesInItsColourAndPicturesAreCentred) {
  QImage picture(30, 6, QImage::Format_RGB32);
  picture.fill(QColor(0, 255, 0));
  qzn::SetBitmapResource(311u, picture);
  credits.AddHeading1("KORVANE");
  credits.AddBitmap(311u);
  credits.SetSpeed(static_cast<creditspeed>(3600000));
  Show();
  // The heading takes 21 ticks and the picture 6, which leaves the picture in rows 94 to 99 and
  // the heading above it in rows 73 to 93. Across, (200 - 30) / 2 = 85 is the first column and 85
  // + 29 = 114 the last.
  for (int i = 0; i < 21 + 6; ++i) {
    credits.Tick();
  }
  const QImage& shown = credits.Picture();
  EXPECT_TRUE(HasColour(shown, QColor(255, 0, 0)));
  // The picture's six rows fill the bottom, centred: x from 85 to 114.
  EXPECT_EQ(shown.pixelColor(85, 99), QColor(0, 255, 0));
  EXPECT_EQ(shown.pixelColor(114, 94), QColor(0, 255, 0));
  EXPECT_EQ(shown.pixelColor(84, 99), QColor(0, 0, 0));
  EXPECT_EQ(shown.pixelColor(115, 99), QColor(0, 0, 0));
  EXPECT_NE(shown.pixelColor(100, 93), QColor(0, 255, 0));
}

TEST_F(CreditsFixture, ResetStopsTheScrolling) {
  credits.AddNormalText("Osgard");
  Show();
  EXPECT_TRUE(credits.IsScrolling());
  credits.ResetContent();
  EXPECT_FALSE(credits.IsScrolling());
  EXPECT_TRUE(credits.Lines().empty());
}

// Icons made when first drawn: creating, copying and attaching one makes nothing, and
// once drawn it gives the made icon's own pixmaps, enabled and disabled.
#include "app/DeferredIcon.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <vector>

#include "app/ShellIcons.h"
#include "tests/common/ShellTest.h"

namespace {

using DeferredIconTest = ShellTest;

// The style's own save icon is the reference: the tests draw it directly and also hand this
// function to DeferredIcon as the maker, so both sides start from the same pictures.
QIcon MadeIcon() {
  return QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton);
}

// Asking for a pixmap is what makes a deferred icon call its maker. The device pixel ratio is
// fixed at 1.0, so a size asked for means the same number of pixels on any screen and the images
// can be compared pixel by pixel.
QImage Picture(const QIcon& icon, int size, QIcon::Mode mode) {
  return icon.pixmap(QSize(size, size), 1.0, mode).toImage();
}

TEST_F(DeferredIconTest, NothingIsMadeUntilTheIconIsDrawn) {
  int made = 0;
  const QIcon icon = DeferredIcon([&made] {
    ++made;
    return MadeIcon();
  });
  QAction action;
  action.setIcon(icon);
  // The copy comes back out of the action, so it stands for what a menu or toolbar would draw.
  const QIcon copy = action.icon();
  EXPECT_FALSE(copy.isNull());
  EXPECT_EQ(made, 0);

  EXPECT_FALSE(Picture(copy, 16, QIcon::Normal).isNull());
  // The copy was drawn first at 16 and the original is now drawn at 32, yet the count stays at 1:
  // copies share the made icon, and another size does not call the maker again.
  EXPECT_FALSE(Picture(icon, 32, QIcon::Normal).isNull());
  EXPECT_EQ(made, 1);
}

TEST_F(DeferredIconTest, DrawsAsTheMadeIconDoes) {
  const QIcon made = MadeIcon();
  const QIcon deferred = DeferredIcon(MadeIcon);
  for (const int size : {16, 24, 32}) {
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
      EXPECT_EQ(Picture(deferred, size, mode), Picture(made, size, mode))
          << size << " mode " << mode;
      EXPECT_EQ(deferred.actualSize(QSize(size, size), mode),
                made.actualSize(QSize(size, size), mode));
    }
  }
  EXPECT_EQ(deferred.availableSizes(), made.availableSizes());

  // Painted into a rectangle, it fills it as the made icon does.
  QImage painted(24, 24, QImage::Format_ARGB32_Premultiplied);
  QImage expected = painted;
  // A new QImage holds undefined pixels, so both are cleared; otherwise pixels that the icon
  // leaves unpainted could differ by chance.
  painted.fill(Qt::transparent);
  expected.fill(Qt::transparent);
  {
    // The block ends the painter before its image is compared.
    QPainter painter(&painted);
    deferred.paint(&painter, QRect(0, 0, 24, 24));
  }
  {
    QPainter painter(&expected);
    made.paint(&painter, QRect(0, 0, 24, 24));
  }
  EXPECT_EQ(painted, expected);
}

TEST_F(DeferredIconTest, ASizedIconReadsOnlyThePicturesDrawn) {
  std::vector<int> made;
  // Each picture is filled with its own size as the red value, so one pixel of a drawn icon tells
  // which picture was used.
  const QIcon icon = DeferredSizedIcon({16, 32, 128}, [&made](int size) {
    made.push_back(size);
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(QColor(size, 0, 0));
    return QIcon(QPixmap::fromImage(picture));
  });
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {128, 128}}));
  // The sizes are given for the normal mode only, and asking for them reads no picture.
  EXPECT_TRUE(icon.availableSizes(QIcon::Disabled).isEmpty());
  EXPECT_TRUE(made.empty());

  // The smallest picture at least as large as asked, else the largest.
  const struct {
    int asked;
    int picture;
  } cases[] = {{24, 32}, {32, 32}, {8, 16}, {16, 16}, {17, 32}, {33, 128}, {300, 128}};
  for (const auto& c : cases) {
    const QImage drawn = Picture(icon, c.asked, QIcon::Normal);
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(c.picture, 0, 0)) << c.asked;
  }
  // Pictures appear in the order first needed, each once: 24 makes 32, which then serves 32; 8
  // makes 16, which serves 16; 17 finds 32 already made; 33 makes 128, which serves 300.
  EXPECT_EQ(made, (std::vector<int>{32, 16, 128}));
}

TEST_F(DeferredIconTest, ASizedIconDrawsAsOneIconOfAllItsPictures) {
  // Pictures that differ at every size, with an edge that shows how they were scaled.
  const auto picture = [](int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(QColor(0, size, 255 - size, 200));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawLine(0, 0, size - 1, size / 2);
    return QPixmap::fromImage(image);
  };
  QIcon whole;
  for (const int size : {16, 24, 32}) {
    whole.addPixmap(picture(size));
  }
  const QIcon sized =
      DeferredSizedIcon({16, 24, 32}, [&picture](int size) { return QIcon(picture(size)); });
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
    // The sizes lie below the smallest picture, on each picture, between them and above the
    // largest, so both shrinking and the limit at 32 are compared.
    for (const int size : {8, 12, 16, 20, 24, 28, 32, 48, 64}) {
      EXPECT_EQ(Picture(sized, size, mode), Picture(whole, size, mode)) << size << " mode " << mode;
    }
    EXPECT_EQ(sized.availableSizes(mode), whole.availableSizes(mode)) << mode;
  }
}

TEST_F(DeferredIconTest, KindBadgesAreDrawnInTheirColours) {
  // The channel's badge is blue below its top edge, above its letters.
  const QImage badge = Picture(CalcTypeIcon(0), 32, QIcon::Normal);
  ASSERT_EQ(badge.size(), QSize(32, 32));
  EXPECT_EQ(badge.pixelColor(16, 3), QColor(33, 102, 172));
  EXPECT_EQ(Picture(ProjectRootIcon(), 16, QIcon::Normal).size(), QSize(16, 16));
}

}  // namespace

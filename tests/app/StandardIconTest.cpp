// The main window's standard pictures draw as the style's own icons do, at every size,
// mode and state, while reading only the pictures drawn.
#include "app/StandardIcon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>

#include "tests/common/ShellTest.h"

namespace {

using StandardIconTest = ShellTest;

// Every picture the main window shows, and one the style draws without a file.
constexpr QStyle::StandardPixmap kPictures[] = {
    QStyle::SP_FileIcon,           QStyle::SP_DialogOpenButton,
    QStyle::SP_DialogSaveButton,   QStyle::SP_FileDialogContentsView,
    QStyle::SP_FileDialogInfoView, QStyle::SP_FileDialogDetailedView,
    QStyle::SP_TrashIcon,          QStyle::SP_MessageBoxQuestion,
};

void ExpectDrawnAsTheStyleDraws() {
  for (const QStyle::StandardPixmap picture : kPictures) {
    const QIcon ours = StandardIcon(picture);
    const QIcon style = QApplication::style()->standardIcon(picture);
    for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
      for (const QIcon::Mode mode :
           {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        for (const int size : {8, 16, 20, 22, 24, 32, 48, 64, 128, 200}) {
          const QSize asked(size, size);
          // A tool button asks at its screen's device pixel ratio.
          for (const qreal ratio : {1.0, 2.0}) {
            const QPixmap ourPixmap = ours.pixmap(asked, ratio, mode, state);
            const QPixmap stylePixmap = style.pixmap(asked, ratio, mode, state);
            EXPECT_EQ(ourPixmap.toImage(), stylePixmap.toImage())
                << picture << " size " << size << " ratio " << ratio << " mode " << mode
                << " state " << state;
            EXPECT_EQ(ourPixmap.devicePixelRatio(), stylePixmap.devicePixelRatio())
                << picture << " size " << size << " ratio " << ratio;
          }
          EXPECT_EQ(ours.actualSize(asked, mode, state), style.actualSize(asked, mode, state))
              << picture << " size " << size;
        }
        EXPECT_EQ(ours.availableSizes(mode, state), style.availableSizes(mode, state))
            << picture << " mode " << mode << " state " << state;
      }
    }
    // A tool button paints its icon into a rectangle, on a surface of twice the density too.
    for (const qreal ratio : {1.0, 2.0}) {
      QImage painted(48, 48, QImage::Format_ARGB32_Premultiplied);
      painted.setDevicePixelRatio(ratio);
      painted.fill(Qt::transparent);
      QImage expected = painted;
      {
        QPainter painter(&painted);
        ours.paint(&painter, QRect(0, 0, 24, 24));
      }
      {
        QPainter painter(&expected);
        style.paint(&painter, QRect(0, 0, 24, 24));
      }
      EXPECT_EQ(painted, expected) << picture << " ratio " << ratio;
    }
  }
}

TEST_F(StandardIconTest, DrawsAsTheStylesOwnIcon) {
  ExpectDrawnAsTheStyleDraws();
}

// A desktop without a theme of its own names the fallback theme, which the style
// searches first.
TEST_F(StandardIconTest, DrawsAsTheStyleWhereOnlyTheFallbackThemeIsNamed) {
  const QString theme = QIcon::themeName();
  const QString fallback = QIcon::fallbackThemeName();
  QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
  QIcon::setThemeName(QStringLiteral("hicolor"));
  EXPECT_EQ(QIcon::themeName(), QStringLiteral("hicolor"));
  ExpectDrawnAsTheStyleDraws();
  QIcon::setThemeName(theme);
  QIcon::setFallbackThemeName(fallback);
}

}  // namespace

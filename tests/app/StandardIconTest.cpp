// The main window's standard pictures draw as the style's own icons do, at every size,
// mode and state, while reading only the pictures drawn; showing the window loads no
// image-format plugin.
#include "app/StandardIcon.h"

#include <gtest/gtest.h>
#include <link.h>

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/KorvaneStyle.h"
#include "app/MainFrame.h"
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

void ExpectSameDrawing(const QIcon& ours, const QIcon& style, const std::string& picture) {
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
              << picture << " size " << size << " ratio " << ratio << " mode " << mode << " state "
              << state;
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

void ExpectDrawnAsTheStyleDraws() {
  for (const QStyle::StandardPixmap picture : kPictures) {
    ExpectSameDrawing(StandardIcon(picture), QApplication::style()->standardIcon(picture),
                      std::to_string(picture));
  }
}

// Whether an image-format plugin has been loaded into this process.
bool ImageFormatPluginLoaded() {
  return dl_iterate_phdr(
             [](dl_phdr_info* info, std::size_t, void*) {
               return std::strstr(info->dlpi_name, "/imageformats/") != nullptr ? 1 : 0;
             },
             nullptr) != 0;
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

// A tool bar's extension button shows only when the bar overflows: its picture is read
// when first drawn, and draws as Fusion's own, either way round, with or without an option.
TEST_F(StandardIconTest, TheExtensionButtonsDrawAsFusionsOwn) {
  const CKorvaneStyle ours;
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  for (const QStyle::StandardPixmap picture :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    ExpectSameDrawing(ours.standardIcon(picture), fusion->standardIcon(picture),
                      std::to_string(picture) + " without an option");
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
      QStyleOption option;
      option.direction = direction;
      ExpectSameDrawing(ours.standardIcon(picture, &option), fusion->standardIcon(picture, &option),
                        std::to_string(picture) + " direction " + std::to_string(direction));
    }
  }
}

// Qt asks every image-format plugin whether it reads a picture file of no stated format,
// loading each: the window's first painting reads its pictures as the PNG files they are.
// Checked in a fresh process, where nothing else has read a picture.
using StandardIconDeathTest = ShellTest;
TEST_F(StandardIconDeathTest, ShowingTheMainWindowLoadsNoImageFormatPlugin) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        QApplication::setStyle(new CKorvaneStyle);
        CMainFrame frame;
        frame.show();
        frame.grab();
        const bool loadedByTheWindow = ImageFormatPluginLoaded();
        // A picture read the plain way does load them: the check can see a plugin.
        QIcon plain;
        plain.addFile(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
        plain.pixmap(16);
        std::exit(!loadedByTheWindow && ImageFormatPluginLoaded() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace

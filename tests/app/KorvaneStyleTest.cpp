// The program's style draws the main window's top tool bars pixel for pixel as Fusion does,
// whichever of the stacked bars it is, and leaves every other bar to Fusion.
#include "app/KorvaneStyle.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionToolBar>
#include <QToolBar>
#include <memory>

#include "tests/common/QtTestApp.h"

namespace {

QImage DrawnBar(const QStyle& style, const QStyleOptionToolBar& bar) {
  QImage image(bar.rect.size() + QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(90, 140, 60));
  QPainter painter(&image);
  style.drawControl(QStyle::CE_ToolBar, &bar, &painter);
  return image;
}

TEST(KorvaneStyle, ToolBarsAreDrawnAsFusionDrawsThem) {
  TestSupport::TestApplication();
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  const CKorvaneStyle korvane;
  struct Case {
    Qt::ToolBarArea area;
    QStyleOptionToolBar::ToolBarPosition line;
    QSize size;
    QStyle::State orientation;
  };
  const Case cases[] = {
      {Qt::TopToolBarArea, QStyleOptionToolBar::Beginning, QSize(1120, 30),
       QStyle::State_Horizontal},
      {Qt::TopToolBarArea, QStyleOptionToolBar::Middle, QSize(333, 27), QStyle::State_Horizontal},
      {Qt::TopToolBarArea, QStyleOptionToolBar::End, QSize(640, 31), QStyle::State_Horizontal},
      {Qt::TopToolBarArea, QStyleOptionToolBar::OnlyOne, QSize(97, 3), QStyle::State_Horizontal},
      {Qt::BottomToolBarArea, QStyleOptionToolBar::OnlyOne, QSize(500, 30),
       QStyle::State_Horizontal},
      {Qt::LeftToolBarArea, QStyleOptionToolBar::Beginning, QSize(30, 400), QStyle::State_None},
  };
  // The default palette and one whose window colour is dark, where the light line shows.
  const QPalette palettes[] = {QApplication::palette(), QPalette(QColor(40, 44, 52))};
  for (const QPalette& palette : palettes) {
    for (const Case& c : cases) {
      QStyleOptionToolBar bar;
      bar.rect = QRect(QPoint(2, 2), c.size);
      bar.palette = palette;
      bar.toolBarArea = c.area;
      bar.positionOfLine = c.line;
      bar.state = c.orientation | QStyle::State_Enabled;
      EXPECT_EQ(DrawnBar(korvane, bar), DrawnBar(*fusion, bar))
          << "area " << c.area << ", line " << c.line << ", " << c.size.width();
    }
  }
}

// A main window of three stacked top bars, as the program shows its own.
TEST(KorvaneStyle, AMainWindowsToolBarsLookAsUnderFusion) {
  TestSupport::TestApplication();
  const auto grab = [](QStyle* style) {
    QMainWindow window;
    window.setStyle(style);
    for (int i = 0; i < 3; ++i) {
      QToolBar* bar = window.addToolBar(QStringLiteral("bar"));
      bar->setStyle(style);
      bar->addAction(QStringLiteral("Action"));
      window.addToolBarBreak();
    }
    window.resize(700, 300);
    return window.grab().toImage();
  };
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  CKorvaneStyle korvane;
  EXPECT_EQ(grab(&korvane), grab(fusion.get()));
}

}  // namespace

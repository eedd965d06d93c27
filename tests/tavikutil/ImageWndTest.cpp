/*
 * Drives an image window with mouse clicks and checks what it draws, what it saves and which
 * points it holds. The fixture plays the part of the main window: on a click the window asks by
 * signal for the mode and, when adding, for the id of the new point, and the connected lambdas
 * answer from the fixture's members. A test therefore sets mode, nextId and add before it clicks.
 * Colours are read from a grab of the window, in which image and window coordinates agree.
 */
#include "tavikutil/ImageWnd.h"

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "tests/common/QtTestApp.h"
#include "tests/common/TestSupport.h"

namespace {

// A window showing a white 120 x 90 bitmap, answering the mode and the new point's id.
class ImageFixture : public ::testing::Test {
 protected:
  // Only writes the bitmap to disk; a test that needs it shown loads it itself. The window is
  // larger than the picture, so each image pixel tested is visible.
  void SetUp() override {
    QImage picture(120, 90, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(QString::fromStdString(Bitmap()), "BMP"));
    window.resize(160, 120);
    window.show();
    // The answer goes back through the pointer, so it must be written before the signal returns; a
    // direct connection within one thread does that.
    QObject::connect(&window, &CImageWnd::modeRequested, [this](int* m) { *m = mode; });
    QObject::connect(&window, &CImageWnd::addPointRequested,
                     [this](const QPoint&, EAddImagePoint* request) {
                       request->SetIndex(nextId);
                       request->SetAdded(add);
                     });
    QObject::connect(&window, &CImageWnd::pointClicked, [this](int id) { clicked.push_back(id); });
  }
  std::string Bitmap() const { return folder.File("map.bmp"); }
  void Click(int x, int y) { QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(x, y)); }
  QColor Pixel(int x, int y) { return window.grab().toImage().pixelColor(x, y); }

  // Declared before the window because members are built in this order and a widget needs the
  // application to exist first, and to outlive it.
  TestSupport::WithApplication application;
  TestSupport::TempDir folder;
  CImageWnd window;
  int mode = CImageWnd::kModeAdd;
  unsigned nextId = 7;
  bool add = true;
  std::vector<int> clicked;
};

}  // namespace

TEST_F(ImageFixture, WithoutAnImageTheHintShowsInTheBorderColour) {
  imSetMapBorderColor(QColor(0, 0, 200));
  const QImage shown = window.grab().toImage();
  bool hint = false;
  // The place of the hint is not fixed here, so the whole window is searched for one pixel of
  // exactly the border colour.
  for (int y = 0; y < shown.height() && !hint; ++y) {
    for (int x = 0; x < shown.width() && !hint; ++x) {
      hint = shown.pixelColor(x, y) == QColor(0, 0, 200);
    }
  }
  EXPECT_TRUE(hint);
  EXPECT_FALSE(window.SaveImage(folder.File("copy.bmp").c_str()));
  EXPECT_FALSE(std::filesystem::exists(folder.File("copy.bmp")));
}

TEST_F(ImageFixture, ImagesAreReadSavedAndRemoved) {
  EXPECT_FALSE(window.SetImageFileName(folder.File("missing.bmp").c_str()));
  EXPECT_FALSE(window.HasImage());
  ASSERT_TRUE(window.SetImageFileName(Bitmap().c_str()));
  EXPECT_EQ(Pixel(60, 45), QColor(Qt::white));
  EXPECT_TRUE(window.SaveImage(folder.File("copy.bmp").c_str()));
  EXPECT_EQ(QImage(QString::fromStdString(folder.File("copy.bmp"))).size(), QSize(120, 90));
  window.RemoveImage();
  EXPECT_FALSE(window.HasImage());
}

TEST_F(ImageFixture, APictureSetInMemoryIsShownAndSaved) {
  QImage picture(3, 2, QImage::Format_RGB32);
  // Pixels such as 0xFF1E140A have three different channels, so swapped red and blue would show.
  // Index i is column i % 3 and row i / 3: the fifth pixel, i = 4, lands at (1, 1).
  const QRgb pixels[] = {0xFF000000, 0xFFFFFFFF, 0xFF1E140A, 0xFFC9650B, 0xFF050600, 0xFF808080};
  for (int i = 0; i < 6; ++i) {
    picture.setPixel(i % 3, i / 3, pixels[i]);
  }
  window.SetImage(picture);
  ASSERT_TRUE(window.HasImage());
  EXPECT_EQ(Pixel(2, 1), QColor(0x80, 0x80, 0x80));
  ASSERT_TRUE(window.SaveImage(folder.File("memory.png").c_str()));
  const QImage saved = QImage(QString::fromStdString(folder.File("memory.png")))
                           .convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(saved.size(), QSize(3, 2));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(saved.pixel(i % 3, i / 3), pixels[i]) << i;
  }
  // A null image removes the picture.
  window.SetImage(QImage());
  EXPECT_FALSE(window.HasImage());
}

TEST_F(ImageFixture, AClickAddsAPointOrMovesThePointOfThatId) {
  ASSERT_TRUE(window.SetImageFileName(Bitmap().c_str()));
  Click(20, 20);
  EXPECT_EQ(window.Points(), std::vector<QPoint>{QPoint(20, 20)});
  EXPECT_EQ(window.PointIds(), std::vector<unsigned>{7});
  EXPECT_EQ(window.GetSelected(), 7);
  // The answer is still id 7, so the existing point moves here and no second one appears.
  Click(40, 30);
  EXPECT_EQ(window.Points(), std::vector<QPoint>{QPoint(40, 30)});
  nextId = 8;
  Click(80, 60);
  EXPECT_EQ(window.PointIds(), (std::vector<unsigned>{7, 8}));
  add = false;
  nextId = 9;
  Click(100, 70);
  EXPECT_EQ(window.Points().size(), 2u);
  // A mode that is neither adding nor selecting makes the click do nothing.
  mode = 5;
  Click(100, 70);
  EXPECT_EQ(window.Points().size(), 2u);
  EXPECT_TRUE(clicked.empty());
}

TEST_F(ImageFixture, SelectionHitsWithinFivePixels) {
  ASSERT_TRUE(window.SetImageFileName(Bitmap().c_str()));
  window.SetPoints({QPoint(30, 30), QPoint(90, 60)}, {3, 4});
  mode = CImageWnd::kModeSelect;
  // x = 34 is 4 pixels from the point at 30 and reports its id 3. x = 95 is 5 pixels from the
  // point at 90, which already misses, so -1 is reported and the selection is cleared.
  Click(34, 30);
  Click(95, 60);
  EXPECT_EQ(clicked, (std::vector<int>{3, -1}));
  EXPECT_EQ(window.GetSelected(), -1);
}

TEST_F(ImageFixture, PointsAreBlueCrossesAndTheSelectionRed) {
  ASSERT_TRUE(window.SetImageFileName(Bitmap().c_str()));
  // Two points share id 3, because a selection is kept by id and not by position in the list.
  window.SetPoints({QPoint(30, 30), QPoint(90, 60), QPoint(60, 20)}, {3, 3, 4});
  window.update();
  EXPECT_EQ(Pixel(30, 30), QColor(0, 0, 255));
  EXPECT_EQ(Pixel(20, 20), QColor(Qt::white));
  mode = CImageWnd::kModeSelect;
  Click(30, 30);
  // Both points of id 3 are marked; the point of id 4 is not.
  EXPECT_EQ(Pixel(30, 30), QColor(255, 0, 0));
  EXPECT_EQ(Pixel(90, 60), QColor(255, 0, 0));
  EXPECT_EQ(Pixel(60, 20), QColor(0, 0, 255));
  window.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/image_window.png"));
}

TEST_F(ImageFixture, OnlyTheUserClosingTellsTheMainWindow) {
  int closed = 0;
  QObject::connect(&window, &CImageWnd::closedByUser, [&](CImageWnd*) { ++closed; });
  // Closing by the program stays silent. The window is then shown again so that close() can act as
  // the user's closing.
  window.CloseWindow();
  EXPECT_EQ(closed, 0);
  window.show();
  window.close();
  EXPECT_EQ(closed, 1);
}

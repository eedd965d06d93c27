/*
 * Drives the photograph canvas with simulated mouse clicks, moves and drags and checks what they
 * do to the scale line, the crop box and the status prompts. The fixture gives a calculation
 * object a plain photograph and hands its address to the canvas; line ends are then read back from
 * the canvas, but the crop box from the calculation. ShowStep picks the mode: 0 edits the line, 1
 * edits the crop box, and 2 to 11 only display. Expected positions come from integer mapping
 * between canvas and photograph pixels, so truncation is part of what is tested.
 */
#include "calcs/gradation/ui/DigitalGradationPlotCanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "calcs/gradation/DigitalGradationCalc.h"
#include "tests/calcs/gradation/ui/PhotoUiTestSupport.h"
#include "tests/common/ShellTest.h"

using DigitalGradationCalcs::DigitalGradationPlotCanvas;
using DigitalGradationCalcs::EDigitalGradationCalc;
using PhotoUiTest::Click;
using PhotoUiTest::Drag;
using PhotoUiTest::Move;

namespace {

// One pixel more than 4000 x 3000 keeps the scale off a whole number (4001 / 680 is about 5.88),
// so a mapping that rounded instead of truncating would show up in the expected values.
constexpr int kPhotoWidth = 4001;
constexpr int kPhotoHeight = 3001;
constexpr int kCanvasWidth = 680;
constexpr int kCanvasHeight = 510;

// A 4001 x 3001 photograph on a 680 x 510 canvas, shown in mode 0.
class PhotoCanvasTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // A fatal failure here makes GoogleTest skip the test body. cv::Mat takes rows before columns,
    // hence height first.
    ASSERT_TRUE(m_calc.SetPhotoImage(
        cv::Mat(kPhotoHeight, kPhotoWidth, CV_8UC3, cv::Scalar(60, 110, 160))));
    m_canvas = std::make_unique<DigitalGradationPlotCanvas>(&m_calc);
    // Installed before ShowStep so that the prompt of mode 0 is already recorded when a test body
    // starts.
    m_canvas->SetStatusHandler([this](const std::string& text) { m_status.push_back(text); });
    m_canvas->resize(kCanvasWidth, kCanvasHeight);
    m_canvas->ShowStep(0);
  }

  // Worked out afresh on each call, so it follows the line after an end has been moved. For the
  // default line, 400 * 680 / 4001 = 67.98 and 2250 * 510 / 3001 = 382.4 give (67, 382).
  QPoint FirstEnd() const {
    return m_canvas->ImageToClient({m_canvas->FirstPoint().x, m_canvas->FirstPoint().y});
  }

  // Declared before the canvas, which is given its address, so that it is destroyed after it.
  EDigitalGradationCalc m_calc;
  std::unique_ptr<DigitalGradationPlotCanvas> m_canvas;
  std::vector<std::string> m_status;
};

TEST_F(PhotoCanvasTest, DefaultLineAndIntegerMapping) {
  EXPECT_EQ(m_canvas->FirstPoint(), cv::Point(400, 2250));
  EXPECT_EQ(m_canvas->SecondPoint(), cv::Point(1200, 2250));
  EXPECT_DOUBLE_EQ(m_canvas->ScaleLinePixelLength(), 800.0);
  EXPECT_FALSE(m_canvas->LineMoved());
  // 340 * 4001 / 680 = 2000.5 and 255 * 3001 / 510 = 1500.5, truncated.
  EXPECT_EQ(m_canvas->ClientToImage({340, 255}), QPoint(2000, 1500));
  // 1201 * 680 / 4001 = 204.1 and 2250 * 510 / 3001 = 382.4.
  EXPECT_EQ(m_canvas->ImageToClient({1201, 2250}), QPoint(204, 382));
  QRect client;
  // setCoords takes the right and bottom edges themselves, while a QRect built from a size has its
  // right edge at left + width - 1. Here the edges are exactly 680 and 510, which map to 4001 and
  // 3001 and back without loss.
  client.setCoords(0, 0, kCanvasWidth, kCanvasHeight);
  QRect image;
  image.setCoords(0, 0, kPhotoWidth, kPhotoHeight);
  EXPECT_EQ(m_canvas->ClientRectToImage(client), image);
  EXPECT_EQ(m_canvas->ImageRectToClient(image), client);
  EXPECT_EQ(m_status.back(), "Click on either end of scale line to resize.");
}

struct GrabCase {
  int offset;  // pixels right of the first end
  bool grabs;
};

class GrabZoneTest : public PhotoCanvasTest, public ::testing::WithParamInterface<GrabCase> {};

TEST_P(GrabZoneTest, ClickNearTheFirstEnd) {
  const QPoint end = FirstEnd();
  // Pins the starting pixel, so that the offsets are measured from a known place.
  ASSERT_EQ(end, QPoint(67, 382));
  const QPoint click = end + QPoint(GetParam().offset, 0);
  const cv::Point second = m_canvas->SecondPoint();
  Click(m_canvas.get(), click);
  if (GetParam().grabs) {
    EXPECT_EQ(m_status.back(), "Click again to set position");
  } else {
    // A new line starts here, its second end following the mouse.
    EXPECT_EQ(m_status.back(), "Move cursor to second point and click again to set.");
    // For offset 5 the click at (72, 382) maps to 423.6 and 2247.8, so the new line starts at
    // (423, 2247).
    const QPoint first = m_canvas->ClientToImage(click);
    EXPECT_EQ(m_canvas->FirstPoint(), cv::Point(first.x(), first.y()));
  }
  Move(m_canvas.get(), {300, 100});
  Click(m_canvas.get(), {300, 100});
  EXPECT_EQ(m_status.back(),
            "Click on either end of scale line to resize, or click anywhere to set the first "
            "point.");
  // (300, 100) maps to (1765, 588). A grabbed first end lands there and the second end stays put;
  // otherwise it is the second end of the new line that lands there.
  const QPoint dropped = m_canvas->ClientToImage({300, 100});
  if (GetParam().grabs) {
    EXPECT_EQ(m_canvas->FirstPoint(), cv::Point(dropped.x(), dropped.y()));
    EXPECT_EQ(m_canvas->SecondPoint(), second);
  } else {
    EXPECT_EQ(m_canvas->SecondPoint(), cv::Point(dropped.x(), dropped.y()));
  }
  EXPECT_TRUE(m_canvas->LineMoved());
}

// The grab zone ends between 4 and 5 pixels on either side of the end.
INSTANTIATE_TEST_SUITE_P(Offsets, GrabZoneTest,
                         ::testing::Values(GrabCase{4, true}, GrabCase{-4, true},
                                           GrabCase{5, false}, GrabCase{-5, false}));

TEST_F(PhotoCanvasTest, ClickingAnEndTwiceWithoutMovingLeavesTheLineMovedFlag) {
  for (const bool before : {false, true}) {
    // Both starting values are tried, because dropping an end where it was picked up must neither
    // set the flag nor clear it.
    m_canvas->SetLineMoved(before);
    const QPoint end = FirstEnd();
    Click(m_canvas.get(), end);
    Click(m_canvas.get(), end);
    EXPECT_EQ(m_canvas->LineMoved(), before);
  }
}

TEST_F(PhotoCanvasTest, DraggingTheLowerRightHandleToTheCornerCropsToTheEdges) {
  // The order is left, top, right, bottom, in photograph pixels.
  m_calc.SetCropRect({1000, 1000, 3000, 2500});
  m_canvas->ShowStep(1);
  EXPECT_EQ(m_status.back(), "Drag on the handles to resize the crop box.");
  // The box on the canvas is (169, 169) - (509, 424); its lower-right handle is the
  // 20-pixel square inside that corner.
  Drag(m_canvas.get(), {500, 415}, {kCanvasWidth, kCanvasHeight});
  // The left and top edges were not dragged, yet they come back as 994 rather than 1000: the box
  // passes through whole canvas pixels, and 169 * 4001 / 680 = 994.4 is truncated.
  EXPECT_EQ(m_calc.m_cropRect.left, 169 * kPhotoWidth / kCanvasWidth);
  EXPECT_EQ(m_calc.m_cropRect.top, 169 * kPhotoHeight / kCanvasHeight);
  EXPECT_EQ(m_calc.m_cropRect.right, kPhotoWidth);
  EXPECT_EQ(m_calc.m_cropRect.bottom, kPhotoHeight);
  // Dragged beyond the canvas, the box stays on the photograph.
  Drag(m_canvas.get(), {300, 300}, {-200, -200});
  EXPECT_EQ(m_calc.m_cropRect.left, 0);
  EXPECT_EQ(m_calc.m_cropRect.top, 0);
  EXPECT_LE(m_calc.m_cropRect.right, kPhotoWidth);
  EXPECT_LE(m_calc.m_cropRect.bottom, kPhotoHeight);
  // A click outside the box changes nothing.
  const DigitalGradationCalcs::CropRect before = m_calc.m_cropRect;
  // The press at (678, 508) is outside only because the previous drag moved the box away from the
  // lower-right corner.
  Drag(m_canvas.get(), {kCanvasWidth - 2, kCanvasHeight - 2}, {400, 400});
  EXPECT_EQ(m_calc.m_cropRect.right, before.right);
  EXPECT_EQ(m_calc.m_cropRect.left, before.left);
}

TEST_F(PhotoCanvasTest, ClicksInTheViewOnlyModesChangeNothing) {
  const QPoint end = FirstEnd();
  for (int mode = 2; mode <= 11; ++mode) {
    m_canvas->ShowStep(mode);
    // Taken after ShowStep, so that the comparison covers the mouse actions alone.
    const cv::Point first = m_canvas->FirstPoint();
    const cv::Point second = m_canvas->SecondPoint();
    const DigitalGradationCalcs::CropRect crop = m_calc.m_cropRect;
    Click(m_canvas.get(), end);
    Move(m_canvas.get(), {10, 10});
    Drag(m_canvas.get(), {kCanvasWidth - 5, kCanvasHeight - 5}, {100, 100});
    Click(m_canvas.get(), {100, 100});
    EXPECT_EQ(m_canvas->FirstPoint(), first) << mode;
    EXPECT_EQ(m_canvas->SecondPoint(), second) << mode;
    EXPECT_FALSE(m_canvas->LineMoved()) << mode;
    EXPECT_EQ(m_calc.m_cropRect.right, crop.right) << mode;
    EXPECT_EQ(m_calc.m_cropRect.bottom, crop.bottom) << mode;
  }
}

TEST_F(PhotoCanvasTest, EmptyImageShowsTheRequestForOne) {
  EDigitalGradationCalc empty;
  DigitalGradationPlotCanvas canvas(&empty);
  canvas.resize(kCanvasWidth, kCanvasHeight);
  canvas.ShowStep(0);
  EXPECT_TRUE(canvas.Image().isNull());
  // Without an image there is no scale to map by, and both directions return the origin.
  EXPECT_EQ(canvas.ClientToImage({340, 255}), QPoint(0, 0));
  EXPECT_EQ(canvas.ImageToClient({340, 255}), QPoint(0, 0));
  // The text is drawn in grey (133, 133, 133) around the middle, on white.
  const QImage picture = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
  int grey = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) == qRgb(133, 133, 133)) {
        ++grey;
        EXPECT_LT(std::abs(y - kCanvasHeight / 2), 20);
      }
    }
  }
  // Only pixels of the exact grey are counted; smoothed glyph edges blend with the white and are
  // missed, so the threshold is low.
  EXPECT_GT(grey, 20);
  EXPECT_EQ(picture.pixel(5, 5), qRgb(255, 255, 255));
  SaveScreenshot(canvas, "photo_canvas_empty.png");
}

TEST_F(PhotoCanvasTest, LineShowsOnLightAndDarkPhotographs) {
  // A line of one plain colour could vanish on black or on white, so both extremes are tried.
  for (const int level : {0, 255}) {
    ASSERT_TRUE(m_calc.SetPhotoImage(cv::Mat(300, 400, CV_8UC3, cv::Scalar::all(level))));
    m_canvas->SetScalePoints({40, 150}, {360, 150});
    m_canvas->ShowStep(0);
    const QImage picture = m_canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Half way along the line, some pixel differs from the photograph.
    const QPoint middle = m_canvas->ImageToClient({200, 150});
    bool differs = false;
    for (int dy = -2; dy <= 2; ++dy) {
      differs = differs || picture.pixel(middle.x(), middle.y() + dy) != qRgb(level, level, level);
    }
    EXPECT_TRUE(differs) << level;
  }
}

}  // namespace

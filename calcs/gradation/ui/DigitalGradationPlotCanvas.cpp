/*
 * Shows the image of one analysis step stretched over the whole widget and lets the user edit the
 * scale line in mode 0 and the crop box in mode 1. ShowStep chooses image and mode; until it
 * supplies an image, a text is painted instead. Line ends and crop rectangle are stored in image
 * pixels, while mouse input, painting and a running drag use widget coordinates, with
 * ClientToImage and ImageToClient between them. The line works click by click, grab and then drop,
 * whereas the crop box is dragged with the button held and reaches the calculation on release.
 */
#include "calcs/gradation/ui/DigitalGradationPlotCanvas.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "kit/PhotoImage.h"

namespace DigitalGradationCalcs {
namespace {

const QColor kNoImageColour(133, 133, 133);
const QColor kEndColour(255, 0, 0);
constexpr int kEndPenWidth = 2;
constexpr int kNoImagePointSize = 12;

// a * b / c in integers, truncated toward zero; 0 for c = 0.
int Scale(int a, int b, int c) {
  if (c == 0) {
    return 0;
  }
  // The product is formed in 64 bits: 50000 * 50000 is 2500000000 and would overflow a 32-bit int
  // before the division.
  return static_cast<int>(static_cast<std::int64_t>(a) * b / c);
}

// Stores the four edges as given. The rectangles here treat right and bottom as exclusive, but
// QRect counts them in: edges 0 and 100 give a width() of 101, so sizes are taken as right - left
// or after an adjustment by -1.
QRect FromCoords(int left, int top, int right, int bottom) {
  QRect rect;
  rect.setCoords(left, top, right, bottom);
  return rect;
}

QPoint ToQPoint(const cv::Point& point) {
  return {point.x, point.y};
}

cv::Point ToCvPoint(const QPoint& point) {
  return {point.x(), point.y()};
}

}  // namespace

// The calculation is used through the raw pointer without a null check, so it must exist and
// outlive the canvas.
DigitalGradationPlotCanvas::DigitalGradationPlotCanvas(EDigitalGradationCalc* calc, QWidget* parent)
    : QWidget(parent), m_calc(calc) {
  // A grabbed end of the scale line follows the mouse without a button held.
  setMouseTracking(true);
  // Qt then no longer clears the background, so paintEvent has to cover the whole widget itself,
  // which its white fill does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DigitalGradationPlotCanvas::SetStatusHandler(std::function<void(const std::string&)> handler) {
  m_status = std::move(handler);
}

void DigitalGradationPlotCanvas::ShowStatus(const std::string& text) const {
  if (m_status) {
    m_status(text);
  }
}

void DigitalGradationPlotCanvas::ShowStep(int mode) {
  // A step that is not calculated yet shows the photograph in place of its own image.
  m_mode = mode;
  const cv::Mat stage =
      m_calc->IsCalculated(mode) ? m_calc->GetViewImage(mode) : m_calc->GetStageImage(PHOTO);
  m_image = MatToDIBSection(stage);
  if (mode == 0) {
    m_lineVisible = true;
  }
  // A line never placed starts over the lower part of the photograph.
  if (m_firstImage.x <= 0 && m_firstImage.y <= 0 && m_secondImage.x <= 0 && m_secondImage.y <= 0) {
    // For a 4000 x 3000 image the ends land on (400, 2250) and (1200, 2250). Without an image both
    // become (0, 0), which still counts as never placed, so the next ShowStep tries again.
    const int w = m_image.width();
    const int h = m_image.height();
    m_firstImage = {static_cast<int>(0.1 * w), static_cast<int>(0.75 * h)};
    m_secondImage = {static_cast<int>(0.3 * w), static_cast<int>(0.75 * h)};
  }
  if (mode == 0) {
    ShowStatus("Click on either end of scale line to resize.");
  } else if (mode == 1) {
    ShowStatus("Drag on the handles to resize the crop box.");
  }
  update();
}

// Expects image pixels. Two points with no coordinate above 0 count as never placed, and the next
// ShowStep replaces them.
void DigitalGradationPlotCanvas::SetScalePoints(const cv::Point& first, const cv::Point& second) {
  m_firstImage = first;
  m_secondImage = second;
  update();
}

// Measured in image pixels, so resizing the widget does not change it: ends at x 400 and 1200 on
// one row give 800. While an end is grabbed its old position still counts, until the dropping
// click stores the new one.
double DigitalGradationPlotCanvas::ScaleLinePixelLength() const {
  return std::hypot(static_cast<double>(m_firstImage.x - m_secondImage.x),
                    static_cast<double>(m_firstImage.y - m_secondImage.y));
}

QPoint DigitalGradationPlotCanvas::ClientToImage(const QPoint& point) const {
  if (m_image.isNull()) {
    return {0, 0};
  }
  // Each axis has its own factor, because the image is stretched to the widget without keeping its
  // proportions. With a 4000 pixel image on an 800 pixel wide widget, x = 100 becomes 500.
  return {Scale(point.x(), m_image.width(), width()), Scale(point.y(), m_image.height(), height())};
}

QPoint DigitalGradationPlotCanvas::ImageToClient(const QPoint& point) const {
  if (m_image.isNull()) {
    return {0, 0};
  }
  // Truncation makes the way there and back inexact: at 4000 image pixels on 800 widget pixels,
  // image x = 503 becomes 100 and returns as 500.
  return {Scale(point.x(), width(), m_image.width()), Scale(point.y(), height(), m_image.height())};
}

// Converts the stored corner coordinates and not the size, so an exclusive right or bottom edge
// remains exclusive in the image.
QRect DigitalGradationPlotCanvas::ClientRectToImage(const QRect& rect) const {
  const QPoint topLeft = ClientToImage(rect.topLeft());
  const QPoint bottomRight = ClientToImage(rect.bottomRight());
  return FromCoords(topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y());
}

QRect DigitalGradationPlotCanvas::ImageRectToClient(const QRect& rect) const {
  const QPoint topLeft = ImageToClient(rect.topLeft());
  const QPoint bottomRight = ImageToClient(rect.bottomRight());
  return FromCoords(topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y());
}

// A grabbed end is taken from the cursor, since its image position is not updated until it is
// dropped.
QPoint DigitalGradationPlotCanvas::FirstClient() const {
  return m_firstGrabbed ? m_grabbedClient : ImageToClient(ToQPoint(m_firstImage));
}

QPoint DigitalGradationPlotCanvas::SecondClient() const {
  return m_secondGrabbed ? m_grabbedClient : ImageToClient(ToQPoint(m_secondImage));
}

QRect DigitalGradationPlotCanvas::CropBox() const {
  // During a drag the box being dragged counts; the calculation keeps the old rectangle until the
  // button is released.
  if (m_cropPart != kNoPart) {
    return m_dragBox;
  }
  const CropRect& crop = m_calc->m_cropRect;
  return ImageRectToClient(FromCoords(crop.left, crop.top, crop.right, crop.bottom));
}

void DigitalGradationPlotCanvas::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (m_image.isNull()) {
    QFont font = painter.font();
    font.setPointSize(kNoImagePointSize);
    painter.setFont(font);
    painter.setPen(kNoImageColour);
    painter.drawText(rect(), Qt::AlignCenter, QString::fromUtf8(kNoImageText));
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), m_image);
  if (m_mode == 0 && m_lineVisible) {
    PaintScaleLine(painter);
  } else if (m_mode == 1) {
    PaintCropBox(painter);
  }
}

// White under black, so that the line shows on light and dark photographs alike.
void DigitalGradationPlotCanvas::PaintScaleLine(QPainter& painter) const {
  const QPoint first = FirstClient();
  const QPoint second = SecondClient();
  painter.setPen(QPen(Qt::white, 3));
  painter.drawLine(first, second);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(first, second);
  painter.setPen(QPen(kEndColour, kEndPenWidth));
  painter.setBrush(Qt::NoBrush);
  for (const QPoint& end : {first, second}) {
    painter.drawRect(FromCoords(end.x() - kHalfHandleSize, end.y() - kHalfHandleSize,
                                end.x() + kHalfHandleSize, end.y() + kHalfHandleSize));
  }
}

void DigitalGradationPlotCanvas::PaintCropBox(QPainter& painter) const {
  // Drawn inside the box, whose right and bottom edges are exclusive.
  const QRect box = CropBox().adjusted(0, 0, -1, -1);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 3));
  painter.drawRect(box);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(box);
  const int s = kCropHandleSize;
  // Same middle as in CropPartAt: box has already lost one pixel on the right and bottom, so its
  // width() equals right - left of the unadjusted crop box. Change both places together, or the
  // handles drawn and the areas that react drift apart.
  const int middleX = box.left() + (box.width() - s) / 2;
  const int middleY = box.top() + (box.height() - s) / 2;
  const int right = box.right() + 1 - s;
  const int bottom = box.bottom() + 1 - s;
  const QPoint corners[] = {{box.left(), box.top()}, {middleX, box.top()}, {right, box.top()},
                            {box.left(), middleY},   {right, middleY},     {box.left(), bottom},
                            {middleX, bottom},       {right, bottom}};
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(Qt::black);
  for (const QPoint& corner : corners) {
    // The one-pixel outline adds a pixel to each dimension, so s - 1 covers the s pixels that
    // CropPartAt tests.
    painter.drawRect(QRect(corner, QSize(s - 1, s - 1)));
  }
}

DigitalGradationPlotCanvas::CropPart DigitalGradationPlotCanvas::CropPartAt(
    const QPoint& point) const {
  const QRect box = CropBox();
  const int x = point.x();
  const int y = point.y();
  // Right and bottom are exclusive: a box from 0 to 100 takes x from 0 to 99.
  if (x < box.left() || x >= box.right() || y < box.top() || y >= box.bottom()) {
    return kNoPart;
  }
  const int s = kCropHandleSize;
  const bool left = x < box.left() + s;
  const bool right = x >= box.right() - s;
  const bool top = y < box.top() + s;
  const bool bottom = y >= box.bottom() - s;
  const int middleX = box.left() + (box.right() - box.left() - s) / 2;
  const int middleY = box.top() + (box.bottom() - box.top() - s) / 2;
  const bool centreX = x >= middleX && x < middleX + s;
  const bool centreY = y >= middleY && y < middleY + s;
  // Corners are tested before the middle handles, so they win where the handles of a small box
  // overlap. A point on an edge between two handles counts as inside and moves the whole box.
  if (top && left) {
    return kTopLeft;
  }
  if (top && right) {
    return kTopRight;
  }
  if (bottom && left) {
    return kBottomLeft;
  }
  if (bottom && right) {
    return kBottomRight;
  }
  if (centreX && top) {
    return kTop;
  }
  if (centreX && bottom) {
    return kBottom;
  }
  if (centreY && left) {
    return kLeft;
  }
  if (centreY && right) {
    return kRight;
  }
  return kInside;
}

// Applies the whole travel since the press to the box as it was then, not step by step. Clamping
// and rounding therefore do not add up, and returning to the press point restores the box.
QRect DigitalGradationPlotCanvas::DraggedCropBox(const QPoint& point) const {
  const QPoint travel = point - m_pressPoint;
  int left = m_pressBox.left();
  int top = m_pressBox.top();
  int right = m_pressBox.right();
  int bottom = m_pressBox.bottom();
  if (m_cropPart == kInside) {
    // The whole box moves, and stays on the canvas.
    const int dx = std::clamp(travel.x(), -left, width() - right);
    // The limits keep the size unchanged: on a canvas 800 high, a box from 100 to 300 may travel
    // from -100 to 500, so a drag of 600 ends at 600 to 800. std::clamp needs its lower limit not
    // above the upper one, which holds while the box is no larger than the canvas.
    const int dy = std::clamp(travel.y(), -top, height() - bottom);
    return FromCoords(left + dx, top + dy, right + dx, bottom + dy);
  }
  const bool movesLeft = m_cropPart == kLeft || m_cropPart == kTopLeft || m_cropPart == kBottomLeft;
  const bool movesRight =
      m_cropPart == kRight || m_cropPart == kTopRight || m_cropPart == kBottomRight;
  const bool movesTop = m_cropPart == kTop || m_cropPart == kTopLeft || m_cropPart == kTopRight;
  const bool movesBottom =
      m_cropPart == kBottom || m_cropPart == kBottomLeft || m_cropPart == kBottomRight;
  if (movesLeft) {
    // The canvas size itself is allowed, as an edge may lie just past the last pixel. A left edge
    // at 100 dragged by 250 past a right edge at 300 reaches 350, and the return below orders them
    // as 300 and 350.
    left = std::clamp(left + travel.x(), 0, width());
  }
  if (movesRight) {
    right = std::clamp(right + travel.x(), 0, width());
  }
  if (movesTop) {
    top = std::clamp(top + travel.y(), 0, height());
  }
  if (movesBottom) {
    bottom = std::clamp(bottom + travel.y(), 0, height());
  }
  // An edge dragged over the opposite one turns the box over.
  return FromCoords(std::min(left, right), std::min(top, bottom), std::max(left, right),
                    std::max(top, bottom));
}

void DigitalGradationPlotCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    return;
  }
  const QPoint point = event->position().toPoint();
  if (m_mode == 0) {
    ClickScaleLine(point);
  } else if (m_mode == 1 && !m_image.isNull()) {
    const CropPart part = CropPartAt(point);
    // Taken before m_cropPart is set, because from then on CropBox answers with m_dragBox. A press
    // outside the box stores kNoPart, and no drag begins.
    m_pressBox = m_dragBox = CropBox();
    m_pressPoint = point;
    m_cropPart = part;
  }
}

void DigitalGradationPlotCanvas::ClickScaleLine(const QPoint& point) {
  // A click has to lie less than kHalfHandleSize from the end on both axes. The first end is
  // tested first, so it is the one grabbed where both coincide.
  const auto near = [&](const QPoint& end) {
    return std::abs(point.x() - end.x()) < kHalfHandleSize &&
           std::abs(point.y() - end.y()) < kHalfHandleSize;
  };
  if (m_firstGrabbed || m_secondGrabbed) {
    // This click drops the end, on the image's pixel grid.
    (m_firstGrabbed ? m_firstImage : m_secondImage) = ToCvPoint(ClientToImage(point));
    m_firstGrabbed = m_secondGrabbed = false;
    ShowStatus(
        "Click on either end of scale line to resize, or click anywhere to set the first "
        "point.");
  } else if (near(FirstClient())) {
    // Must come before the flag is set: once m_firstGrabbed is true, FirstClient returns
    // m_grabbedClient itself, which would still hold an old position. The end stays put until the
    // mouse moves.
    m_grabbedClient = FirstClient();
    m_firstGrabbed = true;
    ShowStatus("Click again to set position");
  } else if (near(SecondClient())) {
    m_grabbedClient = SecondClient();
    m_secondGrabbed = true;
    ShowStatus("Click again to set position");
  } else {
    // A click away from both ends starts a new line: the first end is fixed here and the second
    // hangs on the cursor. m_secondImage keeps its old value until the next click.
    m_firstImage = ToCvPoint(ClientToImage(point));
    m_grabbedClient = point;
    m_secondGrabbed = true;
    ShowStatus("Move cursor to second point and click again to set.");
  }
  update();
}

void DigitalGradationPlotCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  // No button is asked for, since a grabbed end is carried between two clicks.
  if (m_mode == 0 && (m_firstGrabbed || m_secondGrabbed)) {
    m_grabbedClient = point;
    m_lineMoved = true;
    update();
  } else if (m_mode == 1 && m_cropPart != kNoPart) {
    m_dragBox = DraggedCropBox(point);
    update();
  }
}

void DigitalGradationPlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (m_mode != 1 || m_cropPart == kNoPart || event->button() != Qt::LeftButton) {
    return;
  }
  m_dragBox = DraggedCropBox(event->position().toPoint());
  // A click without movement must not be written back, because the conversion to widget pixels and
  // back could shift the crop rectangle by some image pixels.
  const bool changed = m_dragBox != m_pressBox;
  const QRect box = m_dragBox;
  // Ends the drag, so the repaint requested below reads the rectangle from the calculation again.
  m_cropPart = kNoPart;
  if (changed) {
    const QRect image = ClientRectToImage(box);
    // Edges are passed on exclusive: on an 800 pixel wide widget, a right edge of 800 becomes
    // 4000, the full width of a 4000 pixel image.
    m_calc->SetCropRect({image.left(), image.top(), image.right(), image.bottom()});
  }
  update();
}

}  // namespace DigitalGradationCalcs

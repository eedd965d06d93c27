// The photo canvas of the photo setup dialog: shows one stage image of a photo analysis
// stretched over the whole canvas, and edits what the analysis cannot find by itself:
// in mode 0 the scale line over an object of known length, in mode 1 the crop box.
// Other modes only show their stage.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <string>

#include <opencv2/core.hpp>

#include "calcs/gradation/DigitalGradationCalc.h"

namespace DigitalGradationCalcs {

class DigitalGradationPlotCanvas : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kNoImageText = "Please Select an Image";
  // Half the side of the scale line's end squares and of the zone that grabs an end.
  static constexpr int kHalfHandleSize = 5;
  // Side of the crop box's handles.
  static constexpr int kCropHandleSize = 20;

  // The analysis is not owned and must outlive the canvas.
  explicit DigitalGradationPlotCanvas(EDigitalGradationCalc* calc, QWidget* parent = nullptr);

  // Where the canvas's prompts go (the dialog's status field).
  void SetStatusHandler(std::function<void(const std::string&)> handler);

  // Shows the stage as the mode (0 to 11). A stage the analysis has not computed shows
  // the photograph as read; nothing is computed here.
  void ShowStep(int mode);
  int Mode() const { return m_mode; }
  const QImage& Image() const { return m_image; }

  // Both ends of the scale line in image pixels.
  void SetScalePoints(const cv::Point& first, const cv::Point& second);
  cv::Point FirstPoint() const { return m_firstImage; }
  cv::Point SecondPoint() const { return m_secondImage; }
  // The line's length in image pixels.
  double ScaleLinePixelLength() const;
  bool LineMoved() const { return m_lineMoved; }
  void SetLineMoved(bool moved) { m_lineMoved = moved; }

  // Integer mapping between the canvas and the shown image: the product first, then the
  // division truncating toward zero; (0, 0) while no image is shown.
  QPoint ClientToImage(const QPoint& point) const;
  QPoint ImageToClient(const QPoint& point) const;
  QRect ClientRectToImage(const QRect& rect) const;
  QRect ImageRectToClient(const QRect& rect) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The parts of the crop box that a press can take: none, the inside, or a handle.
  enum CropPart {
    kNoPart,
    kInside,
    kLeft,
    kTop,
    kRight,
    kBottom,
    kTopLeft,
    kTopRight,
    kBottomLeft,
    kBottomRight
  };

  void ShowStatus(const std::string& text) const;
  void ClickScaleLine(const QPoint& point);
  // The end's position on the canvas: where the mouse is while it is grabbed.
  QPoint FirstClient() const;
  QPoint SecondClient() const;
  // The crop rectangle (image pixels, right and bottom exclusive) as a box on the canvas,
  // given as left, top, right, bottom.
  QRect CropBox() const;
  CropPart CropPartAt(const QPoint& point) const;
  // The box of the press moved by the mouse's travel, kept on the canvas.
  QRect DraggedCropBox(const QPoint& point) const;
  void PaintScaleLine(QPainter& painter) const;
  void PaintCropBox(QPainter& painter) const;

  EDigitalGradationCalc* m_calc;
  std::function<void(const std::string&)> m_status;
  QImage m_image;
  int m_mode = 0;
  bool m_lineMoved = false;
  bool m_lineVisible = false;
  bool m_firstGrabbed = false;
  bool m_secondGrabbed = false;
  cv::Point m_firstImage;
  cv::Point m_secondImage;
  // Where the grabbed end follows the mouse.
  QPoint m_grabbedClient;
  CropPart m_cropPart = kNoPart;
  QPoint m_pressPoint;
  QRect m_pressBox;
  // The box while it is dragged, as left, top, right, bottom.
  QRect m_dragBox;
};

}  // namespace DigitalGradationCalcs

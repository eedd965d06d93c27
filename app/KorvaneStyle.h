// The program's look: Qt's Fusion style, whose tool bars' extension pictures are read only
// when an extension button is first drawn, and whose main window's top tool bars draw their
// edge lines as one-pixel rectangles.
#pragma once

#include <QProxyStyle>

class CKorvaneStyle : public QProxyStyle {
 public:
  CKorvaneStyle();

  // Every menu bar and tool bar sets its extension button's picture as it is made, though
  // the button shows only when the bar overflows. Reading that picture from its file would
  // load every image-format plugin Qt has, to ask each whether it reads the file.
  QIcon standardIcon(StandardPixmap picture, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

  // Fusion strokes a tool bar's edge lines pixel by pixel, and Qt's raster engine hands
  // every 255 such pixels to its painting threads and waits for them: on one processor a
  // start spent about 600 thread switches on the three tool bars' lines. The lines of a
  // top tool bar are filled as rectangles instead, pixel for pixel the same.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};

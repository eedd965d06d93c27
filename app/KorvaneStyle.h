// The program's look: Qt's Fusion style, whose tool bars' extension pictures are read only
// when an extension button is first drawn.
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
};

/*
 * Paints a badge from the back forwards: transparent ground, rounded square with a darker edge,
 * then white letters.
 */
#include "app/badges/KindBadges.h"

#include <QPainter>

#include <cstring>

QImage PaintBadge(const BadgeLook& look, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor colour(look.red, look.green, look.blue);
  painter.setPen(colour.darker(140));
  painter.setBrush(colour);
  const qreal radius = size / 5.0;
  // The half-pixel inset keeps the one-pixel edge inside the image.
  painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0), radius, radius);
  // Two letters are the one letter's font scaled down, so that both fill the badge alike.
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(size * 12 / 16);
  painter.setFont(font);
  painter.setPen(Qt::white);
  const qreal scale = std::strlen(look.letters) > 1 ? 0.75 : 1.0;
  painter.scale(scale, scale);
  // Dividing by the scale makes the rectangle span the whole image: 16 / 0.75 = 21.33 units, drawn
  // as 16 pixels.
  painter.drawText(QRectF(0.0, 0.0, size / scale, size / scale), Qt::AlignCenter,
                   QString::fromLatin1(look.letters));
  return image;
}

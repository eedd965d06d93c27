#include "app/ShellIcons.h"

#include "app/DeferredIcon.h"

#include <QPainter>
#include <QPixmap>
#include <array>

namespace {

struct IconLook {
  const char* letters;
  QColor colour;
};

// By calculator type id: channels and inlets in blues, hydrology in greens, protection
// in browns, assessment and scour in reds.
const std::array<IconLook, 12> kLooks = {{
    {"Ch", QColor(33, 102, 172)},  // channel
    {"W", QColor(67, 147, 195)},   // weir
    {"CG", QColor(53, 151, 143)},  // curb and gutter
    {"DB", QColor(27, 120, 55)},   // detention basin
    {"R", QColor(90, 174, 97)},    // rational method
    {"L", QColor(140, 81, 10)},    // channel lining
    {"Rp", QColor(166, 97, 26)},   // riprap
    {"G", QColor(128, 115, 172)},  // gradation
    {"DI", QColor(1, 133, 113)},   // drop inlet
    {"CA", QColor(178, 24, 43)},   // culvert assessment
    {"BS", QColor(202, 0, 32)},    // bridge scour
    {"HI", QColor(44, 123, 182)},  // horizontal-grade inlet
}};

QPixmap Badge(const char* letters, const QColor& colour, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(colour.darker(140));
  painter.setBrush(colour);
  const qreal radius = size / 5.0;
  painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0), radius, radius);
  // Two letters are the one letter's font scaled down: a font of another size would be
  // looked up and loaded on its own.
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(size * 12 / 16);
  painter.setFont(font);
  painter.setPen(Qt::white);
  const qreal scale = std::char_traits<char>::length(letters) > 1 ? 0.75 : 1.0;
  painter.scale(scale, scale);
  painter.drawText(QRectF(0.0, 0.0, size / scale, size / scale), Qt::AlignCenter,
                   QString::fromLatin1(letters));
  return pixmap;
}

// Each size is painted when first drawn: a tree shows its kinds at one size and the tool
// bar at another, and every size of letters loads a font of its own.
QIcon BadgeIcon(const char* letters, const QColor& colour) {
  return DeferredSizedIcon(
      {16, 24, 32}, [letters, colour](int size) { return QIcon(Badge(letters, colour, size)); });
}

}  // namespace

QIcon CalcTypeIcon(int typeId) {
  if (typeId < 0 || typeId >= static_cast<int>(kLooks.size())) {
    return QIcon();
  }
  // Painted once per kind, when first shown: a tree of many analyses shares its kinds'
  // icons.
  static const std::array<QIcon, kLooks.size()> icons = [] {
    std::array<QIcon, kLooks.size()> deferred;
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
      deferred[i] = BadgeIcon(kLooks[i].letters, kLooks[i].colour);
    }
    return deferred;
  }();
  return icons[static_cast<std::size_t>(typeId)];
}

QIcon ProjectRootIcon() {
  static const QIcon icon = BadgeIcon("P", QColor(80, 80, 80));
  return icon;
}

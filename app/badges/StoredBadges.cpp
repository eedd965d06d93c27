#include "app/badges/StoredBadges.h"

#include <cstdint>

#include "app/badges/KindBadges.h"

// Written by the build (BadgeSourceTool).
extern const std::uint32_t kStoredBadgePixels[];

QImage StoredBadge(std::size_t look, int size) {
  if (look >= kBadgeLooks.size()) {
    return QImage();
  }
  std::size_t offset = 0;
  for (const int drawn : kBadgeSizes) {
    offset += static_cast<std::size_t>(drawn) * static_cast<std::size_t>(drawn);
  }
  offset *= look;
  for (const int drawn : kBadgeSizes) {
    if (drawn == size) {
      return QImage(reinterpret_cast<const uchar*>(kStoredBadgePixels + offset), size, size,
                    size * 4, QImage::Format_ARGB32_Premultiplied);
    }
    offset += static_cast<std::size_t>(drawn) * static_cast<std::size_t>(drawn);
  }
  return QImage();
}

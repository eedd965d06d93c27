/*
 * Finds a badge in one flat array by arithmetic alone, so the offsets must follow the order in
 * which the build writes: look by look, each at its ascending sizes.
 */
#include "app/badges/StoredBadges.h"

#include <algorithm>
#include <cstdint>

#include "app/badges/KindBadges.h"

// Written by the build (BadgeSourceTool).
extern const std::uint32_t kStoredBadgePixels[];

namespace {

// The pixels of one look's first `count` sizes.
constexpr std::size_t PixelsOfSizes(std::size_t count) {
  std::size_t pixels = 0;
  for (std::size_t i = 0; i < count; ++i) {
    pixels += static_cast<std::size_t>(kBadgeSizes[i]) * static_cast<std::size_t>(kBadgeSizes[i]);
  }
  return pixels;
}

}  // namespace

QImage StoredBadge(std::size_t look, int size) {
  const auto drawn = std::find(kBadgeSizes.begin(), kBadgeSizes.end(), size);
  if (look >= kBadgeLooks.size() || drawn == kBadgeSizes.end()) {
    return QImage();
  }
  // Each look takes 256 + 576 + 1024 = 1856 pixels, so look 2 at size 24 starts at 2 * 1856 + 256
  // = 3968.
  const std::size_t offset = look * PixelsOfSizes(kBadgeSizes.size()) +
                             PixelsOfSizes(static_cast<std::size_t>(drawn - kBadgeSizes.begin()));
  return QImage(reinterpret_cast<const uchar*>(kStoredBadgePixels + offset), size, size, size * 4,
                QImage::Format_ARGB32_Premultiplied);
}

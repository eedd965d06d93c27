#include "app/ShellIcons.h"

#include <QPixmap>
#include <array>
#include <vector>

#include "app/DeferredIcon.h"
#include "app/badges/KindBadges.h"
#include "app/badges/StoredBadges.h"

namespace {

// Each size is made into a pixmap when first drawn.
QIcon BadgeIcon(std::size_t look) {
  return DeferredSizedIcon(
      std::vector<int>(kBadgeSizes.begin(), kBadgeSizes.end()),
      [look](int size) { return QIcon(QPixmap::fromImage(StoredBadge(look, size))); });
}

}  // namespace

QIcon CalcTypeIcon(int typeId) {
  if (typeId < 0 || typeId >= static_cast<int>(kProjectRootBadge)) {
    return QIcon();
  }
  // Made once per kind, when first shown: a tree of many analyses shares its kinds' icons.
  static const std::array<QIcon, kProjectRootBadge> icons = [] {
    std::array<QIcon, kProjectRootBadge> deferred;
    for (std::size_t i = 0; i < deferred.size(); ++i) {
      deferred[i] = BadgeIcon(i);
    }
    return deferred;
  }();
  return icons[static_cast<std::size_t>(typeId)];
}

QIcon ProjectRootIcon() {
  static const QIcon icon = BadgeIcon(kProjectRootBadge);
  return icon;
}

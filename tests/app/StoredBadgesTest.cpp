// The kinds' badges stored by the build: each is the picture that the badge painter draws
// here, and the tree and tool bars show it at the size they ask for.
#include "app/badges/StoredBadges.h"

#include <gtest/gtest.h>

#include <QPixmap>
#include <cstddef>
#include <string>

#include "app/ShellIcons.h"
#include "app/badges/KindBadges.h"
#include "tests/common/QtTestApp.h"

namespace {

TEST(StoredBadges, EachLookAtEachSizeIsThePainterPicture) {
  TestSupport::TestApplication();
  for (std::size_t look = 0; look < kBadgeLooks.size(); ++look) {
    for (const int size : kBadgeSizes) {
      const QImage stored = StoredBadge(look, size);
      ASSERT_EQ(stored.size(), QSize(size, size)) << kBadgeLooks[look].letters << ' ' << size;
      EXPECT_EQ(stored, PaintBadge(kBadgeLooks[look], size))
          << kBadgeLooks[look].letters << ' ' << size;
    }
  }
}

TEST(StoredBadges, NoPictureForAnUnknownLookOrSize) {
  struct Case {
    std::size_t look;
    int size;
  };
  const Case cases[] = {{kBadgeLooks.size(), 16}, {0, 20}, {0, 0}, {kProjectRootBadge, 48}};
  for (const Case& c : cases) {
    EXPECT_TRUE(StoredBadge(c.look, c.size).isNull()) << c.look << ' ' << c.size;
  }
}

// The icon of a kind, and the root's, shows its stored badge at each stored size.
TEST(StoredBadges, IconsShowTheirKindsBadge) {
  TestSupport::TestApplication();
  for (std::size_t look = 0; look < kBadgeLooks.size(); ++look) {
    const QIcon icon =
        look == kProjectRootBadge ? ProjectRootIcon() : CalcTypeIcon(static_cast<int>(look));
    for (const int size : kBadgeSizes) {
      const QImage shown = icon.pixmap(QSize(size, size), 1.0)
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
      EXPECT_EQ(shown, StoredBadge(look, size)) << kBadgeLooks[look].letters << ' ' << size;
    }
  }
  EXPECT_TRUE(CalcTypeIcon(-1).isNull());
  EXPECT_TRUE(CalcTypeIcon(static_cast<int>(kProjectRootBadge)).isNull());
}

}  // namespace

#include "app/DeferredIcon.h"

#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The icons behind one deferred icon: one for every size when `sizes` is empty, else
// one per size.
struct MadeIcons {
  std::vector<int> sizes;
  std::function<QIcon(int)> make;
  std::vector<std::optional<QIcon>> icons;

  std::size_t Slot(const QSize& size) const {
    const long long asked = static_cast<long long>(size.width()) * size.height();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      if (static_cast<long long>(sizes[i]) * sizes[i] >= asked) {
        return i;
      }
    }
    return sizes.empty() ? 0 : sizes.size() - 1;
  }

  const QIcon& For(const QSize& size) {
    std::optional<QIcon>& icon = icons[Slot(size)];
    if (!icon) {
      icon = make(sizes.empty() ? 0 : sizes[Slot(size)]);
    }
    return *icon;
  }
};

// Answers as the made icon's own engine would: its pixmaps are asked for at a device
// pixel ratio of 1, since the sizes handed to an engine are in device pixels already.
class DeferredIconEngine final : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::shared_ptr<MadeIcons> made) : m_made(std::move(made)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return m_made->For(size).pixmap(size, 1.0, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return pixmap(size, mode, state).size();
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }
  // Pictures of known sizes are listed without reading them, as Qt lists the pictures it
  // was given: those of the Normal mode and Off state only.
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    if (m_made->sizes.empty()) {
      return m_made->For(QSize()).availableSizes(mode, state);
    }
    QList<QSize> sizes;
    if (mode == QIcon::Normal && state == QIcon::Off) {
      for (const int size : m_made->sizes) {
        sizes.append(QSize(size, size));
      }
    }
    return sizes;
  }
  // Asked before drawing (a menu makes room for icons): answered without making it.
  bool isNull() override { return false; }
  QIconEngine* clone() const override { return new DeferredIconEngine(m_made); }
  QString key() const override { return QStringLiteral("DeferredIconEngine"); }

 private:
  std::shared_ptr<MadeIcons> m_made;
};

QIcon MakeDeferred(std::vector<int> sizes, std::function<QIcon(int)> make) {
  auto made = std::make_shared<MadeIcons>();
  made->icons.resize(sizes.empty() ? 1 : sizes.size());
  made->sizes = std::move(sizes);
  made->make = std::move(make);
  return QIcon(new DeferredIconEngine(std::move(made)));
}

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> make) {
  return MakeDeferred({}, [make = std::move(make)](int) { return make(); });
}

QIcon DeferredSizedIcon(std::vector<int> sizes, std::function<QIcon(int size)> make) {
  return MakeDeferred(std::move(sizes), std::move(make));
}

#include "app/DeferredIcon.h"

#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>

#include <memory>
#include <utility>

namespace {

struct MadeIcon {
  std::function<QIcon()> make;
  QIcon icon;
  bool made = false;

  const QIcon& Get() {
    if (!made) {
      icon = make();
      made = true;
      make = nullptr;
    }
    return icon;
  }
};

// Answers as the made icon's own engine would: its pixmaps are asked for at a device
// pixel ratio of 1, since the sizes handed to an engine are in device pixels already.
class DeferredIconEngine final : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::shared_ptr<MadeIcon> made) : m_made(std::move(made)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return m_made->Get().pixmap(size, 1.0, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return pixmap(size, mode, state).size();
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return m_made->Get().availableSizes(mode, state);
  }
  // Asked before drawing (a menu makes room for icons): answered without making it.
  bool isNull() override { return false; }
  QIconEngine* clone() const override { return new DeferredIconEngine(m_made); }
  QString key() const override { return QStringLiteral("DeferredIconEngine"); }

 private:
  std::shared_ptr<MadeIcon> m_made;
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> make) {
  auto made = std::make_shared<MadeIcon>();
  made->make = std::move(make);
  return QIcon(new DeferredIconEngine(std::move(made)));
}

#include "app/KorvaneStyle.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <optional>

#include "app/DeferredIcon.h"

namespace {

// What the option holds by value: the object it was taken from may be gone when the
// picture is drawn.
std::optional<QStyleOption> Copied(const QStyleOption* option) {
  if (option == nullptr) {
    return std::nullopt;
  }
  QStyleOption copy = *option;
  copy.styleObject = nullptr;
  return copy;
}

}  // namespace

CKorvaneStyle::CKorvaneStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon CKorvaneStyle::standardIcon(StandardPixmap picture, const QStyleOption* option,
                                  const QWidget* widget) const {
  const bool extension = picture == SP_ToolBarHorizontalExtensionButton ||
                         picture == SP_ToolBarVerticalExtensionButton;
  // The picture is drawn later, from a copy of the option: only a plain option (the kind
  // an extension button gives) is whole in a copy; a picture asked with any other is
  // drawn at once.
  if (!extension || (option != nullptr && option->type != QStyleOption::SO_Default)) {
    return QProxyStyle::standardIcon(picture, option, widget);
  }
  return DeferredIcon([style = QPointer<const CKorvaneStyle>(this), picture, copy = Copied(option),
                       widget = QPointer<const QWidget>(widget)] {
    const QStyleOption* given = copy ? &*copy : nullptr;
    // A style set in this one's place draws the picture as it draws its own.
    return style != nullptr ? style->QProxyStyle::standardIcon(picture, given, widget.data())
                            : QApplication::style()->standardIcon(picture, given, widget.data());
  });
}

/*
 * Stores the id as a dynamic property on the widget itself, so it goes when the widget does.
 */
#include "tavikutil/ControlId.h"

#include <QVariant>
#include <QWidget>

namespace {
const char kIdProperty[] = "tavikControlId";
}

void SetControlId(QWidget* widget, int id) {
  if (widget != nullptr) {
    widget->setProperty(kIdProperty, id);
  }
}

int GetControlId(const QWidget* widget) {
  return widget != nullptr ? widget->property(kIdProperty).toInt() : 0;
}

QWidget* FindControl(const QWidget* parent, int id) {
  if (parent == nullptr) {
    return nullptr;
  }
  // Id 0 matches the first descendant without an id.
  for (QWidget* child : parent->findChildren<QWidget*>()) {
    if (GetControlId(child) == id) {
      return child;
    }
  }
  return nullptr;
}

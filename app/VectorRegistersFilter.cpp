/*
 * An object name on the application marks the filter as installed, so repeated calls add no second
 * one, yet each call still clears the registers at once.
 */
#include "app/VectorRegistersFilter.h"

#include <QCoreApplication>

#include "core/VectorRegisters.h"

void CVectorRegistersFilter::Install() {
  QCoreApplication* application = QCoreApplication::instance();
  const QString name = QStringLiteral("vectorRegistersFilter");
  if (application->findChild<QObject*>(name, Qt::FindDirectChildrenOnly) == nullptr) {
    auto* filter = new CVectorRegistersFilter(application);
    filter->setObjectName(name);
    application->installEventFilter(filter);
  }
  VectorRegisters::ClearUpperHalves();
}

bool CVectorRegistersFilter::eventFilter(QObject* /*watched*/, QEvent* /*event*/) {
  VectorRegisters::ClearUpperHalves();
  // False lets the event go on to its receiver.
  return false;
}

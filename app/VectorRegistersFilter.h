// Clears the upper halves of the vector registers before the interface thread handles each
// event. Qt's painting leaves them in use; left so, every computation that an event starts
// would run many times slower (core/VectorRegisters.h).
#pragma once

#include <QObject>

class CVectorRegistersFilter : public QObject {
 public:
  // Installs the one filter on the application object, and clears them now: a batch run
  // computes before any event.
  static void Install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
};

/*
 * Routes each message to one handler shared by the whole process, or, while that is empty, to a
 * message box or standard error.
 */
#include "tavikutil/TavikMessage.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <utility>

namespace {

TavikMessageHandler& Handler() {
  static TavikMessageHandler handler;
  return handler;
}

void DefaultMessage(const std::string& text) {
  // With no application object, or only a QCoreApplication, the cast gives null; creating a widget
  // then would abort the program.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(),
                             QString::fromUtf8(text), QMessageBox::Ok);
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace

TavikMessageHandler xgSetMessageHandler(TavikMessageHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

void xgShowMessage(const std::string& text) {
  if (Handler()) {
    Handler()(text);
  } else {
    DefaultMessage(text);
  }
}

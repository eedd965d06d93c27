// The one application object that widget tests need; made on first use and kept for
// the test program's life (CTest runs it on the offscreen platform).
#pragma once

#include <QApplication>
#include <clocale>

namespace TestSupport {

inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "korvane_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    auto* app = new QApplication(argc, argv);
    // Qt takes the locale from the environment; numbers never follow it.
    std::setlocale(LC_NUMERIC, "C");
    return app;
  }();
  return *application;
}

// A first member (or base) of a fixture that holds widgets: the application is there
// before they are made.
struct WithApplication {
  WithApplication() { TestApplication(); }
};

}  // namespace TestSupport

// The yardstick of the program's start-up: a bare Qt program that shows an empty 800×600
// main window and quits once the window has been painted.
#include <QApplication>
#include <QMainWindow>
#include <QMetaObject>

namespace {

class PaintOnceWindow : public QMainWindow {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QMainWindow::paintEvent(event);
    // Queued, so that the painted window reaches the screen before the program ends.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  PaintOnceWindow window;
  window.resize(800, 600);
  window.show();
  return QApplication::exec();
}

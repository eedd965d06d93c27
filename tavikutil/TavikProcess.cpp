/*
 * Keeps one application path for the whole process and starts other programs through QProcess,
 * either detached or waited for. A waited launch blocks the calling thread with no time limit
 * until the program ends.
 */
#include "tavikutil/TavikProcess.h"

#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <QStringList>

namespace {

std::string& ApplicationPath() {
  static std::string path;
  return path;
}

void MinimiseMainWindow() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    return;
  }
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(widget) != nullptr) {
      widget->showMinimized();
      return;
    }
  }
}

QStringList ToQStringList(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) {
    list.append(QString::fromUtf8(text));
  }
  return list;
}

}  // namespace

void xgSetApplicationPath(const char* folder) {
  // A null folder is stored as an empty path, since assigning a null pointer to a std::string is
  // undefined.
  ApplicationPath() = folder ? folder : "";
}

const std::string& xgGetApplicationPath() {
  return ApplicationPath();
}

int xgLaunchProcess(const std::string& program, const std::vector<std::string>& arguments,
                    const char* workingFolder, int minimise, int noWait, int* exitCode) {
  const QString folder = workingFolder != nullptr ? QString::fromUtf8(workingFolder) : QString();
  const QString name = QString::fromUtf8(program);
  if (noWait) {
    const bool started =
        !program.empty() && QProcess::startDetached(name, ToQStringList(arguments), folder);
    // The window is minimised even when the start failed; only the return value tells the two
    // apart.
    if (minimise) {
      MinimiseMainWindow();
    }
    return started ? 1 : 0;
  }
  QProcess process;
  process.setWorkingDirectory(folder);
  if (!program.empty()) {
    process.start(name, ToQStringList(arguments));
  }
  // An empty program name was never started, so the short circuit skips the wait and the launch
  // counts as failed.
  const bool started = !program.empty() && process.waitForStarted(-1);
  // This must come before waitForFinished, which blocks: after it, the window would shrink only
  // once the program had ended.
  if (minimise) {
    MinimiseMainWindow();
  }
  if (!started) {
    return 0;
  }
  process.waitForFinished(-1);
  if (exitCode != nullptr) {
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }
  return 1;
}

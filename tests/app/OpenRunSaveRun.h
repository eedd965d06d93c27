// Starts the program's "-openrunsave" on a project, for the command-line tests (sources that
// define KORVANE_PROGRAM, the program's path, in tests/CMakeLists.txt).
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <string>

namespace OpenRunSaveRun {

struct ProgramRun {
  int exitCode = 0;
  std::string errors;  // what the run wrote on standard error
};

// "-openrunsave" on the path, started in the working folder (that of the test when empty).
inline ProgramRun RunOpenRunSave(const std::string& path, const std::string& workingFolder = "") {
  QProcess process;
  if (!workingFolder.empty()) {
    process.setWorkingDirectory(QString::fromStdString(workingFolder));
  }
  process.start(QStringLiteral(KORVANE_PROGRAM),
                {QStringLiteral("-openrunsave"), QString::fromStdString(path)});
  EXPECT_TRUE(process.waitForFinished(120000));
  return {process.exitCode(), process.readAllStandardError().toStdString()};
}

}  // namespace OpenRunSaveRun

/*
 * Checks launching programs through xgLaunchProcess, and the stored application path. The return
 * value says whether the program started (1 or 0), while its own exit code goes through the last
 * pointer. The fifth argument is 0 to wait for the program's end and 1 to return at once.
 */
#include "tavikutil/TavikProcess.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <filesystem>

#include "tests/common/QtTestApp.h"
#include "tests/common/TestSupport.h"

TEST(TavikProcess, AWaitingLaunchStoresTheExitCode) {
  TestSupport::TestApplication();
  int exitCode = 99;
  // The program starts and ends with code 1, so the launch still counts as a success. The initial
  // 99 would reveal an exit code that was never stored.
  EXPECT_EQ(xgLaunchProcess("false", {}, nullptr, 0, 0, &exitCode), 1);
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(xgLaunchProcess("true", {}, nullptr, 0, 0, &exitCode), 1);
  EXPECT_EQ(exitCode, 0);
}

TEST(TavikProcess, ArgumentsReachTheProgramUntouchedInTheWorkingFolder) {
  TestSupport::TestApplication();
  const TestSupport::TempDir folder;
  // A name that a shell would split and expand stays one argument.
  int exitCode = 99;
  EXPECT_EQ(xgLaunchProcess("touch", {"a b; $HOME"}, folder.Path().c_str(), 0, 0, &exitCode), 1);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"a b; $HOME"});
}

TEST(TavikProcess, AProgramThatCannotStartReportsFailure) {
  TestSupport::TestApplication();
  int exitCode = 99;
  EXPECT_EQ(xgLaunchProcess("/nonexistent/viewer", {"x"}, nullptr, 0, 0, &exitCode), 0);
  EXPECT_EQ(xgLaunchProcess("", {}, nullptr, 0, 0, &exitCode), 0);
  EXPECT_EQ(xgLaunchProcess("/nonexistent/viewer", {}, nullptr, 0, 1, &exitCode), 0);
  // None of the three failed launches may touch the caller's exit code.
  EXPECT_EQ(exitCode, 99);
}

TEST(TavikProcess, ANoWaitLaunchReturnsAtOnce) {
  TestSupport::TestApplication();
  QElapsedTimer timer;
  timer.start();
  // A call that waited for the 3 s sleep would break the 2 s limit below.
  EXPECT_EQ(xgLaunchProcess("sleep", {"3"}, nullptr, 0, 1, nullptr), 1);
  EXPECT_LT(timer.elapsed(), 2000);
}

TEST(TavikProcess, TheApplicationPathIsKept) {
  xgSetApplicationPath("/opt/korvane/");
  EXPECT_EQ(xgGetApplicationPath(), "/opt/korvane/");
  xgSetApplicationPath(nullptr);
  EXPECT_EQ(xgGetApplicationPath(), "");
}

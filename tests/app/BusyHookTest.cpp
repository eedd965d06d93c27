#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <future>
#include <thread>

#include "app/KorvaneApp.h"
#include "core/BusyCursor.h"
#include "tests/common/ShellTest.h"

namespace {

class BusyHookTest : public ShellTest {
 protected:
  void TearDown() override {
    BusyCursor::SetBusyHook({});
    while (QApplication::overrideCursor() != nullptr) {
      QApplication::restoreOverrideCursor();
    }
    ShellTest::TearDown();
  }
};

// A worker's guard overlaps the interface thread's: only the interface thread's guard
// turns the wait cursor on, and its end turns it off.
TEST_F(BusyHookTest, OnlyTheInterfaceThreadsGuardsShowTheWaitCursor) {
  SetUpApplication();
  ASSERT_EQ(QApplication::overrideCursor(), nullptr);
  std::promise<void> workerBusy;
  std::promise<void> guiBusy;
  std::promise<void> workerIdle;
  std::promise<void> guiDone;
  std::thread worker([&] {
    {
      const BusyCursor::ScopedBusyCursor onWorker;
      workerBusy.set_value();
      guiBusy.get_future().wait();
    }
    workerIdle.set_value();
    guiDone.get_future().wait();
  });
  workerBusy.get_future().wait();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  {
    const BusyCursor::ScopedBusyCursor gui;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    guiBusy.set_value();
    // The worker's guard ends while the interface thread's still runs.
    workerIdle.get_future().wait();
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  guiDone.set_value();
  worker.join();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace

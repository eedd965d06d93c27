/*
 * Drives the main window's image, crossing and plot features through its actions, with a small
 * shell script in a temporary folder playing the map viewer. The window's image path names either
 * its own bitmap or a file the user chose, and the tests follow the path, the chosen flag and the
 * files on disk to see what is replaced, kept or deleted. The application path is shared by the
 * whole process, so the fixture swaps it before each test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <filesystem>
#include <string>

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/TavikProcess.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"
#include "tests/tavikutil/PlotTestSupport.h"

using TestSupport::MessageCollector;

namespace {

// A main window whose program folder is a fresh folder, where a test may put a map viewer.
class MainFrameImageTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The old path has to be read before it is overwritten, or TearDown would have nothing to
    // restore.
    m_previousFolder = xgGetApplicationPath();
    // The path is set with a slash at its end, the form in which the message about a missing
    // viewer quotes it.
    xgSetApplicationPath((programFolder.Path() + "/").c_str());
  }
  void TearDown() override {
    xgSetApplicationPath(m_previousFolder.c_str());
    ShellTest::TearDown();
  }
  // A viewer that writes "BM" and its argument count beside itself, then exits with the
  // code.
  void PutViewer(int exitCode) {
    const std::string path = programFolder.File("Sevrunic");
    // The script writes to the path in its first argument and then records "$#", the number of
    // arguments. The quotes keep paths with spaces whole, and printf adds no line break, so the
    // files compare equal to "BM" and "1".
    TestSupport::WriteWholeFile(path, "#!/bin/sh\nprintf BM > \"$1\"\nprintf %s \"$#\" > \"" +
                                          programFolder.File("arguments") + "\"\nexit " +
                                          std::to_string(exitCode) + "\n");
    // A freshly written file is not executable, and the script could not be started without this.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
  // trigger runs the command before it returns, so the results can be checked on the next line.
  // The action is not tested for null, so the command must be one the window has built.
  void Run(CMainFrame& frame, int command) { frame.Action(command)->trigger(); }

  TestSupport::TempDir programFolder;
  TestSupport::TempDir pictures;

 private:
  std::string m_previousFolder;
};

TEST_F(MainFrameImageTest, OpenImageTakesTheChosenFileAndDeletesTheFramesOwnBitmap) {
  CMainFrame frame;
  const std::string own = frame.ImageFile();
  EXPECT_EQ(std::filesystem::path(own).extension(), ".bmp");
  EXPECT_FALSE(frame.ImageFileChosen());
  // Puts a file at the window's own path, so that its deletion can be observed.
  TestSupport::WriteWholeFile(own, "BM");
  const std::string first = pictures.File("site.png");
  const std::string second = pictures.File("Culvert outlet.jpg");
  TestSupport::WriteWholeFile(first, "png");
  TestSupport::WriteWholeFile(second, "jpg");

  ChooseInNextFileDialog(first);
  Run(frame, CommandId::kOpenImage);
  EXPECT_EQ(frame.ImageFile(), first);
  EXPECT_TRUE(frame.ImageFileChosen());
  EXPECT_FALSE(std::filesystem::exists(own));

  ChooseInNextFileDialog(second);
  Run(frame, CommandId::kOpenImage);
  EXPECT_EQ(frame.ImageFile(), second);
  // The first picture belongs to the user: choosing another one drops it as the current image but
  // must leave it on disk. Only the window's own bitmap is deleted.
  EXPECT_TRUE(std::filesystem::exists(first));

  // The file named by the image window's message is taken the same way.
  frame.TakeImageFile(first);
  EXPECT_EQ(frame.ImageFile(), first);
  EXPECT_TRUE(std::filesystem::exists(second));
}

TEST_F(MainFrameImageTest, TheMapViewersImageIsTakenOnlyWhenItExitsWithZero) {
  struct Case {
    const char* name;
    int exitCode;
    bool chosenBefore;
    bool taken;
  };
  const Case cases[] = {{"own bitmap, success", 0, false, true},
                        {"chosen file, success", 0, true, true},
                        {"own bitmap, failure", 1, false, false},
                        {"chosen file, failure", 1, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMainFrame frame;
    // The script is rewritten for each row, since its exit code is fixed in its text.
    PutViewer(c.exitCode);
    const std::string chosen = pictures.File("chosen.bmp");
    if (c.chosenBefore) {
      TestSupport::WriteWholeFile(chosen, "chosen");
      frame.TakeImageFile(chosen);
    }
    const std::string before = frame.ImageFile();
    MessageCollector messages;
    Run(frame, CommandId::kLaunchMapViewer);
    EXPECT_TRUE(messages.Messages().empty());
    // The viewer gets a single argument, the file it is to write.
    EXPECT_EQ(TestSupport::ReadWholeFile(programFolder.File("arguments")), "1");
    if (c.taken) {
      EXPECT_FALSE(frame.ImageFileChosen());
      EXPECT_EQ(TestSupport::ReadWholeFile(frame.ImageFile()), "BM");
      // A chosen file is never the viewer's output.
      EXPECT_EQ(frame.ImageFile() == before, !c.chosenBefore);
    } else {
      // The script writes "BM" even when it exits with 1, so it is the exit code and not the
      // presence of output that decides.
      EXPECT_EQ(frame.ImageFile(), before);
      EXPECT_EQ(frame.ImageFileChosen(), c.chosenBefore);
    }
    if (c.chosenBefore) {
      EXPECT_EQ(TestSupport::ReadWholeFile(chosen), "chosen");
    }
  }
}

TEST_F(MainFrameImageTest, AMissingMapViewerIsNamedAndNothingChanges) {
  CMainFrame frame;
  const std::string before = frame.ImageFile();
  MessageCollector messages;
  // No viewer was put into the folder, which is fresh for each test because googletest builds a
  // new fixture object every time.
  Run(frame, CommandId::kLaunchMapViewer);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find("\"Sevrunic\" was not found in " +
                                             programFolder.Path() + "/"),
            std::string::npos)
      << messages.Messages()[0].text;
  EXPECT_EQ(frame.ImageFile(), before);
  EXPECT_FALSE(frame.ImageFileChosen());
}

TEST_F(MainFrameImageTest, TheCrossingCommandsCarryRadioMarks) {
  CMainFrame frame;
  QAction* select = frame.Action(CommandId::kSelectCrossing);
  QAction* add = frame.Action(CommandId::kAddCrossing);
  EXPECT_EQ(frame.CrossingMode(), 0);
  // The two getters describe one choice from opposite sides: mode 0 goes with a click that
  // selects, 1, and mode 1 with a click that does not, 0.
  EXPECT_EQ(frame.ClickSelectsCrossing(), 1);
  EXPECT_TRUE(select->isChecked());
  Run(frame, CommandId::kAddCrossing);
  EXPECT_EQ(frame.CrossingMode(), 1);
  EXPECT_EQ(frame.ClickSelectsCrossing(), 0);
  EXPECT_TRUE(add->isChecked());
  EXPECT_FALSE(select->isChecked());
  EXPECT_TRUE(add->statusTip().startsWith("Add a crossing"));
  Run(frame, CommandId::kSelectCrossing);
  EXPECT_EQ(frame.CrossingMode(), 0);
  EXPECT_FALSE(add->isChecked());
  // No image window ever registers: there is no image to remove.
  frame.UpdateCommandStates();
  EXPECT_FALSE(frame.Action(CommandId::kRemoveImage)->isEnabled());
}

TEST_F(MainFrameImageTest, APlotWithoutTheTopLevelFlagIsATabOfTheMainWindow) {
  CMainFrame frame;
  frame.resize(900, 600);
  frame.show();
  // The plot list is shared by the process, so the test compares with the count at its start and
  // does not assume zero.
  const int before = ThePlotList().NumPlots();
  auto* plot = new EPlot(304, "Rating Curve", nullptr, false, false);
  PlotTestSupport::Fill(*plot, {{{0.0, 0.0}, {1.0, 12.5}, {2.0, 41.0}, {3.0, 88.25}}},
                        {"Discharge"});
  plot->SetXAxisTitle("Depth (ft)");
  plot->SetYAxisTitle("Discharge (cfs)");
  plot->RedrawPlot();
  // The tab is taken by index 0 further down, so the test must stop here if there is none.
  ASSERT_EQ(frame.DocumentArea()->subWindowList().size(), 1);
  // window() gives the outermost ancestor, so this holds only if the plot sits inside the main
  // window and not in one of its own.
  EXPECT_EQ(plot->GetHwnd()->window(), &frame);
  SaveScreenshot(frame, "main_frame_plot_tab.png");
  frame.DocumentArea()->subWindowList()[0]->close();
  // Objects given to deleteLater are normally destroyed by a running event loop, and the test has
  // none. The deferred deletions are sent by hand, or the plot could still be counted below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_EQ(ThePlotList().NumPlots(), before);
  EXPECT_TRUE(frame.DocumentArea()->subWindowList().isEmpty());
}

}  // namespace

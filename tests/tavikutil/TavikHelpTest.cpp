/*
 * Checks how dialogs and topic numbers lead to named destinations in the PDF manual, and how the
 * manual is opened in an external viewer. The fixture points the application path and PATH at two
 * temporary folders, so a test decides which manual and viewers exist. It then calls
 * OpenHelpAtTopic and looks at the arguments a fake viewer recorded or at the messages MessageLog
 * caught. Both paths are process-wide state, so TearDown has to reset them for the tests that
 * follow.
 */
#include "tavikutil/TavikHelp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>

#include "tavikutil/TavikMessage.h"
#include "tavikutil/TavikProcess.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TestSupport.h"

namespace {

// Collects the library's messages while it lives.
class MessageLog {
 public:
  MessageLog() {
    // The handler holds a pointer to this object, so the destructor must put the previous handler
    // back; a later message would otherwise be added to a destroyed vector.
    m_previous = xgSetMessageHandler([this](const std::string& text) { texts.push_back(text); });
  }
  ~MessageLog() { xgSetMessageHandler(m_previous); }
  std::vector<std::string> texts;

 private:
  TavikMessageHandler m_previous;
};

// A program folder with (or without) the manual, and a PATH holding only the given
// fake viewers, each of which writes its arguments, one a line, to "<name>.args".
class HelpFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    TestSupport::TestApplication();
    // Copied into a string before setenv, which may invalidate the pointer that getenv returned.
    m_oldPath = std::getenv("PATH");
    setenv("PATH", m_bin.Path().c_str(), 1);
    xgSetApplicationPath((m_program.Path() + "/").c_str());
  }
  void TearDown() override {
    setenv("PATH", m_oldPath.c_str(), 1);
    xgSetApplicationPath("");
  }
  void AddManual() { TestSupport::WriteWholeFile(m_program.File("culvex.pdf"), "%PDF-1.4\n"); }
  void AddViewer(const std::string& name) {
    const std::string script = m_bin.File(name);
    // The arguments go to a ".part" file that is then renamed, so ViewerArguments cannot read a
    // half-written list. mv needs its full path because PATH names the fake viewers' folder alone.
    TestSupport::WriteWholeFile(script,
                                "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; "
                                "done > \"" +
                                    m_bin.File(name + ".args.part") + "\"\n/bin/mv \"" +
                                    m_bin.File(name + ".args.part") + "\" \"" +
                                    m_bin.File(name + ".args") + "\"\n");
    chmod(script.c_str(), 0755);
  }
  // The arguments the viewer was started with (waits for it up to 5 s).
  std::string ViewerArguments(const std::string& name) {
    QElapsedTimer timer;
    timer.start();
    std::string text;
    // The viewer may still be running when OpenHelpAtTopic returns, hence the polling every 20 ms.
    // Empty text counts as not yet written, so a timeout returns an empty string.
    while (text.empty() && timer.elapsed() < 5000) {
      text = TestSupport::ReadWholeFile(m_bin.File(name + ".args"));
      QThread::msleep(20);
    }
    return text;
  }
  std::string Manual() const { return m_program.File("culvex.pdf"); }

  TestSupport::TempDir m_program;
  TestSupport::TempDir m_bin;
  std::string m_oldPath;
};

}  // namespace

TEST(TavikHelp, DialogsMapToTheirTopicsAndDestinations) {
  struct Case {
    int templateId;
    int topic;
    const char* destination;
  };
  for (const Case& c : {Case{211, 9, "Report Generation"}, Case{191, 14, "3.3.1 Irregular Channel"},
                        Case{150, 7, "Culvert Crossing Data"}, Case{151, 8, "Run Analysis"},
                        Case{244, 24, "6. Energy Dissipation"}, Case{100, 0, "1. Introduction"}}) {
    EXPECT_EQ(HelpTopicForDialog(c.templateId), c.topic) << c.templateId;
    EXPECT_EQ(HelpTopicDestination(c.topic), c.destination) << c.templateId;
  }
  // Topic 1 has no destination, and neither have numbers outside the table: 53 still has a name,
  // while 54 and -2 give an empty string.
  EXPECT_EQ(HelpTopicDestination(1), "");
  EXPECT_EQ(HelpTopicDestination(53), "USBR Type VI Impact Basin");
  EXPECT_EQ(HelpTopicDestination(54), "");
  EXPECT_EQ(HelpTopicDestination(-2), "");
}

TEST_F(HelpFixture, TheManualLiesInTheProgramFolder) {
  EXPECT_EQ(xgGetHelpFileName(), Manual());
}

TEST_F(HelpFixture, TheViewerOpensTheManualAtTheNamedDestination) {
  AddManual();
  AddViewer("evince");
  // With both viewers on PATH, evince must be the one chosen; otherwise its arguments would never
  // appear.
  AddViewer("xdg-open");
  MessageLog log;
  EXPECT_TRUE(OpenHelpAtTopic(9));
  EXPECT_EQ(ViewerArguments("evince"), "--named-dest=Report Generation\n" + Manual() + "\n");
  EXPECT_TRUE(log.texts.empty());
}

TEST_F(HelpFixture, TopicOneGivesAnEmptyDestination) {
  AddManual();
  AddViewer("evince");
  EXPECT_TRUE(OpenHelpAtTopic(1));
  EXPECT_EQ(ViewerArguments("evince"), "--named-dest=\n" + Manual() + "\n");
}

TEST_F(HelpFixture, ViewersWithoutDestinationsGetTheManualAlone) {
  AddManual();
  AddViewer("xdg-open");
  EXPECT_TRUE(OpenHelpAtTopic(14));
  EXPECT_EQ(ViewerArguments("xdg-open"), Manual() + "\n");
  // For okular the destination follows the path after a "#", within a single argument. This checks
  // the list itself, without starting a viewer.
  EXPECT_EQ(PdfViewerArguments("/usr/bin/okular", "/p/m.pdf", "Limitations"),
            std::vector<std::string>{"/p/m.pdf#Limitations"});
}

TEST_F(HelpFixture, AMissingManualIsNamed) {
  AddViewer("evince");
  MessageLog log;
  EXPECT_FALSE(OpenHelpAtTopic(9));
  ASSERT_EQ(log.texts.size(), 1u);
  EXPECT_EQ(log.texts[0], "The Culvex Help PDF File Document was not found.\n" + Manual());
  // Read directly, because ViewerArguments would wait its full 5 s for a file that must not
  // appear.
  EXPECT_EQ(TestSupport::ReadWholeFile(m_bin.File("evince.args")), "");
}

TEST_F(HelpFixture, AMissingProgramFolderIsNamed) {
  // PATH holds no viewer here either, so the expected message also shows that the folder is
  // reported ahead of the missing viewer.
  xgSetApplicationPath("/nonexistent/korvane/");
  MessageLog log;
  EXPECT_FALSE(OpenHelpAtTopic(3));
  ASSERT_EQ(log.texts.size(), 1u);
  EXPECT_EQ(log.texts[0],
            "The path to the Culvex Help PDF File Document is invalid.\n"
            "/nonexistent/korvane/culvex.pdf");
}

TEST_F(HelpFixture, NoViewerSaysWhichViewersWereLookedFor) {
  AddManual();
  MessageLog log;
  EXPECT_FALSE(OpenHelpAtTopic(9));
  ASSERT_EQ(log.texts.size(), 1u);
  EXPECT_EQ(log.texts[0],
            "There is no association for PDF files with an executable file.  Make sure that you "
            "have installed a PDF viewer (evince, okular or xdg-open).");
}

TEST_F(HelpFixture, TheWholeManualMissingIsReportedButTheCallerGoesOn) {
  MessageLog log;
  // Topic -1 returns true even though the launch failed and a message was shown, unlike topics 3
  // and 9 above, which return false.
  EXPECT_TRUE(OpenHelpAtTopic(-1));
  ASSERT_EQ(log.texts.size(), 1u);
  EXPECT_EQ(log.texts[0], "Unable to launch " + Manual() +
                              ".  Make sure this document exists on your computer and that "
                              "you have installed a PDF viewer.");
}

/*
 * Tests the application at three depths: the command line parser alone, the built program launched
 * as a child process, and CKorvaneApp constructed inside the test, where window, message boxes and
 * project can be inspected. The arguments decide whether a start is a batch run, a verification
 * run or an interactive window, and each kind reports its result differently. The cases about
 * saving put a project into a temporary folder, run against it and read it back, so the file
 * itself shows what was written. The in-process cases share the static EKorvaneProject and stored
 * settings, so resets and the order of steps matter.
 */
#include "app/KorvaneApp.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <cmath>
#include <filesystem>

#include "app/CommandIds.h"
#include "app/KrvCommandLineInfo.h"
#include "app/MainFrame.h"
#include "app/MainWndPlacement.h"
#include "app/RecentFileList.h"
#include "core/KorvaneProject.h"
#include "core/ProfileStore.h"
#include "kit/EditorRegistry.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

// The output is standard output alone: QProcess keeps standard error in a channel of its own,
// which is not read here.
struct ProgramRun {
  int exitCode = 0;
  std::string output;
};

// Runs the program with the arguments (offscreen, with the test's private home).
ProgramRun RunProgram(const QStringList& arguments) {
  QProcess process;
  // The arguments go to the program as a list, without a shell, so a path that holds spaces
  // arrives as one argument.
  process.start(QStringLiteral(KORVANE_PROGRAM), arguments);
  // A program that cannot start, or that needs more than 120000 ms (two minutes), fails here.
  // ASSERT cannot be used in a function that returns a value, so the run is returned all the same
  // and its exit code then means little.
  EXPECT_TRUE(process.waitForFinished(120000));
  return {process.exitCode(), process.readAllStandardOutput().toStdString()};
}

// The value of the first card with the keyword in the project text.
double CardValue(const std::string& project, const std::string& keyword) {
  // The line break before and the space after keep the keyword from matching inside a longer one.
  // A card on the very first line would not be found, as no line break precedes it.
  const std::size_t at = project.find("\n" + keyword + " ");
  EXPECT_NE(at, std::string::npos) << keyword;
  // The offset steps over the line break and the keyword: in "\nDEPTH 1.5" found at 0, 0 + 5 + 1 =
  // 6 is the space, which stod skips before it reads 1.5 and stops at the line's end.
  return std::stod(project.substr(at + keyword.size() + 1));
}

// The working folder with its links resolved.
std::filesystem::path WorkingFolder() {
  // Expected paths are compared as text, so a working folder reached through a symbolic link has
  // to be spelled the resolved way.
  return std::filesystem::canonical(std::filesystem::current_path());
}

// Makes the folder the working folder while it lives.
class ScopedWorkingFolder {
 public:
  // The initializer list runs before the body, so the old folder is remembered before it is left.
  // If the new folder cannot be entered this throws, and the working folder stays as it was.
  explicit ScopedWorkingFolder(const std::string& folder)
      : m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~ScopedWorkingFolder() { std::filesystem::current_path(m_previous); }
  // A copy would switch the working folder back when it died, while the original was still in use.
  ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
  ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

 private:
  std::filesystem::path m_previous;
};

}  // namespace

TEST(CKrvCommandLineInfo, SwitchesAndParameters) {
  struct Case {
    std::vector<std::string> arguments;
    // The rows below fill these fields by position, so a field added between them shifts the
    // meaning of every row.
    bool save, openDialog, runAll, automation;
    std::string fileName;
    bool interactive;
  };
  // A switch is matched without regard to case and, for save, by how it begins: "/sx" saves, "/xs"
  // does not. Both batch switches imply saving, and the file name is simply the first parameter,
  // which for -OPEN_DLG is the index "2" and not the project.
  const Case cases[] = {
      {{"/s"}, true, false, false, false, "", true},
      {{"/S"}, true, false, false, false, "", true},
      {{"-Save"}, true, false, false, false, "", true},
      {{"/sx"}, true, false, false, false, "", true},
      {{"/xs"}, false, false, false, false, "", true},
      {{"-OPEN_DLG", "2", "1", "a.kvn"}, true, true, false, false, "2", false},
      {{"a.kvn", "-openrunsave"}, true, false, true, false, "a.kvn", false},
      {{"/AUTOMATION"}, false, false, false, true, "", false},
      // An absolute path is a path, not a switch.
      {{"/home/user/Route 9.kvn"}, false, false, false, false, "/home/user/Route 9.kvn", true},
  };
  for (const Case& test : cases) {
    CKrvCommandLineInfo info;
    info.ParseCommandLine(test.arguments);
    // Each check prints the row's first argument to tell the rows apart, so every row needs at
    // least one. EXPECT lets the later rows run after a failure.
    EXPECT_EQ(info.m_saveWithoutAsking, test.save) << test.arguments[0];
    EXPECT_EQ(info.m_batchOpenDialog, test.openDialog) << test.arguments[0];
    EXPECT_EQ(info.m_batchRunAll, test.runAll) << test.arguments[0];
    EXPECT_EQ(info.m_automation, test.automation) << test.arguments[0];
    EXPECT_EQ(info.m_fileName, test.fileName) << test.arguments[0];
    EXPECT_EQ(info.StartsInteractive(), test.interactive) << test.arguments[0];
  }
}

TEST(CKrvCommandLineInfo, BatchTokens) {
  CKrvCommandLineInfo openDialog;
  // The index is read leniently: " 2x" gives 2 despite the blank and the trailing letter. The
  // third parameter is the path, made absolute from the working folder, and a fourth is dropped
  // without an error.
  openDialog.ParseCommandLine({"-open_dlg", " 2x", "1", "a.kvn", "ignored"});
  BatchTokens tokens;
  ASSERT_TRUE(TakeBatchTokens(openDialog, tokens));
  EXPECT_EQ(tokens.calcIndex, 2);
  EXPECT_EQ(tokens.dialogKind, 1);
  EXPECT_EQ(tokens.path, (WorkingFolder() / "a.kvn").string());

  CKrvCommandLineInfo tooFew;
  // Two parameters are one short of index, kind and path. Only the return value is checked, as the
  // tokens still hold the values of the call before.
  tooFew.ParseCommandLine({"-open_dlg", "2", "1"});
  EXPECT_FALSE(TakeBatchTokens(tooFew, tokens));

  CKrvCommandLineInfo runAll;
  // Of the two names, the later one is the path that is run, although m_fileName takes the first
  // parameter.
  runAll.ParseCommandLine({"first.kvn", "-openrunsave", "last.kvn"});
  ASSERT_TRUE(TakeBatchTokens(runAll, tokens));
  EXPECT_EQ(tokens.path, (WorkingFolder() / "last.kvn").string());
  CKrvCommandLineInfo noPath;
  noPath.ParseCommandLine({"-openrunsave"});
  EXPECT_FALSE(TakeBatchTokens(noPath, tokens));
}

TEST(KorvaneProgram, OpenRunSaveRecomputesAndRewritesTheProject) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("ditch.kvn");
  std::filesystem::copy_file(TestSupport::TestDataPath("app/rectangular_channel.kvn"), path);
  const ProgramRun run = RunProgram({QStringLiteral("-openrunsave"), QString::fromStdString(path)});
  // A batch run that worked ends with 1, not 0; only the verification run uses 0 for success.
  EXPECT_EQ(run.exitCode, 1);
  const std::string saved = TestSupport::ReadWholeFile(path);
  ASSERT_NE(saved.find("ENDOFFILE"), std::string::npos);
  // Manning's equation (U.S. customary): Q = 1.486/n A R^(2/3) S^(1/2) for the
  // rectangle b = 10 ft, Q = 100 cfs, n = 0.013, S = 0.001 holds at the depth written.
  const double depth = CardValue(saved, "DEPTH");
  // A negative depth would make the radius negative, and std::pow of that with a fractional
  // exponent is not a number.
  ASSERT_GT(depth, 0.0);
  const double area = 10.0 * depth;
  // The radius is the area over the wetted perimeter, which is the bottom and two sides without
  // the open top. A depth of 2 ft would give 20 / (10 + 4), about 1.43 ft.
  const double radius = area / (10.0 + 2.0 * depth);
  const double flow = 1.486 / 0.013 * area * std::pow(radius, 2.0 / 3.0) * std::sqrt(0.001);
  // The flow may be off by half a percent, while the area below must agree closely, since it
  // follows from the depth by one multiplication.
  EXPECT_NEAR(flow, 100.0, 0.5);
  EXPECT_NEAR(CardValue(saved, "AREAOFFLOW"), area, 1e-3);
}

TEST(KorvaneProgram, OpenDialogPastTheCountWithoutASeriesFailsAndSavesNothing) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("ditch.kvn");
  std::filesystem::copy_file(TestSupport::TestDataPath("app/rectangular_channel.kvn"), path);
  const std::string before = TestSupport::ReadWholeFile(path);
  // The time is kept beside the text because a save that wrote the same bytes again would pass the
  // comparison of contents.
  const auto written = std::filesystem::last_write_time(path);
  const ProgramRun run = RunProgram({QStringLiteral("-open_dlg"), QStringLiteral("5"),
                                     QStringLiteral("0"), QString::fromStdString(path)});
  // A failed batch run returns -1 from ExitInstance, and a process keeps only the low eight bits
  // of its exit status, which makes it 255.
  EXPECT_EQ(run.exitCode, 255);
  EXPECT_EQ(TestSupport::ReadWholeFile(path), before);
  EXPECT_EQ(std::filesystem::last_write_time(path), written);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"ditch.kvn"});

  // Without a path the tokens are refused, and the run fails with the same code as one whose
  // analysis does not exist.
  EXPECT_EQ(
      RunProgram({QStringLiteral("-open_dlg"), QStringLiteral("2"), QStringLiteral("1")}).exitCode,
      255);
}

TEST(KorvaneProgram, BatchRunsNeverSaveOverAnIncompleteFile) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("cut.kvn");
  // The channel block is closed, but the text stops before the ENDOFFILE that a saved project
  // carries, so the file counts as incomplete.
  const std::string cut = "KORVANEPROJECT\nCHANNELCALC\nCHANNELNAME \"A\"\nENDCHANNELCALC\n";
  TestSupport::WriteWholeFile(path, cut);
  EXPECT_EQ(RunProgram({QStringLiteral("-openrunsave"), QString::fromStdString(path)}).exitCode,
            255);
  EXPECT_EQ(TestSupport::ReadWholeFile(path), cut);
  // A dialog kind without a dialog (a channel has none of kind 2) saves and ends with 1.
  std::filesystem::copy_file(TestSupport::TestDataPath("app/rectangular_channel.kvn"),
                             dir.File("ditch.kvn"));
  EXPECT_EQ(RunProgram({QStringLiteral("-open_dlg"), QStringLiteral("0"), QStringLiteral("2"),
                        QString::fromStdString(dir.File("ditch.kvn"))})
                .exitCode,
            1);
}

// Fewer analyses than the file states, or a block whose begin keyword is damaged: a save
// would make the loss final, so the dialog run saves nothing, whatever analysis it names.
TEST(KorvaneProgram, OpenDialogNeverSavesAFileReadWithProblems) {
  // The arguments are the ones that end with 1 for the intact project in the test above, so the
  // 255 here comes from the problems in the file and not from the index or the kind.
  for (const char* fixture : {"damaged/missing_analysis.kvn", "damaged/misspelt_block.kvn"}) {
    SCOPED_TRACE(fixture);
    TestSupport::TempDir dir;
    const std::string path = dir.File("ditch.kvn");
    std::filesystem::copy_file(TestSupport::TestDataPath(fixture), path);
    const std::string before = TestSupport::ReadWholeFile(path);
    EXPECT_EQ(RunProgram({QStringLiteral("-open_dlg"), QStringLiteral("0"), QStringLiteral("2"),
                          QString::fromStdString(path)})
                  .exitCode,
              255);
    EXPECT_EQ(TestSupport::ReadWholeFile(path), before);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"ditch.kvn"});
  }
}

TEST(KorvaneProgram, AutomationPrintsTheVerificationRun) {
  const ProgramRun run = RunProgram({QStringLiteral("-Automation")});
  // The program's output is attached to each check, so a failed verification shows its own report
  // in the test log.
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Running cxxtest tests"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("OK!"), std::string::npos) << run.output;
}

using KorvaneAppTest = ShellTest;

TEST_F(KorvaneAppTest, AutomationEndsNonZeroWhenAnAssertionFailed) {
  // The runner's result is folded into an exit code: 0 stays 0, and 3 becomes 1 rather than 3.
  for (const auto& [result, exitCode] : {std::pair{0, 0}, std::pair{3, 1}}) {
    CKorvaneApp app({"/Automation"});
    // The stand-alone runner lets the test force either result. The capture copies result under
    // its own name, because C++17 does not let a lambda capture a structured binding directly.
    app.SetVerificationRunner([result = result] { return result; });
    // False means there is no event loop to enter, here even when the verification passed, so the
    // outcome has to be taken from ExitInstance.
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.ExitInstance(), exitCode);
  }
}

TEST_F(KorvaneAppTest, TheSSwitchNeverSavesOverAFileThatFailedToRead) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("cut.kvn");
  const std::string cut = "KORVANEPROJECT\nWEIRCALC\nWEIRNAME \"W\"\n";
  TestSupport::WriteWholeFile(path, cut);
  {
    // No is the answer given to the question at closing. Despite /s the question must come, since
    // a silent save would replace the file with only the part that could be read.
    TestSupport::MessageCollector messages(ZovCalcs::MessageBox::kIdNo);
    CKorvaneApp app({"/s", path});
    app.SetShowMessageBoxes(false);
    ASSERT_TRUE(app.InitInstance());
    // The weir block is never closed, yet the analysis read so far is kept in the project, so
    // there is something a save could write.
    EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 1);
    EXPECT_EQ(app.MainFrame()->CloseProject(), CMainFrame::CloseResult::kClosed);
    // back() on an empty vector is undefined, so the test has to stop here if no box was shown.
    ASSERT_FALSE(messages.Messages().empty());
    EXPECT_EQ(messages.Messages().back().text,
              "Do you want to save the current project before exiting?");
  }
  // The app is gone by now, so a write made while it was being torn down would be noticed too.
  EXPECT_EQ(TestSupport::ReadWholeFile(path), cut);
}

TEST_F(KorvaneAppTest, TheSSwitchSavesAProjectThatWasReadWithoutAsking) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("ditch.kvn");
  std::filesystem::copy_file(TestSupport::TestDataPath("app/rectangular_channel.kvn"), path);
  TestSupport::MessageCollector noQuestion;
  CKorvaneApp app({"-S", path});
  app.SetShowMessageBoxes(false);
  ASSERT_TRUE(app.InitInstance());
  // The title is changed after InitInstance, which reads the file and would replace it. Finding
  // the new title on disk then proves that closing really saved.
  EKorvaneProject::SetTitle("Saved at close");
  EXPECT_EQ(app.MainFrame()->CloseProject(), CMainFrame::CloseResult::kClosed);
  EXPECT_TRUE(noQuestion.Messages().empty());
  EXPECT_NE(TestSupport::ReadWholeFile(path).find("\"Saved at close\""), std::string::npos);
}

TEST_F(KorvaneAppTest, OpenDialogWritesBackOnlyAfterOk) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("ditch.kvn");
  std::filesystem::copy_file(TestSupport::TestDataPath("app/rectangular_channel.kvn"), path);
  const std::string before = TestSupport::ReadWholeFile(path);
  // The refused pass has to come first: both passes use one file, and after the accepted one it no
  // longer equals the text read before.
  for (const bool ok : {false, true}) {
    std::vector<std::pair<int, int>> calls;
    // Stands in for the channel dialog and is registered anew in each pass, because it refers to
    // that pass's calls. Its return value plays the part of OK or Cancel.
    KorvaneEditors::RegisterEditor(ZovCalcs::CHANNEL,
                                   {{}, [&calls, ok](int index, int kind) {
                                      calls.emplace_back(index, kind);
                                      if (ok) {
                                        EKorvaneProject::GetCalcAt(index)->SetNotes("edited");
                                      }
                                      return ok;
                                    }});
    CKorvaneApp app({"-open_dlg", "0", "1", path});
    EXPECT_EQ(app.InitInstance(), ok);
    EXPECT_EQ(app.ExitInstance(), ok ? 1 : -1);
    // The index and the kind from the command line reach the editor unchanged, and it is opened
    // exactly once.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 1}}));
    const std::string after = TestSupport::ReadWholeFile(path);
    if (ok) {
      EXPECT_NE(after.find("\"edited\""), std::string::npos);
    } else {
      EXPECT_EQ(after, before);
    }
    // The project is static and outlives the app object, so without this the second pass would
    // start with the analyses of the first.
    EKorvaneProject::ResetAll();
  }
}

// The batch runs and the verification run never show the window: they build none of it,
// yet save as before; an interactive start builds all of it, at the first start's size.
TEST_F(KorvaneAppTest, OnlyAnInteractiveStartBuildsTheWindow) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("ditch.kvn");
  std::filesystem::copy_file(TestSupport::TestDataPath("app/rectangular_channel.kvn"), path);
  // Removing the group drops everything stored under it, so no remembered placement can override
  // the first start's size checked at the end.
  QSettings(QStringLiteral("Osgard"), QStringLiteral("Korvane")).remove(QStringLiteral("Settings"));
  {
    CKorvaneApp app({"-openrunsave", path});
    // A batch run that worked returns true as an interactive start does, so the return value alone
    // does not tell whether there is a window to show; IsInteractive does.
    EXPECT_TRUE(app.InitInstance());
    EXPECT_EQ(app.ExitInstance(), 1);
    EXPECT_FALSE(app.IsInteractive());
    EXPECT_EQ(app.MainFrame()->TreeBar(), nullptr);
    EXPECT_EQ(app.MainFrame()->Action(CommandId::kFileSave), nullptr);
    EXPECT_TRUE(app.MainFrame()->findChildren<QToolBar*>().isEmpty());
    EXPECT_FALSE(app.MainFrame()->isVisible());
    EXPECT_NE(TestSupport::ReadWholeFile(path).find("ENDOFFILE"), std::string::npos);
  }
  {
    CKorvaneApp app({"/Automation"});
    app.SetVerificationRunner([] { return 0; });
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.MainFrame()->TreeBar(), nullptr);
  }
  TestSupport::MessageCollector noQuestion;
  CKorvaneApp app({path});
  app.SetShowMessageBoxes(false);
  ASSERT_TRUE(app.InitInstance());
  CMainFrame& frame = *app.MainFrame();
  ASSERT_NE(frame.TreeBar(), nullptr);
  EXPECT_NE(frame.Action(CommandId::kFileSave), nullptr);
  EXPECT_EQ(frame.findChildren<QToolBar*>().size(), 3);
  EXPECT_TRUE(frame.isVisible());
  // The expected rectangle is worked out from the free area of the screen the window is on, so the
  // check holds for any screen size.
  EXPECT_EQ(frame.geometry(), FirstStartRect(frame.screen()->availableGeometry()));
  SaveScreenshot(frame, "main_frame_first_start.png");
}

// A profile database read with problems is named in a box of the window's start, which
// names the copy kept of it.
TEST_F(KorvaneAppTest, AnInteractiveStartShowsTheDatabasesProblemsInABox) {
  std::filesystem::create_directories(ProfileStore::GetDatabaseFolder());
  TestSupport::WriteWholeFile(DatabaseFile(), "DATABASE\nDEFAULTPROFILE x\nENDDATABASE\n");
  std::vector<std::string> shown;
  QTimer answerer;
  // The box is modal and InitInstance does not return until it is closed, so the answer has to
  // come from a timer that fires inside the box's own event loop. Without it the test would hang.
  QObject::connect(&answerer, &QTimer::timeout, [&shown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown.push_back(box->text().toStdString());
      SaveScreenshot(*box, "database_read_with_problems.png");
      box->done(QMessageBox::Ok);
    }
  });
  // The timer repeats every 10 ms until stopped, so a second box would be answered as well and
  // then show up in the count below.
  answerer.start(10);
  CKorvaneApp app({});
  ASSERT_TRUE(app.InitInstance());
  answerer.stop();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "The profile database " + DatabaseFile() +
                          " was read with problems:\n- Line 2: The card DEFAULTPROFILE holds "
                          "\"x\", which is not a number; 0 was used.\nThe profiles read from it "
                          "are kept; before the profiles are next saved, the file as it was read "
                          "will be kept as " +
                          DatabaseFile() + ".read-with-problems.");
}

// Started as "korvane ../other/ditch.kvn" from another folder, the project knows its
// file by its absolute path as after File Open: Save writes that file without a
// question and nothing else, and the recent files hold the absolute path.
TEST_F(KorvaneAppTest, SaveWritesTheFileOpenedByARelativeCommandLinePath) {
  TestSupport::TempDir dir;
  std::filesystem::create_directory(dir.File("work"));
  std::filesystem::create_directory(dir.File("other"));
  const std::string path = dir.File("other/ditch.kvn");
  std::filesystem::copy_file(TestSupport::TestDataPath("app/rectangular_channel.kvn"), path);
  // canonical needs an existing file, so it comes after the copy. It resolves "..", and links,
  // which is the form the project and the recent files are expected to hold.
  const std::string absolutePath = std::filesystem::canonical(path).string();
  {
    // Declared before the app and therefore destroyed after it, so the app spends its whole life
    // in this folder.
    const ScopedWorkingFolder work(dir.File("work"));
    TestSupport::MessageCollector noQuestion;
    CKorvaneApp app({"../other/ditch.kvn"});
    app.SetShowMessageBoxes(false);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(EKorvaneProject::GetPath(), absolutePath);
    // Without a known file, Save would open the Save As dialog in the working folder.
    ASSERT_TRUE(EKorvaneProject::IsFileKnown());
    EKorvaneProject::SetTitle("Saved with Ctrl+S");
    EXPECT_TRUE(app.MainFrame()->FileSave());
    EXPECT_TRUE(noQuestion.Messages().empty());
    const std::vector<std::string> recent = CRecentFileList().Paths();
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent.front(), absolutePath);
  }
  EXPECT_NE(TestSupport::ReadWholeFile(path).find("\"Saved with Ctrl+S\""), std::string::npos);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"other", "work"}));
  EXPECT_TRUE(std::filesystem::is_empty(dir.File("work")));
  std::vector<std::string> beside;
  // Entries gives just the top level of the temporary folder, so the subfolder is listed here. The
  // iterator's order is unspecified, which does not matter when one name is expected.
  for (const auto& entry : std::filesystem::directory_iterator(dir.File("other"))) {
    beside.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(beside, std::vector<std::string>{"ditch.kvn"});
}

// The batch runs save the project they are given, but the recent files (shared with a window
// that may be running) stay the user's: neither run adds its file.
TEST_F(KorvaneAppTest, ABatchRunLeavesTheRecentFilesAsTheyWere) {
  TestSupport::TempDir dir;
  const std::string opened = dir.File("opened.kvn");
  const std::string batch = dir.File("batch.kvn");
  for (const std::string& path : {opened, batch}) {
    std::filesystem::copy_file(TestSupport::TestDataPath("app/rectangular_channel.kvn"), path);
  }
  // With a known path in front, a run that added its own file would change the list visibly.
  CRecentFileList().Add(opened);
  const std::vector<std::string> before = CRecentFileList().Paths();
  ASSERT_EQ(before.front(), opened);
  const TestSupport::MessageCollector quiet;
  EXPECT_EQ(RunBatchHere({"-openrunsave", batch}), 1);
  EXPECT_EQ(RunBatchHere({"-open_dlg", "0", "3", batch}), 1);
  EXPECT_NE(TestSupport::ReadWholeFile(batch).find("ENDOFFILE"), std::string::npos);
  EXPECT_EQ(CRecentFileList().Paths(), before);
}

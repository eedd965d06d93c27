/*
 * Drives the real main window through its actions, tree, selectors, menus and dialogs, then checks
 * the project, the profile database and the files on disk. The project and the profile database
 * are reached through static functions, so windows in one test share them and what one window
 * leaves behind is seen by the next unless it is reset. A MessageCollector answers message boxes
 * with one fixed button and records their text, while a ScopedMessageSink lets a test show the
 * real box. Answers for a modal dialog are queued before the action that opens it, because that
 * action does not return until the dialog has closed.
 */
#include "app/MainFrame.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "app/AnalysisCommands.h"
#include "app/CommandIds.h"
#include "app/MessageBoxSink.h"
#include "app/ProjectNotesDlg.h"
#include "app/RecentFileList.h"
#include "app/TreeBar.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/profiles/ui/DlgKrvProfile.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/ZovCalcs.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/PlotInterface.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestCalculators.h"
#include "tests/common/TestSupport.h"
#include "tests/tavikutil/PlotTestSupport.h"

using KorvaneProject::EKorvaneProject;
using TestSupport::MessageCollector;
namespace MessageBox = ZovCalcs::MessageBox;

using MainFrameTest = ShellTest;

TEST_F(MainFrameTest, NewAddRenameDuplicateDeleteSaveAsAndReopenKeepTheTree) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("Culverts.kvn");
  CMainFrame frame;
  EXPECT_EQ(ProjectTreeLabels(frame), std::vector<std::string>{"Project - Untitled"});

  // No editor answers here: each New command adds its analysis under the default name of its kind
  // and makes it the current one, so after two commands the current index is 1.
  frame.Action(CommandId::kNewChannel)->trigger();
  frame.Action(CommandId::kNewWeir)->trigger();
  EXPECT_EQ(ProjectTreeLabels(frame),
            (std::vector<std::string>{"Project - Untitled", "Channel Analysis", "Weir Analysis"}));
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), 1);

  // The user edits the first label, as the tree's label editor does.
  frame.TreeBar()->CalcItem(0)->setText(0, QStringLiteral("Ditch at station 12+50"));
  EXPECT_EQ(EKorvaneProject::GetCalcAt(0)->GetName(), "Ditch at station 12+50");
  // The root item stands for the project itself, so its label is written back as the project's
  // title and not as an analysis name.
  frame.TreeBar()->RootItem()->setText(0, QStringLiteral("Route 9"));
  EXPECT_EQ(EKorvaneProject::GetTitle(), "Route 9");

  // Duplicate works on the current analysis, which follows the tree's selection. Without this step
  // the weir at index 1 would be copied.
  frame.TreeBar()->Tree()->setCurrentItem(frame.TreeBar()->CalcItem(0));
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), 0);
  frame.Action(CommandId::kDuplicateCalc)->trigger();
  // The copy goes to the end, giving ditch, weir, ditch. The weir is therefore still at index 1,
  // and deleting it leaves the ditch and its copy.
  frame.TreeBar()->Tree()->setCurrentItem(frame.TreeBar()->CalcItem(1));
  DeleteSelectedAnalysis(frame);
  const std::vector<std::string> expected = {"Route 9", "Ditch at station 12+50",
                                             "Ditch at station 12+50"};
  EXPECT_EQ(ProjectTreeLabels(frame), expected);
  // The copy shares the name, so the GUID is what tells the two analyses apart. A duplicate must
  // get its own.
  EXPECT_NE(EKorvaneProject::GetCalcAt(0)->GetGuid(), EKorvaneProject::GetCalcAt(1)->GetGuid());

  // The choice is queued first, since FileSaveAs blocks inside the file dialog until it is
  // answered.
  ChooseInNextFileDialog(path);
  ASSERT_TRUE(frame.FileSaveAs());
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_TRUE(EKorvaneProject::IsFileKnown());

  {
    MessageCollector none;
    frame.Action(CommandId::kFileNew)->trigger();
    // Saved just now: there is nothing to save, so nothing is asked.
    EXPECT_TRUE(none.Messages().empty());
  }
  EXPECT_EQ(ProjectTreeLabels(frame), std::vector<std::string>{"Project - Untitled"});
  // New must also forget the old path as a known file, or the next Save would write the empty
  // project over Culverts.kvn.
  EXPECT_FALSE(EKorvaneProject::IsFileKnown());

  // Reading the file back has to give the same labels in the same order, the title included, and
  // makes the path known again.
  ChooseInNextFileDialog(path);
  frame.Action(CommandId::kFileOpen)->trigger();
  EXPECT_EQ(ProjectTreeLabels(frame), expected);
  EXPECT_EQ(EKorvaneProject::GetPath(), path);
  EXPECT_TRUE(EKorvaneProject::IsFileKnown());
}

TEST_F(MainFrameTest, TheTreeFollowsAnalysesThatADialogAddsOrDeletes) {
  CMainFrame frame;
  frame.AddCalc(ZovCalcs::CHANNEL);
  // As a dialog that makes a new source for itself does.
  EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  // The weir was added to the project and not through the window, so the tree can only have
  // learned of it from the project. The new analysis is also selected, as it is after a menu
  // command.
  EXPECT_EQ(ProjectTreeLabels(frame),
            (std::vector<std::string>{"Project - Untitled", "Channel Analysis", "Weir Analysis"}));
  EXPECT_EQ(frame.TreeBar()->Tree()->currentItem(), frame.TreeBar()->CalcItem(1));

  // Deleting the last analysis selects the one before it.
  DeleteSelectedAnalysis(frame);
  EXPECT_EQ(ProjectTreeLabels(frame),
            (std::vector<std::string>{"Project - Untitled", "Channel Analysis"}));
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), 0);
  EXPECT_EQ(frame.TreeBar()->Tree()->currentItem(), frame.TreeBar()->CalcItem(0));

  // This deletes through the project directly, without the command's question, and the tree still
  // has to drop the item.
  EKorvaneProject::DeleteCalc(0);
  EXPECT_EQ(ProjectTreeLabels(frame), std::vector<std::string>{"Project - Untitled"});
}

TEST_F(MainFrameTest, OpenReplacesTheProjectAndACancelledOpenChangesNothing) {
  TestSupport::TempDir dir;
  const std::string other = dir.File("other.kvn");
  {
    // This window only produces the second project file, holding one curb analysis. The project
    // outlives the window, so it is emptied before the scope ends and the next window starts with
    // none.
    CMainFrame frame;
    frame.AddCalc(ZovCalcs::CURB);
    EKorvaneProject::SaveFile(other);
    // Answers the question that DeleteAllData asks before it deletes.
    MessageCollector yes(MessageBox::kIdYes);
    frame.DeleteAllData();
  }
  CMainFrame frame;
  frame.AddCalc(ZovCalcs::CHANNEL);
  {
    // The channel has not been saved, so opening another file asks first. Cancel makes OpenProject
    // return false and leaves the channel in place.
    MessageCollector cancel(MessageBox::kIdCancel);
    EXPECT_FALSE(frame.OpenProject(other));
  }
  EXPECT_EQ(ProjectTreeLabels(frame),
            (std::vector<std::string>{"Project - Untitled", "Channel Analysis"}));
  {
    // No discards the unsaved channel and lets the opening go on.
    MessageCollector no(MessageBox::kIdNo);
    EXPECT_TRUE(frame.OpenProject(other));
  }
  // The opened file's analyses replace the old ones; nothing is appended.
  EXPECT_EQ(ProjectTreeLabels(frame),
            (std::vector<std::string>{"Project - Untitled", "Curb and Gutter Analysis"}));

  // No notes.txt was ever written, yet the message is about its type. A refused file must leave
  // the project opened before, and its path, as they were.
  MessageCollector messages;
  EXPECT_FALSE(frame.OpenProject(dir.File("notes.txt")));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Error reading file: filetype not recognized " + dir.File("notes.txt"));
  EXPECT_EQ(EKorvaneProject::GetPath(), other);
}

TEST_F(MainFrameTest, AnIncompleteFileIsReadButNeverBecomesTheSavePath) {
  TestSupport::TempDir dir;
  // The upper-case extension is deliberate: the file is still taken as a project, as the analysis
  // read from it below shows.
  const std::string cut = dir.File("cut.KVN");
  // The text stops inside the channel block, so the reader meets the end of the file before the
  // block is complete.
  TestSupport::WriteWholeFile(cut,
                              "KORVANEPROJECT\nTITLE \"Cut\"\nCHANNELCALC\nCHANNELNAME \"A\"\n");
  CMainFrame frame;
  MessageCollector messages;
  // OpenProject reports failure although one analysis was read. The path stays empty so that a
  // later Save cannot replace the longer original with the part that was read.
  EXPECT_FALSE(frame.OpenProject(cut));
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 1);
  EXPECT_EQ(EKorvaneProject::GetPath(), "");
  EXPECT_FALSE(EKorvaneProject::IsFileKnown());
  EXPECT_EQ(TestSupport::ReadWholeFile(cut),
            "KORVANEPROJECT\nTITLE \"Cut\"\nCHANNELCALC\nCHANNELNAME \"A\"\n");
}

namespace {

// Opens a copy at the path of a project whose first block's begin keyword is damaged; its
// read says so in one message.
void OpenMisspeltCopy(CMainFrame& frame, const std::string& path) {
  // Works on a copy, because the tests that call this go on to save, which would otherwise rewrite
  // the shared test data.
  TestSupport::WriteWholeFile(
      path, TestSupport::ReadWholeFile(TestSupport::TestDataPath("damaged/misspelt_block.kvn")));
  MessageCollector told;
  // A failed ASSERT returns from this helper only. Callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE so that their own test stops as well.
  ASSERT_TRUE(frame.OpenProject(path));
  ASSERT_EQ(told.Messages().size(), 1u);
}

}  // namespace

// A file read with problems (a block whose begin keyword is damaged) stays the save path, but
// the first Save asks before replacing it, Cancel being the default; a confirmed save ends the
// asking.
TEST_F(MainFrameTest, TheFirstSaveAfterAReadWithProblemsAsksFirst) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("misspelt.kvn");
  CMainFrame frame;
  ASSERT_NO_FATAL_FAILURE(OpenMisspeltCopy(frame, path));
  const std::string before = TestSupport::ReadWholeFile(path);
  EXPECT_EQ(EKorvaneProject::GetPath(), path);
  EXPECT_TRUE(EKorvaneProject::IsFileKnown());
  {
    MessageCollector cancel(MessageBox::kIdCancel);
    EXPECT_FALSE(frame.FileSave());
    ASSERT_EQ(cancel.Messages().size(), 1u);
    EXPECT_EQ(cancel.Messages()[0].text,
              "The project file " + path +
                  " was read with problems (listed when it was opened). Saving replaces the file "
                  "with what was read.");
    // The buttons count in the order Save, Save As, Cancel, so the third one as default means that
    // a stray Enter does not replace the file.
    EXPECT_EQ(cancel.Messages()[0].type, MessageBox::kSaveSaveAsCancel | MessageBox::kIconWarning |
                                             MessageBox::kDefaultButton3);
  }
  EXPECT_EQ(TestSupport::ReadWholeFile(path), before);
  {
    // In this box the Yes id stands for Save, so FileSave goes on and writes to the same path.
    MessageCollector save(MessageBox::kIdYes);
    EXPECT_TRUE(frame.FileSave());
    EXPECT_EQ(save.Messages().size(), 1u);
  }
  // The block was kept as it stood.
  EXPECT_EQ(TestSupport::CountOccurrences(TestSupport::ReadWholeFile(path), "CHANELCALC\n"), 1u);
  // The confirmed save cleared the mark left by the damaged read, so the same call now writes
  // without a question.
  MessageCollector none;
  EXPECT_TRUE(frame.FileSave());
  EXPECT_TRUE(none.Messages().empty());
}

// The question's box: Save, Save As… and Cancel, Cancel the default; Save As… saves to the
// path chosen and leaves the file that was read as it stood.
TEST_F(MainFrameTest, TheSaveQuestionOffersSaveAsAndDefaultsToCancel) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("misspelt.kvn");
  const std::string other = dir.File("mended.kvn");
  CMainFrame frame;
  ASSERT_NO_FATAL_FAILURE(OpenMisspeltCopy(frame, path));
  const std::string before = TestSupport::ReadWholeFile(path);
  // The damaged block is greyed in the tree under its name.
  const QTreeWidgetItem* damaged = frame.TreeBar()->CalcItem(0);
  ASSERT_NE(damaged, nullptr);
  EXPECT_EQ(damaged->text(0).toStdString(), "Misspelt ditch");
  // The disabled text colour of the tree's own palette is compared, so the check holds under
  // whatever style or theme the test runs with.
  EXPECT_EQ(damaged->foreground(0),
            frame.TreeBar()->Tree()->palette().brush(QPalette::Disabled, QPalette::Text));
  EXPECT_EQ(damaged->toolTip(0).toStdString(),
            "Its block is damaged: it cannot be opened until its first line is mended in the file");
  // Messages go to the real message box here and not to a collector, because the test needs its
  // buttons and its default button.
  const ZovCalcs::ScopedMessageSink boxes([](const std::string& text, unsigned type, unsigned) {
    return ShowMessageBoxWidget(text, type);
  });
  std::vector<std::string> buttons;
  bool cancelIsDefault = false;
  // The handler runs while FileSave is still waiting below. Capturing locals by reference is sound
  // because FileSave returns before they go out of scope.
  AnswerNextDialog([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr);
    box->grab().save(QCoreApplication::applicationDirPath() +
                     QStringLiteral("/read_with_problems_question.png"));
    QAbstractButton* saveAs = nullptr;
    for (QAbstractButton* button : box->buttons()) {
      // The mnemonic mark is removed because a style or platform may put one into a standard
      // button's text, which would upset the comparison of labels.
      buttons.push_back(button->text().remove(QLatin1Char('&')).toStdString());
      if (button->text() == QStringLiteral("Save As\u2026")) {
        saveAs = button;
      }
    }
    cancelIsDefault = box->defaultButton() == box->button(QMessageBox::Cancel);
    ASSERT_NE(saveAs, nullptr);
    // Queued before the click, because Save As leads on to the file dialog and nothing could
    // answer it afterwards.
    ChooseInNextFileDialog(other);
    saveAs->click();
  });
  EXPECT_TRUE(frame.FileSave());
  // QMessageBox lays its buttons out in the order of the platform, so the labels are sorted and
  // only the set of them is compared.
  std::sort(buttons.begin(), buttons.end());
  EXPECT_EQ(buttons, (std::vector<std::string>{"Cancel", "Save", "Save As\u2026"}));
  EXPECT_TRUE(cancelIsDefault);
  EXPECT_EQ(TestSupport::ReadWholeFile(path), before);
  // After Save As the new file is the project's path and the problem mark is gone, so a further
  // Save goes to mended.kvn. The file that was read keeps its bytes.
  EXPECT_EQ(EKorvaneProject::GetPath(), other);
  EXPECT_EQ(TestSupport::CountOccurrences(TestSupport::ReadWholeFile(other), "CHANELCALC\n"), 1u);
  EXPECT_FALSE(EKorvaneProject::WasReadWithProblems());
}

TEST_F(MainFrameTest, ClosingAsksToSaveAProjectWithAnalyses) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("close.kvn");
  CMainFrame frame;
  frame.show();
  {
    // A project that was never touched has nothing to lose, so closing it asks nothing.
    MessageCollector none;
    EXPECT_EQ(frame.CloseProject(), CMainFrame::CloseResult::kClosed);
    EXPECT_TRUE(none.Messages().empty());
  }
  CMainFrame second;
  second.show();
  second.AddCalc(ZovCalcs::WEIR);
  {
    MessageCollector cancel(MessageBox::kIdCancel);
    // QWidget::close returns false when the window refuses to close, which is how the Cancel
    // answer shows here.
    EXPECT_FALSE(second.close());
    ASSERT_EQ(cancel.Messages().size(), 1u);
    EXPECT_EQ(cancel.Messages()[0].text, "Do you want to save the current project before exiting?");
    EXPECT_EQ(cancel.Messages()[0].type, MessageBox::kYesNoCancel | MessageBox::kIconQuestion);
  }
  EXPECT_TRUE(second.isVisible());
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 1);
  // With a known path, the Yes answer below saves straight to it. Otherwise the save would need a
  // file dialog, which nothing here answers.
  EKorvaneProject::SetPath(path);
  EKorvaneProject::SetFileKnown(true);
  {
    MessageCollector yes(MessageBox::kIdYes);
    EXPECT_TRUE(second.close());
  }
  EXPECT_NE(TestSupport::ReadWholeFile(path).find("WEIRCALC"), std::string::npos);
  // Closing also empties the shared project, so the analysis is gone from memory once it is in the
  // file.
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 0);
}

// Exit asks only when a save would write something other than what was last opened or
// saved: right after a save it asks nothing, after a change it asks again.
TEST_F(MainFrameTest, ExitAsksNothingRightAfterASaveAndAsksAfterAChange) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("saved.kvn");
  {
    CMainFrame frame;
    frame.show();
    frame.AddCalc(ZovCalcs::WEIR);
    EKorvaneProject::SetPath(path);
    EKorvaneProject::SetFileKnown(true);
    ASSERT_TRUE(frame.FileSave());
    MessageCollector none;
    EXPECT_TRUE(frame.close());
    // The streamed text is evaluated only when the check fails, so element 0 is not read from an
    // empty list.
    EXPECT_TRUE(none.Messages().empty()) << none.Messages()[0].text;
  }
  CMainFrame reopened;
  reopened.show();
  ASSERT_TRUE(reopened.OpenProject(path));
  {
    MessageCollector none;
    EXPECT_EQ(reopened.CloseProject(), CMainFrame::CloseResult::kClosed);
    EXPECT_TRUE(none.Messages().empty());
  }
  CMainFrame changed;
  changed.show();
  ASSERT_TRUE(changed.OpenProject(path));
  // Changing the title alone is enough to make the question come back, though the analyses are the
  // same as in the file.
  EKorvaneProject::SetTitle("Route 12 ditch");
  MessageCollector cancel(MessageBox::kIdCancel);
  EXPECT_FALSE(changed.close());
  ASSERT_EQ(cancel.Messages().size(), 1u);
  EXPECT_EQ(cancel.Messages()[0].text, "Do you want to save the current project before exiting?");
}

// A project without analyses is still a project: notes typed into a new one, or the deletion
// of the only analysis of an opened one, are asked about at Exit, New and Open, as any change
// is; once saved, nothing is asked.
TEST_F(MainFrameTest, ExitNewAndOpenAskAboutAChangeToAProjectWithoutAnalyses) {
  TestSupport::TempDir dir;
  const std::string oneWeir = dir.File("one_weir.kvn");
  const std::string other = dir.File("other.kvn");
  {
    // Prepares two files, one with a single weir and one with no analyses. ResetAll then clears
    // the path and contents, so the pairs tested below do not start from this setup.
    CMainFrame frame;
    frame.AddCalc(ZovCalcs::WEIR);
    ASSERT_TRUE(EKorvaneProject::SaveFile(oneWeir));
    EKorvaneProject::DeleteAllCalcs();
    ASSERT_TRUE(EKorvaneProject::SaveFile(other));
    EKorvaneProject::ResetAll();
  }
  // One way to change a project so that it ends up without analyses. It takes the window as an
  // argument because a new window is made for each pair.
  struct Change {
    const char* name;
    std::function<void(CMainFrame&)> make;
  };
  const Change changes[] = {
      {"notes typed into a new project",
       [](CMainFrame& frame) {
         // New is run first so that the notes go into a fresh project, and the dialog's answer is
         // queued before the Notes command that opens it.
         frame.Action(CommandId::kFileNew)->trigger();
         AnswerNextDialog([](QWidget* dialog) {
           auto* notes = qobject_cast<QPlainTextEdit*>(
               FindControl(dialog, projectNotes::CDlgProjectNotes::kNotesId));
           ASSERT_NE(notes, nullptr);
           notes->setPlainText(QStringLiteral("Culverts under Route 9, surveyed in May."));
           PressButton(*dialog, QDialogButtonBox::Ok);
         });
         frame.Action(CommandId::kNotes)->trigger();
         ASSERT_EQ(EKorvaneProject::GetNotes(), "Culverts under Route 9, surveyed in May.");
       }},
      {"the only analysis deleted",
       [&oneWeir](CMainFrame& frame) {
         ASSERT_TRUE(frame.OpenProject(oneWeir));
         frame.TreeBar()->Tree()->setCurrentItem(frame.TreeBar()->CalcItem(0));
         DeleteSelectedAnalysis(frame);
         ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 0);
       }},
  };
  // One command that would drop the project, with the question it must ask. Exit has its own
  // wording, while New and Open share theirs.
  struct Command {
    const char* name;
    const char* question;
    std::function<void(CMainFrame&)> run;
  };
  const Command commands[] = {
      {"Exit", "Do you want to save the current project before exiting?",
       [](CMainFrame& frame) { frame.close(); }},
      {"New", "Do you want to save the current project?",
       [](CMainFrame& frame) { frame.Action(CommandId::kFileNew)->trigger(); }},
      {"Open", "Do you want to save the current project?",
       [&other](CMainFrame& frame) {
         // This stays unused while the question is answered with Cancel. On the second run, after
         // the save, it gives the file dialog its path.
         ChooseInNextFileDialog(other);
         frame.Action(CommandId::kFileOpen)->trigger();
       }},
  };
  // Two changes times three commands give six pairs. SCOPED_TRACE names the pair in any failure,
  // since they share the same lines.
  for (const Change& change : changes) {
    for (const Command& command : commands) {
      SCOPED_TRACE(std::string(change.name) + ", then " + command.name);
      CMainFrame frame;
      frame.show();
      change.make(frame);
      // The project's text is kept so that the check after Cancel covers everything written in it,
      // notes included, and not just the number of analyses.
      const std::string changed = EKorvaneProject::ProjectText();
      {
        MessageCollector cancel(MessageBox::kIdCancel);
        command.run(frame);
        ASSERT_EQ(cancel.Messages().size(), 1u);
        EXPECT_EQ(cancel.Messages()[0].text, command.question);
      }
      // Cancelled: the change is still there.
      EXPECT_TRUE(frame.isVisible());
      EXPECT_EQ(EKorvaneProject::ProjectText(), changed);
      // A known path lets FileSave write without a file dialog. Running the same command again
      // must then ask nothing.
      EKorvaneProject::SetPath(dir.File("changed.kvn"));
      EKorvaneProject::SetFileKnown(true);
      ASSERT_TRUE(frame.FileSave());
      MessageCollector none;
      command.run(frame);
      EXPECT_TRUE(none.Messages().empty()) << none.Messages()[0].text;
      // New and Open leave the window open, so it is closed here, and the project is reset so that
      // the next pair does not inherit its path or contents.
      frame.close();
      EKorvaneProject::ResetAll();
    }
  }
}

TEST_F(MainFrameTest, AFailedSaveAtCloseKeepsTheProject) {
  CMainFrame frame;
  frame.show();
  frame.AddCalc(ZovCalcs::CHANNEL);
  // The folder does not exist, so the write that the Yes answer starts must fail.
  EKorvaneProject::SetPath("/nonexistent-folder/project.kvn");
  EKorvaneProject::SetFileKnown(true);
  MessageCollector yes(MessageBox::kIdYes);
  EXPECT_FALSE(frame.close());
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 1);
  // The first message is the question and the second the write error. A failed save counts as a
  // refusal to close, so the window and the analysis stay.
  ASSERT_EQ(yes.Messages().size(), 2u);
  // A search backwards from position 0 can match only at the start, so a result of 0 means the
  // message begins with this text whatever path or reason follows.
  EXPECT_EQ(yes.Messages()[1].text.rfind("Error writing file", 0), 0u);
}

TEST_F(MainFrameTest, EditCommandsWithoutAnEditorAreDisabled) {
  // Editors are registered apart from the kinds of analysis. With them cleared, the kinds can
  // still be created but have nothing to edit them with.
  KorvaneEditors::ClearEditors();
  TestSupport::RegisterKindWithoutFactory(ZovCalcs::DITCHINLET);
  CMainFrame frame;
  // Kinds this build cannot make are disabled; those it can are enabled.
  EXPECT_TRUE(frame.Action(CommandId::kNewChannel)->isEnabled());
  EXPECT_TRUE(frame.Action(CommandId::kNewBridgeScour)->isEnabled());
  EXPECT_FALSE(frame.Action(CommandId::kNewDitchInlet)->isEnabled());
  // Checks every command against the registry: its New action is enabled exactly when the kind has
  // a factory, so a kind added later is covered without a change here.
  for (const AnalysisCommand& command : AnalysisCommands()) {
    const ZovCalcs::CalculatorTypeEntry* entry = ZovCalcs::FindCalculatorType(command.typeId);
    EXPECT_EQ(frame.Action(command.newCommand)->isEnabled(), static_cast<bool>(entry->factory))
        << command.newText;
  }
  frame.AddCalc(ZovCalcs::CHANNEL);
  // A channel is selected, yet both edit commands are off because no editor is registered. Notes
  // and Delete need no editor and stay on.
  EXPECT_FALSE(frame.Action(CommandId::kEditData)->isEnabled());
  EXPECT_FALSE(frame.Action(CommandId::kChannelData)->isEnabled());
  EXPECT_TRUE(frame.Action(CommandId::kNotes)->isEnabled());
  EXPECT_TRUE(frame.Action(CommandId::kDeleteCalc)->isEnabled());
  // The report generator went with the editors.
  EXPECT_FALSE(frame.Action(CommandId::kCreateReport)->isEnabled());
  // With the root selected there is no analysis to delete, but the notes belong to the project and
  // stay available.
  frame.TreeBar()->Tree()->setCurrentItem(frame.TreeBar()->RootItem());
  EXPECT_FALSE(frame.Action(CommandId::kDeleteCalc)->isEnabled());
  EXPECT_TRUE(frame.Action(CommandId::kNotes)->isEnabled());
}

TEST_F(MainFrameTest, AnalysesOfKindsNotBuiltAreGreyedAndNotEditable) {
  TestSupport::RegisterKindWithoutFactory(ZovCalcs::DITCHINLET);
  CMainFrame frame;
  MessageCollector messages;
  // The first block is of the kind registered without a factory, so a placeholder keeps its
  // position in the list and in the tree.
  frame.OpenProject(TestSupport::TestDataPath("unregistered_blocks.kvn"));
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 2);
  QTreeWidgetItem* placeholder = frame.TreeBar()->CalcItem(0);
  EXPECT_EQ(placeholder->text(0), QStringLiteral("Median/Ditch Drop-Inlet Analysis"));
  // Without the editable flag the tree offers no label editor, so a placeholder cannot be renamed.
  // Deleting it is still allowed below.
  EXPECT_FALSE(placeholder->flags() & Qt::ItemIsEditable);
  EXPECT_EQ(placeholder->foreground(0).color(),
            frame.TreeBar()->Tree()->palette().color(QPalette::Disabled, QPalette::Text));
  frame.TreeBar()->Tree()->setCurrentItem(placeholder);
  EXPECT_FALSE(frame.Action(CommandId::kEditData)->isEnabled());
  EXPECT_FALSE(frame.Action(CommandId::kNotes)->isEnabled());
  EXPECT_TRUE(frame.Action(CommandId::kDeleteCalc)->isEnabled());
}

TEST_F(MainFrameTest, RefillingTheUnitsSelectorMarksNothingChanged) {
  CMainFrame frame;
  EXPECT_FALSE(ProfileDatabase::HaveProfilesChanged());
  // The change comes from the project, as when a file is opened. The selector must follow it
  // without treating its own refill as a choice by the user, which would mark the database
  // changed.
  EKorvaneProject::SetUnits(true);
  EXPECT_EQ(frame.UnitsCombo()->currentIndex(), 1);
  EXPECT_FALSE(ProfileDatabase::HaveProfilesChanged());
  // QComboBox emits activated only when a user chooses an entry, so emitting it stands in for that
  // choice. This is the path that sets the units and marks the database changed.
  emit frame.UnitsCombo()->activated(0);
  EXPECT_FALSE(EKorvaneProject::GetUnits());
  EXPECT_TRUE(ProfileDatabase::HaveProfilesChanged());
}

TEST_F(MainFrameTest, TheProfileSelectorListsTheProfilesAndNew) {
  CMainFrame frame;
  Profiles::EProfile district;
  district.m_name = "District 4";
  ProfileDatabase::AddProfile(district);
  QComboBox* selector = frame.ProfileCombo();
  // Three entries: the built-in profile, District 4, and the closing entry for a new one. With n
  // profiles, that last entry is at index n.
  ASSERT_EQ(selector->count(), 3);
  EXPECT_EQ(selector->itemText(0).toStdString(), ProfileDatabase::GetBuiltInProfileName());
  EXPECT_EQ(selector->itemText(1), QStringLiteral("District 4"));
  EXPECT_EQ(selector->itemText(2), QStringLiteral("<new>"));
  EXPECT_EQ(selector->currentIndex(), 0);
  EXPECT_FALSE(ProfileDatabase::HaveProfilesChanged());
  QAction* remove = frame.Action(CommandId::kDeleteProfile);
  EXPECT_FALSE(remove->isEnabled());
  // A user's choice both moves the index and emits activated, while setCurrentIndex alone does not
  // emit that signal. Both are needed for the window to act on the choice.
  selector->setCurrentIndex(2);
  emit selector->activated(2);
  EXPECT_FALSE(remove->isEnabled());
  selector->setCurrentIndex(1);
  emit selector->activated(1);
  EXPECT_TRUE(remove->isEnabled());
  {
    MessageCollector yes(MessageBox::kIdYes);
    remove->trigger();
  }
  // With District 4 gone, the entry for a new profile moves from index 2 to index 1.
  ASSERT_EQ(selector->count(), 2);
  EXPECT_EQ(selector->itemText(1), QStringLiteral("<new>"));
  EXPECT_EQ(ProfileDatabase::GetProfileCount(), 1);
  EXPECT_TRUE(ProfileDatabase::HaveProfilesChanged());
}

// The deletions that nothing can take back ask in a message box whose default is No, naming
// what they delete; only Yes deletes.
TEST_F(MainFrameTest, DeleteAllDataAndDeleteTheProfileAskFirst) {
  // One deleting command with the exact question it asks and the number of things it deletes from,
  // before it runs and after a Yes.
  struct DeletionCase {
    int command;
    std::string question;
    std::function<int()> count;  // of what the command deletes
    int countBefore;
    int countAfterYes;
  };
  // Both analyses exist in each case, and the weir is current because it was added last, so Delete
  // asks about it and leaves one. Delete All leaves none, and deleting District 4 leaves the
  // built-in profile.
  const DeletionCase cases[] = {
      {CommandId::kDeleteAllData, "Delete every analysis of the project?",
       [] { return EKorvaneProject::GetNumCalcs(); }, 2, 0},
      {CommandId::kDeleteCalc, "Delete Weir Analysis \"Weir Analysis\"? This cannot be undone.",
       [] { return EKorvaneProject::GetNumCalcs(); }, 2, 1},
      {CommandId::kDeleteProfile,
       "Delete the profile \"District 4\" from the profile database? This cannot be undone.",
       [] { return ProfileDatabase::GetProfileCount(); }, 2, 1},
  };
  const ZovCalcs::ScopedMessageSink boxes([](const std::string& text, unsigned type, unsigned) {
    return ShowMessageBoxWidget(text, type);
  });
  for (const DeletionCase& c : cases) {
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
      SCOPED_TRACE(c.question + (answer == QMessageBox::Yes ? " Yes" : " No"));
      // Both stores are reset before the window is built, so that its tree and selector are filled
      // from the starting state and not from the last pass.
      EKorvaneProject::ResetAll();
      ProfileDatabase::ResetProfiles();
      CMainFrame frame;
      frame.AddCalc(ZovCalcs::CHANNEL);
      frame.AddCalc(ZovCalcs::WEIR);
      Profiles::EProfile district;
      district.m_name = "District 4";
      ProfileDatabase::AddProfile(district);
      // District 4 has to be chosen, since Delete Profile acts on the selected profile and is
      // disabled for the built-in one at index 0.
      frame.ProfileCombo()->setCurrentIndex(1);
      emit frame.ProfileCombo()->activated(1);
      ASSERT_EQ(c.count(), c.countBefore);
      std::string asked;
      bool noIsDefault = false;
      AnswerNextDialog([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        asked = box->text().toStdString();
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        box->button(answer)->click();
      });
      frame.Action(c.command)->trigger();
      EXPECT_EQ(asked, c.question);
      EXPECT_TRUE(noIsDefault);
      // After No the count must be what it was. Running both answers shows that the deletion
      // depends on the button and not merely on the box having closed.
      EXPECT_EQ(c.count(), answer == QMessageBox::Yes ? c.countAfterYes : c.countBefore);
    }
  }
}

// The selector's entries, each as shown.
std::vector<std::string> SelectorEntries(const QComboBox& selector) {
  std::vector<std::string> entries;
  for (int i = 0; i < selector.count(); ++i) {
    entries.push_back(selector.itemText(i).toStdString());
  }
  return entries;
}

// Chooses the selector's entry as the user does.
void ChooseProfileEntry(QComboBox& selector, int position) {
  selector.setCurrentIndex(position);
  emit selector.activated(position);
}

// Adds to the shell fixture one helper that runs the whole profile dialog, so each test below can
// choose an entry, edit it and compare the selector afterwards.
class ProfileCommandTest : public ShellTest {
 protected:
  // Triggers Edit the Profile; the dialog it opens gets the profile name (when one is given)
  // and OK, or Cancel. The name the dialog showed for its profile.
  static std::string EditProfileNamed(CMainFrame& frame, const char* newName, bool ok = true) {
    std::string shown;
    // The handler runs inside the dialog's event loop during trigger below, so the name it stores
    // is ready when trigger returns.
    AnswerNextDialog([&](QWidget* dialog) {
      auto* grid = qobject_cast<CSpreadSheetTavik*>(
          FindControl(dialog, ProfileDlg::CDlgKrvProfile::kGridId));
      // Row 1, column 1 of the grid holds the profile's name. It is read before anything is typed,
      // so the caller learns which profile the dialog was opened on.
      shown = grid->GetItemText(1, 1);
      if (newName != nullptr) {
        TypeInGridCell(*grid, 1, 1, newName);
      }
      // Lets pending events run so that the typed text is dealt with before the button closes the
      // dialog.
      SettleEventLoop();
      PressButton(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    frame.Action(CommandId::kEditProfile)->trigger();
    return shown;
  }
};

TEST_F(ProfileCommandTest, EditTheProfileOpensTheSelectedProfileAndRefillsTheSelector) {
  CMainFrame frame;
  Profiles::EProfile district;
  district.m_name = "District 4";
  ProfileDatabase::AddProfile(district);
  QComboBox& selector = *frame.ProfileCombo();
  QAction* edit = frame.Action(CommandId::kEditProfile);
  const std::string builtIn = ProfileDatabase::GetBuiltInProfileName();
  // Edit is available on all three entries, unlike Delete: the built-in profile can be opened, and
  // the last entry opens a new one.
  for (int position = 0; position < 3; ++position) {
    ChooseProfileEntry(selector, position);
    EXPECT_TRUE(edit->isEnabled()) << position;
  }

  // A rename changes the entry in place, so District 5 takes position 1 and stays selected.
  ChooseProfileEntry(selector, 1);
  EXPECT_EQ(EditProfileNamed(frame, "District 5"), "District 4");
  EXPECT_EQ(SelectorEntries(selector), (std::vector<std::string>{builtIn, "District 5", "<new>"}));
  EXPECT_EQ(selector.currentIndex(), 1);

  ChooseProfileEntry(selector, 0);
  EXPECT_EQ(EditProfileNamed(frame, nullptr), builtIn);
  EXPECT_EQ(selector.currentIndex(), 0);

  // Accepting the new profile puts it where the entry for a new one stood, at index 2, and moves
  // that entry to index 3. The selection at 2 therefore now means the added profile.
  ChooseProfileEntry(selector, 2);
  EXPECT_EQ(EditProfileNamed(frame, nullptr), "New Profile");
  EXPECT_EQ(SelectorEntries(selector),
            (std::vector<std::string>{builtIn, "District 5", "New Profile", "<new>"}));
  EXPECT_EQ(selector.currentIndex(), 2);
  EXPECT_EQ(ProfileDatabase::GetSelectedProfileIndex(), 2);
}

// Cancel on "<new>" gives back the profile in use before "<new>" was chosen, instead of
// leaving the selection beyond the list.
TEST_F(ProfileCommandTest, CancelOnNewSelectsTheProfileChosenBefore) {
  CMainFrame frame;
  for (const char* name : {"District 4", "District 7"}) {
    Profiles::EProfile profile;
    profile.m_name = name;
    ProfileDatabase::AddProfile(profile);
  }
  QComboBox& selector = *frame.ProfileCombo();
  ChooseProfileEntry(selector, 1);
  // The entries are the built-in profile, District 4, District 7 and the one for a new profile, so
  // index 3 is one past the last of the three profiles.
  ChooseProfileEntry(selector, 3);
  // A name is typed before Cancel to show that it is dropped: the count stays at 3, and index 1 is
  // selected again in both the database and the selector.
  EXPECT_EQ(EditProfileNamed(frame, "District 9", false), "New Profile");
  EXPECT_EQ(ProfileDatabase::GetProfileCount(), 3);
  EXPECT_EQ(ProfileDatabase::GetSelectedProfileIndex(), 1);
  EXPECT_EQ(selector.currentIndex(), 1);
  EXPECT_EQ(selector.count(), 4);
  EXPECT_EQ(ProfileDatabase::GetCurrentProfile().m_name, "District 4");
}

// Opening a project whose photographs are missing shows one box that names them all.
TEST_F(MainFrameTest, MissingPhotographsAreNamedInOneBoxWhenTheProjectOpens) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("gradation_project.kvn");
  // Only the project file is copied. The photos folder that it refers to is not beside the copy,
  // so both photographs are missing.
  std::filesystem::copy_file(TestSupport::TestDataPath("gradation/gradation_project.kvn"), path);
  const ZovCalcs::ScopedMessageSink boxes([](const std::string& text, unsigned type, unsigned) {
    return ShowMessageBoxWidget(text, type);
  });
  // Every box that opens is answered, so that a second one is counted, not waited on.
  std::vector<std::string> shown;
  QTimer answerer;
  // OpenProject blocks in each box it shows, but the box's own event loop still delivers timer
  // ticks. Each tick closes the active box, if there is one.
  QObject::connect(&answerer, &QTimer::timeout, [&shown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown.push_back(box->text().toStdString());
      SaveScreenshot(*box, "MissingPhotographsOnOpen.png");
      box->done(QMessageBox::Ok);
    }
  });
  answerer.start(10);
  CMainFrame frame;
  EXPECT_TRUE(frame.OpenProject(path));
  answerer.stop();
  ASSERT_EQ(shown.size(), 1u);
  // The expected text repeats the analysis and photo set before each photograph, with one line per
  // missing file.
  const std::string set = EKorvaneProject::GetCalcAt(0)->GetName() + ", photo set \"Bar sample\"";
  EXPECT_EQ(shown[0], "The files of these photographs are missing:\n" + set +
                          ", photograph 1: photos/bar.jpg\n" + set +
                          ", photograph 2: photos/bar2.jpg");
}

TEST_F(MainFrameTest, AChangedDatabaseIsWrittenAtCloseAndAnUnchangedOneIsNot) {
  {
    CMainFrame frame;
    // Starting the window has already written the database file. Removing it makes any write at
    // close visible, and for an unchanged database there must be none.
    ASSERT_TRUE(std::filesystem::exists(DatabaseFile()));
    std::filesystem::remove(DatabaseFile());
    EXPECT_EQ(frame.CloseProject(), CMainFrame::CloseResult::kClosed);
    EXPECT_FALSE(std::filesystem::exists(DatabaseFile()));
  }
  // Drops the loaded database so that the second window starts by reading or creating it anew.
  ProfileDatabase::ResetProfileDatabase();
  CMainFrame frame;
  Profiles::EProfile district;
  district.m_name = "District 4";
  ProfileDatabase::AddProfile(district);
  // AddProfile does not set the changed mark by itself, so it is set here. Without it the close
  // would write nothing.
  ProfileDatabase::MarkProfilesChanged();
  // The file is removed again, so that finding District 4 in it afterwards can only come from the
  // write at close.
  std::filesystem::remove(DatabaseFile());
  EXPECT_EQ(frame.CloseProject(), CMainFrame::CloseResult::kClosed);
  EXPECT_NE(TestSupport::ReadWholeFile(DatabaseFile()).find("\"District 4\""), std::string::npos);
}

// Given the rectangle it opens in, the window makes its native window and drawing surface
// of that size before it is built, and stays hidden; without one it makes neither.
TEST_F(MainFrameTest, AnOpeningRectangleMakesTheSurfaceBeforeTheWindowShows) {
  const QRect opening(120, 80, 1010, 690);
  CMainFrame prepared(CMainFrame::Parts::kWholeWindow, opening);
  // This attribute is set once the native window exists, which normally happens at the first show.
  // Here it must be set while the window is still hidden.
  EXPECT_TRUE(prepared.testAttribute(Qt::WA_WState_Created));
  EXPECT_FALSE(prepared.isVisible());
  EXPECT_EQ(prepared.geometry(), opening);
  ASSERT_NE(prepared.backingStore(), nullptr);
  EXPECT_EQ(prepared.backingStore()->size(), opening.size());
  ASSERT_NE(prepared.TreeBar(), nullptr);

  // The control case: with no rectangle, construction must leave the native window and its drawing
  // surface to the first show.
  CMainFrame plain;
  EXPECT_FALSE(plain.testAttribute(Qt::WA_WState_Created));
  EXPECT_EQ(plain.backingStore(), nullptr);
}

// The icon, painted in several sizes, is set once the window has painted itself first.
TEST_F(MainFrameTest, TheWindowIconFollowsTheFirstPainting) {
  CMainFrame frame;
  EXPECT_FALSE(frame.testAttribute(Qt::WA_SetWindowIcon));
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  // The icon is set some time after the first painting and not during show, so the test keeps
  // processing events until the attribute appears or the wait runs out.
  EXPECT_TRUE(QTest::qWaitFor([&] { return frame.testAttribute(Qt::WA_SetWindowIcon); }));
  EXPECT_FALSE(frame.windowIcon().pixmap(32).isNull());
}

TEST_F(MainFrameTest, ScreenshotWithTheExampleProjectOpen) {
  CMainFrame frame;
  frame.resize(1100, 720);
  frame.show();
  MessageCollector messages;
  ASSERT_TRUE(frame.OpenProject(TestSupport::TestDataPath("../../examples/Route 12 Ditches.kvn")));
  EXPECT_TRUE(messages.Messages().empty());
  frame.TreeBar()->Tree()->setCurrentItem(frame.TreeBar()->CalcItem(0));
  // Lets the selection's updates and repaints run before the window is grabbed, so the picture
  // shows the selected analysis.
  QApplication::processEvents();
  const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/main_window.png");
  ASSERT_TRUE(frame.grab().save(file));
}

TEST_F(MainFrameTest, AFailedDatabaseSaveAtCloseAsksAndNoKeepsTheWindowOpen) {
  CMainFrame frame;
  ProfileDatabase::MarkProfilesChanged();
  // Replaces the function that writes the database with one that always fails, so the error path
  // runs without needing a full disk.
  ProfileDatabase::SetFileWriter(
      [](const std::string&, const std::function<bool(std::FILE*)>&, std::string& error) {
        error = "disk full";
        return false;
      });
  MessageCollector no(MessageBox::kIdNo);
  // The collector answers both messages with No. For the second that means not closing without the
  // profiles, so the result is kCancelled.
  EXPECT_EQ(frame.CloseProject(), CMainFrame::CloseResult::kCancelled);
  ASSERT_EQ(no.Messages().size(), 2u);
  EXPECT_EQ(no.Messages()[0].text.rfind("Error writing file", 0), 0u);
  EXPECT_EQ(no.Messages()[1].text, "Close without saving the profiles?");
}

TEST_F(MainFrameTest, RegisteredEditorsOpenFromEditDataTheKindsCommandAndADoubleClick) {
  std::vector<int> opened;
  KorvaneEditors::ClearEditors();
  // Registers an opener that only notes the index it was given, so the test can count openings
  // without any dialog.
  KorvaneEditors::RegisterEditor(ZovCalcs::WEIR, {[&opened](int index, QWidget*) {
                                                    opened.push_back(index);
                                                    return true;
                                                  },
                                                  {}});
  CMainFrame frame;
  frame.AddCalc(ZovCalcs::CHANNEL);
  frame.AddCalc(ZovCalcs::WEIR);
  EXPECT_TRUE(frame.Action(CommandId::kEditData)->isEnabled());
  EXPECT_TRUE(frame.Action(CommandId::kWeirData)->isEnabled());
  // Each kind's data command is tied to the current analysis. The weir is selected, so the weir's
  // command is on and the channel's is off.
  EXPECT_FALSE(frame.Action(CommandId::kChannelData)->isEnabled());
  frame.Action(CommandId::kEditData)->trigger();
  frame.Action(CommandId::kWeirData)->trigger();
  emit frame.TreeBar()->Tree()->itemDoubleClicked(frame.TreeBar()->CalcItem(1), 0);
  // The channel has no editor: nothing opens for it.
  emit frame.TreeBar()->Tree()->itemDoubleClicked(frame.TreeBar()->CalcItem(0), 0);
  // Three routes, namely Edit Data, the weir's own command and the double click, each opened index
  // 1. The double click on the channel added nothing.
  EXPECT_EQ(opened, (std::vector<int>{1, 1, 1}));
  frame.TreeBar()->Tree()->setCurrentItem(frame.TreeBar()->CalcItem(0));
  EXPECT_FALSE(frame.Action(CommandId::kEditData)->isEnabled());
}

// Whether the tree is editing an item's label.
bool EditingALabel(const QTreeWidget& tree) {
  // An item view creates its label editor as a child of its viewport, so looking for a visible
  // line edit there tells whether a rename is under way.
  const QLineEdit* editor = tree.viewport()->findChild<QLineEdit*>();
  return editor != nullptr && editor->isVisible();
}

// A double click on the selected analysis opens its editor, which runs its own event loop
// for longer than the double-click time (as a modal dialog does): no rename starts behind
// it, nor after it; a single click on the selected item still renames once that time has
// passed.
TEST_F(MainFrameTest, ADoubleClickOnTheSelectedItemOpensItsEditorWithoutARename) {
  // A rename started by clicking a selected item waits for the double-click time. The extra 200 ms
  // makes sure it has run out: with an interval of 400 ms the wait is 600 ms.
  const int waitLonger = QApplication::doubleClickInterval() + 200;
  std::vector<int> opened;
  bool renamingBehindTheEditor = false;
  // Filled in after the window exists. The editor below captures it by reference and reads it only
  // when it is opened.
  QTreeWidget* tree = nullptr;
  KorvaneEditors::ClearEditors();
  KorvaneEditors::RegisterEditor(ZovCalcs::WEIR, {[&](int index, QWidget*) {
                                                    opened.push_back(index);
                                                    // Waiting here processes events as a modal dialog's
                                                    // loop would, so a rename still pending from the
                                                    // first click would start now and be caught on the
                                                    // next line.
                                                    QTest::qWait(waitLonger);
                                                    renamingBehindTheEditor = EditingALabel(*tree);
                                                    return false;
                                                  },
                                                  {}});
  CMainFrame frame;
  frame.show();
  frame.AddCalc(ZovCalcs::WEIR);
  tree = frame.TreeBar()->Tree();
  QTreeWidgetItem* item = frame.TreeBar()->CalcItem(0);
  tree->setCurrentItem(item);
  ASSERT_TRUE(item->isSelected());
  const QPoint centre = tree->visualItemRect(item).center();
  // The item is already selected, so this click alone would lead to a rename. The double click
  // that follows must call that off.
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, centre);
  QTest::qWait(waitLonger);
  EXPECT_EQ(opened, std::vector<int>{0});
  EXPECT_FALSE(renamingBehindTheEditor);
  EXPECT_FALSE(EditingALabel(*tree));

  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
  // Right after a single click the label is not yet being edited, because the click could still be
  // the first half of a double click.
  EXPECT_FALSE(EditingALabel(*tree));
  QTest::qWait(waitLonger);
  EXPECT_TRUE(EditingALabel(*tree));
  EXPECT_EQ(opened, std::vector<int>{0});
}

// Each menu holds one entry per kind of analysis ("Add" for an analysis, "New" for the root)
// between its own entries and separators.
TEST_F(MainFrameTest, ContextMenusOfTheRootAndOfAnAnalysis) {
  CMainFrame frame;
  frame.AddCalc(ZovCalcs::CHANNEL);
  const auto kinds = static_cast<qsizetype>(ZovCalcs::CalculatorTypeIds().size());
  std::vector<QString> texts;
  for (QAction* action : frame.ContextMenu(0)->actions()) {
    texts.push_back(action->text());
  }
  // Every kind of the registry has its commands, each on its menu: one that lacks them is
  // named.
  const auto holds = [](const QMenu& menu, const char* text) {
    const QList<QAction*> actions = menu.actions();
    return std::any_of(actions.begin(), actions.end(), [text](const QAction* action) {
      return action->text() == QString::fromUtf8(text);
    });
  };
  for (const int type : ZovCalcs::CalculatorTypeIds()) {
    const ZovCalcs::CalculatorTypeEntry& kind = *ZovCalcs::FindCalculatorType(type);
    const AnalysisCommand* commands = FindAnalysisCommand(type);
    ASSERT_NE(commands, nullptr) << kind.defaultName << " (" << kind.blockKeyword
                                 << ") has no commands in AnalysisCommands()";
    EXPECT_TRUE(holds(*frame.ContextMenu(0), commands->addText)) << kind.defaultName;
    EXPECT_TRUE(holds(*frame.ContextMenu(-1), commands->newText)) << kind.defaultName;
  }
  // The menu has one data entry, the Add entries from index 2, and Delete, Duplicate and Rename
  // last, with separators between the groups. With 3 kinds that gives 9 actions: Add at 2 to 4 and
  // Delete at 6.
  ASSERT_EQ(static_cast<qsizetype>(texts.size()), kinds + 6);
  EXPECT_EQ(texts[0], QStringLiteral("&Channel Data"));
  EXPECT_EQ(texts[2], QStringLiteral("Add Channel Analysis"));
  EXPECT_EQ(texts[kinds + 3], QStringLiteral("&Delete"));
  EXPECT_EQ(texts[kinds + 4], QStringLiteral("D&uplicate"));
  EXPECT_EQ(texts[kinds + 5], QStringLiteral("R&ename"));
  QMenu* root = frame.ContextMenu(-1);
  // The root menu starts directly with the New entries, so Delete All Data comes at kinds + 1,
  // after one action that follows them.
  ASSERT_EQ(root->actions().size(), kinds + 6);
  EXPECT_EQ(root->actions()[0]->text(), QStringLiteral("New &Channel Analysis..."));
  EXPECT_EQ(root->actions()[kinds + 1]->text(), QStringLiteral("Delete &All Data"));
  MessageCollector yes(MessageBox::kIdYes);
  root->actions()[kinds + 1]->trigger();
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 0);
  // With no analysis left the current index is -1, so code that reads it must not use it as a
  // position unchecked.
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), -1);
}

// The letter after the single "&" of a menu text (lower case); 0 when there is none.
QChar Mnemonic(const QString& text) {
  // Stops one character before the end, so a closing "&" with nothing after it is ignored.
  // "D&uplicate" gives u, and in "Cut && &Fill" the doubled mark is skipped as a literal one,
  // giving f.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == u'&') {
      if (text[i + 1] != u'&') {
        return text[i + 1].toLower();
      }
      ++i;
    }
  }
  return QChar();
}

// Every mnemonic of the menu, and of each of its submenus, is unique within its menu;
// failures name the menu and the letter.
void ExpectUniqueMnemonics(const QString& menuName, const QList<QAction*>& actions) {
  std::map<QChar, QString> taken;
  for (const QAction* action : actions) {
    if (const QChar letter = Mnemonic(action->text()); !letter.isNull()) {
      // When the letter is already taken, emplace inserts nothing and returns the earlier entry,
      // so the failure can name both texts that share it.
      const auto [place, added] = taken.emplace(letter, action->text());
      EXPECT_TRUE(added) << menuName.toStdString() << ": \"" << place->second.toStdString()
                         << "\" and \"" << action->text().toStdString() << "\" share "
                         << QString(letter).toStdString();
    }
    // A submenu is checked with its own map, because its letters compete only with each other. The
    // entry that opens it has already been counted in this menu.
    if (const QMenu* submenu = action->menu()) {
      ExpectUniqueMnemonics(action->text(), submenu->actions());
    }
  }
}

// The menu bar, its menus and submenus, and the context menus of the root and of an
// analysis of every kind.
TEST_F(MainFrameTest, EveryMenuGivesEachMnemonicOnce) {
  CMainFrame frame;
  ExpectUniqueMnemonics(QStringLiteral("menu bar"), frame.menuBar()->actions());
  ExpectUniqueMnemonics(QStringLiteral("project context menu"), frame.ContextMenu(-1)->actions());
  for (const AnalysisCommand& command : AnalysisCommands()) {
    // One analysis of each kind is added in turn, and the index returned is used to ask for that
    // analysis's own context menu.
    const int index = EKorvaneProject::AddCalc(command.typeId);
    ASSERT_GE(index, 0) << command.newText;
    ExpectUniqueMnemonics(QString::fromUtf8(command.dataText), frame.ContextMenu(index)->actions());
  }
}

TEST_F(MainFrameTest, AMissingHelpDocumentIsNamed) {
  CMainFrame frame;
  MessageCollector messages;
  frame.Action(CommandId::kToolbarHelp)->trigger();
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find("\"Desktop Reference Guide.pdf\" was not found"),
            std::string::npos);
}

TEST_F(MainFrameTest, TheRecentFileListKeepsTheFourNewest) {
  CRecentFileList recent;
  for (const char* path :
       {"/p/a.kvn", "/p/b.kvn", "/p/c.kvn", "/p/d.kvn", "/p/e.kvn", "/p/c.kvn"}) {
    recent.Add(path);
  }
  // After e is added the list is e, d, c, b, and a has dropped off the end. Adding c again moves
  // it to the head without a second entry, giving c, e, d, b.
  EXPECT_EQ(recent.Paths(),
            (std::vector<std::string>{"/p/c.kvn", "/p/e.kvn", "/p/d.kvn", "/p/b.kvn"}));
  recent.Remove("/p/e.kvn");
  EXPECT_EQ(recent.Paths(), (std::vector<std::string>{"/p/c.kvn", "/p/d.kvn", "/p/b.kvn"}));
}

// Saving the project that already heads the list (every batch run of one project) leaves
// the settings file alone; a new head is written.
TEST_F(MainFrameTest, TheRecentFileListIsWrittenOnlyWhenItChanges) {
  std::string file;
  {
    // The scope ends before the first stat, and the destructor of QSettings writes pending
    // changes. The removal is therefore on disk before the list is used.
    QSettings settings(QStringLiteral("Osgard"), QStringLiteral("Korvane"));
    settings.remove(QStringLiteral("Recent File List"));
    file = settings.fileName().toStdString();
  }
  CRecentFileList recent;
  recent.Add("/p/a.kvn");
  struct stat written {};
  ASSERT_EQ(stat(file.c_str(), &written), 0) << file;
  recent.Add("/p/a.kvn");
  struct stat again {};
  ASSERT_EQ(stat(file.c_str(), &again), 0);
  // QSettings writes a new file and renames it over the old one, so a write changes the inode
  // number. An equal number shows that nothing was written, more surely than a time stamp of
  // limited resolution.
  EXPECT_EQ(again.st_ino, written.st_ino);
  recent.Add("/p/b.kvn");
  struct stat changed {};
  ASSERT_EQ(stat(file.c_str(), &changed), 0);
  EXPECT_NE(changed.st_ino, written.st_ino);
  EXPECT_EQ(recent.Paths(), (std::vector<std::string>{"/p/b.kvn", "/p/a.kvn"}));
}

// A batch run names its project relative to the folder it starts in; the list keeps the
// path that opens from any later run, and drops relative entries of older runs.
TEST_F(MainFrameTest, TheRecentFileListHoldsAbsolutePathsOnly) {
  QSettings settings(QStringLiteral("Osgard"), QStringLiteral("Korvane"));
  settings.remove(QStringLiteral("Recent File List"));
  TestSupport::TempDir dir;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  // The folder is read back after the change because the temporary path may lead through a
  // symbolic link, and the list's entries are compared with the path the system reports.
  const std::filesystem::path here = std::filesystem::current_path();
  {
    CMainFrame frame;
    frame.AddCalc(ZovCalcs::WEIR);
    ASSERT_TRUE(EKorvaneProject::SaveFile("relative.kvn"));
    MessageCollector no(MessageBox::kIdNo);
    ASSERT_TRUE(frame.OpenProject("relative.kvn"));
  }
  CRecentFileList recent;
  const std::vector<std::string> opened = recent.Paths();
  // The folder sub does not exist. The entry is still expected as other.kvn in the current folder,
  // so the path is made absolute and its dots are resolved by name alone.
  recent.Add("sub/../other.kvn");
  const std::vector<std::string> added = recent.Paths();
  // The current folder belongs to the whole process, so it is put back before the results are
  // checked.
  std::filesystem::current_path(before);
  EXPECT_EQ(opened, std::vector<std::string>{(here / "relative.kvn").string()});
  EXPECT_EQ(added, (std::vector<std::string>{(here / "other.kvn").string(),
                                             (here / "relative.kvn").string()}));
  // Writes a relative entry behind the two absolute ones, as an older run would have left it. The
  // same list object must leave it out when its paths are read again.
  settings.setValue(QStringLiteral("Recent File List/File3"), QStringLiteral("old.kvn"));
  EXPECT_EQ(recent.Paths(), added);
}

TEST_F(MainFrameTest, TheStartTakesTheDatabasesDefaultUnitsWithoutMarkingItChanged) {
  { CMainFrame first; }
  std::string database = TestSupport::ReadWholeFile(DatabaseFile());
  const std::size_t units = database.find("DEFAULTUNITS");
  ASSERT_NE(units, std::string::npos) << database;
  // The first 0 after the keyword is taken as its value. Changing it to 1 in the file is how the
  // test sets the default units without going through the program.
  const std::size_t value = database.find('0', units);
  ASSERT_NE(value, std::string::npos);
  database[value] = '1';
  TestSupport::WriteWholeFile(DatabaseFile(), database);
  // Both the loaded database and the project are reset, so the next window has to take its units
  // from the edited file and not from what is still in memory.
  ProfileDatabase::ResetProfileDatabase();
  EKorvaneProject::ResetAll();

  CMainFrame frame;
  EXPECT_TRUE(EKorvaneProject::GetUnits());
  EXPECT_EQ(frame.UnitsCombo()->currentIndex(), 1);
  EXPECT_EQ(frame.ProfileCombo()->currentIndex(), 0);
  // Taking the default at the start is not an edit. If it set the mark, every start would lead to
  // a write at close.
  EXPECT_FALSE(ProfileDatabase::HaveProfilesChanged());
}

TEST_F(MainFrameTest, PlotMenuCommandsActOnThePlotWhoseMenuOpened) {
  PlotTestSupport::CanvasPlot canvas;
  PlotTestSupport::Fill(*canvas.plot, {{{0.0, 1.0}, {1.0, 2.0}}}, {"Depth"});
  CMainFrame frame;
  // Without a plot the commands do nothing.
  emit PlotMessages().menuCommand(CommandId::kPlotLegendLeft);
  EXPECT_EQ(frame.MenuPlot(), nullptr);

  // Stands in for the opening of a plot's context menu: from here until a command has been
  // handled, the frame holds this plot as the target.
  EPlot::SetActiveMenuPlot(canvas.plot.get());
  EXPECT_EQ(frame.MenuPlot(), canvas.plot.get());
  emit PlotMessages().menuCommand(CommandId::kPlotLegendLeft);
  EXPECT_EQ(pmGetLegendLocation(canvas.Chart()), 2);
  // The handler is done: the frame holds no plot any more.
  EXPECT_EQ(frame.MenuPlot(), nullptr);
  // The last command released the plot, so it has to be set again. Setting it also brings the
  // check marks up to date, with Left checked because the legend was just moved there.
  EPlot::SetActiveMenuPlot(canvas.plot.get());
  EXPECT_TRUE(frame.Action(CommandId::kPlotLegendLeft)->isChecked());
  EXPECT_FALSE(frame.Action(CommandId::kPlotLegendTop)->isChecked());
  // Triggering the frame's own action must reach the plot just as the signal did. The chart then
  // reports location 1 for the bottom, where it gave 2 for the left.
  frame.Action(CommandId::kPlotLegendBottom)->trigger();
  EXPECT_EQ(pmGetLegendLocation(canvas.Chart()), 1);
}

/*
 * Checks the export of the user's profiles to a text file, from the choice of a path to the bytes
 * written. The command shows a file dialog and then the export dialog, so a test registers an
 * answer to each before it starts the command. The fixture starts with profiles "A" and "B"; the
 * built-in profile is not listed, which makes "A" row 0. Results are judged by the file's text,
 * the messages collected and whether the export dialog stayed open.
 */
#include "calcs/profiles/ui/DlgProfileExport.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "calcs/profiles/ui/ProfileFileCommands.h"
#include "tavikutil/ControlId.h"
#include "tests/calcs/profiles/ProfileFileText.h"
#include "tests/calcs/profiles/ui/ProfileFileTestSupport.h"

using database::CDlgProfileExport;
using ProfileFileText::ProfileBlock;
using Strings = std::vector<std::string>;
using TestSupport::MessageCollector;

namespace {

using ProfileFileTest::AnswerFileDialog;
using ProfileFileTest::AnswerWhenShown;

QListWidget& ListOf(QWidget* dialog) {
  return *qobject_cast<QListWidget*>(FindControl(dialog, CDlgProfileExport::kListId));
}

Strings Entries(QListWidget& list) {
  Strings entries;
  for (int row = 0; row < list.count(); ++row) {
    entries.push_back(list.item(row)->text().toStdString());
  }
  return entries;
}

// Walks the rows from top to bottom, so the result is ascending whatever the order of selection.
std::vector<int> SelectedRows(QListWidget& list) {
  std::vector<int> rows;
  for (int row = 0; row < list.count(); ++row) {
    if (list.item(row)->isSelected()) {
      rows.push_back(row);
    }
  }
  return rows;
}

// Adds `Export` to the shared profile fixture, so that a test can call the command directly and
// learn whether its answer ended the dialog.
class ExportTest : public ProfileFileTest::ProfileFilesTest {
 protected:
  // Runs the export command: the file dialog picks the path (cancelled when empty), then
  // `answer` gets the export dialog, which is closed afterwards when it is still open.
  // Whether the dialog was left open by the answer.
  static bool Export(const std::string& path,
                     const std::function<void(CDlgProfileExport*)>& answer) {
    bool stayedOpen = false;
    // Both answers are registered up front, because the command shows its dialogs before it
    // returns.
    AnswerFileDialog(path);
    AnswerWhenShown<CDlgProfileExport>([&](CDlgProfileExport* dialog) {
      answer(dialog);
      // Read right after the answer: a successful OK has hidden the dialog by then, a refused one
      // has not.
      stayedOpen = dialog->isVisible();
      if (stayedOpen) {
        // Closes a dialog that refused OK, so that the command can finish and the test can go on.
        dialog->reject();
      }
    });
    ExportProfileFile(nullptr);
    return stayedOpen;
  }
};

TEST_F(ExportTest, TheListShowsTheUsersProfilesWithTheFirstSelectedAndOkWritesIt) {
  const std::string path = m_folder.File("KorvaneProfiles.txt");
  CMainFrame frame;
  AnswerFileDialog(path);
  AnswerWhenShown<CDlgProfileExport>([](CDlgProfileExport* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Export Profile(s)"));
    EXPECT_EQ(Entries(ListOf(dialog)), (Strings{"A", "B"}));
    EXPECT_EQ(SelectedRows(ListOf(dialog)), std::vector<int>{0});
    auto* field = qobject_cast<QLineEdit*>(FindControl(dialog, CDlgProfileExport::kFileNameId));
    // The field shows the file's name without its folder, and cannot be edited.
    EXPECT_EQ(field->text(), QStringLiteral("KorvaneProfiles.txt"));
    EXPECT_TRUE(field->isReadOnly());
    SaveScreenshot(*dialog, "ProfileExportDialog.png");
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  // This test goes through the main window's action, which also shows that the command is enabled
  // and connected.
  ASSERT_TRUE(frame.Action(CommandId::kExportProfileFile)->isEnabled());
  frame.Action(CommandId::kExportProfileFile)->trigger();
  // "B" was listed but not selected, so the file holds the block of "A" and nothing else.
  EXPECT_EQ(TestSupport::ReadWholeFile(path), ProfileBlock("A"));
}

TEST_F(ExportTest, BothSelectedAreWrittenInDatabaseOrder) {
  const std::string path = m_folder.File("both.txt");
  EXPECT_FALSE(Export(path, [](CDlgProfileExport* dialog) {
    QListWidget& list = ListOf(dialog);
    // Removes the initial selection of row 0. Selecting row 1 before row 0 then shows that the
    // file follows the database's order, not the order of selection.
    list.clearSelection();
    list.item(1)->setSelected(true);
    list.item(0)->setSelected(true);
    PressButton(*dialog, QDialogButtonBox::Ok);
  }));
  EXPECT_EQ(TestSupport::ReadWholeFile(path), ProfileBlock("A") + ProfileBlock("B"));
}

TEST_F(ExportTest, OkWithoutASelectedProfileSaysSoAndStaysOpen) {
  MessageCollector messages;
  const std::string path = m_folder.File("none.txt");
  EXPECT_TRUE(Export(path, [](CDlgProfileExport* dialog) {
    ListOf(dialog).clearSelection();
    PressButton(*dialog, QDialogButtonBox::Ok);
  }));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "You must select at least one profile to include in the file");
  // The path had been chosen already, but a refused OK must not leave an empty file there.
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ExportTest, AFileThatCannotBeWrittenIsReportedWithItsPathAndTheDialogStaysOpen) {
  // The first path lies in a folder that does not exist. The empty one is a cancelled file dialog,
  // after which the export dialog still appears and OK reports the failure with an empty path.
  for (const std::string& path : {m_folder.File("missing/KorvaneProfiles.txt"), std::string()}) {
    MessageCollector messages;
    EXPECT_TRUE(Export(path, [](CDlgProfileExport* dialog) {
      PressButton(*dialog, QDialogButtonBox::Ok);
    })) << path;
    ASSERT_EQ(messages.Messages().size(), 1u) << path;
    // `rfind` with position 0 matches at the start of the text alone, so this is a prefix test;
    // whatever follows the line break is left open.
    EXPECT_EQ(messages.Messages()[0].text.rfind("Error writing file " + path + "\n", 0), 0u)
        << messages.Messages()[0].text;
  }
  // Neither attempt may create anything, not even the missing folder.
  EXPECT_EQ(m_folder.Entries(), Strings{});
}

TEST_F(ExportTest, TheBuiltInProfileAloneIsNeverExported) {
  // Leaves the built-in profile alone in the database, so there is nothing to export and the
  // command must refuse before it shows a dialog.
  ProfileDatabase::ResetProfiles();
  MessageCollector messages;
  ExpectEachRefusesWithoutADialog({[] {
    ExportProfileFile(nullptr);
    return false;
  }});
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "You cannot export the default profile.  Please add and edit a profile before "
            "exporting a profile.");
}

}  // namespace

/*
 * Checks how profiles from a file join those already loaded, who is asked, and which profile is
 * selected afterwards. Most tests write a small file, import it by path while a `MessageCollector`
 * supplies the Yes or No, and compare the names in the database. The fixture begins with "A" and
 * "B" behind the built-in profile. The last test takes the route through the main window and a
 * restart of the database.
 */
#include "calcs/profiles/ui/ProfileFileCommands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QComboBox>
#include <string>
#include <vector>

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "tests/calcs/profiles/ProfileFileText.h"
#include "tests/calcs/profiles/ui/ProfileFileTestSupport.h"

using ProfileFileText::DatabaseWith;
using ProfileFileText::ProfileBlock;
using ProfileFileText::ProfileNames;
using Strings = std::vector<std::string>;
using TestSupport::MessageCollector;
namespace MessageBox = ZovCalcs::MessageBox;

namespace {

// The built-in profile is at index 0 and survives even when the user has the loaded profiles
// cleared.
const char kBuiltIn[] = "Osgard Profile (read-only)";
const char kQuestion[] = "Do you want to clear profiles currently loaded in Korvane?";

// Adds two helpers to the shared profile fixture: one writes the file to import, the other reduces
// collected messages to their texts, so that their number and order can be compared in one step.
class ImportTest : public ProfileFileTest::ProfileFilesTest {
 protected:
  // A file in the test's folder holding the text.
  std::string FileWith(const std::string& text) {
    // The name is fixed, so a second call in one test replaces the earlier file.
    const std::string path = m_folder.File("KorvaneProfiles.txt");
    TestSupport::WriteWholeFile(path, text);
    return path;
  }
  // The texts of the messages shown.
  static Strings Texts(const MessageCollector& messages) {
    Strings texts;
    for (const auto& message : messages.Messages()) {
      texts.push_back(message.text);
    }
    return texts;
  }
};

TEST_F(ImportTest, NoKeepsTheProfilesLoadedAndYesClearsThemFirst) {
  const std::string path = FileWith(ProfileBlock("A") + ProfileBlock("B"));
  ProfileDatabase::SelectProfile(2);
  {
    // The block limits the collector's lifetime, so that its No is out of the way before the next
    // block answers Yes.
    MessageCollector answeredNo(MessageBox::kIdNo);
    EXPECT_TRUE(ImportProfileFileAt(path));
    EXPECT_EQ(Texts(answeredNo), Strings{kQuestion});
    EXPECT_EQ(answeredNo.Messages()[0].type, MessageBox::kYesNo | MessageBox::kIconQuestion);
  }
  // Imported profiles are appended even when their names are taken, so "A" and "B" appear twice.
  // The selection stays at 2, the first "B".
  EXPECT_EQ(ProfileNames(), (Strings{kBuiltIn, "A", "B", "A", "B"}));
  EXPECT_EQ(ProfileDatabase::GetSelectedProfileIndex(), 2);
  {
    MessageCollector answeredYes(MessageBox::kIdYes);
    EXPECT_TRUE(ImportProfileFileAt(path));
  }
  EXPECT_EQ(ProfileNames(), (Strings{kBuiltIn, "A", "B"}));
  // Clearing removed the profile that was selected, so the selection goes back to the built-in
  // one.
  EXPECT_EQ(ProfileDatabase::GetSelectedProfileIndex(), 0);
}

TEST_F(ImportTest, APathThatIsNoRegularFileIsReportedAndNeverBlocks) {
  const std::string pipe = m_folder.File("pipe");
  // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
  // here, so an import that simply opened the path would hang the test.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {pipe, m_folder.Path(), m_folder.File("missing.txt")}) {
    // The collector would answer Yes, yet the single error text shows that the question is not
    // asked, and the profiles stay.
    MessageCollector messages(MessageBox::kIdYes);
    EXPECT_FALSE(ImportProfileFileAt(path)) << path;
    EXPECT_EQ(Texts(messages), Strings{"Error reading file " + path});
    EXPECT_EQ(ProfileNames(), (Strings{kBuiltIn, "A", "B"}));
  }
  EXPECT_FALSE(ProfileDatabase::HaveProfilesChanged());
}

TEST_F(ImportTest, AProfileCutOffByTheEndOfTheFileIsLeftOutAndTheUserIsTold) {
  const std::string cut = ProfileBlock("C");
  // The second block loses everything from "ENDPROFILE" on, so the file ends inside profile "C"
  // after a complete "D".
  const std::string path = FileWith(ProfileBlock("D") + cut.substr(0, cut.find("ENDPROFILE")));
  MessageCollector messages(MessageBox::kIdNo);
  EXPECT_TRUE(ImportProfileFileAt(path));
  // The warning comes before the question, so the user knows what is missing when deciding whether
  // to clear.
  EXPECT_EQ(Texts(messages),
            (Strings{"The file " + path + " ends inside a profile; that profile is left out.",
                     kQuestion}));
  EXPECT_EQ(ProfileNames(), (Strings{kBuiltIn, "A", "B", "D"}));
}

TEST_F(ImportTest, AFileWithoutProfilesChangesNothing) {
  // One text has no profile at all, the other is a database file with just the built-in one, which
  // does not count as a profile to import. Neither leads to the question, so the Yes waiting in
  // the collector clears nothing.
  for (const std::string& text :
       {std::string("Notes of a site visit\n"), DatabaseWith({kBuiltIn}, "SELECTEDPROFILE 0\n")}) {
    const std::string path = FileWith(text);
    MessageCollector messages(MessageBox::kIdYes);
    EXPECT_FALSE(ImportProfileFileAt(path));
    EXPECT_EQ(Texts(messages), Strings{"The file " + path + " holds no profile to import."});
    EXPECT_EQ(ProfileNames(), (Strings{kBuiltIn, "A", "B"}));
  }
  EXPECT_FALSE(ProfileDatabase::HaveProfilesChanged());
}

// `selectedCard` is the index written in the file; the other two members are the index and name
// expected after the import.
struct SelectionCase {
  int selectedCard;
  int selected;
  std::string selectedName;
};

TEST_F(ImportTest, ADatabaseFilesSelectionCountsInItsOwnList) {
  // The file counts the built-in profile as 0, "C" as 1 and "D" as 2. Behind "A" and "B", card 2
  // therefore becomes index 4. Card 0 stays the built-in profile, and card 7 is out of range, so
  // the earlier selection, 1, is kept.
  const std::vector<SelectionCase> cases = {{2, 4, "D"}, {0, 0, kBuiltIn}, {7, 1, "A"}};
  for (const SelectionCase& test : cases) {
    // Each case needs a fresh start, since the import before it appended "C" and "D".
    StartWithAAndB();
    ProfileDatabase::SelectProfile(1);
    const std::string path = FileWith(
        DatabaseWith({"C", "D"}, "SELECTEDPROFILE " + std::to_string(test.selectedCard) + "\n"));
    MessageCollector answeredNo(MessageBox::kIdNo);
    EXPECT_TRUE(ImportProfileFileAt(path));
    EXPECT_EQ(ProfileNames(), (Strings{kBuiltIn, "A", "B", "C", "D"}));
    EXPECT_EQ(ProfileDatabase::GetSelectedProfileIndex(), test.selected) << test.selectedCard;
    EXPECT_EQ(ProfileDatabase::GetCurrentProfile().m_name, test.selectedName);
  }
}

TEST_F(ImportTest, TheMainWindowListsTheImportedProfilesAndWritesThemAtClose) {
  const std::string path = FileWith(ProfileBlock("C") + ProfileBlock("D"));
  CMainFrame frame;
  ASSERT_TRUE(frame.Action(CommandId::kImportProfileFile)->isEnabled());
  // Registered before the action is triggered, as the file dialog opens during that call.
  ProfileFileTest::AnswerFileDialog(path);
  {
    MessageCollector answeredNo(MessageBox::kIdNo);
    frame.Action(CommandId::kImportProfileFile)->trigger();
    EXPECT_EQ(Texts(answeredNo), Strings{kQuestion});
  }
  QComboBox& selector = *frame.ProfileCombo();
  Strings entries;
  for (int i = 0; i < selector.count(); ++i) {
    entries.push_back(selector.itemText(i).toStdString());
  }
  // The selector holds one more entry than the database: "<new>" at its end.
  EXPECT_EQ(entries, (Strings{kBuiltIn, "A", "B", "C", "D", "<new>"}));
  EXPECT_EQ(frame.CloseProject(), CMainFrame::CloseResult::kClosed);
  // The next run starts with what was written.
  ProfileDatabase::ResetProfileDatabase();
  // The database in memory has just been reset, so the names found now come from what closing the
  // project wrote.
  ProfileDatabase::InitProfileDatabase();
  EXPECT_EQ(ProfileNames(), (Strings{kBuiltIn, "A", "B", "C", "D"}));
}

}  // namespace

/*
 * Drives the profile database through its free functions against files on disk and compares the
 * profile list, the indexes, the notifications and the written bytes. A typical test loads a text
 * with StartWith, changes something, then saves or asks for the state. The database is one shared
 * state that loads once, so a test that loads again calls ResetProfileDatabase first. Index 0 is
 * the built-in profile and the profiles from a file follow from index 1. Out-of-range selections
 * stay as read until the current profile is asked for, which makes the order of the checks matter.
 */
#include "calcs/profiles/ProfileDatabase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/AtomicFile.h"
#include "core/CardReadReport.h"
#include "core/KorvaneProject.h"
#include "core/TextHelpers.h"
#include "tests/calcs/profiles/DatabaseFixture.h"
#include "tests/calcs/profiles/ProfileFileText.h"

using KorvaneProject::EKorvaneProject;
using Profiles::EProfile;
using namespace ProfileDatabase;
using ProfileFileText::DatabaseWith;
using ProfileFileText::ProfileBlock;
using ProfileFileText::ProfileNames;

namespace {

class ProfileDatabaseTest : public TestSupport::DatabaseFixture {
 protected:
  // Counts the profiles-changed notifications from now on.
  void CountNotifications() {
    // The listener holds this, so it must not be called once the test object is gone.
    ProfileStore::SetProfilesChangedListener([this] { ++m_notifications; });
  }

  int m_notifications = 0;
};

// Sets an environment variable for the lifetime of the guard (unset when null).
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : m_name(name) {
    // The old value is copied into m_previous before Set runs, because setenv may invalidate the
    // pointer that getenv returned.
    const char* previous = std::getenv(name);
    m_hadValue = previous != nullptr;
    m_previous = m_hadValue ? previous : "";
    Set(value);
  }
  // Restores the earlier state exactly: a variable that did not exist is unset again instead of
  // being left behind as an empty one.
  ~ScopedEnvironment() { Set(m_hadValue ? m_previous.c_str() : nullptr); }

 private:
  void Set(const char* value) {
    if (value != nullptr) {
      ::setenv(m_name.c_str(), value, 1);
    } else {
      ::unsetenv(m_name.c_str());
    }
  }
  std::string m_name;
  std::string m_previous;
  // Tells a variable that was unset from one that was set to an empty text; m_previous is empty in
  // both cases.
  bool m_hadValue = false;
};

// The built-in profile is not written to the file: a fresh database holds no profile block, yet
// the list has one entry after loading.
const char kFreshSiDatabase[] =
    "DATABASE\n"
    "SELECTEDPROFILE      0\n"
    "DEFAULTPROFILE       0\n"
    "DEFAULTUNITS         1\n"
    "ENDDATABASE\n";

}  // namespace

TEST_F(ProfileDatabaseTest, FirstRunCreatesTheFoldersAndAFreshFile) {
  struct Case {
    const char* dataHome;  // relative to a fresh home folder; null: no XDG_DATA_HOME
    const char* databaseFolder;
  };
  for (const Case& c :
       {Case{"xdg", "xdg/Tindrel/Korvane/"}, Case{nullptr, ".local/share/Tindrel/Korvane/"}}) {
    // Declared before the two guards, so it is destroyed after them: the environment is restored
    // before the folder goes away.
    TestSupport::TempDir home;
    const std::string dataHome = c.dataHome != nullptr ? home.File(c.dataHome) : std::string();
    ScopedEnvironment homeVariable("HOME", home.Path().c_str());
    // In the second case the variable is unset, not empty, and the path has to fall back to
    // .local/share below HOME.
    ScopedEnvironment dataHomeVariable("XDG_DATA_HOME",
                                       c.dataHome != nullptr ? dataHome.c_str() : nullptr);
    ProfileStore::SetDatabaseFolder("");
    ResetProfileDatabase();
    // Set before the database is created, since the fresh file is expected to carry these units as
    // DEFAULTUNITS 1.
    EKorvaneProject::SetUnits(true);
    InitProfileDatabase();
    const std::string path = home.File(c.databaseFolder) + "KrvDatabase.krvdb";
    EXPECT_EQ(GetDatabasePath(), path);
    EXPECT_EQ(TestSupport::ReadWholeFile(path), kFreshSiDatabase);
    EXPECT_EQ(GetProfileCount(), 1);
    EXPECT_EQ(GetProfile(0).GetName(), "Osgard Profile (read-only)");
    EXPECT_EQ(GetSelectedProfileIndex(), 0);
    // Later calls return at once.
    std::filesystem::remove(path);
    // With the file removed, a second run that did any work would create it again, so its absence
    // shows the early return.
    InitProfileDatabase();
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

TEST_F(ProfileDatabaseTest, LoadingDropsTheBuiltInNameAndClampsTheSelection) {
  const std::string names = DatabaseWith({"Osgard Profile (read-only)", "County", "State"}, "");
  // Cuts off the closing line so that each variant can add its own index cards and close the block
  // itself.
  const std::string profiles = names.substr(0, names.rfind("ENDDATABASE"));
  const std::string upper =
      profiles +
      "SELECTEDPROFILE      7\nDEFAULTPROFILE       1\nDEFAULTUNITS         1\n"
      "ENDDATABASE\n";
  // Keywords must be recognized in any letter case and with a single space in place of the padded
  // column.
  const std::string lower =
      profiles + "selectedprofile 7\ndefaultProfile 1\nDefaultUnits 1\nenddatabase\n";
  for (const std::string& content : {upper, BlockText::WithCrLf(upper), lower}) {
    ResetProfileDatabase();
    StartWith(content);
    // The file names three profiles, but its copy of the built-in one is dropped: the program's
    // own at index 0 plus County and State make 3.
    EXPECT_EQ(GetProfileCount(), 3);
    EXPECT_EQ(GetDefaultProfileIndex(), 1);
    EXPECT_TRUE(GetDefaultUnits());
    // This has to be checked before GetCurrentProfile. Loading keeps the 7 as it stands; asking
    // for the current profile then clamps it to the last index, 2 in a list of three.
    EXPECT_EQ(GetSelectedProfileIndex(), 7);
    EXPECT_EQ(GetCurrentProfile().GetName(), "State");
    EXPECT_EQ(GetSelectedProfileIndex(), 2);
    EXPECT_EQ(GetProfile(1).m_riprapClasses.size(), 10u);
  }
}

// The database file's opening line is one of its own cards, and what the file holds is no
// note of a project being read when the database happens to load then.
TEST_F(ProfileDatabaseTest, LoadingTheFileAddsNoNoteToAProjectBeingRead) {
  // Stands for a project in the middle of being read. Its scope is active while the database
  // loads, so the unknown card below would show up here if the load did not keep its problems
  // apart.
  KeywordCards::CardReadReport project;
  {
    const KeywordCards::CardReadReport::Scope scope(project);
    StartWith(DatabaseWith({"A"}, "UNKNOWNCARD 1\n"));
  }
  EXPECT_TRUE(project.Problems().empty());
  EXPECT_EQ(GetProfileCount(), 2);

  ResetProfileDatabase();
  const std::string fresh = DatabaseWith({"A", "B"}, "SELECTEDPROFILE 2\n");
  TestSupport::ScratchFile file(fresh);
  KeywordCards::CardReadReport own;
  {
    const KeywordCards::CardReadReport::Scope scope(own);
    // Called on the open file directly, without reading a line first, so the DATABASE line goes
    // through the reader itself and must not be noted as an unknown card.
    EXPECT_TRUE(ReadProfileDatabase(file.get()));
  }
  EXPECT_TRUE(own.Problems().empty());
  EXPECT_EQ(GetSelectedProfileIndex(), 2);
}

TEST_F(ProfileDatabaseTest, SavingWritesTheSelectionAsTheDefaultProfile) {
  StartWith(DatabaseWith({"A", "B", "C"}, "SELECTEDPROFILE 3\nDEFAULTPROFILE 1\n"));
  ASSERT_TRUE(SaveProfileDatabase());
  // The default moves from 1 to 3 because the selection is 3, and DEFAULTUNITS is written although
  // the loaded text had no such card.
  EXPECT_EQ(DatabaseText(), DatabaseWith({"A", "B", "C"},
                                         "SELECTEDPROFILE      3\nDEFAULTPROFILE       3\n"
                                         "DEFAULTUNITS         0\n"));
  EXPECT_EQ(GetDefaultProfileIndex(), 3);
}

TEST_F(ProfileDatabaseTest, IndexCardsKeepTheirBits) {
  // 4294967295 is 2^32 - 1, the unsigned form of a 32-bit -1, and comes back as -1. A card whose
  // value is no number gives 0.
  StartWith(DatabaseWith({"A", "B"}, "SELECTEDPROFILE 4294967295\nDEFAULTPROFILE x\n"));
  EXPECT_EQ(GetSelectedProfileIndex(), -1);
  EXPECT_EQ(GetDefaultProfileIndex(), 0);
  // Saved before GetCurrentProfile is called, because that call replaces the -1 with a valid index
  // and the original bits would no longer reach the file.
  ASSERT_TRUE(SaveProfileDatabase());
  EXPECT_NE(DatabaseText().find("SELECTEDPROFILE      4294967295\n"), std::string::npos);
  // Compared unsigned, -1 lies beyond the list.
  EXPECT_EQ(GetCurrentProfile().GetName(), "B");
}

TEST_F(ProfileDatabaseTest, DeletingMovesTheSelectionDown) {
  struct Case {
    int selected;
    int deleted;
    int selectedAfter;
    int countAfter;
    int notifications;
  };
  // The list has four entries, indexes 0 to 3. Deleting at or below the selection moves it down by
  // one, so 3 becomes 2 when 2 is deleted, while deleting above it leaves it alone. Index 4 is the
  // first one outside the list. A refused deletion sends no notification.
  const Case cases[] = {
      {2, 2, 1, 3, 1},  {3, 2, 2, 3, 1},
      {1, 2, 1, 3, 1},  {2, 0, 2, 4, 0},  // the built-in profile stays
      {2, 4, 2, 4, 0},                    // outside the list: nothing
      {2, -1, 2, 4, 0},
  };
  for (const Case& c : cases) {
    ResetProfileDatabase();
    StartWith(DatabaseWith({"A", "B", "C"}, ""));
    SelectProfile(c.selected);
    CountNotifications();
    // The counter is a fixture member and keeps its value from the previous case. The listener is
    // set after SelectProfile, so that only the deletion is counted.
    m_notifications = 0;
    DeleteProfile(c.deleted);
    EXPECT_EQ(GetSelectedProfileIndex(), c.selectedAfter) << c.deleted << " of " << c.selected;
    EXPECT_EQ(GetProfileCount(), c.countAfter) << c.deleted << " of " << c.selected;
    EXPECT_EQ(m_notifications, c.notifications) << c.deleted << " of " << c.selected;
  }
}

TEST_F(ProfileDatabaseTest, DeletingTheProfileInUseMarksTheDatabaseChanged) {
  StartWith(DatabaseWith({"A", "B"}, ""));
  // Without a SELECTEDPROFILE card the selection is 0, the built-in profile, which cannot be
  // deleted, so nothing is marked for saving.
  DeleteCurrentProfile();
  EXPECT_FALSE(HaveProfilesChanged());
  EXPECT_EQ(GetProfileCount(), 3);
  ResetProfileDatabase();
  StartWith(DatabaseWith({"A", "B"}, "SELECTEDPROFILE 2\n"));
  DeleteCurrentProfile();
  EXPECT_TRUE(HaveProfilesChanged());
  EXPECT_EQ(ProfileNames(), (std::vector<std::string>{"Osgard Profile (read-only)", "A"}));
  EXPECT_EQ(GetSelectedProfileIndex(), 1);
  ASSERT_TRUE(SaveProfileDatabaseIfChanged());
  // Names stand in double quotes in the file, so searching with the quotes cannot hit a B inside a
  // keyword.
  EXPECT_EQ(DatabaseText().find("\"B\""), std::string::npos);
}

TEST_F(ProfileDatabaseTest, FindsTheLastExactMatch) {
  StartWith(DatabaseWith({"A", "a", "A"}, ""));
  // A value that no lookup can return, so the failed search below shows that it leaves the
  // caller's index untouched.
  int index = -5;
  EXPECT_TRUE(FindProfileByName("A", index));
  // The name A stands at 1 and 3 and the later one wins. The a at 2 is a different name, as case
  // counts, and so does a trailing space.
  EXPECT_EQ(index, 3);
  index = -5;
  EXPECT_FALSE(FindProfileByName("a ", index));
  EXPECT_EQ(index, -5);
  EXPECT_TRUE(FindProfileByName("a", index));
  EXPECT_EQ(index, 2);
}

TEST_F(ProfileDatabaseTest, ReplacingOutsideTheListChangesNothing) {
  StartWith(DatabaseWith({"A"}, ""));
  CountNotifications();
  EProfile replacement;
  replacement.m_name = "R";
  // The list has indexes 0 and 1, so 2 is just past the end: the call is ignored and sends no
  // notification.
  ReplaceProfile(2, replacement);
  EXPECT_EQ(m_notifications, 0);
  EXPECT_EQ(ProfileNames(), (std::vector<std::string>{"Osgard Profile (read-only)", "A"}));
  // Selecting does not check the range. With 5 selected in a list of two, replacing the current
  // profile still notifies once, but the list does not grow.
  SelectProfile(5);
  m_notifications = 0;
  ReplaceCurrentProfile(replacement);
  EXPECT_EQ(m_notifications, 1);
  EXPECT_EQ(GetProfileCount(), 2);
  SelectProfile(1);
  ReplaceCurrentProfile(replacement);
  EXPECT_EQ(GetProfile(1).GetName(), "R");
}

TEST_F(ProfileDatabaseTest, ImportingAddsEveryProfileButTheBuiltInOne) {
  StartWith(DatabaseWith({"A"}, "SELECTEDPROFILE 1\n"));
  CountNotifications();
  TestSupport::ScratchFile builtIn(ProfileBlock("Osgard Profile (read-only)"));
  std::string keywordLine;
  // Takes the opening line off the block, since ImportProfileBlock continues from the line after
  // it.
  KeywordCards::ReadCardLine(keywordLine, builtIn.get());
  // The built-in profile counts as imported, with a true result and a notification, although the
  // list keeps its two entries.
  EXPECT_TRUE(ImportProfileBlock(builtIn.get()));
  EXPECT_EQ(m_notifications, 1);
  EXPECT_EQ(GetProfileCount(), 2);

  // An export file: profile blocks one after the other, nothing around them.
  TestSupport::ScratchFile exported(ProfileBlock("X") + ProfileBlock("Y") + ProfileBlock("Z"));
  // The result is false for a text without the surrounding database lines, yet all its profiles
  // are appended and the selection stays on A.
  EXPECT_FALSE(ReadProfileDatabase(exported.get()));
  EXPECT_EQ(ProfileNames(),
            (std::vector<std::string>{"Osgard Profile (read-only)", "A", "X", "Y", "Z"}));
  EXPECT_EQ(GetSelectedProfileIndex(), 1);
}

TEST_F(ProfileDatabaseTest, NamesWithQuotesAndAccentsSurviveASave) {
  StartWith(DatabaseWith({}, ""));
  EProfile profile;
  // The accented letter is given as its two UTF-8 bytes, which must pass unchanged. Double quotes
  // delimit names in the file, so each inner one is stored as two single quotes and stays that way
  // after loading.
  profile.m_name = "Zo\xc3\xab's \"24 in\" rock";
  AddProfile(profile);
  ASSERT_TRUE(SaveProfileDatabase());
  ResetProfileDatabase();
  InitProfileDatabase();
  EXPECT_EQ(ProfileNames(), (std::vector<std::string>{"Osgard Profile (read-only)",
                                                      "Zo\xc3\xab's ''24 in'' rock"}));
}

TEST_F(ProfileDatabaseTest, NothingIsWrittenWhenNothingChanged) {
  StartWith(DatabaseWith({"A"}, ""));
  // The removed file serves as a detector: it reappears only if a save really writes. Reading the
  // current profile or the selector entries must not count as a change, and a save with nothing to
  // do still returns true.
  std::filesystem::remove(DatabaseFile());
  (void)GetCurrentProfile();
  (void)GetProfileSelectorEntries();
  EXPECT_TRUE(SaveProfileDatabaseIfChanged());
  EXPECT_FALSE(std::filesystem::exists(DatabaseFile()));
  SelectProfile(1);
  EXPECT_TRUE(SaveProfileDatabaseIfChanged());
  EXPECT_TRUE(std::filesystem::exists(DatabaseFile()));
}

TEST_F(ProfileDatabaseTest, FileCutShortIsReportedAndKeptBeforeTheNextSave) {
  const std::string full = DatabaseWith({"A", "B"}, "SELECTEDPROFILE 2\n");
  // The inner search starts the cut inside B; without it the same card in A's block would be found
  // first and B would be missing entirely.
  const std::string cut = full.substr(0, full.find("RIPRAPCLASSNUMBER    4", full.find("\"B\"")));
  // Has to exist before the load, as the message is sent while the file is being read.
  TestSupport::MessageCollector messages;
  StartWith(cut);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find(DatabaseFile()), std::string::npos);
  EXPECT_EQ(ProfileNames(), (std::vector<std::string>{"Osgard Profile (read-only)", "A", "B"}));
  // The file is never overwritten in place: the first save keeps it aside.
  const std::string aside = DatabaseFile() + ".read-with-problems";
  EXPECT_NE(messages.Messages()[0].text.find(aside), std::string::npos);
  SelectProfile(1);
  ASSERT_TRUE(SaveProfileDatabaseIfChanged());
  EXPECT_EQ(TestSupport::ReadWholeFile(aside), cut);
  EXPECT_NE(DatabaseText().find("ENDDATABASE"), std::string::npos);
  // By now the database file is complete. A second save must not copy it over the kept file, or
  // the only copy of the damaged text would be lost.
  ASSERT_TRUE(SaveProfileDatabase());
  EXPECT_EQ(TestSupport::ReadWholeFile(aside), cut);
  EXPECT_EQ(m_folder.Entries(), (std::vector<std::string>{"KrvDatabase.krvdb",
                                                          "KrvDatabase.krvdb.read-with-problems"}));
}

TEST_F(ProfileDatabaseTest, FailingSaveLeavesTheOldFileAndSaysWhere) {
  const std::string before = DatabaseWith({"A"}, "SELECTEDPROFILE 1\n");
  StartWith(before);
  // The content callback runs in full before false is returned, so the failure comes after data
  // has been written, not at opening.
  SetFileWriter([](const std::string& path, const std::function<bool(std::FILE*)>& content,
                   std::string& error) {
    // The content is written, then the disk fills up.
    return AtomicFile::WriteFile(
        path, [&content](std::FILE* out) { return content(out) && false; }, error);
  });
  AddNewProfile();
  SelectProfile(2);
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(SaveProfileDatabaseIfChanged());
  ASSERT_EQ(messages.Messages().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // message begins with the text.
  EXPECT_EQ(messages.Messages()[0].text.rfind("Error writing file " + DatabaseFile(), 0), 0u);
  EXPECT_EQ(DatabaseText(), before);
  // A single entry shows that the failed attempt left no temporary file behind.
  EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"KrvDatabase.krvdb"});
}

TEST_F(ProfileDatabaseTest, SelectorListsEveryProfileThenNewWithoutMarkingAChange) {
  StartWith(DatabaseWith({"A", "B"}, "SELECTEDPROFILE 9\n"));
  std::vector<std::vector<std::string>> refills;
  ProfileStore::SetProfilesChangedListener([&refills] {
    refills.push_back(GetProfileSelectorEntries());
    // A window that asks for the current profile here does not start over.
    (void)GetCurrentProfile();
  });
  // Selection 9 is clamped to 2, the last of three, and the listener is told once. The index is
  // valid by the time the listener asks again, so exactly one refill is recorded.
  EXPECT_EQ(GetCurrentProfile().GetName(), "B");
  ASSERT_EQ(refills.size(), 1u);
  EXPECT_EQ(refills[0],
            (std::vector<std::string>{"Osgard Profile (read-only)", "A", "B", "<new>"}));
  EXPECT_EQ(GetSelectedProfileIndex(), 2);
  // Clamping corrects the selection in memory only; it is no reason to rewrite the file.
  EXPECT_FALSE(HaveProfilesChanged());
}

TEST_F(ProfileDatabaseTest, StartSettingsComeFromTheDatabase) {
  struct Case {
    const char* cards;
    bool si;
    int selected;
  };
  // The list has indexes 0 to 2. A default of 2 becomes the selection, while 5 and 4294967295,
  // read as -1, are outside it and give the built-in profile.
  for (const Case& c : {Case{"DEFAULTPROFILE 2\nDEFAULTUNITS 1\n", true, 2},
                        Case{"DEFAULTPROFILE 5\nDEFAULTUNITS 0\n", false, 0},
                        Case{"DEFAULTPROFILE 4294967295\n", false, 0}}) {
    ResetProfileDatabase();
    TestSupport::WriteWholeFile(DatabaseFile(), DatabaseWith({"A", "B"}, c.cards));
    // Starts from the opposite units, so the check cannot pass merely because nothing was applied.
    EKorvaneProject::SetUnits(!c.si);
    ApplyStartSettings();
    EXPECT_EQ(EKorvaneProject::GetUnits(), c.si) << c.cards;
    EXPECT_EQ(GetSelectedProfileIndex(), c.selected) << c.cards;
    EXPECT_FALSE(HaveProfilesChanged());
  }
}

TEST_F(ProfileDatabaseTest, FailedSaveAtCloseAsksWhetherToCloseAnyway) {
  struct Case {
    int answer;
    bool closes;
  };
  for (const Case& c :
       {Case{ZovCalcs::MessageBox::kIdNo, false}, Case{ZovCalcs::MessageBox::kIdYes, true}}) {
    ResetProfileDatabase();
    StartWith(DatabaseWith({"A"}, ""));
    SetFileWriter(
        [](const std::string&, const std::function<bool(std::FILE*)>&, std::string& error) {
          error = "disk full";
          return false;
        });
    SelectProfile(1);
    TestSupport::MessageCollector messages(c.answer);
    // The result says whether the window may close. The write error is shown first, then the
    // question, and the answer given to the collector decides.
    EXPECT_EQ(SaveProfileDatabaseAtClose(), c.closes);
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].text, "Error writing file " + DatabaseFile() + "\ndisk full");
    EXPECT_EQ(messages.Messages()[1].text, "Close without saving the profiles?");
  }
  // Nothing to save: the window closes without a question.
  ResetProfileDatabase();
  StartWith(DatabaseWith({"A"}, ""));
  // The collector would answer no, so a true result also shows that no question was asked.
  TestSupport::MessageCollector messages(ZovCalcs::MessageBox::kIdNo);
  EXPECT_TRUE(SaveProfileDatabaseAtClose());
  EXPECT_TRUE(messages.Messages().empty());
}

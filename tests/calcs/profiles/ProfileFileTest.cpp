// Reading profile files without touching the database, and appending what was read.
#include "calcs/profiles/ProfileFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/profiles/DatabaseFixture.h"
#include "tests/calcs/profiles/ProfileFileText.h"

using ProfileFileText::DatabaseWith;
using ProfileFileText::ProfileBlock;
using ProfileFileText::ProfileNames;
using Profiles::EProfileFile;
using Strings = std::vector<std::string>;

namespace {

const char kBuiltIn[] = "Osgard Profile (read-only)";

class ProfileFileTest : public TestSupport::DatabaseFixture {
 protected:
  // The file read from a file holding the text.
  EProfileFile ReadText(const std::string& text) {
    // Every call writes to the same file name, so a later text replaces the earlier one; the
    // returned object holds what was read.
    TestSupport::WriteWholeFile(m_folder.File("profiles.txt"), text);
    EProfileFile file;
    // EXPECT is used because the fatal ASSERT macros need a function that returns void, and this
    // one returns the file.
    EXPECT_TRUE(file.Read(m_folder.File("profiles.txt")));
    return file;
  }
};

Strings NamesOf(const EProfileFile& file) {
  Strings names;
  for (const Profiles::EProfile& profile : file.m_profiles) {
    names.push_back(profile.m_name);
  }
  return names;
}

TEST_F(ProfileFileTest, AnExportFileIsASequenceOfProfilesWithoutCards) {
  const EProfileFile file = ReadText(ProfileBlock("A") + ProfileBlock("B"));
  EXPECT_EQ(NamesOf(file), (Strings{"A", "B"}));
  EXPECT_FALSE(file.m_cutOff);
  // Each card is optional, so a missing one can be told from a card that says 0, which would mean
  // the built-in profile or false.
  EXPECT_FALSE(file.m_selectedProfile.has_value());
  EXPECT_FALSE(file.m_defaultProfile.has_value());
  EXPECT_FALSE(file.m_defaultUnits.has_value());
  // Reading left the database alone.
  EXPECT_EQ(ProfileDatabase::GetProfileCount(), 0);
}

TEST_F(ProfileFileTest, ADatabaseFileBringsItsCardsAndDropsTheBuiltInProfile) {
  // The built-in profile stands between C and D to show that it is dropped wherever it occurs. The
  // block after ENDDATABASE is not read, because the closing line ends the database.
  const EProfileFile file =
      ReadText(DatabaseWith({"C", kBuiltIn, "D"},
                            "SELECTEDPROFILE 2\nDEFAULTPROFILE 4294967295\nDEFAULTUNITS 1\n") +
               ProfileBlock("After the end"));
  EXPECT_EQ(NamesOf(file), (Strings{"C", "D"}));
  EXPECT_FALSE(file.m_cutOff);
  // The index is handed over as the file gives it, without checking or shifting; AppendProfiles
  // translates it later.
  EXPECT_EQ(file.m_selectedProfile, std::optional<int>(2));
  EXPECT_EQ(file.m_defaultProfile, std::optional<int>(-1));
  EXPECT_EQ(file.m_defaultUnits, std::optional<bool>(true));
}

TEST_F(ProfileFileTest, ABlockCutOffByTheEndOfTheFileIsLeftOut) {
  const std::string last = ProfileBlock("B");
  // The text stops right before B's closing line, so everything in B is present except the proof
  // that it is complete.
  const EProfileFile file = ReadText(ProfileBlock("A") + last.substr(0, last.find("ENDPROFILE")));
  EXPECT_EQ(NamesOf(file), (Strings{"A"}));
  EXPECT_TRUE(file.m_cutOff);
  // What was read of it is kept aside, for the database, which keeps it.
  ASSERT_TRUE(file.m_cutOffProfile.has_value());
  EXPECT_EQ(file.m_cutOffProfile->m_name, "B");
}

// The database block as written: the profiles, then the cards that are set.
std::string WrittenBlock(const EProfileFile& file) {
  TestSupport::ScratchFile out;
  EXPECT_TRUE(file.Write(out.get()));
  return out.Contents();
}

TEST_F(ProfileFileTest, TheDatabaseBlockReadsBackAsWritten) {
  // Both values need more than six decimals: with those, 0.123456789 would become 0.123457 and
  // 3.7e-8 would become 0.
  Profiles::EReplacementProfile thin;
  thin.m_name = "Thin";
  thin.m_maxShallowCover = 0.123456789;
  thin.m_maxExcavationDepth = 3.7e-8;
  Profiles::EProfile profile;
  profile.m_name = "District 4";
  profile.m_replacementProfiles.push_back(thin);
  EProfileFile written;
  written.m_profiles = {profile};
  // Cards without a value are left out completely, so only the profile stands between the opening
  // and closing lines.
  const std::string withoutCards = WrittenBlock(written);
  EXPECT_EQ(withoutCards, "DATABASE\n" + BlockText::Written(profile) + "ENDDATABASE\n");

  // Written in unsigned form: -1 becomes 4294967295, the same bits in 32-bit arithmetic.
  written.m_selectedProfile = -1;
  written.m_defaultProfile = 1;
  written.m_defaultUnits = true;
  const std::string text = WrittenBlock(written);
  EXPECT_EQ(text, "DATABASE\n" + BlockText::Written(profile) +
                      "SELECTEDPROFILE      4294967295\nDEFAULTPROFILE       1\n"
                      "DEFAULTUNITS         1\nENDDATABASE\n");
  // Six decimals would lose both thresholds: they are written in their shortest form, padded
  // to eight characters as the stored format pads.
  EXPECT_NE(text.find("MAXSHALLOWCOVER      0.123456789\nMINMANENTRY          48\n"
                      "MAXEXCAVATIONDEPTH   3.7e-08 \n"),
            std::string::npos);

  TestSupport::ScratchFile in(text);
  std::string keywordLine;
  // Reading from an open file begins after the DATABASE line, so that line is taken off first.
  KeywordCards::ReadCardLine(keywordLine, in.get());
  EProfileFile read;
  ASSERT_TRUE(read.Read(in.get()));
  ASSERT_EQ(NamesOf(read), (Strings{"District 4"}));
  // A new EProfile already has one replacement profile, so the one pushed above is the second, at
  // index 1.
  ASSERT_EQ(read.m_profiles[0].m_replacementProfiles.size(), 2u);
  // Compared exactly on purpose: the shortest form must read back as the very same double, not
  // just a near one.
  EXPECT_EQ(read.m_profiles[0].m_replacementProfiles[1].m_maxShallowCover, 0.123456789);
  EXPECT_EQ(read.m_profiles[0].m_replacementProfiles[1].m_maxExcavationDepth, 3.7e-8);
  EXPECT_EQ(read.m_selectedProfile, std::optional<int>(-1));
  EXPECT_EQ(read.m_defaultProfile, std::optional<int>(1));
  EXPECT_EQ(read.m_defaultUnits, std::optional<bool>(true));
  // Writing what was read gives the same bytes, so repeated loading and saving does not make the
  // values drift.
  EXPECT_EQ(WrittenBlock(read), text);
}

TEST_F(ProfileFileTest, PathsThatAreNoRegularFileAreNotRead) {
  const std::string pipe = m_folder.File("pipe");
  // Opening a pipe for reading normally waits for a writer, and there is none here. Read has to
  // reject it without blocking, or the test would hang.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {pipe, m_folder.Path(), m_folder.File("missing.txt")}) {
    EProfileFile file;
    EXPECT_FALSE(file.Read(path)) << path;
    EXPECT_TRUE(file.m_profiles.empty());
  }
}

// One import: the text of the file, whether the existing profiles are cleared first, and the names
// and indexes expected afterwards.
struct AppendCase {
  const char* name;
  std::string fileText;
  bool clearFirst;
  Strings names;
  int selected;
  int defaultProfile;
};

class AppendProfilesTest : public ProfileFileTest,
                           public ::testing::WithParamInterface<AppendCase> {};

// The database holds the built-in profile, "A" and "B", with "A" selected and the
// built-in profile as the default.
TEST_P(AppendProfilesTest, ProfilesAreAppendedAndTheCardsCountInTheFilesList) {
  const AppendCase& test = GetParam();
  StartWith(DatabaseWith({"A", "B"}, "SELECTEDPROFILE 1\nDEFAULTPROFILE 0\n"));
  ASSERT_FALSE(ProfileDatabase::HaveProfilesChanged());
  int notifications = 0;
  // Set after StartWith, so the load is not counted. The import must notify once as a whole, not
  // once for each profile.
  ProfileStore::SetProfilesChangedListener([&notifications] { ++notifications; });
  EXPECT_TRUE(ProfileDatabase::AppendProfiles(ReadText(test.fileText), test.clearFirst));
  EXPECT_EQ(ProfileNames(), test.names);
  EXPECT_EQ(ProfileDatabase::GetSelectedProfileIndex(), test.selected);
  EXPECT_EQ(ProfileDatabase::GetDefaultProfileIndex(), test.defaultProfile);
  EXPECT_TRUE(ProfileDatabase::HaveProfilesChanged());
  EXPECT_EQ(notifications, 1);
}

// A card counts in the file's own list, where 0 is the built-in profile and 1 the first one read.
// With three entries present the file's profiles start at index 3, so its 2 becomes 4 and its 1
// becomes 3, while 0 stays 0. After clearing, they start at 1 and the numbers do not shift. An
// index outside the file's list, 7 or -1 here, keeps the current value. Clearing without cards
// falls back to 0, since the selected A is gone. Equal names are not merged.
INSTANTIATE_TEST_SUITE_P(
    Imports, AppendProfilesTest,
    ::testing::Values(AppendCase{"ExportFileKept", ProfileBlock("A") + ProfileBlock("B"), false,
                                 Strings{kBuiltIn, "A", "B", "A", "B"}, 1, 0},
                      AppendCase{"ExportFileCleared", ProfileBlock("A") + ProfileBlock("B"), true,
                                 Strings{kBuiltIn, "A", "B"}, 0, 0},
                      AppendCase{"SecondOfTheFileSelected",
                                 DatabaseWith({"C", "D"}, "SELECTEDPROFILE 2\nDEFAULTPROFILE 1\n"),
                                 false, Strings{kBuiltIn, "A", "B", "C", "D"}, 4, 3},
                      AppendCase{"BuiltInSelected", DatabaseWith({"C", "D"}, "SELECTEDPROFILE 0\n"),
                                 false, Strings{kBuiltIn, "A", "B", "C", "D"}, 0, 0},
                      AppendCase{"IndexBeyondTheFileKeepsTheSelection",
                                 DatabaseWith({"C", "D"},
                                              "SELECTEDPROFILE 7\nDEFAULTPROFILE 4294967295\n"),
                                 false, Strings{kBuiltIn, "A", "B", "C", "D"}, 1, 0},
                      AppendCase{"ClearedThenSecondSelected",
                                 DatabaseWith({"C", "D"}, "SELECTEDPROFILE 2\nDEFAULTPROFILE 2\n"),
                                 true, Strings{kBuiltIn, "C", "D"}, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileFileTest, DefaultUnitsAreForTheNextStartOnly) {
  StartWith(DatabaseWith({"A"}, "DEFAULTUNITS 0\n"));
  // The project must start with the other units, otherwise the last check could not show that the
  // import left them alone.
  ASSERT_FALSE(KorvaneProject::EKorvaneProject::GetUnits());
  ProfileDatabase::AppendProfiles(ReadText(DatabaseWith({"C"}, "DEFAULTUNITS 1\n")), false);
  EXPECT_TRUE(ProfileDatabase::GetDefaultUnits());
  EXPECT_FALSE(KorvaneProject::EKorvaneProject::GetUnits());
}

TEST_F(ProfileFileTest, AFileWithNothingToTakeChangesNothing) {
  StartWith(DatabaseWith({"A"}, "SELECTEDPROFILE 1\n"));
  // The text can be read but yields neither profiles nor cards, so the import returns false and
  // marks nothing for saving.
  EXPECT_FALSE(ProfileDatabase::AppendProfiles(ReadText("no profile here\n"), false));
  EXPECT_EQ(ProfileNames(), (Strings{kBuiltIn, "A"}));
  EXPECT_EQ(ProfileDatabase::GetSelectedProfileIndex(), 1);
  EXPECT_FALSE(ProfileDatabase::HaveProfilesChanged());
}

}  // namespace

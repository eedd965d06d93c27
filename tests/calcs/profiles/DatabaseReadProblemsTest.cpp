// The user's profile database read with problems: each is named with its line at once, and
// the file as it was read is kept aside before it is rewritten.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "calcs/profiles/ProfileDatabase.h"
#include "tests/calcs/profiles/DatabaseFixture.h"
#include "tests/calcs/profiles/ProfileFileText.h"
#include "tests/common/TestSupport.h"

using namespace ProfileDatabase;
using ProfileFileText::DatabaseWith;
using ProfileFileText::ProfileNames;

namespace {

// Two profiles, the second in use and the default, as the program writes them.
std::string TwoProfileDatabase() {
  return DatabaseWith({"District 3", "District 4"},
                      "SELECTEDPROFILE      2\nDEFAULTPROFILE       2\nDEFAULTUNITS         0\n");
}

struct Damage {
  const char* name;
  std::string from;  // its first occurrence is damaged
  std::string to;
  // What the message says of it, after "Line <line of the damage>: "; empty for none.
  const char* problem;
  bool keptAside;  // the read replaced or dropped what the file holds
  // The message names the problem's line (not so for a value checked once its block is read).
  bool lineNamed = true;
};

std::ostream& operator<<(std::ostream& out, const Damage& damage) {
  return out << damage.name;
}

class DatabaseReadProblemsTest : public TestSupport::DatabaseFixture,
                                 public ::testing::WithParamInterface<Damage> {
 protected:
  std::string AsideFile() const { return DatabaseFile() + ".read-with-problems"; }
};

// The damage, and the line (from 1) that it falls on.
std::pair<std::string, int> Damaged(const std::string& text, const Damage& damage) {
  const std::size_t at = text.find(damage.from);
  EXPECT_NE(at, std::string::npos) << damage.from;
  std::string damaged = text;
  damaged.replace(at, damage.from.size(), damage.to);
  const auto line = static_cast<int>(std::count(text.begin(), text.begin() + at, '\n')) + 1;
  return {damaged, line};
}

TEST_P(DatabaseReadProblemsTest, AreNamedAndTheFileIsKeptAsideBeforeASave) {
  const Damage& damage = GetParam();
  const auto [damaged, line] = Damaged(TwoProfileDatabase(), damage);
  TestSupport::MessageCollector messages;
  StartWith(damaged);
  if (damage.problem[0] == '\0') {
    EXPECT_TRUE(messages.Messages().empty());
  } else {
    ASSERT_EQ(messages.Messages().size(), 1u);
    const std::string& message = messages.Messages()[0].text;
    EXPECT_NE(message.find("The profile database " + DatabaseFile() + " was read with problems"),
              std::string::npos)
        << message;
    const std::string lineText = damage.lineNamed ? "Line " + std::to_string(line) + ": " : "";
    EXPECT_NE(message.find(lineText + damage.problem), std::string::npos) << message;
    EXPECT_EQ(message.find(AsideFile()) != std::string::npos, damage.keptAside) << message;
  }
  // A project brings a third profile: the database is saved at the end of the run.
  Profiles::EProfile brought;
  brought.m_name = "District 9";
  MergeProfile(brought);
  MarkProfilesChanged();
  ASSERT_TRUE(SaveProfileDatabaseIfChanged());
  EXPECT_NE(DatabaseText().find("\"District 9\""), std::string::npos);
  if (damage.keptAside) {
    EXPECT_EQ(TestSupport::ReadWholeFile(AsideFile()), damaged);
  }
  const std::vector<std::string> expected =
      damage.keptAside
          ? std::vector<std::string>{"KrvDatabase.krvdb", "KrvDatabase.krvdb.read-with-problems"}
          : std::vector<std::string>{"KrvDatabase.krvdb"};
  EXPECT_EQ(m_folder.Entries(), expected);
  // The copy is kept once: later saves write over the file they wrote.
  ASSERT_TRUE(SaveProfileDatabase());
  EXPECT_EQ(m_folder.Entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DatabaseReadProblemsTest,
    ::testing::Values(
        Damage{"Clean", "DATABASE\n", "DATABASE\n", "", false},
        // A lost line end: the first profile's cards are read as the database's.
        Damage{"DatabaseLineJoined", "DATABASE\nPROFILE\n", "DATABASExPROFILE\n",
               "The card DATABASExPROFILE is not one of this block's cards", true},
        // The blocks after a damaged end card are read into the entry it fails to close.
        Damage{"ReplacementEndDamaged", "ENDREPLACEMENTPROFILE", "ENDREPLxCEMENTPROFILE",
               "The card ENDREPLxCEMENTPROFILE is not one of this block's cards", true},
        Damage{"ProfileEndDamaged", "ENDPROFILE\nPROFILE\n", "ENDPROFIxE\nPROFILE\n",
               "The card ENDPROFIxE is not one of this block's cards", true},
        Damage{"DefaultProfileNotANumber", "DEFAULTPROFILE       2", "DEFAULTPROFILE       x",
               "The card DEFAULTPROFILE holds \"x\", which is not a number; 0 was used.", true},
        Damage{"DefaultProfileOfNoProfile", "DEFAULTPROFILE       2", "DEFAULTPROFILE       7",
               "The card DEFAULTPROFILE holds 7, which names no profile of the file.", true},
        Damage{"DefaultClassWithText", "DEFAULTRIPRAP        0", "DEFAULTRIPRAP        0x",
               "The card DEFAULTRIPRAP holds \"0x\", which is not a number; 0 was used.", true},
        Damage{"ClassNumberWithText", "RIPRAPCLASSNUMBER    3", "RIPRAPCLASSNUMBER    3x",
               "The card RIPRAPCLASSNUMBER holds \"3x\", which is not a number; 3 was used.", true},
        // A value outside its range is kept as read: it is named, and nothing needs keeping.
        Damage{"ValueKeptOutsideItsRange", "RIPRAPCLASSNUMBER    3", "RIPRAPCLASSNUMBER    30000",
               "The card RIPRAPCLASSNUMBER holds 30000", false, false},
        // The standard replacement profile is read-only: a threshold of its own is replaced.
        Damage{"StandardReplacementValueReplaced", "MAXEXCAVATIONDEPTH   20",
               "MAXEXCAVATIONDEPTH   20000",
               "The replacement profile \"Standard (read-only)\" holds other thresholds than the "
               "standard ones, which replace them: it is read-only.",
               true, false}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// Text appended after the database's end card, and the line (from 1, in the damaged file)
// that a refusal names; 0 for text that a save may drop (blank lines).
struct Appended {
  const char* name;
  std::string text;
  int lineAfterTheEnd;  // counted from ENDDATABASE's line
  const char* firstLine;
};

std::ostream& operator<<(std::ostream& out, const Appended& appended) {
  return out << appended.name;
}

class TextAfterTheDatabaseEndTest : public TestSupport::DatabaseFixture,
                                    public ::testing::WithParamInterface<Appended> {};

// Anything but blank lines after ENDDATABASE is named on its line, and the file as read is
// kept aside before the next save, which would drop it; blank lines are no loss.
TEST_P(TextAfterTheDatabaseEndTest, IsNamedOnItsLineAndTheFileIsKeptAside) {
  const Appended& appended = GetParam();
  const std::string clean = TwoProfileDatabase();
  const std::string damaged = clean + appended.text;
  const auto endLine = static_cast<int>(std::count(clean.begin(), clean.end(), '\n'));
  TestSupport::MessageCollector messages;
  StartWith(damaged);
  const std::string aside = DatabaseFile() + ".read-with-problems";
  if (appended.lineAfterTheEnd == 0) {
    EXPECT_TRUE(messages.Messages().empty());
  } else {
    ASSERT_EQ(messages.Messages().size(), 1u);
    const std::string& message = messages.Messages()[0].text;
    EXPECT_NE(message.find("Line " + std::to_string(endLine + appended.lineAfterTheEnd) +
                           ": The file goes on after its end card ENDDATABASE with \"" +
                           appended.firstLine + "\""),
              std::string::npos)
        << message;
    EXPECT_NE(message.find(aside), std::string::npos) << message;
  }
  EXPECT_EQ(ProfileNames(),
            (std::vector<std::string>{"Osgard Profile (read-only)", "District 3", "District 4"}));
  SelectProfile(1);
  ASSERT_TRUE(SaveProfileDatabaseIfChanged());
  if (appended.lineAfterTheEnd == 0) {
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"KrvDatabase.krvdb"});
  } else {
    EXPECT_EQ(TestSupport::ReadWholeFile(aside), damaged);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextAfterTheDatabaseEndTest,
    ::testing::Values(
        Appended{"ProfileBlock", ProfileFileText::ProfileBlock("District 5"), 1, "PROFILE"},
        Appended{"SecondDatabase", "\n" + ProfileFileText::DatabaseWith({"District 6"}, ""), 2,
                 "DATABASE"},
        Appended{"ProfilesOfASecondDatabase",
                 "  \n" + ProfileFileText::ProfileBlock("District 6") +
                     "SELECTEDPROFILE      1\nENDDATABASE\n",
                 2, "PROFILE"},
        Appended{"CardAfterBlankLines", "\n\t\n \r\nDEFAULTUNITS         1\n", 4,
                 "DEFAULTUNITS         1"},
        Appended{"StrayTextWithoutLineEnd", "x", 1, "x"},
        Appended{"IndentedText", "\t  note\n\n", 1, "\t  note"},
        Appended{"BlankLines", "\n\n", 0, ""},
        Appended{"WhitespaceOnlyLines", "   \n\t\n \r\n\f\v", 0, ""}),
    [](const ::testing::TestParamInfo<Appended>& info) { return std::string(info.param.name); });

using DatabaseAsideTest = TestSupport::DatabaseFixture;

// An older copy kept aside is never replaced: the next one takes a number.
TEST_F(DatabaseAsideTest, AnOlderCopyKeptAsideIsNeverReplaced) {
  const std::string older = DatabaseFile() + ".read-with-problems";
  TestSupport::WriteWholeFile(older, "older copy");
  std::string damaged = TwoProfileDatabase();
  damaged.replace(damaged.find("DEFAULTPROFILE       2"), 22, "DEFAULTPROFILE       x");
  TestSupport::MessageCollector messages;
  StartWith(damaged);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find(older + "-2."), std::string::npos)
      << messages.Messages()[0].text;
  SelectProfile(1);
  ASSERT_TRUE(SaveProfileDatabaseIfChanged());
  EXPECT_EQ(TestSupport::ReadWholeFile(older), "older copy");
  EXPECT_EQ(TestSupport::ReadWholeFile(older + "-2"), damaged);
  EXPECT_EQ(ProfileNames(),
            (std::vector<std::string>{"Osgard Profile (read-only)", "District 3", "District 4"}));
}

}  // namespace

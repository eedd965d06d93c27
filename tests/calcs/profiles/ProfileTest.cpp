/*
 * Checks a profile's standard contents, its block text, and the lookups and edits of its two
 * lists, the riprap classes and the replacement profiles. Most read tests take a block, written by
 * Written or spelled out by hand, to ReadProfile, which goes through the file constructor. Those
 * that need the result of the read or a report start from an empty EProfile(nullptr) and call
 * Read. The list helpers then flatten names and numbers into vectors, so that one comparison
 * covers length, order and content.
 */
#include "calcs/profiles/Profile.h"

#include <gtest/gtest.h>

#include "core/CardReadReport.h"
#include "core/TextHelpers.h"
#include "tests/common/BlockText.h"
#include "tests/common/TestSupport.h"

using BlockText::Read;
using BlockText::Written;
using Profiles::EProfile;
using Profiles::EReplacementProfile;
using Profiles::ERiprapClass;

namespace {

// Entries are taken in list order without sorting, so a comparison also catches a class that
// moved.
std::vector<std::string> ClassNames(const EProfile& profile) {
  std::vector<std::string> names;
  for (const ERiprapClass& riprapClass : profile.m_riprapClasses) {
    names.push_back(riprapClass.GetName());
  }
  return names;
}

// A number that two classes share appears twice, as in 1, 1, 2 after a copy.
std::vector<int> ClassNumbers(const EProfile& profile) {
  std::vector<int> numbers;
  for (const ERiprapClass& riprapClass : profile.m_riprapClasses) {
    numbers.push_back(riprapClass.m_classNumber);
  }
  return numbers;
}

std::vector<std::string> ReplacementNames(const EProfile& profile) {
  std::vector<std::string> names;
  for (const EReplacementProfile& replacement : profile.m_replacementProfiles) {
    names.push_back(replacement.GetName());
  }
  return names;
}

// The profile that reading the block with the file constructor gives.
EProfile ReadProfile(const std::string& block) {
  TestSupport::ScratchFile file(block);
  std::string keywordLine;
  // The constructor must start behind the opening PROFILE line, so that line is taken from the
  // file first.
  KeywordCards::ReadCardLine(keywordLine, file.get());
  return EProfile(file.get());
}

// The two depths are compared exactly; the tests pass whole numbers such as 4.0 and 15.0, which a
// double holds without rounding.
void ExpectThresholds(const EReplacementProfile& profile, int smallPipe, double cover, int manEntry,
                      double excavation) {
  EXPECT_EQ(profile.m_maxSmallPipeSize, smallPipe);
  EXPECT_EQ(profile.m_maxShallowCover, cover);
  EXPECT_EQ(profile.m_minManEntry, manEntry);
  EXPECT_EQ(profile.m_maxExcavationDepth, excavation);
}

}  // namespace

TEST(ProfileTest, StandardContents) {
  const EProfile profile;
  EXPECT_EQ(profile.GetName(), "");
  EXPECT_EQ(profile.m_defaultReplacementProfile, 0);
  EXPECT_EQ(profile.m_defaultRiprapClass, 0);
  // ASSERT rather than EXPECT, because the next line indexes the first entry and must not run on
  // an empty list.
  ASSERT_EQ(ReplacementNames(profile), std::vector<std::string>{"Standard (read-only)"});
  ExpectThresholds(profile.m_replacementProfiles[0], 36, 4.0, 48, 20.0);
  EXPECT_EQ(ClassNumbers(profile), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(ClassNames(profile).front(), "CLASS I");
  EXPECT_EQ(ClassNames(profile).back(), "CLASS X");
}

TEST(ProfileTest, NamedStandardProfileRoundTrips) {
  EProfile profile;
  profile.m_name = "P";
  profile.m_defaultRiprapClass = 4;
  const std::string block = Written(profile);
  // With position 0, rfind can match only at the start, so a result of 0 means that the block
  // begins with these lines. The rest of the block is not compared here.
  EXPECT_EQ(block.rfind("PROFILE\nPROFILENAME          \"P\"\n"
                        "DEFAULTCULVREPLACEMENTPROFILE 0\nDEFAULTRIPRAP        4\n"
                        "REPLACEMENTPROFILE\n",
                        0),
            0u);
  // Lower-casing the block changes the quoted names too, so the loop compares numbers and sizes.
  // Names are checked below on the unchanged block.
  for (const std::string& text : {block, TextHelpers::ToLower(block), BlockText::WithCrLf(block)}) {
    const EProfile read = ReadProfile(text);
    EXPECT_EQ(ClassNumbers(read), ClassNumbers(profile));
    EXPECT_EQ(read.m_defaultRiprapClass, 4);
    EXPECT_EQ(read.m_replacementProfiles.size(), 1u);
    // Index 9 is the last of the ten classes, so its curves must have come through after the nine
    // class blocks before it.
    EXPECT_EQ(read.m_riprapClasses[9].GetAverageD50(), profile.m_riprapClasses[9].GetAverageD50());
  }
  const EProfile read = ReadProfile(block);
  EXPECT_EQ(read.GetName(), "P");
  EXPECT_EQ(read.m_standardReplacementName, "Standard (read-only)");
  EXPECT_EQ(ReplacementNames(read), ReplacementNames(profile));
  EXPECT_EQ(ClassNames(read), ClassNames(profile));
  // A second write that gives the same text also covers the fields that are not compared one by
  // one.
  EXPECT_EQ(Written(read), block);
}

// Both blocks carry the same four thresholds and differ in their names, so the name decides. The
// standard one goes back to 36, 4.0, 48 and 20.0, while the other keeps 30, 3.0, 40 and 15.0.
TEST(ProfileTest, OnlyTheStandardReplacementProfileIsResetToTheDefaults) {
  const std::string block =
      "PROFILE\nPROFILENAME \"Thresholds\"\n"
      "REPLACEMENTPROFILE\nREPLACEMENTPROFILENAME \"\"\nMAXSMALLPIPESIZE 30\nMAXSHALLOWCOVER 3.0\n"
      "MINMANENTRY 40\nMAXEXCAVATIONDEPTH 15.0\nENDREPLACEMENTPROFILE\n"
      "REPLACEMENTPROFILE\nREPLACEMENTPROFILENAME \"Standard (read-only)\"\nMAXSMALLPIPESIZE 30\n"
      "MAXSHALLOWCOVER 3.0\nMINMANENTRY 40\nMAXEXCAVATIONDEPTH 15.0\nENDREPLACEMENTPROFILE\n"
      "ENDPROFILE\n";
  const EProfile read = ReadProfile(block);
  ASSERT_EQ(ReplacementNames(read), (std::vector<std::string>{"", "Standard (read-only)"}));
  ExpectThresholds(read.m_replacementProfiles[0], 30, 3.0, 40, 15.0);
  ExpectThresholds(read.m_replacementProfiles[1], 36, 4.0, 48, 20.0);
}

TEST(ProfileTest, LargestClassSortsTheCopy) {
  // A null file leaves out the standard contents, so the classes added here are the only ones in
  // the list.
  EProfile profile(nullptr);
  for (const int number : {3, 1, 2}) {
    profile.m_riprapClasses.emplace_back(number);
  }
  const EProfile read = ReadProfile(Written(profile));
  EXPECT_EQ(ClassNumbers(read), (std::vector<int>{3, 1, 2}));
  EProfile copy = read;
  // Finding the largest class sorts the list of the object it is called on: 3, 1, 2 becomes 1, 2,
  // 3. An index taken before the call may name another class afterwards, so code that needs the
  // stored order makes the call on a copy.
  EXPECT_EQ(copy.GetLargestRiprapClass().GetName(), "CLASS III");
  EXPECT_EQ(ClassNumbers(copy), (std::vector<int>{1, 2, 3}));
  // An empty list gives a class numbered 0.
  EXPECT_EQ(EProfile(nullptr).GetLargestRiprapClass().m_classNumber, 0);
}

TEST(ProfileTest, CopyAndDeleteKeepTheOrderOfTheOthers) {
  EProfile profile(nullptr);
  profile.m_riprapClasses = {ERiprapClass(1), ERiprapClass(2)};
  // The copy goes directly behind its source and keeps the source's class number, so both end up
  // with order 1.
  profile.CopyRiprapClass(0);
  EXPECT_EQ(ClassNames(profile),
            (std::vector<std::string>{"CLASS I", "CLASS I (Copy)", "CLASS II"}));
  EXPECT_EQ(ClassNumbers(profile), (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(profile.m_riprapClasses[1].GetAverageD85(), 9.0);
  // Three classes are in the list, so 3 is one past the end. Such an index, like -1, changes
  // nothing.
  profile.CopyRiprapClass(3);
  profile.DeleteRiprapClass(-1);
  profile.DeleteRiprapClass(3);
  EXPECT_EQ(ClassNumbers(profile), (std::vector<int>{1, 1, 2}));
  profile.DeleteRiprapClass(0);
  EXPECT_EQ(ClassNames(profile), (std::vector<std::string>{"CLASS I (Copy)", "CLASS II"}));

  profile.m_replacementProfiles.resize(2);
  profile.m_replacementProfiles[0].m_name = "A";
  profile.m_replacementProfiles[1].m_name = "B";
  profile.m_defaultReplacementProfile = 1;
  profile.CopyReplacementProfile(5);
  profile.DeleteReplacementProfile(-1);
  EXPECT_EQ(ReplacementNames(profile), (std::vector<std::string>{"A", "B"}));
  profile.CopyReplacementProfile(0);
  EXPECT_EQ(ReplacementNames(profile), (std::vector<std::string>{"A", "A (Copy)", "B"}));
  profile.DeleteReplacementProfile(2);
  EXPECT_EQ(ReplacementNames(profile), (std::vector<std::string>{"A", "A (Copy)"}));
  // This checks the index and not the entry behind it: place 1 held "B" at first and holds "A
  // (Copy)" now.
  EXPECT_EQ(profile.m_defaultReplacementProfile, 1);
}

// An index outside the list stands for the default replacement profile, or for the first
// when the default lies outside too.
TEST(ProfileTest, AnIndexOutsideTheListStandsForTheDefaultReplacementProfile) {
  EProfile profile(nullptr);
  profile.m_replacementProfiles.resize(3);
  struct Case {
    int index;
    int defaultIndex;
    int valid;
  };
  // Traced for a list of three: index 2 exists and is returned, 3 falls back to the default 1, and
  // -1 with the default 3 falls back to 0, since the default lies outside too.
  for (const Case& c : {Case{2, 1, 2}, Case{0, 1, 0}, Case{3, 1, 1}, Case{-1, 1, 1}, Case{-1, 3, 0},
                        Case{7, -2, 0}}) {
    profile.m_defaultReplacementProfile = c.defaultIndex;
    EXPECT_EQ(profile.ValidReplacementIndex(c.index), c.valid) << c.index << " " << c.defaultIndex;
    // No fallback applies here: the answer is true only when the given index itself is in the
    // list.
    EXPECT_EQ(profile.HasReplacementProfile(c.index), c.index == c.valid);
  }
  profile.m_replacementProfiles.clear();
  // With no entries the result is still 0, which names nothing. Code that may meet an empty list
  // has to ask HasReplacementProfile before it uses the index.
  EXPECT_EQ(profile.ValidReplacementIndex(0), 0);
  EXPECT_FALSE(profile.HasReplacementProfile(0));
}

TEST(ProfileTest, IndexCardsKeepTheirBitsAndOutOfListValues) {
  struct Case {
    const char* card;
    int index;
  };
  // The cards are read as unsigned 32-bit numbers and stored as int, so 4294967295 becomes -1 and
  // 4294967294 becomes -2. A larger number stops at the highest unsigned value instead of
  // wrapping: 99999999999 gives -1, not 1215752191. Text that is no number gives 0.
  const Case cases[] = {{"4294967295", -1}, {"-1", -1}, {"7", 7},           {"+3", 3},
                        {"abc", 0},         {"", 0},    {"4294967294", -2}, {"99999999999", -1}};
  for (const Case& c : cases) {
    const EProfile read =
        ReadProfile(std::string("PROFILE\nDEFAULTRIPRAP ") + c.card +
                    "\nDEFAULTCULVREPLACEMENTPROFILE " + c.card + "\nENDPROFILE\n");
    EXPECT_EQ(read.m_defaultRiprapClass, c.index) << c.card;
    EXPECT_EQ(read.m_defaultReplacementProfile, c.index) << c.card;
  }
  EProfile profile(nullptr);
  profile.m_defaultReplacementProfile = -1;
  // Writing goes the same way back: -1 leaves as 4294967295, which the first case above reads as
  // -1 again.
  EXPECT_NE(Written(profile).find("DEFAULTCULVREPLACEMENTPROFILE 4294967295\n"), std::string::npos);
}

TEST(ProfileTest, BlockInTheProjectLayoutWritesTheSameLines) {
  // Default indexes outside their (empty) lists are kept as stored.
  const std::string block =
      "PROFILE\nPROFILENAME          \"District 4\"\nDEFAULTCULVREPLACEMENTPROFILE 0\n"
      "DEFAULTRIPRAP        2\nENDPROFILE\n";
  // The file constructor adds no standard classes or replacement profiles to a block that has
  // none; otherwise the written text would be longer.
  EXPECT_EQ(Written(ReadProfile(block)), block);
}

TEST(ProfileTest, BlockCutShortKeepsItsEntries) {
  EProfile profile;
  profile.m_name = "Cut";
  const std::string block = Written(profile);
  EProfile read(nullptr);
  // The text ends after the third class's name and before its number. The read reports failure,
  // yet that class stays in the list as CLASS III with number 0.
  EXPECT_FALSE(Read(block.substr(0, block.find("RIPRAPCLASSNUMBER    3")), read));
  EXPECT_EQ(read.GetName(), "Cut");
  EXPECT_EQ(ClassNumbers(read), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(ClassNames(read).back(), "CLASS III");
}

// Two classes of one order are kept as read and noted, naming both; the standard profile
// gives every class its own.
TEST(ProfileTest, TwoClassesOfOneOrderAreKeptAndNoted) {
  EXPECT_EQ(EProfile().RiprapClassOrderProblem(), "");
  EProfile written;
  written.m_name = "Repeated";
  // The ten standard classes already include order 3, so the repeated pair stands at places 3 and
  // 11. The check must therefore find a repeat between classes that are not neighbours.
  written.m_riprapClasses.push_back(ERiprapClass(3));
  written.m_riprapClasses.back().m_name = "CLASS III (Copy)";
  EProfile read(nullptr);
  KeywordCards::CardReadReport report;
  {
    // The report takes notes while this scope lives; the inner braces end it before the report is
    // examined.
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(Read(Written(written), read));
  }
  EXPECT_EQ(Written(read), Written(written));
  // A note alone does not count as changed data, in line with the equal texts above.
  EXPECT_FALSE(report.ChangedData());
  const std::string problem =
      "Riprap class order 3 is given to both \"CLASS III\" and \"CLASS III (Copy)\"; each class "
      "needs its own order.";
  EXPECT_EQ(read.RiprapClassOrderProblem(), problem);
  EXPECT_EQ(report.Problems(),
            std::vector<std::string>{"The profile \"Repeated\" was kept as it stands: " + problem});
}

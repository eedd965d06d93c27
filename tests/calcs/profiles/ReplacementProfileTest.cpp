/*
 * Checks the block text of a replacement profile and the rules for its four thresholds. Blocks go
 * in through Read and come out through Written, with the members compared in between. A value that
 * breaks a rule is handled at two points: the read keeps it and leaves a note in the report that
 * is in scope, and CheckInput later refuses it. CheckInput(false) also shows a message, which a
 * MessageCollector catches, while CheckInput(true) only returns the answer.
 */
#include "calcs/profiles/ReplacementProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CardReadReport.h"
#include "core/TextHelpers.h"
#include "tests/common/BlockText.h"
#include "tests/common/RealRoundTrip.h"
#include "tests/common/TestSupport.h"

using BlockText::Read;
using BlockText::Written;
using Profiles::EReplacementProfile;

TEST(ReplacementProfileTest, DefaultProfileWritesItsSevenLines) {
  // The whole text is compared, so this fixes the order of the cards, the padding after each
  // keyword and the six decimals of the two real thresholds.
  EXPECT_EQ(Written(EReplacementProfile()),
            "REPLACEMENTPROFILE\n"
            "REPLACEMENTPROFILENAME \"New Replacement Profile\"\n"
            "MAXSMALLPIPESIZE     36\n"
            "MAXSHALLOWCOVER      4.000000\n"
            "MINMANENTRY          48\n"
            "MAXEXCAVATIONDEPTH   20.000000\n"
            "ENDREPLACEMENTPROFILE\n");
}

TEST(ReplacementProfileTest, BlocksReadAlikeWhateverTheirCaseLineEndsAndOldCards) {
  // AGGRESSIVEENVLIM and SOMETHINGNEW set none of the thresholds. The read must pass over them and
  // still take the cards that follow, 40 and 15.25.
  const std::string block =
      "REPLACEMENTPROFILE\n"
      "REPLACEMENTPROFILENAME \"District \"7\"\"\n"
      "MAXSMALLPIPESIZE     30\n"
      "MAXSHALLOWCOVER      3.5\n"
      "AGGRESSIVEENVLIM     12\n"
      "MINMANENTRY          40\n"
      "SOMETHINGNEW         1\n"
      "MAXEXCAVATIONDEPTH   15.25\n"
      "ENDREPLACEMENTPROFILE\n";
  // The name is left out of the loop because lower-casing the block changes it as well.
  for (const std::string& text : {block, TextHelpers::ToLower(block), BlockText::WithCrLf(block)}) {
    EReplacementProfile profile;
    ASSERT_TRUE(Read(text, profile));
    EXPECT_EQ(profile.m_maxSmallPipeSize, 30);
    EXPECT_EQ(profile.m_maxShallowCover, 3.5);
    EXPECT_EQ(profile.m_minManEntry, 40);
    EXPECT_EQ(profile.m_maxExcavationDepth, 15.25);
  }
  EReplacementProfile profile;
  ASSERT_TRUE(Read(block, profile));
  // The inner quotes do not end the name on reading; they stay part of it.
  EXPECT_EQ(profile.GetName(), "District \"7\"");
  // The quotes inside the name can no longer end it early.
  EReplacementProfile again;
  // Writing turns each double quote in the name into two single quotes, so the name that comes
  // back differs from the one that was saved.
  ASSERT_TRUE(Read(Written(profile), again));
  EXPECT_EQ(again.GetName(), "District ''7''");
}

TEST(ReplacementProfileTest, BlockCutShortKeepsWhatWasReadAndNonNumbersReadAsZero) {
  EReplacementProfile profile;
  // The block has no ENDREPLACEMENTPROFILE line, so the read returns false although each card
  // before the cut was applied.
  EXPECT_FALSE(
      Read("REPLACEMENTPROFILE\nREPLACEMENTPROFILENAME \"Cut\"\nMAXSMALLPIPESIZE x\n"
           "MAXSHALLOWCOVER none\n",
           profile));
  EXPECT_EQ(profile.GetName(), "Cut");
  // A card without a number overwrites the default 36 with 0. The two cards that the text never
  // reaches leave their defaults, 48 and 20.0, in place.
  EXPECT_EQ(profile.m_maxSmallPipeSize, 0);
  EXPECT_EQ(profile.m_maxShallowCover, 0.0);
  EXPECT_EQ(profile.m_minManEntry, 48);
  EXPECT_EQ(profile.m_maxExcavationDepth, 20.0);
}

TEST(ReplacementProfileTest, ThresholdsOfEveryMagnitudeSurviveASave) {
  using RealRoundTrip::Member;
  // Only the two double members are listed with their keywords; the pipe sizes are ints and have
  // no decimals to lose.
  RealRoundTrip::ExpectRealsSurvive<EReplacementProfile>(
      {Member<EReplacementProfile>("MAXSHALLOWCOVER", &EReplacementProfile::m_maxShallowCover),
       Member<EReplacementProfile>("MAXEXCAVATIONDEPTH",
                                   &EReplacementProfile::m_maxExcavationDepth)});
}

// Each threshold below, inside and above its range: outside, the check names it and the
// profile keeps the value.
TEST(ReplacementProfileTest, AThresholdOutsideItsRangeIsNamed) {
  // The setters are lambdas without captures, so they convert to plain function pointers. They
  // take a double for int and real members alike, and the int ones cast it.
  struct Row {
    const char* name;
    void (*set)(EReplacementProfile&, double);
    double below, inside, above;
    const char* message;
  };
  // The inside values must also keep the manned entry size at or above the small pipe size, or
  // CheckInput would refuse them for that: 42 stays below the default 48, and 54 lies above the
  // default 36.
  const Row rows[] = {
      {"small pipe",
       [](EReplacementProfile& p, double v) { p.m_maxSmallPipeSize = static_cast<int>(v); }, -1.0,
       42.0, 1001.0, "Maximum small pipe size must be from 0 to 1000 in."},
      {"shallow cover", [](EReplacementProfile& p, double v) { p.m_maxShallowCover = v; }, -0.5,
       6.5, 1000.5, "Maximum shallow cover must be from 0 to 1000 ft."},
      {"manned entry",
       [](EReplacementProfile& p, double v) { p.m_minManEntry = static_cast<int>(v); }, -12.0, 54.0,
       1200.0, "Minimum manned entry size must be from 0 to 1000 in."},
      {"excavation", [](EReplacementProfile& p, double v) { p.m_maxExcavationDepth = v; }, -5.0,
       25.0, 1500.0, "Maximum excavation depth must be from 0 to 1000 ft."},
  };
  for (const Row& row : rows) {
    for (const double value : {row.below, row.inside, row.above}) {
      // Each value gets a fresh profile, so the other three thresholds are at their defaults.
      EReplacementProfile profile;
      row.set(profile, value);
      // Exact comparison is sound here, because value is a copy of one of the row's own numbers.
      const bool inside = value == row.inside;
      TestSupport::MessageCollector messages;
      EXPECT_EQ(profile.CheckInput(false), inside) << row.name << " " << value;
      EXPECT_EQ(profile.CheckInput(true), inside) << row.name << " " << value;
      if (inside) {
        EXPECT_TRUE(messages.Messages().empty()) << row.name;
      } else {
        // Two calls give one message, since CheckInput(true) stays quiet. A small pipe size of
        // 1001 in also exceeds the default manned entry size of 48 in, yet only the range is
        // reported.
        ASSERT_EQ(messages.Messages().size(), 1u) << row.name << " " << value;
        EXPECT_EQ(messages.Messages()[0].text, row.message);
      }
    }
  }
}

TEST(ReplacementProfileTest, AThresholdReadOutsideItsRangeIsKeptNotedAndRefused) {
  EReplacementProfile profile;
  KeywordCards::CardReadReport report;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(
        Read("REPLACEMENTPROFILE\nREPLACEMENTPROFILENAME \"Deep\"\nMAXEXCAVATIONDEPTH 1500\n"
             "ENDREPLACEMENTPROFILE\n",
             profile));
  }
  // The note gives the card's value with six decimals and ends with the sentence that CheckInput
  // shows for the same threshold.
  EXPECT_EQ(report.Problems(),
            std::vector<std::string>{"The card MAXEXCAVATIONDEPTH holds 1500.000000, which is "
                                     "outside its range; it was kept as it stands. Maximum "
                                     "excavation depth must be from 0 to 1000 ft."});
  EXPECT_EQ(profile.m_maxExcavationDepth, 1500.0);
  EXPECT_FALSE(profile.CheckInput(true));
}

// A manned-entry size below the small-pipe size is kept as read, noted, and refused by the
// check the decision walk makes.
TEST(ReplacementProfileTest, AMannedEntrySizeBelowTheSmallPipeSizeIsKeptNotedAndRefused) {
  EReplacementProfile profile;
  KeywordCards::CardReadReport report;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    // Both sizes lie within 0 to 1000 in, so only the comparison between them, 12 against 30, can
    // raise the note.
    ASSERT_TRUE(
        Read("REPLACEMENTPROFILE\nREPLACEMENTPROFILENAME \"Small\"\nMAXSMALLPIPESIZE "
             "30\nMINMANENTRY 12\n"
             "ENDREPLACEMENTPROFILE\n",
             profile));
  }
  const std::string problem =
      "Minimum manned entry size (12 in) must be at or above the maximum small pipe size (30 in).";
  EXPECT_EQ(report.Problems(),
            std::vector<std::string>{
                "The cards MAXSMALLPIPESIZE and MINMANENTRY were kept as they stand. " + problem});
  EXPECT_FALSE(report.ChangedData());
  EXPECT_EQ(profile.m_minManEntry, 12);
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(profile.CheckInput(false));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, problem);
  // Equal sizes pass, so 30 is the lowest manned entry size accepted with a small pipe size of 30.
  profile.m_minManEntry = 30;
  EXPECT_TRUE(profile.CheckInput(true));
}

#include "calcs/profiles/ReplacementProfile.h"

#include <gtest/gtest.h>

#include "core/TextHelpers.h"
#include "tests/common/BlockText.h"
#include "tests/common/RealRoundTrip.h"

using BlockText::Read;
using BlockText::Written;
using Profiles::EReplacementProfile;

TEST(ReplacementProfileTest, DefaultProfileWritesItsSevenLines) {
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
  EXPECT_EQ(profile.GetName(), "District \"7\"");
  // The quotes inside the name can no longer end it early.
  EReplacementProfile again;
  ASSERT_TRUE(Read(Written(profile), again));
  EXPECT_EQ(again.GetName(), "District ''7''");
}

TEST(ReplacementProfileTest, BlockCutShortKeepsWhatWasReadAndNonNumbersReadAsZero) {
  EReplacementProfile profile;
  EXPECT_FALSE(
      Read("REPLACEMENTPROFILE\nREPLACEMENTPROFILENAME \"Cut\"\nMAXSMALLPIPESIZE x\n"
           "MAXSHALLOWCOVER none\n",
           profile));
  EXPECT_EQ(profile.GetName(), "Cut");
  EXPECT_EQ(profile.m_maxSmallPipeSize, 0);
  EXPECT_EQ(profile.m_maxShallowCover, 0.0);
  EXPECT_EQ(profile.m_minManEntry, 48);
  EXPECT_EQ(profile.m_maxExcavationDepth, 20.0);
}

TEST(ReplacementProfileTest, ThresholdsOfEveryMagnitudeSurviveASave) {
  using RealRoundTrip::Member;
  RealRoundTrip::ExpectRealsSurvive<EReplacementProfile>(
      {Member<EReplacementProfile>("MAXSHALLOWCOVER", &EReplacementProfile::m_maxShallowCover),
       Member<EReplacementProfile>("MAXEXCAVATIONDEPTH",
                                   &EReplacementProfile::m_maxExcavationDepth)});
}

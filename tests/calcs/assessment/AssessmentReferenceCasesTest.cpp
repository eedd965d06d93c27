// The reference cases of the verification suite, run as the suite runs them: under the
// built-in profile, whatever profile the user has selected.
#include "calcs/assessment/AssessmentReferenceCases.h"

#include <gtest/gtest.h>

#include "calcs/assessment/CulvertAssessmentCalc.h"
#include "tests/calcs/profiles/DatabaseFixture.h"
#include "tests/common/BlockText.h"

using namespace culvert_assessment;

namespace {

class ReferenceCasesTest : public TestSupport::DatabaseFixture {
 protected:
  // The user's database selects a profile whose maximum small pipe size is 120 in (and its
  // manned-entry size with it, which may not lie below).
  void SetUp() override {
    DatabaseFixture::SetUp();
    Profiles::EProfile bigPipes;
    bigPipes.m_name = "Big pipes";
    bigPipes.m_replacementProfiles.front().m_name = "Big";
    bigPipes.m_replacementProfiles.front().m_maxSmallPipeSize = 120;
    bigPipes.m_replacementProfiles.front().m_minManEntry = 120;
    StartWith("DATABASE\n" + BlockText::Written(bigPipes) + "SELECTEDPROFILE 1\nENDDATABASE\n");
    ASSERT_EQ(ProfileDatabase::GetSelectedProfileIndex(), 1);
    ASSERT_FALSE(ProfileDatabase::HaveProfilesChanged());
  }

  static bool Complete(void (*fill)(ECulvertAssessmentData&)) {
    ECulvertAssessmentCalc calc;
    fill(calc.m_data);
    return calc.ComputeResults(false) && calc.m_data.m_results.areComplete();
  }
};

TEST_F(ReferenceCasesTest, CompleteUnderTheBuiltInProfile) {
  {
    const ProfileDatabase::ScopedProfileSelection builtIn(0);
    EXPECT_TRUE(Complete(FillReferenceCase1));
    EXPECT_TRUE(Complete(FillReferenceCase2));
    EXPECT_TRUE(Complete(FillReferenceCase3));
  }
  EXPECT_EQ(ProfileDatabase::GetSelectedProfileIndex(), 1);
  EXPECT_FALSE(ProfileDatabase::HaveProfilesChanged());
}

TEST_F(ReferenceCasesTest, UsersProfileWouldAskWhatCaseOneLeavesUnknown) {
  ECulvertAssessmentCalc calc;
  FillReferenceCase1(calc.m_data);
  EXPECT_FALSE(calc.Compute());
  EXPECT_EQ(calc.m_data.m_results.m_steps.back().m_text,
            "Other culverts within project to be repaired by lining?");
  EXPECT_EQ(calc.m_data.m_results.m_message,
            "Need to know if other culverts within project are being repaired by lining. See "
            "Further Info.");
}

}  // namespace

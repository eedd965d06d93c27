// The profile blocks of project files and what they do to the profile database.
#include <gtest/gtest.h>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/profiles/DatabaseFixture.h"
#include "tests/common/BlockText.h"

using KorvaneProject::EKorvaneProject;
using Profiles::EProfile;
using namespace ProfileDatabase;

namespace {

class ProjectProfileTest : public TestSupport::DatabaseFixture {
 protected:
  static bool ReadProject(const std::string& text) {
    TestSupport::ScratchFile file(text);
    return EKorvaneProject::Read(file.get());
  }

  static std::string WrittenProject() {
    TestSupport::ScratchFile file;
    EXPECT_TRUE(EKorvaneProject::Write(file.get()));
    return file.Contents();
  }
};

std::string ProfileBlock(const std::string& name, int smallPipeSize) {
  EProfile profile;
  profile.m_name = name;
  profile.m_replacementProfiles.emplace_back();
  profile.m_replacementProfiles.back().m_maxSmallPipeSize = smallPipeSize;
  return BlockText::Written(profile);
}

std::string Project(const std::string& blocks) {
  return "KORVANEPROJECT\nTITLE \"Job\"\n" + blocks + "ENDOFFILE";
}

}  // namespace

TEST_F(ProjectProfileTest, UnknownProfileIsAddedUnderItsOwnNameAndSelected) {
  TestSupport::WriteWholeFile(DatabaseFile(), "DATABASE\nENDDATABASE\n");
  const std::string project = Project(ProfileBlock("County 3", 42));
  ASSERT_TRUE(ReadProject(project));
  ASSERT_EQ(GetProfileCount(), 2);
  EXPECT_EQ(GetSelectedProfileIndex(), 1);
  EXPECT_EQ(GetCurrentProfile().GetName(), "County 3");
  EXPECT_EQ(GetCurrentProfile().m_replacementProfiles.back().m_maxSmallPipeSize, 42);
  EXPECT_TRUE(HaveProfilesChanged());

  // Reopened: it is known by name now and only selected again.
  SelectProfile(0);
  ASSERT_TRUE(ReadProject(project));
  EXPECT_EQ(GetProfileCount(), 2);
  EXPECT_EQ(GetSelectedProfileIndex(), 1);

  // The project is saved with the block of the profile in use.
  EXPECT_NE(WrittenProject().find(ProfileBlock("County 3", 42)), std::string::npos);
}

TEST_F(ProjectProfileTest, KnownProfileInUseChangesNothing) {
  TestSupport::WriteWholeFile(DatabaseFile(), "DATABASE\nENDDATABASE\n");
  ASSERT_TRUE(ReadProject(WrittenProject()));
  EXPECT_EQ(GetProfileCount(), 1);
  EXPECT_FALSE(HaveProfilesChanged());
}

TEST_F(ProjectProfileTest, DatabaseBlockAddsItsProfilesAndLeavesTheUsersSettings) {
  TestSupport::WriteWholeFile(
      DatabaseFile(), "DATABASE\n" + ProfileBlock("Mine", 30) +
                          "SELECTEDPROFILE 1\nDEFAULTPROFILE 1\nDEFAULTUNITS 0\nENDDATABASE\n");
  ASSERT_TRUE(ReadProject(Project("DATABASE\n" + ProfileBlock("Theirs", 60) +
                                  ProfileBlock("Osgard Profile (read-only)", 1) +
                                  "SELECTEDPROFILE 2\nDEFAULTPROFILE 2\nDEFAULTUNITS 1\n"
                                  "ENDDATABASE\n")));
  EXPECT_EQ(GetProfileCount(), 3);
  EXPECT_EQ(GetProfile(2).GetName(), "Theirs");
  EXPECT_EQ(GetSelectedProfileIndex(), 1);
  EXPECT_EQ(GetDefaultProfileIndex(), 1);
  EXPECT_FALSE(GetDefaultUnits());
  EXPECT_FALSE(EKorvaneProject::GetUnits());
  // The added profile is kept at close.
  EXPECT_TRUE(HaveProfilesChanged());

  ResetProfileDatabase();
  ASSERT_TRUE(ReadProject(Project("DATABASE\nSELECTEDPROFILE 0\nENDDATABASE\n")));
  EXPECT_FALSE(HaveProfilesChanged());
}

TEST_F(ProjectProfileTest, ProjectWithoutAProfileBlockKeepsTheSelection) {
  TestSupport::WriteWholeFile(
      DatabaseFile(), "DATABASE\n" + ProfileBlock("Mine", 30) + "SELECTEDPROFILE 1\nENDDATABASE\n");
  ASSERT_TRUE(ReadProject("KORVANEPROJECT\nTITLE \"Old\"\n\n\n\n\n\n\n\n\n\n\nENDOFFILE"));
  EXPECT_EQ(GetSelectedProfileIndex(), 1);
  EXPECT_FALSE(HaveProfilesChanged());
  EXPECT_NE(WrittenProject().find(ProfileBlock("Mine", 30)), std::string::npos);
}

TEST_F(ProjectProfileTest, ProfileBlockCutShortMakesTheProjectIncomplete) {
  const std::string block = ProfileBlock("Cut", 30);
  EXPECT_FALSE(ReadProject(block.substr(0, block.find("RIPRAPCLASS"))));
  EXPECT_EQ(GetCurrentProfile().GetName(), "Cut");
  // The lines of a profile's curves are never taken for project keywords.
  EKorvaneProject::ResetAll();
  ASSERT_TRUE(ReadProject(Project(block)));
  EXPECT_EQ(EKorvaneProject::ProjectSeries().GetNumPoints(), 0);
  EXPECT_FALSE(EKorvaneProject::IsSeriesBlockRead());
}

// The profile blocks of project files and what they do to the profile database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

std::vector<std::string> ProfileNames() {
  std::vector<std::string> names;
  for (int i = 0; i < GetProfileCount(); ++i) {
    names.push_back(GetProfile(i).GetName());
  }
  return names;
}

std::vector<std::string> Texts(const TestSupport::MessageCollector& messages) {
  std::vector<std::string> texts;
  for (const auto& message : messages.Messages()) {
    texts.push_back(message.text);
  }
  return texts;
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

  // Reopened: the database holds it with that name and content now; it is only selected.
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

// A project's DATABASE block brings profiles the database already holds: one of the same
// name and content is not added again, one of the same name and other content is added
// once under a numbered name with one message. Opening the project, saving it elsewhere
// and opening the copy, three times over, leaves the database as the first opening did.
TEST_F(ProjectProfileTest, ReopeningAProjectNeverDuplicatesItsProfiles) {
  TestSupport::WriteWholeFile(DatabaseFile(), "DATABASE\n" + ProfileBlock("Gravel", 30) +
                                                  ProfileBlock("Sand", 40) + "ENDDATABASE\n");
  TestSupport::TempDir folder;
  const std::string original = folder.File("job.kvn");
  const std::string saved = folder.File("job copy.kvn");
  TestSupport::WriteWholeFile(
      original, Project("DATABASE\n" + ProfileBlock("Gravel", 30) + ProfileBlock("Sand", 41) +
                        ProfileBlock("Clay", 45) + "ENDDATABASE\n" + ProfileBlock("Gravel", 30)));
  const std::vector<std::string> expected = {"Osgard Profile (read-only)", "Gravel", "Sand",
                                             "Sand (2)", "Clay"};
  TestSupport::MessageCollector messages;
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(EKorvaneProject::OpenFile(original));
    EXPECT_EQ(ProfileNames(), expected);
    ASSERT_TRUE(EKorvaneProject::SaveAs(saved));
    ASSERT_TRUE(EKorvaneProject::OpenFile(saved));
    EXPECT_EQ(ProfileNames(), expected);
    EXPECT_EQ(GetCurrentProfile().GetName(), "Gravel");
  }
  EXPECT_EQ(Texts(messages),
            std::vector<std::string>{"The profile \"Sand\" of the project differs from the "
                                     "profile of that name in the database; it has been added "
                                     "as \"Sand (2)\"."});
  EXPECT_EQ(GetProfile(3).m_replacementProfiles.back().m_maxSmallPipeSize, 41);
  EXPECT_EQ(GetProfile(2).m_replacementProfiles.back().m_maxSmallPipeSize, 40);
  EXPECT_TRUE(HaveProfilesChanged());
}

// The profile in use that a project brings is treated the same way, and it becomes the
// profile in use: the database's, or its own under the numbered name.
TEST_F(ProjectProfileTest, ProfileInUseWithAnotherProfilesNameIsAddedUnderANumberedName) {
  TestSupport::WriteWholeFile(DatabaseFile(), "DATABASE\n" + ProfileBlock("Sand", 40) +
                                                  ProfileBlock("Sand (2)", 42) + "ENDDATABASE\n");
  TestSupport::MessageCollector messages;
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    SelectProfile(0);
    ASSERT_TRUE(ReadProject(Project(ProfileBlock("Sand", 43))));
    EXPECT_EQ(ProfileNames(), (std::vector<std::string>{"Osgard Profile (read-only)", "Sand",
                                                        "Sand (2)", "Sand (3)"}));
    EXPECT_EQ(GetSelectedProfileIndex(), 3);
    EXPECT_EQ(GetCurrentProfile().m_replacementProfiles.back().m_maxSmallPipeSize, 43);
  }
  EXPECT_EQ(messages.Messages().size(), 1u);
  ASSERT_TRUE(ReadProject(Project(ProfileBlock("Sand (2)", 42))));
  EXPECT_EQ(GetSelectedProfileIndex(), 2);
  ASSERT_TRUE(ReadProject(Project(ProfileBlock("Osgard Profile (read-only)", 1))));
  EXPECT_EQ(GetSelectedProfileIndex(), 0);
  EXPECT_EQ(GetProfileCount(), 4);
  EXPECT_EQ(messages.Messages().size(), 1u);
}

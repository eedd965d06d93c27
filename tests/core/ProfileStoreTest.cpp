/*
 * Checks two rules of the program's profile store: a project still reads and writes when no store
 * is registered, and a folder handed over gains a closing slash only where it has none. Both
 * settings outlive a test, so the fixture's TearDown resets them.
 */
#include "core/ProfileStore.h"

#include <gtest/gtest.h>

#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "tests/common/ProjectFixture.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

class ProfileStoreTest : public TestSupport::ProjectFixture {
 protected:
  void TearDown() override {
    ProfileStore::SetDatabaseFolder("");
    ProjectFixture::TearDown();  // registers the program's profile store again
  }
};

}  // namespace

TEST_F(ProfileStoreTest, WithoutAStoreProfileBlocksArePassedOverUnread) {
  ProfileStore::SetProfileStore(nullptr);
  // The title inside the DATABASE block must not replace "Kept", nor may the curve's series block
  // count as read.
  TestSupport::ScratchFile file(
      "KORVANEPROJECT\nTITLE \"Kept\"\nPROFILE\nPROFILENAME \"P\"\nRIPRAPCLASS\nUPPERLIMIT\n"
      "SERIESNAME \"curve\"\nXSERIES 1\n3\nYSERIES 1\n15\nENDXYSERIES\nENDRIPRAPCLASS\n"
      "ENDPROFILE\nDATABASE\nTITLE \"inside\"\nENDDATABASE\nENDOFFILE");
  ASSERT_TRUE(EKorvaneProject::Read(file.get()));
  EXPECT_EQ(EKorvaneProject::GetTitle(), "Kept");
  EXPECT_FALSE(EKorvaneProject::IsSeriesBlockRead());
  TestSupport::ScratchFile written;
  ASSERT_TRUE(EKorvaneProject::Write(written.get()));
  EXPECT_EQ(written.Contents().find("PROFILE"), std::string::npos);

  // Without ENDPROFILE the passing over finds no end, and the whole read fails.
  TestSupport::ScratchFile cut("PROFILE\nPROFILENAME \"P\"\n");
  EXPECT_FALSE(EKorvaneProject::Read(cut.get()));
}

TEST_F(ProfileStoreTest, HandedFolderEndsWithASlash) {
  ProfileStore::SetDatabaseFolder("/data/Tindrel/Korvane");
  EXPECT_EQ(ProfileStore::GetDatabaseFolder(), "/data/Tindrel/Korvane/");
  ProfileStore::SetDatabaseFolder("/data/x/");
  EXPECT_EQ(ProfileStore::GetDatabaseFolder(), "/data/x/");
}

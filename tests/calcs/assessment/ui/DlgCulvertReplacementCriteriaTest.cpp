/*
 * Opens the replacement criteria dialog on a small set of profiles and checks the text of its
 * value cells, and what OK and Cancel do to the profile database. SetUp fills the database in the
 * order of TestProfile, so the enumerators serve as profile indices. Shown selects a profile,
 * queues an answer that reads the grid and presses a button, and then opens the dialog; the answer
 * must be queued first, since it runs while the dialog is open.
 */
#include "calcs/assessment/ui/DlgCulvertReplacementCriteria.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/calcs/profiles/ui/ProfileGridTestSupport.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using culvert_assessment::replacement_criteria::CDlgCulvertReplacementCriteria;
using Profiles::EProfile;
using Profiles::EReplacementProfile;
using Strings = std::vector<std::string>;

namespace {

using ProfileGridTest::ReplacementEntry;

// The default index is taken as given, even past the end of the entries; the fixture relies on
// this for a profile with two entries and default 5.
EProfile WithReplacementProfiles(const std::string& name,
                                 const std::vector<EReplacementProfile>& entries,
                                 int defaultEntry) {
  EProfile profile;
  profile.m_name = name;
  profile.m_replacementProfiles = entries;
  profile.m_defaultReplacementProfile = defaultEntry;
  return profile;
}

// The values column as the dialog shows it: name, excavation depth, shallow cover, small
// pipe size, manned-entry size.
Strings ShownValues(const CSpreadSheetTavik& grid) {
  Strings values;
  // Row 0 is left out: the values begin at row 1, and the result keeps the order of the rows.
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    values.push_back(grid.GetItemText(row, 1));
  }
  return values;
}

// The test database: the built-in profile, then these.
enum TestProfile { kBuiltIn = 0, kTwoEntries, kDefaultOutside, kNoEntries, kEmptyName };

class DlgCulvertReplacementCriteriaTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ProfileDatabase::InitProfileDatabase();
    // The arguments run in another order than the rows shown: small pipe size, shallow cover,
    // manned-entry size, excavation depth. 36, 4.0, 48, 20.0 is thus shown as 20.0, 4.0, 36, 48.
    const EReplacementProfile standard =
        ReplacementEntry(Profiles::kStandardReplacementName, 36, 4.0, 48, 20.0);
    const EReplacementProfile second = ReplacementEntry("Deep fill", 30, 4.5, 60, 25.5);
    ProfileDatabase::AddProfile(WithReplacementProfiles("Two entries", {standard, second}, 1));
    ProfileDatabase::AddProfile(WithReplacementProfiles(
        "Default outside", {ReplacementEntry("First", 24, 2.0, 42, 10.0), second}, 5));
    ProfileDatabase::AddProfile(WithReplacementProfiles("No entries", {}, 0));
    ProfileDatabase::AddProfile(
        WithReplacementProfiles("Empty name", {ReplacementEntry("", 30, 3.0, 40, 15.0)}, 0));
    // One built-in profile and four added ones make 5; with another count the enumerators would
    // point at the wrong profiles.
    ASSERT_EQ(ProfileDatabase::GetProfileCount(), 5);
    // The flag must start clear, or the tests of OK and Cancel would prove nothing.
    ASSERT_FALSE(ProfileDatabase::HaveProfilesChanged());
  }

  // Opens the dialog on the profile and index and answers it with OK or Cancel; the
  // values shown, and whether every cell was read-only.
  Strings Shown(int profile, int index, bool ok = true, bool* result = nullptr,
                bool* readOnly = nullptr) {
    const ProfileDatabase::ScopedProfileSelection selection(profile);
    Strings shown;
    AnswerNextDialog([&](QWidget* dialog) {
      auto* criteria = qobject_cast<CDlgCulvertReplacementCriteria*>(dialog);
      // A failed assertion here leaves only the lambda, so Shown would go on and return an empty
      // list.
      ASSERT_NE(criteria, nullptr);
      const CSpreadSheetTavik& grid = *criteria->Grid();
      shown = ShownValues(grid);
      if (readOnly != nullptr) {
        *readOnly = true;
        for (int row = 1; row < grid.GetRowCount(); ++row) {
          *readOnly = *readOnly && (grid.GetItemState(row, 1) & GridState::kReadOnly) != 0;
        }
      }
      PressButton(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    const bool accepted = EditReplacementCriteria(index);
    if (result != nullptr) {
      *result = accepted;
    }
    return shown;
  }
};

const Strings kStandardUS = {"Standard (read-only)", "20.0", "4.0", "36", "48"};
const Strings kDeepFill = {"Deep fill", "25.5", "4.5", "30", "60"};

// Two entries make -1 and 7 invalid, so the default, entry 1, is shown. A default of 5 is itself
// outside two entries and gives way to the first one. Without entries a new entry's own values
// appear, and an empty name stays empty.
TEST_F(DlgCulvertReplacementCriteriaTest, ShowsTheEntryTheAssessmentComputesWith) {
  EXPECT_EQ(Shown(kTwoEntries, -1), kDeepFill);
  EXPECT_EQ(Shown(kTwoEntries, 7), kDeepFill);
  EXPECT_EQ(Shown(kTwoEntries, 0), kStandardUS);
  EXPECT_EQ(Shown(kTwoEntries, 1), kDeepFill);
  EXPECT_EQ(Shown(kDefaultOutside, -1), (Strings{"First", "10.0", "2.0", "24", "42"}));
  EXPECT_EQ(Shown(kNoEntries, 0), (Strings{"New Replacement Profile", "20.0", "4.0", "36", "48"}));
  EXPECT_EQ(Shown(kEmptyName, 0), (Strings{"", "15.0", "3.0", "30", "40"}));
}

TEST_F(DlgCulvertReplacementCriteriaTest, TheBuiltInProfileShowsTheStandardEntryReadOnly) {
  for (const int index : {-1, 0, 1, 9}) {
    bool readOnly = false;
    EXPECT_EQ(Shown(kBuiltIn, index, true, nullptr, &readOnly), kStandardUS) << index;
    EXPECT_TRUE(readOnly) << index;
  }
}

// 20 ft is 6.096 m, shown as 6.1, and 4 ft is 1.219 m, shown as 1.2; the pipe sizes of 36 and 48
// in are 914.4 and 1219.2 mm, shown without decimals.
TEST_F(DlgCulvertReplacementCriteriaTest, InSITheThresholdsAreMetric) {
  KorvaneProject::EKorvaneProject::SetUnits(true);
  EXPECT_EQ(Shown(kBuiltIn, 0), (Strings{"Standard (read-only)", "6.1", "1.2", "914", "1219"}));
  // The selection made inside Shown ended when it returned, so the second opening, for the
  // screenshot, needs its own.
  const ProfileDatabase::ScopedProfileSelection selection(kBuiltIn);
  AnswerNextDialog([](QWidget* dialog) {
    SaveScreenshot(*dialog, "CulvertReplacementCriteriaSI.png");
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EditReplacementCriteria(0);
}

TEST_F(DlgCulvertReplacementCriteriaTest, CancelLeavesTheChangedFlag) {
  // Starts as the opposite of the expected answer, so that the false must come from the dialog.
  bool result = true;
  Shown(kTwoEntries, 0, false, &result);
  EXPECT_FALSE(result);
  EXPECT_FALSE(ProfileDatabase::HaveProfilesChanged());
}

TEST_F(DlgCulvertReplacementCriteriaTest, OkMarksTheDatabaseChangedAndWritesNothingBack) {
  // A copy taken before the dialog opens. Both copies are compared as written text, which covers
  // each field that WriteToFile puts out.
  const EProfile before = ProfileDatabase::GetProfile(kTwoEntries);
  bool result = false;
  Shown(kTwoEntries, 1, true, &result);
  EXPECT_TRUE(result);
  EXPECT_TRUE(ProfileDatabase::HaveProfilesChanged());
  const EProfile after = ProfileDatabase::GetProfile(kTwoEntries);
  TestSupport::ScratchFile written;
  TestSupport::ScratchFile expected;
  ASSERT_TRUE(after.WriteToFile(written.get()));
  ASSERT_TRUE(before.WriteToFile(expected.get()));
  EXPECT_EQ(written.Contents(), expected.Contents());
}

}  // namespace

/*
 * Runs the detention basin's dialogs by kind (0 the basin, 1 its storage, 2 its outflow), changes
 * one value through the controls and checks it in the saved project. RunBothWays loads the fixture
 * and passes the edit on with a path in a temporary folder. SavedBasin then empties the project
 * and reads that path again, so the checks see what reached the disk and not what was left in
 * memory. The last test calls the function directly with kinds and indexes it must refuse.
 */
#include "calcs/hydrology/ui/EditDetentionCalcInBatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/KorvaneApp.h"
#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/WeirDischargeCalcs.h"
#include "calcs/hydrology/ui/DlgDetentionCalculations.h"
#include "calcs/hydrology/ui/DlgDischarge.h"
#include "calcs/hydrology/ui/DlgStorageCap.h"
#include "core/KorvaneProject.h"
#include "kit/EditorRegistry.h"
#include "tests/calcs/hydrology/ui/DetentionDialogTestSupport.h"
#include "tests/calcs/hydrology/ui/TimeDialogTestSupport.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using namespace DetentionDialogTest;
using DetentionCalcs::EDetentionCalcs;
using KorvaneProject::EKorvaneProject;
using TestSupport::MessageCollector;

namespace {

const EDetentionCalcs& SavedBasin(const std::string& path) {
  EKorvaneProject::ResetAll();
  EXPECT_TRUE(EKorvaneProject::OpenFile(path));
  const auto* basin = EKorvaneProject::GetCalc<EDetentionCalcs>(0, ZovCalcs::DETENTION);
  EXPECT_NE(basin, nullptr);
  return *basin;
}

}  // namespace

class EditDetentionCalcInBatchTest : public ShellTest {
 protected:
  // "-open_dlg 0 <kind>" on a copy of the detention fixture, `edit` answering the dialog.
  void RunBothWays(int kind, const std::function<void(QWidget* dialog)>& edit) {
    ASSERT_TRUE(
        EKorvaneProject::OpenFile(TestSupport::TestDataPath("fuzz/project_reader/detention.kvn")));
    // An ASSERT_ macro leaves its function with a plain return, so the edits are void callbacks;
    // this wrapper supplies the bool result.
    ExpectOpenDialogSavesOnlyAfterOk(m_path, kind, [&edit](QWidget* dialog) {
      edit(dialog);
      return true;
    });
  }

  // Declared before m_path, whose initializer uses it: members are built in declaration order.
  TestSupport::TempDir m_folder;
  std::string m_path = m_folder.File("detention.kvn");
};

TEST_F(EditDetentionCalcInBatchTest, TheStorageDialogSavesTheBasinOnlyAfterOk) {
  RunBothWays(1, [](QWidget* dialog) {
    ASSERT_NE(qobject_cast<StorageCapDlg::CDlgStorageCap*>(dialog), nullptr);
    // The fixture's depth is 20, so finding 25.5 later proves that the typed value was saved.
    EXPECT_EQ(Text(dialog, StorageCapDlg::CDlgStorageCap::kDepthId), "20.0000");
    Type(dialog, StorageCapDlg::CDlgStorageCap::kDepthId, "25.5");
  });
  const EDetentionCalcs& basin = SavedBasin(m_path);
  EXPECT_EQ(basin.m_storageCap.m_knownGeometry.m_depth, 25.5);
  // The curves were rebuilt: 21 points up to the new depth.
  const std::vector<double> elevations = basin.m_storageCap.GetElevationCurve();
  ASSERT_EQ(elevations.size(), 21u);
  EXPECT_DOUBLE_EQ(elevations.back(), 25.5);
}

TEST_F(EditDetentionCalcInBatchTest, TheOutflowDialogSavesTheBasinOnlyAfterOk) {
  RunBothWays(2, [](QWidget* dialog) {
    auto* outflow = qobject_cast<DischargeDlg::CDlgDischarge*>(dialog);
    ASSERT_NE(outflow, nullptr);
    Click(dialog, DischargeDlg::CDlgDischarge::kAddWeirId);
    // The row is looked up after the click that adds the weir, and TypeInRow ends with Return,
    // which closes the cell's editor.
    TimeDialogTest::TypeInRow(*outflow->Grid(), RowOf(*outflow->Grid(), "Weir Length"), "4.25");
  });
  const EDetentionCalcs& basin = SavedBasin(m_path);
  // The fixture's two outlets come first, so the new weir has index 2 and, its name counting from
  // 1, is "Weir 3".
  ASSERT_EQ(basin.m_discharge.GetNumCalcs(), 3);
  const auto* weir =
      dynamic_cast<const DischargeCalcs::EWeirDischargeCalcs*>(basin.m_discharge.GetCalc(2));
  ASSERT_NE(weir, nullptr);
  EXPECT_EQ(weir->GetName(), "Weir 3");
  EXPECT_EQ(weir->m_weirLength, 4.25);
}

TEST_F(EditDetentionCalcInBatchTest, TheBasinDialogSavesTheBasinOnlyAfterOk) {
  RunBothWays(0, [](QWidget* dialog) {
    ASSERT_NE(qobject_cast<DetentionDlg::CDlgDetentionCalculations*>(dialog), nullptr);
    Type(dialog, DetentionDlg::CDlgDetentionCalculations::kInitialStorageId, "1.25");
  });
  EXPECT_EQ(SavedBasin(m_path).m_initialStorage, 1.25);
}

TEST_F(EditDetentionCalcInBatchTest, OtherKindsAndIndexesOpenNothing) {
  EKorvaneProject::AddCalc(ZovCalcs::DETENTION);
  EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  MessageCollector messages;
  // Index 0 is the basin and 1 the weir: kinds 3 and -1 lie outside 0 to 2, kind 0 is asked of a
  // weir, and index 2 is past the end.
  ExpectEachRefusesWithoutADialog({[] { return EditDetentionCalcInBatch(0, 3); },
                                   [] { return EditDetentionCalcInBatch(0, -1); },
                                   [] { return EditDetentionCalcInBatch(1, 0); },
                                   [] { return EditDetentionCalcInBatch(2, 1); }});
  // These refusals are silent, so the caller gets only the return value.
  EXPECT_TRUE(messages.Messages().empty());
  // The tree's edit commands open the basin dialog.
  EXPECT_TRUE(KorvaneEditors::CanEditCalc(0));
}

// Two project channels of one name: the one the user picks is the one computed with.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <functional>
#include <string>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/channel/ui/DlgDitchInletCalc.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/ui/DlgLining.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "core/KorvaneProject.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/calcs/protection/LiningTestSupport.h"
#include "tests/common/ShellTest.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;

namespace {

// The list's entries: "<Define Local Data>", "<Create New>", then the project's channels.
constexpr int kSecondChannel = 3;
// The widths differ so that a result tells which channel was used: a lookup by the shared name
// that stopped at the first match would give 2.0 where the tests expect 10.0.
constexpr double kFirstWidth = 2.0;
constexpr double kSecondWidth = 10.0;

// Two trapezoidal channels both named "Ditch", told apart by their bottom widths (ft).
EChannelCalcs& AddDitch(double width) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  EXPECT_NE(channel, nullptr);
  channel->SetName("Ditch");
  LiningTest::MakeTrapezoid(*channel, width, 3.0, 0.02, 50.0);
  return *channel;
}

// Picks the list entry at the position in the grid's choice cell of the caption, as the
// user does with the list open.
void ChooseInGrid(CSpreadSheetTavik& grid, const std::string& caption, int position) {
  // Row 0 is skipped, and the scan stops at the first row whose caption matches exactly, leading
  // spaces included. Without a match, row stays -1 and the assertion below ends this helper.
  int row = -1;
  for (int r = 1; r < grid.GetRowCount() && row < 0; ++r) {
    row = grid.GetItemText(r, 0) == caption ? r : -1;
  }
  ASSERT_GE(row, 0) << caption;
  grid.setCurrentCell(row, 1);
  // The combo box is looked up as the cell's open editor, so editing has to start before
  // indexWidget is asked for it.
  grid.editItem(grid.item(row, 1));
  auto* list = qobject_cast<QComboBox*>(grid.indexWidget(grid.model()->index(row, 1)));
  ASSERT_NE(list, nullptr) << caption;
  // Entry 3 needs a list of at least four: the two fixed entries and both channels.
  ASSERT_GT(list->count(), position);
  list->setCurrentIndex(position);
  QTest::keyClick(list, Qt::Key_Return);
  SettleEventLoop();
}

class SameNameChoiceTest : public ShellTest {
 protected:
  // The order of the two additions matters: the narrow ditch becomes entry 2 of the list and the
  // wide one entry 3, which is kSecondChannel. The GUID of the wide one is kept because its name
  // can't identify it.
  void SetUp() override {
    ShellTest::SetUp();
    EKorvaneProject::ResetAll();
    AddDitch(kFirstWidth);
    m_second = AddDitch(kSecondWidth).GetGuidText();
  }

  // Opens the analysis at the index, lets `choose` pick in it and presses OK.
  static void EditAndConfirm(int index, const std::function<void(QWidget*)>& choose) {
    // The answer is set up before EditCalc opens the dialog. A failed ASSERT inside choose returns
    // from choose alone, so OK is still pressed and the dialog doesn't stay open.
    AnswerNextDialog([choose](QWidget* dialog) {
      choose(dialog);
      PressButton(*dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(KorvaneEditors::EditCalc(index, nullptr));
  }

  std::string m_second;
};

}  // namespace

TEST_F(SameNameChoiceTest, TheLiningComputesWithTheSecondChannel) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::LINING);
  EditAndConfirm(index, [](QWidget* dialog) {
    auto* grid =
        qobject_cast<CSpreadSheetTavik*>(FindControl(dialog, LiningDlg::CDlgLining::kGridId));
    ASSERT_NE(grid, nullptr);
    ChooseInGrid(*grid, "  Select Channel", kSecondChannel);
  });
  auto* lining = EKorvaneProject::GetCalc<LiningCalcs::ELiningCalcs>(index, ZovCalcs::LINING);
  ASSERT_NE(lining, nullptr);
  // Position, GUID and width are checked separately: the right entry could be stored while the
  // calculation still took the 2 ft bottom of the other ditch.
  EXPECT_EQ(lining->GetSelChannel(), kSecondChannel);
  EXPECT_EQ(lining->GetSelChannelGuid(), m_second);
  EXPECT_EQ(lining->Riprap().m_bottomWidth, kSecondWidth);
}

TEST_F(SameNameChoiceTest, TheRiprapComputesWithTheSecondChannel) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::RIPRAP);
  auto* riprap = EKorvaneProject::GetCalc<RiprapCalcs::ERiprapCalcs>(index, ZovCalcs::RIPRAP);
  ASSERT_NE(riprap, nullptr);
  // The structure type is set before the dialog opens, since the width is read from the
  // revetment's own data at the end.
  riprap->SetStructureType(RiprapCalcs::ERiprapCalcs::REVETMENT);
  EditAndConfirm(index, [](QWidget* dialog) {
    auto* riprapDialog = dynamic_cast<RiprapDlg::CDlgRiprap*>(dialog);
    ASSERT_NE(riprapDialog, nullptr);
    ChooseInGrid(*riprapDialog->Grid(), "  Select Channel", kSecondChannel);
  });
  EXPECT_EQ(riprap->GetSelChannel(), kSecondChannel);
  EXPECT_EQ(riprap->GetSelChannelGuid(), m_second);
  EXPECT_EQ(riprap->Revetment().HandedChannel().m_bottomWidth, kSecondWidth);
}

TEST_F(SameNameChoiceTest, TheDropInletComputesWithTheSecondChannel) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::DITCHINLET);
  EditAndConfirm(index, [](QWidget* dialog) {
    auto* list = qobject_cast<QComboBox*>(
        FindControl(dialog, DitchInletDlg::CDlgDitchInletCalc::kChannelListId));
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(kSecondChannel);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it to reach whatever listens for that signal.
    emit list->activated(kSecondChannel);
    SettleEventLoop();
  });
  auto* inlet =
      EKorvaneProject::GetCalc<DitchInletCalcs::EDitchInletCalcs>(index, ZovCalcs::DITCHINLET);
  ASSERT_NE(inlet, nullptr);
  EXPECT_EQ(inlet->GetSelChannel(), kSecondChannel);
  ASSERT_TRUE(inlet->GetSelChannelGuid().has_value());
  // Here the GUID is compared on the channel the inlet itself holds, the same one whose width is
  // checked next.
  EXPECT_EQ(inlet->GetChannelCalc().GetGuidText(), m_second);
  EXPECT_EQ(inlet->GetChannelCalc().GetChannelWidth(), kSecondWidth);
}

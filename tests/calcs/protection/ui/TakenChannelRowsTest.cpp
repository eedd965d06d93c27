// The channel rows of the riprap and lining dialogs: an input taken from the channel (or
// the embankment's weir) that the source no longer gives is marked with what the source
// gives and the button that takes it, and the channel panel shows only the dimensions the
// channel's section has.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "calcs/protection/ui/DlgLining.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "core/KorvaneProject.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/LayoutCheck.h"
#include "tests/common/SectionChannelCase.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using RiprapCalcs::ERiprapCalcs;

namespace {

// Half the last of the grid's three decimals.
constexpr double kShownTolerance = 0.0005;

// The row whose caption is the text; -1 when there is none.
int RowOf(const CSpreadSheetTavik& grid, const std::string& caption) {
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    if (grid.GetItemText(row, 0) == caption) {
      return row;
    }
  }
  return -1;
}

// The captions of the rows whose caption is in the warning colour.
std::vector<std::string> MarkedRows(const CSpreadSheetTavik& grid) {
  std::vector<std::string> marked;
  const QColor warning(ParameterGridPage::kWarningColour & 0xFF,
                       (ParameterGridPage::kWarningColour >> 8) & 0xFF,
                       ParameterGridPage::kWarningColour >> 16);
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    const QTableWidgetItem* item = grid.item(row, 0);
    if (item != nullptr && item->foreground().color() == warning && grid.IsCellEditable(row, 1)) {
      marked.push_back(grid.GetItemText(row, 0));
    }
  }
  return marked;
}

EChannelCalcs& AddSectionChannel() {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  EChannelCalcs& channel = *EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  SectionChannelCase::SetSectionChannel(channel, SectionChannelCase::kFirstSlope);
  EXPECT_TRUE(channel.Compute());
  return channel;
}

class TakenChannelRowsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    EKorvaneProject::ResetAll();
  }
};

// A riprap structure whose inputs took the source's values, the change of the source that
// leaves some behind, and the rows of those inputs.
struct MarkCase {
  const char* name;
  int type;
  // Sets the structure's choices and the analysis's source, and returns the change.
  std::function<std::function<void()>(ERiprapCalcs&)> setUp;
  RiprapCalcs::TakenSource source;
  std::vector<std::string> marked;
};

// The section channel made steeper, as its dialog's OK leaves it.
std::function<void()> SteeperChannel(ERiprapCalcs& riprap) {
  EChannelCalcs& channel = AddSectionChannel();
  riprap.SetSelChannel(ERiprapCalcs::kFirstProjectSource);
  riprap.SetSelWeir(ERiprapCalcs::kNoSource);
  return [&channel] {
    channel.SetLongSlope(SectionChannelCase::kSecondSlope);
    ASSERT_TRUE(channel.Compute());
  };
}

const std::vector<MarkCase>& MarkCases() {
  using RiprapCalcs::TakenSource;
  static const std::vector<MarkCase> cases = {
      {"Revetment",
       ERiprapCalcs::REVETMENT,
       SteeperChannel,
       TakenSource::kChannel,
       {"  Local Depth of Flow", "  Channel Cross-sectional Average Velocity",
        "  Width of Water Surface at Upstream End of Channel Bend"}},
      {"Pier",
       ERiprapCalcs::PIER,
       SteeperChannel,
       TakenSource::kChannel,
       {"  Channel Average Velocity (at the bridge)"}},
      {"Abutment",
       ERiprapCalcs::ABUTMENT,
       SteeperChannel,
       TakenSource::kChannel,
       {"  Main Channel Average Flow Depth", "  Flow Depth at Toe of Abutment",
        "  Total Bridge Area", "  Maximum Channel Velocity"}},
      {"Spur",
       ERiprapCalcs::SPUR,
       SteeperChannel,
       TakenSource::kChannel,
       {"  Flow Depth at End of Spurs", "  Channel Cross-sectional Average Velocity",
        "  Width of Water Surface at Upstream End of Channel Bend"}},
      {"CulvertApron",
       ERiprapCalcs::CULVERT_APRON,
       SteeperChannel,
       TakenSource::kChannel,
       {"  Normal Depth in Culvert"}},
      {"BottomlessCulvert",
       ERiprapCalcs::BOTTOMLESS_CULVERT,
       SteeperChannel,
       TakenSource::kChannel,
       {"  Average Velocity at the culvert entrance",
        "  Average Flow Depth at the culvert entrance"}},
      {"CheckDam",
       ERiprapCalcs::CHECK_DAMS_DROP,
       SteeperChannel,
       TakenSource::kChannel,
       {"  Headwater Depth", "  Upstream Velocity"}},
      // The stilling basin's long result captions beside its marks.
      {"StillingBasin",
       ERiprapCalcs::CHECK_DAMS_DROP,
       [](ERiprapCalcs& riprap) {
         riprap.CheckDamsDrop().SetSelType(RiprapCalcs::ERiprapCheckDamsDrop::STILLING_BASIN);
         riprap.CheckDamsDrop().CheckDrop().m_depthDown = 2.0;
         riprap.CheckDamsDrop().CheckDrop().m_totalDrop = 4.0;
         return SteeperChannel(riprap);
       },
       TakenSource::kChannel,
       {"  Headwater Depth", "  Upstream Velocity"}},
      {"EmbankmentWeir",
       ERiprapCalcs::EMBANKMENT,
       [](ERiprapCalcs& riprap) -> std::function<void()> {
         const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
         auto& weir = *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(index, ZovCalcs::WEIR);
         weir.SetWeirType(WeirCalcs::kRectangular);
         weir.SetCoeff(3.1);
         weir.SetLength(10.0);
         weir.SetHead(1.2);
         weir.SetSolveFor(WeirCalcs::kSolveForFlow);
         EXPECT_TRUE(weir.Compute());
         riprap.SetSelChannel(ERiprapCalcs::kNoSource);
         riprap.SetSelWeir(ERiprapCalcs::kFirstProjectSource);
         riprap.Embankment().SetEmbankmentSlope(3.0);
         return [&weir] {
           weir.SetLength(12.0);
           ASSERT_TRUE(weir.Compute());
         };
       },
       TakenSource::kWeir,
       {"  Total Discharge", "  Embankment Overtopping Length"}},
  };
  return cases;
}

// Each structure's dialog marks exactly the inputs that its changed source no longer
// gives, saying what the source gives; its transfer button takes them and the marks go.
TEST_F(TakenChannelRowsTest, TheDialogMarksEachTakenInputTheSourceNoLongerGives) {
  for (const MarkCase& c : MarkCases()) {
    SCOPED_TRACE(c.name);
    EKorvaneProject::ResetAll();
    const int index = EKorvaneProject::AddCalc(ZovCalcs::RIPRAP);
    ERiprapCalcs& riprap = *EKorvaneProject::GetCalc<ERiprapCalcs>(index, ZovCalcs::RIPRAP);
    riprap.SetStructureType(c.type);
    const std::function<void()> change = c.setUp(riprap);
    // What the dialog took on an earlier opening, the weir's by its button.
    riprap.TransferChannelValues();
    riprap.TransferWeirValues();
    RiprapCalcs::TakeSourceValues(riprap, RiprapCalcs::HandedSourceValues(riprap), c.source,
                                  c.source == RiprapCalcs::TakenSource::kWeir);
    change();

    RiprapDlg::CDlgRiprap dialog(riprap, index);
    dialog.show();
    SettleEventLoop();
    CSpreadSheetTavik& grid = *dialog.Grid();
    EXPECT_EQ(MarkedRows(grid), c.marked);
    const std::vector<RiprapCalcs::TakenValueDifference> differences =
        RiprapCalcs::TakenValueDifferences(dialog.WorkingCopy());
    ASSERT_EQ(differences.size(), c.marked.size());
    for (const RiprapCalcs::TakenValueDifference& difference : differences) {
      const int row = RowOf(grid, "  " + difference.caption);
      ASSERT_GE(row, 0) << difference.caption;
      EXPECT_EQ(grid.GetItemText(row, 3), RiprapCalcs::TakenValueNote(difference, false));
      // The input still shows what it took, to the decimals the grid gives it.
      EXPECT_NEAR(std::stod(grid.GetItemText(row, 1)), difference.taken, kShownTolerance);
    }
    // Every mark's words and every caption show as the dialog opens, without scrolling.
    for (const std::string& caption : c.marked) {
      const int row = RowOf(grid, caption);
      EXPECT_EQ(LayoutCheck::CutRowText(grid, row, 3), "") << caption;
      EXPECT_EQ(LayoutCheck::CutRowText(grid, row, 0), "") << caption;
    }
    for (int row = 1; row < grid.GetRowCount(); ++row) {
      EXPECT_EQ(LayoutCheck::CutRowText(grid, row, 0), "") << grid.GetItemText(row, 0);
    }
    SaveScreenshot(dialog, std::string("riprap_taken_values_marked_") + c.name + ".png");
    const char* button = c.source == RiprapCalcs::TakenSource::kChannel
                             ? RiprapCalcs::kChannelTransferText
                             : RiprapCalcs::kWeirTransferText;
    int buttonRow = -1;
    for (int row = 1; row < grid.GetRowCount() && buttonRow < 0; ++row) {
      buttonRow = grid.GetItemText(row, 1) == button ? row : -1;
    }
    ASSERT_GE(buttonRow, 0);
    emit grid.cellButtonPressed(buttonRow, 1);
    SettleEventLoop();
    EXPECT_TRUE(MarkedRows(grid).empty());
    for (const RiprapCalcs::TakenValueDifference& difference : differences) {
      EXPECT_NEAR(std::stod(grid.GetItemText(RowOf(grid, "  " + difference.caption), 1)),
                  difference.given, kShownTolerance);
    }
    PressButton(dialog, QDialogButtonBox::Cancel);
  }
}

// A channel's shape and the dimensions of its section that the panel shows.
struct ShapeCase {
  const char* name;
  std::function<void(EChannelCalcs&)> shape;
  bool bottomWidth;
  bool sideSlopes;
};

const std::vector<ShapeCase>& ShapeCases() {
  // Each shape over the hidden fields of another: a 10 ft bottom, side slopes 4 and 3.
  static const std::vector<ShapeCase> cases = {
      {"CrossSection",
       [](EChannelCalcs& channel) {
         SectionChannelCase::SetSectionChannel(channel, SectionChannelCase::kFirstSlope);
       },
       false, false},
      {"Rectangle",
       [](EChannelCalcs& channel) {
         SectionChannelCase::SetSectionChannel(channel, SectionChannelCase::kFirstSlope);
         channel.SetChannelType(ChannelCalcs::RECTANGULAR);
       },
       true, false},
      {"Triangle",
       [](EChannelCalcs& channel) {
         SectionChannelCase::SetSectionChannel(channel, SectionChannelCase::kFirstSlope);
         channel.SetChannelType(ChannelCalcs::TRIANGULAR);
       },
       false, true},
      {"Trapezoid",
       [](EChannelCalcs& channel) {
         SectionChannelCase::SetSectionChannel(channel, SectionChannelCase::kFirstSlope);
         channel.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
       },
       true, true},
  };
  return cases;
}

// The channel panels of a riprap revetment and of a lining show a bottom width only for a
// section that has one, side slopes only for one that has them, never the hidden fields
// another shape left.
TEST_F(TakenChannelRowsTest, TheChannelPanelShowsOnlyWhatTheSectionHas) {
  for (const ShapeCase& c : ShapeCases()) {
    SCOPED_TRACE(c.name);
    EKorvaneProject::ResetAll();
    const int channelIndex = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    EChannelCalcs& channel =
        *EKorvaneProject::GetCalc<EChannelCalcs>(channelIndex, ZovCalcs::CHANNEL);
    c.shape(channel);
    ASSERT_TRUE(channel.Compute());
    const auto expectPanel = [&c](const CSpreadSheetTavik& grid) {
      ASSERT_GE(RowOf(grid, "  Top Width"), 0);
      EXPECT_EQ(RowOf(grid, "  Bottom Width") >= 0, c.bottomWidth);
      EXPECT_EQ(RowOf(grid, "  Side Slope 1") >= 0, c.sideSlopes);
      EXPECT_EQ(RowOf(grid, "  Side Slope 2") >= 0, c.sideSlopes);
      if (c.bottomWidth) {
        EXPECT_EQ(grid.GetItemText(RowOf(grid, "  Bottom Width"), 1), "10.000");
      }
      if (c.sideSlopes) {
        EXPECT_EQ(grid.GetItemText(RowOf(grid, "  Side Slope 1"), 1), "4.000");
        EXPECT_EQ(grid.GetItemText(RowOf(grid, "  Side Slope 2"), 1), "3.000");
      }
    };

    const int riprapIndex = EKorvaneProject::AddCalc(ZovCalcs::RIPRAP);
    ERiprapCalcs& riprap = *EKorvaneProject::GetCalc<ERiprapCalcs>(riprapIndex, ZovCalcs::RIPRAP);
    riprap.SetSelChannel(ERiprapCalcs::kFirstProjectSource);
    RiprapDlg::CDlgRiprap riprapDialog(riprap, riprapIndex);
    riprapDialog.show();
    SettleEventLoop();
    expectPanel(*riprapDialog.Grid());
    if (c.name == std::string("CrossSection")) {
      SaveScreenshot(riprapDialog, "riprap_section_channel_panel.png");
    }
    PressButton(riprapDialog, QDialogButtonBox::Cancel);

    const int liningIndex = EKorvaneProject::AddCalc(ZovCalcs::LINING);
    auto& lining =
        *EKorvaneProject::GetCalc<LiningCalcs::ELiningCalcs>(liningIndex, ZovCalcs::LINING);
    lining.SetSelChannel(LiningCalcs::kFirstProjectChannel);
    LiningDlg::CDlgLining liningDialog(lining, liningIndex);
    liningDialog.show();
    SettleEventLoop();
    expectPanel(*liningDialog.Grid());
    PressButton(liningDialog, QDialogButtonBox::Cancel);
  }
}

}  // namespace

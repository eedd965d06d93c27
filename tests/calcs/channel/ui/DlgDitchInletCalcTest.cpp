// The drop-inlet dialog on drop inlets that take their flow from a channel analysis of the
// project holding the reference ditch: the results of each case in both unit systems,
// the enabling rules, Cancel putting the project back (a channel computed or added
// included) while OK keeps it, the entries refusing an index without a drop inlet, and
// the batch dialog.
#include "calcs/channel/ui/DlgDitchInletCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "app/MainFrame.h"
#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/DitchInletResultRows.h"
#include "calcs/channel/GrateTypes.h"
#include "calcs/channel/ui/DlgChannelCalculations.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/channel/ui/ChannelUiTestSupport.h"
#include "tests/common/DitchReferenceCases.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using DitchInletCalcs::EDitchInletCalcs;
using DitchInletDlg::CDlgDitchInletCalc;
using KorvaneProject::EKorvaneProject;

namespace {

// Conversions of the design manual's SI tables.
// Three decimals shown, plus the verification suite's tolerance.
constexpr double kTolerance = 0.0005 + 0.001;

template <typename Widget>
Widget* Control(const QWidget* dialog, int id) {
  return ChannelUiTest::Find<Widget>(dialog, id);
}

const CSpreadSheetTavik& Grid(const QWidget* dialog) {
  return *Control<CSpreadSheetTavik>(dialog, CDlgDitchInletCalc::kResultsGridId);
}

double Result(const QWidget* dialog, const std::string& parameter) {
  return ChannelUiTest::ResultValue(Grid(dialog), parameter);
}

std::string ResultUnit(const QWidget* dialog, const std::string& parameter) {
  return ChannelUiTest::Result(Grid(dialog), parameter).second;
}

// Whether the three cells of the row whose first cell holds the text are bold.
bool IsBold(const QWidget* dialog, const std::string& parameter) {
  const int row = ChannelUiTest::ResultRow(Grid(dialog), parameter);
  EXPECT_GE(row, 0) << parameter;
  return row >= 0 && ChannelUiTest::RowIsBold(Grid(dialog), row);
}

std::string LabelText(const QWidget* dialog, int id) {
  return Control<QLabel>(dialog, id)->text().toStdString();
}

bool IsEnabled(const QWidget* dialog, int id) {
  return Control<QWidget>(dialog, id)->isEnabled();
}

// Types the text over the field's content, as a user does.
void TypeIn(QWidget* dialog, int id, const char* text) {
  ChannelUiTest::Activate(dialog);
  ChannelUiTest::TypeKeys(dialog, id, text);
}

using ChannelUiTest::Activate;
using ChannelUiTest::Choose;
using ChannelUiTest::ExpectEachInputBoxRefusesANegative;

EChannelCalcs& ProjectChannel(int index) {
  auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  EXPECT_NE(channel, nullptr);
  return *channel;
}

EDitchInletCalcs& ProjectInlet(int index) {
  auto* inlet = EKorvaneProject::GetCalc<EDitchInletCalcs>(index, ZovCalcs::DITCHINLET);
  EXPECT_NE(inlet, nullptr);
  return *inlet;
}

using DitchReferenceCases::SetReferenceDitch;

// The project channel "Median ditch" (index 0) and a 2 ft by 2 ft grate of type 0 that
// takes its flow (index 1).
void AddReferenceCase(double bottomWidth, double slope, int location, bool block) {
  const int channel = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  ProjectChannel(channel).SetName("Median ditch");
  // A name set on the analysis itself shows in the tree at its next refresh, as after a
  // dialog's OK.
  EKorvaneProject::RefreshProjectTree();
  SetReferenceDitch(ProjectChannel(channel), bottomWidth, slope);
  EDitchInletCalcs& inlet = ProjectInlet(EKorvaneProject::AddCalc(ZovCalcs::DITCHINLET));
  inlet.SetSelChannel(DitchInletCalcs::kFirstProjectChannel);
  inlet.SetGrateWidth(2.0);
  inlet.SetGrateLength(2.0);
  inlet.SetLocation(location);
  inlet.SetComputeBlockHeight(block);
}

constexpr int kChannel = 0;
constexpr int kInlet = 1;

using DitchInletDialogTest = ShellTest;

class DitchInletDialogUnits : public ShellTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    EKorvaneProject::SetUnits(GetParam());
  }
  bool SI() const { return GetParam(); }
  double Flow() const { return SI() ? TestSupport::kCmsPerCfs : 1.0; }
  double Length() const { return SI() ? TestSupport::kMetresPerFoot : 1.0; }
  std::string Name() const { return GetParam() ? "si" : "us"; }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Units, DitchInletDialogUnits, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "SI" : "US"); });

// Case 1 opens with its results (the approach velocity the channel engine's 3.277 ft/s),
// its 2-ft grate narrower than the 3.9-ft bottom naming the cross slope its side flow
// takes; under a splash-over velocity of 3 ft/s the velocities and the warning stand out.
TEST_P(DitchInletDialogUnits, OnGradeShowsTheReferenceResultsAndTheSplashOverWarning) {
  AddReferenceCase(3.9, 0.02, DitchInletCalcs::kOnGrade, false);
  const std::string before = TestSupport::WrittenProject();
  AnswerNextDialog([this](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Median/Ditch Drop-Inlet Analysis"));
    EXPECT_EQ(Control<QComboBox>(dialog, CDlgDitchInletCalc::kChannelListId)->currentText(),
              QStringLiteral("Median ditch"));
    // The heading, four flows and velocities, the cross slope taken and the efficiency.
    EXPECT_EQ(Grid(dialog).GetRowCount(), 7);
    EXPECT_NEAR(Result(dialog, "Intercepted flow"), 3.243 * Flow(), kTolerance);
    EXPECT_NEAR(Result(dialog, "Bypass flow"), 6.657 * Flow(), kTolerance);
    EXPECT_NEAR(Result(dialog, "Approach Velocity"), 3.277 * Length(), kTolerance);
    EXPECT_NEAR(Result(dialog, "Splash-over Velocity"), 8.129 * Length(), kTolerance);
    EXPECT_NEAR(Result(dialog, "Efficiency"), 0.328, kTolerance);
    EXPECT_EQ(ChannelUiTest::Result(Grid(dialog), DitchInletCalcs::kBottomCrossSlopeTaken),
              std::make_pair(std::string("0.0100"), std::string(SI() ? "m/m" : "ft/ft")));
    EXPECT_EQ(ResultUnit(dialog, "Bypass flow"), SI() ? "cms" : "cfs");
    EXPECT_EQ(ResultUnit(dialog, "Approach Velocity"), SI() ? "m/s" : "ft/s");
    EXPECT_FALSE(IsBold(dialog, "Approach Velocity"));
    // The channel's depth and velocity as the channel engine computed them.
    const auto shown = [dialog](int id) {
      return std::stod(Control<CEditTavikFloat>(dialog, id)->text().toStdString());
    };
    EXPECT_NEAR(shown(CDlgDitchInletCalc::kFlowId), 9.9 * Flow(), 0.0005);
    EXPECT_NEAR(shown(CDlgDitchInletCalc::kDepthId), 0.456 * Length(), kTolerance);
    EXPECT_NEAR(shown(CDlgDitchInletCalc::kVelocityId), 3.277 * Length(), kTolerance);
    // At the decimals the paper prints the channel's velocity with: one more in m/s, a unit
    // 0.3048 times as large.
    const std::string velocity =
        Control<CEditTavikFloat>(dialog, CDlgDitchInletCalc::kVelocityId)->text().toStdString();
    EXPECT_EQ(velocity.size() - velocity.find('.') - 1, SI() ? 5U : 4U) << velocity;
    const std::string length = SI() ? "(m)" : "(ft)";
    EXPECT_EQ(LabelText(dialog, CDlgDitchInletCalc::kFlowUnitId), SI() ? "(cms)" : "(cfs)");
    EXPECT_EQ(LabelText(dialog, CDlgDitchInletCalc::kVelocityUnitId), SI() ? "(m/s)" : "(ft/s)");
    for (const int id :
         {CDlgDitchInletCalc::kDepthUnitId, CDlgDitchInletCalc::kDistanceUnitId,
          CDlgDitchInletCalc::kGrateWidthUnitId, CDlgDitchInletCalc::kGrateLengthUnitId}) {
      EXPECT_EQ(LabelText(dialog, id), length) << id;
    }
    auto* grates = Control<QComboBox>(dialog, CDlgDitchInletCalc::kGrateTypeListId);
    ASSERT_EQ(grates->count(), GrateTypes::kGrateTypeCount);
    EXPECT_EQ(grates->itemText(6).toStdString(),
              SI() ? "30 degree - 85 tilt bar" : "30 degree tilt-bar");
    EXPECT_EQ(grates->itemText(0).toStdString(), SI() ? "P - 50" : "P - 1-7/8");
    // On grade without the block the clogging does not count.
    EXPECT_FALSE(IsEnabled(dialog, CDlgDitchInletCalc::kCloggingId));
    EXPECT_FALSE(IsEnabled(dialog, CDlgDitchInletCalc::kDistanceId));
    EXPECT_TRUE(IsEnabled(dialog, CDlgDitchInletCalc::kBlockHeightId));
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditDitchInletCalc(kInlet));
  // The channel computed on opening is put back too.
  EXPECT_EQ(TestSupport::WrittenProject(), before);

  ProjectInlet(kInlet).SetUserSplashOverVelocity(3.0);
  AnswerNextDialog([this](QWidget* dialog) {
    ASSERT_EQ(Grid(dialog).GetRowCount(), 8);
    EXPECT_NEAR(Result(dialog, "Splash-over Velocity"), 3.0 * Length(), kTolerance);
    EXPECT_TRUE(IsBold(dialog, "Approach Velocity"));
    EXPECT_TRUE(IsBold(dialog, "Splash-over Velocity"));
    EXPECT_FALSE(IsBold(dialog, "Efficiency"));
    EXPECT_FALSE(IsBold(dialog, DitchInletCalcs::kBottomCrossSlopeTaken));
    EXPECT_EQ(Grid(dialog).GetItemText(7, 0), GrateTypes::kSplashOverWarning);
    EXPECT_TRUE(Grid(dialog).GetCell(7, 0)->font().bold());
    SaveScreenshot(*dialog, "ditch_inlet_on_grade_warning_" + Name() + ".png");
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditDitchInletCalc(kInlet));
}

// The grate typed as wide as case 1's 3.9-ft bottom takes the banks' cross slope: its row
// goes and the efficiency is the engine's for that grate; typed back to 2 ft, the row
// returns between the velocities and the efficiency.
TEST_F(DitchInletDialogTest, TheCrossSlopeTakenShowsOnlyWhileTheGrateIsNarrowerThanTheBottom) {
  AddReferenceCase(3.9, 0.02, DitchInletCalcs::kOnGrade, false);
  EDitchInletCalcs spanning = ProjectInlet(kInlet);
  spanning.SetGrateWidth(3.9);
  ASSERT_TRUE(spanning.Calculate(true));
  ASSERT_FALSE(spanning.TakesBottomCrossSlope());
  AnswerNextDialog([&spanning](QWidget* dialog) {
    const auto crossSlopeRow = [dialog] {
      return ChannelUiTest::ResultRow(Grid(dialog), DitchInletCalcs::kBottomCrossSlopeTaken);
    };
    EXPECT_EQ(crossSlopeRow(), 5);
    SaveScreenshot(*dialog, "ditch_inlet_cross_slope_taken_us.png");

    TypeIn(dialog, CDlgDitchInletCalc::kGrateWidthId, "3.9");
    ChannelUiTest::Click(dialog, CDlgDitchInletCalc::kComputeInletId);
    EXPECT_EQ(Grid(dialog).GetRowCount(), 6);
    EXPECT_EQ(crossSlopeRow(), -1);
    EXPECT_EQ(Grid(dialog).GetItemText(5, 0), "Efficiency");
    EXPECT_NEAR(Result(dialog, "Efficiency"), spanning.GetEfficiency(), kTolerance);
    EXPECT_GT(spanning.GetEfficiency(), 0.328 + 0.1);

    TypeIn(dialog, CDlgDitchInletCalc::kGrateWidthId, "2");
    ChannelUiTest::Click(dialog, CDlgDitchInletCalc::kComputeInletId);
    EXPECT_EQ(crossSlopeRow(), 5);
    EXPECT_EQ(Grid(dialog).GetItemText(6, 0), "Efficiency");
    EXPECT_NEAR(Result(dialog, "Efficiency"), 0.328, kTolerance);
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditDitchInletCalc(kInlet));
}

// Case 3: weir control at 0.554 ft over the full perimeter, the ditch 8.65 ft wide there.
TEST_P(DitchInletDialogUnits, InSagShowsTheReferenceResults) {
  AddReferenceCase(2.0, 0.03, DitchInletCalcs::kInSag, false);
  AnswerNextDialog([this](QWidget* dialog) {
    EXPECT_EQ(Grid(dialog).GetRowCount(), 9);
    EXPECT_NEAR(Result(dialog, "Perimeter"), 8.0 * Length(), kTolerance);
    EXPECT_NEAR(Result(dialog, "Effective Perimeter"), 8.0 * Length(), kTolerance);
    EXPECT_NEAR(Result(dialog, "Area"), 3.6 * Length() * Length(), kTolerance);
    EXPECT_NEAR(Result(dialog, "Effective Area"), 3.6 * Length() * Length(), kTolerance);
    EXPECT_NEAR(Result(dialog, "Depth at Center of Grate"), 0.554 * Length(), kTolerance);
    EXPECT_NEAR(Result(dialog, "Computed Top Width at Sag"), 8.65 * Length(), kTolerance);
    EXPECT_EQ(ChannelUiTest::Result(Grid(dialog), "Flow Type").first, "Weir Flow");
    EXPECT_EQ(ResultUnit(dialog, "Area"), SI() ? "m^2" : "ft^2");
    EXPECT_NEAR(Result(dialog, "Efficiency"), 1.0, kTolerance);
    EXPECT_TRUE(IsEnabled(dialog, CDlgDitchInletCalc::kCloggingId));
    EXPECT_TRUE(IsEnabled(dialog, CDlgDitchInletCalc::kCloggingLabelId));
    EXPECT_FALSE(IsEnabled(dialog, CDlgDitchInletCalc::kBlockHeightId));
    EXPECT_FALSE(IsEnabled(dialog, CDlgDitchInletCalc::kDistanceId));
    EXPECT_FALSE(IsEnabled(dialog, CDlgDitchInletCalc::kDistanceLabelId));
    SaveScreenshot(*dialog, "ditch_inlet_sag_" + Name() + ".png");
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditDitchInletCalc(kInlet));
}

// Case 5: the block on grade; the velocity head is 3.9332^2 / 64.4 = 0.24022 ft. The same
// flag in a sag is kept, shown checked and disabled, and adds no block rows.
TEST_F(DitchInletDialogTest, TheBlockOnGradeAddsItsRowsAndInASagItIsKeptAside) {
  AddReferenceCase(2.0, 0.03, DitchInletCalcs::kOnGrade, true);
  AnswerNextDialog([](QWidget* dialog) {
    EXPECT_EQ(Grid(dialog).GetRowCount(), 14);
    EXPECT_NEAR(Result(dialog, "Computed Top Width at Center of Grate"), 8.65, kTolerance);
    EXPECT_NEAR(Result(dialog, "Computed Velocity Head of Approach Flow"), 0.24022, kTolerance);
    EXPECT_NEAR(Result(dialog, "Computed Depth at Block"), 0.584, kTolerance);
    EXPECT_NEAR(Result(dialog, "Computed Specific Energy"), 0.742, kTolerance);
    EXPECT_NEAR(Result(dialog, "Minimum Block Height"), 0.742, kTolerance);
    EXPECT_EQ(Grid(dialog).GetItemText(12, 0),
              "Recommend 0.5 ft Freeboard be added to Minimum Block Height");
    EXPECT_TRUE(Grid(dialog).GetCell(12, 0)->font().bold());
    EXPECT_EQ(Grid(dialog).GetItemText(13, 0), "Efficiency");
    EXPECT_TRUE(Control<QCheckBox>(dialog, CDlgDitchInletCalc::kBlockHeightId)->isChecked());
    EXPECT_TRUE(IsEnabled(dialog, CDlgDitchInletCalc::kBlockHeightId));
    EXPECT_TRUE(IsEnabled(dialog, CDlgDitchInletCalc::kCloggingId));
    EXPECT_TRUE(IsEnabled(dialog, CDlgDitchInletCalc::kDistanceId));
    SaveScreenshot(*dialog, "ditch_inlet_block_us.png");

    Choose(dialog, CDlgDitchInletCalc::kLocationListId, DitchInletCalcs::kInSag);
    ChannelUiTest::Click(dialog, CDlgDitchInletCalc::kComputeInletId);
    EXPECT_EQ(Grid(dialog).GetRowCount(), 9);
    EXPECT_NEAR(Result(dialog, "Computed Top Width at Sag"), 8.65, kTolerance);
    EXPECT_TRUE(Control<QCheckBox>(dialog, CDlgDitchInletCalc::kBlockHeightId)->isChecked());
    EXPECT_FALSE(IsEnabled(dialog, CDlgDitchInletCalc::kBlockHeightId));
    EXPECT_FALSE(IsEnabled(dialog, CDlgDitchInletCalc::kDistanceId));
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditDitchInletCalc(kInlet));
  EXPECT_TRUE(ProjectInlet(kInlet).GetComputeBlockHeight());
  EXPECT_EQ(ProjectInlet(kInlet).GetLocation(), DitchInletCalcs::kInSag);
}

// A new design flow computed on the project channel changes it while the dialog is open;
// Cancel gives it its flow and depth back, OK keeps them with the inlet's results.
TEST_F(DitchInletDialogTest, ComputeUnknownChangesTheProjectChannelUntilCancel) {
  AddReferenceCase(3.9, 0.02, DitchInletCalcs::kOnGrade, false);
  ASSERT_TRUE(ProjectChannel(kChannel).Calculate(true));
  const double depth = ProjectChannel(kChannel).GetChannelDepth();
  const std::string before = TestSupport::WrittenProject();
  EChannelCalcs expected = ProjectChannel(kChannel);
  expected.SetFlow(12.5);
  ASSERT_TRUE(expected.Calculate(true));
  ASSERT_GT(expected.GetChannelDepth(), depth + 0.01);

  for (const bool ok : {false, true}) {
    AnswerNextDialog([ok, &expected](QWidget* dialog) {
      TypeIn(dialog, CDlgDitchInletCalc::kFlowId, "12.5");
      ChannelUiTest::Click(dialog, CDlgDitchInletCalc::kComputeUnknownId);
      EXPECT_EQ(ProjectChannel(kChannel).GetFlow(), 12.5);
      EXPECT_NEAR(ProjectChannel(kChannel).GetChannelDepth(), expected.GetChannelDepth(), 1e-6);
      PressButton(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(EditDitchInletCalc(kInlet), ok);
    if (!ok) {
      EXPECT_EQ(ProjectChannel(kChannel).GetFlow(), 9.9);
      EXPECT_EQ(ProjectChannel(kChannel).GetChannelDepth(), depth);
      EXPECT_EQ(TestSupport::WrittenProject(), before);
    }
  }
  EXPECT_EQ(ProjectChannel(kChannel).GetFlow(), 12.5);
  EXPECT_NEAR(ProjectChannel(kChannel).GetChannelDepth(), expected.GetChannelDepth(), 1e-6);
  const EDitchInletCalcs& inlet = ProjectInlet(kInlet);
  EXPECT_NEAR(inlet.GetInterceptedFlow() + inlet.GetBypassFlow(), 12.5, 1e-9);
  EXPECT_EQ(inlet.GetSelChannelGuid(), ProjectChannel(kChannel).GetGuid());
}

// "<Create New>" and "Edit Channel Data..." add a channel that the tree shows while the
// dialog is open; Cancel takes it out of the project and the tree, OK keeps it in use.
TEST_F(DitchInletDialogTest, ANewChannelStaysOnlyAfterOk) {
  CMainFrame frame;
  AddReferenceCase(3.9, 0.02, DitchInletCalcs::kOnGrade, false);
  EKorvaneProject::SetCurrentCalcIndex(kInlet);
  const std::vector<std::string> tree = ProjectTreeLabels(frame);
  ASSERT_EQ(tree.size(), 3u);
  const std::string before = TestSupport::WrittenProject();

  for (const bool ok : {false, true}) {
    AnswerNextDialog([ok, &frame, &tree](QWidget* dialog) {
      Choose(dialog, CDlgDitchInletCalc::kChannelListId, DitchInletCalcs::kNewChannel);
      bool channelDialog = false;
      AnswerNextDialog([&channelDialog](QWidget* channel) {
        channelDialog = dynamic_cast<ChannelDlg::CDlgChannelCalculations*>(channel) != nullptr;
        PressButton(*channel, QDialogButtonBox::Ok);
      });
      ChannelUiTest::Click(dialog, CDlgDitchInletCalc::kEditChannelId);
      EXPECT_TRUE(channelDialog);
      std::vector<std::string> grown = tree;
      grown.push_back("Channel Analysis");
      EXPECT_EQ(ProjectTreeLabels(frame), grown);
      auto* channels = Control<QComboBox>(dialog, CDlgDitchInletCalc::kChannelListId);
      EXPECT_EQ(channels->count(), 4);
      EXPECT_EQ(channels->currentIndex(), 3);
      TypeIn(dialog, CDlgDitchInletCalc::kFlowId, "4.25");
      PressButton(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(EditDitchInletCalc(kInlet), ok);
    if (!ok) {
      EXPECT_EQ(ProjectTreeLabels(frame), tree);
      EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), kInlet);
      EXPECT_EQ(TestSupport::WrittenProject(), before);
    }
  }
  ASSERT_EQ(EKorvaneProject::CountCalcsOfType(ZovCalcs::CHANNEL), 2);
  const EDitchInletCalcs& inlet = ProjectInlet(kInlet);
  EXPECT_EQ(inlet.GetSelChannel(), 3);
  EXPECT_EQ(&inlet.GetChannelCalc(), &ProjectChannel(2));
  EXPECT_EQ(ProjectChannel(2).GetFlow(), 4.25);
  EXPECT_EQ(ProjectChannel(kChannel).GetFlow(), 9.9);
}

// Every number box that takes input has its range: a negative typed into any of them is
// refused with a message, never stored as 0.
TEST_F(DitchInletDialogTest, EveryInputBoxRefusesANegative) {
  AddReferenceCase(3.9, 0.02, DitchInletCalcs::kOnGrade, true);
  TestSupport::MessageCollector messages;
  AnswerNextDialog([&messages](QWidget* dialog) {
    Activate(dialog);
    // Flow, clogging, distance to the block, grate width and length.
    EXPECT_EQ(ExpectEachInputBoxRefusesANegative(dialog, messages), 5);
    // The flow's refusal names its field as the dialog labels it.
    const auto& sent = messages.Messages();
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const auto& message) {
      return message.text == "Design flow must be from 0 to 10000000 cfs.";
    }));
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditDitchInletCalc(kInlet));
}

TEST_F(DitchInletDialogTest, AnIndexWithoutADropInletOpensNothing) {
  AddReferenceCase(3.9, 0.02, DitchInletCalcs::kOnGrade, false);
  EKorvaneProject::SetCurrentCalcIndex(kChannel);
  const std::string before = TestSupport::WrittenProject();
  ExpectEachRefusesWithoutADialog(
      {[] { return EditDitchInletCalc(kChannel); }, [] { return EditDitchInletCalc(-1); },
       [] { return EditDitchInletCalc(2); }, [] { return EditCurrentDitchInletCalc(); },
       [] { return EditDitchInletCalcInBatch(kChannel, 0); },
       [] { return EditDitchInletCalcInBatch(kInlet, 1); }});
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

// An older file's channel position past the list, without a GUID: the inlet takes its own
// channel, the list shows no choice, the flow is marked with the position that names no
// channel, and OK leaves the inlet on its own channel, the flow still marked (a kept position
// of nothing would be a read problem of the next read).
TEST_F(DitchInletDialogTest, AChannelPastTheListShowsNoChoiceAndIsMarked) {
  AddReferenceCase(3.9, 0.02, DitchInletCalcs::kOnGrade, false);
  ProjectInlet(kInlet).SetSelChannel(7);
  ASSERT_FALSE(ProjectInlet(kInlet).GetSelChannelGuid());
  AnswerNextDialog([](QWidget* dialog) {
    EXPECT_EQ(Control<QComboBox>(dialog, CDlgDitchInletCalc::kChannelListId)->currentIndex(), -1);
    const auto* label = Control<QLabel>(dialog, CDlgDitchInletCalc::kSourceDeletedId);
    EXPECT_FALSE(label->isHidden());
    EXPECT_NE(label->text().toStdString().find(
                  ": the channel no longer gives a value: its position (DITCH_INLET_SELCHANNEL 7) "
                  "names no channel analysis of the project, and the inlet takes its local "
                  "channel data."),
              std::string::npos)
        << label->text().toStdString();
    SaveScreenshot(*dialog, "ditch_inlet_channel_past_the_list.png");
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditDitchInletCalc(kInlet));
  EXPECT_EQ(ProjectInlet(kInlet).GetSelChannel(), DitchInletCalcs::kOwnChannel);
  EXPECT_FALSE(ProjectInlet(kInlet).SourceDeletedMarks().empty());
}

// Fields shown with three decimals in SI hand back what was stored: OK without an edit
// leaves the project as it was.
TEST_F(DitchInletDialogTest, OkWithoutEditsLeavesTheProjectAsItWas) {
  EKorvaneProject::SetUnits(true);
  EDitchInletCalcs& inlet = ProjectInlet(EKorvaneProject::AddCalc(ZovCalcs::DITCHINLET));
  SetReferenceDitch(inlet.OwnChannel(), 2.0, 0.03);
  inlet.SetComputeBlockHeight(true);
  inlet.SetGrateWidth(2.123456789);
  inlet.SetGrateLength(1.7e-1);
  inlet.SetDistanceToBlock(3.7e-8);
  inlet.SetPercentClogging(12.3456789);
  ASSERT_TRUE(inlet.Compute());
  const std::string before = TestSupport::WrittenProject();
  AnswerNextDialog([](QWidget* dialog) { PressButton(*dialog, QDialogButtonBox::Ok); });
  EXPECT_TRUE(EditDitchInletCalc(0));
  EXPECT_EQ(TestSupport::WrittenProject(), before);
  EXPECT_EQ(inlet.GetGrateWidth(), 2.123456789);
  EXPECT_EQ(inlet.GetDistanceToBlock(), 3.7e-8);
}

// "open_dlg 0 0" on a drop inlet whose channel stands behind it in the project.
TEST_F(DitchInletDialogTest, OpenDialogKindZeroSavesOnlyAfterOk) {
  EDitchInletCalcs& inlet = ProjectInlet(EKorvaneProject::AddCalc(ZovCalcs::DITCHINLET));
  inlet.SetGrateWidth(2.0);
  inlet.SetGrateLength(2.0);
  SetReferenceDitch(ProjectChannel(EKorvaneProject::AddCalc(ZovCalcs::CHANNEL)), 2.0, 0.03);
  inlet.SetSelChannel(DitchInletCalcs::kFirstProjectChannel);
  TestSupport::TempDir folder;
  const std::string path = folder.File("inlet.kvn");
  ExpectOpenDialogKindZeroSavesOnlyAfterOk(path, [](QWidget* dialog) {
    Choose(dialog, CDlgDitchInletCalc::kLocationListId, DitchInletCalcs::kInSag);
    // The location cleared the on-grade results (heading only) until computed again.
    const bool cleared = Grid(dialog).GetRowCount() == 1;
    ChannelUiTest::Click(dialog, CDlgDitchInletCalc::kComputeInletId);
    return dynamic_cast<CDlgDitchInletCalc*>(dialog) != nullptr && cleared &&
           Grid(dialog).GetRowCount() > 1;
  });
  ASSERT_TRUE(EKorvaneProject::OpenFile(path));
  EXPECT_EQ(ProjectInlet(0).GetLocation(), DitchInletCalcs::kInSag);
  EXPECT_NEAR(ProjectInlet(0).GetComputedGrateDepth(), 0.554, 0.001);
  EXPECT_EQ(ProjectInlet(0).GetSelChannel(), DitchInletCalcs::kFirstProjectChannel);
}

// A changed flow clears the computed depth and velocity and the inlet's results; with a
// flow of 0 the commands wait, greyed, and say for what; the compute button stays still
// while its note comes and goes.
TEST_F(DitchInletDialogTest, AChangedInputClearsItsResultsAndAGreyedCommandSaysWhatItWaitsFor) {
  AddReferenceCase(2.0, 0.03, DitchInletCalcs::kOnGrade, false);
  AnswerNextDialog([](QWidget* dialog) {
    ASSERT_GT(Grid(dialog).GetRowCount(), 1);
    ChannelUiTest::Activate(dialog);
    const QWidget* button = Control<QPushButton>(dialog, CDlgDitchInletCalc::kComputeInletId);
    const QRect still = button->geometry();
    ChannelUiTest::TypeKeys(dialog, CDlgDitchInletCalc::kFlowId, "0");
    SettleEventLoop();
    EXPECT_EQ(button->geometry(), still);
    EXPECT_EQ(Grid(dialog).GetRowCount(), 1);
    EXPECT_EQ(ChannelUiTest::Find<CEditTavikFloat>(dialog, CDlgDitchInletCalc::kDepthId)->text(),
              QString());
    EXPECT_FALSE(IsEnabled(dialog, CDlgDitchInletCalc::kComputeInletId));
    EXPECT_FALSE(IsEnabled(dialog, CDlgDitchInletCalc::kComputeUnknownId));
    EXPECT_EQ(Control<QLabel>(dialog, InletDialogParts::kWaitingNoteId)->text(),
              QStringLiteral("Waiting for: Design Flow"));
    ChannelUiTest::TypeKeys(dialog, CDlgDitchInletCalc::kFlowId, "5");
    EXPECT_TRUE(IsEnabled(dialog, CDlgDitchInletCalc::kComputeInletId));
    EXPECT_FALSE(Control<QLabel>(dialog, InletDialogParts::kWaitingNoteId)->isVisible());
    SettleEventLoop();
    EXPECT_EQ(button->geometry(), still);
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EditDitchInletCalc(kInlet);
}

// "Edit Channel Data..." changes the channel under the table: a bank and the slope through
// the channel's dialog, or the channel made a section with two low points. When the
// channel's dialog returns, the table holds what the inlet computes on the channel as it
// now stands, or is cleared when the inlet cannot be computed on it; OK keeps the same.
TEST_F(DitchInletDialogTest, TheTableFollowsTheChannelEditedThroughItsDialog) {
  struct Edit {
    const char* name;
    std::function<void(QWidget* channelDialog)> change;
    bool computes;
  };
  const std::vector<Edit> edits = {
      {"Bank",
       [](QWidget* channel) {
         ChannelUiTest::Type(channel, ChannelDlg::CDlgChannelCalculations::kSideSlope1, "4");
         PressButton(*channel, QDialogButtonBox::Ok);
       },
       true},
      {"Slope",
       [](QWidget* channel) {
         ChannelUiTest::Type(channel, ChannelDlg::CDlgChannelCalculations::kSlope, "0.01");
         PressButton(*channel, QDialogButtonBox::Ok);
       },
       true},
      // Set on the channel as its dialog's section editor leaves it; the dialog's Cancel
      // writes nothing over it.
      {"TwoLowPoints",
       [](QWidget* channel) {
         EChannelCalcs& ditch = ProjectChannel(kChannel);
         ditch.SetChannelType(ChannelCalcs::CROSS_SECTION);
         ChannelCalcs::EIrregularChannelData& section = ditch.GetCrossSection();
         section.pointCount = 5;
         section.ResizeLists(5);
         section.stations = {0.0, 5.0, 10.0, 15.0, 20.0};
         section.elevations = {3.0, 0.0, 1.0, 0.0, 3.0};
         section.mannings.assign(5, 0.03);
         PressButton(*channel, QDialogButtonBox::Cancel);
       },
       false},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    EKorvaneProject::ResetAll();
    AddReferenceCase(3.9, 0.02, DitchInletCalcs::kOnGrade, false);
    const TestSupport::MessageCollector messages;
    double shownFlow = 0.0;
    AnswerNextDialog([&edit, &shownFlow](QWidget* dialog) {
      // The case's reference results stand before the edit.
      ASSERT_NEAR(Result(dialog, "Intercepted flow"), 3.243, kTolerance);
      AnswerNextDialog(edit.change);
      ChannelUiTest::Click(dialog, CDlgDitchInletCalc::kEditChannelId);
      // The inlet as the engine computes it on the channel as it now stands.
      EDitchInletCalcs now;
      now.SetSelChannel(DitchInletCalcs::kFirstProjectChannel);
      now.SetGrateWidth(2.0);
      now.SetGrateLength(2.0);
      now.SetLocation(DitchInletCalcs::kOnGrade);
      ASSERT_EQ(now.Calculate(true), edit.computes);
      if (edit.computes) {
        EXPECT_GT(std::fabs(now.GetInterceptedFlow() - 3.243), 0.01);
        EXPECT_NEAR(Result(dialog, "Intercepted flow"), now.GetInterceptedFlow(), kTolerance);
        EXPECT_NEAR(Result(dialog, "Bypass flow"), now.GetBypassFlow(), kTolerance);
        EXPECT_NEAR(Result(dialog, "Approach Velocity"), now.GetChannelVelocity(), kTolerance);
        EXPECT_NEAR(Result(dialog, "Efficiency"), now.GetEfficiency(), kTolerance);
        shownFlow = Result(dialog, "Intercepted flow");
      } else {
        EXPECT_EQ(Grid(dialog).GetRowCount(), 1);
      }
      PressButton(*dialog, QDialogButtonBox::Ok);
    });
    ASSERT_TRUE(EditDitchInletCalc(kInlet));
    EXPECT_NEAR(ProjectInlet(kInlet).GetInterceptedFlow(), shownFlow, kTolerance);
  }
}

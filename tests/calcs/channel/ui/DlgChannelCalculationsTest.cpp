#include "calcs/channel/ui/DlgChannelCalculations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>
#include <filesystem>

#include "app/KorvaneApp.h"
#include "app/MainFrame.h"
#include "app/TreeBar.h"
#include "calcs/channel/ChannelConstants.h"
#include "calcs/channel/RatingCurves.h"
#include "calcs/channel/ui/DlgCurveOptions.h"
#include "core/CardReadReport.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/channel/ui/ChannelUiTestSupport.h"
#include "tests/common/ChannelReferenceCases.h"
#include "tests/common/CompoundSectionChannel.h"
#include "tests/common/ScaledFontTest.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using ChannelDlg::CDlgChannelCalculations;
using KorvaneProject::EKorvaneProject;
using namespace ChannelUiTest;

namespace {

// The reference trapezoid of the channel verification suite: Z1 = Z2 = 1.5, B = 2 ft,
// S = 0.02, n = 0.014, Q = 50 cfs gives y = 1.144 ft and V = 11.759 ft/s (within the
// suite's 0.001 ft and 0.01 ft/s). Manning's equation (k = 1.486) solved by hand gives
// y = 1.1437 ft, A = 4.2496 ft^2 and V = Q/A = 11.766 ft/s.
constexpr double kReferenceDepth = 1.144;      // ft
constexpr double kReferenceVelocity = 11.759;  // ft/s
constexpr double kHandVelocity = 11.766;       // ft/s
constexpr double kFeetToMetres = 0.3048;

void EnterReferenceTrapezoid(const QWidget* dialog) {
  Find<QComboBox>(dialog, CDlgChannelCalculations::kChannelType)->setCurrentIndex(0);
  Type(dialog, CDlgChannelCalculations::kSideSlope1, "1.5");
  Type(dialog, CDlgChannelCalculations::kSideSlope2, "1.5");
  Type(dialog, CDlgChannelCalculations::kWidth, "2");
  Type(dialog, CDlgChannelCalculations::kSlope, "0.02");
  Type(dialog, CDlgChannelCalculations::kMannings, "0.014");
  Type(dialog, CDlgChannelCalculations::kFlow, "50");
}

const CSpreadSheetTavik& Grid(const QWidget* dialog) {
  return *Find<CSpreadSheetTavik>(dialog, CDlgChannelCalculations::kResultsGrid);
}

bool Enabled(const QWidget* dialog, int id) {
  return FindControl(dialog, id)->isEnabled();
}

using ChannelDialogTest = ChannelUiTest::ChannelDialogTest;

TEST_F(ChannelDialogTest, ANewChannelOpensWithoutResultsAndWithoutCommands) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  CDlgChannelCalculations dialog(index, nullptr);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Channel Analysis"));
  EXPECT_FALSE(Enabled(&dialog, CDlgChannelCalculations::kCalculate));
  EXPECT_FALSE(Enabled(&dialog, CDlgChannelCalculations::kPlot));
  EXPECT_FALSE(Enabled(&dialog, CDlgChannelCalculations::kComputeCurves));
  EXPECT_EQ(Grid(&dialog).GetRowCount(), 1);
  EXPECT_EQ(Grid(&dialog).GetItemText(0, 0), "Parameter");
}

// A channel type outside the list is kept as read: the dialog shows it as an unknown code
// until a type is picked, which then shows that type's fields.
TEST_F(ChannelDialogTest, ATypeOutsideTheListIsShownAndKeptUntilOneIsPicked) {
  TestSupport::ScratchFile file(
      "KORVANEPROJECT\nUNITS 0\nNUMCALCS 1\n\nCHANNELCALC\nCHANNELNAME \"Damaged type\"\n"
      "CHANNELTYPE 99\nSIDESLOPE1 2.5\nENDCHANNELCALC\nENDOFFILE\n");
  ASSERT_TRUE(EKorvaneProject::Read(file.get()));
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 1);
  CDlgChannelCalculations dialog(0, nullptr);
  dialog.show();
  auto* types = Find<QComboBox>(&dialog, CDlgChannelCalculations::kChannelType);
  EXPECT_EQ(types->currentText(), QStringLiteral("(unknown code 99)"));
  EXPECT_EQ(dialog.WorkingCopy().GetChannelType(), 99);
  SaveScreenshot(dialog, "channel_dialog_type_outside_list.png");
  types->setCurrentIndex(0);
  EXPECT_EQ(types->currentText(), QStringLiteral("Trapezoidal"));
  EXPECT_TRUE(Enabled(&dialog, CDlgChannelCalculations::kSideSlope1));
  EXPECT_EQ(dialog.WorkingCopy().GetChannelType(), ChannelCalcs::TRAPEZOIDAL);
}

// A calculation type outside the pair checks neither button and survives edits of the other
// fields; clicking a button picks that type.
TEST_F(ChannelDialogTest, ACalculationTypeOutsideThePairIsKeptUntilAButtonIsClicked) {
  TestSupport::ScratchFile file(
      "KORVANEPROJECT\nUNITS 0\nNUMCALCS 1\n\nCHANNELCALC\nCHANNELNAME \"Damaged kind\"\n"
      "CHANNELTYPE 0\nCALCTYPE 5\nWIDTH 2\nENDCHANNELCALC\nENDOFFILE\n");
  ASSERT_TRUE(EKorvaneProject::Read(file.get()));
  CDlgChannelCalculations dialog(0, nullptr);
  dialog.show();
  auto* enterFlow = Find<QRadioButton>(&dialog, CDlgChannelCalculations::kEnterFlow);
  auto* enterDepth = Find<QRadioButton>(&dialog, CDlgChannelCalculations::kEnterDepth);
  EXPECT_FALSE(enterFlow->isChecked());
  EXPECT_FALSE(enterDepth->isChecked());
  Type(&dialog, CDlgChannelCalculations::kWidth, "3");
  EXPECT_EQ(dialog.WorkingCopy().GetSolveFor(), 5);
  EXPECT_FALSE(dialog.WorkingCopy().CheckInputs(true));
  enterDepth->click();
  EXPECT_EQ(dialog.WorkingCopy().GetSolveFor(), 0);
}

// The reference trapezoid typed into a new channel: the results grid shows the depth
// and velocity of the verification suite, rounded to the paper's 4 decimals.
TEST_F(ChannelDialogTest, TheReferenceTrapezoidShowsItsDepthAndVelocity) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  CDlgChannelCalculations dialog(index, nullptr);
  dialog.show();
  EnterReferenceTrapezoid(&dialog);
  EXPECT_TRUE(Enabled(&dialog, CDlgChannelCalculations::kCalculate));
  Click(&dialog, CDlgChannelCalculations::kCalculate);
  const CSpreadSheetTavik& grid = Grid(&dialog);
  EXPECT_EQ(grid.GetRowCount(), 15);
  EXPECT_NEAR(ResultValue(grid, "Depth"), kReferenceDepth, 0.0011);
  EXPECT_EQ(Result(grid, "Depth").second, "ft");
  EXPECT_NEAR(ResultValue(grid, "Average Velocity"), kReferenceVelocity, 0.01);
  EXPECT_NEAR(ResultValue(grid, "Average Velocity"), kHandVelocity, 0.0011);
  EXPECT_EQ(Result(grid, "Average Velocity").second, "ft/s");
  EXPECT_NEAR(ResultValue(grid, "Flow"), 50.0, 1e-9);
  EXPECT_EQ(Result(grid, "Calculated Max Shear Stress").second, "lb/ft^2");
  // The solved depth in its box, and the copy keeps it unrounded.
  EXPECT_NEAR(Find<CEditTavikFloat>(&dialog, CDlgChannelCalculations::kDepth)->text().toDouble(),
              kReferenceDepth, 0.001);
  EXPECT_NEAR(dialog.WorkingCopy().GetChannelDepth(), kReferenceDepth, 0.001);
  EXPECT_TRUE(Enabled(&dialog, CDlgChannelCalculations::kComputeCurves));
  SaveScreenshot(dialog, "channel_dialog_us.png");
}

// After OK the project in SI opens the channel with its results in metres; a width
// typed in metres is stored in feet.
TEST_F(ChannelDialogTest, InSIResultsAreInMetresAndInputIsStoredInFeet) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  {
    CDlgChannelCalculations dialog(index, nullptr);
    dialog.show();
    EnterReferenceTrapezoid(&dialog);
    dialog.accept();
  }
  EKorvaneProject::SetUnits(true);
  CDlgChannelCalculations dialog(index, nullptr);
  dialog.show();
  const CSpreadSheetTavik& grid = Grid(&dialog);
  EXPECT_NEAR(ResultValue(grid, "Depth"), kReferenceDepth * kFeetToMetres, 0.0006);
  EXPECT_EQ(Result(grid, "Depth").second, "m");
  EXPECT_NEAR(ResultValue(grid, "Average Velocity"), kReferenceVelocity * kFeetToMetres, 0.004);
  EXPECT_NEAR(ResultValue(grid, "Average Velocity"), kHandVelocity * kFeetToMetres, 0.0006);
  EXPECT_EQ(Result(grid, "Average Velocity").second, "m/s");
  EXPECT_NEAR(ResultValue(grid, "Flow"), 50.0 * std::pow(kFeetToMetres, 3), 0.001);
  EXPECT_EQ(Result(grid, "Flow").second, "cms");
  EXPECT_EQ(Result(grid, "Area of Flow").second, "m^2");
  EXPECT_EQ(Result(grid, "Calculated Max Shear Stress").second, "N/m^2");
  // Shear: 1 lb/ft^2 is 47.88 N/m^2.
  const double maxShear =
      EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL)->GetCalcMaxShearStress();
  EXPECT_NEAR(ResultValue(grid, "Calculated Max Shear Stress"), maxShear * 47.880259, 0.01);
  SaveScreenshot(dialog, "channel_dialog_si.png");

  Type(&dialog, CDlgChannelCalculations::kWidth, "3.048");
  EXPECT_NEAR(dialog.WorkingCopy().GetChannelWidth(), 10.0, 1e-9);
}

// The texts of the dialog that its widgets cut, each with the room it has: a label's text
// wider than the label, a button's or box's contents wider than the widget, results columns
// wider than the grid shows.
std::vector<std::string> CutTexts(const QWidget& dialog) {
  std::vector<std::string> cut;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    if (label->isVisible() && !label->wordWrap() && needed > label->contentsRect().width()) {
      cut.push_back(label->text().toStdString() + " (" + std::to_string(needed) + " > " +
                    std::to_string(label->contentsRect().width()) + ")");
    }
  }
  for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
    const bool textual = qobject_cast<const QAbstractButton*>(widget) != nullptr ||
                         qobject_cast<const QComboBox*>(widget) != nullptr;
    if (textual && widget->isVisible() && widget->sizeHint().width() > widget->width()) {
      const auto* button = qobject_cast<const QAbstractButton*>(widget);
      cut.push_back((button != nullptr ? button->text()
                                       : qobject_cast<const QComboBox*>(widget)->currentText())
                        .toStdString() +
                    " (" + std::to_string(widget->sizeHint().width()) + " > " +
                    std::to_string(widget->width()) + ")");
    }
  }
  const CSpreadSheetTavik& grid = Grid(&dialog);
  if (grid.horizontalHeader()->length() > grid.viewport()->width()) {
    cut.push_back("results grid (" + std::to_string(grid.horizontalHeader()->length()) + " > " +
                  std::to_string(grid.viewport()->width()) + ")");
  }
  return cut;
}

// Every text fits its widget for each channel type, in U.S. and SI units, with the
// application's font and after it grew 1.25 times while the dialog was open (the dialog
// grows with its contents).
TEST_F(ChannelDialogTest, EveryTextFitsItsWidgetForEachTypeAndUnitSystem) {
  const QFont font = QApplication::font();
  for (const double scale : {1.0, 1.25}) {
    for (const bool si : {false, true}) {
      for (const int type :
           {ChannelCalcs::TRAPEZOIDAL, ChannelCalcs::RECTANGULAR, ChannelCalcs::TRIANGULAR,
            ChannelCalcs::CIRCULAR, ChannelCalcs::CROSS_SECTION}) {
        SCOPED_TRACE("type " + std::to_string(type) + (si ? " SI" : " U.S.") + " font x" +
                     std::to_string(scale));
        EKorvaneProject::ResetAll();
        EKorvaneProject::SetUnits(si);
        const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
        EChannelCalcs& channel = *EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
        channel = ChannelReferenceCases::ReferenceChannel(type);
        channel.SetSolveFor(1);
        if (type == ChannelCalcs::CROSS_SECTION) {
          channel.GetTailwaterChannel() = ValleySection();
          channel.SetLongSlope(0.002);
        }
        CDlgChannelCalculations dialog(index, nullptr);
        dialog.show();
        SettleEventLoop();
        ScaleApplicationFont(font, scale);
        SettleEventLoop();
        EXPECT_EQ(CutTexts(dialog), std::vector<std::string>{});
        EXPECT_GT(Grid(&dialog).GetRowCount(), 1);
        if (type == ChannelCalcs::CROSS_SECTION && scale == 1.0) {
          SaveScreenshot(dialog, si ? "channel_dialog_cross_section_si.png"
                                    : "channel_dialog_cross_section_us.png");
        }
        QApplication::setFont(font);
      }
    }
  }
}

// Cancel after edits and a computation leaves the project as it would have been saved.
TEST_F(ChannelDialogTest, CancelLeavesTheProjectUnchanged) {
  EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  const std::string before = TestSupport::WrittenProject();
  bool shown = false;
  AnswerNextDialog([&shown](QWidget* widget) {
    shown = true;
    EnterReferenceTrapezoid(widget);
    Click(widget, CDlgChannelCalculations::kCalculate);
    qobject_cast<QDialog*>(widget)->reject();
  });
  EXPECT_FALSE(EditChannelCalc(0));
  EXPECT_TRUE(shown);
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

// A double-click in the tree opens the dialog; OK writes the computed channel back, and
// the tree still shows the analysis, selected.
TEST_F(ChannelDialogTest, OkFromTheTreeWritesTheResultBack) {
  CMainFrame frame;
  frame.AddCalc(ZovCalcs::CHANNEL);
  const ZovCalcs::KorvaneGuid guid = EKorvaneProject::GetCalcAt(0)->GetGuid();
  AnswerNextDialog([](QWidget* widget) {
    EnterReferenceTrapezoid(widget);
    qobject_cast<QDialog*>(widget)->accept();
  });
  emit frame.TreeBar()->Tree()->itemDoubleClicked(frame.TreeBar()->CalcItem(0), 0);
  const auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(0, ZovCalcs::CHANNEL);
  ASSERT_NE(channel, nullptr);
  // OK computes even without "Calculate".
  EXPECT_NEAR(channel->GetChannelDepth(), kReferenceDepth, 0.001);
  EXPECT_NEAR(channel->GetVelocity(), kReferenceVelocity, 0.01);
  EXPECT_TRUE(channel->GetInputCompleteFlag());
  EXPECT_EQ(channel->GetName(), "Channel Analysis");
  EXPECT_EQ(channel->GetGuid(), guid);
  ASSERT_NE(frame.TreeBar()->CalcItem(0), nullptr);
  EXPECT_EQ(frame.TreeBar()->CalcItem(0)->text(0), QStringLiteral("Channel Analysis"));
  EXPECT_EQ(frame.TreeBar()->Tree()->currentItem(), frame.TreeBar()->CalcItem(0));
}

// An index past the list, the project root (-1 with no current analysis) or an analysis
// of another kind opens nothing and changes nothing.
TEST_F(ChannelDialogTest, AnIndexThatNamesNoChannelOpensNothing) {
  EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  EKorvaneProject::SetCurrentCalcIndex(-1);
  const std::string before = TestSupport::WrittenProject();
  int opened = 0;
  for (const int index : {-1, 0, 1, 7}) {
    QTimer::singleShot(0, [&opened] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ++opened;
        dialog->accept();
      }
    });
    EXPECT_FALSE(EditChannelCalc(index)) << index;
    QApplication::processEvents();
  }
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

TEST_F(ChannelDialogTest, AnEmbeddedChannelIsCopiedBackOnlyAfterOk) {
  EChannelCalcs channel;
  for (const bool ok : {false, true}) {
    AnswerNextDialog([ok](QWidget* widget) {
      EnterReferenceTrapezoid(widget);
      ok ? qobject_cast<QDialog*>(widget)->accept() : qobject_cast<QDialog*>(widget)->reject();
    });
    EXPECT_EQ(EditEmbeddedChannelCalc(channel), ok);
    EXPECT_NEAR(channel.GetChannelWidth(), ok ? 2.0 : 0.0, 1e-12);
    EXPECT_NEAR(channel.GetChannelDepth(), ok ? kReferenceDepth : 0.0, 0.001);
  }
}

TEST_F(ChannelDialogTest, TheTypeDecidesWhichDimensionsCanBeEntered) {
  struct Case {
    int type;
    bool sideSlopes, width, diameter, define;
  };
  const Case cases[] = {{0, true, true, false, false},
                        {1, false, true, false, false},
                        {2, true, false, false, false},
                        {3, false, false, true, false},
                        {4, false, false, false, true}};
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  CDlgChannelCalculations dialog(index, nullptr);
  dialog.show();
  for (const Case& c : cases) {
    Find<QComboBox>(&dialog, CDlgChannelCalculations::kChannelType)->setCurrentIndex(c.type);
    EXPECT_EQ(dialog.WorkingCopy().GetChannelType(), c.type);
    EXPECT_EQ(Enabled(&dialog, CDlgChannelCalculations::kSideSlope1), c.sideSlopes) << c.type;
    EXPECT_EQ(Enabled(&dialog, CDlgChannelCalculations::kSideSlope2), c.sideSlopes) << c.type;
    EXPECT_EQ(Enabled(&dialog, CDlgChannelCalculations::kWidth), c.width) << c.type;
    EXPECT_EQ(Enabled(&dialog, CDlgChannelCalculations::kDiameter), c.diameter) << c.type;
    EXPECT_EQ(Enabled(&dialog, CDlgChannelCalculations::kDefine), c.define) << c.type;
    // A cross section's n comes from its segments unless a lining is used.
    EXPECT_EQ(Enabled(&dialog, CDlgChannelCalculations::kMannings), c.type != 4) << c.type;
    EXPECT_TRUE(Enabled(&dialog, CDlgChannelCalculations::kSlope)) << c.type;
  }
}

// A box, and an elliptical pipe that only a file brings, shows its span and its rise as inputs
// with the other dimensions closed: a 6-ft box 4 ft high on 0.005 with n 0.013 at 40 cfs. A box
// full before its flow turns critical (6 ft wide, 1 ft high, on 0.05 at 100 cfs: yc = 2.05 ft)
// shows no critical row, only the sentence that says why.
TEST_F(ChannelDialogTest, ABoxShowsItsSpanAndRiseAndNoCriticalValueItHasNot) {
  const auto addOpening = [](int type, double rise, double slope, double flow) {
    EKorvaneProject::ResetAll();
    const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
    channel->SetChannelType(type);
    channel->SetSpan(6.0);
    channel->SetRise(rise);
    channel->SetLongSlope(slope);
    channel->SetManningsN(0.013);
    channel->SetFlow(flow);
    channel->SetSolveFor(1);
    return index;
  };
  for (const int type : {ChannelCalcs::BOX, ChannelCalcs::ELLIPTICAL}) {
    SCOPED_TRACE(type);
    CDlgChannelCalculations dialog(addOpening(type, 4.0, 0.005, 40.0), nullptr);
    dialog.show();
    EXPECT_EQ(Find<CEditTavikFloat>(&dialog, CDlgChannelCalculations::kSpan)->text(),
              QStringLiteral("6.0000"));
    EXPECT_EQ(Find<CEditTavikFloat>(&dialog, CDlgChannelCalculations::kRise)->text(),
              QStringLiteral("4.0000"));
    EXPECT_TRUE(Enabled(&dialog, CDlgChannelCalculations::kSpan));
    EXPECT_TRUE(Enabled(&dialog, CDlgChannelCalculations::kRise));
    EXPECT_FALSE(Enabled(&dialog, CDlgChannelCalculations::kWidth));
    EXPECT_FALSE(Enabled(&dialog, CDlgChannelCalculations::kDiameter));
    EXPECT_FALSE(Enabled(&dialog, CDlgChannelCalculations::kSideSlope1));
    EXPECT_GE(ResultRow(Grid(&dialog), "Critical Depth"), 1);
    if (type == ChannelCalcs::BOX) {
      SaveScreenshot(dialog, "channel_dialog_box.png");
    }
  }
  CDlgChannelCalculations full(addOpening(ChannelCalcs::BOX, 1.0, 0.05, 100.0), nullptr);
  full.show();
  const CSpreadSheetTavik& grid = Grid(&full);
  EXPECT_GE(ResultRow(grid, "Froude Number"), 1);
  for (const char* critical :
       {"Critical Depth", "Critical Velocity", "Critical Slope", "Critical Top Width"}) {
    EXPECT_EQ(ResultRow(grid, critical), -1) << critical;
  }
  EXPECT_EQ(Find<QLabel>(&full, CDlgChannelCalculations::kStatus)->text().toStdString(),
            ChannelCalcs::kBoxFullBeforeCriticalMessage);
  SaveScreenshot(full, "channel_dialog_box_full_before_critical.png");
}

// With a lining its default n is shown and locked until the default is overridden; a
// vegetative lining's n is computed by Calculate and shown in its own row.
TEST_F(ChannelDialogTest, ALiningSetsTheRoughness) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  CDlgChannelCalculations dialog(index, nullptr);
  dialog.show();
  EnterReferenceTrapezoid(&dialog);
  auto* mannings = Find<CEditTavikFloat>(&dialog, CDlgChannelCalculations::kMannings);
  EXPECT_FALSE(Enabled(&dialog, CDlgChannelCalculations::kLining));
  Click(&dialog, CDlgChannelCalculations::kUseLining);
  EXPECT_TRUE(Enabled(&dialog, CDlgChannelCalculations::kLining));
  Find<QComboBox>(&dialog, CDlgChannelCalculations::kLining)->setCurrentIndex(1);
  EXPECT_TRUE(mannings->isReadOnly());
  EXPECT_EQ(mannings->text(), QStringLiteral("0.0190"));
  EXPECT_NEAR(dialog.WorkingCopy().GetManningsN(), 0.019, 1e-12);

  Click(&dialog, CDlgChannelCalculations::kOverride);
  EXPECT_FALSE(mannings->isReadOnly());
  Type(&dialog, CDlgChannelCalculations::kMannings, "0.022");
  EXPECT_NEAR(dialog.WorkingCopy().GetManningsN(), 0.022, 1e-12);
  Click(&dialog, CDlgChannelCalculations::kOverride);

  // Vegetative class C: no n until it is computed.
  Find<QComboBox>(&dialog, CDlgChannelCalculations::kLining)->setCurrentIndex(9);
  EXPECT_EQ(mannings->text(), QStringLiteral("0.0000"));
  EXPECT_FALSE(Enabled(&dialog, CDlgChannelCalculations::kOverride));
  Click(&dialog, CDlgChannelCalculations::kCalculate);
  const CSpreadSheetTavik& grid = Grid(&dialog);
  EXPECT_EQ(grid.GetRowCount(), 16);
  const double vegetativeN = ResultValue(grid, "Vegetative Roughness");
  EXPECT_GT(vegetativeN, 0.0);
  EXPECT_NEAR(dialog.WorkingCopy().ComputeVegetativeN(), vegetativeN, 0.00005);
  EXPECT_GT(mannings->text().toDouble(), 0.0);
}

// "Enter Depth" solves the flow: the depth of the reference case gives back 50 cfs.
TEST_F(ChannelDialogTest, EnterDepthSolvesTheFlow) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  CDlgChannelCalculations dialog(index, nullptr);
  dialog.show();
  EnterReferenceTrapezoid(&dialog);
  Click(&dialog, CDlgChannelCalculations::kEnterDepth);
  EXPECT_TRUE(Find<CEditTavikFloat>(&dialog, CDlgChannelCalculations::kFlow)->isReadOnly());
  Type(&dialog, CDlgChannelCalculations::kDepth, "1.14387");
  Click(&dialog, CDlgChannelCalculations::kCalculate);
  EXPECT_EQ(dialog.WorkingCopy().GetSolveFor(), 0);
  EXPECT_NEAR(ResultValue(Grid(&dialog), "Flow"), 50.0, 0.1);
  EXPECT_NEAR(Find<CEditTavikFloat>(&dialog, CDlgChannelCalculations::kFlow)->text().toDouble(),
              50.0, 0.1);
}

// The cross-section plot of the reference trapezoid: the outline 1.3 y high and the water
// surface at y.
TEST_F(ChannelDialogTest, PlotDrawsTheSectionWithItsWaterSurface) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  CDlgChannelCalculations dialog(index, nullptr);
  dialog.show();
  EnterReferenceTrapezoid(&dialog);
  Click(&dialog, CDlgChannelCalculations::kPlot);
  ASSERT_EQ(OpenPlots().size(), 1u);
  EPlot* plot = OpenPlots().back();
  EXPECT_EQ(plot->GetMainTitle(), "Trapezoidal Channel");
  EXPECT_EQ(plot->GetXAxisTitle(), "Station (ft)");
  EXPECT_EQ(plot->GetYAxisTitle(), "Elevation (ft)");
  std::vector<std::vector<double>> x;
  std::vector<std::vector<double>> y;
  plot->GetPlotData(x, y);
  ASSERT_EQ(x.size(), 2u);
  const double depth = dialog.WorkingCopy().GetChannelDepth();
  EXPECT_NEAR(depth, kReferenceDepth, 0.001);
  EXPECT_NEAR(y[0][0], 1.3 * depth, 1e-9);
  EXPECT_NEAR(x[0][3], 2.6 * depth * 1.5 + 2.0, 1e-9);
  EXPECT_NEAR(y[1][0], depth, 1e-9);
  EXPECT_NEAR(x[1][1] - x[1][0], 2.0 + 2.0 * 1.5 * depth, 1e-9);
  SaveScreenshot(*plot->GetHwnd()->window(), "channel_section_plot.png");
}

// Ten increments of 50 cfs: the depth curve has 11 points from (0, 0) to the solved
// depth at 50 cfs; the top width curve has 10; the windows are staggered.
TEST_F(ChannelDialogTest, ComputeCurvesOpensOneWindowPerCurve) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  CDlgChannelCalculations dialog(index, nullptr);
  dialog.show();
  EnterReferenceTrapezoid(&dialog);
  Click(&dialog, CDlgChannelCalculations::kCalculate);
  AnswerNextDialog([](QWidget* widget) {
    auto* options = qobject_cast<ChannelDlg::CDlgCurveOptions*>(widget);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(Find<QLabel>(widget, ChannelDlg::CDlgCurveOptions::kXAxisText)->text(),
              QStringLiteral("Flow"));
    EXPECT_TRUE(Find<QCheckBox>(widget, 1003)->isChecked());
    Find<QCheckBox>(widget, 1009)->setChecked(true);
    options->accept();
  });
  Click(&dialog, CDlgChannelCalculations::kComputeCurves);
  ASSERT_EQ(OpenPlots().size(), 2u);
  EPlot* depthCurve = OpenPlots()[0];
  EXPECT_EQ(depthCurve->GetMainTitle(), "Flow vs. Depth");
  EXPECT_EQ(depthCurve->GetXAxisTitle(), "Depth (ft)");
  EXPECT_EQ(depthCurve->GetYAxisTitle(), "Flow (cfs)");
  std::vector<std::vector<double>> x;
  std::vector<std::vector<double>> y;
  depthCurve->GetPlotData(x, y);
  ASSERT_EQ(x.size(), 1u);
  ASSERT_EQ(x[0].size(), 11u);
  EXPECT_EQ(x[0][0], 0.0);
  EXPECT_EQ(y[0][0], 0.0);
  EXPECT_NEAR(y[0][5], 25.0, 1e-9);
  EXPECT_NEAR(x[0][10], kReferenceDepth, 0.001);
  EXPECT_NEAR(y[0][10], 50.0, 1e-9);
  EXPECT_EQ(depthCurve->GetHwnd()->window()->geometry().topLeft(), QPoint(15, 30));

  EPlot* topWidth = OpenPlots()[1];
  EXPECT_EQ(topWidth->GetMainTitle(), "Flow vs. Top Width");
  topWidth->GetPlotData(x, y);
  ASSERT_EQ(x[0].size(), 10u);
  EXPECT_NEAR(y[0][0], 5.0, 1e-9);
  EXPECT_EQ(topWidth->GetHwnd()->window()->geometry().topLeft(), QPoint(30, 60));
  SaveScreenshot(*depthCurve->GetHwnd()->window(), "channel_rating_curve.png");
  // The working copy keeps the choice.
  EXPECT_TRUE(dialog.WorkingCopy().GetCurveFlag(ChannelCalcs::CURVE_TOP_WIDTH));
}

// The water surface that the open section plot draws (the first point of its last set).
double PlottedWaterSurface() {
  std::vector<std::vector<double>> x;
  std::vector<std::vector<double>> y;
  OpenPlots().back()->GetPlotData(x, y);
  return y.back().front();
}

// The open section plot follows the channel: a new computation redraws it in its window's
// place; any edit closes it with the results, as it closes the rating curves, so no plot
// shows a water surface of other inputs. A flow refused at entry never reaches the plot
// (100 cfs: y = 1.6081 ft by Manning's equation solved by hand).
TEST_F(ChannelDialogTest, OpenPlotsFollowTheChannel) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  TestSupport::MessageCollector messages;
  CDlgChannelCalculations dialog(index, nullptr);
  dialog.show();
  EnterReferenceTrapezoid(&dialog);
  Click(&dialog, CDlgChannelCalculations::kPlot);
  ASSERT_EQ(OpenPlots().size(), 1u);
  EXPECT_NEAR(PlottedWaterSurface(), kReferenceDepth, 0.001);
  QWidget* window = OpenPlots().back()->GetHwnd()->window();
  window->setGeometry(QRect(70, 80, 420, 330));
  const QRect place = window->frameGeometry();
  Click(&dialog, CDlgChannelCalculations::kCalculate);
  SettleEventLoop();
  ASSERT_EQ(OpenPlots().size(), 1u);
  EXPECT_NEAR(PlottedWaterSurface(), kReferenceDepth, 0.001);
  EXPECT_EQ(OpenPlots().back()->GetHwnd()->window()->frameGeometry(), place);

  Type(&dialog, CDlgChannelCalculations::kFlow, "100");
  SettleEventLoop();
  EXPECT_TRUE(OpenPlots().empty());
  Click(&dialog, CDlgChannelCalculations::kPlot);
  ASSERT_EQ(OpenPlots().size(), 1u);
  EXPECT_NEAR(PlottedWaterSurface(), 1.6081, 0.001);

  Activate(&dialog);
  TypeKeys(&dialog, CDlgChannelCalculations::kFlow, "1e20");
  QTest::mouseClick(Find<QAbstractButton>(&dialog, CDlgChannelCalculations::kCalculate),
                    Qt::LeftButton);
  SettleEventLoop();
  EXPECT_EQ(Find<CEditTavikFloat>(&dialog, CDlgChannelCalculations::kFlow)->text(), "100.0000");
  ASSERT_FALSE(messages.Messages().empty());
  EXPECT_EQ(messages.Messages().back().text, "Flow must be from 0 to 10000000 cfs.");
  Click(&dialog, CDlgChannelCalculations::kPlot);
  ASSERT_EQ(OpenPlots().size(), 1u);
  EXPECT_NEAR(PlottedWaterSurface(), 1.6081, 0.001);

  // The lining choice changes the roughness the surface came from.
  Click(&dialog, CDlgChannelCalculations::kUseLining);
  SettleEventLoop();
  EXPECT_TRUE(OpenPlots().empty());
  Click(&dialog, CDlgChannelCalculations::kUseLining);

  Type(&dialog, CDlgChannelCalculations::kFlow, "50");
  Click(&dialog, CDlgChannelCalculations::kPlot);
  AnswerNextDialog([](QWidget* widget) { qobject_cast<QDialog*>(widget)->accept(); });
  Click(&dialog, CDlgChannelCalculations::kComputeCurves);
  ASSERT_GE(OpenPlots().size(), 2u);
  Type(&dialog, CDlgChannelCalculations::kWidth, "3");
  SettleEventLoop();
  EXPECT_TRUE(OpenPlots().empty());
}

// Points changed in the cross-section editor clear the results and close the section plot
// drawn from the old points; a cancelled editor changes nothing and both stay.
TEST_F(ChannelDialogTest, AnEditedCrossSectionClearsTheResultsAndTheirPlot) {
  for (const bool accepted : {true, false}) {
    SCOPED_TRACE(accepted ? "OK" : "Cancel");
    EKorvaneProject::ResetAll();
    const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    EChannelCalcs& channel = *EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
    channel = ChannelReferenceCases::ReferenceChannel(ChannelCalcs::CROSS_SECTION);
    channel.SetSolveFor(1);
    channel.GetTailwaterChannel() = ValleySection();
    channel.SetLongSlope(0.002);
    CDlgChannelCalculations dialog(index, nullptr);
    dialog.show();
    Click(&dialog, CDlgChannelCalculations::kPlot);
    ASSERT_EQ(OpenPlots().size(), 1u);
    ASSERT_GT(Grid(&dialog).GetRowCount(), 1);
    AnswerNextDialog([accepted](QWidget* widget) {
      if (accepted) {
        qobject_cast<QDialog*>(widget)->accept();
      } else {
        qobject_cast<QDialog*>(widget)->reject();
      }
    });
    Click(&dialog, CDlgChannelCalculations::kDefine);
    SettleEventLoop();
    EXPECT_EQ(OpenPlots().size(), accepted ? 0u : 1u);
    EXPECT_EQ(Grid(&dialog).GetRowCount() == 1, accepted);
    EXPECT_EQ(Find<CEditTavikFloat>(&dialog, CDlgChannelCalculations::kDepth)->text().isEmpty(),
              accepted);
  }
}

TEST_F(ChannelDialogTest, CurvesNeedTheShapeInput) {
  EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* stored = EKorvaneProject::GetCalc<EChannelCalcs>(0, ZovCalcs::CHANNEL);
  stored->SetChannelType(ChannelCalcs::CIRCULAR);
  stored->SetLongSlope(0.01);
  stored->SetFlow(10.0);
  CDlgChannelCalculations dialog(0, nullptr);
  dialog.show();
  TestSupport::MessageCollector messages;
  Find<QPushButton>(&dialog, CDlgChannelCalculations::kComputeCurves)->setEnabled(true);
  Click(&dialog, CDlgChannelCalculations::kComputeCurves);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, ChannelCalcs::kMissingCurveInputMessage);
  EXPECT_TRUE(OpenPlots().empty());
}

// "open_dlg" kind 0 on a channel: Cancel ends with -1 and leaves the file as it was; OK
// writes the edit and saves.
TEST_F(ChannelDialogTest, OpenDialogOnAChannelSavesOnlyAfterOk) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("ditch.kvn");
  std::filesystem::copy_file(TestSupport::TestDataPath("app/rectangular_channel.kvn"), path);
  const std::string before = TestSupport::ReadWholeFile(path);
  for (const bool ok : {false, true}) {
    AnswerNextDialog([ok](QWidget* widget) {
      ASSERT_NE(qobject_cast<CDlgChannelCalculations*>(widget), nullptr);
      ok ? qobject_cast<QDialog*>(widget)->accept() : qobject_cast<QDialog*>(widget)->reject();
    });
    CKorvaneApp app({"-open_dlg", "0", "0", path});
    app.SetShowMessageBoxes(false);
    EXPECT_EQ(app.InitInstance(), ok);
    EXPECT_EQ(app.ExitInstance(), ok ? 1 : -1);
    const std::string after = TestSupport::ReadWholeFile(path);
    if (ok) {
      // Manning's equation (k = 1.486) for B = 10 ft, S = 0.001, n = 0.013, Q = 100 cfs:
      // y = 2.1212 ft.
      const std::size_t card = after.find("\nDEPTH");
      ASSERT_NE(card, std::string::npos) << after;
      EXPECT_NEAR(std::stod(after.substr(card + 7)), 2.1212, 0.0005);
    } else {
      EXPECT_EQ(after, before);
    }
    EKorvaneProject::ResetAll();
  }
}

}  // namespace

namespace {

std::string StatusText(const QWidget* dialog) {
  return Find<QLabel>(dialog, CDlgChannelCalculations::kStatus)->text().toStdString();
}

std::string BoxText(const QWidget* dialog, int id) {
  return Find<CEditTavikFloat>(dialog, id)->text().toStdString();
}

// Every input field of the trapezoid refuses a value below and above its range as the focus
// leaves it, naming the field and the range; the field and the channel keep their value.
TEST_F(ChannelDialogTest, ValuesOutsideTheirRangesAreRefused) {
  using Dlg = CDlgChannelCalculations;
  struct Case {
    int id;
    const char* below;
    const char* above;
    const char* message;
  };
  const Case cases[] = {
      {Dlg::kSideSlope1, "-1", "2000", "Side slope (H:1V) must be from 0 to 1000."},
      {Dlg::kSideSlope2, "-1", "2000", "Side slope (H:1V) must be from 0 to 1000."},
      {Dlg::kWidth, "-2", "200000", "Channel width must be from 0 to 100000 ft."},
      {Dlg::kSlope, "0", "15", "Longitudinal slope must be more than 0 and at most 10 ft/ft."},
      {Dlg::kMannings, "-0.01", "200", "Manning's roughness must be from 0 to 10."},
      {Dlg::kFlow, "-50", "2e7", "Flow must be from 0 to 10000000 cfs."},
  };
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  TestSupport::MessageCollector messages;
  CDlgChannelCalculations dialog(index, nullptr);
  dialog.show();
  Activate(&dialog);
  Find<QComboBox>(&dialog, Dlg::kChannelType)->setCurrentIndex(0);
  // The reference trapezoid, typed key by key.
  for (const auto& [id, text] : {std::pair{Dlg::kSideSlope1, "1.5"},
                                 {Dlg::kSideSlope2, "1.5"},
                                 {Dlg::kWidth, "2"},
                                 {Dlg::kSlope, "0.02"},
                                 {Dlg::kMannings, "0.014"},
                                 {Dlg::kFlow, "50"}}) {
    TypeKeys(&dialog, id, text);
  }
  QTest::mouseClick(Find<QAbstractButton>(&dialog, Dlg::kCalculate), Qt::LeftButton);
  const std::string depth = Find<CEditTavikFloat>(&dialog, Dlg::kDepth)->text().toStdString();
  ASSERT_FALSE(depth.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const std::string before = Find<CEditTavikFloat>(&dialog, c.id)->text().toStdString();
    for (const char* refused : {c.below, c.above}) {
      const std::size_t seen = messages.Messages().size();
      TypeKeys(&dialog, c.id, refused);
      QTest::mouseClick(Find<QAbstractButton>(&dialog, Dlg::kCalculate), Qt::LeftButton);
      ASSERT_GE(messages.Messages().size(), seen + 1) << refused;
      EXPECT_EQ(messages.Messages()[seen].text, c.message);
      EXPECT_EQ(Find<CEditTavikFloat>(&dialog, c.id)->text().toStdString(), before);
      // The results are those of the values kept.
      EXPECT_EQ(Find<CEditTavikFloat>(&dialog, Dlg::kDepth)->text().toStdString(), depth);
    }
  }
  EXPECT_EQ(dialog.WorkingCopy().GetFlow(), 50.0);
  EXPECT_EQ(dialog.WorkingCopy().GetChannelWidth(), 2.0);
}

// A cross section filled above its top (the V-section 10 ft high at 1844.1 cfs stands
// 12 ft deep): the results show the depth with the warning beside them, across the grid.
TEST_F(ChannelDialogTest, WaterAboveTheSectionsTopIsShownWithItsWarning) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  *EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL) =
      ChannelReferenceCases::TenFootVSection(1844.1);
  TestSupport::MessageCollector messages;
  CDlgChannelCalculations dialog(index, nullptr);
  dialog.show();
  Click(&dialog, CDlgChannelCalculations::kCalculate);
  const CSpreadSheetTavik& grid = Grid(&dialog);
  ASSERT_GT(grid.GetRowCount(), 2);
  EXPECT_EQ(grid.GetItemText(2, 0), "Depth");
  EXPECT_EQ(grid.GetItemText(2, 1), "12.0000");
  EXPECT_EQ(grid.GetItemText(grid.GetRowCount() - 1, 0),
            "The flowrate entered exceeded the channel's capacity.  The Korvane assumed vertical "
            "walls at the ends of your cross section.");
  EXPECT_EQ(grid.columnSpan(grid.GetRowCount() - 1, 0), 3);
  EXPECT_EQ(StatusText(&dialog), grid.GetItemText(grid.GetRowCount() - 1, 0));
  SaveScreenshot(dialog, "channel_dialog_above_section_top.png");
}

// The compound section with a 20-ft bench each side at +1 ft, n 0.035 and S 0.02, at 29.106
// cfs: the depth on the benches, 1.1078 ft (by hand at 1.108 ft: A 12.435 ft^2, P 51.008 ft, so
// that Q = 1.486 / 0.035 x 12.435 x 0.2438^(2/3) x 0.02^0.5 = 29.1 cfs), is shown, and the main
// channel's 0.9464 ft that carries the flow too is named beside the results and on the status
// line, in both unit systems.
TEST_F(ChannelDialogTest, TheDeepestDepthIsShownAndTheShallowerNamed) {
  for (const bool si : {false, true}) {
    EKorvaneProject::SetUnits(si);
    const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    EChannelCalcs& channel = *EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
    CompoundSectionHand::MakeSection(channel, CompoundSectionHand::kBothBenches, 0.035, 0.02,
                                     29.106);
    TestSupport::MessageCollector messages;
    CDlgChannelCalculations dialog(index, nullptr);
    dialog.show();
    Click(&dialog, CDlgChannelCalculations::kCalculate);
    const CSpreadSheetTavik& grid = Grid(&dialog);
    ASSERT_GT(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetItemText(2, 0), "Depth");
    // 1.1078 ft = 0.3377 m.
    EXPECT_EQ(grid.GetItemText(2, 1), si ? "0.33767" : "1.1078");
    const std::string note = std::string("A shallower depth also carries this flow at this n: ") +
                             (si ? "0.28845 m" : "0.9464 ft") + "; the deepest is used.";
    // The flow is critical in the main channel and on the bench too: that note follows, and
    // the status line shows the last.
    EXPECT_EQ(grid.GetItemText(grid.GetRowCount() - 2, 0), note);
    EChannelCalcs computed = channel;
    ASSERT_TRUE(computed.Calculate(true));
    const std::string critical = computed.OtherCriticalMinimaNote();
    ASSERT_FALSE(critical.empty());
    EXPECT_EQ(grid.GetItemText(grid.GetRowCount() - 1, 0), critical);
    EXPECT_EQ(StatusText(&dialog), critical);
    if (!si)
      SaveScreenshot(dialog, "channel_dialog_deepest_depth.png");
    EKorvaneProject::ResetAll();
  }
}

// A flow of 1e20 cfs kept as read from a file: the compute refuses it naming the field,
// the grid keeps its heading alone, the depth box is empty (not the last iterate), the
// flow stays and the status line says what failed beside the engine's message.
TEST_F(ChannelDialogTest, AFailedSolveShowsNoResults) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  EChannelCalcs& stored = *EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  stored = ChannelReferenceCases::ReferenceChannel(0);
  stored.SetFlow(1e20);
  TestSupport::MessageCollector messages;
  CDlgChannelCalculations dialog(index, nullptr);
  dialog.show();
  const std::string flowText = BoxText(&dialog, CDlgChannelCalculations::kFlow);
  Click(&dialog, CDlgChannelCalculations::kCalculate);
  EXPECT_EQ(Grid(&dialog).GetRowCount(), 1);
  EXPECT_EQ(BoxText(&dialog, CDlgChannelCalculations::kDepth), "");
  EXPECT_EQ(BoxText(&dialog, CDlgChannelCalculations::kFlow), flowText);
  EXPECT_EQ(dialog.WorkingCopy().GetFlow(), 1e20);
  EXPECT_EQ(StatusText(&dialog),
            "The channel's input was refused. (Flow must be from 0 to 10000000 cfs.)");
  ASSERT_FALSE(messages.Messages().empty());
  EXPECT_EQ(messages.Messages()[0].text, "Flow must be from 0 to 10000000 cfs.");
  SaveScreenshot(dialog, "channel_dialog_failed_solve.png");

  // A flow that is carried computes again and clears the status line.
  Type(&dialog, CDlgChannelCalculations::kFlow, "50");
  Click(&dialog, CDlgChannelCalculations::kCalculate);
  EXPECT_EQ(Grid(&dialog).GetRowCount(), 15);
  EXPECT_EQ(StatusText(&dialog), "");
}

TEST_F(ChannelDialogTest, ACrossSectionWithoutPointsAsksForThemInsteadOfComputing) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  channel->SetChannelType(ChannelCalcs::CROSS_SECTION);
  channel->SetLongSlope(0.01);
  channel->SetFlow(20.0);
  channel->GetCrossSection().pointCount = 0;
  TestSupport::MessageCollector messages;
  CDlgChannelCalculations dialog(index, nullptr);
  dialog.show();
  Click(&dialog, CDlgChannelCalculations::kCalculate);
  EXPECT_EQ(Grid(&dialog).GetRowCount(), 1);
  EXPECT_EQ(BoxText(&dialog, CDlgChannelCalculations::kDepth), "");
  EXPECT_EQ(StatusText(&dialog), "Define the cross section's points first.");
}

// Commands disabled by an input out of range: the status line names the input.
TEST_F(ChannelDialogTest, DisabledCommandsNameTheInputOutOfRange) {
  struct Case {
    const char* typed;
    int id;
    const char* status;
  };
  const Case cases[] = {
      {"0", CDlgChannelCalculations::kSlope, "Enter a longitudinal slope greater than zero."},
      {"0", CDlgChannelCalculations::kFlow, "Enter a flow greater than zero."},
      {"0", CDlgChannelCalculations::kMannings, "Enter a Manning's roughness greater than zero."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    CDlgChannelCalculations dialog(index, nullptr);
    dialog.show();
    EnterReferenceTrapezoid(&dialog);
    EXPECT_EQ(StatusText(&dialog), "");
    Type(&dialog, c.id, c.typed);
    EXPECT_FALSE(Enabled(&dialog, CDlgChannelCalculations::kCalculate));
    EXPECT_EQ(StatusText(&dialog), c.status);
  }
}

}  // namespace

namespace {

bool LooksReadOnly(const CEditTavikFloat& box) {
  return box.isReadOnly() && box.palette().color(QPalette::Base) ==
                                 box.parentWidget()->palette().color(QPalette::Window);
}

// The solved depth shows the report's 4 decimals after Calculate and after a later edit;
// the box of the quantity solved for looks read-only, the given one does not.
TEST_F(ChannelDialogTest, TheFlowAndDepthBoxesShowTheirPrecision) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  CDlgChannelCalculations dialog(index, nullptr);
  dialog.show();
  EnterReferenceTrapezoid(&dialog);
  Click(&dialog, CDlgChannelCalculations::kCalculate);
  const auto* depth = Find<CEditTavikFloat>(&dialog, CDlgChannelCalculations::kDepth);
  const auto* flow = Find<CEditTavikFloat>(&dialog, CDlgChannelCalculations::kFlow);
  EXPECT_EQ(depth->text().toStdString(), "1.1437");
  EXPECT_EQ(flow->text().toStdString(), "50.0000");
  EXPECT_TRUE(LooksReadOnly(*depth));
  EXPECT_FALSE(LooksReadOnly(*flow));
  // A changed input clears the depth and the results computed from the former one.
  EXPECT_GT(Grid(&dialog).GetRowCount(), 1);
  Type(&dialog, CDlgChannelCalculations::kMannings, "0.015");
  EXPECT_EQ(depth->text().toStdString(), "");
  EXPECT_EQ(Grid(&dialog).GetRowCount(), 1);

  // Depth given: the computed flow shows 4 decimals and its box is the read-only one.
  Click(&dialog, CDlgChannelCalculations::kEnterDepth);
  Type(&dialog, CDlgChannelCalculations::kDepth, "1.5");
  Click(&dialog, CDlgChannelCalculations::kCalculate);
  const std::string flowText = flow->text().toStdString();
  ASSERT_NE(flowText.find('.'), std::string::npos);
  EXPECT_EQ(flowText.size() - flowText.find('.') - 1, 4u) << flowText;
  EXPECT_TRUE(LooksReadOnly(*flow));
  EXPECT_FALSE(LooksReadOnly(*depth));
}

}  // namespace

// A surveyed channel switched to another shape in the dialog's shape list keeps its survey: the
// project saved after OK holds the points, reads back with no problem, saves again to the same
// text, and the channel switched back is the surveyed one.
TEST_F(ChannelDialogTest, AnotherShapeKeepsTheSurveyedPoints) {
  TestSupport::ScratchFile file(
      "KORVANEPROJECT\nUNITS 0\nNUMCALCS 1\n\nCHANNELCALC\nCHANNELNAME \"Creek\"\n"
      "CHANNELTYPE 4\nCROSSECTIONDATA 4\n"
      "STATION 0 STATIONELEV 103.7 STATIONMANNINGS 0.035\n"
      "STATION 6.25 STATIONELEV 100.125 STATIONMANNINGS 0.03\n"
      "STATION 12.5 STATIONELEV 100.5 STATIONMANNINGS 0.03\n"
      "STATION 19 STATIONELEV 104.2 STATIONMANNINGS 0.04\nENDCHANNELCALC\nENDOFFILE\n");
  ASSERT_TRUE(EKorvaneProject::Read(file.get()));
  const ChannelCalcs::EIrregularChannelData surveyed =
      EKorvaneProject::GetCalc<EChannelCalcs>(0, ZovCalcs::CHANNEL)->GetCrossSection();
  ASSERT_EQ(surveyed.pointCount, 4);
  {
    CDlgChannelCalculations dialog(0, nullptr);
    dialog.show();
    auto* types = Find<QComboBox>(&dialog, CDlgChannelCalculations::kChannelType);
    types->setCurrentIndex(types->findText(QStringLiteral("Trapezoidal")));
    ASSERT_EQ(dialog.WorkingCopy().GetChannelType(), ChannelCalcs::TRAPEZOIDAL);
    dialog.accept();
  }
  const std::string saved = TestSupport::WrittenProject();
  EXPECT_NE(saved.find("STATION    6.250000 STATIONELEV 100.125000 STATIONMANNINGS 0.030000\n"),
            std::string::npos);
  EKorvaneProject::ResetAll();
  TestSupport::ScratchFile again(saved);
  KeywordCards::CardReadReport report;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(EKorvaneProject::Read(again.get()));
  }
  EXPECT_EQ(report.Problems(), std::vector<std::string>{});
  EXPECT_EQ(TestSupport::WrittenProject(), saved);
  EChannelCalcs& channel = *EKorvaneProject::GetCalc<EChannelCalcs>(0, ZovCalcs::CHANNEL);
  EXPECT_EQ(channel.GetChannelType(), ChannelCalcs::TRAPEZOIDAL);
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  EXPECT_EQ(channel.GetCrossSection().pointCount, surveyed.pointCount);
  EXPECT_EQ(channel.GetCrossSection().stations, surveyed.stations);
  EXPECT_EQ(channel.GetCrossSection().elevations, surveyed.elevations);
  EXPECT_EQ(channel.GetCrossSection().mannings, surveyed.mannings);
}

#include "calcs/hydrology/ui/DlgRationalCalculations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/TreeBar.h"
#include "calcs/channel/ui/DlgChannelCalculations.h"
#include "calcs/hydrology/ui/DlgIDFRational.h"
#include "calcs/hydrology/ui/DlgRunCompHydrographs.h"
#include "calcs/hydrology/ui/DlgTimeOfConcentration.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "kit/DlgXYSeries.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"
#include "tests/calcs/hydrology/CurveIntensities.h"
#include "tests/calcs/hydrology/RationalPipeCase.h"
#include "tests/calcs/hydrology/ui/IDFDialogTestSupport.h"
#include "tests/calcs/hydrology/ui/TimeDialogTestSupport.h"
#include "tests/common/MessageBoxShot.h"
#include "tests/common/ScaledFontTest.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using RationalCalcs::ERationalCalcs;
using RationalDlg::CDlgRationalCalculations;
using RationalDlg::IDFDlg::CDlgIDFRational;
using TestSupport::MessageCollector;
using TimeDialogTest::PressInRow;
using TimeDialogTest::TypeInRow;

namespace {

constexpr const char* kIntensity = "Rainfall Intensity (I)";
constexpr const char* kTime = "Time of concentration (Tc)";
constexpr const char* kFlow = "Flowrate (Q)";
constexpr const char* kRecurrence = "Recurrence Year";
constexpr const char* kOptimize = "Optimize Flowrate (Q)";
constexpr const char* kHydrograph = "Compute Hydrograph";
constexpr const char* kIDF = "Compute I - IDF Curves";
// Q = C i A with i in in/hr and A in acres: in/hr to ft/s is 1 / 43200, an acre 43560 ft^2.
constexpr double kFlowFactor = 43560.0 / 43200.0;

std::unique_ptr<CDlgRationalCalculations> Open(const ERationalCalcs& rational) {
  auto dialog = std::make_unique<CDlgRationalCalculations>(rational);
  dialog->show();
  SettleEventLoop();
  return dialog;
}

// The row whose label is the text; -1 when there is none.
int RowOf(const CSpreadSheetTavik& grid, const std::string& label) {
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    if (grid.GetItemText(row, 0) == label) {
      return row;
    }
  }
  return -1;
}

std::string Shown(const CSpreadSheetTavik& grid, const std::string& label, int column = 1) {
  const int row = RowOf(grid, label);
  EXPECT_GE(row, 0) << label;
  return row < 0 ? std::string() : grid.GetItemText(row, column);
}

std::vector<std::string> Column(const CSpreadSheetTavik& grid, int column) {
  std::vector<std::string> texts;
  for (int row = 0; row < grid.GetRowCount(); ++row) {
    texts.push_back(grid.GetItemText(row, column));
  }
  return texts;
}

bool ButtonEnabled(const CSpreadSheetTavik& grid, const std::string& label) {
  const CGridCell* cell = grid.GetCell(RowOf(grid, label), 1);
  EXPECT_NE(cell, nullptr) << label;
  EXPECT_EQ(cell == nullptr ? -1 : cell->Kind(), kColTypeButton) << label;
  return cell != nullptr && !cell->IsDisabled();
}

void Type(CSpreadSheetTavik& grid, const std::string& label, const char* text) {
  TypeInRow(grid, RowOf(grid, label), text);
}

std::string Written(const ERationalCalcs& rational) {
  TestSupport::ScratchFile file;
  EXPECT_TRUE(rational.WriteToFile(file.get()));
  return file.Contents();
}

// The worked case of the rational formula: Q = 0.7 x 6 x 5 x 43560 / 43200 = 21.175 cfs.
ERationalCalcs WorkedCase() {
  ERationalCalcs rational;
  rational.SetName("Basin 7");
  rational.m_runoffCoef = 0.7;
  rational.m_area = 5.0;
  rational.SetIntensity(6.0);
  rational.m_timeOfConc = 2.0;
  rational.m_idfCalc.m_timeConc = 2.0;
  EXPECT_TRUE(rational.Compute());
  return rational;
}

// C 0.45 on 12.5 acres, the intensity from the fitted 10-year Hydro-35 curve at the
// computed time of concentration: the worked sheet and shallow flow, then 300 ft of a
// local trapezoidal channel (bottom 4 ft, sides 3H:1V, S 0.005, n 0.03).
ERationalCalcs OptimizeCase() {
  ERationalCalcs rational;
  rational.SetName("Basin 9");
  rational.m_runoffCoef = 0.45;
  rational.m_area = 12.5;
  rational.m_idfCalc = IDFDialogTest::Hydro35Record();
  rational.m_idfCalc.m_curveIndex = 4;
  rational.m_idfCalc.m_timeSpecIDF = true;
  rational.m_useIDFCalc = true;
  TimeOfConcentration::ETimeOfConcentration& time = rational.m_idfCalc.m_timeOfConcentration;
  time = TimeWorkedCases::WorkedRecord();
  time.m_enableChannelFlow = true;
  TimeOfConcentration::ETimeChannelFlow& channel = time.m_channelFlow;
  channel.m_topElevation = 99;
  channel.m_bottomElevation = 97.5;
  channel.m_length = 300;
  // Its velocity at 2 cfs to start with, far from the flow the optimisation settles on.
  channel.m_localChannel = TimeWorkedCases::Trapezoid();
  channel.m_localChannel.SetFlow(2.0);
  channel.PullFromLocalChannel();
  rational.m_idfCalc.UpdateTimeOfConcentration();
  rational.m_timeOfConc = rational.m_idfCalc.GetTimeOfConcentration();
  rational.m_idfCalc.m_timeConc = rational.m_timeOfConc;
  EXPECT_TRUE(rational.Compute());
  return rational;
}

int AddProjectRational(const ERationalCalcs& values) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::RATIONAL);
  auto* rational = EKorvaneProject::GetCalc<ERationalCalcs>(index, ZovCalcs::RATIONAL);
  const ZovCalcs::KorvaneGuid guid = rational->GetGuid();
  *rational = values;
  rational->SetGuid(guid);
  return index;
}

const ERationalCalcs& ProjectRational(int index) {
  return *EKorvaneProject::GetCalc<ERationalCalcs>(index, ZovCalcs::RATIONAL);
}

}  // namespace

class DlgRationalTest : public ShellTest {};

// Each test runs in U.S. customary units and in SI.
class DlgRationalUnitsTest : public ShellTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    EKorvaneProject::SetUnits(GetParam());
  }
  bool SI() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, DlgRationalUnitsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SI" : "US"; });

TEST_P(DlgRationalUnitsTest, ANewAnalysisShowsNineRowsWithoutTheHydrographButton) {
  auto dialog = Open(ERationalCalcs());
  const CSpreadSheetTavik& grid = *dialog->Grid();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Rational Method Analysis"));
  EXPECT_EQ(Column(grid, 0),
            (std::vector<std::string>{"Parameter", "Name", "Runoff Coefficient (C)", "Area (A)",
                                      kIntensity, kIDF, kTime, kFlow, kHydrograph}));
  EXPECT_EQ(Column(grid, 1)[0], "Basin");
  EXPECT_EQ(Column(grid, 1)[1], "Rational Method Analysis");
  EXPECT_EQ(Column(grid, 2),
            SI() ? (std::vector<std::string>{"Units", "", "[Dimensionless]", "[hectares]",
                                             "[mm/hr]", "", "[minutes]", "[cms]", ""})
                 : (std::vector<std::string>{"Units", "", "[Dimensionless]", "[acres]", "[in/hr]",
                                             "", "[minutes]", "[cfs]", ""}));
  EXPECT_TRUE(ButtonEnabled(grid, kIDF));
  EXPECT_FALSE(ButtonEnabled(grid, kHydrograph));
  EXPECT_FALSE(grid.IsCellEditable(RowOf(grid, kFlow), 1));
  EXPECT_FALSE(grid.IsCellEditable(RowOf(grid, "Name"), 1));
  SaveScreenshot(
      *dialog, SI() ? "DlgRationalCalculations_new_SI.png" : "DlgRationalCalculations_new_US.png");
}

// The grid shows every row and column without scrolling, at the application's font and
// at one 1.25 times as large (the screen has room for them).
TEST_P(DlgRationalUnitsTest, EveryRowAndColumnIsInViewAtBothFonts) {
  const QFont font = QApplication::font();
  for (const double scale : {1.0, 1.25}) {
    SCOPED_TRACE(scale);
    ScaleApplicationFont(font, scale);
    // Every row there is: the IDF curves, the optimisation and the hydrograph.
    auto dialog = Open(OptimizeCase());
    const CSpreadSheetTavik& grid = *dialog->Grid();
    ASSERT_EQ(RowOf(grid, kHydrograph), grid.GetRowCount() - 1);
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    EXPECT_LE(grid.verticalHeader()->length(), grid.viewport()->height());
    EXPECT_LE(grid.horizontalHeader()->length(), grid.viewport()->width());
    if (scale > 1.0 && SI()) {
      SaveScreenshot(*dialog, "DlgRationalCalculations_every_row_125.png");
    }
  }
  QApplication::setFont(font);
}

// A coefficient, area or intensity outside its range is refused naming the field and the
// range: the stored value and the flow stay (0.7 x 6 x 5 x 43560 / 43200 = 21.175 cfs, shown
// 21.2; 0.600 cms). A negative time is refused as well, though Tc plays no part in the flow
// with an entered intensity.
TEST_P(DlgRationalUnitsTest, TypedValuesOutsideTheirRangesAreRefused) {
  const struct {
    const char* label;
    const char* typed;
    double ERationalCalcs::*field;
    double stored;
    const char* usMessage;
    const char* siMessage;
  } cases[] = {
      {"Runoff Coefficient (C)", "1.5", &ERationalCalcs::m_runoffCoef, 0.7,
       "Runoff coefficient must be from 0 to 1.", "Runoff coefficient must be from 0 to 1."},
      {"Runoff Coefficient (C)", "-0.2", &ERationalCalcs::m_runoffCoef, 0.7,
       "Runoff coefficient must be from 0 to 1.", "Runoff coefficient must be from 0 to 1."},
      {"Area (A)", "-4", &ERationalCalcs::m_area, 5.0, "Area must be from 0 to 100000 acres.",
       "Area must be from 0 to 40468.6 hectares."},
      {"Area (A)", "1e9", &ERationalCalcs::m_area, 5.0, "Area must be from 0 to 100000 acres.",
       "Area must be from 0 to 40468.6 hectares."},
      {kIntensity, "-2", &ERationalCalcs::m_intensity, 6.0,
       "Rainfall intensity must be from 0 to 100 in/hr.",
       "Rainfall intensity must be from 0 to 2540 mm/hr."},
      {kTime, "-3", &ERationalCalcs::m_timeOfConc, 2.0,
       "Time of concentration must be from 0 to 100000 min.",
       "Time of concentration must be from 0 to 100000 min."},
      {kTime, "200000", &ERationalCalcs::m_timeOfConc, 2.0,
       "Time of concentration must be from 0 to 100000 min.",
       "Time of concentration must be from 0 to 100000 min."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + c.typed);
    auto dialog = Open(WorkedCase());
    MessageCollector messages;
    Type(*dialog->Grid(), c.label, c.typed);
    QCoreApplication::processEvents();
    EXPECT_NEAR(dialog->Rational().*c.field, c.stored, 1e-12);
    EXPECT_EQ(dialog->Rational().m_idfCalc.m_timeConc, dialog->Rational().m_timeOfConc);
    EXPECT_EQ(Shown(*dialog->Grid(), kFlow), SI() ? "0.600" : "21.2");
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, SI() ? c.siMessage : c.usMessage);
  }
}

// The refusal as the program shows it, once the cell's editor has closed: a warning box
// over the dialog that names the field and its range; the cell shows the stored value.
TEST_F(DlgRationalTest, TheRefusalIsAWarningBoxOverTheDialog) {
  auto dialog = Open(WorkedCase());
  const ScopedMessageBoxShot box(dialog.get(), "rational_refusal_message.png");
  Type(*dialog->Grid(), "Runoff Coefficient (C)", "-0.5");
  SettleEventLoop();
  EXPECT_EQ(box.Shown(), "Runoff coefficient must be from 0 to 1.");
  EXPECT_EQ(Shown(*dialog->Grid(), "Runoff Coefficient (C)"), "0.70");
  EXPECT_EQ(dialog->Rational().m_runoffCoef, 0.7);
}

// A negative area, intensity or time read from a file is kept and shown as read; the
// refusal below the grid names the field, no flow is shown and no message pops up. OK
// without edits leaves the project as it was; typing a value inside brings the flow back.
TEST_F(DlgRationalTest, AValueReadOutsideItsRangeIsShownAsReadWithItsRefusal) {
  const struct {
    const char* label;
    void (*damage)(ERationalCalcs&);
    const char* shown;
    const char* refusal;
    const char* mended;
  } cases[] = {
      {"Area (A)", [](ERationalCalcs& r) { r.m_area = -4.0; }, "-4.00",
       "Area must be from 0 to 100000 acres.", "5"},
      {kIntensity, [](ERationalCalcs& r) { r.m_intensity = -2.0; }, "-2.00",
       "Rainfall intensity must be from 0 to 100 in/hr.", "6"},
      {kTime,
       [](ERationalCalcs& r) {
         r.m_timeOfConc = -5.0;
         r.m_idfCalc.m_timeConc = -5.0;
       },
       "-5.00", "Time of concentration must be from 0 to 100000 min.", "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ERationalCalcs values = WorkedCase();
    c.damage(values);
    const int index = AddProjectRational(values);
    const std::string before = TestSupport::WrittenProject();
    MessageCollector messages;
    AnswerNextDialog([&c](QWidget* widget) {
      auto* dialog = qobject_cast<CDlgRationalCalculations*>(widget);
      const auto* refusal =
          qobject_cast<QLabel*>(FindControl(dialog, CDlgRationalCalculations::kRefusalId));
      ASSERT_NE(refusal, nullptr);
      EXPECT_TRUE(refusal->isVisible());
      EXPECT_EQ(refusal->text().toStdString(), c.refusal);
      EXPECT_EQ(Shown(*dialog->Grid(), c.label), c.shown);
      EXPECT_EQ(Shown(*dialog->Grid(), kFlow), "");
      EXPECT_FALSE(ButtonEnabled(*dialog->Grid(), kHydrograph));
      if (c.label == kTime) {
        SaveScreenshot(*dialog, "rational_value_outside_its_range.png");
      }
      PressButton(*widget, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(EditRationalCalc(index));
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_TRUE(TestSupport::WrittenProject() == before);

    auto dialog = Open(values);
    Type(*dialog->Grid(), c.label, c.mended);
    SettleEventLoop();
    EXPECT_FALSE(FindControl(dialog.get(), CDlgRationalCalculations::kRefusalId)->isVisible());
    EXPECT_EQ(Shown(*dialog->Grid(), kFlow), "21.2");
    EXPECT_TRUE(messages.Messages().empty());
  }
}

// 250 acres, and 90 ha (222.4 acres), are stored after the warning.
TEST_P(DlgRationalUnitsTest, AnAreaAbove200AcresIsStoredAfterAWarning) {
  auto dialog = Open(WorkedCase());
  MessageCollector messages;
  Type(*dialog->Grid(), "Area (A)", SI() ? "90" : "250");
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            SI() ? "The area limitation of 80.9 hectares has been exceeded."
                 : "The area limitation of 200 acres has been exceeded.");
  // 1 ha = 1 / 0.4046856 acres.
  EXPECT_NEAR(dialog->Rational().m_area, SI() ? 90.0 / 0.4046856 : 250.0, 1e-4);
  EXPECT_EQ(Shown(*dialog->Grid(), "Area (A)"), SI() ? "90.00" : "250.00");
}

TEST_P(DlgRationalUnitsTest, TheWorkedCaseShowsItsFlowAndEnablesTheHydrograph) {
  ERationalCalcs rational;
  auto dialog = Open(rational);
  CSpreadSheetTavik& grid = *dialog->Grid();
  // 5 acres = 2.0234 ha, 6 in/hr = 152.4 mm/hr.
  Type(grid, "Runoff Coefficient (C)", "0.7");
  // Enter moves on to the row below.
  EXPECT_EQ(grid.GetFocusRow(), RowOf(grid, "Area (A)"));
  Type(grid, "Area (A)", SI() ? "2.0234282" : "5");
  Type(grid, kIntensity, SI() ? "152.4" : "6");
  Type(grid, kTime, "2");
  EXPECT_NEAR(dialog->Rational().m_area, 5.0, 1e-6);
  EXPECT_NEAR(dialog->Rational().m_intensity, 6.0, 1e-12);
  // Q = 21.175 cfs = 0.5996 cms.
  EXPECT_NEAR(dialog->Rational().GetFlow(), 21.175, 1e-5);
  EXPECT_EQ(Shown(grid, kFlow), SI() ? "0.600" : "21.2");
  EXPECT_TRUE(ButtonEnabled(grid, kHydrograph));
  EXPECT_TRUE(dialog->Rational().m_idfCalc.m_tcEntered);
  SaveScreenshot(*dialog,
                 SI() ? "DlgRationalCalculations_SI.png" : "DlgRationalCalculations_US.png");

  // The stored case opens with the converted values.
  auto reopened = Open(dialog->Rational());
  const CSpreadSheetTavik& shown = *reopened->Grid();
  EXPECT_EQ(Shown(shown, "Area (A)"), SI() ? "2.02343" : "5.00");
  EXPECT_EQ(Shown(shown, kIntensity), SI() ? "152.40" : "6.00");
  EXPECT_EQ(Shown(shown, kTime), "2.00");
  EXPECT_EQ(Shown(shown, kFlow), SI() ? "0.600" : "21.2");
}

// An edit that leaves a cell's text as it was keeps the stored value, so OK without edits
// writes the analysis back unchanged.
TEST_P(DlgRationalUnitsTest, OkWithoutEditsKeepsTheAnalysis) {
  ERationalCalcs values;
  values.SetName("Basin 3");
  values.m_runoffCoef = 0.123456789;
  values.m_area = 12.3456789;
  values.SetIntensity(3.7e-1 + 1e-9);
  values.m_timeOfConc = 17.123456789;
  values.m_idfCalc.m_timeConc = values.m_timeOfConc;
  values.m_idfCalc.m_tcEntered = true;
  ASSERT_TRUE(values.Compute());
  values.m_hydrograph.m_name = "Basin 3";
  values.m_hydrograph.m_peakFlow = values.GetFlow();
  values.m_hydrograph.m_timeOfConc = values.m_timeOfConc;
  const int index = AddProjectRational(values);
  const std::string before = TestSupport::WrittenProject();
  AnswerNextDialog([](QWidget* widget) {
    CSpreadSheetTavik& grid = *qobject_cast<CDlgRationalCalculations*>(widget)->Grid();
    for (const char* label : {"Runoff Coefficient (C)", "Area (A)", kIntensity, kTime}) {
      const std::string text = Shown(grid, label);
      Type(grid, label, text.c_str());
    }
    PressButton(*widget, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditRationalCalc(index));
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

TEST_F(DlgRationalTest, ComputeThenCancelInTheIDFDialogChangesNothing) {
  ERationalCalcs rational = WorkedCase();
  rational.m_idfCalc = IDFDialogTest::Hydro35Record();
  const std::string before = Written(rational);
  auto dialog = Open(rational);
  CSpreadSheetTavik& grid = *dialog->Grid();
  const std::vector<std::string> shown = Column(grid, 1);
  bool opened = false;
  PressInRow(grid, RowOf(grid, kIDF));
  AnswerNextDialog([&opened](QWidget* idf) {
    opened = qobject_cast<CDlgIDFRational*>(idf) != nullptr;
    IDFDialogTest::Find<QListWidget>(idf, CDlgIDFRational::kTableId)->setCurrentRow(5);
    QTest::keyClick(idf, Qt::Key_Escape);
  });
  SettleEventLoop();
  ASSERT_TRUE(opened);
  EXPECT_EQ(Written(dialog->Rational()), before);
  EXPECT_EQ(Column(grid, 1), shown);
  EXPECT_EQ(RowOf(grid, kRecurrence), -1);
}

// The 25-year curve at an entered Tc of 15 min: i = a / (15 + b)^m.
TEST_P(DlgRationalUnitsTest, OkInTheIDFDialogTakesTheChosenCurve) {
  ERationalCalcs rational = WorkedCase();
  rational.m_idfCalc = IDFDialogTest::Hydro35Record();
  rational.m_idfCalc.m_tcEntered = true;
  rational.m_timeOfConc = 15.0;
  rational.m_idfCalc.m_timeConc = 15.0;
  auto dialog = Open(rational);
  CSpreadSheetTavik& grid = *dialog->Grid();
  PressInRow(grid, RowOf(grid, kIDF));
  AnswerNextDialog([](QWidget* idf) {
    IDFDialogTest::Find<QListWidget>(idf, CDlgIDFRational::kTableId)->setCurrentRow(5);
    SettleEventLoop();
    PressButton(*idf, QDialogButtonBox::Ok);
  });
  SettleEventLoop();
  const ERationalCalcs& edited = dialog->Rational();
  const IDFInputCalcs::EIDFInterval& curve = edited.m_idfCalc.m_idfInput.m_results.m_year25;
  ASSERT_TRUE(curve.m_computed);
  const double intensity = curve.m_a / std::pow(15.0 + curve.m_b, curve.m_m);  // in/hr
  EXPECT_TRUE(edited.m_useIDFCalc);
  EXPECT_TRUE(edited.m_idfCalc.m_timeSpecIDF);
  EXPECT_EQ(edited.m_idfCalc.m_curveIndex, 5);
  EXPECT_NEAR(edited.m_intensity, intensity, 1e-9);
  EXPECT_NEAR(edited.GetFlow(), 0.7 * intensity * 5.0 * kFlowFactor, 1e-9);
  EXPECT_EQ(Shown(grid, kRecurrence), "25 year");
  EXPECT_EQ(RowOf(grid, kRecurrence), RowOf(grid, kTime) + 1);
  char text[32];
  // The curves' intensity shows as their result does, at four decimals.
  std::snprintf(text, sizeof text, "%.4f", SI() ? intensity * 25.4 : intensity);
  EXPECT_EQ(Shown(grid, kIntensity), text);
}

TEST_F(DlgRationalTest, TypingTheTimeOfConcentrationRemovesTheOptimization) {
  auto dialog = Open(OptimizeCase());
  CSpreadSheetTavik& grid = *dialog->Grid();
  ASSERT_EQ(grid.GetRowCount(), 11);
  EXPECT_EQ(RowOf(grid, kOptimize), RowOf(grid, kFlow) + 1);
  Type(grid, kTime, "30");
  EXPECT_EQ(RowOf(grid, kOptimize), -1);
  EXPECT_EQ(grid.GetRowCount(), 10);
  EXPECT_TRUE(dialog->Rational().m_idfCalc.m_tcEntered);
  EXPECT_EQ(dialog->Rational().m_timeOfConc, 30.0);
  EXPECT_EQ(dialog->Rational().m_idfCalc.m_timeConc, 30.0);
  // The intensity still comes from the 10-year curve, now at 30 min.
  const IDFInputCalcs::EIDFInterval& curve =
      dialog->Rational().m_idfCalc.m_idfInput.m_results.m_year10;
  EXPECT_NEAR(dialog->Rational().m_intensity, curve.m_a / std::pow(30.0 + curve.m_b, curve.m_m),
              1e-9);
}

TEST_F(DlgRationalTest, TypingTheIntensityHidesTheRecurrenceYear) {
  auto dialog = Open(OptimizeCase());
  CSpreadSheetTavik& grid = *dialog->Grid();
  EXPECT_EQ(Shown(grid, kRecurrence), "10 year");
  Type(grid, kIntensity, "3");
  EXPECT_EQ(RowOf(grid, kRecurrence), -1);
  EXPECT_FALSE(dialog->Rational().m_useIDFCalc);
  EXPECT_FALSE(dialog->Rational().m_idfCalc.m_timeSpecIDF);
  EXPECT_EQ(dialog->Rational().m_intensity, 3.0);
  EXPECT_NEAR(dialog->Rational().GetFlow(), 0.45 * 3.0 * 12.5 * kFlowFactor, 1e-9);
  // The optimisation needs the IDF intensity.
  EXPECT_EQ(RowOf(grid, kOptimize), -1);
}

TEST_F(DlgRationalTest, AGlobalIDFLocksTheIntensity) {
  ERationalCalcs rational = WorkedCase();
  rational.m_useGlobalIDFCalc = true;
  auto dialog = Open(rational);
  const CSpreadSheetTavik& grid = *dialog->Grid();
  EXPECT_EQ(grid.GetRowCount(), 10);
  EXPECT_EQ(RowOf(grid, "Using Global IDF"), 4);
  EXPECT_EQ(Shown(grid, "Using Global IDF"), "Cannot change the local IDF");
  EXPECT_EQ(RowOf(grid, kIntensity), 5);
  EXPECT_EQ(RowOf(grid, kIDF), 6);
  EXPECT_EQ(RowOf(grid, kTime), 7);
  EXPECT_EQ(RowOf(grid, kFlow), 8);
  EXPECT_EQ(RowOf(grid, kHydrograph), 9);
  EXPECT_FALSE(grid.IsCellEditable(5, 1));
  EXPECT_FALSE(ButtonEnabled(grid, kIDF));
  EXPECT_TRUE(ButtonEnabled(grid, kHydrograph));
  EXPECT_EQ(Shown(grid, kIntensity), "6.00");
}

// The fixed point Q = C i(Tc(Q)) A: one more pass at the flow shown moves it by less than
// 0.0005 cfs.
TEST_F(DlgRationalTest, OptimizeConvergesWithALocalChannel) {
  const ERationalCalcs start = OptimizeCase();
  auto dialog = Open(start);
  CSpreadSheetTavik& grid = *dialog->Grid();
  ASSERT_TRUE(ButtonEnabled(grid, kOptimize));
  MessageCollector messages;
  PressInRow(grid, RowOf(grid, kOptimize));
  SettleEventLoop();
  EXPECT_TRUE(messages.Messages().empty());
  const ERationalCalcs& optimized = dialog->Rational();
  EXPECT_TRUE(optimized.m_idfCalc.m_timeOfConcentration.m_channelFlow.m_solution);
  const double flow = optimized.GetFlow();  // cfs
  EXPECT_GT(std::fabs(flow - start.GetFlow()), 0.01);
  ERationalCalcs again = optimized;
  again.ApplyTrialFlow(flow);
  ASSERT_TRUE(again.Compute());
  EXPECT_LT(std::fabs(again.GetFlow() - flow), 0.0005);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", flow);
  EXPECT_EQ(Shown(grid, kFlow), text);
}

// A pipe that cannot carry its own flow (computed 1.765 ft deep in a 3-ft pipe, then made a
// 1.25-ft one): the optimisation does not run, and the message names the segment's source.
TEST_F(DlgRationalTest, OptimizeRefusesAChannelWithoutCapacity) {
  ERationalCalcs rational = OptimizeCase();
  ChannelCalcs::EChannelCalcs& pipe =
      rational.m_idfCalc.m_timeOfConcentration.m_channelFlow.m_localChannel;
  pipe = HydrologyTest::PipeAtDepth(3.0, 1.765);
  ASSERT_TRUE(pipe.Calculate(true));
  pipe.SetPipeDiameter(1.25);
  auto dialog = Open(rational);
  // The dialog's time of concentration is the record's, with the travel time the segment took.
  EXPECT_EQ(dialog->Rational().m_timeOfConc,
            dialog->Rational().m_idfCalc.m_timeOfConcentration.m_totalTime);
  const std::string before = Written(dialog->Rational());
  CSpreadSheetTavik& grid = *dialog->Grid();
  MessageCollector messages;
  PressInRow(grid, RowOf(grid, kOptimize));
  SettleEventLoop();
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "The channel capacity is less than the specified flow! \"Local Channel Data\" of the "
            "channel flow segment cannot carry its flow: the segment keeps the velocity and travel "
            "time it took.");
  EXPECT_EQ(Written(dialog->Rational()), before);
}

// The 15-in pipe flowing full (V 5.564 ft/s, Tt 1.435 min) cannot carry the 36.4 cfs of the
// optimisation's first trial: the capacity message names it, the analysis stays as it was,
// and the time of concentration dialog shows the typed depth's velocity and travel time as
// no final solution.
TEST_F(DlgRationalTest, OptimizeNamesAPipeThatCannotCarryTheTrialFlow) {
  ERationalCalcs rational = HydrologyTest::PipeSegmentCase();
  ASSERT_TRUE(rational.Compute());
  const std::string before = Written(rational);
  auto dialog = Open(rational);
  CSpreadSheetTavik& grid = *dialog->Grid();
  EXPECT_EQ(Shown(grid, kFlow), "36.4");
  MessageCollector messages;
  PressInRow(grid, RowOf(grid, kOptimize));
  SettleEventLoop();
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "The channel capacity is less than the specified flow! \"Local Channel Data\" of the "
            "channel flow segment cannot carry the optimisation's trial flow: the optimisation "
            "failed and the analysis is as it was.");
  EXPECT_EQ(Written(dialog->Rational()), before);
  EXPECT_EQ(Shown(grid, kFlow), "36.4");
  dialog->grab().save(QStringLiteral("/tmp/rational-optimize-failed.png"));

  const auto time = TimeDialogTest::OpenDialog(dialog->Rational().m_idfCalc.m_timeOfConcentration);
  const CSpreadSheetTavik& timeGrid = *time->Grid();
  bool notFinal = false;
  for (int row = 0; row < timeGrid.GetRowCount(); ++row) {
    notFinal = notFinal || timeGrid.GetItemText(row, 0) == "This solution is NOT a final solution!";
  }
  EXPECT_TRUE(notFinal);
  using TimeDialogTest::kChannel;
  EXPECT_EQ(TimeDialogTest::Shown(timeGrid, kChannel, "Velocity"), "5.5642");
  EXPECT_EQ(TimeDialogTest::Shown(timeGrid, kChannel, "Time of Concentration"), "1.43");
  time->grab().save(QStringLiteral("/tmp/time-after-failed-optimize.png"));
}

// An intensity taken from an IDF curve that holds no values (the 50-year curve of data given
// for the 10-year period only): the dialog shows no intensity and no flow, and says why beside
// the grid; the 10-year curve gives them again.
TEST_F(DlgRationalTest, ACurveWithNoValuesShowsNoIntensityAndSaysWhy) {
  ERationalCalcs rational = WorkedCase();
  HydrologyTest::SetIntensitiesFromCurve(rational.m_idfCalc.m_idfInput.m_results.m_year10, 100, 10,
                                         0.8);
  rational.m_idfCalc.m_idfInput.m_var[0] = 2;
  rational.m_idfCalc.m_tcEntered = true;
  rational.m_idfCalc.m_timeConc = 20;
  rational.m_timeOfConc = 20;
  rational.m_useIDFCalc = true;
  rational.m_idfCalc.m_curveIndex = 4;
  ASSERT_TRUE(rational.Calculate(true));
  rational.m_idfCalc.m_curveIndex = 6;
  const std::string reason =
      "The 50 year IDF curve holds no values. Please select one of the IDF curves.";
  MessageCollector messages;
  auto dialog = Open(rational);
  EXPECT_EQ(Shown(*dialog->Grid(), kIntensity), "");
  EXPECT_EQ(Shown(*dialog->Grid(), kFlow), "");
  const auto* refusal =
      qobject_cast<QLabel*>(FindControl(dialog.get(), CDlgRationalCalculations::kRefusalId));
  ASSERT_NE(refusal, nullptr);
  EXPECT_TRUE(refusal->isVisible());
  EXPECT_EQ(refusal->text().toStdString(), reason);
  ASSERT_FALSE(messages.Messages().empty());
  EXPECT_EQ(messages.Messages()[0].text, reason);
  SaveScreenshot(*dialog, "rational_curve_without_values.png");
  // 100 / (20 + 10)^0.8 = 6.58 in/hr; Q = 0.7 x 6.58 x 5 x 43560 / 43200 = 23.2 cfs.
  auto mended = Open([&rational] {
    ERationalCalcs values = rational;
    values.m_idfCalc.m_curveIndex = 4;
    return values;
  }());
  EXPECT_EQ(Shown(*mended->Grid(), kIntensity), "6.5812");
  EXPECT_EQ(Shown(*mended->Grid(), kFlow), "23.2");
  EXPECT_FALSE(FindControl(mended.get(), CDlgRationalCalculations::kRefusalId)->isVisible());
}

// The hydrograph dialog gets the analysis's name, flow and time of concentration, and
// its record comes back after OK.
TEST_F(DlgRationalTest, TheHydrographButtonOpensTheHydrographOfTheAnalysis) {
  auto dialog = Open(WorkedCase());
  CSpreadSheetTavik& grid = *dialog->Grid();
  bool checked = false;
  PressInRow(grid, RowOf(grid, kHydrograph));
  AnswerNextDialog([&checked](QWidget* widget) {
    auto* hydrograph = qobject_cast<RationalDlg::HydrographDlg::CDlgRunCompHydrographs*>(widget);
    ASSERT_NE(hydrograph, nullptr);
    EXPECT_EQ(hydrograph->Record().m_name, "Basin 7");
    EXPECT_NEAR(hydrograph->Record().m_peakFlow, 21.175, 1e-9);
    EXPECT_EQ(hydrograph->Record().m_timeOfConc, 2.0);
    AnswerNextDialog([&checked](QWidget* series) {
      checked = qobject_cast<XYSeries::CDlgXYSeries*>(series) != nullptr;
      IDFDialogTest::Click(series, XYSeries::CDlgXYSeries::kOkId);
    });
    PressButton(*widget, QDialogButtonBox::Ok);
  });
  SettleEventLoop();
  ASSERT_TRUE(checked);
  // The Rational method's triangle over 2 min: 5 ordinates, its peak at 2 min.
  const RationalHydrograph::ERationalHydrograph& hydrograph = dialog->Rational().m_hydrograph;
  ASSERT_EQ(hydrograph.GetRecords().size(), 1u);
  EXPECT_EQ(hydrograph.GetRecords()[0].m_numOrds, 5);
  EXPECT_NEAR(hydrograph.GetSeries().GetYValue(2), 21.175, 1e-9);
}

// OK writes the analysis back; its hydrograph carries the analysis's name, flow and time
// of concentration; the name, notes and GUID stay.
TEST_F(DlgRationalTest, OkWritesTheAnalysisBack) {
  ERationalCalcs values = WorkedCase();
  values.SetNotes("north basin");
  values.m_hydrograph.m_name = "old";
  const int index = AddProjectRational(values);
  const ZovCalcs::KorvaneGuid guid = ProjectRational(index).GetGuid();
  AnswerNextDialog([](QWidget* widget) {
    CSpreadSheetTavik& grid = *qobject_cast<CDlgRationalCalculations*>(widget)->Grid();
    Type(grid, "Runoff Coefficient (C)", "0.5");
    Type(grid, kTime, "12.5");
    PressButton(*widget, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditRationalCalc(index));
  const ERationalCalcs& saved = ProjectRational(index);
  const double flow = 0.5 * 6.0 * 5.0 * kFlowFactor;  // cfs
  EXPECT_EQ(saved.m_runoffCoef, 0.5);
  EXPECT_NEAR(saved.GetFlow(), flow, 1e-9);
  EXPECT_EQ(saved.m_timeOfConc, 12.5);
  EXPECT_EQ(saved.m_idfCalc.m_timeConc, 12.5);
  EXPECT_TRUE(saved.m_idfCalc.m_tcEntered);
  EXPECT_EQ(saved.m_hydrograph.m_name, "Basin 7");
  EXPECT_NEAR(saved.m_hydrograph.m_peakFlow, flow, 1e-9);
  EXPECT_EQ(saved.m_hydrograph.m_timeOfConc, 12.5);
  EXPECT_EQ(saved.GetName(), "Basin 7");
  EXPECT_EQ(saved.GetNotes(), "north basin");
  EXPECT_EQ(saved.GetGuid(), guid);
}

// A computed hydrograph follows the flow and time of concentration that the optimisation
// changes: after OK it is the triangle of the new values, and save, reopen and save give
// the same bytes, whose hydrograph peaks at the stored flow.
TEST_F(DlgRationalTest, TheHydrographFollowsTheOptimizedFlowThroughSaves) {
  ERationalCalcs start = OptimizeCase();
  start.UpdateHydrograph();
  ASSERT_TRUE(start.m_hydrograph.ComputeHydrograph());
  const int index = AddProjectRational(start);
  AnswerNextDialog([](QWidget* widget) {
    CSpreadSheetTavik& grid = *qobject_cast<CDlgRationalCalculations*>(widget)->Grid();
    PressInRow(grid, RowOf(grid, kOptimize));
    SettleEventLoop();
    PressButton(*widget, QDialogButtonBox::Ok);
  });
  ASSERT_TRUE(EditRationalCalc(index));
  const ERationalCalcs& edited = ProjectRational(index);
  const double flow = edited.GetFlow();   // cfs
  const double tc = edited.m_timeOfConc;  // min
  EXPECT_GT(std::fabs(flow - start.GetFlow()), 0.01);
  EXPECT_GT(std::fabs(tc - start.m_timeOfConc), 0.01);
  const RationalHydrograph::ERationalHydrograph& hydrograph = edited.m_hydrograph;
  EXPECT_EQ(hydrograph.m_peakFlow, flow);
  EXPECT_EQ(hydrograph.m_timeOfConc, tc);
  // The triangle rises to Q at Tc and falls to 0 at 2 Tc: an ordinate at each minute up
  // to 2 Tc, and at Tc and 2 Tc where they fall between two minutes.
  const bool tcBetween = tc != std::floor(tc);
  const bool endBetween = 2.0 * tc != std::floor(2.0 * tc);
  const int peak = static_cast<int>(std::floor(tc)) + (tcBetween ? 1 : 0);
  const int count =
      static_cast<int>(std::floor(2.0 * tc)) + 1 + (tcBetween ? 1 : 0) + (endBetween ? 1 : 0);
  ASSERT_EQ(hydrograph.GetRecords().size(), 1u);
  EXPECT_EQ(hydrograph.GetRecords()[0].m_numOrds, count);
  EXPECT_EQ(hydrograph.GetRecords()[0].m_hydroData[0][peak], flow);
  EXPECT_EQ(hydrograph.GetSeries().GetNumPoints(), count);
  EXPECT_EQ(hydrograph.GetSeries().GetXValue(peak), tc);
  EXPECT_EQ(hydrograph.GetSeries().GetYValue(peak), flow);

  TestSupport::TempDir folder;
  ASSERT_TRUE(EKorvaneProject::SaveFile(folder.File("first.kvn")));
  EKorvaneProject::ResetAll();
  ASSERT_TRUE(EKorvaneProject::OpenFile(folder.File("first.kvn")));
  ASSERT_TRUE(EKorvaneProject::SaveFile(folder.File("second.kvn")));
  const std::string saved = TestSupport::ReadWholeFile(folder.File("second.kvn"));
  EXPECT_EQ(saved, TestSupport::ReadWholeFile(folder.File("first.kvn")));
  const std::vector<double> ordinates = TestSupport::CardLastValues(saved, "HYDROJ ");
  ASSERT_EQ(ordinates.size(), static_cast<std::size_t>(2 * peak + 1));
  // The analysis's FLOW, then the hydrograph's.
  const std::vector<double> flows = TestSupport::CardLastValues(saved, "FLOW ");
  ASSERT_GE(flows.size(), 2u);
  EXPECT_EQ(flows[0], flow);
  EXPECT_EQ(flows.back(), flow);
  EXPECT_EQ(*std::max_element(ordinates.begin(), ordinates.end()), flow);
}

// The IDF dialog's time of concentration adds a channel through "<Create New>"; the IDF
// and time of concentration dialogs end with OK, the rational dialog with Cancel.
TEST_F(DlgRationalTest, CancelPutsBackWhatTheSubDialogsChanged) {
  const ERationalCalcs values = OptimizeCase();
  const int index = AddProjectRational(values);
  const std::string before = TestSupport::WrittenProject();
  auto dialog = Open(ProjectRational(index));
  CSpreadSheetTavik& grid = *dialog->Grid();
  MessageCollector messages;
  bool channelShown = false;
  PressInRow(grid, RowOf(grid, kIDF));
  AnswerNextDialog([&channelShown](QWidget* idf) {
    ASSERT_NE(qobject_cast<CDlgIDFRational*>(idf), nullptr);
    AnswerNextDialog([&channelShown](QWidget* widget) {
      auto* time = qobject_cast<RationalDlg::TimeDlg::CDlgTimeOfConcentration*>(widget);
      ASSERT_NE(time, nullptr);
      CSpreadSheetTavik& timeGrid = *time->Grid();
      TimeDialogTest::ChooseInRow(timeGrid, RowOf(timeGrid, "  Select Channel"), 1);
      PressInRow(timeGrid, RowOf(timeGrid, "  Select Channel") + 1);
      AnswerNextDialog([&channelShown](QWidget* channel) {
        channelShown = qobject_cast<ChannelDlg::CDlgChannelCalculations*>(channel) != nullptr;
        PressButton(*channel, QDialogButtonBox::Ok);
      });
      SettleEventLoop();
      Type(timeGrid, "Length", "250");
      PressButton(*widget, QDialogButtonBox::Ok);
    });
    IDFDialogTest::Click(idf, CDlgIDFRational::kDefineParametersId);
    PressButton(*idf, QDialogButtonBox::Ok);
  });
  SettleEventLoop();
  ASSERT_TRUE(channelShown);
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 2);
  EXPECT_NE(Written(dialog->Rational()), Written(values));
  dialog->reject();
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 1);
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

// The grid takes the room the window gains; OK and Cancel keep to the lower right.
TEST_F(DlgRationalTest, EnlargingTheDialogEnlargesTheGrid) {
  auto dialog = Open(WorkedCase());
  QWidget* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  const QSize grid = dialog->Grid()->size();
  const QPoint okAt = ok->mapTo(dialog.get(), QPoint());
  dialog->resize(dialog->size() + QSize(120, 90));
  SettleEventLoop();
  EXPECT_EQ(dialog->Grid()->size(), grid + QSize(120, 90));
  EXPECT_EQ(ok->mapTo(dialog.get(), QPoint()), okAt + QPoint(120, 90));
}

TEST_F(DlgRationalTest, AnIndexWithoutARationalAnalysisOpensNothing) {
  EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  AddProjectRational(WorkedCase());
  EKorvaneProject::SetCurrentCalcIndex(-1);
  const std::string before = TestSupport::WrittenProject();
  ExpectEachRefusesWithoutADialog(
      {[] { return EditRationalCalc(0); }, [] { return EditRationalCalc(2); },
       [] { return EditRationalCalc(-2); }, [] { return EditRationalCalc(-1); },
       [] { return EditCurrentRationalCalc(); }});
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

TEST_F(DlgRationalTest, TheCurrentAnalysisOpensThroughItsEditorEntry) {
  AddProjectRational(WorkedCase());
  const int second = AddProjectRational(OptimizeCase());
  EKorvaneProject::SetCurrentCalcIndex(second);
  AnswerNextDialog([](QWidget* widget) {
    EXPECT_EQ(widget->windowTitle(), QStringLiteral("Basin 9"));
    Type(*qobject_cast<CDlgRationalCalculations*>(widget)->Grid(), "Area (A)", "20");
    PressButton(*widget, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditCurrentRationalCalc());
  EXPECT_EQ(ProjectRational(second).m_area, 20.0);
  EXPECT_EQ(ProjectRational(0).m_area, 5.0);
}

// A double-click in the tree and "Rational Method Data" open the dialog.
TEST_F(DlgRationalTest, TheTreeAndTheDataCommandOpenTheDialog) {
  CMainFrame frame;
  frame.AddCalc(ZovCalcs::RATIONAL);
  AnswerNextDialog([](QWidget* widget) {
    Type(*qobject_cast<CDlgRationalCalculations*>(widget)->Grid(), "Area (A)", "8");
    PressButton(*widget, QDialogButtonBox::Ok);
  });
  emit frame.TreeBar()->Tree()->itemDoubleClicked(frame.TreeBar()->CalcItem(0), 0);
  EXPECT_EQ(ProjectRational(0).m_area, 8.0);
  ASSERT_TRUE(frame.Action(CommandId::kRationalData)->isEnabled());
  bool shown = false;
  AnswerNextDialog([&shown](QWidget* widget) {
    shown = qobject_cast<CDlgRationalCalculations*>(widget) != nullptr;
    PressButton(*widget, QDialogButtonBox::Cancel);
  });
  frame.Action(CommandId::kRationalData)->trigger();
  EXPECT_TRUE(shown);
}

// "open_dlg" kind 0: OK saves the edit, Cancel leaves the file as it was.
TEST_F(DlgRationalTest, OpenDialogKindZeroSavesOnlyAfterOk) {
  TestSupport::TempDir folder;
  const std::string path = folder.File("basin.kvn");
  AddProjectRational(WorkedCase());
  ExpectOpenDialogKindZeroSavesOnlyAfterOk(path, [](QWidget* widget) {
    auto* dialog = qobject_cast<CDlgRationalCalculations*>(widget);
    if (dialog == nullptr) {
      return false;
    }
    Type(*dialog->Grid(), "Area (A)", "10");
    return true;
  });
  ASSERT_TRUE(EKorvaneProject::OpenFile(path));
  const ERationalCalcs& saved = ProjectRational(0);
  EXPECT_EQ(saved.m_area, 10.0);
  EXPECT_NEAR(saved.GetFlow(), 0.7 * 6.0 * 10.0 * kFlowFactor, 1e-6);
  EXPECT_EQ(saved.m_hydrograph.m_name, "Basin 7");
}

namespace {

// A modified storm of 10 min shorter than Tc says below the grid why it has no hydrograph, the
// flow standing; one as long as Tc says nothing.
TEST_F(DlgRationalTest, AModifiedStormShorterThanTcSaysWhyBelowTheGrid) {
  for (const auto& [tc, said] :
       {std::pair{20.0,
                  "The modified hydrograph method needs a storm at least as long as the time of "
                  "concentration: the storm duration of 10.00 min is shorter than Tc of 20.00 "
                  "min, so no hydrograph is built."},
        std::pair{10.0, ""}}) {
    ERationalCalcs values = WorkedCase();
    values.m_timeOfConc = tc;
    values.m_idfCalc.m_timeConc = tc;
    values.m_hydrograph.m_hydroType = RationalHydrograph::MODIFIED;
    values.m_hydrograph.m_stormDuration = 10.0;
    values.m_hydrograph.m_recessionLimb = 1.5;
    auto dialog = Open(values);
    SettleEventLoop();
    const auto* refusal =
        qobject_cast<QLabel*>(FindControl(dialog.get(), CDlgRationalCalculations::kRefusalId));
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->isVisible(), std::string(said).size() > 0) << tc;
    EXPECT_EQ(refusal->text().toStdString(), said);
    EXPECT_EQ(Shown(*dialog->Grid(), kFlow), "21.2");
    if (tc > 10.0) {
      SaveScreenshot(*dialog, "rational_short_modified_storm.png");
    }
  }
}

}  // namespace

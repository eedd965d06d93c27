#include "calcs/hydrology/ui/DlgRunCompHydrographs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/KnownDischarge.h"
#include "calcs/hydrology/ui/DlgDetentionCalculations.h"
#include "core/KorvaneProject.h"
#include "kit/DlgXYSeries.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotChart.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/calcs/hydrology/ui/IDFDialogTestSupport.h"
#include "tests/common/LayoutCheck.h"
#include "tests/common/ScaledFontTest.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using RationalDlg::HydrographDlg::CDlgRunCompHydrographs;
using RationalHydrograph::ERationalHydrograph;
using TestSupport::MessageCollector;
using namespace IDFDialogTest;

namespace {

ERationalHydrograph Record(int method, double tc, double duration, double peak) {
  ERationalHydrograph hydrograph;
  hydrograph.m_name = "Basin 2";
  hydrograph.m_hydroType = method;
  hydrograph.m_timeOfConc = tc;
  hydrograph.m_stormDuration = duration;
  hydrograph.m_peakFlow = peak;
  return hydrograph;
}

std::unique_ptr<CDlgRunCompHydrographs> Open(const ERationalHydrograph& hydrograph) {
  return OpenDialog<CDlgRunCompHydrographs>(hydrograph);
}

std::string SeriesName(const XYSeries::EXYSeries& series) {
  std::string name(series.GetNameLength(), ' ');
  series.GetName(name);
  return name;
}

// Presses OK, which is expected to keep the dialog open without opening another dialog;
// one that does open is closed, so that the fault fails instead of hanging.
void PressOkExpectingNoOtherDialog(CDlgRunCompHydrographs& dialog) {
  bool opened = false;
  QTimer::singleShot(0, [&opened] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      opened = true;
      modal->close();
    }
  });
  PressButton(dialog, QDialogButtonBox::Ok);
  SettleEventLoop();
  EXPECT_FALSE(opened);
  EXPECT_TRUE(dialog.isVisible());
}

}  // namespace

class DlgRunCompHydrographsTest : public ShellTest {
 protected:
  static CSpreadSheetTavik* GridOf(QWidget* editor) {
    return qobject_cast<CSpreadSheetTavik*>(FindControl(editor, XYSeries::CDlgXYSeries::kGridId));
  }

  // OK of the hydrograph dialog opens the hydrograph's table: its time and flow cells of the
  // points' rows are copied with Ctrl+C.
  static void CopyTheTable(CDlgRunCompHydrographs& dialog, int points) {
    AnswerNextDialog([points](QWidget* table) {
      CSpreadSheetTavik* grid = GridOf(table);
      ASSERT_NE(grid, nullptr);
      grid->setCurrentCell(1, 1);
      grid->setRangeSelected(QTableWidgetSelectionRange(1, 1, points, 2), true);
      QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
      IDFDialogTest::Click(table, XYSeries::CDlgXYSeries::kOkId);
    });
    PressButton(dialog, QDialogButtonBox::Ok);
    SettleEventLoop();
  }

  // In a basin's inflow editor: the count of points typed, Ctrl+V in the first time cell, OK.
  static void PasteIntoTheInflow(QWidget* inflow, int points) {
    QApplication::setActiveWindow(inflow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(inflow));
    auto* count =
        qobject_cast<CEditTavikInt*>(FindControl(inflow, XYSeries::CDlgXYSeries::kPointCountId));
    ASSERT_NE(count, nullptr);
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, QString::number(points));
    QTest::keyClick(count, Qt::Key_Return);
    SettleEventLoop();
    CSpreadSheetTavik* grid = GridOf(inflow);
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    grid->setCurrentCell(1, 1);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    IDFDialogTest::Click(inflow, XYSeries::CDlgXYSeries::kOkId);
  }
};

TEST_F(DlgRunCompHydrographsTest, AStormShorterThanTcOpensAsLongAsTc) {
  auto dialog = Open(Record(RationalHydrograph::MODIFIED, 12, 5, 30));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Rational Method Hydrographs"));
  EXPECT_EQ(Find<CEditTavikFloat>(dialog.get(), CDlgRunCompHydrographs::kDurationId)->GetValue(),
            12.0);
  EXPECT_EQ(Find<CEditTavikFloat>(dialog.get(), CDlgRunCompHydrographs::kRecessionId)->GetValue(),
            1.0);
  auto* list = Find<QComboBox>(dialog.get(), CDlgRunCompHydrographs::kMethodListId);
  ASSERT_EQ(list->count(), 5);
  EXPECT_EQ(list->itemText(0), QStringLiteral("Dekalb hydrograph method"));
  EXPECT_EQ(list->itemText(1), QStringLiteral("Modified hydrograph method"));
  EXPECT_EQ(list->itemText(2), QStringLiteral("Rational method hydrograph"));
  EXPECT_EQ(list->itemText(3), QStringLiteral("Universal hydrograph method"));
  EXPECT_EQ(list->itemText(4), QStringLiteral("User defined hydrograph"));
  EXPECT_EQ(list->currentIndex(), 1);
  SaveScreenshot(*dialog, "DlgRunCompHydrographs.png");
}

TEST_F(DlgRunCompHydrographsTest, OnlyTheModifiedMethodTakesRAndTheDuration) {
  auto dialog = Open(Record(RationalHydrograph::RATIONAL, 10, 10, 30));
  const int controls[] = {CDlgRunCompHydrographs::kRecessionId, CDlgRunCompHydrographs::kDurationId,
                          CDlgRunCompHydrographs::kRecessionLabelId,
                          CDlgRunCompHydrographs::kDurationLabelId};
  for (const int method : {1, 0, 2, 3, 4, 1}) {
    Choose(dialog.get(), CDlgRunCompHydrographs::kMethodListId, method);
    EXPECT_EQ(dialog->Record().m_hydroType, method);
    for (const int id : controls) {
      EXPECT_EQ(FindControl(dialog.get(), id)->isEnabled(), method == RationalHydrograph::MODIFIED)
          << method << " " << id;
    }
  }
}

TEST_F(DlgRunCompHydrographsTest, RZeroIsRefusedWithItsMessage) {
  auto dialog = Open(Record(RationalHydrograph::MODIFIED, 10, 20, 30));
  Activate(dialog.get());
  Type(dialog.get(), CDlgRunCompHydrographs::kRecessionId, "0");
  MessageCollector messages;
  PressOkExpectingNoOtherDialog(*dialog);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "R (Recession limb coefficient) must be more than 0 and at most 100.");
  EXPECT_TRUE(dialog->Record().GetRecords().empty());
}

// An R or a storm duration typed outside its range is refused naming the field; the field
// shows its value from before.
TEST_F(DlgRunCompHydrographsTest, ValuesOutsideTheirRangesAreRefused) {
  const struct {
    int id;
    int other;
    const char* typed;
    const char* message;
  } cases[] = {
      {CDlgRunCompHydrographs::kRecessionId, CDlgRunCompHydrographs::kDurationId, "-1",
       "R (Recession limb coefficient) must be more than 0 and at most 100."},
      {CDlgRunCompHydrographs::kRecessionId, CDlgRunCompHydrographs::kDurationId, "101",
       "R (Recession limb coefficient) must be more than 0 and at most 100."},
      {CDlgRunCompHydrographs::kDurationId, CDlgRunCompHydrographs::kRecessionId, "1e9",
       "Storm duration must be from 0 to 100000 min."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    auto dialog = Open(Record(RationalHydrograph::MODIFIED, 10, 20, 30));
    Activate(dialog.get());
    const std::string before = TextOf(dialog.get(), c.id);
    MessageCollector messages;
    Type(dialog.get(), c.id, c.typed);
    MoveFocusTo(dialog.get(), c.other);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, c.message);
    EXPECT_EQ(TextOf(dialog.get(), c.id), before);
  }
}

// Tc 12.6 with a storm of 10 min: the whole minute above Tc is offered, and taken.
TEST_F(DlgRunCompHydrographsTest, AShortStormOffersTheWholeMinuteAboveTc) {
  auto dialog = Open(Record(RationalHydrograph::MODIFIED, 12.6, 20, 30));
  Activate(dialog.get());
  Type(dialog.get(), CDlgRunCompHydrographs::kDurationId, "10");
  MessageCollector messages;
  PressOkExpectingNoOtherDialog(*dialog);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "The modified hydrograph method needs a storm at least as long as the time of "
            "concentration: the storm duration of 10.00 min is shorter than Tc of 12.60 min, so no "
            "hydrograph is built.");
  EXPECT_EQ(TextOf(dialog.get(), CDlgRunCompHydrographs::kDurationId), "13.00");
  EXPECT_EQ(dialog->Record().m_stormDuration, 13.0);
  // The minutes 0 ... 25, Tc at 12.6 min and the end at D + R Tc = 25.6 min: 28 ordinates.
  bool shown = false;
  AnswerNextDialog([&shown](QWidget* series) {
    auto* editor = qobject_cast<XYSeries::CDlgXYSeries*>(series);
    ASSERT_NE(editor, nullptr);
    shown = true;
    EXPECT_EQ(editor->GetSeries().GetNumPoints(), 28);
    IDFDialogTest::Click(series, XYSeries::CDlgXYSeries::kCancelId);
  });
  PressButton(*dialog, QDialogButtonBox::Ok);
  SettleEventLoop();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(DlgRunCompHydrographsTest, AUserDefinedHydrographIsTypedInTheSeriesEditor) {
  auto dialog = Open(Record(RationalHydrograph::USERDEFINED, 10, 10, 30));
  AnswerNextDialog([](QWidget* series) {
    auto* editor = qobject_cast<XYSeries::CDlgXYSeries*>(series);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(SeriesName(editor->GetSeries()), "Basin 2 - User Defined Hydrograph");
    EXPECT_FALSE(editor->GetSeries().IsViewOnly());
    SaveScreenshot(*series, "DlgRunCompHydrographs_user_series.png");
    IDFDialogTest::Click(series, XYSeries::CDlgXYSeries::kOkId);
  });
  PressButton(*dialog, QDialogButtonBox::Ok);
  SettleEventLoop();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(SeriesName(dialog->Record().GetSeries()), "Basin 2 - User Defined Hydrograph");
}

class DlgRunCompHydrographsUnitsTest : public ShellTest,
                                       public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    KorvaneProject::EKorvaneProject::SetUnits(GetParam());
  }
};

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, DlgRunCompHydrographsUnitsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SI" : "US"; });

// In either system of units a refused entry leaves the stored value exactly as it was,
// though the field shows it rounded.
TEST_P(DlgRunCompHydrographsUnitsTest, ARefusedEntryLeavesTheStoredValueExactly) {
  ERationalHydrograph hydrograph = Record(RationalHydrograph::MODIFIED, 10, 20.123456789, 30);
  hydrograph.m_recessionLimb = 1.123456789;
  auto dialog = Open(hydrograph);
  Activate(dialog.get());
  MessageCollector messages;
  Type(dialog.get(), CDlgRunCompHydrographs::kRecessionId, "-1");
  MoveFocusTo(dialog.get(), CDlgRunCompHydrographs::kDurationId);
  Type(dialog.get(), CDlgRunCompHydrographs::kDurationId, "1e9");
  MoveFocusTo(dialog.get(), CDlgRunCompHydrographs::kRecessionId);
  ASSERT_EQ(messages.Messages().size(), 2u);
  AnswerNextDialog(
      [](QWidget* series) { IDFDialogTest::Click(series, XYSeries::CDlgXYSeries::kCancelId); });
  PressButton(*dialog, QDialogButtonBox::Ok);
  SettleEventLoop();
  ASSERT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(dialog->Record().m_recessionLimb, 1.123456789);
  EXPECT_EQ(dialog->Record().m_stormDuration, 20.123456789);
}

// Tc 10 and Q 30: y = 3 i up to 10 min, then 30 - 3 (i - 10) down to 0 at 20 min.
TEST_P(DlgRunCompHydrographsUnitsTest, TheRationalMethodShowsItsTriangleViewOnly) {
  const bool si = GetParam();
  auto dialog = Open(Record(RationalHydrograph::RATIONAL, 10, 0, 30));
  SaveScreenshot(*dialog, si ? "DlgRunCompHydrographs_SI.png" : "DlgRunCompHydrographs_US.png");
  bool shown = false;
  AnswerNextDialog([&shown, si](QWidget* series) {
    auto* editor = qobject_cast<XYSeries::CDlgXYSeries*>(series);
    ASSERT_NE(editor, nullptr);
    shown = true;
    const XYSeries::EXYSeries& points = editor->GetSeries();
    EXPECT_TRUE(points.IsViewOnly());
    EXPECT_EQ(SeriesName(points), "Basin 2 - Rational Hydrograph Method");
    ASSERT_EQ(points.GetNumPoints(), 21);
    for (int i = 0; i <= 20; ++i) {
      EXPECT_EQ(points.GetXValue(i), i);
      EXPECT_NEAR(points.GetYValue(i), i <= 10 ? 3.0 * i : 30.0 - 3.0 * (i - 10), 1e-12) << i;
    }
    // The editor shows cms in SI.
    EXPECT_EQ(points.GetConvertUnits(), si);
    SaveScreenshot(*series, si ? "DlgRunCompHydrographs_series_SI.png"
                               : "DlgRunCompHydrographs_series_US.png");
    IDFDialogTest::Click(series, XYSeries::CDlgXYSeries::kOkId);
  });
  PressButton(*dialog, QDialogButtonBox::Ok);
  SettleEventLoop();
  EXPECT_TRUE(shown);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  ASSERT_EQ(dialog->Record().GetRecords().size(), 1u);
  EXPECT_EQ(dialog->Record().GetRecords()[0].m_numOrds, 21);
}

// A storm of 1e9 min would take more than 100000 ordinates; a time of concentration that
// is no number (a damaged file) makes none.
TEST_F(DlgRunCompHydrographsTest, ARefusedHydrographKeepsTheDialogOpen) {
  const struct {
    const char* what;
    ERationalHydrograph record;
    const char* duration;
    const char* message;
  } cases[] = {
      {"storm of 99999 min", Record(RationalHydrograph::MODIFIED, 10, 20, 30), "99999",
       "The hydrograph is too long: more than 100000 one-minute ordinates."},
      {"Tc no number",
       Record(RationalHydrograph::RATIONAL, std::numeric_limits<double>::quiet_NaN(), 20, 30),
       nullptr, "The hydrograph cannot be computed from these values."},
  };
  for (const auto& c : cases) {
    auto dialog = Open(c.record);
    if (c.duration != nullptr) {
      Activate(dialog.get());
      Type(dialog.get(), CDlgRunCompHydrographs::kDurationId, c.duration);
    }
    MessageCollector messages;
    PressOkExpectingNoOtherDialog(*dialog);
    ASSERT_EQ(messages.Messages().size(), 1u) << c.what;
    EXPECT_EQ(messages.Messages()[0].text, c.message) << c.what;
    EXPECT_TRUE(dialog->Record().GetRecords().empty()) << c.what;
  }
}

// The hydrograph's windows show their whole titles at their default sizes, at the
// application's font and at one 1.25 times as large: the series editor and the plot that
// its Plot button opens.
TEST_F(DlgRunCompHydrographsTest, TheHydrographWindowsShowTheirWholeTitles) {
  const QFont font = QApplication::font();
  for (const double scale : {1.0, 1.25}) {
    SCOPED_TRACE(scale);
    ScaleApplicationFont(font, scale);
    auto dialog = Open(Record(RationalHydrograph::RATIONAL, 10, 0, 30));
    bool shown = false;
    AnswerNextDialog([&shown, scale](QWidget* series) {
      shown = true;
      SettleEventLoop();
      EXPECT_EQ(series->windowTitle(), QStringLiteral("Basin 2 - Rational Hydrograph Method"));
      EXPECT_EQ(LayoutCheck::Problems(*series), std::vector<std::string>{});
      // A window manager draws the title bold and up to a fifth larger than the window's
      // font, beside an icon and three buttons of some 40 px each: the editor is wide
      // enough for that, so that no part of the series' name is cut.
      QFont titleFont = series->font();
      titleFont.setBold(true);
      titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
      EXPECT_GE(series->width(),
                QFontMetrics(titleFont).horizontalAdvance(series->windowTitle()) + 150);
      IDFDialogTest::Click(series, XYSeries::CDlgXYSeries::kPlotId);
      SettleEventLoop();
      ASSERT_EQ(ThePlotList().NumPlots(), 1);
      QWidget& window = *ThePlotList().Plots().back()->GetHwnd()->window();
      EXPECT_EQ(window.windowTitle(),
                QStringLiteral("Basin 2 - Rational Hydrograph Method - Right click for options"));
      QFont plotTitleFont = window.font();
      plotTitleFont.setBold(true);
      plotTitleFont.setPointSizeF(plotTitleFont.pointSizeF() * 1.2);
      EXPECT_GE(window.width(),
                QFontMetrics(plotTitleFont).horizontalAdvance(window.windowTitle()) + 150);
      EXPECT_EQ(LayoutCheck::Problems(window), std::vector<std::string>{});
      if (scale > 1.0) {
        SaveScreenshot(*series, "hydrograph_series_editor_125.png");
        SaveScreenshot(window, "hydrograph_plot_window_125.png");
      }
      window.close();
      SettleEventLoop();
      IDFDialogTest::Click(series, XYSeries::CDlgXYSeries::kOkId);
    });
    PressButton(*dialog, QDialogButtonBox::Ok);
    SettleEventLoop();
    EXPECT_TRUE(shown);
  }
  QApplication::setFont(font);
}

// The way the guide gives a rational hydrograph to a basin: its table's time and flow cells
// copied with Ctrl+C, the basin's inflow given as many points, and Ctrl+V in its first time
// cell. The triangle of 30 cfs at 10 min has 21 whole-number points, copied exactly.
TEST_F(DlgRunCompHydrographsTest, TheTableCopiedIntoABasinsInflowOfAsManyPointsGivesIt) {
  constexpr int kPoints = 21;
  auto dialog = Open(Record(RationalHydrograph::RATIONAL, 10, 0, 30));
  CopyTheTable(*dialog, kPoints);

  DetentionCalcs::EDetentionCalcs basin;
  AnswerNextDialog([](QWidget* inflow) { PasteIntoTheInflow(inflow, kPoints); });
  EXPECT_TRUE(EditXYSeries(basin.m_xyHydrograph));
  const XYSeries::EXYSeries& pasted = basin.m_xyHydrograph;
  ASSERT_EQ(pasted.GetNumPoints(), kPoints);
  for (int i = 0; i < kPoints; ++i) {
    EXPECT_EQ(pasted.GetXValue(i), i);
    EXPECT_EQ(pasted.GetYValue(i), i <= 10 ? 3.0 * i : 30.0 - 3.0 * (i - 10)) << i;
  }
}

// The triangle of 30 cfs whose Tc, 10.556 min, falls between minutes: 24 points, its peak at
// 10.556 min and its end at 21.112 min between them. Pasted through the basin dialog's
// "Define Inflow Hydrograph...", the basin routes it without a word, every drop of it: the
// water let out and the water left stored at the end hold the triangle's 30 x 10.556 x 60 =
// 19,000.8 ft^3 within 0.5 %.
TEST_F(DlgRunCompHydrographsTest, ATriangleOfTcBetweenMinutesPastedIntoABasinIsRouted) {
  constexpr int kPoints = 24;
  auto dialog = Open(Record(RationalHydrograph::RATIONAL, 10.556, 0, 30));
  CopyTheTable(*dialog, kPoints);

  // A basin of known volumes, 0 to 1 ac-ft over 0 to 2 ft, letting out 0 to 100 cfs.
  const int index = KorvaneProject::EKorvaneProject::AddCalc(ZovCalcs::DETENTION);
  auto* basin = KorvaneProject::EKorvaneProject::GetCalc<DetentionCalcs::EDetentionCalcs>(
      index, ZovCalcs::DETENTION);
  ASSERT_NE(basin, nullptr);
  basin->m_storageCap.m_storageType = StorageCapCalcs::kKnownVolume;
  basin->m_storageCap.m_xyVolume.SetXValues({0.0, 1.0, 2.0});
  basin->m_storageCap.m_xyVolume.SetYValues({0.0, 0.5, 1.0});
  ASSERT_TRUE(basin->m_storageCap.Compute());
  auto known = std::make_unique<DischargeCalcs::EKnownDischarge>();
  known->m_xyKnownDischarge.SetXValues({0.0, 1.0, 2.0});
  known->m_xyKnownDischarge.SetYValues({0.0, 50.0, 100.0});
  basin->m_discharge.AppendCalc(std::move(known));
  basin->SyncDischargeElevations();
  basin->m_discharge.ComputeData();

  MessageCollector messages;
  AnswerNextDialog([](QWidget* basinDialog) {
    constexpr int kDefineInflow = DetentionDlg::CDlgDetentionCalculations::kDefineInflowId;
    ASSERT_TRUE(FindControl(basinDialog, kDefineInflow)->isEnabled());
    AnswerNextDialog([](QWidget* inflow) { PasteIntoTheInflow(inflow, kPoints); });
    IDFDialogTest::Click(basinDialog, kDefineInflow);
    SaveScreenshot(*basinDialog, "detention_dialog_rational_corners.png");
    PressButton(*basinDialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditDetentionCalc(index));
  EXPECT_TRUE(messages.Messages().empty());
  const XYSeries::EXYSeries& inflow = basin->m_xyHydrograph;
  ASSERT_EQ(inflow.GetNumPoints(), kPoints);
  EXPECT_NEAR(inflow.GetXValue(11), 10.556, 0.005);
  EXPECT_NEAR(inflow.GetYValue(11), 30.0, 1e-9);
  EXPECT_NEAR(inflow.GetXValue(kPoints - 1), 21.112, 0.005);

  ASSERT_TRUE(basin->RouteHydrograph(false)) << basin->RouteFailure();
  const XYSeries::EXYSeries& routed = basin->m_xyRoutedHydrograph;
  const int last = routed.GetNumPoints() - 1;
  ASSERT_GT(last, kPoints);
  double letOut = 0.0;  // ft^3
  for (int i = 1; i <= last; ++i) {
    letOut += 0.5 * (routed.GetYValue(i - 1) + routed.GetYValue(i)) *
              (routed.GetXValue(i) - routed.GetXValue(i - 1)) * 60.0;
  }
  const double left = basin->m_xyDetStorageCurve.GetYValue(last) * 43560.1742405;  // ft^3
  const double triangle = 30.0 * 10.556 * 60.0;                                    // ft^3
  EXPECT_NEAR(letOut + left, triangle, 0.005 * triangle);
  EXPECT_TRUE(messages.Messages().empty());
}

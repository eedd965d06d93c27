/*
 * Drives the filter design dialog through its own widgets and checks the layer list, the grid, the
 * gradation plot and the edited set against worked soil and layer cases. SetWithSoil and
 * AddLayerOnSoil build a set, FilterDialog opens a dialog on it, and its methods find grid rows by
 * caption, enter values and let the event loop settle before the test reads what changed. Edits
 * land in the dialog's working copy; the tests that go through EditEmbeddedFilterCalc check when
 * they reach the caller's set. Project units and the plot list are global, so units are set before
 * a dialog is built and plots are deleted after use.
 */
#include "calcs/protection/ui/DlgFilter.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/protection/RiprapCalcs.h"
#include "core/KorvaneProject.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using RiprapCalcs::FilterCalcs::EFilterBaseCalcs;
using RiprapCalcs::FilterCalcs::EFilterCalcs;
using RiprapCalcs::FilterCalcs::EGeotextileCalcs;
using RiprapDlg::FilterDlg::CDlgFilter;
using Page = CDlgFilter::Page;

namespace {

using Curve = std::vector<std::pair<double, double>>;

// The gradations of the filter engine's granular case (sizes in inches).
const Curve kBaseSoil = {{0.0004, 10}, {0.002, 30}, {0.004, 60}, {0.008, 90}};
// Uniformity is D60 / D10 = 0.05 / 0.01 = 5. D50 lies two thirds of the way from the 30 % to the
// 60 % point: 0.03 + 2/3 x 0.02 = 0.043333 in.
const Curve kFilter = {{0.01, 10}, {0.03, 30}, {0.05, 60}, {0.08, 90}};

void SetCurve(EFilterBaseCalcs& item, const Curve& points) {
  XYSeries::EXYSeries& curve = item.GradationCurve();
  // Points are appended below, so without the clear a curve that already had points would keep
  // them ahead of the new ones.
  curve.Clear();
  for (const auto& [size, percent] : points) {
    curve.AddPoint(size, percent, "");
  }
}

// A set whose soil is complete (the engine's base soil, 0.001 in/s).
EFilterCalcs SetWithSoil() {
  EFilterCalcs set;
  // This soil has D60 / D10 = 0.004 / 0.0004 = 10 and D50 = 0.002 + 2/3 x 0.002 = 0.0033333 in,
  // the two values that the expected filter limits in the tests are worked from.
  SetCurve(set.Soil(), kBaseSoil);
  set.Soil().m_conductivity = 0.001;
  return set;
}

// Appends a layer named as the dialog names it, resting on the soil.
EFilterBaseCalcs& AddLayerOnSoil(EFilterCalcs& set, int type, const std::string& name) {
  EFilterBaseCalcs& layer = set.AddLayer(type);
  layer.SetName(name);
  // An item's m_index depends on how many layers the set has, so the items are renumbered before
  // the soil's index is read as the base id. LinkLayers then has to follow, to bring the m_base
  // pointers in line with the ids.
  set.RenumberItems();
  layer.m_baseId = set.Soil().m_index;
  set.LinkLayers();
  return layer;
}

// The written text stands for the state of the whole set, so two states can be compared as
// strings. Whatever WriteToFile leaves out is not compared.
std::string Written(EFilterCalcs& set) {
  TestSupport::ScratchFile file;
  EXPECT_TRUE(set.WriteToFile(file.get()));
  return file.Contents();
}

// Drives an open filter dialog as the user does.
class FilterDialog {
 public:
  // The argument may be a temporary, as in the tests of a new analysis, so a test reads the edits
  // from WorkingCopy() and not from the set it passed in. The event loop settles once here so that
  // the opening page is complete before the first check.
  explicit FilterDialog(const EFilterCalcs& set) : m_dialog(set) {
    m_dialog.show();
    SettleEventLoop();
  }

  CDlgFilter& Dialog() { return m_dialog; }
  // The control is looked up by its id on each call and no pointer is kept. The dialog must have a
  // control of that id and widget class, since the result is dereferenced at once.
  CSpreadSheetTavik& Grid() {
    return *qobject_cast<CSpreadSheetTavik*>(FindControl(&m_dialog, CDlgFilter::kGridId));
  }
  QTreeWidget& List() {
    return *qobject_cast<QTreeWidget*>(FindControl(&m_dialog, CDlgFilter::kListId));
  }
  QPushButton& Button(int id) { return *qobject_cast<QPushButton*>(FindControl(&m_dialog, id)); }
  void Click(int id) {
    Button(id).click();
    SettleEventLoop();
  }

  // The list's text of the row and column; empty beyond the list.
  std::string ListText(int row, int column) {
    QTreeWidgetItem* item = List().topLevelItem(row);
    return item == nullptr ? std::string() : item->text(column).toStdString();
  }
  int SelectedListRow() { return List().indexOfTopLevelItem(List().currentItem()); }
  void Select(int row) {
    List().setCurrentItem(List().topLevelItem(row));
    SettleEventLoop();
  }

  // The grid row whose caption is the text; -1 when the page has none.
  int RowOf(const std::string& caption) {
    // The search starts below row 0 and the first match wins, so a caption that occurs twice on a
    // page, such as "  D50" on a riprap page with a class, gives the upper row. The match is
    // exact: the two leading spaces of a field's caption belong to it.
    for (int row = 1; row < Grid().GetRowCount(); ++row) {
      if (Grid().GetItemText(row, 0) == caption) {
        return row;
      }
    }
    return -1;
  }
  bool HasRow(const std::string& caption) { return RowOf(caption) >= 0; }
  std::string Shown(const std::string& caption, int column = 1) {
    const int row = RowOf(caption);
    // A missing caption is recorded with EXPECT and answered with an empty text, because the
    // ASSERT macros return without a value and cannot be used in a function that returns one.
    EXPECT_GE(row, 0) << caption;
    return row < 0 ? std::string() : Grid().GetItemText(row, column);
  }
  QColor Background(const std::string& caption) {
    const int row = RowOf(caption);
    EXPECT_GE(row, 0) << caption;
    return row < 0 ? QColor() : Grid().item(row, 0)->background().color();
  }
  std::vector<std::string> Options(const std::string& caption) {
    // The cast succeeds for a choice cell alone; another kind of cell records a failure and gives
    // an empty list.
    const auto* cell = dynamic_cast<const CGridCellCombo*>(Grid().GetCell(RowOf(caption), 1));
    EXPECT_NE(cell, nullptr) << caption;
    return cell == nullptr ? std::vector<std::string>() : cell->GetOptions();
  }

  // Types the text into the value cell of the row and ends the edit with the key.
  void Type(const std::string& caption, const char* text, Qt::Key key = Qt::Key_Return) {
    QWidget* editor = OpenEditor(caption);
    auto* line = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(line, nullptr) << caption;
    // The text replaces what the cell showed instead of being added to it. The edit is still open
    // at this point; the key that follows ends it, and Return and Tab may leave the focus on
    // different rows.
    line->setText(QString::fromUtf8(text));
    QTest::keyClick(line, key);
    SettleEventLoop();
  }
  // Picks the option of the choice cell of the row.
  void Choose(const std::string& caption, const char* option) {
    auto* combo = qobject_cast<QComboBox*>(OpenEditor(caption));
    ASSERT_NE(combo, nullptr) << caption;
    // The option must match an entry of the list exactly: findText gives -1 for an unknown text,
    // and index -1 leaves the combo box without a pick.
    combo->setCurrentIndex(combo->findText(QString::fromUtf8(option)));
    QTest::keyClick(combo, Qt::Key_Return);
    SettleEventLoop();
  }

 private:
  QWidget* OpenEditor(const std::string& caption) {
    const int row = RowOf(caption);
    EXPECT_GE(row, 0) << caption;
    if (row < 0) {
      return nullptr;
    }
    Grid().setCurrentCell(row, 1);
    Grid().editItem(Grid().item(row, 1));
    // Qt treats an open editor as the widget of its index, so this returns the editor that
    // editItem has just opened. It is null when the cell opened none, which the ASSERT_NE in Type
    // and Choose reports.
    return Grid().indexWidget(Grid().model()->index(row, 1));
  }

  CDlgFilter m_dialog;
};

class DlgFilterTest : public ShellTest {};

}  // namespace

TEST_F(DlgFilterTest, ANewAnalysisOpensOnTheSoilPage) {
  // The braces matter: with parentheses around EFilterCalcs() this line would declare a function
  // instead of opening a dialog.
  FilterDialog dialog{EFilterCalcs()};
  EXPECT_EQ(dialog.Dialog().windowTitle(), QStringLiteral("Granular/Geotextile Filter Design"));
  EXPECT_EQ(dialog.Dialog().CurrentPage(), Page::kSoil);
  EXPECT_EQ(dialog.List().topLevelItemCount(), 2);
  EXPECT_EQ(dialog.ListText(0, 0), "Riprap");
  EXPECT_EQ(dialog.ListText(0, 1), "Finer Layer: Soil");
  EXPECT_EQ(dialog.ListText(0, 2), "Required Data Entry: Incomplete");
  EXPECT_EQ(dialog.ListText(1, 0), "Soil");
  EXPECT_EQ(dialog.ListText(1, 2), " Start Here-- incomplete");
  EXPECT_EQ(dialog.SelectedListRow(), 1);
  // The soil cannot be deleted. The button becomes available when a filter layer is selected,
  // which the next test checks.
  EXPECT_FALSE(dialog.Button(CDlgFilter::kDeleteId).isEnabled());
  EXPECT_EQ(dialog.Shown("  Hydraulic Conductivity", 2), "in/s");
  EXPECT_TRUE(dialog.HasRow("Results will be shown when all the input is entered"));
  EXPECT_FALSE(dialog.HasRow("  Plasticity Index"));
  // The define-PI box shows the plasticity index row.
  emit dialog.Grid().cellButtonPressed(dialog.RowOf("  Define Plasticity Index"), 1);
  SettleEventLoop();
  EXPECT_TRUE(dialog.HasRow("  Plasticity Index"));
  EXPECT_TRUE(dialog.Dialog().WorkingCopy().Soil().m_definePI);
  SaveScreenshot(dialog.Dialog(), "filter_soil_start.png");
}

TEST_F(DlgFilterTest, LayersAreListedFromTheTopAndNeverOfferedAsTheirOwnBase) {
  FilterDialog dialog(SetWithSoil());
  // A complete soil opens on the riprap.
  EXPECT_EQ(dialog.SelectedListRow(), 0);
  // Each new layer goes on top in the list, while Layers() holds them in the order added. After
  // two clicks list row 1 is Layers()[1] and row 2 is Layers()[0].
  dialog.Click(CDlgFilter::kAddGranularId);
  dialog.Click(CDlgFilter::kAddGranularId);
  ASSERT_EQ(dialog.List().topLevelItemCount(), 4);
  EXPECT_EQ(dialog.ListText(1, 0), "Granular Filter 2");
  EXPECT_EQ(dialog.ListText(2, 0), "Granular Filter 1");
  // A new layer starts out resting on the soil, not on the layer added before it, so both filters
  // name the soil until a test picks another base.
  EXPECT_EQ(dialog.ListText(1, 1), "Finer Layer: Soil");
  EXPECT_EQ(dialog.ListText(2, 1), "Finer Layer: Soil");
  EXPECT_EQ(dialog.ListText(1, 2), "Required Data Entry: Incomplete");
  EXPECT_EQ(dialog.ListText(0, 1), "Finer Layer: Soil");

  dialog.Select(1);
  EXPECT_EQ(dialog.Dialog().CurrentPage(), Page::kGranular);
  EXPECT_TRUE(dialog.Button(CDlgFilter::kDeleteId).isEnabled());
  EXPECT_EQ(dialog.Options("  Fine Soil Type"),
            (std::vector<std::string>{"Granular Filter 1", "Soil"}));
  EXPECT_EQ(dialog.Shown("  Fine Soil Type"), "Soil");
  dialog.Choose("  Fine Soil Type", "Granular Filter 1");
  EXPECT_EQ(dialog.ListText(1, 1), "Finer Layer: Granular Filter 1");
  const EFilterCalcs& set = dialog.Dialog().WorkingCopy();
  // The pick has to change both forms of the link: the pointer the design works with and the id.
  // With two layers in the set, the lower one has id 2.
  EXPECT_EQ(set.Layers()[1]->m_base, set.Layers()[0].get());
  EXPECT_EQ(set.Layers()[1]->m_baseId, 2);

  dialog.Select(2);
  // The list leaves out the layer itself and nothing else: Granular Filter 2 is still offered here
  // although it now rests on this layer.
  EXPECT_EQ(dialog.Options("  Fine Soil Type"),
            (std::vector<std::string>{"Granular Filter 2", "Soil"}));
  EXPECT_EQ(dialog.Shown("  Fine Soil Type"), "Soil");
}

// The engine's granular case: Cu 5, D50 0.043333 in, A50 20.4 over a soil D50 of
// 0.0033333 in gives 0.068 in; 0.01 / 0.001 in/s = 10 passes, 0.00999 does not.
TEST_F(DlgFilterTest, TheGranularPageShowsTheDesignWithItsVerdicts) {
  EFilterCalcs set = SetWithSoil();
  EFilterBaseCalcs& layer = AddLayerOnSoil(set, EFilterBaseCalcs::GRANULAR, "Sand");
  SetCurve(layer, kFilter);
  layer.m_conductivity = 0.01;
  FilterDialog dialog(set);
  dialog.Select(1);
  ASSERT_EQ(dialog.Dialog().CurrentPage(), Page::kGranular);
  EXPECT_FALSE(dialog.Dialog().InRiprapMode());
  EXPECT_EQ(dialog.Shown("  Coefficient of Uniformity"), "5.0000");
  EXPECT_EQ(dialog.Shown("  D50"), "0.043333");
  // Column 1 holds a row's value, column 2 its unit and column 3 a note.
  EXPECT_EQ(dialog.Shown("  D50", 2), "in");
  EXPECT_EQ(dialog.Shown("  Maximum D50"), "0.068000");
  EXPECT_EQ(dialog.Shown("  Maximum A50"), "20.4000");
  EXPECT_EQ(dialog.Shown("  Maximum A50", 2), "D50/D50 base");
  EXPECT_EQ(dialog.Background("Filter D50 is Suitable"), QColor(50, 150, 50));
  EXPECT_EQ(dialog.Shown("  Conductivity Ratio"), "10.000");
  EXPECT_EQ(dialog.Background("Filter Conductivity is Suitable"), QColor(50, 150, 50));
  EXPECT_EQ(dialog.Shown("  D50", 3),
            "Thickness of granular filters should be no less than 4\" and no greater than 8\"");
  EXPECT_EQ(dialog.ListText(1, 2), "Filter Suitability: Filter is Suitable");

  // The ratio becomes 0.00999 / 0.001 = 9.99, just under the limit of 10, so the verdict has to
  // flip within the same open dialog.
  dialog.Type("  Hydraulic Conductivity", "0.00999");
  EXPECT_EQ(dialog.Shown("  Hydraulic Conductivity"), "0.009990000");
  EXPECT_EQ(dialog.Shown("  Conductivity Ratio"), "9.990");
  // A verdict is the caption of its row, so a changed verdict shows as one caption gone and
  // another in its place.
  EXPECT_FALSE(dialog.HasRow("Filter Conductivity is Suitable"));
  EXPECT_EQ(dialog.Background("Filter Conductivity is NOT Suitable"), QColor(200, 5, 5));
  EXPECT_EQ(dialog.Grid()
                .item(dialog.RowOf("Filter Conductivity is NOT Suitable"), 0)
                ->foreground()
                .color(),
            QColor(255, 255, 255));
  // Enter moves on to the next row.
  EXPECT_EQ(dialog.Grid().GetFocusRow(), dialog.RowOf("  Hydraulic Conductivity") + 1);
  SaveScreenshot(dialog.Dialog(), "filter_granular_pass_fail.png");

  // A negative value is refused naming the field and its range, and the conductivity
  // stays; a focus change keeps the edited row.
  TestSupport::MessageCollector messages;
  dialog.Type("  Hydraulic Conductivity", "-3", Qt::Key_Tab);
  // Runs what the focus change may still have queued, so that the checks below see the final focus
  // row and the full count of messages.
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog.Dialog().WorkingCopy().Layers()[0]->m_conductivity, 0.00999);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "Hydraulic conductivity must be from 0 to 10000 in/s.");
  EXPECT_EQ(dialog.Grid().GetFocusRow(), dialog.RowOf("  Hydraulic Conductivity"));
}

TEST_F(DlgFilterTest, ConductivityTypedInSIIsStoredInInchesPerSecond) {
  // The units belong to the project, not to the dialog, so they are switched before the dialog is
  // built and fills its unit column.
  EKorvaneProject::SetUnits(true);
  FilterDialog dialog{EFilterCalcs()};
  EXPECT_EQ(dialog.Shown("  Hydraulic Conductivity", 2), "cm/s");
  EXPECT_EQ(dialog.Shown("  Undrained Shear Strength", 2), "kPa");
  dialog.Type("  Hydraulic Conductivity", "1");
  // 1 cm/s is 1 / 2.54 = 0.3937 in/s. The stored value is in inches whatever the project units,
  // and the grid converts it back to 1 for display.
  EXPECT_NEAR(dialog.Dialog().WorkingCopy().Soil().m_conductivity, 1.0 / 2.54, 1e-15);
  EXPECT_EQ(dialog.Shown("  Hydraulic Conductivity"), "1.000000000");
}

TEST_F(DlgFilterTest, AGeotextileSwitchedToWaveAttackShowsNewLimitsAtOnce) {
  EFilterCalcs set = SetWithSoil();
  auto& geotextile =
      static_cast<EGeotextileCalcs&>(AddLayerOnSoil(set, EFilterBaseCalcs::GEOTEXTILE, "Nonwoven"));
  // The opening of 0.005 in is chosen to lie between the two upper limits, 0.008 in for an open
  // channel and 0.003333 in for wave attack, so that changing the flow type alone turns the
  // verdict round.
  geotextile.m_openingSize = 0.005;
  geotextile.m_conductivity = 0.1;
  FilterDialog dialog(set);
  dialog.Select(1);
  ASSERT_EQ(dialog.Dialog().CurrentPage(), Page::kGeotextile);
  // Soil Cu 10 > 5: 0 < O95 < min(2.5 x 0.0033333, D90 0.008) in.
  EXPECT_EQ(dialog.Shown("  Coefficient of Uniformity"), "10.0000");
  EXPECT_EQ(dialog.Shown("  D30"), "0.002000");
  EXPECT_EQ(dialog.Shown("  D90"), "0.008000");
  // 2.5 x 0.0033333 = 0.008333 in is larger than the D90 of 0.008 in, so D90 governs.
  EXPECT_EQ(dialog.Shown("  Maximum O95"), "0.008000");
  EXPECT_EQ(dialog.Shown("  Minimum O95"), "0.000000");
  EXPECT_TRUE(dialog.HasRow("Filter opening size is Suitable"));
  EXPECT_EQ(dialog.Shown("  Conductivity Ratio"), "100.000");
  EXPECT_EQ(dialog.Shown("  Flow Type"), "open channel");
  dialog.Choose("  Flow Type", "wave attack");
  // Wave attack: O95 below the soil's D50.
  EXPECT_EQ(dialog.Shown("  Maximum O95"), "0.003333");
  EXPECT_EQ(dialog.Background("Filter opening size is NOT Suitable"), QColor(200, 5, 5));
  EXPECT_EQ(dialog.Dialog().WorkingCopy().Layers()[0]->GetType(), EFilterBaseCalcs::GEOTEXTILE);
  EXPECT_EQ(
      static_cast<const EGeotextileCalcs&>(*dialog.Dialog().WorkingCopy().Layers()[0]).m_flowType,
      EGeotextileCalcs::WAVE_ATTACK);
  SaveScreenshot(dialog.Dialog(), "filter_geotextile.png");
}

TEST_F(DlgFilterTest, DeletingTheLayerUnderTheRiprapPutsWhatRestedOnItOnTheSoil) {
  EFilterCalcs set = SetWithSoil();
  EFilterBaseCalcs& lower = AddLayerOnSoil(set, EFilterBaseCalcs::GRANULAR, "Gravel");
  EFilterBaseCalcs& upper = AddLayerOnSoil(set, EFilterBaseCalcs::GEOTEXTILE, "Woven");
  // The reference to the lower layer is still good after a second layer was added, because the set
  // holds its layers through pointers. AddLayerOnSoil put both on the soil; from here the
  // geotextile and the riprap both rest on the gravel, so one deletion has two links to move.
  upper.m_baseId = lower.m_index;
  set.Riprap().m_baseId = lower.m_index;
  // Needed after base ids are written by hand; otherwise the m_base pointers would still lead to
  // the soil.
  set.LinkLayers();
  FilterDialog dialog(set);
  EXPECT_EQ(dialog.ListText(0, 1), "Finer Layer: Gravel");
  EXPECT_EQ(dialog.ListText(1, 1), "Finer Layer: Gravel");
  // Row 2 is the gravel: the riprap is row 0 and the geotextile, added later, lies above the
  // gravel in row 1.
  dialog.Select(2);
  dialog.Click(CDlgFilter::kDeleteId);
  ASSERT_EQ(dialog.List().topLevelItemCount(), 3);
  EXPECT_EQ(dialog.ListText(0, 1), "Finer Layer: Soil");
  EXPECT_EQ(dialog.ListText(1, 0), "Woven");
  EXPECT_EQ(dialog.ListText(1, 1), "Finer Layer: Soil");
  const EFilterCalcs& edited = dialog.Dialog().WorkingCopy();
  ASSERT_EQ(edited.Layers().size(), 1u);
  // Ids follow the position in the set, so they are renumbered when a layer goes. With one layer
  // left, 2 is the id of the soil, as the list texts above confirm.
  EXPECT_EQ(edited.Riprap().m_baseId, 2);
  EXPECT_EQ(edited.Layers()[0]->m_baseId, 2);
}

TEST_F(DlgFilterTest, TheRiprapPageFollowsWhatTheRiprapRestsOn) {
  EFilterCalcs set = SetWithSoil();
  set.m_selectedRiprapClass = 1;
  {
    // The inner scope closes this dialog before the set gets its geotextile. Here the riprap rests
    // directly on the soil, which is what riprap mode stands for: the limits are shown without
    // conductivity rows or a class name.
    FilterDialog dialog(set);
    ASSERT_EQ(dialog.Dialog().CurrentPage(), Page::kRiprap);
    EXPECT_TRUE(dialog.Dialog().InRiprapMode());
    EXPECT_FALSE(dialog.HasRow("  Hydraulic Conductivity"));
    EXPECT_FALSE(dialog.HasRow("  Conductivity Ratio"));
    EXPECT_TRUE(dialog.HasRow("  Maximum D50"));
    EXPECT_FALSE(dialog.HasRow("  Riprap Class Name"));
  }
  auto& geotextile =
      static_cast<EGeotextileCalcs&>(AddLayerOnSoil(set, EFilterBaseCalcs::GEOTEXTILE, "Woven"));
  geotextile.m_openingSize = 0.005;
  geotextile.m_conductivity = 0.1;
  // With a layer between riprap and soil the dialog leaves riprap mode, and the page shows the
  // selected class instead.
  set.Riprap().m_baseId = geotextile.m_index;
  set.LinkLayers();
  FilterDialog dialog(set);
  ASSERT_EQ(dialog.Dialog().CurrentPage(), Page::kRiprap);
  EXPECT_FALSE(dialog.Dialog().InRiprapMode());
  // The selected class is an index from 0, so 1 is the second class of the profile.
  EXPECT_EQ(dialog.Shown("  Riprap Class Name"), "CLASS II");
  EXPECT_EQ(dialog.Shown("  Fine Soil Type"), "Woven");
  // The riprap's curve is the class's average gradation.
  const Profiles::ERiprapClass riprapClass =
      ProfileDatabase::GetCurrentProfile().m_riprapClasses[1];
  std::vector<double> sizes;
  std::vector<double> percents;
  riprapClass.GetAverageGradation(sizes, percents);
  const XYSeries::EXYSeries curve = dialog.Dialog().WorkingCopy().Riprap().GetGradationCurve();
  // GetXValues fills a vector that already has its size, so the number of points is taken from the
  // curve first.
  std::vector<double> curveSizes(static_cast<std::size_t>(curve.GetNumPoints()));
  curve.GetXValues(curveSizes);
  EXPECT_EQ(curveSizes, sizes);
  // The class's own D50 row comes first; D10 is the riprap's alone.
  char d10[32];
  // Six decimals, as the grid writes grain sizes, so that the texts can be compared directly.
  std::snprintf(d10, sizeof d10, "%.6f", dialog.Dialog().WorkingCopy().Riprap().GetD10());
  EXPECT_GT(dialog.Dialog().WorkingCopy().Riprap().GetD10(), 0.0);
  EXPECT_EQ(dialog.Shown("  D10"), d10);
  EXPECT_TRUE(dialog.HasRow("  D60"));
  SaveScreenshot(dialog.Dialog(), "filter_riprap_on_geotextile.png");
}

TEST_F(DlgFilterTest, AClassOutsideTheProfileLeavesTheRiprapCurve) {
  EFilterCalcs set = SetWithSoil();
  // Index 99 matches no class, so nothing may replace this curve. Its D50 of 0.043333 in is what
  // the page must show at the end, and with no class rows above it, the first "  D50" row is the
  // curve's own.
  SetCurve(set.Riprap(), kFilter);
  set.m_selectedRiprapClass = 99;
  auto& geotextile =
      static_cast<EGeotextileCalcs&>(AddLayerOnSoil(set, EFilterBaseCalcs::GEOTEXTILE, "Woven"));
  set.Riprap().m_baseId = geotextile.m_index;
  set.LinkLayers();
  FilterDialog dialog(set);
  ASSERT_EQ(dialog.Dialog().CurrentPage(), Page::kRiprap);
  EXPECT_FALSE(dialog.HasRow("  Riprap Class Name"));
  EXPECT_EQ(dialog.Shown("  D50"), "0.043333");
}

TEST_F(DlgFilterTest, ThePlotShowsTheGranularCurvesInTheProjectUnits) {
  EFilterCalcs set = SetWithSoil();
  SetCurve(AddLayerOnSoil(set, EFilterBaseCalcs::GRANULAR, "Sand"), kFilter);
  AddLayerOnSoil(set, EFilterBaseCalcs::GEOTEXTILE, "Woven");
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si);
    // Set before the dialog opens, so that each pass plots the same set in other units. The sizes
    // in the set stay in inches.
    EKorvaneProject::SetUnits(si);
    FilterDialog dialog(set);
    dialog.Click(CDlgFilter::kPlotId);
    ASSERT_GT(ThePlotList().NumPlots(), 0);
    EPlot& plot = *ThePlotList().Plots().back();
    EXPECT_EQ(plot.GetMainTitle(), "Gradation Curves");
    EXPECT_EQ(plot.GetXAxisTitle(), si ? "Grain Size in millimeters" : "Grain Size in inches");
    std::vector<std::string> names;
    plot.GetCurveNames(names);
    // The curves run from the top of the set down. The geotextile has no gradation and adds no
    // curve, so index 1 is the sand and index 2 the soil in the data below.
    EXPECT_EQ(names, (std::vector<std::string>{"Riprap Gradation Curve", "Sand Gradation Curve",
                                               "Soil Gradation Curve"}));
    int scale = 0;
    plot.GetProperty(PlotProperty::kXScale, scale);
    EXPECT_EQ(scale, PlotProperty::kLogScale);
    // Starting from -1 makes the check of the lower limit mean something: a property that was
    // never set could not pass for the expected 0.
    double low = -1.0;
    double high = -1.0;
    plot.GetProperty(PlotProperty::kYRangeMin, low);
    plot.GetProperty(PlotProperty::kYRangeMax, high);
    EXPECT_EQ(low, 0.0);
    EXPECT_EQ(high, 100.0);
    std::vector<std::vector<double>> x;
    std::vector<std::vector<double>> y;
    plot.GetPlotData(x, y);
    ASSERT_EQ(x.size(), 3u);
    // In SI the soil's first size is 0.0004 x 25.4 = 0.01016 mm and the sand's last is 0.08 x 25.4
    // = 2.032 mm. The percentages are the same in both passes.
    EXPECT_NEAR(x[2][0], si ? 0.0004 * 25.4 : 0.0004, 1e-12);
    EXPECT_NEAR(x[1][3], si ? 0.08 * 25.4 : 0.08, 1e-12);
    EXPECT_EQ(y[1][3], 90.0);
    if (!si) {
      SaveScreenshot(*plot.GetHwnd()->window(), "filter_gradation_plot.png");
    }
    // The plot list is global and outlasts the dialog, so the plots are removed before the next
    // pass or test looks at the list.
    ThePlotList().DeletePlots("Plots All");
  }
}

TEST_F(DlgFilterTest, ASizeOfZeroIsLeftOutAndReportedOnce) {
  EFilterCalcs set = SetWithSoil();
  // A zero size has no place on a logarithmic axis. The soil and the sand each get one, so that a
  // message per curve would show up as two.
  set.Soil().GradationCurve().SetXValue(0, 0.0);
  SetCurve(AddLayerOnSoil(set, EFilterBaseCalcs::GRANULAR, "Sand"),
           {{0.0, 5}, {0.03, 30}, {0.05, 60}, {0.08, 90}});
  FilterDialog dialog(set);
  // The collector is created after the dialog, so it counts what the plot button reports and not
  // what opening the dialog may have said.
  TestSupport::MessageCollector messages;
  dialog.Click(CDlgFilter::kPlotId);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Data contains an x value of zero.  The data can not be plotted on a log-linear "
            "scale.");
  std::vector<std::vector<double>> x;
  std::vector<std::vector<double>> y;
  ThePlotList().Plots().back()->GetPlotData(x, y);
  ASSERT_EQ(x.size(), 3u);
  // The point is marked as having no value rather than removed, so the points after it keep their
  // index: the soil's second size is still at 1.
  EXPECT_EQ(x[2][0], PlotProperty::kNoValue);
  EXPECT_EQ(x[2][1], 0.002);
  ThePlotList().DeletePlots("Plots All");
}

TEST_F(DlgFilterTest, CancelLeavesTheSetAsItWasAndOkWritesItBack) {
  EFilterCalcs set = SetWithSoil();
  SetCurve(AddLayerOnSoil(set, EFilterBaseCalcs::GRANULAR, "Sand"), kFilter);
  AddLayerOnSoil(set, EFilterBaseCalcs::GEOTEXTILE, "Woven");
  const std::string before = Written(set);
  // The same edits serve both endings. They add a layer, delete the sand and change the soil, so
  // Cancel has an addition, a deletion and a value to discard.
  const auto edit = [](QWidget* widget) {
    auto* dialog = static_cast<CDlgFilter*>(widget);
    auto* add = qobject_cast<QPushButton*>(FindControl(dialog, CDlgFilter::kAddGranularId));
    add->click();
    auto* list = qobject_cast<QTreeWidget*>(FindControl(dialog, CDlgFilter::kListId));
    // After the addition the list reads riprap, Granular Filter 3, Woven, Sand, Soil, so row 3 is
    // the sand.
    list->setCurrentItem(list->topLevelItem(3));
    qobject_cast<QPushButton*>(FindControl(dialog, CDlgFilter::kDeleteId))->click();
    // The soil is the last row whatever the number of layers, so its row is taken from the count,
    // which the deletion has just changed.
    list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
    SettleEventLoop();
    auto* grid = qobject_cast<CSpreadSheetTavik*>(FindControl(dialog, CDlgFilter::kGridId));
    // Row 4 of the soil page is the hydraulic conductivity, as the stored value shows after OK.
    TypeInGridCell(*grid, 4, 1, "0.123456789");
  };
  // The answer is set up before the dialog is opened, because EditEmbeddedFilterCalc returns its
  // result after the dialog has closed, and nothing in this test could act in between.
  AnswerNextDialog([&edit](QWidget* dialog) {
    edit(dialog);
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditEmbeddedFilterCalc(set));
  EXPECT_EQ(Written(set), before);

  AnswerNextDialog([&edit](QWidget* dialog) {
    edit(dialog);
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditEmbeddedFilterCalc(set));
  EXPECT_EQ(set.Soil().m_conductivity, 0.123456789);
  ASSERT_EQ(set.Layers().size(), 2u);
  // With the sand gone, Woven moves down to index 0. The added layer keeps the number 3 it got as
  // the third layer of the set.
  EXPECT_EQ(set.Layers()[0]->GetName(), "Woven");
  EXPECT_EQ(set.Layers()[1]->GetName(), "Granular Filter 3");
  // Compares addresses: the layer must point at the soil of the caller's set, not at that of the
  // dialog's working copy, which is gone by now.
  EXPECT_EQ(set.Layers()[0]->m_base, &set.Soil());
}

// "open_dlg" kind 1 opens the filter design of the analysis: OK saves it, Cancel writes
// nothing.
TEST_F(DlgFilterTest, OpenDialogKindOneEditsTheFilterDesign) {
  TestSupport::TempDir folder;
  const std::string path = folder.File("revetment.kvn");
  TestSupport::ScratchFile in(
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("riprap/revetment.kvn")));
  ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  ExpectOpenDialogSavesOnlyAfterOk(path, 1, [](QWidget* dialog) {
    auto* grid = qobject_cast<CSpreadSheetTavik*>(FindControl(dialog, CDlgFilter::kGridId));
    if (grid == nullptr) {
      // Returning false reports that the dialog opened has no such grid and so is not the filter
      // design.
      return false;
    }
    TypeInGridCell(*grid, 4, 1, "0.0037");
    return dialog->windowTitle() == QStringLiteral("Granular/Geotextile Filter Design");
  });
  // The project is read again from the saved file, so the conductivity checked below comes from
  // disk and not from the project in memory.
  TestSupport::ScratchFile saved(TestSupport::ReadWholeFile(path));
  ASSERT_TRUE(EKorvaneProject::Read(saved.get()));
  auto* riprap = EKorvaneProject::GetCalc<RiprapCalcs::ERiprapCalcs>(0, ZovCalcs::RIPRAP);
  ASSERT_NE(riprap, nullptr);
  EXPECT_EQ(riprap->Filter().Soil().m_conductivity, 0.0037);
}

// Every list in the grid of each layer's page takes its pick at once and keeps it.
TEST_F(DlgFilterTest, EveryGridListTakesItsPickAtOnce) {
  FilterDialog dialog(SetWithSoil());
  dialog.Click(CDlgFilter::kAddGranularId);
  dialog.Click(CDlgFilter::kAddGeotextileId);
  int picked = 0;
  for (int row = 0; row < dialog.List().topLevelItemCount(); ++row) {
    dialog.Select(row);
    SCOPED_TRACE(dialog.ListText(row, 0));
    picked += SweepGridChoices(dialog.Grid());
  }
  // Guards against an empty pass: if the sweep found no list on the pages of the riprap, the two
  // filters and the soil, the loop alone would report nothing.
  EXPECT_GE(picked, 1);
}

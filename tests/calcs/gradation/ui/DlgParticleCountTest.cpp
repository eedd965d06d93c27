#include "calcs/gradation/ui/DlgParticleCount.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "core/KorvaneProject.h"
#include "kit/DlgXYSeries.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"
#include "tests/calcs/gradation/CountOf.h"
#include "tests/calcs/gradation/ui/GradationUiTestSupport.h"
#include "tests/common/TestSupport.h"

using GradationTest::CountOf;
using KorvaneProject::EKorvaneProject;
using WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs;
using WolmanCountDlg::ParticleCountDlg::CDlgParticleCount;
using namespace GradationUiTest;
using Rows = std::vector<std::vector<std::string>>;

namespace {

CSpreadSheetTavik& GridOf(const QWidget* dialog) {
  return *Control<CSpreadSheetTavik>(dialog, CDlgParticleCount::kGridId);
}

QListWidget* ListOf(const QWidget* dialog) {
  return Control<QListWidget>(dialog, CDlgParticleCount::kTransectListId);
}

// Rows 1 to the last of the class table.
Rows ClassRows(const QWidget* dialog) {
  const CSpreadSheetTavik& grid = GridOf(dialog);
  Rows rows;
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    rows.push_back(RowTexts(grid, row, 4));
  }
  return rows;
}

// Runs the dialog on the count; `edit` works in it before OK or Cancel is pressed.
bool RunDialog(EParticleCountCalcs& count, bool ok, const std::function<void(QWidget*)>& edit) {
  return RunAnswering([&count] { return EditEmbeddedParticleCountCalc(count); }, ok, edit);
}

using ParticleCountDialogTest = UnitsDialogTest;

}  // namespace

// The riprap count 2, 5 and 20 in typed into a new transect: one stone in the 3, 6 and
// 24 in classes, so a third, two thirds and all of them finer; the catch-all class reads
// "Larger". In SI the sizes are typed and shown in mm (3 in = 76.20 mm).
TEST_P(ParticleCountDialogTest, RiprapCountTypedIntoANewTransect) {
  EParticleCountCalcs count;
  const bool accepted = RunDialog(count, true, [](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Define Particle Counts"));
    Press(dialog, CDlgParticleCount::kAddTransectId);
    ASSERT_EQ(ListOf(dialog)->count(), 1);
    EXPECT_EQ(ListOf(dialog)->currentRow(), 0);
    ASSERT_TRUE(Control<QPushButton>(dialog, CDlgParticleCount::kEditTransectId)->isEnabled());
    GradationDialogTest::AnswerNext([](QWidget* editor) {
      TypeSizesAndConfirm(editor, SI() ? std::vector<const char*>{"50.8", "127", "508"}
                                       : std::vector<const char*>{"2", "5", "20"});
    });
    Press(dialog, CDlgParticleCount::kEditTransectId);
    const Rows rows = ClassRows(dialog);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(GridOf(dialog).GetItemText(0, 0),
              SI() ? "Particle\nSize\n(mm)" : "Particle\nSize\n(in)");
    EXPECT_EQ(GridOf(dialog).GetItemText(0, 3), "Cumulative\nPercent Finer\n(%)");
    if (SI()) {
      EXPECT_EQ(rows[0], (std::vector<std::string>{"76.20", "1", "1", "33.3"}));
      EXPECT_EQ(rows[1], (std::vector<std::string>{"107.95", "0", "1", "33.3"}));
      EXPECT_EQ(rows[2], (std::vector<std::string>{"152.40", "1", "2", "66.7"}));
      EXPECT_EQ(rows[6], (std::vector<std::string>{"609.60", "1", "3", "100.0"}));
      SaveScreenshot(*dialog, "DlgParticleCountRiprapSI.png");
    } else {
      EXPECT_EQ(rows[0], (std::vector<std::string>{"3.00", "1", "1", "33.3"}));
      EXPECT_EQ(rows[1], (std::vector<std::string>{"4.25", "0", "1", "33.3"}));
      EXPECT_EQ(rows[2], (std::vector<std::string>{"6.00", "1", "2", "66.7"}));
      EXPECT_EQ(rows[6], (std::vector<std::string>{"24.00", "1", "3", "100.0"}));
    }
    EXPECT_EQ(rows[11], (std::vector<std::string>{"Larger", "0", "3", "100.0"}));
  });
  EXPECT_TRUE(accepted);
  ASSERT_EQ(count.m_transects.size(), 1u);
  ASSERT_EQ(count.m_transects[0].GetNumPoints(), 3);
  EXPECT_NEAR(count.m_transects[0].GetYValue(2), 20.0, 1e-9);
  EXPECT_NEAR(count.m_d85, 20.85, 1e-9);
}

// A stone's size is typed above 0 and at most 600 in (15240 mm): -3 and 1,000,000 are
// refused as typed, naming the field, and the cell shows what it held again (nothing, for a
// point just added); OK refuses a point left empty, naming it. The transect keeps what was typed in
// range.
TEST_P(ParticleCountDialogTest, TransectSizesOutsideTheirRangeAreRefused) {
  EParticleCountCalcs count;
  TestSupport::MessageCollector messages;
  RunDialog(count, true, [&messages](QWidget* dialog) {
    Press(dialog, CDlgParticleCount::kAddTransectId);
    GradationDialogTest::AnswerNext([&messages](QWidget* editor) {
      ActivateEditor(editor);
      auto* countField = Control<CEditTavikInt>(editor, XYSeries::CDlgXYSeries::kPointCountId);
      auto* grid = Control<CSpreadSheetTavik>(editor, XYSeries::CDlgXYSeries::kGridId);
      countField->setFocus();
      QCoreApplication::processEvents();
      countField->selectAll();
      QTest::keyClicks(countField, "3");
      grid->setFocus();
      QCoreApplication::processEvents();
      const std::string range = SI() ? "Intermediate Dimension must be more than 0 and at most "
                                       "15240 mm."
                                     : "Intermediate Dimension must be more than 0 and at most "
                                       "600 in.";
      TypeInGridCell(*grid, 1, 1, SI() ? "127" : "5");
      for (const char* typed : {"-3", "1000000"}) {
        TypeInGridCell(*grid, 2, 1, typed);
        QCoreApplication::processEvents();
        ASSERT_FALSE(messages.Messages().empty()) << typed;
        EXPECT_EQ(messages.Messages().back().text, range) << typed;
        // The point was added by the count: it shows no value until one is taken.
        EXPECT_EQ(grid->GetItemText(2, 1), "") << typed;
      }
      TypeInGridCell(*grid, 2, 1, SI() ? "508" : "20");
      const std::size_t before = messages.Messages().size();
      // Point 3 is still empty: OK is refused, naming it, and the editor stays.
      Control<QPushButton>(editor, XYSeries::CDlgXYSeries::kOkId)->click();
      ASSERT_EQ(messages.Messages().size(), before + 1);
      EXPECT_EQ(messages.Messages().back().text,
                "Point 3 has no Intermediate Dimension: please enter it, or lower the Number of "
                "x, y points.");
      ASSERT_TRUE(editor->isVisible());
      TypeInGridCell(*grid, 3, 1, SI() ? "50.8" : "2");
      CloseEditor(editor, true);
    });
    Press(dialog, CDlgParticleCount::kEditTransectId);
  });
  ASSERT_EQ(count.m_transects.size(), 1u);
  ASSERT_EQ(count.m_transects[0].GetNumPoints(), 3);
  EXPECT_NEAR(count.m_transects[0].GetYValue(0), 5.0, 1e-9);
  EXPECT_NEAR(count.m_transects[0].GetYValue(1), 20.0, 1e-9);
  EXPECT_NEAR(count.m_transects[0].GetYValue(2), 2.0, 1e-9);
  EXPECT_NEAR(count.m_d85, 20.85, 1e-9);
}

// The pebble count of ten stones: classes from 1.0 * 2^0.5 in, each 2^0.5 larger.
TEST_P(ParticleCountDialogTest, PebbleCountClassesAndPlot) {
  EParticleCountCalcs count = CountOf(1, {kPebbleSizes});
  const EParticleCountCalcs before = count;
  const bool accepted = RunDialog(count, false, [](QWidget* dialog) {
    const Rows rows = ClassRows(dialog);
    const std::vector<std::string> bounds =
        SI() ? std::vector<std::string>{"35.92", "50.80", "71.84", "101.60", "143.68", "203.20"}
             : std::vector<std::string>{"1.41", "2.00", "2.83", "4.00", "5.66", "8.00"};
    const Rows expected{{bounds[0], "2", "2", "20.0"}, {bounds[1], "1", "3", "30.0"},
                        {bounds[2], "2", "5", "50.0"}, {bounds[3], "2", "7", "70.0"},
                        {bounds[4], "2", "9", "90.0"}, {bounds[5], "1", "10", "100.0"}};
    EXPECT_EQ(rows, expected);
    if (!SI()) {
      SaveScreenshot(*dialog, "DlgParticleCountPebbleUS.png");
    }
    const int plotsBefore = ThePlotList().NumPlots();
    Press(dialog, CDlgParticleCount::kPlotResultsId);
    ASSERT_EQ(ThePlotList().NumPlots(), plotsBefore + 1);
    EPlot* plot = ThePlotList().Plots().back();
    std::vector<std::vector<double>> x;
    std::vector<std::vector<double>> y;
    plot->GetPlotData(x, y);
    ASSERT_EQ(x.size(), 1u);
    ASSERT_EQ(x[0].size(), 6u);
    EXPECT_NEAR(x[0][5], SI() ? 203.2 : 8.0, 1e-9);
    EXPECT_EQ(y[0], (std::vector<double>{20, 30, 50, 70, 90, 100}));
    int scale = 0;
    plot->GetProperty(PlotProperty::kXScale, scale);
    EXPECT_EQ(scale, PlotProperty::kLogScale);
    EXPECT_EQ(plot->GetXAxisTitle(), SI() ? "Grain Size in millimeters" : "Grain Size in inches");
    if (!SI()) {
      SaveScreenshot(*plot->GetHwnd()->window(), "ParticleCountPlot.png");
    }
    // A change that Cancel throws away.
    Press(dialog, CDlgParticleCount::kAddTransectId);
    EXPECT_EQ(ListOf(dialog)->count(), 2);
  });
  EXPECT_FALSE(accepted);
  ASSERT_EQ(count.m_transects.size(), 1u);
  EXPECT_EQ(count.m_transects[0].GetNumPoints(), before.m_transects[0].GetNumPoints());
  EXPECT_TRUE(count.m_categorySizes.empty());
}

INSTANTIATE_TEST_SUITE_P(Units, ParticleCountDialogTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "SI" : "US";
                         });

using ParticleCountListTest = GradationDialogTest;

// Without transects the grid asks for one, and says so when they hold no stone; deleting
// the first of two transects leaves none selected, and nothing to edit.
TEST_F(ParticleCountListTest, TransectsAreAddedAndDeleted) {
  EParticleCountCalcs count;
  RunDialog(count, true, [](QWidget* dialog) {
    const CSpreadSheetTavik& grid = GridOf(dialog);
    ASSERT_EQ(grid.GetRowCount(), 1);
    ASSERT_EQ(grid.GetColumnCount(), 1);
    EXPECT_EQ(grid.GetItemText(0, 0), "Please enter at least one transects");
    auto* edit = Control<QPushButton>(dialog, CDlgParticleCount::kEditTransectId);
    EXPECT_FALSE(edit->isEnabled());
    // Nothing selected: Delete does nothing.
    Press(dialog, CDlgParticleCount::kDeleteTransectId);
    Press(dialog, CDlgParticleCount::kAddTransectId);
    Press(dialog, CDlgParticleCount::kAddTransectId);
    QListWidget* list = ListOf(dialog);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Transect 2"));
    list->setCurrentRow(0);
    EXPECT_TRUE(edit->isEnabled());
    Press(dialog, CDlgParticleCount::kDeleteTransectId);
    ASSERT_EQ(list->count(), 1);
    // The remaining transect is renamed by its position.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Transect 1"));
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_FALSE(edit->isEnabled());
    // A riprap count's transect without a stone gives no classes of 0 stones: it says so.
    ASSERT_EQ(GridOf(dialog).GetRowCount(), 1);
    EXPECT_EQ(GridOf(dialog).GetColumnCount(), 1);
    EXPECT_EQ(GridOf(dialog).GetItemText(0, 0), "No stones counted: no size classes and no sizes.");
    SaveScreenshot(*dialog, "DlgParticleCountNoStones.png");
  });
  EXPECT_EQ(count.m_transects.size(), 1u);
}

// A count from photographs is only shown: no adding or deleting, its transects keep the
// photographs' names, and the editor shows a transect without changing it.
TEST_F(ParticleCountListTest, ACountFromPhotographsIsViewOnly) {
  EParticleCountCalcs count = CountOf(1, {kPebbleSizes});
  count.m_transects[0].SetName("bar_upstream.jpg");
  count.m_editable = false;
  RunDialog(count, true, [](QWidget* dialog) {
    auto* view = Control<QPushButton>(dialog, CDlgParticleCount::kEditTransectId);
    EXPECT_EQ(view->text(), QStringLiteral("View Particle Counts"));
    EXPECT_FALSE(Control<QPushButton>(dialog, CDlgParticleCount::kAddTransectId)->isVisible());
    EXPECT_FALSE(Control<QPushButton>(dialog, CDlgParticleCount::kDeleteTransectId)->isVisible());
    EXPECT_TRUE(Control<QPushButton>(dialog, CDlgParticleCount::kPlotResultsId)->isVisible());
    EXPECT_EQ(ListOf(dialog)->item(0)->text(), QStringLiteral("bar_upstream.jpg"));
    GradationDialogTest::AnswerNext([](QWidget* editor) {
      EXPECT_NE(qobject_cast<XYSeries::CDlgXYSeries*>(editor), nullptr);
      CloseEditor(editor, true);
    });
    Press(dialog, CDlgParticleCount::kEditTransectId);
  });
  std::string name(static_cast<std::size_t>(count.m_transects[0].GetNameLength()), ' ');
  count.m_transects[0].GetName(name);
  EXPECT_EQ(name, "bar_upstream.jpg");
  EXPECT_EQ(count.m_transects[0].GetNumPoints(), 10);
}

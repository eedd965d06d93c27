#include "calcs/gradation/ui/DlgWolmanCount.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/KorvaneApp.h"
#include "calcs/gradation/ui/DlgParticleCount.h"
#include "core/KorvaneProject.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"
#include "tests/calcs/gradation/CountOf.h"
#include "tests/calcs/gradation/ui/GradationUiTestSupport.h"
#include "tests/common/LayoutCheck.h"
#include "tests/common/TestSupport.h"

using GradationTest::CountOf;
using KorvaneProject::EKorvaneProject;
using WolmanCountCalcs::EWolmanCountCalcs;
using WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs;
using WolmanCountDlg::CDlgWolmanCount;
using WolmanCountDlg::ParticleCountDlg::CDlgParticleCount;
using namespace GradationUiTest;

namespace {

CSpreadSheetTavik& GridOf(const QWidget* dialog) {
  return *Control<CSpreadSheetTavik>(dialog, CDlgWolmanCount::kGridId);
}

QListWidget* ListOf(const QWidget* dialog) {
  return Control<QListWidget>(dialog, CDlgWolmanCount::kGradationListId);
}

std::vector<std::string> ListNames(const QWidget* dialog) {
  std::vector<std::string> names;
  for (int i = 0; i < ListOf(dialog)->count(); ++i) {
    names.push_back(ListOf(dialog)->item(i)->text().toStdString());
  }
  return names;
}

void Select(const QWidget* dialog, int gradation) {
  ListOf(dialog)->setCurrentRow(gradation);
  SettleEventLoop();
}

// The value and units of the row with the label.
std::vector<std::string> ValueAndUnits(const QWidget* dialog, const std::string& label) {
  const CSpreadSheetTavik& grid = GridOf(dialog);
  const int row = RowOf(grid, label);
  EXPECT_GE(row, 0) << label;
  return row < 0 ? std::vector<std::string>{}
                 : std::vector<std::string>{grid.GetItemText(row, 1), grid.GetItemText(row, 2)};
}

// The row whose value cell is the button with the caption; -1 when there is none.
int ButtonRow(const CSpreadSheetTavik& grid, const std::string& caption) {
  for (int row = 0; row < grid.GetRowCount(); ++row) {
    if (grid.GetItemText(row, 1) == caption) {
      return row;
    }
  }
  return -1;
}

// Presses the button with the caption in the grid; `answer` gets the dialog it opens.
void PressGridButton(const QWidget* dialog, const std::string& caption,
                     const std::function<void(QWidget*)>& answer) {
  CSpreadSheetTavik& grid = GridOf(dialog);
  const int row = ButtonRow(grid, caption);
  ASSERT_GE(row, 0) << caption;
  bool answered = false;
  emit grid.cellButtonPressed(row, 1);
  GradationDialogTest::AnswerNext([&answered, answer](QWidget* inner) {
    answered = true;
    answer(inner);
  });
  SettleEventLoop();
  EXPECT_TRUE(answered) << caption;
}

EWolmanCountCalcs& ProjectAnalysis(int index) {
  auto* analysis = EKorvaneProject::GetCalc<EWolmanCountCalcs>(index, ZovCalcs::WOLMANCOUNT);
  EXPECT_NE(analysis, nullptr);
  return *analysis;
}

// A project analysis holding the pebble count of the tests as its first gradation.
int AddPebbleCountAnalysis() {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WOLMANCOUNT);
  EWolmanCountCalcs& analysis = ProjectAnalysis(index);
  analysis.AddGradation();
  analysis.m_particleCounts[0].m_transects = CountOf(1, {kPebbleSizes}).m_transects;
  analysis.m_particleCounts[0].m_countType = 1;
  return index;
}

// Runs the dialog on the project's analysis; `edit` works in it before OK or Cancel.
bool RunDialog(int index, bool ok, const std::function<void(QWidget*)>& edit) {
  return RunAnswering([index] { return EditWolmanCountCalc(index); }, ok, edit);
}

using WolmanCountDialogTest = UnitsDialogTest;
using GradationListTest = GradationDialogTest;

}  // namespace

// The add buttons name each gradation after its kind and position; an image gradation's
// name and count type go to its photo set as well.
TEST_F(GradationListTest, AddedGradationsAndTheirPages) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WOLMANCOUNT);
  EWolmanCountCalcs& project = ProjectAnalysis(index);
  project.SetNotes("bar survey 3.7e-8");
  const ZovCalcs::KorvaneGuid guid = project.GetGuid();
  const std::string name = project.GetName();
  const bool accepted = RunDialog(index, true, [&name](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle().toStdString(), name);
    EXPECT_EQ(GridOf(dialog).GetRowCount(), 0);
    Press(dialog, CDlgWolmanCount::kAddGradationId);
    SaveScreenshot(*dialog, "DlgWolmanCountParticleCount.png");
    Press(dialog, CDlgWolmanCount::kAddRiprapId);
    SaveScreenshot(*dialog, "DlgWolmanCountRiprap.png");
    Press(dialog, CDlgWolmanCount::kAddImageGradationId);
    EXPECT_EQ(ListNames(dialog),
              (std::vector<std::string>{"gradation 1", "riprap 2", "image gradation 3"}));
    EXPECT_EQ(ListOf(dialog)->currentRow(), 2);
    CSpreadSheetTavik& grid = GridOf(dialog);
    // The new gradation's photo set opens from here.
    const int define = ButtonRow(grid, "Define Image Gradations...");
    ASSERT_GE(define, 0);
    EXPECT_FALSE(grid.GetCell(define, 1)->GetState() & GridState::kDisabled);
    SaveScreenshot(*dialog, "DlgWolmanCountImage.png");
    TypeInGridCell(grid, RowOf(grid, "  Name"), 1, "Gravel bar");
    EXPECT_EQ(ListNames(dialog)[2], "Gravel bar");
    // Enter moved on to the next row.
    EXPECT_EQ(grid.GetFocusRow(), RowOf(grid, "  Name") + 1);
    ChooseInRow(grid, RowOf(grid, "  Gradation Count Type"), "Riprap Count");
  });
  ASSERT_TRUE(accepted);
  EWolmanCountCalcs& saved = ProjectAnalysis(index);
  ASSERT_EQ(saved.m_particleCounts.size(), 3u);
  EXPECT_EQ(saved.m_particleCounts[2].GetName(), "Gravel bar");
  EXPECT_EQ(saved.m_particleCounts[2].m_countType, 0);
  ASSERT_EQ(saved.m_imageGradations.size(), 1u);
  EXPECT_EQ(saved.m_imageGradations[0].GetName(), "Gravel bar");
  EXPECT_EQ(saved.m_imageGradations[0].m_countType, 0);
  EXPECT_EQ(saved.GetName(), name);
  EXPECT_EQ(saved.GetNotes(), "bar survey 3.7e-8");
  EXPECT_EQ(saved.GetGuid(), guid);
}

// Deleting the first gradation leaves none selected; Delete without a selection does
// nothing; a new particle count asks for its input.
TEST_F(GradationListTest, DeleteAndIncompleteGradation) {
  const int index = AddPebbleCountAnalysis();
  RunDialog(index, true, [](QWidget* dialog) {
    Press(dialog, CDlgWolmanCount::kDeleteGradationId);
    EXPECT_EQ(ListOf(dialog)->count(), 1);
    Press(dialog, CDlgWolmanCount::kAddGradationId);
    const CSpreadSheetTavik& grid = GridOf(dialog);
    EXPECT_GE(RowOf(grid, "Results will be shown when all the input is entered"), 0);
    EXPECT_EQ(RowOf(grid, "  D5"), -1);
    EXPECT_EQ(RowOf(grid, "Results will be shown when all the input is entered"),
              grid.GetRowCount() - 1);
    Select(dialog, 0);
    Press(dialog, CDlgWolmanCount::kDeleteGradationId);
    EXPECT_EQ(ListNames(dialog), (std::vector<std::string>{"gradation 2"}));
    EXPECT_EQ(ListOf(dialog)->currentRow(), -1);
    EXPECT_EQ(GridOf(dialog).GetRowCount(), 0);
  });
  EXPECT_EQ(ProjectAnalysis(index).m_particleCounts.size(), 1u);
}

// Pebble count: the D-values by straight lines between the class bounds at their
// fractions finer (D50 is the 2^1.5 = 2.8284 in bound at 50 %, D15 extends the first segment).
// As a riprap count the same stones fill the classes 3, 4.25, 6 and 8.5 in with 50, 70,
// 90 and 100 %: D5 and D15 lie in the first class (empty), D50 3.00, D85 4.25 + 1.75 *
// 0.15 / 0.2 = 5.5625, D100 8.50. A new image gradation without transects changes nothing.
TEST_P(WolmanCountDialogTest, CountTypeChangesTheClassesAtOnce) {
  const int index = AddPebbleCountAnalysis();
  ProjectAnalysis(index).AddImageGradation();
  RunDialog(index, true, [](QWidget* dialog) {
    Select(dialog, 0);
    using V = std::vector<std::string>;
    const std::string mm = Length();
    if (SI()) {
      EXPECT_EQ(ValueAndUnits(dialog, "  D50"), (V{"71.8420", mm}));
      EXPECT_EQ(ValueAndUnits(dialog, "  D85"), (V{"133.1631", mm}));
    } else {
      EXPECT_EQ(ValueAndUnits(dialog, "  D15"), (V{"1.1213", mm}));
      EXPECT_EQ(ValueAndUnits(dialog, "  D50"), (V{"2.8284", mm}));
      EXPECT_EQ(ValueAndUnits(dialog, "  D85"), (V{"5.2426", mm}));
      EXPECT_EQ(ValueAndUnits(dialog, "  D100"), (V{"8.0000", mm}));
    }
    CSpreadSheetTavik& grid = GridOf(dialog);
    ChooseInRow(grid, RowOf(grid, "  Gradation Count Type"), "Riprap Count");
    EXPECT_EQ(ValueAndUnits(dialog, "  D5"), (V{"", mm}));
    EXPECT_EQ(ValueAndUnits(dialog, "  D15"), (V{"", mm}));
    EXPECT_EQ(ValueAndUnits(dialog, "  D50"), (V{SI() ? "76.2000" : "3.0000", mm}));
    EXPECT_EQ(ValueAndUnits(dialog, "  D85"), (V{SI() ? "141.2875" : "5.5625", mm}));
    EXPECT_EQ(ValueAndUnits(dialog, "  D100"), (V{SI() ? "215.9000" : "8.5000", mm}));
    ChooseInRow(grid, RowOf(grid, "  Gradation Count Type"), "Streambed Pebble Count");
    EXPECT_EQ(ValueAndUnits(dialog, "  D50"), (V{SI() ? "71.8420" : "2.8284", mm}));
  });
  EXPECT_EQ(ProjectAnalysis(index).m_particleCounts[0].m_countType, 1);
}

// The riprap count 2, 5 and 20 in entered through the particle count dialog: D5 and D15
// inside the first class (empty, with their units), D85 20.85 in and D100 24.00 in.
TEST_P(WolmanCountDialogTest, ParticleCountsAreDefinedInTheirDialog) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WOLMANCOUNT);
  RunDialog(index, true, [](QWidget* dialog) {
    Press(dialog, CDlgWolmanCount::kAddGradationId);
    PressGridButton(dialog, "Define Particle Counts...", [](QWidget* counts) {
      ASSERT_NE(qobject_cast<CDlgParticleCount*>(counts), nullptr);
      Press(counts, CDlgParticleCount::kAddTransectId);
      GradationDialogTest::AnswerNext([](QWidget* editor) {
        TypeSizesAndConfirm(editor, SI() ? std::vector<const char*>{"50.8", "127", "508"}
                                         : std::vector<const char*>{"2", "5", "20"});
      });
      Press(counts, CDlgParticleCount::kEditTransectId);
      PressButton(*counts, QDialogButtonBox::Ok);
    });
    using V = std::vector<std::string>;
    const std::string units = Length();
    EXPECT_EQ(ValueAndUnits(dialog, "  D5"), (V{"", units}));
    EXPECT_EQ(ValueAndUnits(dialog, "  D15"), (V{"", units}));
    EXPECT_EQ(ValueAndUnits(dialog, "  D85"), (V{SI() ? "529.5900" : "20.8500", units}));
    EXPECT_EQ(ValueAndUnits(dialog, "  D100"), (V{SI() ? "609.6000" : "24.0000", units}));
  });
  EXPECT_NEAR(ProjectAnalysis(index).m_particleCounts[0].m_d85, 20.85, 1e-9);
}

// CLASS II of the built-in profile shows its range and view-only curves; "User-Defined"
// keeps the curves, makes them editable, and the rows read the band's own sizes.
TEST_P(WolmanCountDialogTest, RiprapClassAndUserDefinedBand) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WOLMANCOUNT);
  RunDialog(index, true, [](QWidget* dialog) {
    Press(dialog, CDlgWolmanCount::kAddRiprapId);
    CSpreadSheetTavik& grid = GridOf(dialog);
    ChooseInRow(grid, RowOf(grid, "  Riprap Class"), "CLASS II");
    using V = std::vector<std::string>;
    const std::string units = Length();
    // CLASS II: lower 6, 8, 11, 15 in and upper 8, 11, 15, 21 in.
    EXPECT_EQ(ValueAndUnits(dialog, "  D15 Lower"), (V{SI() ? "152.4000" : "6.0000", units}));
    EXPECT_EQ(ValueAndUnits(dialog, "  D100 Upper"), (V{SI() ? "533.4000" : "21.0000", units}));
    EXPECT_EQ(grid.GetRowCount(), RowOf(grid, "  D100 Upper") + 1);
    if (!SI()) {
      SaveScreenshot(*dialog, "DlgWolmanCountClassII.png");
    }
    PressGridButton(dialog, "View Upper Range Gradation...", [](QWidget* editor) {
      auto* curve = qobject_cast<XYSeries::CDlgXYSeries*>(editor);
      ASSERT_NE(curve, nullptr);
      EXPECT_TRUE(curve->GetSeries().IsViewOnly());
      CloseEditor(editor, false);
    });

    ChooseInRow(grid, RowOf(grid, "  Riprap Class"), "User-Defined");
    const auto typeCurve = [](const std::vector<const char*>& sizes) {
      return [sizes](QWidget* editor) {
        auto* curve = qobject_cast<XYSeries::CDlgXYSeries*>(editor);
        ASSERT_NE(curve, nullptr);
        EXPECT_FALSE(curve->GetSeries().IsViewOnly());
        ActivateEditor(editor);
        auto* points = Control<CSpreadSheetTavik>(editor, XYSeries::CDlgXYSeries::kGridId);
        const char* const percents[] = {"15", "50", "85", "100"};
        for (int i = 0; i < 4; ++i) {
          TypeInGridCell(*points, i + 1, 1, sizes[static_cast<std::size_t>(i)]);
          TypeInGridCell(*points, i + 1, 2, percents[i]);
        }
        CloseEditor(editor, true);
      };
    };
    PressGridButton(dialog, "View Upper Range Gradation...",
                    typeCurve(SI() ? std::vector<const char*>{"152.4", "203.2", "279.4", "381"}
                                   : std::vector<const char*>{"6", "8", "11", "15"}));
    PressGridButton(dialog, "View Lower Range Gradation...",
                    typeCurve(SI() ? std::vector<const char*>{"76.2", "127", "177.8", "228.6"}
                                   : std::vector<const char*>{"3", "5", "7", "9"}));
    const V expected =
        SI() ? V{"76.2000",  "152.4000", "127.0000", "203.2000",
                 "177.8000", "279.4000", "228.6000", "381.0000"}
             : V{"3.0000", "6.0000", "5.0000", "8.0000", "7.0000", "11.0000", "9.0000", "15.0000"};
    const char* const labels[] = {"  D15 Lower", "  D15 Upper", "  D50 Lower",  "  D50 Upper",
                                  "  D85 Lower", "  D85 Upper", "  D100 Lower", "  D100 Upper"};
    for (std::size_t i = 0; i < 8; ++i) {
      EXPECT_EQ(ValueAndUnits(dialog, labels[i]), (V{expected[i], units})) << labels[i];
    }
    EXPECT_EQ(grid.GetItemText(RowOf(grid, "  Riprap Class"), 1), "User-Defined");
  });
  const EParticleCountCalcs& band = ProjectAnalysis(index).m_particleCounts[0];
  EXPECT_EQ(band.m_riprapIndex, -1);
  EXPECT_NEAR(band.m_upperRange.GetXValue(3), 15.0, 1e-9);
  EXPECT_NEAR(band.m_lowerRange.GetXValue(0), 3.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Units, WolmanCountDialogTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "SI" : "US";
                         });

// "Plot Gradation..." without a selection plots every gradation: the pebble count's
// classes and CLASS I's closed band, named after its class; the zero-size message never
// shows for them.
TEST_F(GradationListTest, PlotWithoutASelectionPlotsEveryGradation) {
  const int index = AddPebbleCountAnalysis();
  ProjectAnalysis(index).AddRiprapGradation();
  const TestSupport::MessageCollector messages;
  RunDialog(index, false, [](QWidget* dialog) {
    ASSERT_EQ(ListOf(dialog)->currentRow(), -1);
    const int plotsBefore = ThePlotList().NumPlots();
    Press(dialog, CDlgWolmanCount::kPlotGradationId);
    ASSERT_EQ(ThePlotList().NumPlots(), plotsBefore + 1);
    EPlot* plot = ThePlotList().Plots().back();
    std::vector<std::string> names;
    plot->GetCurveNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"gradation 1", "riprap 2: CLASS I"}));
    std::vector<std::vector<double>> x;
    std::vector<std::vector<double>> y;
    plot->GetPlotData(x, y);
    ASSERT_EQ(x.size(), 2u);
    EXPECT_EQ(x[1], (std::vector<double>{6, 8, 11, 15, 9, 7, 5, 3, 6}));
    EXPECT_EQ(y[0][5], 100.0);
    int scale = 0;
    plot->GetProperty(PlotProperty::kXScale, scale);
    EXPECT_EQ(scale, PlotProperty::kLogScale);
    SaveScreenshot(*plot->GetHwnd()->window(), "GradationPlotAll.png");
    // One gradation selected: one curve.
    Select(dialog, 1);
    Press(dialog, CDlgWolmanCount::kPlotGradationId);
    ThePlotList().Plots().back()->GetCurveNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"riprap 2: CLASS I"}));
  });
  EXPECT_TRUE(messages.Messages().empty());
}

// A band point at size 0 cannot be drawn on the log axis: the message shows once for the
// plot, though both bands have such a point.
TEST_F(GradationListTest, ZeroSizeIsReportedOncePerPlot) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WOLMANCOUNT);
  for (int i = 0; i < 2; ++i) {
    ProjectAnalysis(index).AddRiprapGradation();
    EParticleCountCalcs& band = ProjectAnalysis(index).m_particleCounts.back();
    band.SetRiprapIndex(-1);
    band.m_upperRange.SetXValue(0, 0.0);
  }
  const TestSupport::MessageCollector messages;
  RunDialog(index, false, [](QWidget* dialog) { Press(dialog, CDlgWolmanCount::kPlotAllId); });
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Data contains an x value of zero.  The data can not be plotted on a log-linear "
            "scale.");
}

// Cancel leaves the project as it was, byte for byte; an index that names no gradation
// analysis opens nothing.
TEST_F(GradationListTest, CancelChangesNothingAndOtherAnalysesAreRefused) {
  const int index = AddPebbleCountAnalysis();
  const int channel = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  const std::string before = TestSupport::WrittenProject();
  EXPECT_FALSE(RunDialog(index, false, [](QWidget* dialog) {
    Select(dialog, 0);
    CSpreadSheetTavik& grid = GridOf(dialog);
    TypeInGridCell(grid, RowOf(grid, "  Name"), 1, "renamed");
    Press(dialog, CDlgWolmanCount::kAddRiprapId);
  }));
  EXPECT_EQ(TestSupport::WrittenProject(), before);
  ExpectEachRefusesWithoutADialog({[channel] { return EditWolmanCountCalc(channel); },
                                   [] { return EditWolmanCountCalc(7); },
                                   [channel] { return EditWolmanCountInBatch(channel, 0); }});
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

// "-open_dlg 0 0" edits the analysis, "-open_dlg 0 1" its pebble count; each saves only
// after OK.
TEST_F(GradationListTest, OpenDialogEditsTheAnalysisOrItsFirstCount) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("gradation.kvn");
  AddPebbleCountAnalysis();
  ExpectOpenDialogSavesOnlyAfterOk(path, 0, [](QWidget* dialog) {
    Press(dialog, CDlgWolmanCount::kAddRiprapId);
    return qobject_cast<CDlgWolmanCount*>(dialog) != nullptr;
  });
  ASSERT_TRUE(EKorvaneProject::OpenFile(path));
  EXPECT_EQ(ProjectAnalysis(0).m_particleCounts.size(), 2u);
  ExpectOpenDialogSavesOnlyAfterOk(path, 1, [](QWidget* dialog) {
    Press(dialog, CDlgParticleCount::kAddTransectId);
    return qobject_cast<CDlgParticleCount*>(dialog) != nullptr;
  });
  ASSERT_TRUE(EKorvaneProject::OpenFile(path));
  EXPECT_EQ(ProjectAnalysis(0).m_particleCounts[0].m_transects.size(), 2u);
}

// An analysis without a particle count has nothing for "-open_dlg 0 1": no dialog, the
// project is saved, the run exits 1.
TEST_F(GradationListTest, OpenDialogKindOneWithoutAParticleCountSavesAtOnce) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("gradation_project.kvn");
  std::filesystem::copy_file(TestSupport::TestDataPath("gradation/gradation_project.kvn"), path);
  bool shown = false;
  QTimer::singleShot(0, [&shown] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      shown = true;
      dialog->close();
    }
  });
  CKorvaneApp app({"-open_dlg", "0", "1", path});
  EXPECT_TRUE(app.InitInstance());
  EXPECT_EQ(app.ExitInstance(), 1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(shown);
  EKorvaneProject::ResetAll();
  ASSERT_TRUE(EKorvaneProject::OpenFile(path));
  EXPECT_EQ(ProjectAnalysis(0).m_particleCounts.size(), 3u);
}

// An image gradation whose photo set is gone has no photographs to define: its cell
// stays disabled.
// A gradation kind outside its list picks no page: its code and the refusal are shown, and
// OK keeps the code.
TEST_F(GradationListTest, AKindOutsideItsListShowsItsCodeAndIsKept) {
  const int index = AddPebbleCountAnalysis();
  ProjectAnalysis(index).m_particleCounts[0].m_gradationType = 7;
  const std::string before = TestSupport::WrittenProject();
  const bool accepted = RunDialog(index, true, [](QWidget* dialog) {
    Select(dialog, 0);
    const CSpreadSheetTavik& grid = GridOf(dialog);
    const int kind = RowOf(grid, "  Gradation Type");
    ASSERT_GE(kind, 0);
    EXPECT_EQ(grid.GetItemText(kind, 1), "(unknown code 7)");
    EXPECT_EQ(grid.GetItemText(kind, 3),
              "The card GRADATIONTYPE holds 7, which is not one of its choices: please pick one "
              "in the dialog before computing.");
    EXPECT_EQ(RowOf(grid, "  D50"), -1);
    EXPECT_EQ(ButtonRow(grid, "Define Particle Counts..."), -1);
    SaveScreenshot(*dialog, "DlgWolmanCountUnknownKind.png");
    // The refusal shows whole, wrapped in its notes cell.
    EXPECT_EQ(LayoutCheck::Problems(*dialog), std::vector<std::string>{});
  });
  EXPECT_TRUE(accepted);
  EXPECT_EQ(ProjectAnalysis(index).m_particleCounts[0].m_gradationType, 7);
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

// A kind read outside its list is picked in the dialog, as its refusal asks: the gradation
// gets that kind's page, what was read is kept, and an image gradation gets a set of its own.
struct KindPick {
  const char* option;
  int kind;
  const char* rowOfTheKind;
};

class GradationKindPickTest : public GradationDialogTest,
                              public ::testing::WithParamInterface<KindPick> {};

TEST_P(GradationKindPickTest, AKindOutsideItsListIsPickedInTheDialog) {
  const KindPick& pick = GetParam();
  const int index = AddPebbleCountAnalysis();
  ProjectAnalysis(index).m_particleCounts[0].m_gradationType = 7;
  const std::size_t transects = ProjectAnalysis(index).m_particleCounts[0].m_transects.size();
  const bool accepted = RunDialog(index, true, [&pick](QWidget* dialog) {
    Select(dialog, 0);
    CSpreadSheetTavik& grid = GridOf(dialog);
    ChooseInRow(grid, RowOf(grid, "  Gradation Type"), pick.option);
    EXPECT_EQ(RowOf(grid, "  Gradation Type"), -1);
    EXPECT_GE(std::max(RowOf(grid, pick.rowOfTheKind), ButtonRow(grid, pick.rowOfTheKind)), 0)
        << pick.rowOfTheKind;
  });
  ASSERT_TRUE(accepted);
  const EWolmanCountCalcs& saved = ProjectAnalysis(index);
  EXPECT_EQ(saved.m_particleCounts[0].m_gradationType, pick.kind);
  EXPECT_EQ(saved.m_particleCounts[0].m_transects.size(), transects);
  EXPECT_TRUE(saved.m_particleCounts[0].ChoiceOutOfList().empty());
  const int set = saved.FindImageGradationForCount(0);
  EXPECT_EQ(set >= 0, pick.kind == 2);
  if (set >= 0) {
    EXPECT_EQ(saved.m_imageGradations[static_cast<std::size_t>(set)].GetName(),
              saved.m_particleCounts[0].GetName());
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, GradationKindPickTest,
    ::testing::Values(KindPick{"Gradation", 0, "  Gradation Count Type"},
                      KindPick{"Standard Riprap Gradation", 1, "  Riprap Class"},
                      KindPick{"Image Gradation", 2, "Define Image Gradations..."}));

// An image gradation whose set holds a correction factor outside its range shows the
// refusal where its results would stand, never the empty set's sizes.
TEST_F(GradationListTest, ARefusedPhotoSetShowsItsRefusalInPlaceOfResults) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WOLMANCOUNT);
  ProjectAnalysis(index).AddImageGradation();
  ProjectAnalysis(index).m_imageGradations[0].m_correctionFactor = 50.0;
  RunDialog(index, false, [](QWidget* dialog) {
    Select(dialog, 0);
    const CSpreadSheetTavik& grid = GridOf(dialog);
    EXPECT_GE(RowOf(grid, "Correction Factor must be from 0 to 10."), 0);
    EXPECT_EQ(RowOf(grid, "  D50"), -1);
    EXPECT_EQ(RowOf(grid, "Results will be shown when all the input is entered"), -1);
  });
}

// A count whose transect holds no stone, and an image gradation whose set has no photograph
// set up, show why they have no sizes in place of sizes of 0.
TEST_F(GradationListTest, GradationsWithoutStonesShowWhyInPlaceOfSizes) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WOLMANCOUNT);
  EWolmanCountCalcs& analysis = ProjectAnalysis(index);
  analysis.AddGradation();
  analysis.m_particleCounts[0].AddTransect();
  analysis.AddImageGradation();
  analysis.m_particleCounts[1].m_transects = CountOf(0, {{4.0}}).m_transects;
  RunDialog(index, false, [](QWidget* dialog) {
    for (const auto& [gradation, reason] :
         {std::pair{0, "No stones counted: no size classes and no sizes."},
          std::pair{1,
                    "No photograph of this image gradation is set up (none has a scale), so "
                    "the gradation has no results."}}) {
      Select(dialog, gradation);
      const CSpreadSheetTavik& grid = GridOf(dialog);
      EXPECT_EQ(RowOf(grid, reason), grid.GetRowCount() - 1) << reason;
      for (const char* size : {"  D5", "  D15", "  D50", "  D85", "  D100"}) {
        EXPECT_EQ(RowOf(grid, size), -1) << size;
      }
      SaveScreenshot(*dialog, "DlgWolmanCountNoSizes" + std::to_string(gradation) + ".png");
    }
  });
}

TEST_F(GradationListTest, ImageGradationWithoutAPhotoSetHasNothingToDefine) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WOLMANCOUNT);
  ProjectAnalysis(index).AddImageGradation();
  ProjectAnalysis(index).m_imageGradations.clear();
  RunDialog(index, false, [](QWidget* dialog) {
    Select(dialog, 0);
    CSpreadSheetTavik& grid = GridOf(dialog);
    const int define = ButtonRow(grid, "Define Image Gradations...");
    ASSERT_GE(define, 0);
    EXPECT_TRUE(grid.GetCell(define, 1)->GetState() & GridState::kDisabled);
  });
}

// Every list in the grid of each kind of gradation takes its pick at once and keeps it.
TEST_F(GradationListTest, EveryGridListTakesItsPickAtOnce) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WOLMANCOUNT);
  int picked = 0;
  EXPECT_TRUE(RunDialog(index, true, [&picked](QWidget* dialog) {
    for (const int add : {CDlgWolmanCount::kAddGradationId, CDlgWolmanCount::kAddRiprapId}) {
      Press(dialog, add);
      SCOPED_TRACE(add);
      picked += SweepGridChoices(GridOf(dialog));
    }
  }));
  EXPECT_GE(picked, 2);
}

// An image gradation's results show the correction factor its photo set weighs the sizes with,
// and what it does, whether or not the set's Advanced Controls are ticked.
TEST_F(GradationListTest, AnImageGradationShowsItsCorrectionFactorWithItsResults) {
  ASSERT_TRUE(
      EKorvaneProject::OpenFile(TestSupport::TestDataPath("gradation/gradation_project.kvn")));
  EWolmanCountCalcs& analysis = ProjectAnalysis(0);
  ASSERT_EQ(analysis.m_imageGradations.size(), 1u);
  analysis.m_imageGradations[0].m_weightContainer = true;
  analysis.m_imageGradations[0].m_advancedControls = false;
  RunDialog(0, false, [](QWidget* dialog) {
    Select(dialog, 0);
    const CSpreadSheetTavik& grid = GridOf(dialog);
    const int factor = RowOf(grid, "  Correction Factor");
    ASSERT_GT(factor, RowOf(grid, "  D100"));
    EXPECT_EQ(grid.GetItemText(factor, 1), "2.500");
    EXPECT_EQ(grid.GetItemText(factor, 3),
              "the exponent of the size weighting: each size class counts as its count times "
              "its size to this power");
    EXPECT_FALSE(grid.IsCellEditable(factor, 1));
    EXPECT_EQ(LayoutCheck::Problems(*dialog), std::vector<std::string>{});
    SaveScreenshot(*dialog, "DlgWolmanCountImageFactor.png");
  });
}

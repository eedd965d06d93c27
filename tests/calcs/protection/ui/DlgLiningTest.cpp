#include "calcs/protection/ui/DlgLining.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidgetItem>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ui/DlgChannelCalculations.h"
#include "calcs/protection/LiningWarnings.h"
#include "calcs/protection/RiprapBaseCalcs.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "core/KorvaneProject.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/calcs/protection/CompoundLiningHand.h"
#include "tests/calcs/protection/LiningTestSupport.h"
#include "tests/common/CompoundSectionHand.h"
#include "tests/common/LayoutCheck.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using LiningCalcs::ELiningCalcs;
using LiningDlg::CDlgLining;

namespace {

// The fixture's analyses, by project index.
constexpr int kDitch = 0;
constexpr int kRiprap = 1;
constexpr int kGrass = 2;

CSpreadSheetTavik& GridOf(QWidget* dialog) {
  auto* grid = qobject_cast<CSpreadSheetTavik*>(FindControl(dialog, CDlgLining::kGridId));
  EXPECT_NE(grid, nullptr);
  return *grid;
}

// The row whose caption is the text; -1 when the page has none.
int RowOf(QWidget* dialog, const std::string& caption) {
  const CSpreadSheetTavik& grid = GridOf(dialog);
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    if (grid.GetItemText(row, 0) == caption) {
      return row;
    }
  }
  return -1;
}

std::string Shown(QWidget* dialog, const std::string& caption, int column = 1) {
  const int row = RowOf(dialog, caption);
  EXPECT_GE(row, 0) << caption;
  return row < 0 ? std::string() : GridOf(dialog).GetItemText(row, column);
}

double ShownValue(QWidget* dialog, const std::string& caption) {
  return std::atof(Shown(dialog, caption).c_str());
}

bool HasRow(QWidget* dialog, const std::string& caption) {
  return RowOf(dialog, caption) >= 0;
}

// Types the text into the value cell of the row and ends the edit with the key.
void TypeValue(QWidget* dialog, const std::string& caption, const char* text,
               Qt::Key key = Qt::Key_Return) {
  CSpreadSheetTavik& grid = GridOf(dialog);
  const int row = RowOf(dialog, caption);
  ASSERT_GE(row, 0) << caption;
  grid.setCurrentCell(row, 1);
  grid.editItem(grid.item(row, 1));
  auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, 1)));
  ASSERT_NE(editor, nullptr) << caption;
  editor->setText(QString::fromUtf8(text));
  QTest::keyClick(editor, key);
  SettleEventLoop();
}

// Picks the option in the choice cell of the row, as the user does.
void Choose(QWidget* dialog, const std::string& caption, const char* option) {
  CSpreadSheetTavik& grid = GridOf(dialog);
  const int row = RowOf(dialog, caption);
  ASSERT_GE(row, 0) << caption;
  grid.setCurrentCell(row, 1);
  grid.editItem(grid.item(row, 1));
  auto* editor = qobject_cast<QComboBox*>(grid.indexWidget(grid.model()->index(row, 1)));
  ASSERT_NE(editor, nullptr) << caption;
  const int index = editor->findText(QString::fromUtf8(option));
  ASSERT_GE(index, 0) << option;
  editor->setCurrentIndex(index);
  QTest::keyClick(editor, Qt::Key_Return);
  SettleEventLoop();
}

void ChooseLiningType(QWidget* dialog, int type) {
  auto* combo = qobject_cast<QComboBox*>(FindControl(dialog, CDlgLining::kLiningTypeComboId));
  ASSERT_NE(combo, nullptr);
  combo->setCurrentIndex(type);
  emit combo->activated(type);
}

void Press(QWidget* dialog, QDialogButtonBox::StandardButton which) {
  PressButton(*dialog, which);
}

// Presses the grid's button of the row, answering the dialog it opens with `answer`.
void PressGridButton(QWidget* dialog, int row, const std::function<void(QDialog*)>& answer) {
  bool answered = false;
  QTimer::singleShot(0, [&answered, answer] {
    auto* inner = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(inner, nullptr);
    answered = true;
    answer(inner);
  });
  emit GridOf(dialog).cellButtonPressed(row, 1);
  SettleEventLoop();
  EXPECT_TRUE(answered);
}

ELiningCalcs& LiningAt(int index) {
  auto* lining = EKorvaneProject::GetCalc<ELiningCalcs>(index, ZovCalcs::LINING);
  EXPECT_NE(lining, nullptr);
  return *lining;
}

class DlgLiningTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ReadProject(TestSupport::ReadWholeFile(TestSupport::TestDataPath("lining/two_linings.kvn")));
  }

  static void ReadProject(const std::string& text) {
    EKorvaneProject::ResetAll();
    TestSupport::ScratchFile in(text);
    ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  }

  // Opens the lining at the index, runs the answer on the dialog and cancels it unless the
  // answer closed it; the result of the entry.
  static bool Edit(int index, const std::function<void(QWidget*)>& answer) {
    AnswerNextDialog([answer](QWidget* dialog) {
      answer(dialog);
      if (dialog->isVisible()) {
        Press(dialog, QDialogButtonBox::Cancel);
      }
    });
    return EditLiningCalc(index);
  }

  // A lining on its own trapezoidal channel of the given flow and side slope.
  static int AddOwnChannelLining(int type, double flow, double sideSlope) {
    const int index = EKorvaneProject::AddCalc(ZovCalcs::LINING);
    ELiningCalcs& lining = LiningAt(index);
    lining.SetLiningType(type);
    LiningTest::MakeTrapezoid(lining.OwnChannel(), 4.0, sideSlope, 0.02, flow);
    return index;
  }
};

}  // namespace

// Case R of the lining engine on the fixture's riprap lining (tolerances: 0.002 ft of
// depth, 0.0002 of n, 0.5 % of shear, as shown to three or four decimals).
TEST_F(DlgLiningTest, TheRiprapPageShowsCaseRAndCancelLeavesTheProject) {
  const std::string before = TestSupport::WrittenProject();
  EXPECT_FALSE(Edit(kRiprap, [](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Riprap on the ditch"));
    EXPECT_EQ(GridOf(dialog).GetRowCount(), 54);
    EXPECT_NEAR(ShownValue(dialog, "  Depth"), 1.690, 0.002);
    EXPECT_NEAR(ShownValue(dialog, "  Relative Flow Depth"), 2.168, 0.005);
    EXPECT_NEAR(ShownValue(dialog, "  Manning's n"), 0.066, 0.0005);
    EXPECT_EQ(Shown(dialog, "  Manning's n", 3), "Manning's n method: Blodgett");
    EXPECT_NEAR(ShownValue(dialog, "  Maximum Shear Stress on the Channel Bottom"), 2.109,
                2.109 * 0.005);
    EXPECT_NEAR(ShownValue(dialog, "  Permissible Shear Stress on the Channel Bottom"), 2.505,
                2.505 * 0.005);
    EXPECT_EQ(Shown(dialog, "  Maximum Shear Stress on the Channel Bottom", 2), "lb/ft^2");
    for (const char* verdict :
         {"The channel bottom is stable", "The bottom of the bend is NOT stable!",
          "The channel is NOT stable!"}) {
      EXPECT_TRUE(HasRow(dialog, verdict)) << verdict;
    }
    EXPECT_TRUE(HasRow(dialog, "  Reynolds Number"));
    EXPECT_TRUE(HasRow(dialog, "  Shields Parameter"));
    EXPECT_EQ(Shown(dialog, "  Select Channel"), "Roadside ditch");
    // Typed but cancelled.
    TypeValue(dialog, "  D50", "0.75");
    EXPECT_EQ(Shown(dialog, "  D50"), "0.750");
    SaveScreenshot(*dialog, "lining_riprap_us.png");
    GridOf(dialog).scrollToBottom();
    SaveScreenshot(*dialog, "lining_riprap_us_results.png");
  }));
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

TEST_F(DlgLiningTest, TheRiprapPageInSIConvertsTheChannelAndShears) {
  EKorvaneProject::SetUnits(true);
  Edit(kRiprap, [](QWidget* dialog) {
    EXPECT_NEAR(ShownValue(dialog, "  Design Flow"), 1.416, 0.001);
    EXPECT_EQ(Shown(dialog, "  Design Flow", 2), "cms");
    EXPECT_NEAR(ShownValue(dialog, "  Depth"), 0.515, 0.001);
    // 2.10882 lb/ft^2 x 47.88 = 100.970 N/m^2.
    EXPECT_NEAR(ShownValue(dialog, "  Maximum Shear Stress on the Channel Bottom"), 100.971,
                100.971 * 0.005);
    EXPECT_EQ(Shown(dialog, "  Maximum Shear Stress on the Channel Bottom", 2), "N/m^2");
    EXPECT_EQ(Shown(dialog, "  Channel Slope", 2), "m/m");
    // The shear velocity (g d S)^0.5 = (32.2 ft/s^2 x 1.6898 ft x 0.02)^0.5 = 1.0432 ft/s is a
    // velocity: 0.3180 m/s.
    EXPECT_NEAR(ShownValue(dialog, "  V*"), std::sqrt(32.2 * 1.6898 * 0.02) * 0.3048, 0.0006);
    EXPECT_EQ(Shown(dialog, "  V*", 2), "m/s");
  });
}

TEST_F(DlgLiningTest, TheVegetationPageShowsCaseV) {
  Edit(kGrass, [](QWidget* dialog) {
    EXPECT_EQ(GridOf(dialog).GetRowCount(), 16 + 11 + 12 + 4);
    EXPECT_NEAR(ShownValue(dialog, "  Manning's n"), 0.058, 0.0005);
    EXPECT_NEAR(ShownValue(dialog, "  Permissible Shear Stress on Vegetation"), 1.732,
                1.732 * 0.005);
    EXPECT_TRUE(HasRow(dialog, "The bottom of the bend is stable"));
    EXPECT_EQ(Shown(dialog, "  Condition of Vegetation"), "good");
    EXPECT_EQ(Shown(dialog, "  D75", 3),
              "0.1 in is the default value; Change this value based on noncohesive soil data");
    // A side slope is a run per unit rise, as the channel's dialog names it.
    EXPECT_EQ(Shown(dialog, "  Side Slope 1", 2), "H : 1V");
  });
  EKorvaneProject::SetUnits(true);
  Edit(kGrass, [](QWidget* dialog) {
    EXPECT_EQ(Shown(dialog, "  D75", 2), "mm");
    EXPECT_EQ(Shown(dialog, "  D75"), "2.540");
    // The default the note names is the row's: 0.1 in = 2.54 mm.
    EXPECT_EQ(Shown(dialog, "  D75", 3),
              "2.54 mm is the default value; Change this value based on noncohesive soil data");
    EXPECT_EQ(Shown(dialog, "  Side Slope 1", 2), "H : 1V");
    EXPECT_EQ(Shown(dialog, "  Side Slope 2", 2), "H : 1V");
    SaveScreenshot(*dialog, "lining_vegetation_si.png");
  });
}

// Values typed in SI are stored in U.S. units; values below their limits are raised to
// them.
TEST_F(DlgLiningTest, TypedValuesAreConverted) {
  const int index = AddOwnChannelLining(LiningCalcs::RIPRAP, 10.0, 3.0);
  EKorvaneProject::SetUnits(true);
  EXPECT_TRUE(Edit(index, [](QWidget* dialog) {
    // 10 cfs x 0.0283168 = 0.283 cms.
    EXPECT_EQ(Shown(dialog, "  Design Flow"), "0.283168");
    TypeValue(dialog, "  Water Specific Weight", "9810");
    EXPECT_EQ(Shown(dialog, "  Water Specific Weight"), "9810.000");
    Press(dialog, QDialogButtonBox::Ok);
  }));
  // 9810 N/m^3 / 157.087 = 62.45 lb/ft^3.
  EXPECT_NEAR(LiningAt(index).Riprap().m_gammaWater, 62.45, 0.01);
}

// Every value of every lining page refuses a value below and above its range, naming the
// field and the range, and keeps its stored value; a value inside is stored.
TEST_F(DlgLiningTest, TypedValuesOutsideTheirRangesAreRefused) {
  using LiningCalcs::ELiningBaseCalcs;
  struct Case {
    int type;
    const char* caption;
    const char* below;
    const char* inside;
    const char* above;
    const char* message;
    double (*stored)(ELiningCalcs&);
    double insideValue;
  };
  const Case cases[] = {
      // A stone of 1 lb/ft^3 would float.
      {LiningCalcs::RIPRAP, "  Riprap Specific Weight", "1", "160", "1100",
       "Riprap specific weight must be more than 62.4 and at most 624 lb/ft^3.",
       [](ELiningCalcs& c) { return c.Riprap().m_gammaStone; }, 160.0},
      // Lighter than any water a channel carries.
      {LiningCalcs::RIPRAP, "  Water Specific Weight", "0.5", "62", "1100",
       "Specific weight of water must be from 56.16 to 93.6 lb/ft^3.",
       [](ELiningCalcs& c) { return c.Riprap().m_gammaWater; }, 62.0},
      {LiningCalcs::RIPRAP, "  Safety Factor", "0.5", "1.5", "200",
       "Safety factor must be from 1 to 100.",
       [](ELiningCalcs& c) { return c.Riprap().m_safetyFactor; }, 1.5},
      {LiningCalcs::RIPRAP, "  Curvature Radius", "-1", "30", "2e10",
       "Curvature radius must be from 0 to 10000000000 ft.",
       [](ELiningCalcs& c) { return c.Riprap().m_curvatureRadius; }, 30.0},
      {LiningCalcs::RIPRAP, "  D50", "-2", "0.5", "60", "D50 must be from 0 to 50 ft.",
       [](ELiningCalcs& c) { return c.Riprap().m_d50; }, 0.5},
      {LiningCalcs::GABION, "  Gabion Mattress Thickness", "-1", "1.5", "11",
       "Gabion mattress thickness must be from 0 to 10 ft.",
       [](ELiningCalcs& c) { return c.Gabion().m_mattressThickness; }, 1.5},
      {LiningCalcs::VEGETATION, "  Height of Vegetation", "-1", "0.5", "101",
       "Height of vegetation must be from 0 to 10 ft.",
       [](ELiningCalcs& c) { return c.Vegetation().m_height; }, 0.5},
      {LiningCalcs::VEGETATION, "  Cf", "-0.1", "0.5", "1.5", "Cf must be from 0 to 1.",
       [](ELiningCalcs& c) { return c.Vegetation().m_cf; }, 0.5},
      {LiningCalcs::RECP, "  Shear Stress on RECP that results in 0.5 in of erosion", "-5", "2",
       "150", "Shear stress on RECP must be from 0 to 100 lb/ft^2.",
       [](ELiningCalcs& c) { return c.Product().m_shearRECP; }, 2.0},
      {LiningCalcs::RECP, "  D75", "-1", "0.2", "2000", "D75 must be from 0 to 1000 in.",
       [](ELiningCalcs& c) { return c.Product().m_d75; }, 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const int index = AddOwnChannelLining(c.type, 10.0, 3.0);
    TestSupport::MessageCollector messages;
    EXPECT_TRUE(Edit(index, [&c, &messages](QWidget* dialog) {
      const std::string before = Shown(dialog, c.caption);
      for (const char* refused : {c.below, c.above}) {
        const std::size_t seen = messages.Messages().size();
        TypeValue(dialog, c.caption, refused);
        ASSERT_EQ(messages.Messages().size(), seen + 1) << refused;
        EXPECT_EQ(messages.Messages().back().text, c.message);
        EXPECT_EQ(Shown(dialog, c.caption), before) << refused;
      }
      TypeValue(dialog, c.caption, c.inside);
      Press(dialog, QDialogButtonBox::Ok);
    }));
    EXPECT_NEAR(c.stored(LiningAt(index)), c.insideValue, 1e-12);
  }
}

// The manufacturer's three n values keep falling as the shear rises.
TEST_F(DlgLiningTest, TheProductsThreeNValuesKeepTheirOrder) {
  const int index = AddOwnChannelLining(LiningCalcs::RECP, 50.0, 3.0);
  LiningAt(index).Product().m_manningsRange = true;
  LiningAt(index).Product().m_manningsLow = 0.04;
  LiningAt(index).Product().m_manningsMid = 0.03;
  LiningAt(index).Product().m_manningsUp = 0.02;
  LiningAt(index).Product().m_shearMid = 2.0;
  LiningAt(index).Product().m_shearRECP = 2.0;
  EXPECT_TRUE(Edit(index, [](QWidget* dialog) {
    EXPECT_EQ(GridOf(dialog).GetRowCount(), 16 + 2 + 11 + 9 + 1);
    TypeValue(dialog, "  Manning's n Upper", "0.05");
    for (const char* row : {"  Manning's n Lower", "  Manning's n Mid", "  Manning's n Upper"}) {
      EXPECT_EQ(Shown(dialog, row), "0.050") << row;
    }
    TypeValue(dialog, "  Manning's n Lower", "0.01");
    for (const char* row : {"  Manning's n Lower", "  Manning's n Mid", "  Manning's n Upper"}) {
      EXPECT_EQ(Shown(dialog, row), "0.010") << row;
    }
    SaveScreenshot(*dialog, "lining_recp_manufacturer.png");
    Press(dialog, QDialogButtonBox::Ok);
  }));
  EXPECT_EQ(LiningAt(index).Product().m_manningsMid, 0.01);
}

// Each page's rows for the cases that decide them.
TEST_F(DlgLiningTest, EachPageHasTheRowsOfItsCase) {
  struct Case {
    const char* name;
    std::function<void(ELiningCalcs&)> set;
    int rows;
  };
  const Case cases[] = {
      {"riprap without geometry", [](ELiningCalcs& c) { c.OwnChannel().SetFlow(0.0); }, 14},
      {"riprap incomplete", [](ELiningCalcs&) {}, 24},
      {"riprap trapezoid", [](ELiningCalcs& c) { c.Riprap().m_d50 = 0.5; }, 48},
      // A rectangle has no side slopes to show.
      {"riprap rectangle",
       [](ELiningCalcs& c) {
         c.Riprap().m_d50 = 0.5;
         c.OwnChannel().SetChannelType(ChannelCalcs::RECTANGULAR);
       },
       39},
      {"riprap rectangle in a bend",
       [](ELiningCalcs& c) {
         c.Riprap().m_d50 = 0.5;
         c.Riprap().m_curvatureRadius = 60.0;
         c.OwnChannel().SetChannelType(ChannelCalcs::RECTANGULAR);
       },
       43},
      {"vegetation without geometry",
       [](ELiningCalcs& c) {
         c.SetLiningType(LiningCalcs::VEGETATION);
         c.OwnChannel().SetFlow(0.0);
       },
       16},
      {"cohesive vegetation incomplete",
       [](ELiningCalcs& c) {
         c.SetLiningType(LiningCalcs::VEGETATION);
         c.Vegetation().m_cohesive = true;
       },
       24 + 11},
      {"vegetation", [](ELiningCalcs& c) { c.SetLiningType(LiningCalcs::VEGETATION); },
       16 + 11 + 12},
      {"product without geometry",
       [](ELiningCalcs& c) {
         c.SetLiningType(LiningCalcs::RECP);
         c.OwnChannel().SetFlow(0.0);
       },
       16},
      {"cohesive product with data, incomplete",
       [](ELiningCalcs& c) {
         c.SetLiningType(LiningCalcs::RECP);
         c.Product().m_cohesive = true;
         c.Product().m_manningsRange = true;
       },
       16 + 2 + 8 + 11},
      {"product in a bend",
       [](ELiningCalcs& c) {
         c.SetLiningType(LiningCalcs::RECP);
         c.Product().m_shearRECP = 2.0;
         c.Product().m_curvatureRadius = 60.0;
       },
       16 + 11 + 9 + 4},
      {"gabion without geometry",
       [](ELiningCalcs& c) {
         c.SetLiningType(LiningCalcs::GABION);
         c.OwnChannel().SetFlow(0.0);
       },
       12},
      {"gabion incomplete", [](ELiningCalcs& c) { c.SetLiningType(LiningCalcs::GABION); }, 23},
      {"gabion",
       [](ELiningCalcs& c) {
         c.SetLiningType(LiningCalcs::GABION);
         c.Gabion().m_d50 = 0.5;
         c.Gabion().m_mattressThickness = 0.75;
       },
       45},
      {"gabion in a bend",
       [](ELiningCalcs& c) {
         c.SetLiningType(LiningCalcs::GABION);
         c.Gabion().m_d50 = 0.5;
         c.Gabion().m_mattressThickness = 0.75;
         c.Gabion().m_curvatureRadius = 60.0;
       },
       49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ELiningCalcs lining;
    LiningTest::MakeTrapezoid(lining.OwnChannel(), 4.0, 3.0, 0.02, 50.0);
    c.set(lining);
    int rows = 0;
    AnswerNextDialog([&rows](QWidget* dialog) {
      rows = GridOf(dialog).GetRowCount();
      if (HasRow(dialog, "  Revetment Extent")) {
        GridOf(dialog).scrollToBottom();
        SaveScreenshot(*dialog, "lining_gabion.png");
      }
      Press(dialog, QDialogButtonBox::Cancel);
    });
    EditEmbeddedLiningCalc(lining);
    EXPECT_EQ(rows, c.rows);
  }
}

// A design factor from the particle Reynolds number above the 1.2 entered is the one in
// bold.
TEST_F(DlgLiningTest, TheGoverningSafetyFactorIsBold) {
  const int index = AddOwnChannelLining(LiningCalcs::RIPRAP, 50.0, 3.0);
  LiningAt(index).Riprap().m_d50 = 1.6;
  LiningAt(index).Riprap().m_safetyFactor = 1.2;
  Edit(index, [](QWidget* dialog) {
    EXPECT_GT(ShownValue(dialog, "  Calculated Safety Factor"), 1.2);
    CSpreadSheetTavik& grid = GridOf(dialog);
    EXPECT_TRUE(grid.item(RowOf(dialog, "  Calculated Safety Factor"), 1)->font().bold());
    EXPECT_FALSE(grid.item(RowOf(dialog, "  Safety Factor"), 1)->font().bold());
  });
}

// Z 1.1 is steeper than the angle of repose of 0.5 ft angular stone (41.15 degrees).
TEST_F(DlgLiningTest, ASideSteeperThanTheAngleOfReposeIsTold) {
  const int index = AddOwnChannelLining(LiningCalcs::RIPRAP, 50.0, 1.1);
  LiningAt(index).Riprap().m_d50 = 0.5;
  TestSupport::MessageCollector messages;
  Edit(index, [](QWidget* dialog) {
    EXPECT_EQ(Shown(dialog, "  K2"), "0.000");
    EXPECT_TRUE(HasRow(dialog, "The channel side is NOT stable!"));
  });
  ASSERT_FALSE(messages.Messages().empty());
  EXPECT_EQ(messages.Messages()[0].text,
            "The side slope of the channel is greater than the angle of repose");
}

// Stone no heavier than its water (70 lb/ft^3 in water of 90 lb/ft^3, each in its range) is
// named in place of the results, never taken for missing input. Stone barely heavier than
// its water (specific gravity 1.01) gives stable sizes beyond every riprap class of the
// profile, and their rows say so; stone of 165 lb/ft^3 needs no such word.
TEST_F(DlgLiningTest, StoneNotHeavierThanItsWaterOrBeyondEveryClassIsTold) {
  const int index = AddOwnChannelLining(LiningCalcs::RIPRAP, 10.0, 3.0);
  LiningAt(index).Riprap().m_d50 = 0.5;
  const Profiles::ERiprapClass largest = RiprapCalcs::CopySelectedProfile().GetLargestRiprapClass();
  const std::string beyond = "Computed D50 exceeds " + largest.GetName() + " median D50";
  const TestSupport::MessageCollector messages;
  EXPECT_TRUE(Edit(index, [&](QWidget* dialog) {
    EXPECT_LT(ShownValue(dialog, "  Stable D50") * 12.0, largest.GetAverageD50());
    EXPECT_EQ(Shown(dialog, "  Stable D50", 3), "");
    TypeValue(dialog, "  Water Specific Weight", "90");
    TypeValue(dialog, "  Riprap Specific Weight", "70");
    EXPECT_TRUE(HasRow(dialog, LiningCalcs::kStoneNotHeavierProblem));
    EXPECT_FALSE(HasRow(dialog, LiningCalcs::kIncompleteNote));
    EXPECT_FALSE(HasRow(dialog, "  Stable D50"));
    GridOf(dialog).scrollToBottom();
    SaveScreenshot(*dialog, "lining_riprap_stone_not_heavier.png");

    TypeValue(dialog, "  Water Specific Weight", "62.4");
    TypeValue(dialog, "  Riprap Specific Weight", "63.024");
    EXPECT_GT(ShownValue(dialog, "  Stable D50") * 12.0, largest.GetAverageD50());
    EXPECT_EQ(Shown(dialog, "  Stable D50", 3), beyond);
    EXPECT_EQ(Shown(dialog, "  Stable Side D50", 3), beyond);
    GridOf(dialog).scrollToBottom();
    SaveScreenshot(*dialog, "lining_riprap_beyond_every_class.png");
    Press(dialog, QDialogButtonBox::Ok);
  }));
  EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().front().text;
  // A compute with messages (a batch run's) names both sizes as the rows do.
  const TestSupport::MessageCollector batch;
  EXPECT_TRUE(LiningAt(index).Compute());
  std::vector<std::string> named;
  for (const auto& message : batch.Messages()) {
    named.push_back(message.text);
  }
  EXPECT_EQ(named, (std::vector<std::string>{beyond, beyond}));
}

// Switching the page keeps every lining's inputs, and OK stores the whole copy.
TEST_F(DlgLiningTest, SwitchingLiningTypesKeepsEveryInputAndOkStoresAll) {
  EXPECT_TRUE(Edit(kGrass, [](QWidget* dialog) {
    TypeValue(dialog, "  Height of Vegetation", "0.5");
    ChooseLiningType(dialog, LiningCalcs::RIPRAP);
    TypeValue(dialog, "  D50", "0.4");
    ChooseLiningType(dialog, LiningCalcs::RECP);
    TypeValue(dialog, "  Shear Stress on RECP that results in 0.5 in of erosion", "1.75");
    Choose(dialog, "  RECP Type", "erosion control blankets");
    EXPECT_EQ(Shown(dialog, "  Manning's n"), "0.035");
    EXPECT_EQ(Shown(dialog, "  Manning's n", 3), "Manning's n range: 0.028-0.045");
    ChooseLiningType(dialog, LiningCalcs::GABION);
    TypeValue(dialog, "  Gabion Mattress Thickness", "0.75");
    ChooseLiningType(dialog, LiningCalcs::VEGETATION);
    EXPECT_EQ(Shown(dialog, "  Height of Vegetation"), "0.500");
    Choose(dialog, "  Condition of Vegetation", "poor");
    Choose(dialog, "  Growth Form of Vegetation", "bunch");
    EXPECT_EQ(Shown(dialog, "  Cf"), "0.410");
    Press(dialog, QDialogButtonBox::Ok);
  }));
  ELiningCalcs& lining = LiningAt(kGrass);
  EXPECT_EQ(lining.GetLiningType(), LiningCalcs::VEGETATION);
  EXPECT_EQ(lining.Vegetation().m_height, 0.5);
  EXPECT_EQ(lining.Vegetation().m_cf, 0.41);
  EXPECT_EQ(lining.Riprap().m_d50, 0.4);
  EXPECT_EQ(lining.Product().m_shearRECP, 1.75);
  EXPECT_EQ(lining.Product().m_recpType, LiningCalcs::EROSION_CONTROL_BLANKET);
  EXPECT_EQ(lining.Gabion().m_mattressThickness, 0.75);
  // OK stored the inputs with the results of their compute; the block reads back alike.
  EXPECT_GT(lining.Vegetation().m_manningsN, 0.0);
  const std::string saved = TestSupport::WrittenProject();
  ReadProject(saved);
  EXPECT_EQ(TestSupport::WrittenProject(), saved);
}

// Return or Tab moves on to the next row; a click elsewhere keeps the edited one.
TEST_F(DlgLiningTest, ReturnAfterAnEditPutsTheFocusOnTheNextRow) {
  Edit(kRiprap, [](QWidget* dialog) {
    const int d50 = RowOf(dialog, "  D50");
    TypeValue(dialog, "  D50", "0.5", Qt::Key_Return);
    EXPECT_EQ(GridOf(dialog).GetFocusRow(), d50 + 1);
    EXPECT_EQ(GridOf(dialog).GetFocusColumn(), 1);
    TypeValue(dialog, "  D50", "0.5", Qt::Key_Tab);
    EXPECT_EQ(GridOf(dialog).GetFocusRow(), d50 + 1);
  });
}

TEST_F(DlgLiningTest, TheChannelButtonEditsTheOwnChannel) {
  const int index = AddOwnChannelLining(LiningCalcs::RIPRAP, 50.0, 3.0);
  EXPECT_TRUE(Edit(index, [](QWidget* dialog) {
    EXPECT_EQ(Shown(dialog, "  Select Channel"), "<Define Local Data>");
    PressGridButton(dialog, CDlgLining::kChannelButtonRow, [](QDialog* channel) {
      auto* dlg = dynamic_cast<ChannelDlg::CDlgChannelCalculations*>(channel);
      ASSERT_NE(dlg, nullptr);
      channel->reject();
    });
    EXPECT_EQ(Shown(dialog, "  Design Flow"), "50.0000");
    Press(dialog, QDialogButtonBox::Ok);
  }));
}

// "<Create New>" adds a channel that the tree shows; Cancel of the lining takes it away
// again, with the current analysis, so that the saved project is as before.
TEST_F(DlgLiningTest, CreateNewAddsAChannelThatCancelRemoves) {
  EKorvaneProject::SetCurrentCalcIndex(kGrass);
  const std::string before = TestSupport::WrittenProject();
  const int channelsBefore = EKorvaneProject::CountCalcsOfType(ZovCalcs::CHANNEL);
  EXPECT_FALSE(Edit(kGrass, [channelsBefore](QWidget* dialog) {
    Choose(dialog, "  Select Channel", "<Create New>");
    PressGridButton(dialog, CDlgLining::kChannelButtonRow,
                    [](QDialog* channel) { channel->reject(); });
    EXPECT_EQ(EKorvaneProject::CountCalcsOfType(ZovCalcs::CHANNEL), channelsBefore + 1);
    // The new channel stays chosen although its dialog was cancelled.
    EXPECT_EQ(GridOf(dialog).GetItemData(CDlgLining::kChannelRow, 1), channelsBefore + 2);
  }));
  EXPECT_EQ(EKorvaneProject::CountCalcsOfType(ZovCalcs::CHANNEL), channelsBefore);
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), kGrass);
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

// The project channel's dialog changes the channel the lining reads; Cancel of the lining
// puts the channel back as it was.
TEST_F(DlgLiningTest, AProjectChannelEditedThroughTheButtonIsRestoredByCancel) {
  const std::string before = TestSupport::WrittenProject();
  EXPECT_FALSE(Edit(kRiprap, [](QWidget* dialog) {
    PressGridButton(dialog, CDlgLining::kChannelButtonRow, [](QDialog* channel) {
      auto* dlg = dynamic_cast<ChannelDlg::CDlgChannelCalculations*>(channel);
      ASSERT_NE(dlg, nullptr);
      auto* flow = qobject_cast<CEditTavikFloat*>(
          FindControl(channel, ChannelDlg::CDlgChannelCalculations::kFlow));
      ASSERT_NE(flow, nullptr);
      flow->clear();
      flow->setText(QStringLiteral("60"));
      channel->accept();
    });
    EXPECT_EQ(Shown(dialog, "  Design Flow"), "60.0000");
  }));
  EXPECT_EQ(EKorvaneProject::GetCalc<EChannelCalcs>(kDitch, ZovCalcs::CHANNEL)->GetFlow(), 50.0);
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

// An older file without the channel's GUID whose channel position lies past the list.
TEST_F(DlgLiningTest, AChannelPastTheListShowsNoSelectionAndNoButton) {
  std::string text =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("lining/two_linings.kvn"));
  const std::string guidCard = "SELCHANNELGUID       787ccf32-4e58-4beb-bdc4-c5f84047ae66\n";
  text.erase(text.find(guidCard), guidCard.size());
  text.replace(text.find("SELCHANNEL           2"), 22, "SELCHANNEL           5");
  ReadProject(text);
  Edit(kRiprap, [](QWidget* dialog) {
    CSpreadSheetTavik& grid = GridOf(dialog);
    EXPECT_EQ(grid.GetItemText(CDlgLining::kChannelRow, 1), "");
    EXPECT_FALSE(grid.IsCellEditable(CDlgLining::kChannelButtonRow, 1));
    // The lining takes its own channel, which holds nothing: the position is named.
    EXPECT_EQ(grid.GetItemText(4, 0).rfind(
                  "Design Flow is 0.0000 cfs: the channel no longer gives a value: its position "
                  "(SELCHANNEL 5) names no channel analysis of the project, and the lining takes "
                  "its local channel data.",
                  0),
              0u);
    EXPECT_EQ(grid.GetItemText(5, 0),
              "Channel Calculator will need to compute geometry before results may be determined");
  });
  EXPECT_EQ(LiningAt(kRiprap).GetSelChannel(), 5);
}

// A code outside its list (kept as read from a file) shows as an unknown code, refuses the
// compute by name, and OK without an edit keeps it.
TEST_F(DlgLiningTest, AnUnknownConditionIsShownRefusedAndKept) {
  LiningAt(kGrass).Vegetation().m_condition = 9;
  const TestSupport::MessageCollector messages;
  EXPECT_TRUE(Edit(kGrass, [](QWidget* dialog) {
    EXPECT_EQ(Shown(dialog, "  Condition of Vegetation"), "(unknown code 9)");
    EXPECT_EQ(Shown(dialog, "  Growth Form of Vegetation"), "mixed");
    EXPECT_FALSE(HasRow(dialog, "The bottom of the bend is stable"));
    SaveScreenshot(*dialog, "lining_unknown_condition.png");
    Press(dialog, QDialogButtonBox::Ok);
  }));
  EXPECT_EQ(LiningAt(kGrass).Vegetation().m_condition, 9);
  ASSERT_FALSE(messages.Messages().empty());
  EXPECT_EQ(messages.Messages().back().text,
            "The card CONDITION holds 9, which is not one of its choices: please pick one in the "
            "dialog before computing.");
}

// A bend radius of 999999999 ft, which stands for a straight reach, shows as the words the paper
// prints in its place, in both unit systems, and OK hands it back exactly; a radius typed is
// taken, and the words typed give the straight reach's radius exactly again.
TEST_F(DlgLiningTest, AStraightReachShowsInWordsAndItsRadiusIsKeptExactly) {
  constexpr double kStraight = 999999999.0;
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "U.S.");
    EKorvaneProject::SetUnits(si);
    const int index = AddOwnChannelLining(LiningCalcs::RIPRAP, 10.0, 3.0);
    LiningAt(index).Riprap().m_d50 = 0.5;
    LiningAt(index).Riprap().m_curvatureRadius = kStraight;
    EXPECT_TRUE(Edit(index, [](QWidget* dialog) {
      EXPECT_EQ(Shown(dialog, "  Curvature Radius"), "none, the reach is straight");
      Press(dialog, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(LiningAt(index).Riprap().m_curvatureRadius, kStraight);
    EXPECT_TRUE(Edit(index, [si](QWidget* dialog) {
      TypeValue(dialog, "  Curvature Radius", si ? "24.384" : "80");
      EXPECT_EQ(Shown(dialog, "  Curvature Radius"), si ? "24.384" : "80.000");
      Press(dialog, QDialogButtonBox::Ok);
    }));
    EXPECT_NEAR(LiningAt(index).Riprap().m_curvatureRadius, 80.0, 1e-9);
    EXPECT_TRUE(Edit(index, [](QWidget* dialog) {
      TypeValue(dialog, "  Curvature Radius", "none, the reach is straight");
      EXPECT_EQ(Shown(dialog, "  Curvature Radius"), "none, the reach is straight");
      Press(dialog, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(LiningAt(index).Riprap().m_curvatureRadius, kStraight);
  }
  EKorvaneProject::SetUnits(false);
}

TEST_F(DlgLiningTest, OkWritesTheCopyAndItsBlockReadsBackAlike) {
  EXPECT_TRUE(Edit(kRiprap, [](QWidget* dialog) {
    TypeValue(dialog, "  Curvature Radius", "80");
    Press(dialog, QDialogButtonBox::Ok);
  }));
  ELiningCalcs& lining = LiningAt(kRiprap);
  EXPECT_EQ(lining.Riprap().m_curvatureRadius, 80.0);
  EXPECT_NEAR(lining.Riprap().m_manningsN, 0.066263, 0.0002);
  const double bendShear = lining.Riprap().m_bendShear;
  const std::string saved = TestSupport::WrittenProject();
  ReadProject(saved);
  ASSERT_TRUE(LiningAt(kRiprap).Compute());
  EXPECT_EQ(LiningAt(kRiprap).Riprap().m_bendShear, bendShear);
  EXPECT_EQ(TestSupport::WrittenProject(), saved);
}

TEST_F(DlgLiningTest, AnIndexWithoutALiningOpensNothing) {
  const std::string before = TestSupport::WrittenProject();
  ExpectEachRefusesWithoutADialog(
      {[] { return EditLiningCalc(kDitch); }, [] { return EditLiningCalc(-5); },
       [] { return EditLiningCalc(40); }, [] { return EditLiningInBatch(kDitch, 0); },
       [] { return EditLiningInBatch(kRiprap, 1); }});
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

TEST_F(DlgLiningTest, AnEmbeddedAnalysisIsCopiedBackWholeOnlyAfterOk) {
  ELiningCalcs lining = LiningAt(kGrass);
  const auto block = [](const ELiningCalcs& calc) {
    TestSupport::ScratchFile file;
    calc.WriteToFile(file.get());
    return file.Contents();
  };
  const std::string before = block(lining);
  for (const bool ok : {false, true}) {
    AnswerNextDialog([ok](QWidget* dialog) {
      TypeValue(dialog, "  Height of Vegetation", "0.6");
      Press(dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(EditEmbeddedLiningCalc(lining), ok);
    if (!ok) {
      EXPECT_EQ(block(lining), before);
    }
  }
  EXPECT_EQ(lining.Vegetation().m_height, 0.6);
  EXPECT_GT(lining.Vegetation().m_manningsN, 0.0);
}

// "open_dlg 0 0" edits the first analysis: the riprap lining, once the fixture's channel
// block stands behind it (the lining finds it by its GUID).
TEST_F(DlgLiningTest, OpenDialogKindZeroWritesBackOnlyAfterOk) {
  std::string text =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("lining/two_linings.kvn"));
  const std::size_t begin = text.find("CHANNELCALC\n");
  const std::size_t end =
      text.find("ENDCHANNELCALC\n", begin) + std::string("ENDCHANNELCALC\n").size();
  const std::string ditch = text.substr(begin, end - begin);
  text.erase(begin, end - begin);
  text.insert(text.find("ENDOFFILE"), ditch + "\n");
  ReadProject(text);
  ASSERT_NE(EKorvaneProject::GetCalc<ELiningCalcs>(0, ZovCalcs::LINING), nullptr);
  TestSupport::TempDir folder;
  const std::string path = folder.File("linings.kvn");
  ExpectOpenDialogKindZeroSavesOnlyAfterOk(path, [](QWidget* dialog) {
    TypeValue(dialog, "  Curvature Radius", "90");
    return dynamic_cast<CDlgLining*>(dialog) != nullptr &&
           dialog->windowTitle() == QStringLiteral("Riprap on the ditch");
  });
  ASSERT_TRUE(EKorvaneProject::OpenFile(path));
  EXPECT_EQ(LiningAt(0).Riprap().m_curvatureRadius, 90.0);
  EXPECT_NEAR(LiningAt(0).Riprap().m_manningsN, 0.066263, 0.0002);
}

// 1 ft stone on 0.05 cfs in the swale's ditch (B 4 ft, Z 3, S 0.02): no depth in Bathurst's
// range carries so little, and the page says why where the results would be, beside the
// channel as the channel analysis solves it (0.025 ft at n 0.035), with no word of the side
// slopes, which no result has tested. With 0.25 ft stone the lining's n of 0.428 (by hand,
// at 0.1089 ft) lies far above the channel's, and the page shows that flow.
TEST_F(DlgLiningTest, AStoneTooLargeForItsFlowSaysWhyAndASmallerStoneComputes) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::LINING);
  LiningTest::MakeTrapezoid(LiningAt(index).OwnChannel(), 4.0, 3.0, 0.02, 0.05);
  LiningAt(index).Riprap().m_d50 = 1.0;
  const TestSupport::MessageCollector messages;
  EXPECT_TRUE(Edit(index, [&messages](QWidget* dialog) {
    const int results = RowOf(dialog, "Results");
    ASSERT_GE(results, 0);
    const std::string reason = GridOf(dialog).GetItemText(results + 1, 0);
    EXPECT_EQ(reason.rfind("The stone is too large for this flow", 0), 0u) << reason;
    for (const char* result :
         {"  Calculated Safety Factor", "  Angle of Repose", "  Manning's n", "  Stable D50"}) {
      EXPECT_FALSE(HasRow(dialog, result)) << result;
    }
    // No depth, nor what follows from one, stands for a refused lining.
    for (const char* result : {"  Depth", "  Area of Flow", "  Top Width", "  Wetted Perimeter",
                               "  Hydraulic Radius", "  Average Velocity"}) {
      EXPECT_FALSE(HasRow(dialog, result)) << result;
    }
    EXPECT_NEAR(ShownValue(dialog, "  Design Flow"), 0.05, 0.0005);
    EXPECT_TRUE(messages.Messages().empty()) << messages.Messages()[0].text;
    GridOf(dialog).scrollToBottom();
    SaveScreenshot(*dialog, "lining_riprap_stone_too_large.png");
    // Narrowed below the reason's length, the row wraps it whole within the window.
    dialog->resize(520, dialog->height());
    SettleEventLoop();
    EXPECT_EQ(GridOf(dialog).GetItemText(results + 1, 0), reason);
    EXPECT_EQ(LayoutCheck::CutRowText(GridOf(dialog), results + 1), "");
    EXPECT_GT(GridOf(dialog).rowHeight(results + 1), GridOf(dialog).rowHeight(results));
    SaveScreenshot(*dialog, "lining_riprap_stone_too_large_narrow.png");

    TypeValue(dialog, "  D50", "0.25");
    EXPECT_NEAR(ShownValue(dialog, "  Manning's n"), 0.428, 0.0005);
    EXPECT_EQ(Shown(dialog, "  Manning's n", 3), "Manning's n method: Bathurst");
    EXPECT_NEAR(ShownValue(dialog, "  Depth"), 0.109, 0.0005);
    EXPECT_TRUE(HasRow(dialog, "  Calculated Safety Factor"));
    Press(dialog, QDialogButtonBox::Ok);
  }));
  EXPECT_NEAR(LiningAt(index).Riprap().m_manningsN, 0.42826, 0.01 * 0.42826);
  EXPECT_NEAR(LiningAt(index).Riprap().m_depth, 0.10893, 0.01 * 0.10893);
}

// 0.25 ft stone on 0.05 cfs over the benches each side of a main channel (S 0.02): the
// deepest depth that carries it, 1.1043 ft, takes an n of 19.892 by the stone's relations,
// beyond the range of every n (10), while a depth in the main channel carries it at an n in
// the range: the page shows that depth's results and names the deeper one with its n where
// the results' warnings stand.
TEST_F(DlgLiningTest, ADeeperDepthWithAnNBeyondItsRangeIsNamedWithTheN) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::LINING);
  CompoundLiningHand::MakeDesign(LiningAt(index), {&CompoundSectionHand::kBothBenches,
                                                   CompoundLiningHand::kRiprap, 0.25, 0.02, 0.05});
  EXPECT_FALSE(Edit(index, [](QWidget* dialog) {
    const int results = RowOf(dialog, "Results");
    ASSERT_GE(results, 0);
    EXPECT_EQ(GridOf(dialog).GetItemText(results + 1, 0),
              "Another depth satisfies the lining's relations only with an n beyond its range, "
              "and is not used: 1.1043 ft (n 19.892). Manning's n must be from 0 to 10.");
    for (const char* result : {"  Depth", "  Calculated Safety Factor", "  Stable D50"})
      EXPECT_TRUE(HasRow(dialog, result)) << result;
    EXPECT_LT(ShownValue(dialog, "  Depth"), 1.0);
    EXPECT_LT(ShownValue(dialog, "  Manning's n"), 10.0);
    GridOf(dialog).scrollToBottom();
    SaveScreenshot(*dialog, "lining_riprap_n_beyond_range.png");
  }));
}

// A ditch that two depths suit (B 4 ft, Z 3, S 0.05, D50 0.5 ft, Q 35 cfs) shows the deeper
// one and names the shallower beneath the results' heading.
TEST_F(DlgLiningTest, TheDeeperOfTwoDepthsIsShownAndTheShallowerNamed) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::LINING);
  LiningTest::MakeTrapezoid(LiningAt(index).OwnChannel(), 4.0, 3.0, 0.05, 35.0);
  LiningAt(index).Riprap().m_d50 = 0.5;
  // Cancelled once looked at.
  EXPECT_FALSE(Edit(index, [](QWidget* dialog) {
    EXPECT_NEAR(ShownValue(dialog, "  Depth"), 1.211, 0.0005);
    const int results = RowOf(dialog, "Results");
    ASSERT_GE(results, 0);
    EXPECT_EQ(GridOf(dialog).GetItemText(results + 1, 0),
              "A shallower depth also satisfies the lining's relations: 0.9979 ft; the deepest "
              "is used.");
    EXPECT_TRUE(HasRow(dialog, "  Calculated Safety Factor"));
    GridOf(dialog).verticalScrollBar()->setValue(results);
    SaveScreenshot(*dialog, "lining_riprap_two_depths.png");
    // Its results fit the width as the page's inputs do.
    EXPECT_EQ(GridOf(dialog).horizontalScrollBar()->maximum(), 0);
  }));
}

// Every page's notes and captions show whole as the dialog opens, without a horizontal scroll
// bar: the columns fit the grid's width and the notes wrap, as the riprap grid's do ("This is
// used with D50 to compute the angle of repose (See HEC-15, Figure 6.1)" among them).
TEST_F(DlgLiningTest, EveryPagesNotesShowWithoutScrolling) {
  LiningAt(kRiprap).Riprap().m_d50 = 0.5;
  const char* const names[] = {"riprap", "vegetation", "product", "gabion"};
  for (const int type :
       {LiningCalcs::RIPRAP, LiningCalcs::VEGETATION, LiningCalcs::RECP, LiningCalcs::GABION}) {
    SCOPED_TRACE(names[type]);
    Edit(kRiprap, [type, &names](QWidget* dialog) {
      ChooseLiningType(dialog, type);
      SettleEventLoop();
      const CSpreadSheetTavik& grid = GridOf(dialog);
      EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
      int notes = 0;
      for (int row = 1; row < grid.GetRowCount(); ++row) {
        EXPECT_EQ(LayoutCheck::CutRowText(grid, row, 0), "") << grid.GetItemText(row, 0);
        if (grid.columnSpan(row, 0) == 1 && !grid.GetItemText(row, 3).empty()) {
          ++notes;
          EXPECT_EQ(LayoutCheck::CutRowText(grid, row, 3), "") << grid.GetItemText(row, 3);
        }
      }
      EXPECT_GT(notes, 0);
      SaveScreenshot(*dialog, std::string("lining_notes_fitted_") + names[type] + ".png");
    });
  }
}

// A lining on a pipe that cannot carry its flow (1 ft, 100 cfs) says that the channel failed
// and why, where the results would be, never that the channel is still to be computed.
TEST_F(DlgLiningTest, AChannelThatFailsIsNamedAsTheReason) {
  const int index = AddOwnChannelLining(LiningCalcs::RIPRAP, 100.0, 3.0);
  ELiningCalcs& lining = LiningAt(index);
  lining.OwnChannel().SetChannelType(ChannelCalcs::CIRCULAR);
  lining.OwnChannel().SetPipeDiameter(1.0);
  lining.OwnChannel().SetManningsN(0.013);
  lining.OwnChannel().SetLongSlope(0.01);
  lining.Riprap().m_d50 = 0.5;
  const std::string why =
      "The channel's computation failed: No depth of this channel carries the flow entered.";
  Edit(index, [&why](QWidget* dialog) {
    const CSpreadSheetTavik& grid = GridOf(dialog);
    std::vector<int> rows;
    for (int row = 1; row < grid.GetRowCount(); ++row) {
      EXPECT_NE(grid.GetItemText(row, 0), LiningCalcs::kGeometryNote);
      if (grid.GetItemText(row, 0) == why) {
        rows.push_back(row);
      }
    }
    ASSERT_FALSE(rows.empty());
    // Under the channel's choice, in the warning colour.
    EXPECT_EQ(rows.front(), CDlgLining::kChannelButtonRow + 1);
    const QColor warning(ParameterGridPage::kWarningColour & 0xFF,
                         (ParameterGridPage::kWarningColour >> 8) & 0xFF,
                         ParameterGridPage::kWarningColour >> 16);
    EXPECT_EQ(grid.item(rows.front(), 0)->background().color(), warning);
    SaveScreenshot(*dialog, "lining_channel_failed.png");
  });
}

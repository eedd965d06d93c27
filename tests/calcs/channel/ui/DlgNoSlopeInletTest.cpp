#include "calcs/channel/ui/DlgNoSlopeInlet.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>

#include "core/KorvaneProject.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using NoSlopeCalc::ENoSlopeCalc;
using NoSlopeDlg::CDlgNoSlopeInlet;

namespace {

// Rows of the grid, as the dialog lays them out.
enum Row {
  kC = 2,
  kIntensity = 3,
  kWidth = 4,
  kCrossSlope = 5,
  kManningsN = 6,
  kTopWidth = 7,
  kResultsTitle = 8,
  kPerimeter = 9,
  kSpacing = 10,
  kDischarge = 11,
  kTravelTime = 12,
};

CSpreadSheetTavik* GridOf(QWidget* dialog) {
  auto* grid = qobject_cast<CSpreadSheetTavik*>(FindControl(dialog, CDlgNoSlopeInlet::kGridId));
  EXPECT_NE(grid, nullptr);
  return grid;
}

// Types into the value cell of the row; the grid is rebuilt by the event loop.
void TypeValue(QWidget* dialog, int row, const char* text) {
  TypeInGridCell(*GridOf(dialog), row, 1, text);
}

std::string Shown(QWidget* dialog, int row, int column = 1) {
  return GridOf(dialog)->GetItemText(row, column);
}

void Press(QWidget* dialog, const char* text) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (button->text() == QString::fromUtf8(text)) {
      button->click();
      return;
    }
  }
  ADD_FAILURE() << "no button " << text;
}

std::string Written(const ENoSlopeCalc& calc) {
  TestSupport::ScratchFile file;
  calc.WriteToFile(file.get());
  return file.Contents();
}

const ENoSlopeCalc& ProjectCalc(int index) {
  const auto* calc = EKorvaneProject::GetCalc<ENoSlopeCalc>(index, ZovCalcs::NOSLOPE);
  EXPECT_NE(calc, nullptr);
  return *calc;
}

}  // namespace

using DlgNoSlopeInletTest = ShellTest;

TEST_F(DlgNoSlopeInletTest, ANewAnalysisShowsItsInputAndWhatIsMissing) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE);
  EKorvaneProject::GetCalcAt(index)->SetName("Deck 1");
  AnswerNextDialog([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Deck 1"));
    CSpreadSheetTavik* grid = GridOf(dialog);
    ASSERT_EQ(grid->GetRowCount(), 9);
    EXPECT_EQ(grid->GetColumnCount(), 4);
    EXPECT_EQ(Shown(dialog, 0, 0), "Parameter");
    EXPECT_EQ(Shown(dialog, 1, 0), "Input Parameters");
    EXPECT_EQ(Shown(dialog, kC, 0), "Rational Runoff Coefficient, C");
    EXPECT_EQ(Shown(dialog, kC), "0.90");
    EXPECT_EQ(Shown(dialog, kC, 3), "0 < C <= 1.0");
    EXPECT_EQ(Shown(dialog, kIntensity, 2), "in/hr");
    EXPECT_EQ(Shown(dialog, kManningsN), "0.0160");
    EXPECT_EQ(Shown(dialog, kResultsTitle, 0),
              "Results will be shown when all the input is entered");
    SaveScreenshot(*dialog, "noslope_new.png");
    Press(dialog, "Cancel");
  });
  EXPECT_FALSE(EditNoSlopeCalc(index));
}

// A coefficient read from a file as 1e308 shows in exponent form, not as 310 digits, and
// the refusal that names it stands where the results would.
TEST_F(DlgNoSlopeInletTest, AHugeCoefficientShowsInExponentFormBesideItsRefusal) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE);
  auto* calc = EKorvaneProject::GetCalc<ENoSlopeCalc>(index, ZovCalcs::NOSLOPE);
  calc->SetName("Second");
  calc->m_runoffC = 1e308;
  calc->m_rainfallIntensity = 7.3;
  calc->m_deckWidth = 34.0;
  calc->m_crossSlope = 0.02;
  calc->m_topWidth = 10.0;
  AnswerNextDialog([](QWidget* dialog) {
    EXPECT_EQ(Shown(dialog, kC), "1.00e+308");
    EXPECT_EQ(Shown(dialog, kResultsTitle, 0),
              "Runoff coefficient must be more than 0 and at most 1.");
    SaveScreenshot(*dialog, "noslope_huge_coefficient.png");
    Press(dialog, "Cancel");
  });
  EXPECT_FALSE(EditNoSlopeCalc(index));
}

// Hand calculation for C 0.9, i 7.3 in/hr, W 34 ft, Sx 0.02, n 0.016, T 10 ft:
// P = (0.9 x 7.3 x 34)^0.33 x 10^0.61 / (102.5 x 0.02^0.06 x 0.016^0.67) = 4.7823 ft,
// Lc = 1312 x 0.02^1.44 x 10^2.11 / (0.016 x 0.9 x 7.3 x 34)^0.67 = 257.5117 ft,
// Q = 0.9 x 7.3 x 257.5117 x 34 / 43560.17 = 1.3205 cfs,
// t = 0.5 x 257.5117 / (60 (64.4 x 0.65 x 0.02 x 10 / 3)^0.5) = 1.2846 min.
TEST_F(DlgNoSlopeInletTest, EnteringTheInputInUSUnitsShowsTheResultsAndOkStoresThem) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE);
  AnswerNextDialog([](QWidget* dialog) {
    TypeValue(dialog, kIntensity, "7.3");
    TypeValue(dialog, kWidth, "34");
    TypeValue(dialog, kCrossSlope, "0.02");
    EXPECT_EQ(GridOf(dialog)->GetRowCount(), 9);
    TypeValue(dialog, kTopWidth, "10");
    ASSERT_EQ(GridOf(dialog)->GetRowCount(), 13);
    // Return went on to the row below the edited one.
    EXPECT_EQ(GridOf(dialog)->GetFocusRow(), kTopWidth + 1);
    EXPECT_EQ(Shown(dialog, kResultsTitle, 0), "Results");
    EXPECT_EQ(Shown(dialog, kPerimeter), "4.78");
    EXPECT_EQ(Shown(dialog, kSpacing), "257.51");
    EXPECT_EQ(Shown(dialog, kDischarge), "1.32");
    EXPECT_EQ(Shown(dialog, kTravelTime), "1.28");
    EXPECT_EQ(Shown(dialog, kDischarge, 2), "cfs");
    EXPECT_FALSE(GridOf(dialog)->IsCellEditable(kSpacing, 1));
    SaveScreenshot(*dialog, "noslope_us.png");
    // A coefficient above 1 and a negative width are refused naming the field and its
    // range; the values and the results stay.
    {
      TestSupport::MessageCollector messages;
      TypeValue(dialog, kC, "1.5");
      QCoreApplication::processEvents();
      EXPECT_EQ(Shown(dialog, kC), "0.90");
      TypeValue(dialog, kWidth, "-3");
      QCoreApplication::processEvents();
      EXPECT_EQ(Shown(dialog, kWidth), "34.00");
      EXPECT_EQ(Shown(dialog, kDischarge), "1.32");
      ASSERT_EQ(messages.Messages().size(), 2u);
      EXPECT_EQ(messages.Messages()[0].text,
                "Runoff coefficient must be more than 0 and at most 1.");
      EXPECT_EQ(messages.Messages()[1].text,
                "Width of roadway must be more than 0 and at most 1000 ft.");
    }
    Press(dialog, "OK");
  });
  EXPECT_TRUE(EditNoSlopeCalc(index));
  const ENoSlopeCalc& calc = ProjectCalc(index);
  EXPECT_EQ(calc.m_runoffC, 0.9);
  EXPECT_EQ(calc.m_rainfallIntensity, 7.3);
  EXPECT_EQ(calc.m_deckWidth, 34.0);
  EXPECT_EQ(calc.m_crossSlope, 0.02);
  EXPECT_EQ(calc.m_topWidth, 10.0);
  EXPECT_NEAR(calc.GetMaxInletSpacing(), 257.5117, 1e-4);
  EXPECT_NEAR(calc.GetDischarge(), 1.3205, 1e-4);
}

// A deck in SI. Values are read at the precision the cell shows (2 decimals for widths).
// 185.42 mm/hr = 7.3 in/hr, 10.36 m = 33.98950 ft, 3.05 m = 10.00656 ft; by the same
// relations as in U.S. units, P = 4.78375 ft = 1.4581 m, Lc = 257.92172 ft = 78.6145 m,
// Q = 1.32223 cfs = 0.0374 cms, t = 1.2862 min.
TEST_F(DlgNoSlopeInletTest, InSIValuesAreConvertedBothWays) {
  EKorvaneProject::SetUnits(true);
  const int index = EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE);
  AnswerNextDialog([](QWidget* dialog) {
    EXPECT_EQ(Shown(dialog, kIntensity, 2), "mm/hr");
    EXPECT_EQ(Shown(dialog, kWidth, 2), "m");
    EXPECT_EQ(Shown(dialog, kCrossSlope, 2), "m/m");
    TypeValue(dialog, kIntensity, "185.42");
    TypeValue(dialog, kWidth, "10.36");
    TypeValue(dialog, kCrossSlope, "0.02");
    TypeValue(dialog, kTopWidth, "3.05");
    ASSERT_EQ(GridOf(dialog)->GetRowCount(), 13);
    EXPECT_EQ(Shown(dialog, kIntensity), "185.42");
    EXPECT_EQ(Shown(dialog, kWidth), "10.36");
    EXPECT_EQ(Shown(dialog, kTopWidth), "3.05");
    EXPECT_EQ(Shown(dialog, kPerimeter), "1.458");
    EXPECT_EQ(Shown(dialog, kSpacing), "78.615");
    EXPECT_EQ(Shown(dialog, kDischarge), "0.0374");
    EXPECT_EQ(Shown(dialog, kDischarge, 2), "cms");
    EXPECT_EQ(Shown(dialog, kTravelTime), "1.29");
    SaveScreenshot(*dialog, "noslope_si.png");
    Press(dialog, "OK");
  });
  EXPECT_TRUE(EditNoSlopeCalc(index));
  const ENoSlopeCalc& calc = ProjectCalc(index);
  EXPECT_NEAR(calc.m_rainfallIntensity, 7.3, 1e-9);
  EXPECT_NEAR(calc.m_deckWidth, 33.98950131, 1e-8);
  EXPECT_NEAR(calc.m_crossSlope, 0.02, 1e-12);
  EXPECT_NEAR(calc.m_topWidth, 10.00656168, 1e-8);
  EXPECT_NEAR(calc.GetMinInletPerimeter(), 4.78375, 1e-5);
  EXPECT_NEAR(calc.GetMaxInletSpacing(), 257.92172, 1e-5);
  EXPECT_NEAR(calc.GetDischarge(), 1.32223, 1e-5);
}

TEST_F(DlgNoSlopeInletTest, ATenMetreWidthIsStoredInFeet) {
  EKorvaneProject::SetUnits(true);
  const int index = EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE);
  AnswerNextDialog([](QWidget* dialog) {
    TypeValue(dialog, kWidth, "10");
    EXPECT_EQ(Shown(dialog, kWidth), "10.00");
    Press(dialog, "OK");
  });
  EXPECT_TRUE(EditNoSlopeCalc(index));
  EXPECT_NEAR(ProjectCalc(index).m_deckWidth, 10.0 / 0.3048, 1e-9);  // 32.8084 ft
}

TEST_F(DlgNoSlopeInletTest, CancelAfterEditsChangesNothing) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE);
  const std::string before = Written(ProjectCalc(index));
  AnswerNextDialog([](QWidget* dialog) {
    TypeValue(dialog, kIntensity, "7.3");
    TypeValue(dialog, kC, "0.5");
    Press(dialog, "Cancel");
  });
  EXPECT_FALSE(EditNoSlopeCalc(index));
  EXPECT_EQ(Written(ProjectCalc(index)), before);
}

// An index that names no horizontal-grade inlet opens no dialog and writes nothing.
TEST_F(DlgNoSlopeInletTest, AnIndexWithoutSuchAnAnalysisRefusesToOpen) {
  EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  const int inlet = EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE);
  TestSupport::ScratchFile beforeFile;
  EKorvaneProject::Write(beforeFile.get());
  const std::string before = beforeFile.Contents();
  bool opened = false;
  for (const int index : {-2, 0, inlet + 1, 40}) {
    TestSupport::MessageCollector messages;
    QTimer::singleShot(0, [&opened] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        opened = true;
        static_cast<QDialog*>(dialog)->reject();
      }
    });
    EXPECT_FALSE(EditNoSlopeCalc(index)) << index;
    ASSERT_EQ(messages.Messages().size(), 1u) << index;
    EXPECT_NE(messages.Messages()[0].text.find("no horizontal-grade inlet"), std::string::npos);
    QCoreApplication::processEvents();
  }
  EXPECT_FALSE(opened);
  TestSupport::ScratchFile afterFile;
  EKorvaneProject::Write(afterFile.get());
  EXPECT_EQ(afterFile.Contents(), before);
}

// The main frame's command edits the current analysis through the registered entry.
TEST_F(DlgNoSlopeInletTest, TheCurrentAnalysisOpensThroughItsEditorEntry) {
  EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE);
  const int second = EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE);
  EKorvaneProject::GetCalcAt(second)->SetName("Second deck");
  EKorvaneProject::SetCurrentCalcIndex(second);
  EXPECT_TRUE(KorvaneEditors::CanEditCalc(second));
  AnswerNextDialog([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Second deck"));
    TypeValue(dialog, kTopWidth, "12");
    Press(dialog, "OK");
  });
  EXPECT_TRUE(EditCurrentNoSlopeCalc());
  EXPECT_EQ(ProjectCalc(second).m_topWidth, 12.0);
  EXPECT_EQ(ProjectCalc(0).m_topWidth, 0.0);
}

// An emptied C cell (Backspace, Delete, a key typed over and taken back) is refused by its
// name: the cell shows the 0.90 that the results beside it are computed with, and OK keeps
// it. A typed C of 0.001 shows as itself, never as 0.00.
TEST_F(DlgNoSlopeInletTest, AnEmptiedCoefficientIsRefusedAndATinyOneShowsAsItself) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE);
  AnswerNextDialog([](QWidget* dialog) {
    TypeValue(dialog, kIntensity, "7.3");
    TypeValue(dialog, kWidth, "34");
    TypeValue(dialog, kCrossSlope, "0.02");
    TypeValue(dialog, kTopWidth, "10");
    ASSERT_EQ(Shown(dialog, kDischarge), "1.32");
    for (const Emptying how : {Emptying::kBackspace, Emptying::kDelete, Emptying::kTypedOver}) {
      SCOPED_TRACE(EmptyingName(how));
      TestSupport::MessageCollector messages;
      EmptyGridCell(*GridOf(dialog), kC, 1, how);
      EXPECT_EQ(Shown(dialog, kC), "0.90");
      EXPECT_EQ(Shown(dialog, kDischarge), "1.32");
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0].text,
                "Rational Runoff Coefficient, C takes a number: an empty entry was not taken, "
                "and the value stays as it was.");
    }
    TypeValue(dialog, kC, "0.001");
    EXPECT_EQ(Shown(dialog, kC), "0.001");
    SaveScreenshot(*dialog, "noslope_tiny_coefficient.png");
    Press(dialog, "OK");
  });
  EXPECT_TRUE(EditNoSlopeCalc(index));
  EXPECT_EQ(ProjectCalc(index).m_runoffC, 0.001);
}

// A small result shows two significant digits, never 0.00: with C 0.001 the deck above
// drains 0.14 cfs, which in SI is 0.0040 cms (0.14009 cfs * 0.0283168 m^3/ft^3).
TEST_F(DlgNoSlopeInletTest, ASmallDischargeShowsItsDigitsInBothUnits) {
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "U.S.");
    EKorvaneProject::SetUnits(si);
    const int index = EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE);
    AnswerNextDialog([si](QWidget* dialog) {
      TypeValue(dialog, kIntensity, si ? "185.42" : "7.3");
      TypeValue(dialog, kWidth, si ? "10.36" : "34");
      TypeValue(dialog, kCrossSlope, "0.02");
      TypeValue(dialog, kTopWidth, si ? "3.05" : "10");
      TypeValue(dialog, kC, "0.001");
      EXPECT_EQ(Shown(dialog, kDischarge), si ? "0.0040" : "0.14");
      if (si) {
        SaveScreenshot(*dialog, "noslope_small_discharge_si.png");
      }
      Press(dialog, "OK");
    });
    EXPECT_TRUE(EditNoSlopeCalc(index));
    const double discharge = ProjectCalc(index).GetDischarge();
    EXPECT_NEAR(si ? discharge * 0.0283168 : discharge, si ? 0.0040 : 0.14, si ? 5e-5 : 5e-3);
  }
}

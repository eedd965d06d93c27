// Return in any grid of any analysis dialog commits the cell and goes on to the next row;
// it never reaches the dialog's default button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/ZovCalcs.h"
#include "kit/DlgXYSeries.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

// The first cell below the headings that is typed in place and has a visible row below.
bool FindTypedCell(const CSpreadSheetTavik& grid, int& row, int& column) {
  for (int r = grid.GetFixedRowCount(); r + 1 < grid.GetRowCount(); ++r) {
    for (int c = grid.GetFixedColumnCount(); c < grid.GetColumnCount(); ++c) {
      const CGridCell* cell = grid.GetCell(r, c);
      if (cell != nullptr && cell->EditsText() && grid.IsCellEditable(r, c) &&
          !grid.isRowHidden(r + 1) && cell->Kind() != kColTypeCombo) {
        row = r;
        column = c;
        return true;
      }
    }
  }
  return false;
}

// Presses Return on a selected cell of every grid of the dialog, then types into it and
// presses Return: the dialog stays open and the focus goes down. The count of grids tried.
int ExpectReturnMovesDownInEveryGrid(QWidget* dialog, const std::string& name) {
  int tried = 0;
  for (CSpreadSheetTavik* grid : dialog->findChildren<CSpreadSheetTavik*>()) {
    int row = -1;
    int column = -1;
    if (!grid->isVisible() || !FindTypedCell(*grid, row, column)) {
      continue;
    }
    ++tried;
    QApplication::setActiveWindow(dialog);
    grid->setFocus();
    grid->setCurrentCell(row, column);
    QTest::keyClick(grid, Qt::Key_Return);
    SettleEventLoop();
    EXPECT_TRUE(dialog->isVisible()) << name << ": Return on a selected cell closed the dialog";
    if (!dialog->isVisible()) {
      return tried;
    }
    EXPECT_GT(grid->currentRow(), row) << name;
    const std::string text = grid->GetItemText(row, column);
    TypeInGridCell(*grid, row, column, text.c_str());
    EXPECT_TRUE(dialog->isVisible()) << name << ": Return after typing closed the dialog";
    if (!dialog->isVisible()) {
      return tried;
    }
    EXPECT_GT(grid->currentRow(), row) << name << " after typing";
  }
  return tried;
}

class GridReturnTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    EKorvaneProject::ResetAll();
  }
  TestSupport::MessageCollector m_messages;
};

class EveryAnalysisGridReturnTest : public GridReturnTest,
                                    public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(EveryAnalysisGridReturnTest, ReturnMovesDownAndNeverClosesTheDialog) {
  const int type = GetParam();
  if (KorvaneEditors::FindEditor(type) == nullptr) {
    GTEST_SKIP() << "no editor for type " << type;
  }
  const int index = EKorvaneProject::AddCalc(type);
  ASSERT_GE(index, 0);
  bool answered = false;
  AnswerNextDialog([&answered, type](QWidget* dialog) {
    answered = true;
    ExpectReturnMovesDownInEveryGrid(dialog, "type " + std::to_string(type));
    if (dialog->isVisible()) {
      PressButton(*dialog, QDialogButtonBox::Cancel);
    }
  });
  KorvaneEditors::EditCalc(index, nullptr);
  EXPECT_TRUE(answered);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, EveryAnalysisGridReturnTest,
                         ::testing::ValuesIn(ZovCalcs::CalculatorTypeIds()));

TEST_F(GridReturnTest, TheSeriesEditorsGridMovesDownOnReturn) {
  XYSeries::EXYSeries series;
  series.SetXValues({0.0, 1.0, 2.0});
  series.SetYValues({0.0, 10.0, 20.0});
  int tried = 0;
  AnswerNextDialog([&tried](QWidget* dialog) {
    tried = ExpectReturnMovesDownInEveryGrid(dialog, "series editor");
    if (dialog->isVisible()) {
      dialog->close();
    }
  });
  EditXYSeries(series);
  EXPECT_EQ(tried, 1);
}

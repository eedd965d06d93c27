// What the time of concentration dialog tests share: the dialog opened on a record,
// rows found by their section and label, values typed as a user types them, lists
// chosen, grid buttons pressed, and the worked cases.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

#include "calcs/hydrology/TimeOfConcentration.h"
#include "calcs/hydrology/ui/DlgTimeOfConcentration.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/calcs/hydrology/TimeWorkedCases.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

namespace TimeDialogTest {

using RationalDlg::TimeDlg::CDlgTimeOfConcentration;
using TimeOfConcentration::ETimeOfConcentration;

inline constexpr const char* kSheet = "Sheet Flow";
inline constexpr const char* kShallow = "Shallow Concentrated Flow";
inline constexpr const char* kChannel = "Channel Flow";
inline constexpr const char* kTotal = "Total Time of Concentration";

// The first row with the label after the row that holds the section's title; -1 when
// there is none.
inline int RowOf(const CSpreadSheetTavik& grid, const std::string& section,
                 const std::string& label) {
  bool inSection = false;
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    const std::string text = grid.GetItemText(row, 0);
    if (text == section) {
      inSection = true;
    } else if (inSection && text == label) {
      return row;
    }
  }
  return -1;
}

inline std::string Shown(const CSpreadSheetTavik& grid, const std::string& section,
                         const std::string& label, int column = 1) {
  const int row = RowOf(grid, section, label);
  EXPECT_GE(row, 0) << section << " / " << label;
  return row < 0 ? std::string() : grid.GetItemText(row, column);
}

// Types the text into the value cell of the row and ends the edit with the key.
inline void TypeInRow(CSpreadSheetTavik& grid, int row, const char* text,
                      Qt::Key key = Qt::Key_Return) {
  ASSERT_GE(row, 0);
  grid.setFocus();
  grid.setCurrentCell(row, 1);
  grid.editItem(grid.item(row, 1));
  auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, 1)));
  ASSERT_NE(editor, nullptr) << row;
  editor->setText(QString::fromUtf8(text));
  QTest::keyClick(editor, key);
  SettleEventLoop();
}

inline void Type(CSpreadSheetTavik& grid, const std::string& section, const std::string& label,
                 const char* text) {
  TypeInRow(grid, RowOf(grid, section, label), text);
}

// Picks the entry of the drop-down list in the row's value cell and ends with Enter.
inline void ChooseInRow(CSpreadSheetTavik& grid, int row, int index) {
  ASSERT_GE(row, 0);
  grid.setCurrentCell(row, 1);
  grid.editItem(grid.item(row, 1));
  auto* list = qobject_cast<QComboBox*>(grid.indexWidget(grid.model()->index(row, 1)));
  ASSERT_NE(list, nullptr) << row;
  list->setCurrentIndex(index);
  QTest::keyClick(list, Qt::Key_Return);
  SettleEventLoop();
}

// A click on the button or check box in the row's value cell, as the grid reports it.
inline void PressInRow(CSpreadSheetTavik& grid, int row) {
  ASSERT_GE(row, 0);
  if (auto* check = dynamic_cast<CGridCellCheckbox*>(grid.GetCell(row, 1))) {
    check->SetChecked(!check->IsChecked());
  }
  emit grid.cellButtonPressed(row, 1);
}

using TimeWorkedCases::Trapezoid;

// The worked case's sheet and shallow flow, with channel flow enabled but without data.
inline ETimeOfConcentration WorkedCase() {
  ETimeOfConcentration record = TimeWorkedCases::WorkedRecord();
  record.m_enableChannelFlow = true;
  return record;
}
inline constexpr double kWorkedSheetTime = 18.00463;   // min
inline constexpr double kWorkedShallowTime = 2.30775;  // min
inline constexpr double kWorkedTotalTime = 20.31238;   // min

// The dialog shown without a modal loop of its own, on its first fill.
inline std::unique_ptr<CDlgTimeOfConcentration> OpenDialog(const ETimeOfConcentration& record) {
  auto dialog = std::make_unique<CDlgTimeOfConcentration>();
  dialog->SetRecord(record);
  dialog->show();
  SettleEventLoop();
  return dialog;
}

// The record's block as written, to compare records whole.
inline std::string Written(const ETimeOfConcentration& record) {
  TestSupport::ScratchFile file;
  EXPECT_TRUE(record.WriteToFile(file.get()));
  return file.Contents();
}

}  // namespace TimeDialogTest

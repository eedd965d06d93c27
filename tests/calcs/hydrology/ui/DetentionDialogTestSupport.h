// What the detention basin's dialog tests share: controls found by id, input typed as
// a user types it, grid rows found by their parameter, and the written blocks that show
// whether an object changed.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/DischargeData.h"
#include "calcs/hydrology/StorageCapCalcs.h"
#include "core/KorvaneProject.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/calcs/channel/ui/ChannelUiTestSupport.h"
#include "tests/common/TestSupport.h"

namespace DetentionDialogTest {

// Opens the reference basin's project; its detention analysis.
inline DetentionCalcs::EDetentionCalcs& OpenReferenceBasin() {
  EXPECT_TRUE(KorvaneProject::EKorvaneProject::OpenFile(
      TestSupport::TestDataPath("fuzz/project_reader/detention.kvn")));
  return *KorvaneProject::EKorvaneProject::GetCalc<DetentionCalcs::EDetentionCalcs>(
      0, ZovCalcs::DETENTION);
}

using ChannelUiTest::Click;
using ChannelUiTest::Find;

// Types the text over the field's content, as a user does.
inline void Type(const QWidget* dialog, int id, const char* text) {
  auto* field = Find<CEditTavikFloat>(dialog, id);
  // The field takes the focus only in the active window, as with a user.
  QApplication::setActiveWindow(field->window());
  field->setFocus(Qt::MouseFocusReason);
  field->selectAll();
  QTest::keyClicks(field, QString::fromUtf8(text));
}

inline std::string Text(const QWidget* dialog, int id) {
  return Find<CEditTavikFloat>(dialog, id)->text().toStdString();
}

// The first grid row whose parameter is the label; -1 when none.
inline int RowOf(const CSpreadSheetTavik& grid, const std::string& label) {
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    if (grid.GetItemText(row, 0) == label) {
      return row;
    }
  }
  return -1;
}

inline std::string Shown(const CSpreadSheetTavik& grid, const std::string& label, int column = 1) {
  const int row = RowOf(grid, label);
  EXPECT_GE(row, 0) << label;
  return row < 0 ? std::string() : grid.GetItemText(row, column);
}

template <typename Block>
std::string Written(const Block& block) {
  TestSupport::ScratchFile file;
  EXPECT_TRUE(block.WriteToFile(file.get()));
  return file.Contents();
}

}  // namespace DetentionDialogTest

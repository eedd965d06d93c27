// What the channel dialog tests share: controls found by id, typed input, results read
// from the grid, screenshots beside the test program, and plots cleaned up afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <string>
#include <utility>

#include "calcs/channel/IrregularChannelData.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/PlotInterface.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

namespace ChannelUiTest {

template <typename Control>
Control* Find(const QWidget* dialog, int id) {
  auto* control = qobject_cast<Control*>(FindControl(dialog, id));
  EXPECT_NE(control, nullptr) << "control " << id;
  return control;
}

// Types the text into a number box as the user would (each change reaches the dialog).
inline void Type(const QWidget* dialog, int id, const char* text) {
  auto* box = Find<CEditTavikFloat>(dialog, id);
  box->clear();
  EXPECT_TRUE(box->setText(QString::fromUtf8(text))) << text;
}

// Makes the dialog the active window, so that fields take the focus as with a user.
inline void Activate(QWidget* dialog) {
  QApplication::setActiveWindow(dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
}

// Types the text over the field's content key by key, as a user does in the active
// dialog.
inline void TypeKeys(const QWidget* dialog, int id, const char* text) {
  auto* box = Find<CEditTavikFloat>(dialog, id);
  box->setFocus(Qt::MouseFocusReason);
  box->selectAll();
  QTest::keyClicks(box, QString::fromUtf8(text));
}

// Types -1 over each number box that takes input now, as a user does, and leaves it:
// each refuses it with a message and shows its value again (none turns it into 0).
// Returns how many boxes were tried.
inline int ExpectEachInputBoxRefusesANegative(QWidget* dialog,
                                              const TestSupport::MessageCollector& messages) {
  int tried = 0;
  for (CEditTavikFloat* box : dialog->findChildren<CEditTavikFloat*>()) {
    // Counts take no minus sign at all.
    if (!box->isVisible() || !box->isEnabled() || box->isReadOnly() ||
        qobject_cast<CEditTavikInt*>(box) != nullptr) {
      continue;
    }
    SCOPED_TRACE("control " + std::to_string(GetControlId(box)));
    const QString before = box->text();
    const std::size_t seen = messages.Messages().size();
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("-1"));
    box->clearFocus();
    QCoreApplication::processEvents();
    EXPECT_GT(messages.Messages().size(), seen);
    EXPECT_EQ(box->text(), before);
    ++tried;
  }
  return tried;
}

// Picks the entry of the drop-down list, as the user does.
inline void Choose(const QWidget* dialog, int listId, int index) {
  auto* list = Find<QComboBox>(dialog, listId);
  list->setCurrentIndex(index);
  emit list->activated(index);
}

inline void Click(const QWidget* dialog, int id) {
  Find<QAbstractButton>(dialog, id)->click();
}

// The value text and the unit of the result row with the parameter; empty when none.
inline std::pair<std::string, std::string> Result(const CSpreadSheetTavik& grid,
                                                  const std::string& parameter) {
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    if (grid.GetItemText(row, 0) == parameter) {
      return {grid.GetItemText(row, 1), grid.GetItemText(row, 2)};
    }
  }
  return {};
}

// The row of the grid whose parameter is the text; -1 when none.
inline int ResultRow(const CSpreadSheetTavik& grid, const std::string& parameter) {
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    if (grid.GetItemText(row, 0) == parameter) {
      return row;
    }
  }
  return -1;
}

// Whether every cell of the row is bold.
inline bool RowIsBold(const CSpreadSheetTavik& grid, int row) {
  for (int column = 0; column < grid.GetColumnCount(); ++column) {
    if (!grid.GetCell(row, column)->font().bold()) {
      return false;
    }
  }
  return true;
}

inline double ResultValue(const CSpreadSheetTavik& grid, const std::string& parameter) {
  return std::stod(Result(grid, parameter).first);
}

// The plots that the dialogs opened, newest last.
inline const std::vector<EPlot*>& OpenPlots() {
  return ThePlotList().Plots();
}

// A valley 100 ft wide and 6 ft deep in three points, n 0.035 and 0.04, slope 0.002.
inline ChannelCalcs::ETailwaterChannel ValleySection() {
  ChannelCalcs::ETailwaterChannel record;
  record.channelSlope = 0.002;
  record.section.slope = 0.002;
  record.section.ResizeLists(3);
  record.section.stations = {0, 50, 100};
  record.section.elevations = {10, 4, 10};
  record.section.mannings = {0.035, 0.04, 0};
  return record;
}

// A fresh project, and no plot window left over afterwards.
class ChannelDialogTest : public ShellTest {
 protected:
  // Closing a plot window deletes its plot.
  void SetUp() override {
    ShellTest::SetUp();
    pmPlotDefaults(false);
  }
  void TearDown() override {
    pmDeletePlots("Plots All");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShellTest::TearDown();
  }
};

}  // namespace ChannelUiTest

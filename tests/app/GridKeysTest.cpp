// No key in a grid or a count field makes up a value or overwrites one, walked over every grid
// of every analysis dialog and of the point editors, with real key events: Tab from a grid's
// last cell that takes typing moves on, so the next key never replaces the value just typed;
// Return in a count field takes the count and stays, and the points it adds are empty.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calcs/channel/IrregularChannelData.h"
#include "calcs/channel/ui/DlgIrregTWChannel.h"
#include "calcs/gradation/DigitalGradationMainCalc.h"
#include "calcs/gradation/ui/DlgDigitalGradationMain.h"
#include "calcs/hydrology/StorageCapCalcs.h"
#include "calcs/hydrology/ui/DlgStorageCap.h"
#include "core/KorvaneProject.h"
#include "core/XYSeries.h"
#include "kit/DlgXYSeries.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

// Whether the cell takes text typed in place.
bool TakesTyping(const CSpreadSheetTavik& grid, int row, int column) {
  const CGridCell* cell = grid.GetCell(row, column);
  return cell != nullptr && cell->EditsText() && cell->Kind() != kColTypeCombo &&
         grid.IsCellEditable(row, column) && !grid.isRowHidden(row) && !grid.isColumnHidden(column);
}

// The grid's last cell that takes typing, by rows and then columns; false when none does.
bool LastTypedCell(const CSpreadSheetTavik& grid, int& row, int& column) {
  for (int r = grid.GetRowCount() - 1; r >= grid.GetFixedRowCount(); --r) {
    for (int c = grid.GetColumnCount() - 1; c >= grid.GetFixedColumnCount(); --c) {
      if (TakesTyping(grid, r, c)) {
        row = r;
        column = c;
        return true;
      }
    }
  }
  return false;
}

// In every visible grid of the dialog: the last cell that takes typing gets its own text typed
// over it (a 1 when it is empty), then Tab, then the key 9 and Return where the focus went. The
// cell still shows what was typed: the 9 went elsewhere. The count of grids tried.
int TabFromEveryLastCell(QWidget& dialog, const std::string& name) {
  int tried = 0;
  for (CSpreadSheetTavik* grid : dialog.findChildren<CSpreadSheetTavik*>()) {
    int row = -1;
    int column = -1;
    if (!grid->isVisible() || !LastTypedCell(*grid, row, column)) {
      continue;
    }
    ++tried;
    QApplication::setActiveWindow(&dialog);
    grid->setFocus();
    grid->setCurrentCell(row, column);
    const std::string shown = grid->GetItemText(row, column);
    const std::string typed = shown.empty() ? "1" : shown;
    grid->editItem(grid->item(row, column));
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(row, column)));
    if (editor == nullptr) {
      ADD_FAILURE() << name << ": no editor in row " << row << ", column " << column;
      continue;
    }
    editor->selectAll();
    QTest::keyClicks(editor, QString::fromStdString(typed));
    QTest::keyClick(editor, Qt::Key_Tab);
    SettleEventLoop();
    const std::string afterTab = grid->GetItemText(row, column);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : grid, Qt::Key_9);
    // A 9 that opened an editor in the grid is committed there.
    focus = QApplication::focusWidget();
    if (focus != nullptr && focus->parentWidget() == grid->viewport()) {
      QTest::keyClick(focus, Qt::Key_Return);
    }
    SettleEventLoop();
    if (!dialog.isVisible()) {
      ADD_FAILURE() << name << ": the keys closed the dialog";
      return tried;
    }
    EXPECT_EQ(grid->GetItemText(row, column), afterTab)
        << name << ": the key after Tab replaced the value typed in the last cell, row " << row
        << " (" << grid->GetItemText(row, 0) << "), column " << column;
  }
  return tried;
}

// Closes every modal window but the dialog under test, so that a fault fails instead of
// hanging.
class OtherDialogsCancelled {
 public:
  OtherDialogsCancelled() {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (modal != nullptr && m_tested != nullptr && modal != m_tested && modal->isVisible()) {
        modal->reject();
      }
    });
    m_timer.start(50);
  }
  void Test(QWidget* dialog) { m_tested = dialog; }

 private:
  QTimer m_timer;
  QPointer<QWidget> m_tested;
};

XYSeries::EXYSeries Hydrograph() {
  XYSeries::EXYSeries series;
  series.SetName("Inflow Hydrograph");
  series.SetXName("Time");
  series.SetYName("Flow");
  series.SetXValues({0.0, 10.0, 20.0});
  series.SetYValues({0.0, 35.5, 4.25});
  return series;
}

// Six ground points, the last at station 31.631.
ChannelCalcs::ETailwaterChannel SixPoints() {
  ChannelCalcs::ETailwaterChannel record;
  record.channelSlope = 0.002;
  record.section.slope = 0.002;
  record.section.ResizeLists(6);
  record.section.stations = {0.0, 5.0, 12.5, 18.0, 25.0, 31.631};
  record.section.elevations = {10.0, 6.0, 4.5, 4.0, 6.5, 10.0};
  record.section.mannings = {0.035, 0.04, 0.03, 0.04, 0.035, 0.0};
  return record;
}

// A dialog shown modeless, hidden before it goes, as a modal run ends: its fields' last
// signals then reach it whole.
struct Shown {
  explicit Shown(std::unique_ptr<QDialog> made) : dialog(std::move(made)) {}
  ~Shown() { dialog->hide(); }
  QDialog* get() const { return dialog.get(); }
  QDialog* operator->() const { return dialog.get(); }
  QDialog& operator*() const { return *dialog; }
  std::unique_ptr<QDialog> dialog;
};

// A dialog with a grid, built by the case, shown modeless.
struct EditorCase {
  std::string name;
  std::function<std::unique_ptr<QDialog>()> make;
  int countId;  // the count field's control id
  int gridId;   // the grid the count sizes; 0 for none
  int count;    // the count shown when the dialog opens
};

class GridKeysTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    EKorvaneProject::ResetAll();
  }
  TestSupport::MessageCollector m_messages;
  OtherDialogsCancelled m_others;
};

std::vector<EditorCase> EveryCountField() {
  static XYSeries::EXYSeries series = Hydrograph();
  static ChannelCalcs::ETailwaterChannel section = SixPoints();
  static StorageCapCalcs::EStorageCapCalcs storage;
  static DigitalGradationCalcs::EDigitalGradationMainCalc photos;
  return {
      {"cross_section",
       [] { return std::make_unique<Tailwater::CDlgIrregTWChannel>(section, nullptr); },
       Tailwater::CDlgIrregTWChannel::kNumPoints, Tailwater::CDlgIrregTWChannel::kGrid, 6},
      {"series_editor", [] { return std::make_unique<XYSeries::CDlgXYSeries>(series); },
       XYSeries::CDlgXYSeries::kPointCountId, XYSeries::CDlgXYSeries::kGridId, 3},
      {"storage", [] { return std::make_unique<StorageCapDlg::CDlgStorageCap>(&storage); },
       StorageCapDlg::CDlgStorageCap::kPointCountId, 0, -1},
      {"photographs",
       [] { return std::make_unique<DigitalGradationMainDlg::CDlgDigitalGradationMain>(photos); },
       DigitalGradationMainDlg::CDlgDigitalGradationMain::kPhotoCountId,
       DigitalGradationMainDlg::CDlgDigitalGradationMain::kPhotoGridId, -1},
  };
}

class CountFieldTest : public GridKeysTest, public ::testing::WithParamInterface<EditorCase> {};

void PrintTo(const EditorCase& c, std::ostream* out) {
  *out << c.name;
}

}  // namespace

// Tab from the last cell of every grid of every analysis dialog (each kind, from a project
// holding every kind) and of the point editors.
TEST_F(GridKeysTest, TabFromAGridsLastCellNeverLetsTheNextKeyReplaceTheValue) {
  TestSupport::ScratchFile in(
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("app/every_kind_computed.kvn")));
  ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  int tried = 0;
  for (int index = 0; index < EKorvaneProject::GetNumCalcs(); ++index) {
    if (!KorvaneEditors::CanEditCalc(index)) {
      continue;
    }
    AnswerNextDialog([&](QWidget* dialog) {
      m_others.Test(dialog);
      tried += TabFromEveryLastCell(*dialog, "analysis " + std::to_string(index));
      if (dialog->isVisible()) {
        qobject_cast<QDialog*>(dialog)->reject();
      }
    });
    KorvaneEditors::EditCalc(index, nullptr);
  }
  for (const EditorCase& c : EveryCountField()) {
    const Shown dialog(c.make());
    m_others.Test(dialog.get());
    dialog->show();
    SettleEventLoop();
    tried += TabFromEveryLastCell(*dialog, c.name);
  }
  // A grid in each kind's dialog at least, and the point editors'.
  EXPECT_GE(tried, 15);
}

// Return in every count field: the dialog stays open with the focus in the field, and the
// count is taken; a count that adds points adds empty ones.
TEST_P(CountFieldTest, ReturnTakesTheCountAndStays) {
  const EditorCase& c = GetParam();
  const Shown dialog(c.make());
  m_others.Test(dialog.get());
  dialog->show();
  QApplication::setActiveWindow(dialog.get());
  SettleEventLoop();
  auto* field = qobject_cast<QLineEdit*>(FindControl(dialog.get(), c.countId));
  ASSERT_NE(field, nullptr);
  const int count = c.count >= 0 ? c.count : field->text().toInt();
  const int raised = count + 1;
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, QString::number(raised));
  QTest::keyClick(field, Qt::Key_Return);
  SettleEventLoop();
  ASSERT_TRUE(dialog->isVisible()) << "Return in the count closed the dialog";
  EXPECT_NE(dialog->result(), QDialog::Accepted);
  EXPECT_TRUE(field->hasFocus());
  EXPECT_EQ(field->text(), QString::number(raised));
  if (c.gridId == 0) {
    return;
  }
  auto* grid = qobject_cast<CSpreadSheetTavik*>(FindControl(dialog.get(), c.gridId));
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->GetRowCount(), raised + 1);
  SaveScreenshot(*dialog, "count_return_" + c.name + ".png");
  // The added point: every cell that takes typing is empty, as no value was given.
  for (int column = 1; column < grid->GetColumnCount() && c.count >= 0; ++column) {
    if (TakesTyping(*grid, raised, column)) {
      EXPECT_EQ(grid->GetItemText(raised, column), "") << "column " << column;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCountField, CountFieldTest, ::testing::ValuesIn(EveryCountField()),
                         [](const ::testing::TestParamInfo<EditorCase>& info) {
                           return info.param.name;
                         });

namespace {

// A table of points, whose cells a point needs: the guide says Delete and Ctrl+X name the
// cell and keep its value there, and OK names a point added and still empty.
struct TableCase {
  std::string name;
  std::function<std::unique_ptr<QDialog>()> make;
  int gridId;
  int countId;
  int count;  // the points the dialog opens with
  // What OK says of the point added by raising the count by one.
  std::string missing;
  // The column of the n that the former last point takes once it starts a segment; 0: none.
  int segmentColumn = 0;
};

std::vector<TableCase> EveryPointTable() {
  static XYSeries::EXYSeries series = Hydrograph();
  static ChannelCalcs::ETailwaterChannel section = SixPoints();
  return {
      {"cross_section",
       [] { return std::make_unique<Tailwater::CDlgIrregTWChannel>(section, nullptr); },
       Tailwater::CDlgIrregTWChannel::kGrid, Tailwater::CDlgIrregTWChannel::kNumPoints, 6,
       "Point 7 has no station: please enter it, or lower the Number of Cross-sec Points.", 3},
      {"hydrograph", [] { return std::make_unique<XYSeries::CDlgXYSeries>(series); },
       XYSeries::CDlgXYSeries::kGridId, XYSeries::CDlgXYSeries::kPointCountId, 3,
       "Point 4 has no Time: please enter it, or lower the Number of x, y points."},
  };
}

class PointTableTest : public GridKeysTest, public ::testing::WithParamInterface<TableCase> {};

void PrintTo(const TableCase& c, std::ostream* out) {
  *out << c.name;
}

}  // namespace

// Delete and Ctrl+X on a point's number name the cell and keep its value, Ctrl+X copying it;
// a point added by the count is empty, and OK names it and keeps the dialog open until it is
// typed.
TEST_P(PointTableTest, APointKeepsItsNumbersAndOkNamesOneStillEmpty) {
  const TableCase& c = GetParam();
  const Shown dialog(c.make());
  dialog->show();
  QApplication::setActiveWindow(dialog.get());
  SettleEventLoop();
  auto* grid = qobject_cast<CSpreadSheetTavik*>(FindControl(dialog.get(), c.gridId));
  ASSERT_NE(grid, nullptr);
  const std::string row2 = grid->GetItemText(2, 1);
  const std::string row3 = grid->GetItemText(3, 2);
  ASSERT_FALSE(row2.empty());
  ASSERT_FALSE(row3.empty());

  grid->setFocus();
  grid->setCurrentCell(2, 1);
  QTest::keyClick(grid, Qt::Key_Delete);
  SettleEventLoop();
  EXPECT_EQ(grid->GetItemText(2, 1), row2);
  grid->setCurrentCell(3, 2);
  QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
  SettleEventLoop();
  EXPECT_EQ(grid->GetItemText(3, 2), row3);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), row3 + "\n");
  ASSERT_EQ(m_messages.Messages().size(), 2U);
  for (const auto& message : m_messages.Messages()) {
    EXPECT_NE(message.text.find("an empty entry was not taken"), std::string::npos) << message.text;
  }

  auto* field = qobject_cast<QLineEdit*>(FindControl(dialog.get(), c.countId));
  ASSERT_NE(field, nullptr);
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, QString::number(c.count + 1));
  QTest::keyClick(field, Qt::Key_Return);
  SettleEventLoop();
  const int added = c.count + 1;
  ASSERT_EQ(grid->GetRowCount(), added + 1);
  EXPECT_EQ(grid->GetItemText(added, 1), "");
  EXPECT_EQ(grid->GetItemText(added, 2), "");
  {
    TestSupport::MessageCollector said;
    dialog->accept();
    ASSERT_EQ(said.Messages().size(), 1U);
    EXPECT_EQ(said.Messages().front().text, c.missing);
  }
  EXPECT_TRUE(dialog->isVisible());
  TypeInGridCell(*grid, added, 1, "40");
  TypeInGridCell(*grid, added, 2, "12");
  if (c.segmentColumn > 0) {
    TypeInGridCell(*grid, c.count, c.segmentColumn, "0.035");
  }
  {
    TestSupport::MessageCollector said;
    dialog->accept();
    EXPECT_TRUE(said.Messages().empty()) << said.Messages().front().text;
  }
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(EveryPointTable, PointTableTest, ::testing::ValuesIn(EveryPointTable()),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                           return info.param.name;
                         });

// Stations that go back are refused at OK, naming the point; the caller's section is kept.
TEST_F(GridKeysTest, ACrossSectionWhoseStationsGoBackIsRefusedByPoint) {
  ChannelCalcs::ETailwaterChannel record = SixPoints();
  Tailwater::CDlgIrregTWChannel dialog(record, nullptr);
  dialog.show();
  SettleEventLoop();
  auto* grid =
      qobject_cast<CSpreadSheetTavik*>(FindControl(&dialog, Tailwater::CDlgIrregTWChannel::kGrid));
  // Point 4 at station 11, before point 3's 12.5.
  TypeInGridCell(*grid, 4, 1, "11");
  {
    TestSupport::MessageCollector said;
    dialog.accept();
    ASSERT_EQ(said.Messages().size(), 1U);
    EXPECT_EQ(said.Messages().front().text,
              "The station of point 4 lies before the station of point 3: the stations of a cross "
              "section must not go back.");
  }
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(record.section.stations, SixPoints().section.stations);
  // At 12.5, a vertical wall, the section is taken.
  TypeInGridCell(*grid, 4, 1, "12.5");
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(record.section.stations, (std::vector<double>{0.0, 5.0, 12.5, 12.5, 25.0, 31.631}));
}

// Every kind of number entry of the dialogs (the number fields, alone, with a range and
// read through the typed fields, and the grid's real and integer cells with an edit handler
// that refuses values outside their range) is typed key by key with texts that are not one
// number: each is refused by the field's name, and the stored value stays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "core/ValueRange.h"
#include "kit/GridRowHelpers.h"
#include "kit/RangeRefusal.h"
#include "kit/TypedFields.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

namespace {

const ValueRanges::ValueRange kCoefficient{"Runoff coefficient", 0.0, 1.0};
// Shown to six significant digits: the stored value is not what the field's text says.
constexpr double kStored = 0.123456789;

enum class Entry { kRealField, kIntegerField, kRangedField, kRealCell, kIntegerCell };

struct EntryCase {
  Entry entry;
  const char* typed;
  const char* told;  // what the message says the field takes
};

class EntryFixture : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    auto* layout = new QGridLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Flow:"), &window), 0, 0);
    real = new CEditTavikFloat(&window);
    layout->addWidget(real, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Number of barrels"), &window), 1, 0);
    integer = new CEditTavikInt(&window);
    layout->addWidget(integer, 1, 1);
    ranged = new CEditTavikFloat(&window);
    layout->addWidget(ranged, 2, 1);
    RefuseOutsideRange(*ranged, kCoefficient);
    grid = new CSpreadSheetTavik(&window);
    layout->addWidget(grid, 3, 0, 1, 2);
    other = new QPushButton(QStringLiteral("Other"), &window);
    layout->addWidget(other, 4, 0);
    FillGrid();
    real->SetValue(kStored, 3);
    integer->SetValue(12);
    shown.Show(*ranged, kStored, DisplayUnits::kNone, 3);
    QObject::connect(grid, &CSpreadSheetTavik::endLabelEdit, [this](int row, int) {
      double value = 0.0;
      int whole = 0;
      if (row == realRow &&
          dynamic_cast<CGridCellFltCtrl*>(grid->GetCell(row, 1))->GetValue(value) &&
          AcceptTypedValue(kCoefficient, value, grid)) {
        cellValue = value;
      } else if (row == integerRow &&
                 dynamic_cast<CGridCellIntCtrl*>(grid->GetCell(row, 1))->GetValue(whole)) {
        cellWhole = whole;
      }
      ++handled;
    });
    window.resize(600, 400);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void FillGrid() {
    GridColumnCount = 4;
    GridUnitsSI = false;
    grid->SetRowCount(4);
    grid->SetColumnCount(4);
    grid->SetFixedRowCount(1);
    int row = 0;
    double coefficient = cellValue;
    AddGridValueRow(*grid, row, "Runoff Coefficient (C)", coefficient, "", "", "", false, 2);
    realRow = row;
    AddGridIntRow(*grid, row, "Number of Barrels", &cellWhole, "", false, "");
    integerRow = row;
  }

  void TypeIntoField(CEditTavikFloat& field, const QString& text) {
    field.setFocus(Qt::TabFocusReason);
    field.selectAll();
    QTest::keyClicks(&field, text);
    EXPECT_EQ(field.text(), text) << "a key was dropped";
    other->setFocus(Qt::OtherFocusReason);
    SettleEventLoop();
  }

  // The cells were refused: no value reached the edit handler, the texts stay.
  void ExpectRealCellKept() {
    EXPECT_EQ(cellValue, kStored);
    EXPECT_EQ(grid->GetItemText(realRow, 1), "0.123457");
    EXPECT_EQ(handled, 0);
  }
  void ExpectIntegerCellKept() {
    EXPECT_EQ(cellWhole, 3);
    EXPECT_EQ(grid->GetItemText(integerRow, 1), "3");
    EXPECT_EQ(handled, 0);
  }

  void TypeIntoCell(int row, const QString& text) {
    grid->setFocus();
    grid->SetFocusCell(row, 1);
    QTest::keyClicks(grid, text.left(1));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    SettleEventLoop();
  }

  QWidget window;
  CEditTavikFloat* real = nullptr;
  CEditTavikInt* integer = nullptr;
  CEditTavikFloat* ranged = nullptr;
  CSpreadSheetTavik* grid = nullptr;
  QPushButton* other = nullptr;
  CTypedFields shown;
  int realRow = 0;
  int integerRow = 0;
  double cellValue = kStored;
  int cellWhole = 3;
  int handled = 0;
};

class TypedEntry : public EntryFixture, public ::testing::WithParamInterface<EntryCase> {};

struct EmptiedCase {
  Entry entry;
  Emptying how;
};

class EmptiedEntry : public EntryFixture, public ::testing::WithParamInterface<EmptiedCase> {};

}  // namespace

TEST_P(TypedEntry, IsRefusedByNameAndTheStoredValueStays) {
  const EntryCase& c = GetParam();
  const QString typed = QString::fromUtf8(c.typed);
  TestSupport::MessageCollector messages;
  std::string name;
  switch (c.entry) {
    case Entry::kRealField:
      name = "Flow";
      TypeIntoField(*real, typed);
      EXPECT_EQ(real->GetValue(), kStored);
      EXPECT_EQ(real->text().toStdString(), "0.123457");
      break;
    case Entry::kIntegerField:
      name = "Number of barrels";
      TypeIntoField(*integer, typed);
      EXPECT_EQ(integer->GetValue(), 12);
      break;
    case Entry::kRangedField: {
      name = "Runoff coefficient";
      ranged->setFocus(Qt::TabFocusReason);
      ranged->selectAll();
      QTest::keyClicks(ranged, typed);
      // While it is typed, the text stands for no number: the stored value, exactly.
      EXPECT_EQ(shown.ValueInRange(*ranged, DisplayUnits::kNone, kCoefficient), kStored);
      other->setFocus(Qt::OtherFocusReason);
      SettleEventLoop();
      EXPECT_EQ(shown.Value(*ranged, DisplayUnits::kNone, kStored), kStored);
      EXPECT_EQ(ranged->text().toStdString(), "0.123457");
      break;
    }
    case Entry::kRealCell:
      name = "Runoff Coefficient (C)";
      TypeIntoCell(realRow, typed);
      ExpectRealCellKept();
      break;
    case Entry::kIntegerCell:
      name = "Number of Barrels";
      TypeIntoCell(integerRow, typed);
      ExpectIntegerCellKept();
      break;
  }
  ASSERT_EQ(messages.Messages().size(), 1u);
  const std::string& message = messages.Messages()[0].text;
  EXPECT_EQ(message.rfind(name + " takes ", 0), 0u) << message;
  EXPECT_NE(message.find(c.told), std::string::npos) << message;
  EXPECT_NE(message.find("\"" + std::string(c.typed) + "\""), std::string::npos) << message;
}

std::vector<EntryCase> AllCases() {
  std::vector<EntryCase> cases;
  for (const Entry entry : {Entry::kRealField, Entry::kIntegerField, Entry::kRangedField,
                            Entry::kRealCell, Entry::kIntegerCell}) {
    cases.push_back({entry, "2,5", "a point as its decimal mark"});
    cases.push_back({entry, "1,000", "a point as its decimal mark"});
    cases.push_back({entry, "1e400", "a number that the program can hold"});
    cases.push_back({entry, "abc", "takes a number:"});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedEntry, ::testing::ValuesIn(AllCases()));

// A number typed whole still goes in, through the same entries.
TEST_F(EntryFixture, ANumberTypedWholeIsTaken) {
  TestSupport::MessageCollector messages;
  TypeIntoField(*real, QStringLiteral("3.7e-8"));
  EXPECT_EQ(real->GetValue(), 3.7e-8);
  TypeIntoField(*integer, QStringLiteral("1e3"));
  EXPECT_EQ(integer->GetValue(), 1000);
  TypeIntoField(*ranged, QStringLiteral("0.5"));
  EXPECT_EQ(shown.Value(*ranged, DisplayUnits::kNone, kStored), 0.5);
  TypeIntoCell(realRow, QStringLiteral("0.75"));
  EXPECT_EQ(cellValue, 0.75);
  TypeIntoCell(integerRow, QStringLiteral("4"));
  EXPECT_EQ(cellWhole, 4);
  EXPECT_TRUE(messages.Messages().empty());
}

// An entry emptied by Backspace, by Delete or by its text typed over is refused by the
// field's name like any text that is not one number: the stored value stays, never 0, and
// shows again; while a field is blank it holds the stored value too.
TEST_P(EmptiedEntry, IsRefusedByNameAndTheStoredValueStays) {
  const EmptiedCase& c = GetParam();
  TestSupport::MessageCollector messages;
  std::string name;
  switch (c.entry) {
    case Entry::kRealField:
      name = "Flow";
      EmptyField(*real, c.how, *other);
      EXPECT_EQ(real->GetValue(), kStored);
      EXPECT_EQ(real->text().toStdString(), "0.123457");
      break;
    case Entry::kIntegerField:
      name = "Number of barrels";
      EmptyField(*integer, c.how, *other);
      EXPECT_EQ(integer->GetValue(), 12);
      EXPECT_EQ(integer->text().toStdString(), "12");
      break;
    case Entry::kRangedField: {
      name = "Runoff coefficient";
      EmptyField(*ranged, c.how, *other);
      EXPECT_EQ(shown.Value(*ranged, DisplayUnits::kNone, kStored), kStored);
      EXPECT_EQ(ranged->text().toStdString(), "0.123457");
      // While it is blank, it holds the stored value; Escape brings its text back.
      ranged->setFocus(Qt::TabFocusReason);
      QTest::keyClick(ranged, Qt::Key_Backspace);
      EXPECT_EQ(shown.ValueInRange(*ranged, DisplayUnits::kNone, kCoefficient), kStored);
      EXPECT_EQ(shown.Value(*ranged, DisplayUnits::kNone, kStored), kStored);
      QTest::keyClick(ranged, Qt::Key_Escape);
      other->setFocus(Qt::OtherFocusReason);
      SettleEventLoop();
      break;
    }
    case Entry::kRealCell:
      name = "Runoff Coefficient (C)";
      EmptyGridCell(*grid, realRow, 1, c.how);
      ExpectRealCellKept();
      break;
    case Entry::kIntegerCell:
      name = "Number of Barrels";
      EmptyGridCell(*grid, integerRow, 1, c.how);
      ExpectIntegerCellKept();
      break;
  }
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            name + " takes a number: an empty entry was not taken, and the value stays as it was.");
}

std::vector<EmptiedCase> EmptiedCases() {
  std::vector<EmptiedCase> cases;
  for (const Entry entry : {Entry::kRealField, Entry::kIntegerField, Entry::kRangedField,
                            Entry::kRealCell, Entry::kIntegerCell}) {
    for (const Emptying how : {Emptying::kBackspace, Emptying::kDelete, Emptying::kTypedOver}) {
      cases.push_back({entry, how});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Ways, EmptiedEntry, ::testing::ValuesIn(EmptiedCases()),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param.entry)) +
                                  EmptyingName(info.param.how);
                         });

// A result shows its precision and an entry the digits its value needs; a result that
// becomes an entry shows them and still stands for the stored value, exactly.
TEST_F(EntryFixture, AResultThatBecomesAnEntryShowsTheDigitsItsValueNeeds) {
  ranged->setReadOnly(true);
  shown.Show(*ranged, kStored, DisplayUnits::kNone, 3);
  EXPECT_EQ(ranged->text().toStdString(), "0.123");
  ranged->setReadOnly(false);
  EXPECT_EQ(ranged->text().toStdString(), "0.123457");
  EXPECT_EQ(shown.Value(*ranged, DisplayUnits::kNone, kStored), kStored);
  ranged->setReadOnly(true);
  EXPECT_EQ(ranged->text().toStdString(), "0.123");
  EXPECT_EQ(shown.Value(*ranged, DisplayUnits::kNone, kStored), kStored);
}

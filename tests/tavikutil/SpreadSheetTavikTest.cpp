/*
 * Exercises the grid control with real key presses, mouse clicks and clipboard text, and checks
 * both the cell texts and the notifications that a dialog would hear. The fixture shows an 8 x 4
 * grid with one heading row, writes the notifications to a text log and catches the messages meant
 * for the user. Tests prepare their cells, clear the log, act, and compare the log with the
 * expected order of events. Edits ended by Enter and refusal messages arrive through the event
 * queue, so events are processed before such results are read.
 */
#include "tavikutil/SpreadSheetTavik.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QMetaEnum>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <iterator>

#include "tavikutil/TavikMessage.h"
#include "tests/common/QtTestApp.h"

namespace {

// A shown grid of 8 rows (one heading row) and 4 columns in a dialog with a button
// after it, logging every notification as "name row,column".
class GridFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    grid = new CSpreadSheetTavik(&window);
    after = new QPushButton(QStringLiteral("After"), &window);
    layout->addWidget(grid);
    layout->addWidget(after);
    grid->SetRowCount(8);
    grid->SetColumnCount(4);
    grid->SetFixedRowCount(1);
    for (int column = 0; column < 4; ++column) {
      grid->setColumnWidth(column, 90);
    }
    window.resize(420, 300);
    window.show();
    // Key events reach the focus widget of the active window only, so the set-up waits for
    // activation before it gives the grid the focus.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    // Connected after the grid has been built, so the set-up's own changes do not appear in the
    // log.
    Log(&CSpreadSheetTavik::cellButtonPressed, "1025");
    Log(&CSpreadSheetTavik::endLabelEdit, "end");
    Log(&CSpreadSheetTavik::selChanging, "changing");
    Log(&CSpreadSheetTavik::selChanged, "changed");
    // The third argument lets a listener refuse the edit. The log leaves it alone, so logging does
    // not change what the grid does.
    QObject::connect(grid, &CSpreadSheetTavik::beginLabelEdit,
                     [this](int row, int column, bool*) { Note("begin", row, column); });
    QObject::connect(grid, &CSpreadSheetTavik::batchChangeBegin, [this] { log.push_back("-135"); });
    QObject::connect(grid, &CSpreadSheetTavik::batchChangeEnd, [this] { log.push_back("-136"); });
    // The former handler is kept, because the one installed here holds a pointer to this fixture
    // and must be replaced again in TearDown.
    previousHandler =
        xgSetMessageHandler([this](const std::string& text) { messages.push_back(text); });
  }
  void TearDown() override { xgSetMessageHandler(previousHandler); }
  // Takes any of the grid's signals that carry a row and a column, and logs it under the given
  // name.
  void Log(void (CSpreadSheetTavik::*signal)(int, int), const std::string& name) {
    QObject::connect(grid, signal, [this, name](int row, int column) { Note(name, row, column); });
  }
  void Note(const std::string& name, int row, int column) {
    log.push_back(name + " " + std::to_string(row) + "," + std::to_string(column));
  }
  // The rectangle is in viewport coordinates, so positions from here go with mouse events sent to
  // the viewport and not to the grid.
  QPoint CellCentre(int row, int column) const {
    return grid->visualRect(grid->model()->index(row, column)).center();
  }
  // Opens the editor of the cell by typing the text's first character into the grid, types
  // the rest into the editor, and hands back the editor.
  QWidget* TypeIntoCell(int row, int column, const QString& text) {
    grid->SetFocusCell(row, column);
    QTest::keyClicks(grid, text.left(1));
    // An opened editor takes the focus. If the focus is still on the grid no editor opened, the
    // rest of the text is not typed, and the caller gets the grid back as the sign of it.
    QWidget* editor = QApplication::focusWidget();
    if (editor != grid) {
      QTest::keyClicks(editor, text.mid(1));
    }
    return editor;
  }
  // Logs every ending of an edit as "ended how row,column".
  void LogEditEndings() {
    // Not connected in SetUp, so only the tests that ask for it find "ended" entries in their log.
    QObject::connect(
        grid, &CSpreadSheetTavik::editEnded,
        [this](int row, int column, CSpreadSheetTavik::EditEnd how) {
          const char* name =
              QMetaEnum::fromType<CSpreadSheetTavik::EditEnd>().valueToKey(static_cast<int>(how));
          Note(std::string("ended ") + name, row, column);
        });
  }
  // The log's written values and edit endings.
  std::vector<std::string> EditLog() const {
    std::vector<std::string> edits;
    // The prefix "end" matches both "end 2,1" for a written value and "ended Enter 2,1" for an
    // ending, and keeps out "begin" and the rest.
    std::copy_if(log.begin(), log.end(), std::back_inserter(edits),
                 [](const std::string& entry) { return entry.rfind("end", 0) == 0; });
    return edits;
  }
  // Replaces the selection by one block. Tests set the focus cell before calling this, since
  // moving the focus afterwards could change the selection.
  void Select(int top, int left, int bottom, int right) {
    grid->clearSelection();
    grid->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
  }

  // Declared first, so the application exists before the widgets are constructed and outlives
  // them.
  TestSupport::WithApplication application;
  // Before the window: the grid still notifies while it is destroyed.
  std::vector<std::string> log;
  QWidget window;
  CSpreadSheetTavik* grid = nullptr;
  QPushButton* after = nullptr;
  std::vector<std::string> messages;
  TavikMessageHandler previousHandler;
};

// One text that a number cell must refuse, with the kind of cell it is typed into.
struct RefusedCellCase {
  int kind;
  const char* typed;
  const char* told;  // what the message says the field takes
};

class RefusedCellText : public GridFixture,
                        public ::testing::WithParamInterface<RefusedCellCase> {};

}  // namespace

// Typed key by key into a number cell, a text that is not one whole number is refused by
// the row's label and never written: the cell keeps its value and the dialog hears nothing.
TEST_P(RefusedCellText, IsToldByTheFieldsNameAndNeverWritten) {
  const RefusedCellCase& c = GetParam();
  if (c.kind == kColTypeInt) {
    grid->ChangeCellType(3, kColTypeInt, std::make_shared<EColTypeINT>(1));
  } else {
    grid->ChangeCellType(3, kColTypeReal, std::make_shared<EColTypeFLT>(1, 2));
  }
  // The text in column 0 serves as the field's name, and the message has to begin with it.
  grid->SetItemText(3, 0, "Area (A)");
  grid->SetItemState(3, 0, GridState::kReadOnly);
  grid->SetItemText(3, 1, "7");
  // The value is read back and not assumed to be "7", because a real cell may store it in its own
  // form, with decimals.
  const std::string before = grid->GetItemText(3, 1);
  log.clear();
  QWidget* editor = TypeIntoCell(3, 1, QString::fromUtf8(c.typed));
  // If no editor had opened, the text would be unchanged for the wrong reason.
  ASSERT_NE(editor, grid);
  QTest::keyClick(editor, Qt::Key_Return);
  // The commit after Enter waits in the event queue. The second round delivers whatever the commit
  // itself has posted.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->GetItemText(3, 1), before);
  EXPECT_EQ(std::find(log.begin(), log.end(), "end 3,1"), log.end());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Area (A) takes ", 0), 0u) << messages[0];
  EXPECT_NE(messages[0].find(c.told), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find(std::string("\"") + c.typed + "\""), std::string::npos) << messages[0];
}

// Texts with a comma are told about the decimal point, even "1,000", which could be meant as a
// thousand. 1e400 lies beyond the largest double, about 1.8e308, and 30.5 is refused by the
// integer cell only.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedCellText,
    ::testing::Values(RefusedCellCase{kColTypeReal, "2,5", "a point as its decimal mark"},
                      RefusedCellCase{kColTypeReal, "0,5", "a point as its decimal mark"},
                      RefusedCellCase{kColTypeReal, "1,000", "a point as its decimal mark"},
                      RefusedCellCase{kColTypeReal, "1e400", "a number that the program can hold"},
                      RefusedCellCase{kColTypeReal, "abc", "takes a number:"},
                      RefusedCellCase{kColTypeInt, "2,5", "a point as its decimal mark"},
                      RefusedCellCase{kColTypeInt, "1,000", "a point as its decimal mark"},
                      RefusedCellCase{kColTypeInt, "1e400", "a number that the program can hold"},
                      RefusedCellCase{kColTypeInt, "abc", "takes a number:"},
                      RefusedCellCase{kColTypeInt, "30.5", "a whole number"}));

// A pasted block writes what its number cells read and refuses the rest in one message,
// naming each cell by its column's heading and row.
TEST_F(GridFixture, APasteRefusesTextThatIsNotOneNumberInOneMessage) {
  // Types the whole column, so every pasted line meets a number cell.
  grid->ChangeColumnType(new EColTypeFLT(1, -1));
  grid->SetItemText(0, 1, "Depth (ft)");
  grid->SetItemText(2, 1, "4.5");
  // Four lines go into rows 1 to 4. Rows 2 and 3 refuse theirs: row 2 keeps its 4.5 and row 3
  // stays empty, but the paste carries on and fills row 4.
  QApplication::clipboard()->setText(QStringLiteral("1.5\n2,5\n1e400\n3.7e-8\n"));
  grid->SetFocusCell(1, 1);
  QTest::keySequence(grid, QKeySequence::Paste);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->GetItemText(1, 1), "1.5");
  EXPECT_EQ(grid->GetItemText(2, 1), "4.5");
  EXPECT_EQ(grid->GetItemText(3, 1), "");
  double value = 0.0;
  // Compared as a number, so that the check does not depend on how the cell writes so small a
  // value.
  ASSERT_TRUE(dynamic_cast<CGridCellFltCtrl*>(grid->GetCell(4, 1))->GetValue(value));
  EXPECT_EQ(value, 3.7e-8);
  // Two cells refused, yet one message is shown, and it names both.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Depth (ft) in row 2 takes a number with a point"), std::string::npos)
      << messages[0];
  EXPECT_NE(messages[0].find("Depth (ft) in row 3 takes a number that the program can hold"),
            std::string::npos)
      << messages[0];
}

// Each column record has to produce the right kind of cell. Button, check box and colour cells
// count as read-only, since no text is typed into them, and several records give a plain cell.
TEST_F(GridFixture, RecordsBuildTheirKindOfCell) {
  const std::vector<std::string> options = {"A", "B"};
  struct Case {
    std::shared_ptr<EColType> record;
    int kind;
    bool readOnly;
  };
  const std::vector<Case> cases = {
      {std::make_shared<EColTypeBTN>(1, "Compute"), kColTypeButton, true},
      {std::make_shared<EColTypeTOG>(1, "On", true), kColTypeCheck, true},
      {std::make_shared<EColTypeCBX>(1, &options), kColTypeCombo, false},
      {std::make_shared<EColTypeTIM>(1), kColTypeTime, false},
      {std::make_shared<EColTypeCOL>(1, 0x00FF00), kColTypePlain, false},
      {std::make_shared<EColTypeINT>(1), kColTypeInt, false},
      {std::make_shared<EColTypeFLT>(1, 3), kColTypeReal, false},
      {std::make_shared<EColTypeCOLR>(1), kColTypeColourCell, true},
      {std::make_shared<EColTypePAT>(1), kColTypePlain, false},
      {std::make_shared<EColTypeSYM>(1), kColTypePlain, false},
      {std::make_shared<EColTypeLIN>(1), kColTypePlain, false},
      {std::make_shared<EColTypePNT>(1), kColTypePlain, false},
      {std::make_shared<EColTypeFONT>(1), kColTypePlain, false},
      {std::make_shared<EColTypeFXY>(1, &options, "A"), kColTypeRealOrChoice, false},
      {std::make_shared<EColType>(1, kColTypePlain), kColTypePlain, false}};
  for (const Case& c : cases) {
    // All cases use the same cell, so each also shows that the former kind is fully replaced.
    grid->ChangeCellType(2, c.record->TypeCode(), c.record);
    const CGridCell* cell = grid->GetCell(2, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Kind(), c.kind) << c.record->TypeCode();
    EXPECT_EQ(cell->IsReadOnly(), c.readOnly) << c.record->TypeCode();
  }
  // Some records bring a starting content: the button its caption, the check box its state as
  // data, and the number-or-choice cell its default option.
  grid->ChangeCellType(2, kColTypeButton, std::make_shared<EColTypeBTN>(1, "Compute"));
  EXPECT_EQ(grid->GetItemText(2, 1), "Compute");
  grid->ChangeCellType(2, kColTypeCheck, std::make_shared<EColTypeTOG>(1, "On", true));
  EXPECT_EQ(grid->GetItemData(2, 1), 1);
  grid->ChangeCellType(2, kColTypeRealOrChoice, std::make_shared<EColTypeFXY>(1, &options, "B"));
  EXPECT_EQ(grid->GetItemText(2, 1), "B");
  // The date cell takes its record's default text: now.
  grid->ChangeCellType(2, kColTypeTime, std::make_shared<EColTypeTIM>(1));
  EXPECT_NE(grid->GetItemText(2, 1), "");
}

TEST_F(GridFixture, HeadingsAndMissingColumnsStayPlain) {
  // Row 0 is the heading row and refuses a cell type, so it stays plain and fixed.
  grid->ChangeCellType(0, kColTypeInt, std::make_shared<EColTypeINT>(1));
  EXPECT_EQ(grid->GetCell(0, 1)->Kind(), kColTypePlain);
  EXPECT_TRUE(grid->GetCell(0, 1)->IsFixed());
  grid->SetItemText(3, 1, "text");
  // A record made without a column and a row past the last one (9 of 8 rows) are both ignored, and
  // the text stays.
  grid->ChangeCellType(3, kColTypeInt, std::make_shared<EColTypeINT>());
  grid->ChangeCellType(9, kColTypeInt, std::make_shared<EColTypeINT>(1));
  EXPECT_EQ(grid->GetCell(3, 1)->Kind(), kColTypePlain);
  EXPECT_EQ(grid->GetItemText(3, 1), "text");
  // A new cell keeps nothing of the old one.
  grid->ChangeCellType(3, kColTypeInt, std::make_shared<EColTypeINT>(1));
  EXPECT_EQ(grid->GetItemText(3, 1), "");
}

// A column type applies to the existing data rows and is remembered for rows added later. Setting
// a plain type removes it again.
TEST_F(GridFixture, ColumnTypesAreKeptForNewRowsUntilRemoved) {
  grid->SetColumnType(new EColTypeINT(1));
  EXPECT_EQ(grid->GetTypeOfCol(1), kColTypeInt);
  EXPECT_EQ(grid->GetCell(5, 1)->Kind(), kColTypeInt);
  EXPECT_EQ(grid->GetCell(0, 1)->Kind(), kColTypePlain);
  grid->SetRowCount(10);
  // Row 9 did not exist when the type was set, so its kind comes from the remembered column type.
  EXPECT_EQ(grid->GetCell(9, 1)->Kind(), kColTypeInt);
  grid->SetColumnType(new EColTypeFLT(1, 2));
  EXPECT_EQ(grid->GetTypeOfCol(1), kColTypeReal);
  grid->SetColumnType(new EColType(1, kColTypePlain));
  EXPECT_EQ(grid->GetTypeOfCol(1), kColTypePlain);
  EXPECT_EQ(grid->GetCell(5, 1)->Kind(), kColTypePlain);
  // Removing a type from a column that never had one changes nothing.
  grid->SetColumnType(new EColType(2, kColTypePlain));
  EXPECT_EQ(grid->GetTypeOfCol(2), kColTypePlain);
}

// Disabling adds its flag to the read-only one, but enabling clears both, so a cell that was
// read-only before becomes editable. The background colour set earlier goes as well.
TEST_F(GridFixture, EnablingClearsReadOnlyAndTheColour) {
  grid->SetItemState(3, 1, GridState::kReadOnly);
  grid->SetItemBkColour(3, 1, QColor(236, 233, 216));
  grid->EnableCell(3, 1, false);
  EXPECT_EQ(grid->GetItemState(3, 1), GridState::kReadOnly | GridState::kDisabled);
  EXPECT_FALSE(grid->IsCellEditable(3, 1));
  grid->EnableCell(3, 1, true);
  EXPECT_EQ(grid->GetItemState(3, 1), 0u);
  EXPECT_FALSE(grid->GetCell(3, 1)->data(Qt::BackgroundRole).isValid());
}

// Digits typed on a cell that opens no editor are spent there: the view's type-to-find
// would make the first cell whose text starts with the digit current and type the next
// digits into it, so a key typed on a result changed an input.
TEST_F(GridFixture, DigitsTypedOnAReadOnlyCellStayThere) {
  // One column of inputs and results, as a dialog's value column: editable number cells
  // and read-only ones whose texts start with every digit.
  grid->SetRowCount(11);
  for (int row = 1; row < 11; ++row) {
    grid->ChangeCellType(row, kColTypeReal, std::make_shared<EColTypeFLT>(1, 2));
    // Row 1 starts with 0 and row 10 with 9 in both columns, so any digit typed would find a
    // matching cell elsewhere.
    grid->SetItemText(row, 0, std::to_string(row - 1) + " label");
    grid->SetItemState(row, 0, GridState::kReadOnly);
    grid->SetItemText(row, 1, std::to_string(row - 1) + ".5");
    if (row % 2 == 0) {
      grid->SetItemState(row, 1, GridState::kReadOnly);
    }
  }
  // Takes a copy of all the texts, so a digit that lands in any cell is noticed, not just one in
  // the focus cell.
  auto texts = [this] {
    std::vector<std::string> all;
    for (int row = 0; row < grid->GetRowCount(); ++row) {
      for (int column = 0; column < grid->GetColumnCount(); ++column) {
        all.push_back(grid->GetItemText(row, column));
      }
    }
    return all;
  };
  const std::vector<std::string> before = texts();
  for (const int column : {0, 1}) {
    for (int digit = 0; digit < 10; ++digit) {
      // Two different digits are typed, such as "35", since a jump on the first digit would show
      // itself when the second one enters the new cell.
      const QString keys = QString::number(digit) + QString::number((digit + 2) % 10);
      // Row 2 is read-only in both columns, the label as well as the result.
      grid->SetFocusCell(2, column);
      QTest::keyClicks(grid, keys);
      const std::string where = std::to_string(column) + " \"" + keys.toStdString() + "\"";
      EXPECT_EQ(QApplication::focusWidget(), grid) << where;
      EXPECT_EQ(grid->currentRow(), 2) << where;
      EXPECT_EQ(grid->currentColumn(), column) << where;
      // Closes an editor that may have opened after all, so one failure does not spill into the
      // next digit.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
  }
  EXPECT_EQ(texts(), before);
  EXPECT_TRUE(EditLog().empty());
}

// For a height of 64, rows of 19 leave 7 pixels, rows of 20 leave 4 and rows of 21 leave 1, so 21
// wins. The search stays close to the wanted height: rows of 41 would fill 205 exactly, but the
// answer there is 20 with 5 left over.
TEST(SpreadSheetTavik, TheRowHeightLeavingTheSmallestRemainderWins) {
  struct Case {
    int client;
    int height;
    int best;
    int remainder;
  };
  for (const Case& c : {Case{200, 19, 20, 0}, Case{100, 20, 20, 0}, Case{205, 19, 20, 5},
                        Case{64, 19, 21, 1}, Case{57, 19, 19, 0}}) {
    // Starts at a value no case expects, so a remainder that was not written fails the check.
    int remainder = -1;
    EXPECT_EQ(CSpreadSheetTavik::BestRowHeight(c.client, c.height, &remainder), c.best) << c.client;
    EXPECT_EQ(remainder, c.remainder) << c.client;
  }
}

TEST_F(GridFixture, SpaceTogglesACheckBoxUnlessItIsDisabled) {
  grid->ChangeCellType(2, kColTypeCheck, std::make_shared<EColTypeTOG>(1, "", false));
  grid->SetFocusCell(2, 1);
  log.clear();
  QTest::keyClick(grid, Qt::Key_Space);
  EXPECT_EQ(grid->GetItemData(2, 1), 1);
  // The key is announced first and the toggle after it. On the disabled cell below only the first
  // entry comes, and the state stays at 1.
  EXPECT_EQ(log, (std::vector<std::string>{"changing 2,1", "1025 2,1"}));
  grid->EnableCell(2, 1, false);
  log.clear();
  QTest::keyClick(grid, Qt::Key_Space);
  EXPECT_EQ(grid->GetItemData(2, 1), 1);
  EXPECT_EQ(log, std::vector<std::string>{"changing 2,1"});
}

TEST_F(GridFixture, AButtonNotifiesWhenReleasedOverIt) {
  grid->ChangeCellType(3, kColTypeButton, std::make_shared<EColTypeBTN>(1, "Edit"));
  const QRect cell = grid->visualRect(grid->model()->index(3, 1));
  log.clear();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(log, std::vector<std::string>{"1025 3,1"});
  log.clear();
  // A point 3 pixels from the cell's left edge is outside the button's face, so the click counts
  // as one on the cell and nothing is reported.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    QPoint(cell.left() + 3, cell.center().y()));
  EXPECT_TRUE(log.empty());
}

TEST_F(GridFixture, AClickInTheBoxTogglesACheckBox) {
  grid->ChangeCellType(4, kColTypeCheck, std::make_shared<EColTypeTOG>(1, "", true));
  const QRect cell = grid->visualRect(grid->model()->index(4, 1));
  log.clear();
  // The box sits in the upper left corner of the cell, and 5 pixels in from both edges is inside
  // it. The state goes from 1 to 0.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(5, 5));
  EXPECT_EQ(grid->GetItemData(4, 1), 0);
  EXPECT_EQ(log, std::vector<std::string>{"1025 4,1"});
}

// Covers three kinds of cell in one selection: filled, already empty and read-only.
TEST_F(GridFixture, DeleteEmptiesTheEditableCellsOfTheSelection) {
  for (int row = 1; row <= 4; ++row) {
    grid->SetItemText(row, 1, "x" + std::to_string(row));
  }
  grid->SetItemText(3, 1, "");
  grid->SetItemState(4, 1, GridState::kReadOnly);
  grid->SetFocusCell(1, 1);
  Select(1, 1, 4, 1);
  log.clear();
  QTest::keyClick(grid, Qt::Key_Delete);
  // The changes are enclosed by one pair of batch notifications. The empty cell in row 3 begins an
  // edit but has nothing to write, so it has no "end", and the read-only row 4 is not begun at
  // all.
  EXPECT_EQ(log, (std::vector<std::string>{"changing 1,1", "-135", "begin 1,1", "end 1,1",
                                           "begin 2,1", "end 2,1", "begin 3,1", "-136"}));
  EXPECT_EQ(grid->GetItemText(1, 1), "");
  EXPECT_EQ(grid->GetItemText(2, 1), "");
  EXPECT_EQ(grid->GetItemText(4, 1), "x4");
}

TEST_F(GridFixture, ABlockPastesFromTheFocusCellThroughTheCells) {
  grid->ChangeCellType(2, kColTypeInt, std::make_shared<EColTypeINT>(2));
  // Rows end with either line ending, columns are separated by tabs, and the last line end adds no
  // further row.
  QApplication::clipboard()->setText(QStringLiteral("1.5\t7.9\r\nabc\tdef\n"));
  grid->SetFocusCell(1, 1);
  log.clear();
  QTest::keySequence(grid, QKeySequence::Paste);
  EXPECT_EQ(grid->GetItemText(1, 1), "1.5");
  EXPECT_EQ(grid->GetItemText(1, 2), "7.9");
  EXPECT_EQ(grid->GetItemText(2, 1), "abc");
  // The integer cell keeps its text against "def", and says why.
  EXPECT_EQ(grid->GetItemText(2, 2), "");
  QCoreApplication::processEvents();
  EXPECT_EQ(messages.size(), 1u);
  // The key press itself is logged as "changing"; with that removed, the batch notifications must
  // be the first and the last entries.
  log.erase(std::remove(log.begin(), log.end(), "changing 1,1"), log.end());
  EXPECT_EQ(log.front(), "-135");
  EXPECT_EQ(log.back(), "-136");
}

// Cells of a row are copied with a tab between them and a line end after the last one, the same
// form that a paste reads.
TEST_F(GridFixture, CutCopiesAndEmpties) {
  grid->SetItemText(1, 1, "4");
  grid->SetItemText(1, 2, "5");
  grid->SetFocusCell(1, 1);
  Select(1, 1, 1, 2);
  grid->CutSelectedText();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("4\t5\n"));
  EXPECT_EQ(grid->GetItemText(1, 1), "");
  EXPECT_EQ(grid->GetItemText(1, 2), "");
}

TEST_F(GridFixture, TheMenuOfAReadOnlyCellOffersOnlyCopy) {
  grid->SetItemState(3, 0, GridState::kReadOnly);
  // The caller owns the returned menu, hence the smart pointer.
  std::unique_ptr<QMenu> menu(grid->CreateCellMenu(3, 0));
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), "Cut");
  EXPECT_FALSE(actions[0]->isEnabled());
  EXPECT_TRUE(actions[1]->isEnabled());
  EXPECT_FALSE(actions[2]->isEnabled());
  std::unique_ptr<QMenu> editable(grid->CreateCellMenu(3, 1));
  EXPECT_TRUE(editable->actions()[0]->isEnabled());
}

TEST_F(GridFixture, CustomTabsMoveDownTheValueColumn) {
  grid->EnableCustomTabs(true);
  // A row of height 0 is hidden, and the moves below have to pass over row 4 because of it.
  grid->SetRowHeight(4, 0);
  grid->SetFocusCell(3, 2);
  log.clear();
  QTest::keyClick(grid, Qt::Key_Tab);
  // Tab goes to the next visible row and into column 1, wherever the focus stood before.
  EXPECT_EQ(grid->GetFocusRow(), 5);
  EXPECT_EQ(grid->GetFocusColumn(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"changing 3,2", "changed 5,1"}));
  // In this mode Left and Right do not leave the value column.
  QTest::keyClick(grid, Qt::Key_Left);
  QTest::keyClick(grid, Qt::Key_Right);
  EXPECT_EQ(grid->GetFocusColumn(), 1);
  QTest::keyClick(grid, Qt::Key_Backtab);
  EXPECT_EQ(grid->GetFocusRow(), 3);
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(grid->GetFocusRow(), 5);
  // Row 7 is the last, so Tab has no row to go to and hands the focus to the next widget of the
  // dialog.
  grid->SetFocusCell(7, 1);
  QTest::keyClick(grid, Qt::Key_Tab);
  EXPECT_TRUE(after->hasFocus());
}

TEST_F(GridFixture, DraggingTheFillHandleContinuesTheSeries) {
  grid->SetItemText(1, 1, "1");
  grid->SetItemText(2, 1, "2");
  grid->SetFocusCell(2, 1);
  Select(1, 1, 2, 1);
  const QRect focus = grid->visualRect(grid->model()->index(2, 1));
  // The handle is the lower right corner of the focus cell; two pixels inward is still within it.
  const QPoint handle = focus.bottomRight() - QPoint(2, 2);
  ASSERT_TRUE(grid->IsInAutoFillCornor(handle, 2, 1));
  log.clear();
  QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, handle);
  QTest::mouseMove(grid->viewport(), CellCentre(5, 1));
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, CellCentre(5, 1));
  // The step of 1 between the two selected cells is carried on to row 5, where the button is
  // released. The new values are written with one decimal, and row 6 beyond the drag stays empty.
  EXPECT_EQ(grid->GetItemText(3, 1), "3.0");
  EXPECT_EQ(grid->GetItemText(4, 1), "4.0");
  EXPECT_EQ(grid->GetItemText(5, 1), "5.0");
  EXPECT_EQ(grid->GetItemText(6, 1), "");
  EXPECT_EQ(grid->GetFocusRow(), 5);
  // The filled cells are reported like edits, the source cells 1 and 2 are not, and the focus
  // moves to the end of the drag.
  EXPECT_EQ(log.front(), "begin 3,1");
  EXPECT_EQ(log.back(), "end 5,1");
}

// Texts have no step to continue, so the pattern of the two source cells starts again: A, B, then
// A.
TEST_F(GridFixture, TextSeriesRepeatWithAPeriodOfTwo) {
  grid->SetItemText(1, 1, "A");
  grid->SetItemText(1, 2, "B");
  grid->SetFocusCell(1, 2);
  Select(1, 1, 1, 2);
  const QPoint handle = grid->visualRect(grid->model()->index(1, 2)).bottomRight() - QPoint(2, 2);
  QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, handle);
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, CellCentre(1, 3));
  EXPECT_EQ(grid->GetItemText(1, 3), "A");
}

TEST_F(GridFixture, TypingIntoACellEndsInTheCellsOwnForm) {
  grid->ChangeCellType(2, kColTypeReal, std::make_shared<EColTypeFLT>(1, 2));
  log.clear();
  QWidget* editor = TypeIntoCell(2, 1, QStringLiteral("3.1415926"));
  // Comparing with the grid makes sure that an editor opened; otherwise Enter would go to the
  // grid.
  ASSERT_NE(editor, grid);
  QTest::keyClick(editor, Qt::Key_Return);
  // The view commits an edit ended by Enter from its event queue.
  QCoreApplication::processEvents();
  // At least its two decimals, at most six significant digits.
  EXPECT_EQ(grid->GetItemText(2, 1), "3.14159");
  EXPECT_NE(std::find(log.begin(), log.end(), "end 2,1"), log.end());
}

TEST_F(GridFixture, AClickOnTheArrowOpensTheList) {
  const std::vector<std::string> options = {"Concrete", "Grass", "Riprap"};
  grid->ChangeCellType(3, kColTypeCombo, std::make_shared<EColTypeCBX>(1, &options));
  const QRect cell = grid->visualRect(grid->model()->index(3, 1));
  // The arrow stands at the right end of the cell, so the click lands 3 pixels from that edge. The
  // open list is then found as the widget of that cell.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 3, cell.top() + 4));
  auto* list = qobject_cast<QComboBox*>(grid->indexWidget(grid->model()->index(3, 1)));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 3);
  list->setCurrentIndex(1);
  QTest::keyClick(list, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->GetItemText(3, 1), "Grass");
  // A click in the text of the cell opens nothing.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(10, 4));
  EXPECT_EQ(grid->indexWidget(grid->model()->index(3, 1)), nullptr);
}

// Two options have the same text, so looking up the text would give position 1. The cell's data
// has to hold the picked position, 2.
TEST_F(GridFixture, AListRowPickedKeepsItsPositionAmongOptionsOfOneText) {
  const std::vector<std::string> options = {"<Define Local Data>", "Ditch", "Ditch"};
  grid->ChangeCellType(3, kColTypeCombo, std::make_shared<EColTypeCBX>(1, &options));
  grid->setCurrentCell(3, 1);
  grid->editItem(grid->item(3, 1));
  auto* list = qobject_cast<QComboBox*>(grid->indexWidget(grid->model()->index(3, 1)));
  ASSERT_NE(list, nullptr);
  list->setCurrentIndex(2);
  QTest::keyClick(list, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->GetItemData(3, 1), 2);
}

// The double click copies row 1 down the column. It overwrites filled cells, skips the empty row 3
// without stopping there, and leaves the read-only row 5 alone.
TEST_F(GridFixture, ADoubleClickOnTheHandleCopiesDownOverFilledCells) {
  grid->SetItemText(1, 1, "0.013");
  grid->SetItemText(2, 1, "0.035");
  grid->SetItemText(4, 1, "0.040");
  grid->SetItemState(5, 1, GridState::kReadOnly);
  grid->SetItemText(5, 1, "0.050");
  grid->SetFocusCell(1, 1);
  Select(1, 1, 1, 1);
  const QPoint handle = grid->visualRect(grid->model()->index(1, 1)).bottomRight() - QPoint(2, 2);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, handle);
  EXPECT_EQ(grid->GetItemText(2, 1), "0.013");
  EXPECT_EQ(grid->GetItemText(3, 1), "");
  EXPECT_EQ(grid->GetItemText(4, 1), "0.013");
  EXPECT_EQ(grid->GetItemText(5, 1), "0.050");
}

TEST_F(GridFixture, TheRowsFillTheGridExactly) {
  grid->SetDefaultRowHeight(19);
  // The height available and the outer height are read before the fit, because the fit changes
  // both.
  const int client = grid->viewport()->height();
  int remainder = 0;
  const int best = CSpreadSheetTavik::BestRowHeight(client, 19, &remainder);
  const int outer = grid->height();
  grid->FitRowHeightToHeight();
  EXPECT_EQ(grid->GetDefaultRowHeight(), best);
  EXPECT_EQ(grid->GetRowHeight(3), best);
  // The pixels that whole rows cannot use are taken off the grid, so no strip is left under the
  // last row.
  EXPECT_EQ(grid->height(), outer - remainder);
}

TEST_F(GridFixture, ShiftTabOnTheFirstDataRowLeavesTheGrid) {
  grid->EnableCustomTabs(true);
  // Row 0 holds headings and cannot take the focus, so row 1 is the first stop and Shift+Tab
  // leaves from there.
  grid->SetFocusCell(1, 1);
  QTest::keyClick(grid, Qt::Key_Backtab);
  EXPECT_FALSE(grid->hasFocus());
}

// Dialogs move to the next row on Enter only, so every ending must be told apart; the
// value is written by all but Escape, before the ending is reported.
TEST_F(GridFixture, AnEditReportsTheKeyOrFocusLossThatEndedIt) {
  struct Case {
    const char* name;
    std::function<void(QWidget* editor)> end;
    std::string how;
  };
  // Makes an action out of a key, to be run later on the editor that is open by then.
  const auto key = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return [key, modifiers](QWidget* editor) { QTest::keyClick(editor, key, modifiers); };
  };
  const std::vector<Case> cases = {
      {"Return", key(Qt::Key_Return, Qt::NoModifier), "Enter"},
      {"keypad Enter", key(Qt::Key_Enter, Qt::KeypadModifier), "Enter"},
      {"Tab", key(Qt::Key_Tab, Qt::NoModifier), "Tab"},
      {"Shift+Tab", key(Qt::Key_Backtab, Qt::ShiftModifier), "Tab"},
      {"Escape", key(Qt::Key_Escape, Qt::NoModifier), "Escape"},
      {"click on the button", [this](QWidget*) { QTest::mouseClick(after, Qt::LeftButton); },
       "FocusLoss"},
      {"click on another row's cell",
       [this](QWidget*) {
         QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(5, 2));
       },
       "FocusLoss"},
      {"another cell made current", [this](QWidget*) { grid->SetFocusCell(6, 1); }, "FocusLoss"}};
  LogEditEndings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closes what the previous case left open (Tab opens the next cell's editor).
    grid->setFocus();
    grid->SetFocusCell(1, 1);
    // Puts the old value back, so that after Escape the cell can be told from one that was
    // written.
    grid->SetItemText(2, 1, "7");
    log.clear();
    QWidget* editor = TypeIntoCell(2, 1, QStringLiteral("0.123456789"));
    ASSERT_NE(editor, grid);
    c.end(editor);
    // The view commits an edit ended by Enter from its event queue.
    QCoreApplication::processEvents();
    const bool written = c.how != "Escape";
    EXPECT_EQ(grid->GetItemText(2, 1), written ? "0.123456789" : "7");
    // The written value has to come before the ending, since a dialog that reacts to the ending
    // reads the cell. After Escape the ending stands alone.
    std::vector<std::string> expected;
    if (written) {
      expected.push_back("end 2,1");
    }
    expected.push_back("ended " + c.how + " 2,1");
    EXPECT_EQ(EditLog(), expected);
  }
}

// A dialog refuses when the editor would open, so there is no edit and no ending; a value
// the cell itself refuses still ends the edit by its key.
TEST_F(GridFixture, OnlyAnOpenedEditEnds) {
  LogEditEndings();
  grid->ChangeCellType(2, kColTypeInt, std::make_shared<EColTypeINT>(1));
  grid->SetItemText(2, 1, "7");
  grid->SetItemText(3, 1, "8");
  const auto refuseRowThree = [](int row, int, bool* refuse) { *refuse = row == 3; };
  // Refuses row 3 only, so the same listener lets the edit in row 2 open.
  QObject::connect(grid, &CSpreadSheetTavik::beginLabelEdit, refuseRowThree);
  log.clear();
  // Getting the grid back means that no editor opened, and the Enter that follows has no edit to
  // end.
  EXPECT_EQ(TypeIntoCell(3, 1, QStringLiteral("5")), grid);
  QTest::keyClick(grid, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->GetItemText(3, 1), "8");
  EXPECT_TRUE(EditLog().empty());
  QWidget* editor = TypeIntoCell(2, 1, QStringLiteral("abc"));
  ASSERT_NE(editor, grid);
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  // Refused as no number, the text is never written: the dialog hears only the ending.
  EXPECT_EQ(grid->GetItemText(2, 1), "7");
  EXPECT_EQ(EditLog(), (std::vector<std::string>{"ended Enter 2,1"}));
}

// The grid's calls that the dialogs make, each with what it must leave behind.
TEST_F(GridFixture, GridCallsLeaveTheGridAsDescribed) {
  // Each case acts on a freshly rebuilt grid and is then checked; room is the width left over
  // beside four columns of 90 pixels.
  struct Case {
    const char* name;
    std::function<void(CSpreadSheetTavik&)> act;
    std::function<void(CSpreadSheetTavik&, int room)> check;
  };
  const auto widths = [](const CSpreadSheetTavik& g) {
    std::vector<int> w;
    for (int column = 0; column < g.GetColumnCount(); ++column) {
      w.push_back(g.GetColumnWidth(column));
    }
    return w;
  };
  const std::vector<Case> cases = {
      {"DeleteAllItems",
       [](CSpreadSheetTavik& g) {
         g.SetFixedColumnCount(1);
         g.SetFocusCell(2, 2);
         g.SetSelectedRange(2, 1, 3, 2);
         g.DeleteAllItems();
       },
       [](CSpreadSheetTavik& g, int) {
         // The heading row and column go along with the rest, so a dialog has to set the fixed
         // counts again when it refills the grid.
         EXPECT_EQ(g.GetRowCount(), 0);
         EXPECT_EQ(g.GetColumnCount(), 0);
         EXPECT_EQ(g.GetFixedRowCount(), 0);
         EXPECT_EQ(g.GetFixedColumnCount(), 0);
         EXPECT_EQ(g.GetFocusRow(), -1);
         EXPECT_EQ(g.GetSelectedCellRange().topRow(), -1);
       }},
      {"ExpandColumnsToFit with the headings' column",
       [](CSpreadSheetTavik& g) {
         g.SetFixedColumnCount(1);
         g.ExpandColumnsToFit(true);
       },
       [&](CSpreadSheetTavik& g, int room) {
         // Whole pixels are shared out and the last column takes the rest. A room of 50 gives 12
         // to each of three columns and 14 to the last, hence 102, 102, 102 and 104.
         const int share = room / 4;
         EXPECT_EQ(widths(g),
                   (std::vector<int>{90 + share, 90 + share, 90 + share, 90 + room - 3 * share}));
       }},
      {"ExpandColumnsToFit without the headings' column",
       [](CSpreadSheetTavik& g) {
         g.SetFixedColumnCount(1);
         g.ExpandColumnsToFit(false);
       },
       [&](CSpreadSheetTavik& g, int room) {
         // The heading column keeps its width, so three columns share the room: 50 would give 16,
         // 16 and 18.
         const int share = room / 3;
         EXPECT_EQ(widths(g),
                   (std::vector<int>{90, 90 + share, 90 + share, 90 + room - 2 * share}));
       }},
      {"ExpandLastColumn", [](CSpreadSheetTavik& g) { g.ExpandLastColumn(); },
       [&](CSpreadSheetTavik& g, int room) {
         EXPECT_EQ(widths(g), (std::vector<int>{90, 90, 90, 90 + room}));
       }},
      {"ExpandColumnToFit", [](CSpreadSheetTavik& g) { g.ExpandColumnToFit(1); },
       [&](CSpreadSheetTavik& g, int room) {
         EXPECT_EQ(widths(g), (std::vector<int>{90, 90 + room, 90, 90}));
       }},
      {"Expanding never shrinks",
       [](CSpreadSheetTavik& g) {
         // A column of 2000 is wider than the window, so there is no room to share out and the
         // widths must stay as they are.
         g.SetColumnWidth(0, 2000);
         g.ExpandColumnsToFit(true);
         g.ExpandLastColumn();
       },
       [&](CSpreadSheetTavik& g, int) {
         EXPECT_EQ(widths(g), (std::vector<int>{2000, 90, 90, 90}));
       }},
      {"AutoSizeColumn",
       [](CSpreadSheetTavik& g) {
         g.SetItemText(3, 2, "A rather long text for a narrow column");
         g.AutoSizeColumn(2);
       },
       [](CSpreadSheetTavik& g, int) {
         EXPECT_GE(g.GetColumnWidth(2),
                   g.fontMetrics().horizontalAdvance("A rather long text for a narrow column"));
         EXPECT_EQ(g.GetColumnWidth(1), 90);
       }},
      {"AutoSizeColumns",
       [](CSpreadSheetTavik& g) {
         g.SetItemText(1, 0, "x");
         g.SetItemText(1, 3, "A rather long text for a narrow column");
         g.AutoSizeColumns();
       },
       [](CSpreadSheetTavik& g, int) {
         // Unlike the expanding calls, fitting to the text may also make a column narrower than it
         // was.
         EXPECT_LT(g.GetColumnWidth(0), 90);
         EXPECT_GT(g.GetColumnWidth(3), 90);
       }},
      {"Widths off the grid", [](CSpreadSheetTavik& g) { g.SetColumnWidth(9, 500); },
       [&](CSpreadSheetTavik& g, int) {
         // A column outside the grid has no width to report, and setting one there changes none of
         // the real columns.
         EXPECT_EQ(g.GetColumnWidth(9), 0);
         EXPECT_EQ(g.GetColumnWidth(-1), 0);
         EXPECT_EQ(widths(g), (std::vector<int>{90, 90, 90, 90}));
       }},
      {"SetEditable false",
       [](CSpreadSheetTavik& g) {
         g.SetItemText(2, 1, "7");
         g.SetEditable(false);
         g.SetFocusCell(2, 1);
         QApplication::clipboard()->setText(QStringLiteral("5"));
         // Both ways of entering text are tried, the paste and the typed key, and neither may
         // change the cell.
         g.PasteTextToGrid();
         QTest::keyClicks(&g, QStringLiteral("9"));
       },
       [](CSpreadSheetTavik& g, int) {
         EXPECT_FALSE(g.IsCellEditable(2, 1));
         EXPECT_EQ(QApplication::focusWidget(), &g);
         EXPECT_EQ(g.GetItemText(2, 1), "7");
       }},
      {"SetSelectedRange", [](CSpreadSheetTavik& g) { g.SetSelectedRange(2, 1, 4, 2); },
       [](CSpreadSheetTavik& g, int) {
         const QTableWidgetSelectionRange range = g.GetSelectedCellRange();
         EXPECT_EQ(range.topRow(), 2);
         EXPECT_EQ(range.leftColumn(), 1);
         EXPECT_EQ(range.bottomRow(), 4);
         EXPECT_EQ(range.rightColumn(), 2);
         // Three rows by two columns. Only cells that have an item are counted, so none of the six
         // may lack one.
         EXPECT_EQ(g.selectedItems().size(), 6);
       }},
      {"SetSelectedRange off the grid clears",
       [](CSpreadSheetTavik& g) {
         g.SetSelectedRange(2, 1, 4, 2);
         // Row 8 is one past the last row, so the whole range is refused and the former selection
         // goes with it.
         g.SetSelectedRange(2, 1, 8, 2);
       },
       [](CSpreadSheetTavik& g, int) {
         EXPECT_EQ(g.GetSelectedCellRange().topRow(), -1);
         EXPECT_TRUE(g.selectedItems().isEmpty());
       }},
      {"SetFixedRowSelection", [](CSpreadSheetTavik& g) { g.SetFixedRowSelection(true); },
       [](CSpreadSheetTavik& g, int) {
         // A click on a heading selects the data rows of its column, 1 to 7, and not the heading
         // itself.
         QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                           g.visualRect(g.model()->index(0, 2)).center());
         const QTableWidgetSelectionRange range = g.GetSelectedCellRange();
         EXPECT_EQ(range.topRow(), 1);
         EXPECT_EQ(range.bottomRow(), 7);
         EXPECT_EQ(range.leftColumn(), 2);
         EXPECT_EQ(range.rightColumn(), 2);
       }},
      {"SetRowResize", [](CSpreadSheetTavik& g) { g.SetRowResize(true); },
       [](CSpreadSheetTavik& g, int) {
         EXPECT_EQ(g.verticalHeader()->sectionResizeMode(3), QHeaderView::Interactive);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts over from an empty grid with the switches turned back, so the settings of
    // one case cannot carry over into the next.
    grid->DeleteAllItems();
    grid->SetEditable(true);
    grid->SetFixedRowSelection(false);
    grid->SetRowResize(false);
    grid->SetRowCount(8);
    grid->SetColumnCount(4);
    grid->SetFixedRowCount(1);
    for (int column = 0; column < 4; ++column) {
      grid->SetColumnWidth(column, 90);
    }
    grid->setFocus();
    const int room = grid->viewport()->width() - 4 * 90;
    // With at least 4 pixels to spare, each column's share is one pixel or more in both expanding
    // cases, so they show a real change.
    ASSERT_GT(room, 3);
    c.act(*grid);
    c.check(*grid, room);
  }
}

// The headings of the focus cell's row and column are drawn bold while tracking.
TEST_F(GridFixture, TrackedHeadingsOfTheFocusCellAreBold) {
  grid->SetFixedColumnCount(1);
  grid->SetItemText(0, 2, "Heading");
  grid->SetItemText(3, 0, "Row");
  grid->SetFocusCell(3, 2);
  // Grabs only the rectangle of the heading, so the focus cell moving elsewhere does not affect
  // the comparison.
  const auto grabCell = [this](int row, int column) {
    return grid->viewport()->grab(grid->visualRect(grid->model()->index(row, column))).toImage();
  };
  // Both pictures are taken with the focus already in place but tracking off, so the difference
  // found afterwards comes from the tracking.
  const QImage plainColumn = grabCell(0, 2);
  const QImage plainRow = grabCell(3, 0);
  grid->SetTrackFocusCell(true);
  EXPECT_NE(grabCell(0, 2), plainColumn);
  EXPECT_NE(grabCell(3, 0), plainRow);
  grid->SetFocusCell(4, 1);
  // With the focus now in column 1, the heading of column 2 has to look exactly as it did before
  // tracking.
  EXPECT_EQ(grabCell(0, 2), plainColumn);
}

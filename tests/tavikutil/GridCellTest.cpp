/*
 * Checks how grid cells turn text into values and values back into text, for whole numbers, real
 * numbers, drop-down lists, dates, check boxes, buttons and the cell that mixes a number with
 * named choices. Most tests follow one path: set a text or a value, then read back both the text
 * shown and the typed value, because a cell may hold more digits than it shows. A refusal can
 * leave the old text or empty the cell, depending on its type, so a test first gives the cell
 * something that would be seen to change. Cells are local to their test, so nothing passes between
 * tests.
 */
#include "tavikutil/GridCell.h"

#include <gtest/gtest.h>

#include "tavikutil/LocaleDate.h"
#include "tests/common/QtTestApp.h"

namespace {

struct TextCase {
  // Set first, so that a refused text is seen by this one staying in the cell.
  const char* before;
  const char* given;
  const char* shown;
};

class IntCellText : public ::testing::TestWithParam<TextCase> {};

}  // namespace

// A text is one whole number within the int range or it is refused, never cut short.
TEST_P(IntCellText, TakesOneWholeNumberWithinTheIntRange) {
  const TextCase& c = GetParam();
  CGridCellIntCtrl cell;
  cell.SetText(c.before);
  cell.SetText(c.given);
  EXPECT_EQ(cell.GetText(), c.shown);
}

// The largest int, 2147483647, is taken, while 99999999999 leaves the 5. Exponent form counts when
// its value is whole, so 1e3 becomes 1000. An empty text is not refused: it clears the cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntCellText,
    ::testing::Values(TextCase{"5", "99999999999", "5"}, TextCase{"5", "-99999999999", "5"},
                      TextCase{"5", "2147483647", "2147483647"}, TextCase{"5", "abc", "5"},
                      TextCase{"5", "", ""}, TextCase{"5", "3.7", "5"}, TextCase{"5", "12cfs", "5"},
                      TextCase{"5", "1,000", "5"}, TextCase{"5", "1e3", "1000"},
                      TextCase{"5", "  -42", "-42"}, TextCase{"5", "-", "5"}));

TEST(GridCells, IntCellsGiveTheirValueTyped) {
  CGridCellIntCtrl cell;
  // Starts at a number the cell is never given, so the -17 read later can only come from the cell.
  int value = 99;
  EXPECT_FALSE(cell.GetValue(value));
  const int given = -17;
  cell.SetValue(&given);
  EXPECT_EQ(cell.GetText(), "-17");
  ASSERT_TRUE(cell.GetValue(value));
  EXPECT_EQ(value, -17);
  // A null pointer means no value and clears the cell.
  cell.SetValue(nullptr);
  EXPECT_EQ(cell.GetText(), "");
}

// A named value shows as its words and gives itself back whole; the words typed, in any case
// and between spaces, read as it; a number typed is a number, and the named value typed as a
// number shows the words again.
TEST(GridCells, ARealCellShowsANamedValueInWordsAndReadsThemBack) {
  const double straight = 304799999.69520003;
  const std::string words = "none, the reach is straight";
  CGridCellFltCtrl cell;
  cell.SetPrecision(3, false, -1);
  cell.SetValue(&straight);
  // Until the value has a name the cell shows digits. NameValue then has to change the text of a
  // value the cell already holds, with no second SetValue.
  EXPECT_NE(cell.GetText(), words);
  cell.NameValue(straight, words);
  EXPECT_EQ(cell.GetText(), words);
  EXPECT_TRUE(cell.ShowsValueName());
  double value = 0.0;
  ASSERT_TRUE(cell.GetValue(value));
  EXPECT_EQ(value, straight);
  cell.SetText("121.92");
  // Typed text is formatted again by the precision of 3, so 121.92 gains a zero.
  EXPECT_EQ(cell.GetText(), "121.920");
  EXPECT_FALSE(cell.ShowsValueName());
  ASSERT_TRUE(cell.GetValue(value));
  EXPECT_EQ(value, 121.92);
  EXPECT_EQ(cell.ReadTypedText("  None, The Reach Is Straight "), TextHelpers::TypedNumber::kRead);
  // Part of the name is no match: without "none," the words are judged as a number and refused.
  EXPECT_EQ(cell.ReadTypedText("the reach is straight"), TextHelpers::TypedNumber::kNotANumber);
  EXPECT_EQ(cell.ReadTypedText(""), TextHelpers::TypedNumber::kEmpty);
  cell.SetText("  None, The Reach Is Straight ");
  EXPECT_EQ(cell.GetText(), words);
  ASSERT_TRUE(cell.GetValue(value));
  EXPECT_EQ(value, straight);
  // A number typed in between takes the cell off the name, so SetValue must recognise the named
  // value by itself.
  cell.SetText("121.92");
  cell.SetValue(&straight);
  EXPECT_EQ(cell.GetText(), words);
}

TEST(GridCells, RealCellsShowTheirPrecision) {
  struct Case {
    int precision;
    bool single;
    int maximum;
    double value;
    const char* shown;
  };
  // A precision of 0 or more fixes the decimals, so 2.0 at 3 shows 2.000. With -1 the decimals
  // follow the value, and a maximum caps them: 1.54321 at 1 shows 1.5 and a third at 4 shows
  // 0.3333. Small values go to exponent form with three exponent digits.
  for (const Case& c :
       {Case{2, false, -1, 1.5, "1.50"}, Case{-1, false, -1, 1.5, "1.5"},
        Case{-1, false, 1, 1.54321, "1.5"}, Case{3, false, -1, 2.0, "2.000"},
        Case{-1, false, 4, 1.0 / 3.0, "0.3333"}, Case{-1, true, -1, 1.0 / 3.0, "0.333333"},
        Case{-1, false, -1, 1e-6, "1.0e-006"}}) {
    CGridCellFltCtrl cell;
    cell.SetPrecision(c.precision, c.single, c.maximum);
    cell.SetValue(&c.value);
    EXPECT_EQ(cell.GetText(), c.shown) << c.value;
  }
}

TEST(GridCells, RealCellsReadTextAsNumbers) {
  CGridCellFltCtrl cell;
  cell.SetText("2.50000");
  EXPECT_EQ(cell.GetText(), "2.5");
  double value = 0;
  ASSERT_TRUE(cell.GetValue(value));
  EXPECT_EQ(value, 2.5);
  // Unlike the whole-number cell, which keeps its old text, this cell is left empty by a refused
  // text, and GetValue then returns false.
  cell.SetText("abc");
  EXPECT_EQ(cell.GetText(), "");
  EXPECT_FALSE(cell.GetValue(value));
  // Nothing is read in part: "2,5" is no 2.
  cell.SetText("2,5");
  EXPECT_EQ(cell.GetText(), "");
}

// What each number cell refuses when it is typed or pasted: the grid never writes it.
TEST(GridCells, NumberCellsRefuseTypedTextThatIsNotOneNumber) {
  using TextHelpers::TypedNumber;
  TestSupport::TestApplication();
  CGridCellFltCtrl real;
  CGridCellIntCtrl whole;
  CGridCellFltXYCrv choice;
  CGridCell plain;
  // The calls go through the base type, so they pass only if ReadTypedText is virtual: the plain
  // cell checked below answers kRead to the same "2,5".
  for (const CGridCell* cell : std::initializer_list<const CGridCell*>{&real, &whole, &choice}) {
    EXPECT_EQ(cell->ReadTypedText("2,5"), TypedNumber::kComma);
    EXPECT_EQ(cell->ReadTypedText("1,000"), TypedNumber::kComma);
    // A double ends near 1.8e308, so this is a well-formed number that cannot be held, and it gets
    // its own answer instead of kNotANumber.
    EXPECT_EQ(cell->ReadTypedText("1e400"), TypedNumber::kOutOfRange);
    EXPECT_EQ(cell->ReadTypedText("abc"), TypedNumber::kNotANumber);
    EXPECT_EQ(cell->ReadTypedText("1e3"), TypedNumber::kRead);
    EXPECT_EQ(cell->ReadTypedText(""), TypedNumber::kEmpty);
  }
  EXPECT_EQ(real.ReadTypedText("30.5"), TypedNumber::kRead);
  EXPECT_EQ(whole.ReadTypedText("30.5"), TypedNumber::kNotWhole);
  EXPECT_EQ(choice.ReadTypedText("<transient>"), TypedNumber::kRead);
  EXPECT_EQ(plain.ReadTypedText("2,5"), TypedNumber::kRead);
}

// A cell shows its decimals, but hands back the number it was given or typed whole: a
// value of a metric project typed to more decimals than shown keeps them.
TEST(GridCells, RealCellsHandBackTheWholeNumber) {
  CGridCellFltCtrl cell;
  cell.SetPrecision(3, false, -1);
  double value = 0;
  // At three decimals 0.123456789 loses six digits in the text, so exact equality fails if
  // GetValue merely parses what is shown.
  for (const double given : {30.7848, 0.123456789, -0.9144}) {
    cell.SetValue(&given);
    ASSERT_TRUE(cell.GetValue(value));
    EXPECT_EQ(value, given);
  }
  cell.SetText("30.784812");
  // An entry shows six significant digits at most.
  EXPECT_EQ(cell.GetText(), "30.7848");
  ASSERT_TRUE(cell.GetValue(value));
  EXPECT_EQ(value, 30.784812);
  // Text set past the number is read as it stands.
  cell.CGridCell::SetText("12.5");
  ASSERT_TRUE(cell.GetValue(value));
  EXPECT_EQ(value, 12.5);
}

TEST(GridCells, DropDownListsTakeOnlyTheirOptions) {
  CGridCellCombo cell;
  cell.SetOptions({"A", "B"});
  cell.SetText("A");
  cell.SetText("C");
  EXPECT_EQ(cell.GetText(), "A");
  cell.SetData(1);
  EXPECT_EQ(cell.GetText(), "B");
  EXPECT_EQ(cell.GetIndex(), 1);
  // Position 5 lies past the two options and changes nothing, while -1 is a valid request that
  // clears the selection.
  cell.SetData(5);
  EXPECT_EQ(cell.GetText(), "B");
  cell.SetData(-1);
  EXPECT_EQ(cell.GetText(), "");
  EXPECT_EQ(cell.GetIndex(), -1);
  // In this style the list only offers texts, so the "C" refused above is now taken.
  cell.SetStyle(CGridCellCombo::kEditableDropDown);
  cell.SetText("C");
  EXPECT_EQ(cell.GetText(), "C");
}

TEST(GridCells, DateCellsTakeNowAndEmptyText) {
  TestSupport::TestApplication();
  CGridCellTimeCtrl cell;
  cell.SetNoSeconds(true);
  // The cell takes "^" as the current time.
  cell.SetText("^");
  ASSERT_NE(cell.GetValue(), nullptr);
  // The value counts days, so 1.0 / 24.0 allows a difference of one hour.
  EXPECT_NEAR(cell.GetValue()->value, OleDate::Now().value, 1.0 / 24.0);
  EXPECT_EQ(cell.GetText(),
            FormatLocaleDate(*cell.GetValue(), kLocaleDate | kLocaleTime | kLocaleNoSeconds));
  cell.SetText("");
  EXPECT_EQ(cell.GetText(), "");
  EXPECT_EQ(cell.GetValue(), nullptr);
}

TEST(GridCells, DatesConvertBothWays) {
  // The whole part counts days from 30 December 1899 and the fraction is the time of day: 0.75 of
  // 24 hours is 18:00.
  const OleDate::Date date{45730.75, true};  // 14 March 2025, 18:00
  const QDateTime shown = DateTimeFromOle(date);
  EXPECT_EQ(shown.date(), QDate(2025, 3, 14));
  EXPECT_EQ(shown.time(), QTime(18, 0));
  EXPECT_DOUBLE_EQ(OleFromDateTime(shown).value, 45730.75);
  // With its flag false the date gives an empty text, whatever its number says.
  EXPECT_EQ(FormatLocaleDate(OleDate::Date{1.0, false}, kLocaleDate), "");
}

TEST(GridCells, CheckBoxesAndButtonsTakeClicksWhereTheyAre) {
  // The box is a square one pixel in from the corner. Its side is the cell height less 2, at most
  // 14: height 10 gives 8, while height 30 would give 28 and is held to 14.
  EXPECT_EQ(CGridCellCheckbox::BoxRect(QSize(80, 10)), QRect(1, 1, 8, 8));
  EXPECT_EQ(CGridCellCheckbox::BoxRect(QSize(80, 30)), QRect(1, 1, 14, 14));
  CGridCellCheckbox check;
  check.SetState(0);
  EXPECT_TRUE(check.ClickDown(QPoint(5, 5), QSize(80, 20)));
  EXPECT_TRUE(check.IsChecked());
  EXPECT_FALSE(check.ClickDown(QPoint(40, 5), QSize(80, 20)));
  // A refused click must leave the tick as it was.
  check.SetState(GridState::kDisabled | GridState::kReadOnly);
  EXPECT_FALSE(check.ClickDown(QPoint(5, 5), QSize(80, 20)));
  EXPECT_TRUE(check.IsChecked());

  CGridCellButton button;
  // Read-only does not stop a button, only disabled does. In the 80 pixel wide cell x = 3 and x =
  // 77 fall in the margins beside the button and miss it.
  button.SetState(GridState::kReadOnly);
  EXPECT_FALSE(button.ClickDown(QPoint(3, 5), QSize(80, 20)));
  EXPECT_TRUE(button.ClickDown(QPoint(40, 5), QSize(80, 20)));
  EXPECT_FALSE(button.ClickDown(QPoint(77, 5), QSize(80, 20)));
  button.SetState(GridState::kDisabled | GridState::kReadOnly);
  EXPECT_FALSE(button.ClickDown(QPoint(40, 5), QSize(80, 20)));
}

TEST(GridCells, RealOrChoiceCellsSwitchBetweenValueAndChoices) {
  TestSupport::TestApplication();
  CGridCellFltXYCrv cell;
  cell.SetValue(2.5);
  EXPECT_EQ(cell.GetText(), "2.5");
  EXPECT_EQ(cell.foreground().color(), QColor(Qt::black));
  cell.SetText("<transient>");
  // Choice 1 replaces the number and turns the text blue. Choice 0 is the number itself, shown in
  // black.
  EXPECT_EQ(cell.GetComboSelection(), 1);
  EXPECT_EQ(cell.GetText(), "<transient>");
  EXPECT_EQ(cell.foreground().color(), QColor(Qt::blue));
  // A name is no number: the choice stays.
  cell.SetText("hydrograph");
  EXPECT_EQ(cell.GetText(), "<transient>");
  cell.SetText("4.75");
  EXPECT_EQ(cell.GetComboSelection(), 0);
  EXPECT_EQ(cell.GetValue(), 4.75);
  EXPECT_EQ(cell.GetText(), "4.75");
  // This picks choice 0, which shows the number held, 4.75, and not its own name.
  cell.SetText("<constant>");
  EXPECT_EQ(cell.GetText(), "4.75");
  cell.SetComboText("<data set>");
  EXPECT_EQ(cell.GetComboSelection(), 2);
  // A position past the choices is ignored, so choice 2 stays.
  cell.SetComboSelection(7);
  EXPECT_EQ(cell.GetComboSelection(), 2);
  EXPECT_EQ(cell.IndexFromComboText("<none>"), -1);
}

TEST(GridCells, TheRealOrChoiceButtonTakesClicksInItsUpperHalf) {
  TestSupport::TestApplication();
  CGridCellFltXYCrv cell;
  cell.SetState(0);
  const QSize size(120, 24);
  EXPECT_TRUE(cell.ClickDown(QPoint(118, 4), size));
  EXPECT_FALSE(cell.ClickDown(QPoint(118, 20), size));
  // The arrow area itself reaches down to y = 20, so the limit to the upper half of the 24 pixel
  // cell belongs to ClickDown alone.
  EXPECT_TRUE(cell.InDropArrow(QPoint(118, 20), size, nullptr));
  EXPECT_FALSE(cell.ClickDown(QPoint(30, 4), size));
}

TEST(GridCells, DropDownListsKeepThePositionOfOptionsOfOneText) {
  CGridCellCombo cell;
  cell.SetOptions({"<Define Local Data>", "Ditch", "Ditch"});
  // Options 1 and 2 have the same text, so only the stored position can tell them apart.
  cell.SetData(2);
  EXPECT_EQ(cell.GetIndex(), 2);
  // The same text again keeps the position shown.
  cell.SetText("Ditch");
  EXPECT_EQ(cell.GetIndex(), 2);
  CGridCellCombo copy;
  copy.SetOptions(cell.GetOptions());
  // The copy gets the options first, so position 2 exists when it is taken over.
  copy.TakeOver(cell);
  EXPECT_EQ(copy.GetIndex(), 2);
  cell.SetData(1);
  EXPECT_EQ(cell.GetIndex(), 1);
  // Showing another option drops the old position. The text alone then decides, and the first
  // match, 1, wins.
  cell.SetText("<Define Local Data>");
  cell.SetText("Ditch");
  EXPECT_EQ(cell.GetIndex(), 1);
}

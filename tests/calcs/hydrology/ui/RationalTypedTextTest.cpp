// The rational method's grid, typed key by key as a user does: a text in the area or the
// runoff coefficient that is not one number is refused by the row's name, nothing of it is
// read ("2,5" acres is no 2, "0,5" is no 0), and the analysis keeps its value and flow.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <memory>
#include <string>

#include "calcs/hydrology/ui/DlgRationalCalculations.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/MessageBoxShot.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using RationalCalcs::ERationalCalcs;
using RationalDlg::CDlgRationalCalculations;

namespace {

class RationalTypedTextTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ERationalCalcs rational;
    rational.m_runoffCoef = 0.7;
    rational.m_area = 5.0;
    rational.SetIntensity(6.0);
    rational.m_timeOfConc = 2.0;
    rational.m_idfCalc.m_timeConc = 2.0;
    ASSERT_TRUE(rational.Compute());
    dialog = std::make_unique<CDlgRationalCalculations>(rational);
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    SettleEventLoop();
  }
  int RowOf(const std::string& label) const {
    for (int row = 1; row < Grid().GetRowCount(); ++row) {
      if (Grid().GetItemText(row, 0) == label) {
        return row;
      }
    }
    return -1;
  }
  CSpreadSheetTavik& Grid() const { return *dialog->Grid(); }
  std::string Shown(const std::string& label) const { return Grid().GetItemText(RowOf(label), 1); }
  // Types the text into the row's value cell key by key and presses Return.
  void TypeKeys(const std::string& label, const char* text) {
    const QString typed = QString::fromUtf8(text);
    Grid().setFocus();
    Grid().SetFocusCell(RowOf(label), 1);
    QTest::keyClicks(&Grid(), typed.left(1));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, &Grid());
    QTest::keyClicks(editor, typed.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    SettleEventLoop();
  }

  std::unique_ptr<CDlgRationalCalculations> dialog;
};

}  // namespace

TEST_F(RationalTypedTextTest, TextThatIsNotOneNumberIsRefusedByNameAndTheValuesStay) {
  const std::string area = Shown("Area (A)");
  const std::string coefficient = Shown("Runoff Coefficient (C)");
  const std::string flow = Shown("Flowrate (Q)");
  TestSupport::MessageCollector messages;
  const struct {
    const char* label;
    const char* typed;
    const char* told;
  } cases[] = {{"Area (A)", "2,5", "a point as its decimal mark"},
               {"Area (A)", "1,000", "a point as its decimal mark"},
               {"Area (A)", "1e400", "a number that the program can hold"},
               {"Area (A)", "abc", "takes a number:"},
               {"Runoff Coefficient (C)", "0,5", "a point as its decimal mark"},
               {"Runoff Coefficient (C)", "abc", "takes a number:"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + c.typed);
    const std::size_t seen = messages.Messages().size();
    TypeKeys(c.label, c.typed);
    ASSERT_EQ(messages.Messages().size(), seen + 1);
    const std::string& message = messages.Messages().back().text;
    EXPECT_EQ(message.rfind(std::string(c.label) + " takes ", 0), 0u) << message;
    EXPECT_NE(message.find(c.told), std::string::npos) << message;
    EXPECT_EQ(Shown("Area (A)"), area);
    EXPECT_EQ(Shown("Runoff Coefficient (C)"), coefficient);
    EXPECT_EQ(Shown("Flowrate (Q)"), flow);
  }
  // A pasted 1e400 is refused the same way, not put back without a word.
  QApplication::clipboard()->setText(QStringLiteral("1e400"));
  Grid().SetFocusCell(RowOf("Area (A)"), 1);
  QTest::keySequence(&Grid(), QKeySequence::Paste);
  SettleEventLoop();
  ASSERT_EQ(messages.Messages().size(), 7u);
  EXPECT_EQ(messages.Messages().back().text.rfind("Area (A) takes a number that the program", 0),
            0u);
  EXPECT_EQ(dialog->Rational().m_area, 5.0);
  EXPECT_EQ(dialog->Rational().m_runoffCoef, 0.7);
  // A number typed whole goes in.
  TypeKeys("Area (A)", "2.5");
  EXPECT_EQ(dialog->Rational().m_area, 2.5);
  EXPECT_EQ(messages.Messages().size(), 7u);
}

TEST_F(RationalTypedTextTest, TheRefusalIsAWarningBoxOverTheDialog) {
  const ScopedMessageBoxShot box(dialog.get(), "rational_typed_comma_message.png");
  TypeKeys("Area (A)", "2,5");
  SettleEventLoop();
  EXPECT_EQ(box.Shown(),
            "Area (A) takes a number with a point as its decimal mark and no thousands "
            "separators: \"2,5\" was not taken, and the value stays as it was.");
  EXPECT_EQ(dialog->Rational().m_area, 5.0);
}

// F2, select all, Backspace, Return; Delete on the cell; a key typed over and taken back:
// an emptied area or coefficient is refused by its name, the values and the flow stay, and
// OK keeps them (never an area or a flow of 0).
TEST_F(RationalTypedTextTest, AnEmptiedCellIsRefusedByNameAndTheValuesStay) {
  const std::string flow = Shown("Flowrate (Q)");
  for (const char* label : {"Area (A)", "Runoff Coefficient (C)"}) {
    for (const Emptying how : {Emptying::kBackspace, Emptying::kDelete, Emptying::kTypedOver}) {
      SCOPED_TRACE(std::string(label) + " " + EmptyingName(how));
      TestSupport::MessageCollector messages;
      const std::string before = Shown(label);
      EmptyGridCell(Grid(), RowOf(label), 1, how);
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(
          messages.Messages()[0].text,
          std::string(label) +
              " takes a number: an empty entry was not taken, and the value stays as it was.");
      EXPECT_EQ(Shown(label), before);
      EXPECT_EQ(Shown("Flowrate (Q)"), flow);
    }
  }
  dialog->accept();
  EXPECT_EQ(dialog->Rational().m_area, 5.0);
  EXPECT_EQ(dialog->Rational().m_runoffCoef, 0.7);
  EXPECT_GT(dialog->Rational().GetFlow(), 0.0);
}

TEST_F(RationalTypedTextTest, TheEmptiedCellsRefusalIsAWarningBoxOverTheDialog) {
  const ScopedMessageBoxShot box(dialog.get(), "rational_emptied_message.png");
  EmptyGridCell(Grid(), RowOf("Area (A)"), 1, Emptying::kBackspace);
  SettleEventLoop();
  EXPECT_EQ(box.Shown(),
            "Area (A) takes a number: an empty entry was not taken, and the value stays as it "
            "was.");
  EXPECT_EQ(Shown("Area (A)"), "5.00");
  EXPECT_EQ(dialog->Rational().m_area, 5.0);
}

#include "tavikutil/EditTavik.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "tavikutil/ControlId.h"
#include "tavikutil/TavikMessage.h"
#include "tests/common/QtTestApp.h"

namespace {

// Keeps the library's messages while it lives.
class MessageLog {
 public:
  MessageLog()
      : m_previous(
            xgSetMessageHandler([this](const std::string& text) { m_texts.push_back(text); })) {}
  ~MessageLog() { xgSetMessageHandler(m_previous); }
  const std::vector<std::string>& Texts() const { return m_texts; }

 private:
  std::vector<std::string> m_texts;
  TavikMessageHandler m_previous;
};

// A dialog with a real field, an integer field and a button to take the focus to.
class EditFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    TestSupport::TestApplication();
    auto* layout = new QVBoxLayout(&dialog);
    real = new CEditTavikFloat(&dialog);
    integer = new CEditTavikInt(&dialog);
    other = new QPushButton(QStringLiteral("Other"), &dialog);
    layout->addWidget(real);
    layout->addWidget(integer);
    layout->addWidget(other);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }

  // Puts the text in the field, focuses it and places the caret.
  void Enter(CEditTavik* field, const char* text, int caret = -1) {
    Leave();
    field->setFocus(Qt::OtherFocusReason);
    field->QLineEdit::setText(QString::fromUtf8(text));
    field->setCursorPosition(caret < 0 ? static_cast<int>(field->text().size()) : caret);
  }
  void Leave() { other->setFocus(Qt::OtherFocusReason); }

  TestSupport::WithApplication application;
  // Refusals while the fields close are kept, never shown.
  MessageLog refusals;
  QDialog dialog;
  CEditTavikFloat* real = nullptr;
  CEditTavikInt* integer = nullptr;
  QPushButton* other = nullptr;
};

struct KeyCase {
  bool integerField;
  const char* before;
  int caret;
  char key;
  const char* after;
};

class EditKeys : public EditFixture, public ::testing::WithParamInterface<KeyCase> {};

}  // namespace

// No key is dropped: the text is what was typed, and it is judged whole when the focus
// leaves.
TEST_P(EditKeys, EveryKeyArrivesAsTyped) {
  const KeyCase& c = GetParam();
  CEditTavik* field = c.integerField ? static_cast<CEditTavik*>(integer) : real;
  Enter(field, c.before, c.caret);
  QTest::keyClicks(field, QString(QLatin1Char(c.key)));
  EXPECT_EQ(field->text().toStdString(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditKeys,
    ::testing::Values(KeyCase{false, "", -1, 'a', "a"}, KeyCase{false, "2", -1, ',', "2,"},
                      KeyCase{false, "1", -1, ' ', "1 "}, KeyCase{true, "1", -1, '.', "1."},
                      KeyCase{false, "12", 1, '-', "1-2"}, KeyCase{false, "1e", -1, '-', "1e-"},
                      KeyCase{false, "1.5", -1, '.', "1.5."},
                      KeyCase{false, "1e5", -1, 'e', "1e5e"}, KeyCase{false, "12", 0, '+', "+12"},
                      KeyCase{false, "12", -1, '7', "127"}, KeyCase{true, "4", -1, 'e', "4e"}));

TEST_F(EditFixture, APasteArrivesWholeAndIsReadWhole) {
  MessageLog messages;
  real->SetValue(4.0, -1);
  QApplication::clipboard()->setText(QStringLiteral("1.2.3"));
  Enter(real, "");
  QTest::keySequence(real, QKeySequence::Paste);
  EXPECT_EQ(real->text().toStdString(), "1.2.3");
  Leave();
  EXPECT_EQ(real->GetValue(), 4.0);
  EXPECT_EQ(real->text().toStdString(), "4.0");
  EXPECT_EQ(messages.Texts().size(), 1u);
  QApplication::clipboard()->setText(QStringLiteral("3.7e-8"));
  Enter(real, "");
  QTest::keySequence(real, QKeySequence::Paste);
  Leave();
  EXPECT_EQ(real->GetValue(), 3.7e-8);
  EXPECT_EQ(messages.Texts().size(), 1u);
}

namespace {

struct RefusedCase {
  bool integerField;
  const char* typed;
  const char* told;  // what the message says the field takes
};

class RefusedEntries : public EditFixture, public ::testing::WithParamInterface<RefusedCase> {};

}  // namespace

// Typed key by key, a text that is not one whole number is refused by the field's name and
// the value stays; nothing is cut at a comma or a letter.
TEST_P(RefusedEntries, AreToldByNameAndKeepTheValue) {
  const RefusedCase& c = GetParam();
  MessageLog messages;
  CEditTavikFloat* field = c.integerField ? integer : real;
  field->SetValue(7, -1);
  field->SetFieldName(c.integerField ? "Number of barrels" : "Wind speed");
  const std::string shown = field->text().toStdString();
  Enter(field, "");
  QTest::keyClicks(field, QString::fromUtf8(c.typed));
  EXPECT_EQ(field->text().toStdString(), c.typed);
  Leave();
  const double kept = c.integerField ? integer->GetValue() : real->GetValue();
  EXPECT_EQ(kept, 7.0);
  EXPECT_EQ(field->text().toStdString(), shown);
  ASSERT_EQ(messages.Texts().size(), 1u);
  const std::string& message = messages.Texts()[0];
  EXPECT_EQ(message.rfind(c.integerField ? "Number of barrels takes " : "Wind speed takes ", 0), 0u)
      << message;
  EXPECT_NE(message.find(c.told), std::string::npos) << message;
  EXPECT_NE(message.find(std::string("\"") + c.typed + "\""), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedEntries,
    ::testing::Values(RefusedCase{false, "2,5", "a point as its decimal mark"},
                      RefusedCase{false, "1,000", "a point as its decimal mark"},
                      RefusedCase{false, "1e400", "a number that the program can hold"},
                      RefusedCase{false, "abc", "takes a number:"},
                      RefusedCase{false, "1.2.3", "takes a number:"},
                      RefusedCase{true, "2,5", "a point as its decimal mark"},
                      RefusedCase{true, "1,000", "a point as its decimal mark"},
                      RefusedCase{true, "1e400", "a number that the program can hold"},
                      RefusedCase{true, "99999999999", "a number that the program can hold"},
                      RefusedCase{true, "abc", "takes a number:"},
                      RefusedCase{true, "30.5", "a whole number"}));

TEST_F(EditFixture, AnIntegerFieldReadsAWholeNumberInExponentForm) {
  MessageLog messages;
  Enter(integer, "");
  QTest::keyClicks(integer, QStringLiteral("1e3"));
  Leave();
  EXPECT_EQ(integer->GetValue(), 1000);
  EXPECT_TRUE(messages.Texts().empty());
}

// A blank is refused by the field's name like any text that is not one number: the value
// stays, never 0; while it is typed the field holds its value too.
TEST_F(EditFixture, ABlankIsRefusedByNameAndTheValueStays) {
  MessageLog messages;
  real->SetFieldName("Flow");
  real->SetValue(2.5, -1);
  Enter(real, "");
  EXPECT_EQ(real->GetValue(), 2.5);
  Leave();
  EXPECT_EQ(real->GetValue(), 2.5);
  EXPECT_EQ(real->text().toStdString(), "2.5");
  EXPECT_EQ(messages.Texts(),
            (std::vector<std::string>{"Flow takes a number: an empty entry was not taken, and "
                                      "the value stays as it was."}));
}

// A field that stands for several values keeps a blank, which leaves them as they are.
TEST_F(EditFixture, AMultiFieldKeepsABlankSilently) {
  MessageLog messages;
  real->SetMulti(true);
  real->SetValue(2.5, -1);
  Enter(real, "");
  Leave();
  EXPECT_EQ(real->text().toStdString(), "");
  EXPECT_EQ(real->GetValue(), 2.5);
  EXPECT_TRUE(messages.Texts().empty());
}

// A field without a name given is called by its label: its buddy's, or the one before it
// in its grid row.
TEST_F(EditFixture, AFieldWithoutANameIsCalledByItsLabel) {
  QWidget panel;
  auto* grid = new QGridLayout(&panel);
  auto* inRow = new CEditTavikFloat(&panel);
  auto* buddied = new CEditTavikFloat(&panel);
  auto* bare = new CEditTavikFloat(&panel);
  grid->addWidget(new QLabel(QStringLiteral("Channel &Width:"), &panel), 0, 0);
  grid->addWidget(inRow, 0, 1);
  auto* buddy = new QLabel(QStringLiteral("Slope"), &panel);
  buddy->setBuddy(buddied);
  grid->addWidget(buddied, 1, 1);
  grid->addWidget(bare, 2, 0);
  EXPECT_EQ(inRow->FieldName(), "Channel Width");
  EXPECT_EQ(buddied->FieldName(), "Slope");
  EXPECT_EQ(bare->FieldName(), "The number field");
  bare->SetFieldName("Flow");
  EXPECT_EQ(bare->FieldName(), "Flow");
}

TEST_F(EditFixture, TextsSetByCodeAreFiltered) {
  real->SetValue(2.5, -1);
  EXPECT_FALSE(real->setText(QStringLiteral("abc")));
  EXPECT_EQ(real->text().toStdString(), "2.5");
  EXPECT_TRUE(real->setText(QString()));
  EXPECT_EQ(real->text().toStdString(), "");
}

// A typed number outside the bounds is refused, never moved to a bound: the field keeps
// its value; one inside is committed.
TEST_F(EditFixture, ANumberTypedOutsideTheBoundsIsRefusedAndTheFieldKeepsItsValue) {
  real->SetMinAndMax(0.0, 10.0);
  real->SetValue(4.0, -1);
  Enter(real, "15");
  EXPECT_EQ(real->GetValue(), 4.0);  // read while typing, not stored
  Leave();
  EXPECT_EQ(real->GetValue(), 4.0);
  EXPECT_EQ(real->text().toStdString(), "4.0");
  Enter(real, "-2");
  Leave();
  EXPECT_EQ(real->GetValue(), 4.0);
  Enter(real, "10");
  Leave();
  EXPECT_EQ(real->GetValue(), 10.0);
  Enter(real, "-");
  EXPECT_EQ(real->GetValue(), 10.0);  // no number yet: the value, never 0
  {
    MessageLog refused;
    Leave();
  }
  EXPECT_EQ(real->GetValue(), 10.0);
  EXPECT_EQ(real->text().toStdString(), "10.0");
}

// A typed number that the check refuses is never stored: the field shows its value from
// before the edit again; one it passes is committed. The check sees each number once, as
// the focus leaves; an unchanged text is not judged.
TEST_F(EditFixture, ACheckRefusesATypedNumberAndTheFieldKeepsItsValue) {
  std::vector<double> judged;
  Leave();
  real->SetValue(4.0, 3);
  real->SetTypedValueCheck([&judged](double typed) {
    judged.push_back(typed);
    return typed <= 10.0;
  });
  Enter(real, "15");
  Leave();
  EXPECT_EQ(real->GetValue(), 4.0);
  EXPECT_EQ(real->text().toStdString(), "4.000");
  Enter(real, "7.5");
  Leave();
  EXPECT_EQ(real->GetValue(), 7.5);
  Enter(real, "7.500");
  Leave();
  EXPECT_EQ(judged, (std::vector<double>{15.0, 7.5}));
}

TEST_F(EditFixture, BoundsComeInEitherOrderAndPullTheValueIn) {
  real->SetValue(20.0, -1);
  real->SetMinAndMax(10.0, 0.0);
  double minimum = -1;
  double maximum = -1;
  real->GetMin(minimum);
  real->GetMax(maximum);
  EXPECT_EQ(minimum, 0.0);
  EXPECT_EQ(maximum, 10.0);
  EXPECT_EQ(real->GetValue(), 10.0);
  EXPECT_EQ(real->text().toStdString(), "10.0");
}

TEST_F(EditFixture, PrecisionAndMaximumPrecisionShapeTheText) {
  real->SetValue(1.5, 2);
  EXPECT_EQ(real->text().toStdString(), "1.50");
  real->SetPrec(-1);
  EXPECT_EQ(real->text().toStdString(), "1.5");
  real->SetValue(1.23456, -1);
  real->SetMaxPrec(3);
  EXPECT_EQ(real->text().toStdString(), "1.235");
  EXPECT_EQ(real->GetValue(), 1.235);
}

TEST_F(EditFixture, EscapeRestoresTheTextThenReachesTheDialog) {
  real->SetValue(3.0, -1);
  Enter(real, "");
  QTest::keyClicks(real, QStringLiteral("77"));
  QTest::keyClick(real, Qt::Key_Escape);
  EXPECT_EQ(real->text().toStdString(), "3.0");
  EXPECT_TRUE(dialog.isVisible());
  QTest::keyClick(real, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(real->GetValue(), 3.0);
}

TEST_F(EditFixture, EnterCommitsAndLeavesTheField) {
  Enter(real, "");
  QTest::keyClicks(real, QStringLiteral("7.25"));
  QTest::keyClick(real, Qt::Key_Return);
  EXPECT_FALSE(real->hasFocus());
  EXPECT_EQ(real->GetValue(), 7.25);
}

TEST_F(EditFixture, AMultiFieldStaysEmpty) {
  real->SetMulti(true);
  real->setText(QString());
  real->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(real->text().toStdString(), "");
}

TEST_F(EditFixture, IntegerFieldsTruncateTowardZero) {
  integer->SetValue(3.9, 2);
  EXPECT_EQ(integer->GetValue(), 3);
  integer->SetValue(-3.9, 2);
  EXPECT_EQ(integer->GetValue(), -3);
  EXPECT_EQ(integer->text().toStdString(), "-3");
  integer->SetMinAndMax(0, 5);
  EXPECT_EQ(integer->GetValue(), 0);
  Enter(integer, "12");
  Leave();
  EXPECT_EQ(integer->GetValue(), 0);
  Enter(integer, "4");
  Leave();
  EXPECT_EQ(integer->GetValue(), 4);
}

TEST_F(EditFixture, APartnerMirrorsTheValue) {
  SetControlId(real, 101);
  SetControlId(integer, 102);
  auto* label = new QLabel(&dialog);
  SetControlId(label, 103);
  real->SetValue(2.5, -1);
  real->BindControl(102);
  EXPECT_EQ(integer->GetValue(), 2);
  integer->BindControl(103);
  EXPECT_EQ(label->text().toStdString(), "2");
  EditValueRecord record;
  record.kind = EditValueRecord::kText;
  record.value.text = "6.75 cfs";
  real->SetValueRecord(record);
  EXPECT_EQ(real->GetValue(), 6.75);
  // A value that came from a partner is not sent on from there.
  EXPECT_EQ(integer->GetValue(), 2);
  real->SetValue(9.5, -1);
  EXPECT_EQ(integer->GetValue(), 9);
  EXPECT_EQ(label->text().toStdString(), "2");
  integer->SetValue(4);
  EXPECT_EQ(label->text().toStdString(), "4");
}

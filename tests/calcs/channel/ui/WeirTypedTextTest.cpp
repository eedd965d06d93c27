// The weir dialog's number fields, typed key by key as a user does: a text that is not one
// number is refused by the field's name, nothing of it is read, and the weir keeps its value.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <string>

#include "app/MessageBoxSink.h"
#include "calcs/channel/ui/DlgWeirCalculator.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using WeirCalcs::EWeirCalcs;
using WeirDlg::CDlgWeirCalculator;

namespace {

// Both tests drive the real dialog through EditWeirCalc: AnswerNextDialog holds what is done once
// the dialog is open, and the weir is read back after the dialog has closed.
class WeirTypedTextTest : public ShellTest {
 protected:
  static CEditTavikFloat* Length(QWidget* dialog) {
    auto* field =
        qobject_cast<CEditTavikFloat*>(FindControl(dialog, CDlgWeirCalculator::kLengthId));
    EXPECT_NE(field, nullptr);
    return field;
  }
  // Types the text over the length, key by key, and clicks Calculate.
  static void TypeLength(QWidget* dialog, const char* text) {
    CEditTavikFloat* field = Length(dialog);
    field->setFocus(Qt::MouseFocusReason);
    // With the old text selected the first key replaces it; otherwise the keys would be inserted
    // into "5.0000".
    field->selectAll();
    QTest::keyClicks(field, QString::fromUtf8(text));
    // The field has to accept letters and commas as they are typed, since the refusal under test
    // comes with the click on Calculate. The text is compared before that click, which puts the
    // old value back.
    EXPECT_EQ(field->text().toStdString(), text) << "a key was dropped";
    QTest::mouseClick(
        qobject_cast<QPushButton*>(FindControl(dialog, CDlgWeirCalculator::kCalculateId)),
        Qt::LeftButton);
  }
  static EWeirCalcs& Weir(int index) {
    return *EKorvaneProject::GetCalc<EWeirCalcs>(index, ZovCalcs::WEIR);
  }
};

}  // namespace

TEST_F(WeirTypedTextTest, TextThatIsNotOneNumberIsRefusedByNameAndTheLengthStays) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  Weir(index).SetLength(5.0);
  Weir(index).SetFlow(10.0);
  TestSupport::MessageCollector messages;
  AnswerNextDialog([&messages](QWidget* dialog) {
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    const struct {
      const char* typed;
      const char* told;
    } cases[] = {{"2,5", "a point as its decimal mark"},
                 {"1,000", "a point as its decimal mark"},
                 {"1e400", "a number that the program can hold"},
                 {"abc", "takes a number:"}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      // Counting from here shows that each case adds exactly one message, whatever the earlier
      // cases left in the collector.
      const std::size_t seen = messages.Messages().size();
      TypeLength(dialog, c.typed);
      ASSERT_EQ(messages.Messages().size(), seen + 1);
      const std::string& message = messages.Messages().back().text;
      // rfind with start 0 can match at the beginning only, so this asks that the message opens
      // with the field's name.
      EXPECT_EQ(message.rfind("Weir length takes ", 0), 0u) << message;
      EXPECT_NE(message.find(c.told), std::string::npos) << message;
      // The field shows the stored 5 again, in four decimals, so the next case starts from the
      // same text.
      EXPECT_EQ(Length(dialog)->text().toStdString(), "5.0000");
    }
    // OK after four refusals still closes the dialog, and the stored length must be exactly 5.0.
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditWeirCalc(index));
  EXPECT_EQ(Weir(index).GetLength(), 5.0);
}

// The refusal as the program shows it: a warning box over the dialog.
TEST_F(WeirTypedTextTest, TheRefusalIsAWarningBoxOverTheDialog) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  Weir(index).SetLength(5.0);
  Weir(index).SetFlow(10.0);
  // While this sink lives, messages open a real box instead of being collected as in the test
  // above.
  const ZovCalcs::ScopedMessageSink boxes([](const std::string& text, unsigned type, unsigned) {
    return ShowMessageBoxWidget(text, type);
  });
  std::string shown;
  AnswerNextDialog([&shown](QWidget* dialog) {
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // The answer to the box is set up before the typing, because the box opens during the click at
    // the end of TypeLength.
    AnswerNextDialog([&shown, dialog](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      ASSERT_NE(message, nullptr);
      shown = message->text().toStdString();
      SaveScreenshot({dialog, box}, "weir_typed_comma_message.png");
      message->accept();
    });
    TypeLength(dialog, "2,5");
    EXPECT_EQ(Length(dialog)->text().toStdString(), "5.0000");
    // Leaving by Cancel makes EditWeirCalc return false, where OK made it return true.
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditWeirCalc(index));
  EXPECT_EQ(shown,
            "Weir length takes a number with a point as its decimal mark and no thousands "
            "separators: \"2,5\" was not taken, and the value stays as it was.");
}

/*
 * Drives the number prompt through its dialog. Each test queues an answer first, then calls
 * PromptNumberEntry, and while the dialog is open that answer records its title and prompt, types
 * a text and presses OK or Cancel. The test then compares the call's result and the caller's
 * string: OK hands over the text as typed, and Cancel returns false and leaves the string alone.
 */
#include "calcs/gradation/ui/NumberEntryDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "tavikutil/ControlId.h"
#include "tests/common/ShellTest.h"

using DigitalGradationCalcs::CNumberEntryDlg;
using DigitalGradationCalcs::PromptNumberEntry;

constexpr const DigitalGradationCalcs::PhotoInput& kScaleLength =
    DigitalGradationCalcs::PhotoInputs::kScaleLength;

namespace {

class NumberEntryTest : public ShellTest {
 protected:
  // Types the text into the open entry and presses OK or Cancel.
  static void AnswerWith(const char* text, bool ok, std::string* title, std::string* prompt) {
    // The answer runs after this function has returned, so it captures by copy; the strings behind
    // title and prompt must outlive the dialog.
    AnswerNextDialog([=](QWidget* dialog) {
      *title = dialog->windowTitle().toStdString();
      *prompt = qobject_cast<QLabel*>(FindControl(dialog, CNumberEntryDlg::kPromptId))
                    ->text()
                    .toStdString();
      auto* entry = qobject_cast<QLineEdit*>(FindControl(dialog, CNumberEntryDlg::kEntryId));
      ASSERT_NE(entry, nullptr);
      // Selecting everything makes the typed text replace whatever the entry shows.
      entry->selectAll();
      QTest::keyClicks(entry, QString::fromUtf8(text));
      PressButton(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
  }
};

TEST_F(NumberEntryTest, OkHandsBackTheTextTyped) {
  std::string title;
  std::string prompt;
  std::string value;
  AnswerWith("12.5", true, &title, &prompt);
  EXPECT_TRUE(PromptNumberEntry("Input Scale Line Length", kScaleLength, value));
  EXPECT_EQ(value, "12.5");
  EXPECT_EQ(title, "Input Scale Line Length");
  EXPECT_EQ(prompt, "Please enter the Scale Line Length (in)");
  // Any text at all: the caller converts it.
  AnswerWith("abc", true, &title, &prompt);
  EXPECT_TRUE(PromptNumberEntry("t", kScaleLength, value));
  EXPECT_EQ(value, "abc");
}

TEST_F(NumberEntryTest, CancelLeavesTheCallersText) {
  std::string title;
  std::string prompt;
  std::string value = "7.25";
  AnswerWith("12.5", false, &title, &prompt);
  EXPECT_FALSE(PromptNumberEntry("t", kScaleLength, value));
  EXPECT_EQ(value, "7.25");
}

}  // namespace

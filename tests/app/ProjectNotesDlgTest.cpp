/*
 * Drives the project notes dialog and the analysis notes dialog through their controls and checks
 * what reaches the project behind EKorvaneProject's static functions. A test first stores known
 * values, then hands AnswerNextDialog a callback, and only then calls EditProjectNotes or
 * EditCalcNotes, because the callback is what fills in the dialog and presses the button that ends
 * it. The call's result tells OK (true) from Cancel (false), and the stored values are read back
 * afterwards.
 */
#include "app/ProjectNotesDlg.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/ItemNotesDlg.h"
#include "core/KorvaneProject.h"
#include "core/ZovCalcs.h"
#include "tavikutil/ControlId.h"
#include "tests/common/ShellTest.h"

using KorvaneProject::EKorvaneProject;

namespace {

template <typename Widget>
Widget* Control(QWidget* dialog, int id) {
  // qobject_cast gives null both for a missing control and for one of another class, so either
  // case fails with the id. EXPECT is used because ASSERT cannot stand in a function that returns
  // a value.
  auto* widget = qobject_cast<Widget*>(FindControl(dialog, id));
  EXPECT_NE(widget, nullptr) << id;
  return widget;
}

}  // namespace

using ProjectNotesDlgTest = ShellTest;

TEST_F(ProjectNotesDlgTest, CancelChangesNothingAndOkStoresAllFour) {
  using projectNotes::CDlgProjectNotes;
  EKorvaneProject::SetTitle("Route 9");
  EKorvaneProject::SetDesigner("A. Engineer");
  EKorvaneProject::SetNotes("first");
  // The arguments run month, day, year: 14 can only be the day.
  const OleDate::Date date = OleDate::FromCalendarDay(3, 14, 2025);
  EKorvaneProject::SetDate(date);

  AnswerNextDialog([](QWidget* dialog) {
    Control<QLineEdit>(dialog, CDlgProjectNotes::kTitleId)->setText(QStringLiteral("changed"));
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditProjectNotes());
  EXPECT_EQ(EKorvaneProject::GetTitle(), "Route 9");

  AnswerNextDialog([](QWidget* dialog) {
    // The second opening leaves the designer and the date alone, so OK must write both back as
    // they were while the title and notes change.
    EXPECT_EQ(Control<QLineEdit>(dialog, CDlgProjectNotes::kDesignerId)->text(),
              QStringLiteral("A. Engineer"));
    // The dash is outside ASCII and must survive the way from QString to std::string; two
    // apostrophes are accepted where a double quote is refused.
    Control<QLineEdit>(dialog, CDlgProjectNotes::kTitleId)
        ->setText(QStringLiteral("Route 9 – 24''"));
    Control<QPlainTextEdit>(dialog, CDlgProjectNotes::kNotesId)
        ->setPlainText(QStringLiteral("line one\nline two"));
    EXPECT_TRUE(dialog->grab().save(QCoreApplication::applicationDirPath() + "/project_notes.png"));
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditProjectNotes());
  EXPECT_EQ(EKorvaneProject::GetTitle(), "Route 9 – 24''");
  EXPECT_EQ(EKorvaneProject::GetNotes(), "line one\nline two");
  EXPECT_EQ(EKorvaneProject::GetDesigner(), "A. Engineer");
  // The same calendar day: the stored date is kept as it was.
  EXPECT_EQ(EKorvaneProject::GetDate().value, date.value);
  EXPECT_TRUE(EKorvaneProject::GetDate().valid);
}

// A double quote typed into the title or the designer would read back as two apostrophes: OK
// refuses it as typed, naming the field, and the dialog stays open with what was typed.
TEST_F(ProjectNotesDlgTest, ADoubleQuoteInTheTitleIsRefusedNamingTheField) {
  using projectNotes::CDlgProjectNotes;
  EKorvaneProject::SetTitle("Route 9");
  EKorvaneProject::SetDesigner("A. Engineer");
  for (const int id : {CDlgProjectNotes::kTitleId, CDlgProjectNotes::kDesignerId}) {
    SCOPED_TRACE(id);
    const std::string field = id == CDlgProjectNotes::kTitleId ? "Project Title" : "Designer";
    AnswerNextDialog([id, field](QWidget* dialog) {
      auto* edit = Control<QLineEdit>(dialog, id);
      edit->setText(QStringLiteral("Route 12 \"A\""));
      // The collector has to exist before OK is pressed, or the refusal would not be caught in it.
      TestSupport::MessageCollector messages;
      PressButton(*dialog, QDialogButtonBox::Ok);
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0].text,
                "The field " + field +
                    " cannot hold a double quote (\"): the project file has no place for one. "
                    "Please type two apostrophes ('') instead.");
      EXPECT_TRUE(dialog->isVisible());
      EXPECT_EQ(edit->text(), QStringLiteral("Route 12 \"A\""));
      // The refused OK left the dialog running, so Cancel ends it and EditProjectNotes returns
      // false.
      PressButton(*dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(EditProjectNotes());
  }
  EXPECT_EQ(EKorvaneProject::GetTitle(), "Route 9");
  EXPECT_EQ(EKorvaneProject::GetDesigner(), "A. Engineer");
}

TEST_F(ProjectNotesDlgTest, AnInvalidDateBecomesTheDateShown) {
  // No calendar day has these numbers, so the project starts with an invalid date.
  EKorvaneProject::SetDate(OleDate::FromCalendarDay(-1, -1, -1));
  AnswerNextDialog([](QWidget* dialog) {
    // 2024 is a leap year, so February 29 is a day the control can hold.
    Control<QDateEdit>(dialog, projectNotes::CDlgProjectNotes::kDateId)
        ->setDate(QDate(2024, 2, 29));
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditProjectNotes());
  OleDate::CalendarDay day;
  ASSERT_TRUE(OleDate::ToCalendarDay(EKorvaneProject::GetDate(), day));
  EXPECT_EQ(day.year, 2024);
  EXPECT_EQ(day.month, 2);
  EXPECT_EQ(day.day, 29);
}

TEST_F(ProjectNotesDlgTest, AnalysisNotesKeepTheirLinesAndCancelKeepsTheOldOnes) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  EKorvaneProject::GetCalcAt(index)->SetNotes("old");
  AnswerNextDialog([](QWidget* dialog) {
    // The notes are emptied before Cancel, so a dialog that stored its text anyway would lose
    // "old".
    Control<QPlainTextEdit>(dialog, ZovCalcs::CDlgItemNotes::kNotesId)->setPlainText(QString());
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditCalcNotes(index));
  EXPECT_EQ(EKorvaneProject::GetCalcAt(index)->GetNotes(), "old");
  AnswerNextDialog([](QWidget* dialog) {
    auto* edit = Control<QPlainTextEdit>(dialog, ZovCalcs::CDlgItemNotes::kNotesId);
    // The reopened dialog starts from the stored notes, not from the text emptied before Cancel.
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("old"));
    edit->setPlainText(QStringLiteral("check the outlet\nbefore May"));
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditCalcNotes(index));
  EXPECT_EQ(EKorvaneProject::GetCalcAt(index)->GetNotes(), "check the outlet\nbefore May");
}

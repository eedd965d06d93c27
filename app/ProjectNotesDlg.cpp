/*
 * Lets the user edit the project's notes, title, designer and date in a modal dialog and stores
 * them only after OK. The function at the end reads the four values from the project and passes
 * them by reference to the one in projectNotes, which copies them into the dialog's public members
 * and runs it. While the dialog is open, change signals keep the three text members in step with
 * their edits; the date is taken from its edit only in accept.
 */
#include "app/ProjectNotesDlg.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <tuple>

#include "core/KeywordCards.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "kit/DialogButtons.h"
#include "tavikutil/ControlId.h"

namespace projectNotes {

namespace {

// OLE dates count days from 30 December 1899.
const QDate kOleEpoch(1899, 12, 30);

QDate ToQDate(const OleDate::Date& date) {
  OleDate::CalendarDay day;
  // A date that yields no calendar day is shown as today, so the day on display does not tell
  // whether a valid date was stored.
  if (!OleDate::ToCalendarDay(date, day)) {
    return QDate::currentDate();
  }
  return QDate(day.year, day.month, day.day);
}

}  // namespace

CDlgProjectNotes::CDlgProjectNotes(QWidget* parent)
    : CDialogTavik(212, parent),
      m_titleEdit(new QLineEdit(this)),
      m_designerEdit(new QLineEdit(this)),
      m_dateEdit(new QDateEdit(this)),
      m_notesEdit(new QPlainTextEdit(this)) {
  setWindowTitle(QStringLiteral("Project Notes"));
  SetControlId(m_titleEdit, kTitleId);
  SetControlId(m_designerEdit, kDesignerId);
  SetControlId(m_dateEdit, kDateId);
  SetControlId(m_notesEdit, kNotesId);
  m_dateEdit->setCalendarPopup(true);
  m_dateEdit->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
  m_notesEdit->setMinimumHeight(110);

  auto* group = new QGroupBox(this);
  auto* form = new QFormLayout(group);
  form->addRow(QStringLiteral("Project Title:"), m_titleEdit);
  form->addRow(QStringLiteral("Designer:"), m_designerEdit);
  form->addRow(QStringLiteral("Date:"), m_dateEdit);
  form->addRow(QStringLiteral("Notes:"), m_notesEdit);
  LayOutWithOkCancel(this, group);
  resize(470, 330);

  connect(m_titleEdit, &QLineEdit::textChanged, this,
          [this](const QString& text) { m_title = text.toUtf8().toStdString(); });
  connect(m_designerEdit, &QLineEdit::textChanged, this,
          [this](const QString& text) { m_designer = text.toUtf8().toStdString(); });
  connect(m_notesEdit, &QPlainTextEdit::textChanged, this,
          [this] { m_notes = m_notesEdit->toPlainText().toUtf8().toStdString(); });
}

void CDlgProjectNotes::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  // The edits' change signals copy the texts back; copies keep them as they were.
  const std::string notes = m_notes;
  const std::string title = m_title;
  const std::string designer = m_designer;
  m_notesEdit->setPlainText(QString::fromUtf8(notes.c_str()));
  m_titleEdit->setText(QString::fromUtf8(title.c_str()));
  m_designerEdit->setText(QString::fromUtf8(designer.c_str()));
  m_dateEdit->setDate(ToQDate(m_date));
}

void CDlgProjectNotes::accept() {
  // A one-line text typed with a double quote is refused as typed: it could not read back.
  for (const auto& [field, text, edit] : {std::tuple{"Project Title", &m_title, m_titleEdit},
                                          std::tuple{"Designer", &m_designer, m_designerEdit}}) {
    // The title is checked before the designer, and the first refusal ends the attempt: its edit
    // gets the focus and the dialog stays open, because the base accept is not reached. The notes
    // are not checked.
    if (const std::string refusal = KeywordCards::DoubleQuoteRefusal(field, *text);
        !refusal.empty()) {
      ZovCalcs::ShowMessageBox(refusal,
                               ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
      edit->setFocus();
      return;
    }
  }
  const QDate shown = m_dateEdit->date();
  // The same calendar day keeps the stored date (and its time of day) unchanged.
  if (!m_date.valid || ToQDate(m_date) != shown) {
    // An invalid date gets here even when the edit was left alone. It is shown as today and
    // ToQDate returns today for it again, so without the test of valid the two days would match
    // and the date would stay invalid.
    m_date = OleDate::FromCalendarDay(shown.month(), shown.day(), shown.year());
  }
  CDialogTavik::accept();
}

bool EditProjectNotes(std::string& notes, std::string& title, std::string& designer,
                      OleDate::Date& date, QWidget* parent) {
  CDlgProjectNotes dialog(parent);
  // Set after construction because OnInitDialog, not the constructor, copies the members into the
  // edits.
  dialog.m_notes = notes;
  dialog.m_title = title;
  dialog.m_designer = designer;
  dialog.m_date = date;
  // The arguments have not been written to yet, so after Cancel the caller still holds the values
  // it passed in.
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  notes = dialog.m_notes;
  title = dialog.m_title;
  designer = dialog.m_designer;
  date = dialog.m_date;
  return true;
}

}  // namespace projectNotes

bool EditProjectNotes(QWidget* parent) {
  using KorvaneProject::EKorvaneProject;
  std::string notes = EKorvaneProject::GetNotes();
  std::string title = EKorvaneProject::GetTitle();
  std::string designer = EKorvaneProject::GetDesigner();
  OleDate::Date date = EKorvaneProject::GetDate();
  if (!projectNotes::EditProjectNotes(notes, title, designer, date, parent)) {
    return false;
  }
  EKorvaneProject::SetNotes(notes);
  EKorvaneProject::SetTitle(title);
  EKorvaneProject::SetDesigner(designer);
  EKorvaneProject::SetDate(date);
  return true;
}

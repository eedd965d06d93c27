/*
 * Edits the notes of one analysis in a modal dialog. EditCalcNotes copies them into m_notes, the
 * dialog fills its text box from there and writes every change back, and only OK stores the text
 * in the analysis.
 */
#include "app/ItemNotesDlg.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/KorvaneProject.h"
#include "kit/DialogButtons.h"
#include "tavikutil/ControlId.h"

namespace ZovCalcs {

CDlgItemNotes::CDlgItemNotes(QWidget* parent)
    : CDialogTavik(213, parent), m_notesEdit(new QPlainTextEdit(this)) {
  setWindowTitle(QStringLiteral("Notes"));
  SetControlId(m_notesEdit, kNotesId);
  auto* group = new QGroupBox(QStringLiteral("Notes"), this);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(m_notesEdit);
  LayOutWithOkCancel(this, group);
  resize(380, 260);
  connect(m_notesEdit, &QPlainTextEdit::textChanged, this,
          [this] { m_notes = m_notesEdit->toPlainText().toUtf8().toStdString(); });
}

void CDlgItemNotes::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  // setPlainText emits textChanged, whose handler assigns m_notes anew while the box is being
  // filled; this copy is not touched by that.
  const std::string notes = m_notes;
  m_notesEdit->setPlainText(QString::fromUtf8(notes.c_str()));
}

}  // namespace ZovCalcs

bool EditCalcNotes(int index, QWidget* parent) {
  ZovCalcs::EZovCalcs* calc = KorvaneProject::EKorvaneProject::GetCalcAt(index);
  if (calc == nullptr) {
    return false;
  }
  ZovCalcs::CDlgItemNotes dialog(parent);
  dialog.m_notes = calc->GetNotes();
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  calc->SetNotes(dialog.m_notes);
  return true;
}

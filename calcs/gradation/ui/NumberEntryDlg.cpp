/*
 * Builds a small dialog with one text entry and runs it for PromptNumberEntry. Each edit is copied
 * into m_value, so the text can be read after the dialog closes without asking the entry. The
 * caller's string is written only after OK.
 */
#include "calcs/gradation/ui/NumberEntryDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "core/ShownQuantity.h"
#include "kit/DeclaredFields.h"
#include "kit/DialogButtons.h"
#include "tavikutil/ControlId.h"

namespace DigitalGradationCalcs {

CNumberEntryDlg::CNumberEntryDlg(QWidget* parent)
    : CDialogTavik(kTemplateId, parent), m_prompt(nullptr), m_entry(nullptr) {
  auto* content = new QWidget(this);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  m_prompt = new QLabel(content);
  SetControlId(m_prompt, kPromptId);
  m_prompt->setAlignment(Qt::AlignCenter);
  m_prompt->setWordWrap(true);
  layout->addWidget(m_prompt);
  m_entry = new QLineEdit(content);
  SetControlId(m_entry, kEntryId);
  layout->addWidget(m_entry, 0, Qt::AlignHCenter);
  LayOutWithOkCancel(this, content);
  connect(m_entry, &QLineEdit::textChanged, this,
          [this](const QString& text) { m_value = text.toUtf8().toStdString(); });
  // OK hands back the text as it stands.
  WatchRecord([this] { return m_value; });
}

void CNumberEntryDlg::SetTitle(const std::string& title) {
  setWindowTitle(QString::fromUtf8(title.c_str()));
}

void CNumberEntryDlg::SetInput(const PhotoInput& input) {
  // The unit shown only goes into the prompt; a value set or typed is not converted when SI is on.
  const KeywordCards::ShownQuantity row = KeywordCards::DialogRow(input, ShowsSI());
  m_prompt->setText(
      QString::fromStdString("Please enter the " + row.label + " (" + row.unit + ")"));
  MarkDeclared(*m_entry, input);
}

void CNumberEntryDlg::SetValue(const std::string& value) {
  m_entry->setText(QString::fromUtf8(value.c_str()));
  // setText signals only a text that differs from the old one, so the value is stored here as
  // well. Until the user edits, GetValue returns exactly the string passed in.
  m_value = value;
}

void CNumberEntryDlg::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  // Lets the user type at once without clicking the entry.
  m_entry->setFocus();
}

bool PromptNumberEntry(const std::string& title, const PhotoInput& input, std::string& value,
                       QWidget* parent) {
  CNumberEntryDlg dialog(parent);
  dialog.SetTitle(title);
  dialog.SetInput(input);
  dialog.SetValue(value);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  value = dialog.GetValue();
  return true;
}

}  // namespace DigitalGradationCalcs

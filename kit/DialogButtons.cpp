/*
 * Stacks a dialog's content above an OK and a Cancel button, whose signals run the dialog's
 * virtual accept and reject, so a subclass's checks apply.
 */
#include "kit/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

void LayOutWithOkCancel(QDialog* dialog, QWidget* content) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(content);
  layout->addWidget(buttons);
}

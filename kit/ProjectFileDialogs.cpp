/*
 * Each chooser configures a QFileDialog and hands it to ChosenPath, which runs it modally and
 * turns the outcome into a UTF-8 path, empty when nothing was chosen.
 */
#include "kit/ProjectFileDialogs.h"

#include <QFileDialog>

namespace {

const QString kProjectFilter = QStringLiteral("Korvane Project File (*.kvn *.KVN)");

}  // namespace

std::string ChosenPath(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::string();
  }
  return dialog.selectedFiles().first().toUtf8().toStdString();
}

std::string ChooseProjectToOpen(QWidget* parent) {
  QFileDialog dialog(parent, QStringLiteral("Open"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({kProjectFilter, QStringLiteral("All Files (*)")});
  return ChosenPath(dialog);
}

std::string ChooseProjectSaveAsPath(QWidget* parent, const std::string& proposedName) {
  QFileDialog dialog(parent, QStringLiteral("Save As"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile allows a name that does not exist yet.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(kProjectFilter);
  // Added only to a name without a suffix: "dam" becomes "dam.kvn", "dam.txt" stays as typed.
  dialog.setDefaultSuffix(QStringLiteral("kvn"));
  dialog.selectFile(QString::fromUtf8(proposedName.c_str()));
  return ChosenPath(dialog);
}

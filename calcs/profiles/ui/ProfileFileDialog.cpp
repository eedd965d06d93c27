/*
 * Sets up one QFileDialog for both opening and saving, with the accept mode deciding whether a
 * file that does not exist yet may be named.
 */
#include "calcs/profiles/ui/ProfileFileDialog.h"

#include "kit/ProjectFileDialogs.h"

std::string ChooseProfileFile(QWidget* parent, const char* title, const std::string& proposed,
                              QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, QString::fromUtf8(title));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
  dialog.setNameFilters(
      {QStringLiteral("Text Format (*.txt *.TXT)"), QStringLiteral("All Files (*)")});
  // A full path also moves the dialog to that file's folder.
  dialog.selectFile(QString::fromUtf8(proposed.c_str()));
  return ChosenPath(dialog);
}

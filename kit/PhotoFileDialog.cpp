/*
 * Runs an Open dialog for one existing file and returns its path only after PhotoReader has raised
 * no problem with it.
 */
#include "kit/PhotoFileDialog.h"

#include <QFileDialog>

#include "calcs/photos/PhotoReader.h"
#include "core/MessageReporter.h"
#include "kit/ProjectFileDialogs.h"

std::string ChoosePhotoFile(QWidget* parent) {
  QFileDialog dialog(parent, QStringLiteral("Open"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({QStringLiteral("Image Files (*.jpg *.jpeg *.png *.tif *.tiff *.bmp *.JPG "
                                        "*.JPEG *.PNG *.TIF *.TIFF *.BMP)"),
                         QStringLiteral("All Files (*)")});
  const std::string path = ChosenPath(dialog);
  if (path.empty()) {
    return path;
  }
  // An empty message means the photo can be read. Otherwise the user is shown the reason, and the
  // caller gets the same empty string as after a cancel.
  const std::string problem = PhotoReader::UnreadablePhotoMessage(path);
  if (!problem.empty()) {
    ZovCalcs::ShowMessageBox(problem,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    return std::string();
  }
  return path;
}

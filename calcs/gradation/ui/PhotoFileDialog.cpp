/*
 * Sets up an open dialog for one existing file, with image files as the first filter and all files
 * as the second, and leaves the rest to ChosenPath.
 */
#include "calcs/gradation/ui/PhotoFileDialog.h"

#include <QFileDialog>

#include "kit/ProjectFileDialogs.h"

namespace DigitalGradationCalcs {

std::string ChoosePhotoFile(QWidget* parent) {
  QFileDialog dialog(parent, QStringLiteral("Open"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({QStringLiteral("Image Files (*.jpg *.jpeg *.png *.tif *.tiff *.bmp *.JPG "
                                        "*.JPEG *.PNG *.TIF *.TIFF *.BMP)"),
                         QStringLiteral("All Files (*)")});
  return ChosenPath(dialog);
}

}  // namespace DigitalGradationCalcs

#include "calcs/gradation/ui/PhotoViewWindow.h"

#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <exception>

#include "calcs/photos/PhotoReader.h"
#include "kit/PhotoImage.h"
#include "tavikutil/ImageWnd.h"

namespace DigitalGradationMainDlg {
namespace {

// The picture of the photograph; a null picture when it cannot be read or converted.
QImage ReadPicture(const std::string& path) {
  try {
    return MatToDIBSection(PhotoReader::ReadPhoto(path));
  } catch (const std::exception&) {
    return QImage();
  }
}

}  // namespace

bool ShowPhotoWindow(const std::string& path, QWidget* parent) {
  const QImage picture = ReadPicture(path);
  if (picture.isNull()) {
    return false;
  }
  QDialog window(parent);
  window.setWindowTitle(QString::fromUtf8(path.c_str()));
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(&window);
  auto* image = new CImageWnd;
  image->SetImage(picture);
  image->setFixedSize(picture.size());
  scroll->setWidget(image);
  layout->addWidget(scroll);
  // The photograph's size with the scroll area's frame, within the screen's free area.
  const int frame = 2 * scroll->frameWidth();
  QSize size = picture.size() + QSize(frame, frame);
  if (const QScreen* screen =
          parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
    size = size.boundedTo(screen->availableGeometry().size());
  }
  window.resize(size);
  window.exec();
  return true;
}

}  // namespace DigitalGradationMainDlg

#include "app/StandardIcon.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <iterator>

#include "app/DeferredIcon.h"

namespace {

// The stems of the files Qt's common style draws these pictures from, each at 16, 32
// and 128 pixels.
struct BuiltInPicture {
  QStyle::StandardPixmap picture;
  const char* stem;
};
constexpr BuiltInPicture kBuiltInPictures[] = {
    {QStyle::SP_FileIcon, "file"},
    {QStyle::SP_DialogOpenButton, "standardbutton-open"},
    {QStyle::SP_DialogSaveButton, "standardbutton-save"},
    {QStyle::SP_FileDialogContentsView, "filecontents"},
    {QStyle::SP_FileDialogInfoView, "fileinfo"},
    {QStyle::SP_FileDialogDetailedView, "viewdetailed"},
    {QStyle::SP_TrashIcon, "trash"},
};

QString BuiltInFile(const char* stem, int size) {
  return QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
      .arg(QLatin1String(stem))
      .arg(size);
}

// The style looks a picture up in the icon theme first; the fallback theme alone is no
// desktop theme and holds applications' icons, not these.
bool DesktopThemeSet() {
  const QString theme = QIcon::themeName();
  return !theme.isEmpty() && theme != QIcon::fallbackThemeName();
}

// The style's own icon as it draws it without a theme: it searches the icon theme only
// for an application aware of the desktop's settings, and that first search reads the
// theme's whole index.
QIcon StyleIconWithoutTheme(QStyle::StandardPixmap picture) {
  const bool aware = QGuiApplication::desktopSettingsAware();
  QGuiApplication::setDesktopSettingsAware(false);
  QIcon icon = QApplication::style()->standardIcon(picture);
  QGuiApplication::setDesktopSettingsAware(aware);
  return icon;
}

}  // namespace

QIcon StandardIcon(QStyle::StandardPixmap picture) {
  if (DesktopThemeSet()) {
    return DeferredIcon([picture] { return QApplication::style()->standardIcon(picture); });
  }
  const auto builtIn = std::find_if(
      std::begin(kBuiltInPictures), std::end(kBuiltInPictures),
      [picture](const BuiltInPicture& candidate) { return candidate.picture == picture; });
  if (builtIn == std::end(kBuiltInPictures) || !QFile::exists(BuiltInFile(builtIn->stem, 16))) {
    return DeferredIcon([picture] { return StyleIconWithoutTheme(picture); });
  }
  const char* stem = builtIn->stem;
  return DeferredSizedIcon({16, 32, 128}, [stem](int size) {
    // Read as the PNG it is: a file whose format is left to be found loads every
    // image-format plugin first, to ask each whether it reads the file.
    QImageReader reader(BuiltInFile(stem, size), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
  });
}

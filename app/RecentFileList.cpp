#include "app/RecentFileList.h"

#include <QSettings>
#include <algorithm>

namespace {

QString EntryKey(int n) {
  return QStringLiteral("Recent File List/File%1").arg(n);
}

}  // namespace

std::vector<std::string> CRecentFileList::Paths() const {
  std::vector<std::string> paths;
  QSettings settings(QStringLiteral("Osgard"), QStringLiteral("Korvane"));
  for (int n = 1; n <= kSize; ++n) {
    const QString path = settings.value(EntryKey(n)).toString();
    if (!path.isEmpty()) {
      paths.push_back(path.toUtf8().toStdString());
    }
  }
  return paths;
}

void CRecentFileList::Add(const std::string& path) {
  std::vector<std::string> paths = Paths();
  paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
  paths.insert(paths.begin(), path);
  Store(paths);
}

void CRecentFileList::Remove(const std::string& path) {
  std::vector<std::string> paths = Paths();
  paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
  Store(paths);
}

void CRecentFileList::Store(const std::vector<std::string>& paths) {
  QSettings settings(QStringLiteral("Osgard"), QStringLiteral("Korvane"));
  for (int n = 1; n <= kSize; ++n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    if (i < paths.size()) {
      settings.setValue(EntryKey(n), QString::fromUtf8(paths[i].c_str()));
    } else {
      settings.remove(EntryKey(n));
    }
  }
}

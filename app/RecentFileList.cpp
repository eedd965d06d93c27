#include "app/RecentFileList.h"

#include <QSettings>
#include <algorithm>
#include <filesystem>

namespace {

QString EntryKey(int n) {
  return QStringLiteral("Recent File List/File%1").arg(n);
}

// A relative path would be resolved against whatever folder a later run starts in.
std::string AbsolutePath(const std::string& path) {
  return std::filesystem::absolute(path).lexically_normal().string();
}

}  // namespace

std::vector<std::string> CRecentFileList::Paths() const {
  std::vector<std::string> paths;
  QSettings settings(QStringLiteral("Osgard"), QStringLiteral("Korvane"));
  for (int n = 1; n <= kSize; ++n) {
    const QString path = settings.value(EntryKey(n)).toString();
    // Relative entries written by older runs can no longer be resolved.
    if (!path.isEmpty() && std::filesystem::path(path.toStdString()).is_absolute()) {
      paths.push_back(path.toUtf8().toStdString());
    }
  }
  return paths;
}

void CRecentFileList::Add(const std::string& given) {
  const std::string path = AbsolutePath(given);
  const std::vector<std::string> stored = Paths();
  std::vector<std::string> paths = stored;
  paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
  paths.insert(paths.begin(), path);
  // A batch run saves the same project run after run: a list that stays as it was is not
  // written again, which would rewrite and sync the settings file every time.
  if (paths != stored) {
    Store(paths);
  }
}

void CRecentFileList::Remove(const std::string& given) {
  const std::string path = AbsolutePath(given);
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

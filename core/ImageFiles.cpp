#include "core/ImageFiles.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "core/FileSystem.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace ImageFiles {
namespace {

// Enough for any real folder of photographs; a bound so that the search always ends.
constexpr int kMaxNumberedNames = 10000;

std::string WithSlashes(std::string path) {
  return qzn_filesystem::replace(path, '\\', '/');
}

bool IsRegularFile(const std::string& path, struct stat& status) {
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The existing file at the folder of the base path followed by the relative path.
std::string ResolveAgainst(const std::string& relativePath, const std::string& basePath) {
  const std::string folder = qzn_filesystem::Path(WithSlashes(basePath), 2);
  if (folder.empty() || folder[0] != '/') {
    return std::string();
  }
  const std::string candidate = folder + relativePath;
  return qzn_filesystem::FileExists(candidate) ? candidate : std::string();
}

// "<base>_<n>.<ext>", or "<name>_<n>" for a name without an extension.
std::string NumberedName(const std::string& name, int number) {
  const std::size_t dot = name.rfind('.');
  const std::string suffix = "_" + std::to_string(number);
  if (dot == std::string::npos || dot == 0) {
    return name + suffix;
  }
  return name.substr(0, dot) + suffix + name.substr(dot);
}

}  // namespace

std::string ResolveStoredPath(const std::string& storedPath, const std::string& projectPath,
                              const std::string& previousPath) {
  const std::string path = WithSlashes(storedPath);
  if (path.empty()) {
    return std::string();
  }
  if (path[0] == '/') {
    return qzn_filesystem::FileExists(path) ? path : std::string();
  }
  std::string resolved = ResolveAgainst(path, projectPath);
  if (resolved.empty()) {
    resolved = ResolveAgainst(path, previousPath);
  }
  return resolved;
}

bool CopyIntoFolder(const std::string& sourcePath, const std::string& folder,
                    std::string& copiedName, std::string& reason) {
  const std::string name = qzn_filesystem::Filename(sourcePath);
  if (name.empty() || name == "." || name == "..") {
    reason = "the path names no file";
    return false;
  }
  struct stat source {};
  if (!IsRegularFile(sourcePath, source)) {
    reason = "it is not a regular file";
    return false;
  }
  for (int number = 1; number <= kMaxNumberedNames; ++number) {
    const std::string candidate = number == 1 ? name : NumberedName(name, number);
    const std::string destination = folder + "/" + candidate;
    struct stat existing {};
    if (::lstat(destination.c_str(), &existing) == 0) {
      if (existing.st_dev == source.st_dev && existing.st_ino == source.st_ino) {
        copiedName = candidate;  // the photograph is already in the folder
        return true;
      }
      continue;
    }
    std::error_code error;
    if (!std::filesystem::copy_file(sourcePath, destination, std::filesystem::copy_options::none,
                                    error)) {
      reason = error.message();
      return false;
    }
    copiedName = candidate;
    return true;
  }
  reason = "too many files of that name in " + folder;
  return false;
}

bool CopyProjectImage(const std::string& storedPath, const std::string& imagesFolderName,
                      std::string& newStoredPath) {
  using KorvaneProject::EKorvaneProject;
  newStoredPath = storedPath;
  const std::string source =
      ResolveStoredPath(storedPath, EKorvaneProject::GetPath(), EKorvaneProject::GetPreviousPath());
  const std::string folder =
      qzn_filesystem::Path(WithSlashes(EKorvaneProject::GetPath()), 2) + imagesFolderName;
  std::string copiedName;
  std::string reason = "the file is not found";
  if (!source.empty() && CopyIntoFolder(source, folder, copiedName, reason)) {
    newStoredPath = imagesFolderName + "/" + copiedName;
    return true;
  }
  ZovCalcs::ShowMessageBox(
      "The photograph " + storedPath + " was not copied into " + folder + ": " + reason + ".",
      ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning, 0);
  return false;
}

}  // namespace ImageFiles

/*
 * Builds a temporary folder for each process under a per-user parent and clears those of ended
 * processes. The parent and then the process folder pass through EnsurePrivateDirectory, and
 * output arguments are written only on success. The process id in the folder name ties the two
 * halves together: GetProcessTempFolder writes it, and xgCleanOldTempDirs parses it back to ask
 * whether that process still runs.
 */
#include "core/TempFolders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/KorvaneGuid.h"

namespace {

const char kFolderPrefix[] = "Korvane_";

std::string SystemTempFolder() {
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  return error ? std::string("/tmp") : temp.string();
}

// A real directory (not a link) at the path, owned by this user, private to it.
bool IsPrivateDirectory(const std::string& path) {
  // lstat describes a link itself rather than its target, so even a link to a suitable directory
  // fails the S_ISDIR test.
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) {
    return false;
  }
  return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 0777) == 0700;
}

// A private directory at the path: made when nothing is there, checked in every case.
bool EnsurePrivateDirectory(const std::string& path) {
  // EEXIST is no failure here, because the check below judges whatever already stands there, such
  // as the folder from an earlier call.
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    return false;
  }
  return IsPrivateDirectory(path);
}

// The process id of a "Korvane_<digits>" name; 0 for any other name.
long ProcessIdOfFolderName(const std::string& name) {
  const std::size_t prefixLength = sizeof(kFolderPrefix) - 1;
  if (name.size() <= prefixLength || name.compare(0, prefixLength, kFolderPrefix) != 0) {
    return 0;
  }
  long pid = 0;
  const char* first = name.data() + prefixLength;
  const char* last = name.data() + name.size();
  if (*first < '0' || *first > '9') {
    return 0;
  }
  // The number must fill the rest of the name: "Korvane_12x" stops early and gives 0, as does a
  // value too large for long.
  const auto [end, error] = std::from_chars(first, last, pid);
  return error == std::errc() && end == last && pid > 0 ? pid : 0;
}

}  // namespace

bool GetUserTempParent(std::string& parent) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string candidate = runtime != nullptr && runtime[0] != '\0'
                                    ? std::string(runtime) + "/korvane"
                                    : SystemTempFolder() + "/korvane-" + std::to_string(getuid());
  if (!EnsurePrivateDirectory(candidate)) {
    return false;
  }
  parent = candidate;
  return true;
}

bool GetProcessTempFolder(std::string& folder) {
  std::string parent;
  if (!GetUserTempParent(parent)) {
    return false;
  }
  const std::string path = parent + "/" + kFolderPrefix + std::to_string(getpid());
  if (!EnsurePrivateDirectory(path)) {
    return false;
  }
  folder = path + "/";
  return true;
}

bool ouGetTempFilename(const char* extension, std::string& path, const char* folder) {
  std::string base;
  if (folder != nullptr) {
    // No separator is added to a given folder: "/a/b" would put the GUID straight after the "b",
    // so the caller supplies the closing slash.
    base = folder;
  } else if (!GetProcessTempFolder(base)) {
    return false;
  }
  std::string guid;
  ZovCalcs::GuidToString(ZovCalcs::CreateGuid(), guid);
  std::string result = base + guid;
  if (extension != nullptr) {
    result += ".";
    result += extension[0] == '.' ? extension + 1 : extension;
  }
  path = result;
  return true;
}

bool IsProcessRunning(long pid) {
  // kill takes 0 and negative ids as process groups, so they are refused first. Signal 0 sends
  // nothing and only tests existence; EPERM means the process exists but may not be signalled.
  if (pid <= 0) {
    return false;
  }
  return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void xgCleanOldTempDirs() {
  std::string parent;
  if (!GetUserTempParent(parent)) {
    return;
  }
  std::error_code error;
  std::filesystem::directory_iterator entries(parent, error);
  if (error) {
    return;
  }
  for (const std::filesystem::directory_entry& entry : entries) {
    const long pid = ProcessIdOfFolderName(entry.path().filename().string());
    std::error_code statusError;
    // symlink_status: a link planted under a folder's name is never taken for it.
    if (pid == 0 || !std::filesystem::is_directory(entry.symlink_status(statusError)) ||
        IsProcessRunning(pid)) {
      continue;
    }
    // A failed removal is ignored, and what remains is left for a later call to try again.
    std::error_code removeError;
    std::filesystem::remove_all(entry.path(), removeError);
  }
}

#include "core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace AtomicFile {
namespace {

namespace fs = std::filesystem;

// Links deeper than this are taken as a loop, as the kernel does.
constexpr int kMaxLinkDepth = 40;

bool ResolveLinks(const std::string& path, fs::path& target, std::string& error) {
  target = fs::path(path);
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(target, ec))) {
      return true;
    }
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) {
      error = "cannot read the link " + target.string() + ": " + ec.message();
      return false;
    }
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  error = "too many levels of symbolic links at " + path;
  return false;
}

mode_t NewFileMode(const fs::path& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) {
    return info.st_mode & 07777;
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string SystemError(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

bool WriteFile(const std::string& path, const std::function<bool(std::FILE*)>& writeContent,
               std::string& error) {
  fs::path target;
  if (!ResolveLinks(path, target, error)) {
    return false;
  }
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    error = SystemError("cannot create a file in " + folder.string());
    return false;
  }
  std::FILE* stream = nullptr;
  bool ok = ::fchmod(fd, NewFileMode(target)) == 0;
  if (!ok) {
    error = SystemError("cannot set the permissions of " + temporary);
  } else if ((stream = ::fdopen(fd, "w")) == nullptr) {
    error = SystemError("cannot write " + temporary);
    ok = false;
  }
  if (stream == nullptr) {
    ::close(fd);
  } else {
    ok = writeContent(stream);
    if (ok && (std::ferror(stream) || std::fflush(stream) != 0 || ::fsync(fd) != 0)) {
      error = SystemError("cannot write " + path);
      ok = false;
    } else if (!ok) {
      error = "the content of " + path + " could not be written";
    }
    if (std::fclose(stream) != 0 && ok) {
      error = SystemError("cannot write " + path);
      ok = false;
    }
  }
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
    error = SystemError("cannot replace " + target.string());
    ok = false;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

}  // namespace AtomicFile

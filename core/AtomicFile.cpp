#include "core/AtomicFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "core/TempFolders.h"

namespace AtomicFile {
namespace {

namespace fs = std::filesystem;

// Links deeper than this are taken as a loop, as the kernel does.
constexpr int kMaxLinkDepth = 40;
// The part that mkstemp fills in, with its separating dot.
constexpr char kRandomSuffix[] = ".XXXXXX";
constexpr std::size_t kRandomSuffixLength = sizeof(kRandomSuffix) - 1;
// Host names are at most 64 characters; a longer one is cut so that names stay short.
constexpr std::size_t kMaxHostLength = 64;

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

std::string SystemError(const std::string& what, int code) {
  return what + ": " + std::strerror(code);
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// ".korvane-<host>-": what sits between a temporary file's target name and the id of
// the process that wrote it. The host keeps the processes of other machines that save
// into a shared folder apart from this one's.
std::string OwnerMarker() {
  char host[HOST_NAME_MAX + 1] = {};
  if (::gethostname(host, sizeof(host) - 1) != 0) {
    host[0] = '\0';
  }
  return ".korvane-" + std::string(host).substr(0, kMaxHostLength) + "-";
}

// The mkstemp template of this process's temporary file for the target name; the name
// is cut where the whole would exceed the longest file name.
std::string TemporaryName(const std::string& targetName, const std::string& marker) {
  const std::string owner = marker + std::to_string(::getpid()) + kRandomSuffix;
  const std::size_t room = NAME_MAX - 1 - owner.size();
  std::string name = ".";
  name.append(targetName, 0, room);
  return name.append(owner);
}

// The id of the process whose temporary file the folder entry is, or 0 when the name
// is not one of ours.
long OwnerOfTemporaryName(const std::string& name, const std::string& marker) {
  if (name.size() < 1 + marker.size() + 1 + kRandomSuffixLength || name[0] != '.') {
    return 0;
  }
  const std::size_t suffix = name.size() - kRandomSuffixLength;
  const std::size_t at = name.rfind(marker, suffix - marker.size());
  if (name[suffix] != '.' || at == std::string::npos || at == 0) {
    return 0;
  }
  const char* first = name.data() + at + marker.size();
  const char* last = name.data() + suffix;
  long pid = 0;
  const auto [end, status] = std::from_chars(first, last, pid);
  return status == std::errc() && end == last && first != last && *first != '-' && pid > 0 ? pid
                                                                                           : 0;
}

// Removes this user's regular files in the folder that are temporary files of this
// host's processes that no longer run. Links are neither followed nor removed.
void RemoveLeftoversOfEndedSaves(const fs::path& folder, const std::string& marker) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) {
    return;
  }
  for (const fs::directory_entry& entry : entries) {
    const long pid = OwnerOfTemporaryName(entry.path().filename().string(), marker);
    struct stat info {};
    if (pid == 0 || ::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid() || IsProcessRunning(pid)) {
      continue;
    }
    ::unlink(entry.path().c_str());
  }
}

// A stream over the temporary file that remembers why a write failed: the stream's
// own error flag does not keep the cause.
struct FileSink {
  int fd = -1;
  int writeError = 0;
};

ssize_t WriteToSink(void* cookie, const char* data, std::size_t size) {
  auto* sink = static_cast<FileSink*>(cookie);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t written = ::write(sink->fd, data + done, size - done);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      // A short count marks the stream as failed.
      sink->writeError = written < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(written);
  }
  return static_cast<ssize_t>(done);
}

std::FILE* OpenSinkStream(FileSink& sink) {
  cookie_io_functions_t functions{};
  functions.write = WriteToSink;
  return ::fopencookie(&sink, "w", functions);
}

// Fills the open temporary file, flushes and syncs it; says why on failure.
bool FillTemporaryFile(int fd, const std::string& path,
                       const std::function<bool(std::FILE*)>& writeContent, std::string& error) {
  FileSink sink{fd};
  std::FILE* stream = OpenSinkStream(sink);
  if (stream == nullptr) {
    error = SystemError("cannot write " + path, errno);
    return false;
  }
  bool ok = writeContent(stream);
  const bool streamFailed = std::ferror(stream) != 0 || std::fflush(stream) != 0;
  std::fclose(stream);
  if (streamFailed || sink.writeError != 0) {
    error = SystemError("cannot write " + path, sink.writeError != 0 ? sink.writeError : EIO);
    return false;
  }
  if (!ok) {
    error = "the content of " + path + " could not be written";
    return false;
  }
  ok = ::fsync(fd) == 0;
  if (!ok) {
    error = SystemError("cannot write " + path, errno);
  }
  return ok;
}

// Gives the temporary file the target's owner, group and permission bits (a new
// target: 0666 less the umask).
bool TakeOverTargetAttributes(int fd, const fs::path& target, const std::string& temporary,
                              std::string& error) {
  struct stat info {};
  mode_t mode = 0;
  if (::stat(target.c_str(), &info) == 0) {
    // Where the system does not permit it, the new file stays the saver's.
    static_cast<void>(::fchown(fd, info.st_uid, info.st_gid));
    mode = info.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  // After fchown, which clears the set-id bits.
  if (::fchmod(fd, mode) != 0) {
    error = SystemError("cannot set the permissions of " + temporary, errno);
    return false;
  }
  return true;
}

}  // namespace

bool WriteFile(const std::string& path, const std::function<bool(std::FILE*)>& writeContent,
               std::string& error) {
  fs::path target;
  if (!ResolveLinks(path, target, error)) {
    return false;
  }
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string marker = OwnerMarker();
  RemoveLeftoversOfEndedSaves(folder, marker);
  std::string temporary = (folder / TemporaryName(target.filename().string(), marker)).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    error = SystemError("cannot create a file in " + folder.string(), errno);
    return false;
  }
  bool ok = TakeOverTargetAttributes(fd, target, temporary, error) &&
            FillTemporaryFile(fd, path, writeContent, error);
  ::close(fd);
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
    error = SystemError("cannot replace " + target.string(), errno);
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

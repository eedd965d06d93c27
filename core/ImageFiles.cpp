#include "core/ImageFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/AtomicFile.h"
#include "core/FileSystem.h"
#include "core/KorvaneProject.h"
#include "core/PhotoFileReport.h"
#include "core/ZovCalcs.h"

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

// Reads a file in blocks, remembering why a read failed.
class BlockReader {
 public:
  explicit BlockReader(const std::string& path) : m_fd(::open(path.c_str(), O_RDONLY)) {
    m_error = m_fd < 0 ? errno : 0;
  }
  ~BlockReader() {
    if (m_fd >= 0) {
      ::close(m_fd);
    }
  }
  BlockReader(const BlockReader&) = delete;
  BlockReader& operator=(const BlockReader&) = delete;

  // The next block, empty at the end of the file or after a failure (see Error()).
  const std::vector<char>& Next() {
    m_block.resize(kBlockSize);
    ssize_t count = -1;
    while (m_error == 0 && (count = ::read(m_fd, m_block.data(), m_block.size())) < 0) {
      if (errno != EINTR) {
        m_error = errno;
      }
    }
    m_block.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    return m_block;
  }
  // The system's cause of a failed open or read; 0 when none failed.
  int Error() const { return m_error; }

 private:
  static constexpr std::size_t kBlockSize = 64 * 1024;
  int m_fd;
  int m_error;
  std::vector<char> m_block;
};

// Whether the regular file at otherPath is a complete copy of the file at path (whose
// status is given): the same bytes and the modification time that a copy takes over.
// Another photograph that happens to hold the same bytes keeps its own copy.
bool IsCompleteCopy(const std::string& path, const struct stat& status,
                    const std::string& otherPath) {
  struct stat other {};
  if (::lstat(otherPath.c_str(), &other) != 0 || !S_ISREG(other.st_mode) ||
      other.st_size != status.st_size || other.st_mtim.tv_sec != status.st_mtim.tv_sec ||
      other.st_mtim.tv_nsec != status.st_mtim.tv_nsec) {
    return false;
  }
  BlockReader reader(path);
  BlockReader otherReader(otherPath);
  for (;;) {
    const std::vector<char>& block = reader.Next();
    const std::vector<char>& otherBlock = otherReader.Next();
    if (reader.Error() != 0 || otherReader.Error() != 0 || block != otherBlock) {
      return false;
    }
    if (block.empty()) {
      return true;
    }
  }
}

// Copies the file to the destination through a temporary file that only a complete
// copy replaces, so that a failed or killed copy leaves no partial file under the name.
// The copy takes the source's modification time, by which a later save knows it.
bool CopyCompletely(const std::string& sourcePath, const struct stat& source,
                    const std::string& destination, std::string& reason) {
  BlockReader reader(sourcePath);
  const bool copied = AtomicFile::WriteFile(
      destination,
      [&reader](std::FILE* out) {
        for (;;) {
          const std::vector<char>& block = reader.Next();
          if (block.empty()) {
            return reader.Error() == 0;
          }
          if (std::fwrite(block.data(), 1, block.size(), out) != block.size()) {
            return false;
          }
        }
      },
      reason);
  if (!copied && reader.Error() != 0) {
    reason = "cannot read " + sourcePath + ": " + std::strerror(reader.Error());
  }
  if (copied) {
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    ::utimensat(AT_FDCWD, destination.c_str(), times, AT_SYMLINK_NOFOLLOW);
  }
  return copied;
}

// "<base>_<n>.<ext>", or "<name>_<n>" for a name without an extension.
std::string NumberedName(const std::string& name, int number) {
  const std::size_t dot = name.rfind('.');
  // Appended, not prepended: GCC 12 warns falsely (-Wrestrict) on a literal put before a
  // temporary string.
  std::string suffix = "_";
  suffix += std::to_string(number);
  if (dot == std::string::npos || dot == 0) {
    return name + suffix;
  }
  return name.substr(0, dot) + suffix + name.substr(dot);
}

// The project's images folder of that name, beside the project file.
std::string ProjectImagesFolder(const std::string& imagesFolderName) {
  return qzn_filesystem::Path(WithSlashes(KorvaneProject::EKorvaneProject::GetPath()), 2) +
         imagesFolderName;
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
      // The photograph itself, or a complete copy of it that an earlier save made.
      if ((existing.st_dev == source.st_dev && existing.st_ino == source.st_ino) ||
          IsCompleteCopy(sourcePath, source, destination)) {
        copiedName = candidate;
        return true;
      }
      continue;
    }
    if (!CopyCompletely(sourcePath, source, destination, reason)) {
      return false;
    }
    copiedName = candidate;
    return true;
  }
  reason = "too many files of that name in " + folder;
  return false;
}

bool CopyProjectImage(const std::string& photo, const std::string& storedPath,
                      const std::string& imagesFolderName, std::string& newStoredPath) {
  using KorvaneProject::EKorvaneProject;
  newStoredPath = storedPath;
  const std::string source =
      ResolveStoredPath(storedPath, EKorvaneProject::GetPath(), EKorvaneProject::GetPreviousPath());
  const std::string folder = ProjectImagesFolder(imagesFolderName);
  std::string copiedName;
  std::string reason = "the file is not found";
  if (!source.empty() && CopyIntoFolder(source, folder, copiedName, reason)) {
    newStoredPath = imagesFolderName + "/" + copiedName;
    return true;
  }
  PhotoFileReport::Note(photo, storedPath + " (" + reason + ")");
  return false;
}

bool CopyProjectImages(const std::vector<std::unique_ptr<ZovCalcs::EZovCalcs>>& calcs,
                       const std::string& imagesFolderName) {
  const std::string folder = ProjectImagesFolder(imagesFolderName);
  std::string folderProblem;
  if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
    folderProblem =
        "Cannot create the photographs folder " + folder + ": " + std::strerror(errno) + ". ";
  }
  PhotoFileReport notCopied;
  bool ok = true;
  {
    const PhotoFileReport::Scope scope(notCopied);
    for (const auto& calc : calcs) {
      notCopied.SetAnalysis(calc->GetName());
      ok = calc->CopyImages(imagesFolderName) && ok;
    }
  }
  const bool one = notCopied.Lines().size() == 1;
  notCopied.Show(folderProblem + (one ? "This photograph was" : "These photographs were") +
                 " not copied into " + (folderProblem.empty() ? folder : "it") + ":");
  return folderProblem.empty() && ok;
}

void RelinkProjectImages(const std::vector<std::unique_ptr<ZovCalcs::EZovCalcs>>& calcs,
                         std::size_t first) {
  PhotoFileReport missing;
  {
    const PhotoFileReport::Scope scope(missing);
    for (std::size_t i = first; i < calcs.size(); ++i) {
      missing.SetAnalysis(calcs[i]->GetName());
      calcs[i]->RelinkImages();
    }
  }
  missing.Show(missing.Lines().size() == 1 ? "The file of this photograph is missing:"
                                           : "The files of these photographs are missing:");
}

}  // namespace ImageFiles

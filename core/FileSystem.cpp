/*
 * Splits paths as text, at the last separator or dot; only FileExists asks the disk. Basename and
 * Extension first cut the folder off through Filename, so a dot in a folder name cannot mislead
 * them.
 */
#include "core/FileSystem.h"

#include <sys/stat.h>

#include <cstdio>

namespace qzn_filesystem {
namespace {

constexpr const char* kSeparators = "/\\";

}  // namespace

std::string& replace(std::string& text, char from, char to) {
  if (from != to) {
    for (char& c : text) {
      if (c == from) {
        c = to;
      }
    }
  }
  return text;
}

std::string Filename(const std::string& path) {
  const std::size_t last = path.find_last_of(kSeparators);
  return last == std::string::npos ? path : path.substr(last + 1);
}

std::string Path(const std::string& path, int mode) {
  // A copy, since replace edits its argument in place.
  std::string folder(path);
  if (mode == 1) {
    replace(folder, '/', '\\');
  } else if (mode == 2) {
    replace(folder, '\\', '/');
  } else if (mode != 0) {
    return std::string();
  }
  const std::size_t last = folder.find_last_of(kSeparators);
  return last == std::string::npos ? std::string() : folder.substr(0, last + 1);
}

std::string PathAndBase(const std::string& path) {
  // Without a dot rfind gives npos, and substr then keeps the whole path.
  return path.substr(0, path.rfind('.'));
}

std::string Basename(const std::string& path) {
  const std::string name = Filename(path);
  // Only the last dot counts: "a.tar.gz" gives "a.tar", and ".cfg" gives an empty name.
  return name.substr(0, name.rfind('.'));
}

std::string Extension(const std::string& path) {
  const std::string name = Filename(path);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

bool FileExists(const std::string& path) {
  // The type first: fopen also opens a folder, and opening a named pipe would block.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return false;
  }
  // A successful stat does not prove that the file can be read; opening it does.
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) {
    return false;
  }
  std::fclose(file);
  return true;
}

}  // namespace qzn_filesystem

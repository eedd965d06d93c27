// The four most recently opened or saved projects, newest first, kept in the settings
// under "Recent File List" ("File1" to "File4"). Paths are kept absolute (a relative one
// is taken against the current folder), so that they open from any later run.
#pragma once

#include <string>
#include <vector>

class CRecentFileList {
 public:
  static constexpr int kSize = 4;

  std::vector<std::string> Paths() const;
  // The path moves to the top (once only); the oldest drops off.
  void Add(const std::string& given);
  void Remove(const std::string& given);

 private:
  void Store(const std::vector<std::string>& paths);
};

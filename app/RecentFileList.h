// The four most recently opened or saved projects, newest first, kept in the settings
// under "Recent File List" ("File1" to "File4").
#pragma once

#include <string>
#include <vector>

class CRecentFileList {
 public:
  static constexpr int kSize = 4;

  std::vector<std::string> Paths() const;
  // The path moves to the top (once only); the oldest drops off.
  void Add(const std::string& path);
  void Remove(const std::string& path);

 private:
  void Store(const std::vector<std::string>& paths);
};

// Photographs of a project that its read could not find or its save could not copy. Each
// is noted where it is met, under its analysis; the user is told of them all in one
// message once every analysis has been handled, not once per photograph.
#pragma once

#include <string>
#include <vector>

#include "core/ThreadScope.h"

namespace ImageFiles {

class PhotoFileReport {
 public:
  // While a scope lives, the photographs noted on this thread go to its report; outside
  // every scope a note is dropped (the caller's result still says that a copy failed).
  using Scope = ThreadScope<PhotoFileReport>;

  // The analysis whose photographs are handled next; its name begins their lines.
  void SetAnalysis(const std::string& name) { m_analysis = name; }
  // Notes one photograph in the current scope's report: which one it is within its
  // analysis ("photograph 2") and what is said of it (its stored path, a reason).
  static void Note(const std::string& photo, const std::string& what);

  // "<analysis>, <photo>: <what>", one per photograph, in the order noted.
  const std::vector<std::string>& Lines() const { return m_lines; }
  // The heading followed by the lines, one warning; nothing when no photograph was noted.
  void Show(const std::string& heading) const;

 private:
  std::string m_analysis;
  std::vector<std::string> m_lines;
};

}  // namespace ImageFiles

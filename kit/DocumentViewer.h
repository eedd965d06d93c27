// Opens finished documents (reports, the program's manuals) in the desktop's viewer.
// The opener is replaceable, so that tests can see what would have been opened
// without starting a viewer.
#pragma once

#include <functional>
#include <string>

class QUrl;

namespace DocumentViewer {

// Hands the URL to a viewer; false when none could be started.
using Opener = std::function<bool(const QUrl& url)>;

// Opens the file in the viewer; when no viewer could be started, says so with the path
// and returns false.
bool OpenDocument(const std::string& path);

// Replaces the opener while it lives (tests); the previous one comes back afterwards.
class ScopedOpener {
 public:
  explicit ScopedOpener(Opener opener);
  ~ScopedOpener();
  ScopedOpener(const ScopedOpener&) = delete;
  ScopedOpener& operator=(const ScopedOpener&) = delete;

 private:
  Opener m_previous;
};

}  // namespace DocumentViewer

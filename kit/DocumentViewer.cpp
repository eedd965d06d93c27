/*
 * Hands a local file URL, built from a UTF-8 path, to one process-wide opener that ScopedOpener
 * swaps and puts back, so nested scopes must end in reverse order.
 */
#include "kit/DocumentViewer.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/MessageReporter.h"

namespace DocumentViewer {

namespace {

Opener& CurrentOpener() {
  static Opener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return opener;
}

}  // namespace

bool OpenDocument(const std::string& path) {
  if (CurrentOpener()(QUrl::fromLocalFile(QString::fromUtf8(path.c_str())))) {
    return true;
  }
  ZovCalcs::ShowMessageBox("No program was found to open " + path, ZovCalcs::MessageBox::kOk, 0);
  return false;
}

// The move leaves the shared opener unspecified until the body assigns it.
ScopedOpener::ScopedOpener(Opener opener) : m_previous(std::move(CurrentOpener())) {
  CurrentOpener() = std::move(opener);
}

ScopedOpener::~ScopedOpener() {
  CurrentOpener() = std::move(m_previous);
}

}  // namespace DocumentViewer

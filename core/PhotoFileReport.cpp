/*
 * Collects photograph notes through the thread's current scope and shows them together as one
 * warning.
 */
#include "core/PhotoFileReport.h"

#include "core/MessageReporter.h"

namespace ImageFiles {

void PhotoFileReport::Note(const std::string& photo, const std::string& what) {
  if (PhotoFileReport* report = Scope::Current()) {
    // The analysis name is joined now because the next SetAnalysis replaces it; a line reads
    // "<analysis>, photograph 2: <what>".
    report->m_lines.push_back(report->m_analysis + ", " + photo + ": " + what);
  }
}

void PhotoFileReport::Show(const std::string& heading) const {
  if (m_lines.empty()) {
    return;
  }
  std::string text = heading;
  for (const std::string& line : m_lines) {
    text += "\n" + line;
  }
  ZovCalcs::ShowMessageBox(text, ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning, 0);
}

}  // namespace ImageFiles

/*
 * Holds the longer members of RiprapLines: switching the report between its heading and body
 * states, and joining label, number, unit and note into one paragraph.
 */
#include "report/sections/RiprapReportLines.h"

#include "report/ReportGenerator.h"

namespace Report {

void RiprapLines::HeadingState() {
  m_report.Engine().RestoreEngineState(m_report.GetStates().heading);
}

void RiprapLines::BodyState() {
  m_report.Engine().RestoreEngineState(m_report.GetStates().body);
}

void RiprapLines::Value(const std::string& label, double usValue, int entry, int decimals) {
  Paragraph(label + NumberText(m_report.Shown(usValue, entry), decimals, m_kind) + " " +
            m_report.Unit(entry));
}

void RiprapLines::Number(const std::string& label, double value, int decimals) {
  Paragraph(label + NumberText(value, decimals, m_kind));
}

std::string RiprapLines::NoteOf(const void* declaration) const {
  for (const auto& [input, note] : m_notes) {
    // Compares addresses, not contents, so a copy of a declaration finds no note.
    if (input == declaration) {
      return " (" + note + ")";
    }
  }
  return std::string();
}

std::string RiprapLines::UnitAfter(const std::string& word) {
  // Must come first, as front() on an empty string is undefined.
  if (word.empty()) {
    return word;
  }
  return word.front() == ':' ? word : " " + word;
}

}  // namespace Report

#include "report/sections/RiprapReportLines.h"

#include "core/TextHelpers.h"
#include "core/UnitConverter.h"
#include "report/ReportGenerator.h"
#include "report/sections/RiprapReportTexts.h"

namespace Report {

void RiprapLines::HeadingState() {
  m_report.Engine().RestoreEngineState(m_report.GetStates().heading);
}

void RiprapLines::BodyState() {
  m_report.Engine().RestoreEngineState(m_report.GetStates().body);
}

void RiprapLines::Value(const std::string& label, double usValue, int entry, int decimals) {
  Paragraph(label + NumberText(m_report.Shown(usValue, entry), decimals, m_kind) + " " +
            m_report.Unit(entry) + NoteOf(label));
}

void RiprapLines::SizeFromFeet(const std::string& label, double feet) {
  Value(label, UnitConverter::ConvertUnits("ft", "in", feet), kSmallLengthUnit);
}

void RiprapLines::Number(const std::string& label, double value, int decimals) {
  Paragraph(label + NumberText(value, decimals, m_kind) + NoteOf(label));
}

void RiprapLines::Quoted(const std::string& label, double value, const std::string& unit) {
  Paragraph(label + NumberText(value, kDecimals, m_kind) + " " + unit);
}

void RiprapLines::Ratio(const std::string& label, double ratio) {
  Paragraph(label + NumberText(ratio, kDecimals, m_kind) + RiprapTexts::kRatioSuffix);
}

std::string RiprapLines::NoteOf(const std::string& label) const {
  const std::string lowered = TextHelpers::ToLower(label);
  for (const auto& [caption, note] : m_notes) {
    if (lowered == TextHelpers::ToLower(caption + ": ")) {
      return " (" + note + ")";
    }
  }
  return std::string();
}

}  // namespace Report

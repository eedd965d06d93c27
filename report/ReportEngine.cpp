/*
 * Keeps what the engines have in common: the formatting state, its saved copies, the held
 * sub-headings, the file name and the error status. Setters only store values; an engine reads
 * them through State() when it writes. Lines and held headings go out through the virtual
 * paragraph calls, so each engine lays them out itself. The file name must be set before
 * StartDocument, which checks its folder and clears the saved states and held headings but leaves
 * the formatting and page setup as they were.
 */
#include "report/ReportEngine.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace Report {

void EReportEngine::SetFileName(const std::string& path) {
  m_fileName = path;
}

void EReportEngine::SetPageSetup(const PageSetup& page) {
  m_page = page;
}

void EReportEngine::Line(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) {
    joined += text;
  }
  BeginPara();
  TextOut(joined);
  EndPara();
}

void EReportEngine::HoldHeading(const std::string& text, int rank) {
  // A smaller number is a higher rank, and the ranks held always rise from first to last. With 1
  // and 2 held, a new 2 replaces only the old 2, while a new 1 removes both.
  while (!m_heldHeadings.empty() && m_heldHeadings.back().rank >= rank) {
    m_heldHeadings.pop_back();
  }
  m_heldHeadings.push_back({text, m_state, rank});
}

void EReportEngine::DropHeldHeadings() {
  m_heldHeadings.clear();
}

void EReportEngine::ReleaseHeldHeadings() {
  if (m_heldHeadings.empty()) {
    return;
  }
  // Taken first, so that the paragraphs written here do not release them again.
  std::vector<HeldHeading> held;
  held.swap(m_heldHeadings);
  const EngineState current = m_state;
  for (const HeldHeading& heading : held) {
    // Assigned directly, not through the setters, so an overriding engine sees no setting calls
    // for it.
    m_state = heading.state;
    BeginPara();
    TextOut(heading.text);
    EndPara();
  }
  // The caller is about to write its own text and needs its own formatting back.
  m_state = current;
}

void EReportEngine::TabLine(const std::vector<std::string>& texts) {
  BeginTab();
  // Takes the place at the indent, so that the first real text starts at the first tab stop and
  // not before it.
  TextOut(std::string());
  for (const std::string& text : texts) {
    TextOut(text);
  }
  EndTab();
}

void EReportEngine::SetFontName(const std::string& name) {
  m_state.font.name = name;
}

void EReportEngine::SetFontSize(double points) {
  m_state.font.size = points;
}

void EReportEngine::SetBold(bool bold) {
  m_state.font.bold = bold;
}

void EReportEngine::SetUnderline(bool underline) {
  m_state.font.underline = underline;
}

void EReportEngine::SetAlignment(int alignment) {
  m_state.formatting.alignment = alignment;
}

void EReportEngine::SetBeforeSpace(double space) {
  m_state.formatting.beforeSpace = space;
}

void EReportEngine::SetLeftIndent(double indent) {
  m_state.formatting.leftIndent = indent;
}

void EReportEngine::SetLineSpacing(double spacing) {
  m_state.formatting.lineSpacing = spacing;
}

void EReportEngine::SetHeading(bool heading) {
  m_state.formatting.heading = heading;
}

void EReportEngine::SetTextColor(std::uint32_t color) {
  m_state.textColor = color;
}

void EReportEngine::SetColumnWidth(double width) {
  m_state.table.columnWidth = width;
}

void EReportEngine::SetRowHeight(double height) {
  m_state.table.rowHeight = height;
}

void EReportEngine::SetTableTitle(bool enable) {
  m_state.table.enableTitle = enable;
}

void EReportEngine::SetTitleHeight(double height) {
  m_state.table.titleHeight = height;
}

void EReportEngine::SetInternalMargin(double left, double top, double right, double bottom) {
  m_state.table.marginLeft = left;
  m_state.table.marginTop = top;
  m_state.table.marginRight = right;
  m_state.table.marginBottom = bottom;
}

void EReportEngine::SetImageStretch(bool stretch) {
  m_state.imageStretch = stretch;
}

void EReportEngine::SetPenColor(std::uint32_t color) {
  m_state.pen.penColor = color;
}

void EReportEngine::SetPenStyle(int style) {
  m_state.pen.penStyle = style;
}

void EReportEngine::SetPenWidth(int width) {
  m_state.pen.penWidth = width;
}

void EReportEngine::SetBrushColor(std::uint32_t color) {
  m_state.pen.brushColor = color;
}

int EReportEngine::SaveEngineState() {
  m_saved.push_back(m_state);
  // The handle is the new count, so handles start at 1 and 0 is never one.
  return static_cast<int>(m_saved.size());
}

void EReportEngine::RestoreEngineState(int handle) {
  if (handle >= 1 && handle <= static_cast<int>(m_saved.size())) {
    // The saved copy stays in the list, so a handle can be restored repeatedly and later handles
    // keep their meaning until the next StartDocument.
    m_state = m_saved[handle - 1];
  }
}

bool EReportEngine::StartDocument() {
  m_status = EngineStatus::kNone;
  // Must be emptied before any check, since Fail keeps a message that is already there.
  m_error.clear();
  m_saved.clear();
  m_heldHeadings.clear();
  if (m_fileName.empty()) {
    Fail("no file name was given.");
    return false;
  }
  std::filesystem::path folder = std::filesystem::path(m_fileName).parent_path();
  // A bare name such as "report.pdf" has no parent path and means the current folder.
  if (folder.empty()) {
    folder = ".";
  }
  std::error_code error;
  // The error_code overload returns false instead of throwing when the path cannot be examined.
  if (!std::filesystem::is_directory(folder, error)) {
    Fail("the folder " + folder.string() + " does not exist.");
    return false;
  }
  m_status = EngineStatus::kStarted;
  return true;
}

void EReportEngine::Fail(const std::string& what) {
  m_status = EngineStatus::kError;
  // The first message wins, as later failures often follow from it; the status becomes an error
  // each time.
  if (m_error.empty()) {
    m_error = "The report " + m_fileName + " could not be written: " + what;
  }
}

}  // namespace Report

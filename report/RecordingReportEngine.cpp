/*
 * Turns engine calls into lines of text appended to one string, which EndDoc writes out as the
 * report. Setters pass the value to the base class first, so the current state stays as real as in
 * any engine, and then add their line. Calls that begin a paragraph, tab line, table or image
 * first release the held sub-headings, which come back through BeginPara, TextOut and EndPara and
 * so stand in the trace ahead of the call that released them. Settings and structural calls such
 * as NewPage or NewRow leave the held ones waiting.
 */
#include "report/RecordingReportEngine.h"

#include <cstdio>

#include "core/AtomicFile.h"
#include "core/TextHelpers.h"

namespace Report {

namespace {

// A text argument in double quotes, with its line feeds, tabs, quotes and
// backslashes written as escapes so that every operation stays on one line.
std::string Quoted(const std::string& text) {
  // The backslash is escaped too, so a typed backslash followed by n stays distinct from a real
  // line feed. Bytes of multi-byte UTF-8 characters never equal the four escaped characters and
  // pass through unchanged. An empty text gives two quotes, not an empty string, so Record still
  // writes it as an argument.
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += c;
    }
  }
  return out + "\"";
}

std::string Number(double value) {
  return TextHelpers::DoubleToText(value);
}

std::string Flag(bool value) {
  return value ? "true" : "false";
}

std::string Color(std::uint32_t color) {
  char buffer[16];
  // Padded to six hex digits, so red, 0x0000FF, keeps its leading zeros. Even a value with all
  // eight digits takes 11 bytes with the prefix and the terminator, within the 16 of the buffer.
  std::snprintf(buffer, sizeof buffer, "0x%06X", static_cast<unsigned>(color));
  return buffer;
}

}  // namespace

// The space is written only with arguments, so a bare operation leaves no trailing blank: Bold
// with true gives "Bold true", EndPara just "EndPara". Traces are compared as text, so a change of
// spacing or wording here changes every one of them.
void ERecordingReportEngine::Record(const std::string& operation, const std::string& arguments) {
  m_trace += operation;
  if (!arguments.empty()) {
    m_trace += " " + arguments;
  }
  m_trace += "\n";
}

// The path itself stays out of the trace, so that traces of reports written to different
// folders compare equal.
void ERecordingReportEngine::SetFileName(const std::string& path) {
  EReportEngine::SetFileName(path);
  Record("FileName");
}

void ERecordingReportEngine::SetPageSetup(const PageSetup& page) {
  EReportEngine::SetPageSetup(page);
  // Order of the six numbers: width, height, then the left, top, right and bottom margins.
  Record("PageSetup", Number(page.width) + " " + Number(page.height) + " " +
                          Number(page.leftMargin) + " " + Number(page.topMargin) + " " +
                          Number(page.rightMargin) + " " + Number(page.bottomMargin));
}

void ERecordingReportEngine::BeginDoc() {
  // The result is not needed here: a failed start leaves the error status, and EndDoc then returns
  // false without writing. The BeginDoc line is recorded either way.
  StartDocument();
  Record("BeginDoc");
}

bool ERecordingReportEngine::EndDoc() {
  // A second EndDoc, or one after a failed start, ends here and adds no line to the trace.
  if (m_status != EngineStatus::kStarted) {
    return false;
  }
  // Recorded before the write, so that the file itself ends with this line. It stays in the trace
  // even when the write fails.
  Record("EndDoc");
  std::string error;
  const bool written = AtomicFile::WriteFile(
      FileName(),
      [this](std::FILE* out) {
        // With an item size of 1 the count returned is in bytes, so a partial write shows as a
        // smaller number and the callback reports failure.
        return std::fwrite(m_trace.data(), 1, m_trace.size(), out) == m_trace.size();
      },
      error);
  if (!written) {
    Fail(error);
    return false;
  }
  m_status = EngineStatus::kFinished;
  return true;
}

void ERecordingReportEngine::NewPage() {
  // Held sub-headings are not released here, so one held before the page break is written after
  // it, with the first text of the new page.
  Record("NewPage");
}

void ERecordingReportEngine::BeginPara() {
  ReleaseHeldHeadings();
  Record("BeginPara");
}

void ERecordingReportEngine::EndPara() {
  Record("EndPara");
}

void ERecordingReportEngine::BeginTab() {
  ReleaseHeldHeadings();
  Record("BeginTab");
}

void ERecordingReportEngine::EndTab() {
  Record("EndTab");
}

void ERecordingReportEngine::TextOut(const std::string& text) {
  // Inside a paragraph this normally finds nothing, because BeginPara or BeginTab has already
  // released the headings. The same call is what lets ReleaseHeldHeadings write its own texts
  // without looping, as the list is empty by then.
  ReleaseHeldHeadings();
  Record("TextOut", Quoted(text));
}

void ERecordingReportEngine::Line(const std::vector<std::string>& texts) {
  // For RTF, the texts "Channel Type: " and "Trapezoidal" become BeginTab, three TextOut lines
  // (the first empty) and EndTab. For PDF they become BeginPara, one TextOut with "Channel Type:
  // Trapezoidal" and EndPara.
  if (m_format == ReportFormat::kRtf) {
    TabLine(texts);
  } else {
    EReportEngine::Line(texts);
  }
}

void ERecordingReportEngine::BeginTable(double x, double y, int columns) {
  ReleaseHeldHeadings();
  Record("BeginTable", Number(x) + " " + Number(y) + " " + TextHelpers::IntToText(columns));
}

void ERecordingReportEngine::SetColumnTitle(int column, const std::string& title) {
  Record("ColumnTitle", TextHelpers::IntToText(column) + " " + Quoted(title));
}

void ERecordingReportEngine::SetColumnAlignment(int column, int alignment) {
  Record("ColumnAlignment",
         TextHelpers::IntToText(column) + " " + TextHelpers::IntToText(alignment));
}

void ERecordingReportEngine::NewRow() {
  Record("NewRow");
}

void ERecordingReportEngine::TextOutC(int column, const std::string& text) {
  Record("TextOutC", TextHelpers::IntToText(column) + " " + Quoted(text));
}

void ERecordingReportEngine::EndTable() {
  Record("EndTable");
}

void ERecordingReportEngine::DrawImageXY(double x, double y, const ReportImage& image) {
  ReleaseHeldHeadings();
  // Only the size of the image is traced, as in "300x200", so two images of equal size at the same
  // place give the same line whatever their pixels.
  Record("DrawImageXY", Number(x) + " " + Number(y) + " " + TextHelpers::IntToText(image.width) +
                            "x" + TextHelpers::IntToText(image.height));
}

void ERecordingReportEngine::BeginKeepTogether() {
  // Recorded for each call, nested ones included. A sub-heading held before this call is written
  // after this line, and so falls inside the kept lines.
  Record("BeginKeepTogether");
}

void ERecordingReportEngine::EndKeepTogether() {
  Record("EndKeepTogether");
}

void ERecordingReportEngine::SetFontName(const std::string& name) {
  EReportEngine::SetFontName(name);
  Record("FontName", Quoted(name));
}

void ERecordingReportEngine::SetFontSize(double points) {
  EReportEngine::SetFontSize(points);
  Record("FontSize", Number(points));
}

void ERecordingReportEngine::SetBold(bool bold) {
  EReportEngine::SetBold(bold);
  Record("Bold", Flag(bold));
}

void ERecordingReportEngine::SetUnderline(bool underline) {
  EReportEngine::SetUnderline(underline);
  Record("Underline", Flag(underline));
}

void ERecordingReportEngine::SetAlignment(int alignment) {
  EReportEngine::SetAlignment(alignment);
  Record("Alignment", TextHelpers::IntToText(alignment));
}

void ERecordingReportEngine::SetBeforeSpace(double space) {
  EReportEngine::SetBeforeSpace(space);
  Record("BeforeSpace", Number(space));
}

void ERecordingReportEngine::SetLeftIndent(double indent) {
  EReportEngine::SetLeftIndent(indent);
  Record("LeftIndent", Number(indent));
}

void ERecordingReportEngine::SetLineSpacing(double spacing) {
  EReportEngine::SetLineSpacing(spacing);
  Record("LineSpacing", Number(spacing));
}

void ERecordingReportEngine::SetHeading(bool heading) {
  EReportEngine::SetHeading(heading);
  Record("Heading", Flag(heading));
}

void ERecordingReportEngine::SetTextColor(std::uint32_t color) {
  EReportEngine::SetTextColor(color);
  Record("TextColor", Color(color));
}

void ERecordingReportEngine::SetColumnWidth(double width) {
  EReportEngine::SetColumnWidth(width);
  Record("ColumnWidth", Number(width));
}

void ERecordingReportEngine::SetRowHeight(double height) {
  EReportEngine::SetRowHeight(height);
  Record("RowHeight", Number(height));
}

void ERecordingReportEngine::SetTableTitle(bool enable) {
  EReportEngine::SetTableTitle(enable);
  // The trace word is EnableTitle, unlike the method's name; stored traces depend on the exact
  // word.
  Record("EnableTitle", Flag(enable));
}

void ERecordingReportEngine::SetTitleHeight(double height) {
  EReportEngine::SetTitleHeight(height);
  Record("TitleHeight", Number(height));
}

void ERecordingReportEngine::SetInternalMargin(double left, double top, double right,
                                               double bottom) {
  EReportEngine::SetInternalMargin(left, top, right, bottom);
  Record("InternalMargin",
         Number(left) + " " + Number(top) + " " + Number(right) + " " + Number(bottom));
}

void ERecordingReportEngine::SetImageStretch(bool stretch) {
  EReportEngine::SetImageStretch(stretch);
  Record("ImageStretch", Flag(stretch));
}

void ERecordingReportEngine::SetPenColor(std::uint32_t color) {
  EReportEngine::SetPenColor(color);
  Record("PenColor", Color(color));
}

void ERecordingReportEngine::SetPenStyle(int style) {
  EReportEngine::SetPenStyle(style);
  Record("PenStyle", TextHelpers::IntToText(style));
}

void ERecordingReportEngine::SetPenWidth(int width) {
  EReportEngine::SetPenWidth(width);
  Record("PenWidth", TextHelpers::IntToText(width));
}

void ERecordingReportEngine::SetBrushColor(std::uint32_t color) {
  EReportEngine::SetBrushColor(color);
  Record("BrushColor", Color(color));
}

int ERecordingReportEngine::SaveEngineState() {
  // The base class goes first because its handle is the argument to record; the first save of a
  // document traces as 1.
  const int handle = EReportEngine::SaveEngineState();
  Record("SaveEngineState", TextHelpers::IntToText(handle));
  return handle;
}

void ERecordingReportEngine::RestoreEngineState(int handle) {
  EReportEngine::RestoreEngineState(handle);
  // Traced even when the handle is unknown and the state stays as it was. The settings brought
  // back get no lines of their own.
  Record("RestoreEngineState", TextHelpers::IntToText(handle));
}

}  // namespace Report

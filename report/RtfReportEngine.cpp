#include "report/RtfReportEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/AtomicFile.h"
#include "core/TextEncoding.h"

namespace Report {

namespace {

// RTF measures in twips: 1440 per inch, so 15 per pixel of 1/96 inch.
constexpr double kTwipsPerPixel = 1440.0 / kPixelsPerInch;

int Twips(double pixels) {
  return static_cast<int>(std::lround(pixels * kTwipsPerPixel));
}

std::string ControlNumber(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d", value);
  return buffer;
}

// The next code point of valid UTF-8 text at the position, which it moves past.
char32_t NextCodePoint(const std::string& text, std::size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position++]);
  if (lead < 0x80) {
    return lead;
  }
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t code = lead & (0x3F >> extra);
  for (int i = 0; i < extra && position < text.size(); ++i) {
    code = (code << 6) | (static_cast<unsigned char>(text[position++]) & 0x3F);
  }
  return code;
}

void AppendUnicodeUnit(std::string& out, char32_t unit) {
  out += "\\u" + ControlNumber(static_cast<std::int16_t>(static_cast<std::uint16_t>(unit))) + "?";
}

// What every paragraph's format begins with, and the mark that starts a page with it.
constexpr const char* kParagraphStart = "\\pard\\plain";
constexpr const char* kPageBreakBefore = "\\pagebb";
// A paragraph that stays on the page of the next, and one whose lines stay on one page.
constexpr const char* kKeepWithNext = "\\keepn";
constexpr const char* kKeepLines = "\\keep";

const char* AlignmentWord(int alignment) {
  switch (alignment) {
    case kAlignRight:
      return "\\qr";
    case kAlignCenter:
      return "\\qc";
    case kAlignJustify:
      return "\\qj";
    default:
      return "\\ql";
  }
}

std::string Border(const char* side, int width) {
  return std::string("\\clbrdr") + side + "\\brdrs\\brdrw" + ControlNumber(width);
}

}  // namespace

std::string EscapeRtfText(const std::string& text) {
  const std::string utf8 = TextEncoding::ToUtf8(text);
  std::string out;
  out.reserve(utf8.size());
  std::size_t position = 0;
  while (position < utf8.size()) {
    const char32_t code = NextCodePoint(utf8, position);
    if (code == '\\' || code == '{' || code == '}') {
      out += '\\';
      out += static_cast<char>(code);
    } else if (code == '\n') {
      out += "\\line ";
    } else if (code == '\t') {
      out += "\\tab ";
    } else if (code < 0x20 || code == 0x7F) {
      continue;
    } else if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code <= 0xFFFF) {
      AppendUnicodeUnit(out, code);
    } else {
      const char32_t value = code - 0x10000;
      AppendUnicodeUnit(out, 0xD800 + (value >> 10));
      AppendUnicodeUnit(out, 0xDC00 + (value & 0x3FF));
    }
  }
  return out;
}

void ERtfReportEngine::BeginDoc() {
  m_body.clear();
  m_fonts.clear();
  m_colors.clear();
  m_block = Block::kNone;
  m_inTable = false;
  m_keepDepth = 0;
  m_keptTailAt = std::string::npos;
  m_headingsFrom = std::string::npos;
  m_pageBreakPending = false;
  m_underHeading = false;
  m_headingBlockLines = 0;
  m_lastLineKeepAt = std::string::npos;
  m_lastLineBreaks = false;
  StartDocument();
}

std::string ERtfReportEngine::DocumentText() const {
  std::string text = "{\\rtf1\\ansi\\ansicpg1252\\deff0\n{\\fonttbl";
  for (std::size_t i = 0; i < m_fonts.size(); ++i) {
    text += "{\\f" + ControlNumber(static_cast<int>(i)) + "\\fswiss\\fcharset0 " +
            EscapeRtfText(m_fonts[i]) + ";}";
  }
  text += "}\n{\\colortbl;";
  for (const std::uint32_t color : m_colors) {
    text += "\\red" + ControlNumber(color & 0xFF) + "\\green" + ControlNumber((color >> 8) & 0xFF) +
            "\\blue" + ControlNumber((color >> 16) & 0xFF) + ";";
  }
  text += "}\n";
  text += "\\paperw" + ControlNumber(Twips(Page().width)) + "\\paperh" +
          ControlNumber(Twips(Page().height)) + "\\margl" +
          ControlNumber(Twips(Page().leftMargin)) + "\\margr" +
          ControlNumber(Twips(Page().rightMargin)) + "\\margt" +
          ControlNumber(Twips(Page().topMargin)) + "\\margb" +
          ControlNumber(Twips(Page().bottomMargin)) + "\\headery0\\footery0\n";
  return text + m_body + "}\n";
}

bool ERtfReportEngine::EndDoc() {
  if (m_status != EngineStatus::kStarted) {
    return false;
  }
  if (m_inTable) {
    EndTable();
  }
  CloseBlock();
  const std::string document = DocumentText();
  std::string error;
  const bool written = AtomicFile::WriteFile(
      FileName(),
      [&document](std::FILE* out) {
        return std::fwrite(document.data(), 1, document.size(), out) == document.size();
      },
      error);
  if (!written) {
    Fail(error);
    return false;
  }
  m_status = EngineStatus::kFinished;
  return true;
}

void ERtfReportEngine::NewPage() {
  if (m_inTable) {
    EndTable();
  }
  CloseBlock();
  // The break is a property of the paragraph that starts the page: a word processor drops a
  // bare \page that follows a table's last row. A heading stays with what it heads: the
  // page starts with the first heading nothing has followed yet.
  if (m_headingsFrom == std::string::npos) {
    m_pageBreakPending = true;
    return;
  }
  const std::size_t mark = m_headingsFrom + 1 + std::strlen(kParagraphStart);
  if (m_body.compare(mark, std::strlen(kPageBreakBefore), kPageBreakBefore) != 0) {
    m_body.insert(mark, kPageBreakBefore);
    if (m_keptTailAt != std::string::npos && m_keptTailAt >= mark) {
      m_keptTailAt += std::strlen(kPageBreakBefore);
    }
  }
}

void ERtfReportEngine::BeginKeepTogether() {
  ++m_keepDepth;
}

void ERtfReportEngine::EndKeepTogether() {
  if (m_keepDepth == 0) {
    return;
  }
  --m_keepDepth;
  // The block's last line keeps with nothing after it: a word processor that finds the
  // chain of kept lines running on past a page breaks it anywhere, and may set that line
  // alone at the top of the next page.
  if (m_keepDepth == 0 && m_keptTailAt != std::string::npos) {
    m_body.erase(m_keptTailAt, std::strlen(kKeepWithNext));
    // Where its mark goes should a heading's first block go on with it.
    if (m_block != Block::kNone) {
      m_blockKeepAt = m_keptTailAt;
    } else if (m_underHeading && m_lastLineKeepAt == std::string::npos) {
      m_lastLineKeepAt = m_keptTailAt;
    }
    m_keptTailAt = std::string::npos;
  }
}

int ERtfReportEngine::FontIndex(const std::string& name) {
  const auto found = std::find(m_fonts.begin(), m_fonts.end(), name);
  if (found != m_fonts.end()) {
    return static_cast<int>(found - m_fonts.begin());
  }
  m_fonts.push_back(name);
  return static_cast<int>(m_fonts.size()) - 1;
}

int ERtfReportEngine::ColorIndex(std::uint32_t color) {
  const auto found = std::find(m_colors.begin(), m_colors.end(), color);
  if (found != m_colors.end()) {
    return static_cast<int>(found - m_colors.begin()) + 1;
  }
  m_colors.push_back(color);
  return static_cast<int>(m_colors.size());
}

std::string ERtfReportEngine::ParagraphFormat(const EngineState& state) const {
  const TextFormatting& formatting = state.formatting;
  std::string format = kParagraphStart;
  format += AlignmentWord(formatting.alignment);
  format += "\\sb" + ControlNumber(Twips(formatting.beforeSpace));
  if (formatting.heading || m_keepDepth > 0) {
    format += kKeepWithNext;
  }
  if (m_keepDepth > 0) {
    format += kKeepLines;
  }
  if (formatting.lineSpacing > 0.0 && formatting.lineSpacing != 1.0) {
    format += "\\sl" + ControlNumber(static_cast<int>(std::lround(240 * formatting.lineSpacing))) +
              "\\slmult1";
  }
  return format;
}

std::string ERtfReportEngine::CharacterFormat(const EngineState& state) {
  const FontSettings& font = state.font;
  std::string format = "\\f" + ControlNumber(FontIndex(font.name));
  format += "\\fs" + ControlNumber(static_cast<int>(std::lround(font.size * 2)));
  format += font.bold ? "\\b" : "\\b0";
  format += font.underline ? "\\ul" : "\\ulnone";
  format += "\\cf" + ControlNumber(ColorIndex(state.textColor));
  return format + " ";
}

void ERtfReportEngine::OpenBlock(Block block) {
  ReleaseHeldHeadings();
  if (m_inTable) {
    EndTable();
  }
  CloseBlock();
  const EngineState& state = State();
  m_blockIsHeading = state.formatting.heading;
  if (m_blockIsHeading && m_headingsFrom == std::string::npos) {
    m_headingsFrom = m_body.size();
  }
  const int indent = Twips(state.formatting.leftIndent);
  m_blockStart = m_body.size();
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a literal put before a
  // temporary string.
  m_body += '{';
  const std::string format = ParagraphFormat(state);
  // After "\pard\plain", unless the paragraph keeps with the next already.
  m_blockKeepAt = format.find(kKeepWithNext) == std::string::npos
                      ? m_body.size() + std::strlen(kParagraphStart)
                      : std::string::npos;
  // The last line of lines kept together so far, which loses its mark if the block ends here.
  m_keptTailAt = m_keepDepth > 0 && !m_blockIsHeading ? m_body.size() + format.find(kKeepWithNext)
                                                      : std::string::npos;
  m_body += format;
  m_blockStartsPage = m_pageBreakPending;
  if (m_pageBreakPending) {
    m_body += kPageBreakBefore;
    m_pageBreakPending = false;
  }
  if (block == Block::kTabLine) {
    // The first text stands before the indent, each further text at the next stop.
    m_body += "\\fi-" + ControlNumber(indent) + "\\li" + ControlNumber(indent) + "\\tx" +
              ControlNumber(indent);
    for (const double stop : kTabStops) {
      m_body += "\\tx" + ControlNumber(indent + Twips(stop));
    }
  } else {
    m_body += "\\li" + ControlNumber(indent);
    for (const double stop : kTabStops) {
      m_body += "\\tx" + ControlNumber(indent + Twips(stop));
    }
  }
  m_body += "\n";
  m_block = block;
  m_blockHasText = false;
  m_blockHasWords = false;
  m_blockBreaksLine = false;
}

void ERtfReportEngine::CloseBlock() {
  if (m_block != Block::kNone) {
    m_body += "\\par}\n";
    m_block = Block::kNone;
    FollowHeadingBlock(m_blockIsHeading, m_blockHasWords, m_blockBreaksLine, m_blockKeepAt);
  }
}

void ERtfReportEngine::FollowHeadingBlock(bool heading, bool hasWords, bool breaksLine,
                                          std::size_t keepAt) {
  if (heading) {
    // A heading's one line right before another heading introduces what that heading heads
    // ("Report for channel ...", "Channel computed at ...", then the channel's title): it keeps
    // with it, so that the page breaks before the first heading.
    if (m_underHeading && m_headingBlockLines == 1 && !m_lastLineBreaks && !m_blockStartsPage) {
      KeepLastLineWithNext(keepAt);
    }
    m_underHeading = hasWords;
    m_headingBlockLines = 0;
    m_lastLineKeepAt = std::string::npos;
    return;
  }
  if (!m_underHeading) {
    return;
  }
  if (!hasWords) {
    m_underHeading = false;
    return;
  }
  // The line before this one keeps with it.
  if (m_headingBlockLines < kLinesKeptUnderHeading) {
    KeepLastLineWithNext(keepAt);
  }
  ++m_headingBlockLines;
  m_lastLineKeepAt = keepAt;
  m_lastLineBreaks = breaksLine;
}

void ERtfReportEngine::KeepLastLineWithNext(std::size_t& keepAt) {
  if (m_headingBlockLines == 0 || m_lastLineKeepAt == std::string::npos) {
    return;
  }
  const std::string keep = kKeepWithNext;
  m_body.insert(m_lastLineKeepAt, keep);
  if (keepAt != std::string::npos) {
    keepAt += keep.size();
  }
  if (m_headingsFrom != std::string::npos && m_headingsFrom >= m_lastLineKeepAt) {
    m_headingsFrom += keep.size();
  }
  if (m_keptTailAt != std::string::npos && m_keptTailAt >= m_lastLineKeepAt) {
    m_keptTailAt += keep.size();
  }
  m_lastLineKeepAt = std::string::npos;
}

void ERtfReportEngine::BeginPara() {
  OpenBlock(Block::kParagraph);
}

void ERtfReportEngine::EndPara() {
  CloseBlock();
}

void ERtfReportEngine::BeginTab() {
  OpenBlock(Block::kTabLine);
}

void ERtfReportEngine::EndTab() {
  CloseBlock();
}

void ERtfReportEngine::TextOut(const std::string& text) {
  if (m_status != EngineStatus::kStarted) {
    return;
  }
  if (m_block == Block::kNone) {
    OpenBlock(Block::kParagraph);
  }
  const bool tab = m_block == Block::kTabLine && m_blockHasText;
  std::string shown = text;
  if (m_blockIsHeading && !m_blockHasText) {
    // Blank lines that open a heading stand before it as empty paragraphs: a word processor
    // does not move a heading that opens with them onto the page of its lines.
    const std::size_t blank = std::min(shown.find_first_not_of('\n'), shown.size());
    if (blank > 0) {
      shown.erase(0, blank);
      InsertBlankLines(blank);
    }
  }
  m_blockHasText = true;
  m_blockBreaksLine = m_blockBreaksLine || shown.find('\n') != std::string::npos;
  m_blockHasWords = m_blockHasWords || !shown.empty();
  if (!tab && shown.empty()) {
    return;
  }
  if (!m_blockIsHeading && !shown.empty()) {
    m_headingsFrom = std::string::npos;
  }
  m_body += '{';
  m_body += CharacterFormat(State());
  m_body += tab ? "\\tab " : "";
  m_body += EscapeRtfText(shown);
  m_body += '}';
}

void ERtfReportEngine::InsertBlankLines(std::size_t count) {
  EngineState plain = State();
  plain.font.bold = false;
  const std::string characters = CharacterFormat(plain);
  // The page that the heading starts begins with its blank lines.
  if (m_blockStartsPage) {
    m_body.erase(m_body.find(kPageBreakBefore, m_blockStart), std::strlen(kPageBreakBefore));
  }
  std::string lines;
  for (std::size_t line = 0; line < count; ++line) {
    lines += '{';
    lines += kParagraphStart;
    lines += AlignmentWord(kAlignLeft);
    lines += "\\sb" + ControlNumber(line == 0 ? Twips(plain.formatting.beforeSpace) : 0);
    lines += "\\keepn";
    lines += line == 0 && m_blockStartsPage ? kPageBreakBefore : "";
    lines += "\\li0\n{" + characters + "}\\par}\n";
  }
  m_body.insert(m_blockStart, lines);
  if (m_blockKeepAt != std::string::npos) {
    m_blockKeepAt += lines.size();
  }
}

void ERtfReportEngine::Line(const std::vector<std::string>& texts) {
  TabLine(texts);
}

void ERtfReportEngine::BeginTable(double x, double /*y*/, int columns) {
  ReleaseHeldHeadings();
  if (m_inTable) {
    EndTable();
  }
  CloseBlock();
  const int count = std::max(columns, 0);
  m_table = Table();
  m_table.left = x;
  m_table.settings = State().table;
  m_table.titleState = State();
  m_table.titleState.font.bold = true;
  m_table.titles.assign(count, std::string());
  m_table.alignments.assign(count, kAlignLeft);
  // A table right under a heading keeps its first row with the next; any table ends the
  // heading's first block.
  m_table.keepFirstRow = m_underHeading && m_headingBlockLines == 0;
  m_underHeading = false;
  m_inTable = true;
}

void ERtfReportEngine::SetColumnTitle(int column, const std::string& title) {
  if (m_inTable && column >= 0 && column < static_cast<int>(m_table.titles.size())) {
    m_table.titles[column] = title;
  }
}

void ERtfReportEngine::SetColumnAlignment(int column, int alignment) {
  if (m_inTable && column >= 0 && column < static_cast<int>(m_table.alignments.size())) {
    m_table.alignments[column] = alignment;
  }
}

std::string ERtfReportEngine::RowDefinition(const Table& table, double height, bool title) {
  const TableSettings& settings = table.settings;
  const PenSettings& pen = State().pen;
  const int gap = Twips(std::max({settings.marginLeft, settings.marginRight, kMinimumCellMargin}));
  std::string row = "\\trowd\\trgaph" + ControlNumber(gap) + "\\trleft" +
                    ControlNumber(Twips(table.left)) + "\\trrh" + ControlNumber(Twips(height));
  if (title) {
    row += "\\trhdr";
  }
  const int width = std::max(Twips(pen.penWidth), 1);
  double right = table.left;
  for (std::size_t column = 0; column < table.titles.size(); ++column) {
    right += settings.columnWidth;
    row += Border("t", width) + Border("l", width) + Border("b", width) + Border("r", width) +
           "\\clvertalc\\cellx" + ControlNumber(Twips(right));
  }
  return row + "\n";
}

void ERtfReportEngine::WriteRow(const std::vector<std::string>& cells, bool title) {
  const double height = title ? m_table.settings.titleHeight : m_table.settings.rowHeight;
  m_body += RowDefinition(m_table, height, title);
  const bool keep = m_table.keepFirstRow;
  m_table.keepFirstRow = false;
  // The lines kept together before the table keep with its rows.
  m_keptTailAt = std::string::npos;
  const bool pageBreak = m_pageBreakPending;
  m_pageBreakPending = false;
  for (std::size_t column = 0; column < cells.size(); ++column) {
    m_body += kParagraphStart;
    m_body += "\\intbl";
    m_body += pageBreak ? kPageBreakBefore : "";
    m_body += keep ? "\\keepn" : "";
    m_body += AlignmentWord(m_table.alignments[column]);
    m_body += cells[column] + "\\cell\n";
  }
  m_body += "\\row\n";
}

void ERtfReportEngine::FlushRow() {
  if (!m_table.titleWritten) {
    if (m_table.settings.enableTitle) {
      const std::string characters = CharacterFormat(m_table.titleState);
      std::vector<std::string> titles;
      for (const std::string& title : m_table.titles) {
        titles.push_back("{" + characters + EscapeRtfText(title) + "}");
      }
      WriteRow(titles, true);
    }
    m_table.titleWritten = true;
  }
  if (m_table.rowOpen) {
    m_headingsFrom = std::string::npos;
    WriteRow(m_table.cells, false);
    m_table.rowOpen = false;
  }
}

void ERtfReportEngine::NewRow() {
  if (!m_inTable || m_status != EngineStatus::kStarted) {
    return;
  }
  FlushRow();
  m_table.cells.assign(m_table.titles.size(), std::string());
  m_table.rowOpen = true;
}

void ERtfReportEngine::TextOutC(int column, const std::string& text) {
  if (m_inTable && m_table.rowOpen && column >= 0 &&
      column < static_cast<int>(m_table.cells.size())) {
    std::string& cell = m_table.cells[column];
    cell += '{';
    cell += CharacterFormat(State());
    cell += EscapeRtfText(text);
    cell += '}';
  }
}

void ERtfReportEngine::EndTable() {
  if (!m_inTable) {
    return;
  }
  if (m_status == EngineStatus::kStarted) {
    FlushRow();
  }
  m_inTable = false;
}

void ERtfReportEngine::DrawImageXY(double /*x*/, double /*y*/, const ReportImage& /*image*/) {
  ReleaseHeldHeadings();
}

}  // namespace Report

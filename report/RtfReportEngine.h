// The RTF engine: plain RTF 1.x text written by our own code. Paragraph and
// character formatting come from the engine state at each call; tables become RTF
// rows whose title row repeats on every page. Every group and paragraph is closed
// before the document ends, whatever order the writers called in. Headings, and the
// paragraphs of lines kept together but their last, keep with the paragraph after them (and
// the lines of each such paragraph stay on one page); so do the lines of
// a heading's first block (the lines with text up to a blank one, a heading or a table) but
// its last, up to kLinesKeptUnderHeading of them, a block of one line when a heading follows it
// at once, and the first row of a table right under a heading. Blank lines that open a heading
// are empty paragraphs before it. A new page is a break before the paragraph (or table row) that
// starts it, never a bare break between paragraphs; one that would follow headings at once goes
// before them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "report/ReportEngine.h"

namespace Report {

// The text as RTF: "\", "{" and "}" escaped, line feeds as \line, tabs as \tab,
// other control characters dropped, everything beyond ASCII as \uN? (UTF-16 units,
// signed). Text that is not valid UTF-8 is read as Windows-1252.
std::string EscapeRtfText(const std::string& text);

class ERtfReportEngine : public EReportEngine {
 public:
  // A word processor keeps a heading with at most this many lines of its first block.
  static constexpr int kLinesKeptUnderHeading = 6;

  ERtfReportEngine() = default;

  ReportFormat GetFormat() const override { return ReportFormat::kRtf; }

  void BeginDoc() override;
  bool EndDoc() override;
  void NewPage() override;
  void BeginPara() override;
  void EndPara() override;
  void BeginTab() override;
  void EndTab() override;
  void TextOut(const std::string& text) override;
  // A tab line: the texts at the tab stops after the indent.
  void Line(const std::vector<std::string>& texts) override;
  void BeginTable(double x, double y, int columns) override;
  void SetColumnTitle(int column, const std::string& title) override;
  void SetColumnAlignment(int column, int alignment) override;
  void NewRow() override;
  void TextOutC(int column, const std::string& text) override;
  void EndTable() override;
  // RTF reports carry no pictures: the call writes nothing.
  void DrawImageXY(double x, double y, const ReportImage& image) override;
  void BeginKeepTogether() override;
  void EndKeepTogether() override;

 private:
  enum class Block { kNone, kParagraph, kTabLine };

  struct Table {
    double left = 0.0;
    TableSettings settings;
    EngineState titleState;
    std::vector<std::string> titles;
    std::vector<int> alignments;
    std::vector<std::string> cells;  // formatted RTF groups
    bool titleWritten = false;
    bool rowOpen = false;
    // Its first row keeps with the next: the table stands right under a heading.
    bool keepFirstRow = false;
  };

  // The whole document as it stands (header, body and the closing brace).
  std::string DocumentText() const;
  void OpenBlock(Block block);
  void CloseBlock();
  std::string ParagraphFormat(const EngineState& state) const;
  std::string CharacterFormat(const EngineState& state);
  int FontIndex(const std::string& name);
  int ColorIndex(std::uint32_t color);
  std::string RowDefinition(const Table& table, double height, bool title);
  // Cells are formatted RTF groups.
  void WriteRow(const std::vector<std::string>& cells, bool title);
  void FlushRow();
  // The paragraph just closed (of more than one line when it breaks a line), in the first
  // block under a heading or ending it.
  void FollowHeadingBlock(bool heading, bool hasWords, bool breaksLine, std::size_t keepAt);
  // Puts the blank lines that open the heading being written before it, as empty paragraphs
  // kept with it.
  void InsertBlankLines(std::size_t count);
  // The last line of the heading's first block keeps with the paragraph after it (whose own
  // keep mark, at keepAt, moves with the text inserted before it).
  void KeepLastLineWithNext(std::size_t& keepAt);

  std::string m_body;
  std::vector<std::string> m_fonts;
  std::vector<std::uint32_t> m_colors;
  Block m_block = Block::kNone;
  bool m_blockHasText = false;
  bool m_blockIsHeading = false;
  bool m_blockHasWords = false;
  bool m_blockBreaksLine = false;
  bool m_blockStartsPage = false;
  // Where the open paragraph's keep mark would go.
  std::size_t m_blockKeepAt = 0;
  // Where the open paragraph begins in the body.
  std::size_t m_blockStart = 0;
  // The first block under the last heading: its lines so far, and where the keep mark of
  // the last of them would go. Not under a heading once the block has ended.
  bool m_underHeading = false;
  int m_headingBlockLines = 0;
  std::size_t m_lastLineKeepAt = std::string::npos;
  bool m_lastLineBreaks = false;
  bool m_inTable = false;
  Table m_table;
  int m_keepDepth = 0;
  // Where the keep mark of the last paragraph written in lines kept together stands; npos
  // when none is open or a table row followed it.
  std::size_t m_keptTailAt = std::string::npos;
  // Where the headings that nothing has followed yet begin in the body; npos when the
  // last text written was no heading.
  std::size_t m_headingsFrom = std::string::npos;
  // A new page was asked for: the next paragraph or table row starts it.
  bool m_pageBreakPending = false;
};

}  // namespace Report

// The document engine that every report writer talks to: a small vocabulary of
// operations (document, paragraphs, tab lines, tables with a title row, fonts, saved
// formatting states, new pages, images placed on the page). The RTF, PDF and
// recording engines implement it; a section writer never knows which one it drives:
// a body line is written once and each engine lays it out in its own way.
//
// Lengths are pixels of 1/96 inch, measured from the page margins. Texts are UTF-8.
// Colours are 0x00BBGGRR values (0 black, 0xFFFFFF white).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Report {

enum class ReportFormat : int { kRtf = 0, kPdf = 1 };

enum class EngineStatus : int { kNone = 0, kStarted = 1, kFinished = 2, kError = 4 };

enum Alignment : int { kAlignLeft = 0, kAlignRight = 1, kAlignCenter = 2, kAlignJustify = 3 };

inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
// Warnings print in red, as the dialogs show them.
inline constexpr std::uint32_t kWarningColor = 0x0000FF;

// Pixels per inch of every length the engines take.
inline constexpr double kPixelsPerInch = 96.0;

// Tab stops after a paragraph's indent (label and value columns), in pixels.
inline constexpr double kTabStops[] = {168.0, 264.0, 360.0, 456.0};

// Table text never touches the rules, whatever the internal margins say.
inline constexpr double kMinimumCellMargin = 4.0;

// A4 with the report's 0.75-inch margins and no header or footer.
struct PageSetup {
  double width = 8.2677 * kPixelsPerInch;
  double height = 11.6929 * kPixelsPerInch;
  double leftMargin = 72.0;
  double topMargin = 72.0;
  double rightMargin = 72.0;
  double bottomMargin = 72.0;
};

struct FontSettings {
  std::string name = "Arial";
  double size = 8.0;  // points
  bool bold = false;
  bool underline = false;
};

struct TextFormatting {
  int alignment = kAlignLeft;
  double beforeSpace = 0.0;  // above each paragraph
  double leftIndent = 0.0;
  double lineSpacing = 1.0;  // multiple of the font's line height
  // A heading: its paragraph stays on the page of the lines that follow it.
  bool heading = false;
};

// Applies to the tables begun after it is set.
struct TableSettings {
  double columnWidth = 100.0;
  double rowHeight = 16.0;  // at least; rows grow to fit their text
  bool enableTitle = false;
  double titleHeight = 16.0;  // at least
  double marginLeft = 1.0;
  double marginTop = 1.0;
  double marginRight = 1.0;
  double marginBottom = 1.0;
};

struct PenSettings {
  std::uint32_t penColor = kBlack;
  int penStyle = 0;  // 0 solid
  int penWidth = 1;  // pixels
  std::uint32_t brushColor = kWhite;
};

// Everything SaveEngineState records and RestoreEngineState brings back.
struct EngineState {
  FontSettings font;
  TextFormatting formatting;
  std::uint32_t textColor = kBlack;
  TableSettings table;
  PenSettings pen;
  bool imageStretch = false;
};

// An image of 8-bit RGB pixels, row by row from the top.
struct ReportImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

class EReportEngine {
 public:
  virtual ~EReportEngine() = default;
  EReportEngine(const EReportEngine&) = delete;
  EReportEngine& operator=(const EReportEngine&) = delete;

  // The document format the engine writes, for the file's extension.
  virtual ReportFormat GetFormat() const = 0;

  // The document. BeginDoc starts a document for the file name; EndDoc finishes it
  // and writes the file through a temporary file renamed into place. Both leave the
  // error status and a message naming the path when they fail.
  virtual void SetFileName(const std::string& path);
  virtual void SetPageSetup(const PageSetup& page);
  virtual void BeginDoc() = 0;
  virtual bool EndDoc() = 0;
  EngineStatus GetEngineStatus() const { return m_status; }
  const std::string& GetErrorMessage() const { return m_error; }
  double GetPageWidth() const { return m_page.width; }
  double GetPageLeftMargin() const { return m_page.leftMargin; }
  double GetPageRightMargin() const { return m_page.rightMargin; }
  double GetPageHeight() const { return m_page.height; }
  double GetPageTopMargin() const { return m_page.topMargin; }
  double GetPageBottomMargin() const { return m_page.bottomMargin; }

  virtual void NewPage() = 0;

  // Paragraphs, and tab lines (each text after the first starts at the next tab stop).
  virtual void BeginPara() = 0;
  virtual void EndPara() = 0;
  virtual void BeginTab() = 0;
  virtual void EndTab() = 0;
  virtual void TextOut(const std::string& text) = 0;
  // A body line of texts that read on from one another ("Channel Type: ", "Trapezoidal"),
  // in the current state: one paragraph of the texts joined, unless the engine lays
  // them out at its tab stops.
  virtual void Line(const std::vector<std::string>& texts);

  // Tables: the column widths are the table settings' in force at BeginTable.
  virtual void BeginTable(double x, double y, int columns) = 0;
  virtual void SetColumnTitle(int column, const std::string& title) = 0;
  virtual void SetColumnAlignment(int column, int alignment) = 0;
  virtual void NewRow() = 0;
  virtual void TextOutC(int column, const std::string& text) = 0;
  virtual void EndTable() = 0;

  virtual void DrawImageXY(double x, double y, const ReportImage& image) = 0;

  // A sub-heading, held in the current state until something is written under it: it is
  // written just before the next paragraph, table or image, on the page that takes them. A
  // sub-heading replaces the held ones of its rank or below (which head nothing and are left
  // out) and stands under those above its rank; all held are dropped when a section ends.
  void HoldHeading(const std::string& text, int rank);
  void DropHeldHeadings();

  // Lines that belong together (a block of values, a heading with the first rows of its
  // table, a table's last rows): what is written between the two calls starts a new page
  // rather than break, where a page can hold it. Pairs may nest; the outermost counts.
  // Only the PDF engine lays pages out; the others write the lines as they come.
  virtual void BeginKeepTogether() {}
  virtual void EndKeepTogether() {}

  // The current formatting state.
  virtual void SetFontName(const std::string& name);
  virtual void SetFontSize(double points);
  double GetFontSize() const { return m_state.font.size; }
  virtual void SetBold(bool bold);
  virtual void SetUnderline(bool underline);
  virtual void SetAlignment(int alignment);
  virtual void SetBeforeSpace(double space);
  virtual void SetLeftIndent(double indent);
  virtual void SetLineSpacing(double spacing);
  // Marks the paragraphs that follow as headings (the report's title and section
  // headings), or as body text.
  virtual void SetHeading(bool heading);
  virtual void SetTextColor(std::uint32_t color);
  virtual void SetColumnWidth(double width);
  virtual void SetRowHeight(double height);
  virtual void SetTableTitle(bool enable);
  virtual void SetTitleHeight(double height);
  virtual void SetInternalMargin(double left, double top, double right, double bottom);
  virtual void SetImageStretch(bool stretch);
  virtual void SetPenColor(std::uint32_t color);
  virtual void SetPenStyle(int style);
  virtual void SetPenWidth(int width);
  virtual void SetBrushColor(std::uint32_t color);

  // Records the current state; the handle brings it back. An unknown handle changes
  // nothing.
  virtual int SaveEngineState();
  virtual void RestoreEngineState(int handle);

 protected:
  EReportEngine() = default;

  // Writes the held sub-headings in the states they were held in: each engine calls it
  // before it writes a paragraph, a table or an image.
  void ReleaseHeldHeadings();
  bool HoldsHeadings() const { return !m_heldHeadings.empty(); }

  // Starts a document afresh (status, error, saved states, held heading) and checks that its folder
  // exists; false, with the error status, when it does not.
  bool StartDocument();
  // Fails the document with a message naming the path.
  void Fail(const std::string& what);

  // A body line as a tab line: an empty text before the indent, then each text at the
  // next tab stop.
  void TabLine(const std::vector<std::string>& texts);

  const EngineState& State() const { return m_state; }
  const PageSetup& Page() const { return m_page; }
  const std::string& FileName() const { return m_fileName; }

  EngineStatus m_status = EngineStatus::kNone;

 private:
  EngineState m_state;
  std::vector<EngineState> m_saved;
  struct HeldHeading {
    std::string text;
    EngineState state;
    int rank = 0;
  };
  std::vector<HeldHeading> m_heldHeadings;
  PageSetup m_page;
  std::string m_fileName;
  std::string m_error;
};

// Keeps the lines written during its life together.
class KeptTogether {
 public:
  explicit KeptTogether(EReportEngine& engine) : m_engine(engine) { m_engine.BeginKeepTogether(); }
  ~KeptTogether() { m_engine.EndKeepTogether(); }
  KeptTogether(const KeptTogether&) = delete;
  KeptTogether& operator=(const KeptTogether&) = delete;

 private:
  EReportEngine& m_engine;
};

}  // namespace Report

// The PDF engine: the report's pages laid out by PdfPainter. Lines kept together
// are laid out first and start a new page when that keeps them on one. A heading (a
// paragraph written in a state marked as a heading) is kept with at least the first two
// lines under it, and whole with them when they are six or fewer; a block that breaks
// across pages leaves at least three of its lines on the page it ends on; a short block
// that closes a section takes the short block before it along, and a heading that a new
// page would leave behind moves past it. A QGuiApplication must exist before BeginDoc.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/ReportEngine.h"

namespace Report {

class PdfPainter;

class EPdfReportEngine : public EReportEngine {
 public:
  EPdfReportEngine();
  ~EPdfReportEngine() override;

  ReportFormat GetFormat() const override { return ReportFormat::kPdf; }

  void BeginDoc() override;
  bool EndDoc() override;
  void NewPage() override;
  void BeginPara() override;
  void EndPara() override;
  void BeginTab() override;
  void EndTab() override;
  void TextOut(const std::string& text) override;
  void BeginTable(double x, double y, int columns) override;
  void SetColumnTitle(int column, const std::string& title) override;
  void SetColumnAlignment(int column, int alignment) override;
  void NewRow() override;
  void TextOutC(int column, const std::string& text) override;
  void EndTable() override;
  void DrawImageXY(double x, double y, const ReportImage& image) override;
  void BeginKeepTogether() override;
  void EndKeepTogether() override;

  // Pages begun so far in the current or last document.
  int GetPageCount() const;

 private:
  // The page breaks that lines kept together take, the page they start on and the page of
  // each of their table rows.
  struct Measure {
    int pageBreaks = 0;
    int firstPage = 0;
    std::vector<int> rowPages;
    // The page of each line of body text and each table row.
    std::vector<int> linePages;
    // The lines above the last heading among them.
    int linesBeforeLastHeading = 0;
  };

  using Steps = std::vector<std::function<void()>>;

  // A heading with the lines under it, held until it is known how they break.
  struct Block {
    Steps steps;
    // Lines under the latest heading of the block, and where that heading begins.
    int linesSinceHeading = 0;
    std::size_t lastHeadingAt = 0;
  };

  // Runs the step now, or keeps it while lines are kept together or a heading's block is
  // gathered.
  void Step(std::function<void()> step);
  // A heading begins: it joins the block gathered when the heading before it has fewer
  // than two lines yet, or starts a block of its own.
  void HeadingStarts();
  // Lines of body text or table rows were written under the block's heading.
  void AddLines(int lines);
  // The section ends (a new page or the document's end): the gathered blocks are placed,
  // a closing block together with the short one before it. A heading with nothing under
  // it yet is handed back to follow the new page.
  Steps CloseBlocks(bool splitTrailingHeading);
  // Places the blocks gathered so far, each alone.
  void FlushBlocks();
  // The paragraph steps, with what the gathering needs to know of them.
  void StartParagraph(bool tabLine);
  void EndParagraph();
  // The kept steps laid out without painting, from here or from the top of a new page.
  Measure MeasureKept(const std::vector<std::function<void()>>& kept, bool fromPageTop);
  // Paints the kept steps, on a new page when they fit one but not the rest of this one,
  // and with no table page holding fewer than two of their rows where that can be helped.
  // A block that is not whole (a long one) starts a new page only for its first lines, and
  // flows on from where it starts otherwise. No page begins with fewer than a few of the
  // kept lines where that can be helped.
  void PlaceKept(const std::vector<std::function<void()>>& kept, bool whole = true);

  std::unique_ptr<PdfPainter> m_painter;
  int m_keepDepth = 0;
  std::vector<std::function<void()>> m_kept;
  // A heading's block being gathered, and the short block before it, held to go with it
  // when it closes the section.
  bool m_gathering = false;
  Block m_block;
  Steps m_pending;
  // The paragraph being written: whether it is a heading and the lines of its texts.
  bool m_paragraphIsHeading = false;
  int m_paragraphLines = 0;
  bool m_paragraphOpen = false;
};

}  // namespace Report

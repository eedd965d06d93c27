// The PDF engine: pages painted with QPdfWriter and QPainter. Paragraphs flow down
// the page, wrap at the right margin and continue on a new page; tables break
// between rows and repeat their title row on every page they reach. Lines kept together
// are laid out first and start a new page when that keeps them on one. A
// QGuiApplication must exist before BeginDoc.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/ReportEngine.h"

namespace Report {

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
  void TextOutXY(double x, double y, const std::string& text) override;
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
  class Painter;

  // The page breaks that lines kept together take, the page they start on and the page of
  // each of their table rows.
  struct Measure {
    int pageBreaks = 0;
    int firstPage = 0;
    std::vector<int> rowPages;
  };

  // Runs the step now, or keeps it while lines are kept together.
  void Step(std::function<void()> step);
  // The kept steps laid out without painting, from here or from the top of a new page.
  Measure MeasureKept(const std::vector<std::function<void()>>& kept, bool fromPageTop);
  // Paints the kept steps, on a new page when they fit one but not the rest of this one,
  // and with no table page holding fewer than two of their rows where that can be helped.
  void PlaceKept(const std::vector<std::function<void()>>& kept);

  std::unique_ptr<Painter> m_painter;
  int m_keepDepth = 0;
  std::vector<std::function<void()>> m_kept;
};

}  // namespace Report

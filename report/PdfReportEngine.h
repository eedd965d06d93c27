// The PDF engine: pages painted with QPdfWriter and QPainter. Paragraphs flow down
// the page, wrap at the right margin and continue on a new page; tables break
// between rows and repeat their title row on every page they reach. A
// QGuiApplication must exist before BeginDoc.
#pragma once

#include <memory>
#include <string>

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

  // Pages begun so far in the current or last document.
  int GetPageCount() const;

 private:
  class Painter;
  std::unique_ptr<Painter> m_painter;
};

}  // namespace Report

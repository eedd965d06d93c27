// An engine for tests: every operation becomes one line of a plain-text trace, which
// EndDoc writes to the file name like any other report. The trace runs on across
// documents. It takes the format whose engine it imitates in laying lines out.
#pragma once

#include <string>

#include "report/ReportEngine.h"

namespace Report {

class ERecordingReportEngine : public EReportEngine {
 public:
  explicit ERecordingReportEngine(ReportFormat imitated) : m_format(imitated) {}

  ReportFormat GetFormat() const override { return m_format; }
  const std::string& Trace() const { return m_trace; }

  void SetFileName(const std::string& path) override;
  void SetPageSetup(const PageSetup& page) override;
  void BeginDoc() override;
  bool EndDoc() override;
  void NewPage() override;
  void BeginPara() override;
  void EndPara() override;
  void BeginTab() override;
  void EndTab() override;
  void TextOut(const std::string& text) override;
  // Laid out as the imitated format's engine lays a line out.
  void Line(const std::vector<std::string>& texts) override;
  void BeginTable(double x, double y, int columns) override;
  void SetColumnTitle(int column, const std::string& title) override;
  void SetColumnAlignment(int column, int alignment) override;
  void NewRow() override;
  void TextOutC(int column, const std::string& text) override;
  void EndTable() override;
  void DrawImageXY(double x, double y, const ReportImage& image) override;
  void BeginKeepTogether() override;
  void EndKeepTogether() override;

  void SetFontName(const std::string& name) override;
  void SetFontSize(double points) override;
  void SetBold(bool bold) override;
  void SetUnderline(bool underline) override;
  void SetAlignment(int alignment) override;
  void SetBeforeSpace(double space) override;
  void SetLeftIndent(double indent) override;
  void SetLineSpacing(double spacing) override;
  void SetHeading(bool heading) override;
  void SetTextColor(std::uint32_t color) override;
  void SetColumnWidth(double width) override;
  void SetRowHeight(double height) override;
  void SetTableTitle(bool enable) override;
  void SetTitleHeight(double height) override;
  void SetInternalMargin(double left, double top, double right, double bottom) override;
  void SetImageStretch(bool stretch) override;
  void SetPenColor(std::uint32_t color) override;
  void SetPenStyle(int style) override;
  void SetPenWidth(int width) override;
  void SetBrushColor(std::uint32_t color) override;
  int SaveEngineState() override;
  void RestoreEngineState(int handle) override;

 private:
  // One trace line: the operation and its arguments, each already written as text.
  void Record(const std::string& operation, const std::string& arguments = std::string());

  ReportFormat m_format;
  std::string m_trace;
};

}  // namespace Report

// The PDF engine's painter: the flow of one document's pages (paragraphs that wrap at the
// right margin and continue on a new page, tables that break between rows and repeat their
// title row on every page they reach), painted with QPdfWriter and QPainter. While lines
// kept together are measured it lays them out without painting and logs the page of each
// line and row, so that the engine can choose where they start.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "report/ReportEngine.h"

namespace Report {

class PdfPainter {
 public:
 public:
  // A font with its metrics, in pixels.
  struct Font {
    QFont font;
    std::unique_ptr<QFontMetricsF> metrics;
    double ascent = 0.0;
    double lineHeight = 0.0;
    std::map<QString, double> widths;
  };

  // A piece of text with the font and colour in force when it was written.
  struct Run {
    QString text;
    Font* font = nullptr;
    QColor color;
  };

  enum class PieceKind { kWord, kSpace, kTab, kBreak };

  struct Piece {
    PieceKind kind = PieceKind::kWord;
    QString text;
    Font* font = nullptr;
    QColor color;
  };

  struct Placed {
    const Piece* piece = nullptr;
    double x = 0.0;
  };

  struct Line {
    std::vector<Placed> items;
    double width = 0.0;
    double ascent = 0.0;
    double height = 0.0;
  };

  struct Paragraph {
    EngineState state;
    std::vector<Run> runs;
    bool tabLine = false;
    int texts = 0;
  };

  struct Cell {
    std::vector<Run> runs;
  };

  struct Table {
    double left = 0.0;
    TableSettings settings;
    PenSettings pen;
    std::vector<QString> titles;
    std::vector<int> alignments;
    std::vector<Cell> cells;
    Font* titleFont = nullptr;
    QColor titleColor;
    bool titleDrawn = false;
    bool rowOpen = false;
  };

  PageSetup page;
  QByteArray bytes;
  QBuffer buffer;
  std::unique_ptr<QPdfWriter> writer;
  QPainter painter;
  std::map<QString, Font> fonts;
  // Where the flow stands: saved while lines kept together are measured.
  struct Flow {
    double y = 0.0;
    bool atPageTop = true;
    int pages = 0;
    bool inParagraph = false;
    Paragraph paragraph;
    bool inTable = false;
    Table table;
  };
  Flow flow;
  double& y = flow.y;
  bool& atPageTop = flow.atPageTop;
  int& pages = flow.pages;
  bool& inParagraph = flow.inParagraph;
  Paragraph& paragraph = flow.paragraph;
  bool& inTable = flow.inTable;
  Table& table = flow.table;
  // While lines kept together are measured nothing is painted; the page of each data row
  // laid out is logged.
  bool measuring = false;
  std::vector<int> rowPages;
  // The page of each line of body text and each data row laid out while measuring.
  std::vector<int> linePages;
  // The data rows of the kept lines (counted from 0) that start a page.
  std::set<int> breakBeforeRows;
  int keptRow = 0;
  // The lines of body text and data rows of the kept lines (counted from 0) that start a
  // page, a heading right above one going along.
  std::set<int> breakBeforeLines;
  int keptLine = 0;
  // The lines of the kept lines above the last heading among them.
  int linesBeforeLastHeading = 0;

  double Top() const { return page.topMargin; }
  double Bottom() const { return page.height - page.bottomMargin; }
  double TextLeft() const { return page.leftMargin; }
  double TextWidth() const { return page.width - page.leftMargin - page.rightMargin; }

  bool Begin(const PageSetup& setup);

  bool End();

  Font* FontFor(const FontSettings& settings);

  double Width(const Piece& piece);

  Run MakeRun(const std::string& text, const EngineState& state);

  // Words, blanks, tabs and line breaks of the runs, in order.
  static std::vector<Piece> Split(const std::vector<Run>& runs);

  // A word wider than the line, cut into pieces that fit.
  std::vector<Piece> CutWord(const Piece& word, double width);

  // The pieces broken into lines no wider than the width; blanks at the end of a line
  // are dropped.
  std::vector<Line> LayOut(const std::vector<Piece>& pieces, double width, double spacing,
                           Font* emptyLineFont);

  // Pieces of the runs with every word that cannot fit a line on its own cut up.
  std::vector<Piece> PiecesFitting(const std::vector<Run>& runs, double width);

  void DrawLine(const Line& line, double left, double baseline);

  static double AlignedOffset(const Line& line, double width, int alignment);

  void StartPage();

  void WriteParagraph(const Paragraph& para);

  void FinishParagraph();

  void StartParagraph(const EngineState& state, bool tabLine);

  void AddText(const std::string& text, const EngineState& state);

  // Table rows.
  double CellMargin(double margin) const { return std::max(margin, kMinimumCellMargin); }

  double ColumnLeft(std::size_t column) const;

  double CellTextWidth() const;

  std::vector<std::vector<Line>> LayOutRow(const std::vector<std::vector<Run>>& cells,
                                           std::vector<std::vector<Piece>>& pieces);

  double RowHeight(const std::vector<std::vector<Line>>& cells, double minimum) const;

  void DrawRow(const std::vector<std::vector<Line>>& cells, double height, const QColor& fill);

  std::vector<std::vector<Run>> TitleCells() const;

  void DrawTitleRow();

  double TitleRowHeight();

  // The open row, preceded by the title row at the table's start and on every page
  // the table reaches.
  void FlushRow();

  void FinishTable();

  void FinishFlow();

  // Starts a page before the line about to be written when one is due there.
  void BreakBeforeLine();
  // A table begun at (x, y) below the margins, in the state's table settings, pen and font.
  void OpenTable(double x, double y, int columns, const EngineState& state);
  // The open table's column titles and alignments; a column outside it is ignored.
  void SetColumnTitle(int column, const std::string& title);
  void SetColumnAlignment(int column, int alignment);
  // The open row laid out, and a new one opened.
  void StartRow();
  // Text added to a cell of the open row.
  void AddCellText(int column, const std::string& text, const EngineState& state);
  // The image at (x, y) below the margins, stretched to the right margin when asked.
  void DrawImage(double x, double y, const ReportImage& image, bool stretch);
};

}  // namespace Report

#include "report/PdfReportEngine.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/AtomicFile.h"
#include "core/TextEncoding.h"

namespace Report {

namespace {

// Device resolution of the PDF: fine enough that text placed in 1/96-inch pixels
// keeps its fractions.
constexpr int kDotsPerInch = 1200;
constexpr double kDevicePerPixel = kDotsPerInch / kPixelsPerInch;

// Lines kept together that must break across pages still leave at least this many rows of
// a table under its heading on its first page, and this many on its last page, so that
// no short tail of a table stands alone.
constexpr int kFirstRowsKept = 2;
constexpr int kLastRowsKept = 5;

// A heading keeps at least this many lines under it on its page, and all of them when
// they are no more than kShortBlockLines.
constexpr int kLinesAfterHeading = 2;
constexpr int kShortBlockLines = 6;

// The report writes its headings bold in 12 points, its title larger; body text is smaller
// or plain.
constexpr double kHeadingPoints = 12.0;

bool IsHeading(const EngineState& state) {
  return state.font.bold && state.font.size >= kHeadingPoints;
}

// The lines that a text shows: one for each piece between line feeds that is not blank.
int TextLines(const std::string& text) {
  int lines = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (text.find_first_not_of(" \t", start) < end) {
      ++lines;
    }
    start = end + 1;
  }
  return lines;
}

// Title rows are shaded lightly so that the column titles stand apart from the data.
const QColor kTitleShade(0xE8, 0xE8, 0xE8);

QColor ToColor(std::uint32_t color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

Qt::PenStyle ToPenStyle(int style) {
  switch (style) {
    case 1:
      return Qt::DashLine;
    case 2:
      return Qt::DotLine;
    case 3:
      return Qt::DashDotLine;
    case 4:
      return Qt::DashDotDotLine;
    case 5:
      return Qt::NoPen;
    default:
      return Qt::SolidLine;
  }
}

// The next tab stop after the position (pixels from the paragraph's indent).
double NextTabStop(double x) {
  for (const double stop : kTabStops) {
    if (stop > x) {
      return stop;
    }
  }
  const double step = kTabStops[1] - kTabStops[0];
  const double last = kTabStops[std::size(kTabStops) - 1];
  return last + step * (static_cast<int>((x - last) / step) + 1);
}

}  // namespace

class EPdfReportEngine::Painter {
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

  double Top() const { return page.topMargin; }
  double Bottom() const { return page.height - page.bottomMargin; }
  double TextLeft() const { return page.leftMargin; }
  double TextWidth() const { return page.width - page.leftMargin - page.rightMargin; }

  bool Begin(const PageSetup& setup) {
    page = setup;
    fonts.clear();
    bytes.clear();
    buffer.setBuffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
      return false;
    }
    writer = std::make_unique<QPdfWriter>(&buffer);
    writer->setResolution(kDotsPerInch);
    writer->setPageSize(QPageSize(QSizeF(page.width / kPixelsPerInch, page.height / kPixelsPerInch),
                                  QPageSize::Inch, QString(), QPageSize::FuzzyMatch));
    writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    writer->setCreator("Korvane");
    writer->setTitle("Hydraulic Analysis Report");
    if (!painter.begin(writer.get())) {
      return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    y = Top();
    atPageTop = true;
    pages = 1;
    inParagraph = false;
    inTable = false;
    return true;
  }

  bool End() {
    FinishFlow();
    const bool ended = painter.end();
    buffer.close();
    writer.reset();
    return ended;
  }

  Font* FontFor(const FontSettings& settings) {
    const QString key = QString::fromStdString(settings.name) + '|' +
                        QString::number(settings.size) + '|' + (settings.bold ? 'b' : '-') +
                        (settings.underline ? 'u' : '-');
    const auto found = fonts.find(key);
    if (found != fonts.end()) {
      return &found->second;
    }
    Font& font = fonts[key];
    font.font = QFont(QString::fromUtf8(TextEncoding::ToUtf8(settings.name).c_str()));
    font.font.setPointSizeF(settings.size > 0.0 ? settings.size : 1.0);
    font.font.setBold(settings.bold);
    font.font.setUnderline(settings.underline);
    font.metrics = std::make_unique<QFontMetricsF>(font.font, writer.get());
    font.ascent = font.metrics->ascent() / kDevicePerPixel;
    font.lineHeight = font.metrics->lineSpacing() / kDevicePerPixel;
    return &font;
  }

  double Width(const Piece& piece) {
    const auto found = piece.font->widths.find(piece.text);
    if (found != piece.font->widths.end()) {
      return found->second;
    }
    const double width = piece.font->metrics->horizontalAdvance(piece.text) / kDevicePerPixel;
    piece.font->widths.emplace(piece.text, width);
    return width;
  }

  Run MakeRun(const std::string& text, const EngineState& state) {
    return Run{QString::fromUtf8(TextEncoding::ToUtf8(text).c_str()), FontFor(state.font),
               ToColor(state.textColor)};
  }

  // Words, blanks, tabs and line breaks of the runs, in order.
  static std::vector<Piece> Split(const std::vector<Run>& runs) {
    std::vector<Piece> pieces;
    for (const Run& run : runs) {
      int start = 0;
      const int size = static_cast<int>(run.text.size());
      while (start < size) {
        const QChar c = run.text[start];
        Piece piece{PieceKind::kWord, QString(), run.font, run.color};
        int end = start + 1;
        if (c == '\n') {
          piece.kind = PieceKind::kBreak;
        } else if (c == '\t') {
          piece.kind = PieceKind::kTab;
        } else if (c == ' ') {
          piece.kind = PieceKind::kSpace;
          while (end < size && run.text[end] == ' ') {
            ++end;
          }
        } else {
          while (end < size && run.text[end] != ' ' && run.text[end] != '\n' &&
                 run.text[end] != '\t') {
            ++end;
          }
        }
        if (piece.kind != PieceKind::kBreak && piece.kind != PieceKind::kTab) {
          piece.text = run.text.mid(start, end - start);
        }
        pieces.push_back(piece);
        start = end;
      }
    }
    return pieces;
  }

  // A word wider than the line, cut into pieces that fit.
  std::vector<Piece> CutWord(const Piece& word, double width) {
    std::vector<Piece> parts;
    Piece part = word;
    part.text.clear();
    for (const QChar c : word.text) {
      Piece longer = part;
      longer.text += c;
      if (!part.text.isEmpty() && Width(longer) > width) {
        parts.push_back(part);
        part.text = QString(c);
      } else {
        part = longer;
      }
    }
    if (!part.text.isEmpty()) {
      parts.push_back(part);
    }
    return parts;
  }

  // The pieces broken into lines no wider than the width; blanks at the end of a line
  // are dropped.
  std::vector<Line> LayOut(const std::vector<Piece>& pieces, double width, double spacing,
                           Font* emptyLineFont) {
    std::vector<Line> lines(1);
    double x = 0.0;
    const auto grow = [&](Line& line, const Font* font) {
      line.ascent = std::max(line.ascent, font->ascent * spacing);
      line.height = std::max(line.height, font->lineHeight * spacing);
    };
    const auto finish = [&](Font* font) {
      Line& line = lines.back();
      while (!line.items.empty() && line.items.back().piece->kind == PieceKind::kSpace) {
        line.items.pop_back();
      }
      if (line.height == 0.0) {
        grow(line, font);
      }
      lines.emplace_back();
      x = 0.0;
    };
    for (const Piece& piece : pieces) {
      switch (piece.kind) {
        case PieceKind::kBreak:
          finish(piece.font);
          break;
        case PieceKind::kTab:
          x = NextTabStop(x);
          if (x > width && !lines.back().items.empty()) {
            finish(piece.font);
          }
          break;
        case PieceKind::kSpace:
          if (!lines.back().items.empty()) {
            lines.back().items.push_back({&piece, x});
            x += Width(piece);
          }
          break;
        case PieceKind::kWord: {
          const double wordWidth = Width(piece);
          if (x + wordWidth > width && x > 0.0) {
            finish(piece.font);
          }
          lines.back().items.push_back({&piece, x});
          grow(lines.back(), piece.font);
          x += wordWidth;
          lines.back().width = x;
          break;
        }
      }
    }
    finish(emptyLineFont);
    lines.pop_back();
    return lines;
  }

  // Pieces of the runs with every word that cannot fit a line on its own cut up.
  std::vector<Piece> PiecesFitting(const std::vector<Run>& runs, double width) {
    std::vector<Piece> pieces;
    for (const Piece& piece : Split(runs)) {
      if (piece.kind == PieceKind::kWord && Width(piece) > width) {
        const std::vector<Piece> parts = CutWord(piece, width);
        pieces.insert(pieces.end(), parts.begin(), parts.end());
      } else {
        pieces.push_back(piece);
      }
    }
    return pieces;
  }

  void DrawLine(const Line& line, double left, double baseline) {
    if (measuring) {
      return;
    }
    for (const Placed& item : line.items) {
      painter.setFont(item.piece->font->font);
      painter.setPen(item.piece->color);
      painter.drawText(QPointF((left + item.x) * kDevicePerPixel, baseline * kDevicePerPixel),
                       item.piece->text);
    }
  }

  static double AlignedOffset(const Line& line, double width, int alignment) {
    if (alignment == kAlignRight) {
      return std::max(width - line.width, 0.0);
    }
    if (alignment == kAlignCenter) {
      return std::max((width - line.width) / 2.0, 0.0);
    }
    return 0.0;
  }

  void StartPage() {
    if (!measuring) {
      writer->newPage();
    }
    ++pages;
    y = Top();
    atPageTop = true;
  }

  void WriteParagraph(const Paragraph& para) {
    const TextFormatting& formatting = para.state.formatting;
    const double indent = std::clamp(formatting.leftIndent, 0.0, TextWidth() - 1.0);
    const double left = TextLeft() + indent;
    const double width = TextWidth() - indent;
    const double spacing = formatting.lineSpacing > 0.0 ? formatting.lineSpacing : 1.0;
    const std::vector<Piece> pieces = PiecesFitting(para.runs, width);
    const std::vector<Line> lines = LayOut(pieces, width, spacing, FontFor(para.state.font));
    if (!atPageTop) {
      y += formatting.beforeSpace;
    }
    for (const Line& line : lines) {
      // Blank lines that would open a page are left out, like the space above.
      if (atPageTop && line.items.empty()) {
        continue;
      }
      if (y + line.height > Bottom() && !atPageTop) {
        StartPage();
        if (line.items.empty()) {
          continue;
        }
      }
      DrawLine(line, left + AlignedOffset(line, width, formatting.alignment), y + line.ascent);
      if (measuring && !line.items.empty() && !IsHeading(para.state)) {
        linePages.push_back(pages);
      }
      y += line.height;
      atPageTop = false;
    }
  }

  void FinishParagraph() {
    if (inParagraph) {
      inParagraph = false;
      WriteParagraph(paragraph);
    }
  }

  void StartParagraph(const EngineState& state, bool tabLine) {
    FinishFlow();
    paragraph = Paragraph{state, {}, tabLine, 0};
    inParagraph = true;
  }

  void AddText(const std::string& text, const EngineState& state) {
    if (!inParagraph) {
      StartParagraph(state, false);
    }
    // In a tab line an empty first text only marks the indent; each further text
    // starts at the next tab stop.
    if (paragraph.tabLine && paragraph.texts > 0 && !paragraph.runs.empty()) {
      paragraph.runs.push_back(MakeRun("\t", state));
    }
    if (!text.empty()) {
      paragraph.runs.push_back(MakeRun(text, state));
    }
    ++paragraph.texts;
  }

  // Table rows.
  double CellMargin(double margin) const { return std::max(margin, kMinimumCellMargin); }

  double ColumnLeft(std::size_t column) const {
    return table.left + table.settings.columnWidth * static_cast<double>(column);
  }

  double CellTextWidth() const {
    const TableSettings& s = table.settings;
    return std::max(s.columnWidth - CellMargin(s.marginLeft) - CellMargin(s.marginRight), 1.0);
  }

  std::vector<std::vector<Line>> LayOutRow(const std::vector<std::vector<Run>>& cells,
                                           std::vector<std::vector<Piece>>& pieces) {
    std::vector<std::vector<Line>> laid;
    pieces.resize(cells.size());
    for (std::size_t column = 0; column < cells.size(); ++column) {
      pieces[column] = PiecesFitting(cells[column], CellTextWidth());
      laid.push_back(LayOut(pieces[column], CellTextWidth(), 1.0, table.titleFont));
    }
    return laid;
  }

  double RowHeight(const std::vector<std::vector<Line>>& cells, double minimum) const {
    double text = 0.0;
    for (const std::vector<Line>& lines : cells) {
      double height = 0.0;
      for (const Line& line : lines) {
        height += line.height;
      }
      text = std::max(text, height);
    }
    const TableSettings& s = table.settings;
    return std::max(minimum, text + CellMargin(s.marginTop) + CellMargin(s.marginBottom));
  }

  void DrawRow(const std::vector<std::vector<Line>>& cells, double height, const QColor& fill) {
    if (measuring) {
      y += height;
      atPageTop = false;
      return;
    }
    QPen pen(ToColor(table.pen.penColor));
    pen.setStyle(ToPenStyle(table.pen.penStyle));
    pen.setWidthF(std::max(table.pen.penWidth, 0) * kDevicePerPixel);
    for (std::size_t column = 0; column < cells.size(); ++column) {
      const QRectF box(ColumnLeft(column) * kDevicePerPixel, y * kDevicePerPixel,
                       table.settings.columnWidth * kDevicePerPixel, height * kDevicePerPixel);
      painter.setPen(pen);
      painter.setBrush(fill);
      painter.drawRect(box);
      double textHeight = 0.0;
      for (const Line& line : cells[column]) {
        textHeight += line.height;
      }
      double lineTop = y + (height - textHeight) / 2.0;
      const double textLeft = ColumnLeft(column) + CellMargin(table.settings.marginLeft);
      for (const Line& line : cells[column]) {
        const double offset = AlignedOffset(line, CellTextWidth(), table.alignments[column]);
        DrawLine(line, textLeft + offset, lineTop + line.ascent);
        lineTop += line.height;
      }
    }
    painter.setBrush(Qt::NoBrush);
    y += height;
    atPageTop = false;
  }

  std::vector<std::vector<Run>> TitleCells() const {
    std::vector<std::vector<Run>> cells;
    for (const QString& title : table.titles) {
      cells.push_back({Run{title, table.titleFont, table.titleColor}});
    }
    return cells;
  }

  void DrawTitleRow() {
    std::vector<std::vector<Piece>> pieces;
    const std::vector<std::vector<Line>> laid = LayOutRow(TitleCells(), pieces);
    DrawRow(laid, RowHeight(laid, table.settings.titleHeight), kTitleShade);
  }

  double TitleRowHeight() {
    if (!table.settings.enableTitle) {
      return 0.0;
    }
    std::vector<std::vector<Piece>> pieces;
    return RowHeight(LayOutRow(TitleCells(), pieces), table.settings.titleHeight);
  }

  // The open row, preceded by the title row at the table's start and on every page
  // the table reaches.
  void FlushRow() {
    if (!table.rowOpen && table.titleDrawn) {
      return;
    }
    std::vector<std::vector<Run>> cells;
    for (const Cell& cell : table.cells) {
      cells.push_back(cell.runs);
    }
    std::vector<std::vector<Piece>> pieces;
    const std::vector<std::vector<Line>> laid = LayOutRow(cells, pieces);
    const double rowHeight = table.rowOpen ? RowHeight(laid, table.settings.rowHeight) : 0.0;
    const double titleHeight = TitleRowHeight();
    const double needed = rowHeight + (table.titleDrawn ? 0.0 : titleHeight);
    const bool breakHere = table.rowOpen && breakBeforeRows.count(keptRow) > 0;
    if ((y + needed > Bottom() || breakHere) && !atPageTop) {
      StartPage();
      table.titleDrawn = false;
    }
    if (!table.titleDrawn) {
      if (table.settings.enableTitle) {
        DrawTitleRow();
      }
      table.titleDrawn = true;
    }
    if (table.rowOpen) {
      DrawRow(laid, rowHeight, ToColor(table.pen.brushColor));
      table.rowOpen = false;
      rowPages.push_back(pages);
      linePages.push_back(pages);
      ++keptRow;
    }
  }

  void FinishTable() {
    if (inTable) {
      FlushRow();
      inTable = false;
    }
  }

  void FinishFlow() {
    FinishParagraph();
    FinishTable();
  }
};

EPdfReportEngine::EPdfReportEngine() : m_painter(std::make_unique<Painter>()) {}

EPdfReportEngine::~EPdfReportEngine() {
  if (m_painter->painter.isActive()) {
    m_painter->painter.end();
  }
}

int EPdfReportEngine::GetPageCount() const {
  return m_painter->pages;
}

void EPdfReportEngine::BeginDoc() {
  if (m_painter->painter.isActive()) {
    m_painter->painter.end();
  }
  m_painter->pages = 0;
  m_keepDepth = 0;
  m_kept.clear();
  m_gathering = false;
  m_block = Block();
  m_pending.clear();
  m_paragraphOpen = false;
  if (!StartDocument()) {
    return;
  }
  if (QGuiApplication::instance() == nullptr) {
    Fail("painting a PDF needs the application object.");
    return;
  }
  if (!m_painter->Begin(Page())) {
    Fail("the PDF document could not be started.");
  }
}

bool EPdfReportEngine::EndDoc() {
  if (m_status != EngineStatus::kStarted) {
    return false;
  }
  if (m_keepDepth > 0) {
    m_keepDepth = 1;
    EndKeepTogether();
  }
  CloseBlocks(false);
  if (!m_painter->End()) {
    Fail("the PDF document could not be finished.");
    return false;
  }
  const QByteArray& bytes = m_painter->bytes;
  std::string error;
  const bool written = AtomicFile::WriteFile(
      FileName(),
      [&bytes](std::FILE* out) {
        return std::fwrite(bytes.constData(), 1, bytes.size(), out) ==
               static_cast<std::size_t>(bytes.size());
      },
      error);
  if (!written) {
    Fail(error);
    return false;
  }
  m_status = EngineStatus::kFinished;
  return true;
}

void EPdfReportEngine::NewPage() {
  if (m_status != EngineStatus::kStarted) {
    return;
  }
  // The new page stays; a heading that would stand before it follows it.
  Steps heading = CloseBlocks(m_keepDepth == 0);
  Step([this] {
    m_painter->FinishFlow();
    m_painter->StartPage();
  });
  if (!heading.empty()) {
    m_gathering = true;
    m_block.steps = std::move(heading);
  }
}

void EPdfReportEngine::BeginPara() {
  if (m_status == EngineStatus::kStarted) {
    StartParagraph(false);
  }
}

void EPdfReportEngine::EndPara() {
  if (m_status == EngineStatus::kStarted) {
    Step([this] { m_painter->FinishParagraph(); });
    EndParagraph();
  }
}

void EPdfReportEngine::BeginTab() {
  if (m_status == EngineStatus::kStarted) {
    StartParagraph(true);
  }
}

void EPdfReportEngine::StartParagraph(bool tabLine) {
  EndParagraph();
  m_paragraphIsHeading = IsHeading(State());
  m_paragraphLines = 0;
  m_paragraphOpen = true;
  if (m_paragraphIsHeading && m_keepDepth == 0) {
    HeadingStarts();
  }
  Step([this, tabLine, state = State()] { m_painter->StartParagraph(state, tabLine); });
}

void EPdfReportEngine::EndParagraph() {
  if (m_paragraphOpen) {
    m_paragraphOpen = false;
    if (!m_paragraphIsHeading) {
      AddLines(m_paragraphLines);
    }
  }
}

void EPdfReportEngine::EndTab() {
  EndPara();
}

void EPdfReportEngine::TextOut(const std::string& text) {
  if (m_status == EngineStatus::kStarted) {
    if (!m_paragraphOpen) {
      StartParagraph(false);
    }
    m_paragraphLines += TextLines(text);
    Step([this, text, state = State()] {
      if (m_painter->inTable) {
        m_painter->FinishTable();
      }
      m_painter->AddText(text, state);
    });
  }
}

void EPdfReportEngine::TextOutXY(double x, double y, const std::string& text) {
  if (m_status != EngineStatus::kStarted) {
    return;
  }
  // Text placed on the page belongs to the page where the flow stands.
  FlushBlocks();
  Step([this, x, y, text, state = State()] {
    Painter& p = *m_painter;
    const Painter::Run run = p.MakeRun(text, state);
    const double left = p.TextLeft() + x;
    const double top = p.Top() + y;
    const std::vector<Painter::Piece> pieces = p.PiecesFitting({run}, p.TextWidth());
    double lineTop = top;
    for (const Painter::Line& line : p.LayOut(pieces, p.TextWidth() - x, 1.0, run.font)) {
      p.DrawLine(line, left, lineTop + line.ascent);
      lineTop += line.height;
    }
  });
}

void EPdfReportEngine::BeginTable(double x, double y, int columns) {
  if (m_status != EngineStatus::kStarted) {
    return;
  }
  EndParagraph();
  Step([this, x, y, columns, state = State()] {
    Painter& p = *m_painter;
    p.FinishFlow();
    const int count = std::max(columns, 0);
    Painter::Table& table = p.table;
    table = Painter::Table();
    table.left = p.TextLeft() + x;
    table.settings = state.table;
    table.pen = state.pen;
    table.titles.assign(count, QString());
    table.alignments.assign(count, kAlignLeft);
    table.cells.assign(count, Painter::Cell());
    FontSettings titleFont = state.font;
    titleFont.bold = true;
    table.titleFont = p.FontFor(titleFont);
    table.titleColor = ToColor(state.textColor);
    // The table starts at its place below the margin, or below what stands there.
    p.y = std::max(p.y, p.Top() + y);
    p.inTable = true;
  });
}

void EPdfReportEngine::SetColumnTitle(int column, const std::string& title) {
  Step([this, column, title] {
    Painter::Table& table = m_painter->table;
    if (m_painter->inTable && column >= 0 && column < static_cast<int>(table.titles.size())) {
      table.titles[column] = QString::fromUtf8(TextEncoding::ToUtf8(title).c_str());
    }
  });
}

void EPdfReportEngine::SetColumnAlignment(int column, int alignment) {
  Step([this, column, alignment] {
    Painter::Table& table = m_painter->table;
    if (m_painter->inTable && column >= 0 && column < static_cast<int>(table.alignments.size())) {
      table.alignments[column] = alignment;
    }
  });
}

void EPdfReportEngine::NewRow() {
  if (m_status != EngineStatus::kStarted) {
    return;
  }
  Step([this] {
    Painter& p = *m_painter;
    if (!p.inTable) {
      return;
    }
    p.FlushRow();
    p.table.cells.assign(p.table.titles.size(), Painter::Cell());
    p.table.rowOpen = true;
  });
  AddLines(1);
}

void EPdfReportEngine::TextOutC(int column, const std::string& text) {
  if (m_status != EngineStatus::kStarted) {
    return;
  }
  Step([this, column, text, state = State()] {
    Painter& p = *m_painter;
    if (p.inTable && p.table.rowOpen && column >= 0 &&
        column < static_cast<int>(p.table.cells.size())) {
      p.table.cells[column].runs.push_back(p.MakeRun(text, state));
    }
  });
}

void EPdfReportEngine::EndTable() {
  if (m_status == EngineStatus::kStarted) {
    Step([this] { m_painter->FinishTable(); });
  }
}

void EPdfReportEngine::DrawImageXY(double x, double y, const ReportImage& image) {
  if (m_status != EngineStatus::kStarted || image.width <= 0 || image.height <= 0 ||
      image.rgb.size() < static_cast<std::size_t>(image.width) * image.height * 3) {
    return;
  }
  FlushBlocks();
  Step([this, x, y, image, stretch = State().imageStretch] {
    Painter& p = *m_painter;
    if (p.measuring) {
      return;
    }
    const QImage picture(image.rgb.data(), image.width, image.height, image.width * 3,
                         QImage::Format_RGB888);
    double width = image.width;
    double height = image.height;
    if (stretch) {
      height *= (p.TextWidth() - x) / width;
      width = p.TextWidth() - x;
    }
    const QRectF target((p.TextLeft() + x) * kDevicePerPixel, (p.Top() + y) * kDevicePerPixel,
                        width * kDevicePerPixel, height * kDevicePerPixel);
    p.painter.drawImage(target, picture);
  });
}

void EPdfReportEngine::BeginKeepTogether() {
  if (m_status != EngineStatus::kStarted) {
    return;
  }
  if (m_keepDepth == 0 && m_gathering) {
    // The heading gathered goes with the lines kept together after it.
    if (!m_pending.empty()) {
      PlaceKept(m_pending);
      m_pending.clear();
    }
    m_kept = std::move(m_block.steps);
    m_block = Block();
    m_gathering = false;
  }
  ++m_keepDepth;
}

void EPdfReportEngine::EndKeepTogether() {
  if (m_keepDepth == 0 || --m_keepDepth > 0) {
    return;
  }
  std::vector<std::function<void()>> kept;
  kept.swap(m_kept);
  PlaceKept(kept);
}

void EPdfReportEngine::Step(std::function<void()> step) {
  if (m_keepDepth > 0) {
    m_kept.push_back(std::move(step));
  } else if (m_gathering) {
    m_block.steps.push_back(std::move(step));
  } else {
    step();
  }
}

void EPdfReportEngine::HeadingStarts() {
  if (m_gathering && m_block.linesSinceHeading < kLinesAfterHeading) {
    m_block.lastHeadingAt = m_block.steps.size();
    m_block.linesSinceHeading = 0;
    return;
  }
  if (m_gathering) {
    // A short block is held until it is known whether the next one closes the section.
    if (!m_pending.empty()) {
      PlaceKept(m_pending);
    }
    m_pending = std::move(m_block.steps);
  }
  m_block = Block();
  m_gathering = true;
}

void EPdfReportEngine::AddLines(int lines) {
  if (!m_gathering || m_keepDepth > 0) {
    return;
  }
  m_block.linesSinceHeading += lines;
  if (m_block.linesSinceHeading > kShortBlockLines) {
    // A long block: its heading goes with its first lines, the rest flows.
    FlushBlocks();
  }
}

EPdfReportEngine::Steps EPdfReportEngine::CloseBlocks(bool splitTrailingHeading) {
  Steps heading;
  if (!m_gathering) {
    return heading;
  }
  if (splitTrailingHeading && m_block.linesSinceHeading == 0) {
    const auto at = m_block.steps.begin() + static_cast<std::ptrdiff_t>(m_block.lastHeadingAt);
    heading.assign(std::make_move_iterator(at), std::make_move_iterator(m_block.steps.end()));
    m_block.steps.erase(at, m_block.steps.end());
  }
  Steps closing = std::move(m_pending);
  closing.insert(closing.end(), std::make_move_iterator(m_block.steps.begin()),
                 std::make_move_iterator(m_block.steps.end()));
  m_pending.clear();
  m_block = Block();
  m_gathering = false;
  if (!closing.empty()) {
    PlaceKept(closing);
  }
  return heading;
}

void EPdfReportEngine::FlushBlocks() {
  if (!m_gathering) {
    return;
  }
  m_gathering = false;
  if (!m_pending.empty()) {
    PlaceKept(m_pending);
    m_pending.clear();
  }
  const Steps block = std::move(m_block.steps);
  m_block = Block();
  if (!block.empty()) {
    PlaceKept(block);
  }
}

EPdfReportEngine::Measure EPdfReportEngine::MeasureKept(
    const std::vector<std::function<void()>>& kept, bool fromPageTop) {
  Painter& p = *m_painter;
  const Painter::Flow saved = p.flow;
  p.measuring = true;
  p.rowPages.clear();
  p.linePages.clear();
  p.keptRow = 0;
  if (fromPageTop) {
    p.FinishParagraph();
    p.StartPage();
    p.table.titleDrawn = false;
  }
  const int firstPage = p.pages;
  for (const std::function<void()>& step : kept) {
    step();
  }
  p.FinishParagraph();
  Measure measure{p.pages - firstPage, firstPage, std::move(p.rowPages), std::move(p.linePages)};
  p.measuring = false;
  p.flow = saved;
  p.rowPages.clear();
  p.linePages.clear();
  return measure;
}

void EPdfReportEngine::PlaceKept(const std::vector<std::function<void()>>& kept) {
  Painter& p = *m_painter;
  p.FinishParagraph();
  Measure here = MeasureKept(kept, false);
  bool newPage = false;
  if (here.pageBreaks > 0 && !p.atPageTop) {
    const Measure alone = MeasureKept(kept, true);
    // Lines that fit a page of their own start one; longer ones start one only when this
    // page would hold too few of their rows.
    const long firstRows = std::count(here.rowPages.begin(), here.rowPages.end(), here.firstPage);
    // Nor does a heading stay behind with fewer than its first lines.
    const long firstLines =
        std::count(here.linePages.begin(), here.linePages.end(), here.firstPage);
    const long linesWanted =
        std::min(static_cast<long>(here.linePages.size()), long{kLinesAfterHeading});
    newPage = alone.pageBreaks == 0 || (!here.rowPages.empty() && firstRows < kFirstRowsKept) ||
              firstLines < linesWanted;
    if (newPage) {
      here = alone;
    }
  }
  // The last page of rows holds at least a few of them.
  std::set<int> breaks;
  const int rows = static_cast<int>(here.rowPages.size());
  if (here.rowPages.size() > 1 && here.rowPages.back() != here.rowPages.front()) {
    const int lastRows = static_cast<int>(
        std::count(here.rowPages.begin(), here.rowPages.end(), here.rowPages.back()));
    const int previousRows = static_cast<int>(
        std::count(here.rowPages.begin(), here.rowPages.end(), here.rowPages[rows - lastRows - 1]));
    // Rows move from the page before only while it keeps as many as it hands on.
    const int moved = std::min(kLastRowsKept - lastRows, (previousRows - lastRows) / 2);
    if (moved > 0) {
      breaks.insert(rows - lastRows - moved);
    }
  }
  if (newPage) {
    p.StartPage();
    p.table.titleDrawn = false;
  }
  p.breakBeforeRows = breaks;
  p.keptRow = 0;
  for (const std::function<void()>& step : kept) {
    step();
  }
  p.breakBeforeRows.clear();
}

}  // namespace Report

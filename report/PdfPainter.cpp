/*
 * Gathers text and table cells first and lays them out only when a paragraph or row is complete,
 * because wrapping and row height need the whole content. Runs are split into pieces, the pieces
 * broken into lines, and the lines drawn at the flow's y, which then moves down. At most one
 * paragraph or table is open, and opening either writes out the other. Positions are in page
 * pixels and become device dots only at the QPainter calls. A measuring pass moves the same flow
 * without painting, so both passes must take the same decisions and count lines and rows alike.
 */
#include "report/PdfPainter.h"

#include <QImage>
#include <QPageSize>
#include <algorithm>
#include <iterator>

#include "core/TextEncoding.h"

namespace Report {

namespace {

// Device resolution of the PDF: fine enough that text placed in 1/96-inch pixels
// keeps its fractions.
constexpr int kDotsPerInch = 1200;
// Dots per pixel: positions are multiplied by it on their way to the painter, and font metrics,
// which come in dots, are divided by it.
constexpr double kDevicePerPixel = kDotsPerInch / kPixelsPerInch;

// Pixels between text and the top rule of a table that the text pushes down.
constexpr double kTextAboveTableGap = 6.0;

// Title rows are shaded lightly so that the column titles stand apart from the data.
const QColor kTitleShade(0xE8, 0xE8, 0xE8);

// Red sits in the lowest byte: 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF.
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
  // Strictly greater, so text that ends exactly on a stop moves to the next one instead of staying
  // put.
  for (const double stop : kTabStops) {
    if (stop > x) {
      return stop;
    }
  }
  // Past the last stop the spacing of the first two goes on. With a step of 48 and a last stop at
  // 96, x = 100 gives 96 + 48 * (0 + 1) = 144.
  const double step = kTabStops[1] - kTabStops[0];
  const double last = kTabStops[std::size(kTabStops) - 1];
  return last + step * (static_cast<int>((x - last) / step) + 1);
}

}  // namespace

bool PdfPainter::Begin(const PageSetup& setup) {
  page = setup;
  // Font pointers handed out for an earlier document end here; the two flow flags cleared below
  // keep its leftover paragraph and table from being read.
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
  // No writer margins, so that the origin is the corner of the paper; Top() and TextLeft() already
  // add the margins.
  writer->setPageMargins(QMarginsF(0, 0, 0, 0));
  writer->setCreator("Korvane");
  writer->setTitle("Hydraulic Analysis Report");
  if (!painter.begin(writer.get())) {
    return false;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  y = Top();
  atPageTop = true;
  // The writer begins on its first page, so StartPage() is called only from the second one on.
  pages = 1;
  inParagraph = false;
  inTable = false;
  return true;
}

bool PdfPainter::End() {
  FinishFlow();
  // Ending the painter writes the rest of the PDF into the buffer, so it comes before the buffer
  // is closed and the writer destroyed. The finished document stays in bytes for the caller.
  const bool ended = painter.end();
  buffer.close();
  writer.reset();
  return ended;
}

PdfPainter::Font* PdfPainter::FontFor(const FontSettings& settings) {
  // One entry for each name, size and style, such as "Arial|10|b-" for bold Arial at 10 points
  // without underline.
  const QString key = QString::fromStdString(settings.name) + '|' + QString::number(settings.size) +
                      '|' + (settings.bold ? 'b' : '-') + (settings.underline ? 'u' : '-');
  const auto found = fonts.find(key);
  if (found != fonts.end()) {
    return &found->second;
  }
  // Runs, pieces and the table keep pointers to this entry; a std::map leaves its entries in place
  // when others are added.
  Font& font = fonts[key];
  font.font = QFont(QString::fromUtf8(TextEncoding::ToUtf8(settings.name).c_str()));
  // Qt accepts only point sizes above zero.
  font.font.setPointSizeF(settings.size > 0.0 ? settings.size : 1.0);
  font.font.setBold(settings.bold);
  font.font.setUnderline(settings.underline);
  // Built for the writer, so that widths match the PDF's resolution and not the screen's.
  font.metrics = std::make_unique<QFontMetricsF>(font.font, writer.get());
  font.ascent = font.metrics->ascent() / kDevicePerPixel;
  font.lineHeight = font.metrics->lineSpacing() / kDevicePerPixel;
  return &font;
}

double PdfPainter::Width(const Piece& piece) {
  // Kept for each font and text, since kept lines are laid out at least twice, once to measure and
  // once to paint.
  const auto found = piece.font->widths.find(piece.text);
  if (found != piece.font->widths.end()) {
    return found->second;
  }
  const double width = piece.font->metrics->horizontalAdvance(piece.text) / kDevicePerPixel;
  piece.font->widths.emplace(piece.text, width);
  return width;
}

PdfPainter::Run PdfPainter::MakeRun(const std::string& text, const EngineState& state) {
  return Run{QString::fromUtf8(TextEncoding::ToUtf8(text).c_str()), FontFor(state.font),
             ToColor(state.textColor)};
}

// "ab  c" followed by a tab and "d" gives the word "ab", one space piece of two blanks, the word
// "c", a tab and the word "d". The end of a run also ends a piece, so a word written in two fonts
// becomes two pieces, between which a line may break.
std::vector<PdfPainter::Piece> PdfPainter::Split(const std::vector<Run>& runs) {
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

std::vector<PdfPainter::Piece> PdfPainter::CutWord(const Piece& word, double width) {
  std::vector<Piece> parts;
  Piece part = word;
  part.text.clear();
  for (const QChar c : word.text) {
    Piece longer = part;
    longer.text += c;
    // The first character is taken even when it is wider than the line, so no part is empty. At 12
    // pixels a character and a width of 30, "abcde" becomes "ab", "cd" and "e".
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

// The lines point into the pieces given, so the caller must keep that vector alive and unchanged
// while it uses them.
std::vector<PdfPainter::Line> PdfPainter::LayOut(const std::vector<Piece>& pieces, double width,
                                                 double spacing, Font* emptyLineFont) {
  std::vector<Line> lines(1);
  double x = 0.0;
  const auto grow = [&](Line& line, const Font* font) {
    // The tallest font on a line sets its baseline and height, so runs of different sizes share
    // one baseline.
    line.ascent = std::max(line.ascent, font->ascent * spacing);
    line.height = std::max(line.height, font->lineHeight * spacing);
  };
  const auto finish = [&](Font* font) {
    Line& line = lines.back();
    // The width was last set by a word, so the blanks dropped here never count when the line is
    // aligned.
    while (!line.items.empty() && line.items.back().piece->kind == PieceKind::kSpace) {
      line.items.pop_back();
    }
    // A height of zero means that the line got no word; it still takes up the height of the font
    // given.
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
        // The tab is used up by the wrap: the text after it starts at the left edge of the new
        // line.
        if (x > width && !lines.back().items.empty()) {
          finish(piece.font);
        }
        break;
      case PieceKind::kSpace:
        // Blanks are left out at the start of a line, the paragraph's first line included.
        if (!lines.back().items.empty()) {
          lines.back().items.push_back({&piece, x});
          x += Width(piece);
        }
        break;
      case PieceKind::kWord: {
        const double wordWidth = Width(piece);
        // At the line's start a word stays even if it is too wide, as a wrap would only leave an
        // empty line. In a width of 100, a word of 60, a blank of 5 and a word of 40 reach 105, so
        // the second word wraps.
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
  // Closes the last line and removes the fresh one that finish() opens. Without pieces one empty
  // line remains, so the result always has at least one line.
  finish(emptyLineFont);
  lines.pop_back();
  return lines;
}

std::vector<PdfPainter::Piece> PdfPainter::PiecesFitting(const std::vector<Run>& runs,
                                                         double width) {
  std::vector<Piece> pieces;
  for (const Piece& piece : Split(runs)) {
    if (piece.kind == PieceKind::kWord && Width(piece) > width) {
      // The parts follow each other without blanks, and LayOut() may break between them. They are
      // cut for a full line, so the first may leave the line that the word would have started on.
      const std::vector<Piece> parts = CutWord(piece, width);
      pieces.insert(pieces.end(), parts.begin(), parts.end());
    } else {
      pieces.push_back(piece);
    }
  }
  return pieces;
}

void PdfPainter::DrawLine(const Line& line, double left, double baseline) {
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

double PdfPainter::AlignedOffset(const Line& line, double width, int alignment) {
  if (alignment == kAlignRight) {
    // Never negative: a line wider than the space starts at the left edge. In a width of 200, a
    // line of 150 moves by 50 here and by 25 when centred.
    return std::max(width - line.width, 0.0);
  }
  if (alignment == kAlignCenter) {
    return std::max((width - line.width) / 2.0, 0.0);
  }
  return 0.0;
}

void PdfPainter::StartPage() {
  if (!measuring) {
    writer->newPage();
  }
  // Counted while measuring too, since the engine finds page breaks by comparing page numbers; it
  // restores the flow afterwards.
  ++pages;
  y = Top();
  atPageTop = true;
}

void PdfPainter::WriteParagraph(const Paragraph& para) {
  const TextFormatting& formatting = para.state.formatting;
  // Leaves at least one pixel of width to lay the text out in.
  const double indent = std::clamp(formatting.leftIndent, 0.0, TextWidth() - 1.0);
  const double left = TextLeft() + indent;
  const double width = TextWidth() - indent;
  const double spacing = formatting.lineSpacing > 0.0 ? formatting.lineSpacing : 1.0;
  const std::vector<Piece> pieces = PiecesFitting(para.runs, width);
  const std::vector<Line> lines = LayOut(pieces, width, spacing, FontFor(para.state.font));
  if (!atPageTop) {
    y += formatting.beforeSpace;
  }
  const bool heading = para.state.formatting.heading;
  // A heading goes along with the line under it that is to start a page.
  if (heading) {
    BreakBeforeLine();
    linesBeforeLastHeading = keptLine;
  }
  for (const Line& line : lines) {
    // Blank lines that would open a page are left out, like the space above.
    if (atPageTop && line.items.empty()) {
      continue;
    }
    // Headings and blank lines get no number. The break positions chosen from a measuring pass are
    // such numbers, so this test must give the same answer when painting.
    const bool counted = !heading && !line.items.empty();
    if (counted) {
      BreakBeforeLine();
    }
    // A line taller than the whole page is still written at the page's top rather than starting
    // page after page.
    if (y + line.height > Bottom() && !atPageTop) {
      StartPage();
      if (line.items.empty()) {
        continue;
      }
    }
    DrawLine(line, left + AlignedOffset(line, width, formatting.alignment), y + line.ascent);
    if (counted) {
      if (measuring) {
        linePages.push_back(pages);
      }
      ++keptLine;
    }
    y += line.height;
    atPageTop = false;
  }
}

void PdfPainter::FinishParagraph() {
  if (inParagraph) {
    inParagraph = false;
    WriteParagraph(paragraph);
  }
}

void PdfPainter::StartParagraph(const EngineState& state, bool tabLine) {
  // Writes out whatever is open first, as it belongs above. The indent, spacing and alignment are
  // those of the state given here, while each later text brings its own font and colour.
  FinishFlow();
  paragraph = Paragraph{state, {}, tabLine, 0};
  inParagraph = true;
}

void PdfPainter::AddText(const std::string& text, const EngineState& state) {
  if (!inParagraph) {
    StartParagraph(state, false);
  }
  // In a tab line an empty first text only marks the indent; each further text
  // starts at the next tab stop.
  if (paragraph.tabLine && paragraph.texts > 0 && !paragraph.runs.empty()) {
    // The texts "", "A", "B" give "A", tab, "B", whereas "A", "", "B" give two tabs, so an empty
    // text in the middle still skips a stop.
    paragraph.runs.push_back(MakeRun("\t", state));
  }
  if (!text.empty()) {
    paragraph.runs.push_back(MakeRun(text, state));
  }
  ++paragraph.texts;
}

double PdfPainter::ColumnLeft(std::size_t column) const {
  return table.left + table.settings.columnWidth * static_cast<double>(column);
}

double PdfPainter::CellTextWidth() const {
  const TableSettings& s = table.settings;
  return std::max(s.columnWidth - CellMargin(s.marginLeft) - CellMargin(s.marginRight), 1.0);
}

std::vector<std::vector<PdfPainter::Line>> PdfPainter::LayOutRow(
    const std::vector<std::vector<Run>>& cells, std::vector<std::vector<Piece>>& pieces) {
  std::vector<std::vector<Line>> laid;
  pieces.resize(cells.size());
  for (std::size_t column = 0; column < cells.size(); ++column) {
    // The pieces go into the caller's vector because the lines returned point into them. An empty
    // cell still gets one line in the height of the title font.
    pieces[column] = PiecesFitting(cells[column], CellTextWidth());
    laid.push_back(LayOut(pieces[column], CellTextWidth(), 1.0, table.titleFont));
  }
  return laid;
}

double PdfPainter::RowHeight(const std::vector<std::vector<Line>>& cells, double minimum) const {
  double text = 0.0;
  for (const std::vector<Line>& lines : cells) {
    double height = 0.0;
    for (const Line& line : lines) {
      height += line.height;
    }
    text = std::max(text, height);
  }
  const TableSettings& s = table.settings;
  // With cells of 15 and 30 pixels of text, margins that come to 4 and a minimum of 20, the row is
  // 34 high.
  return std::max(minimum, text + CellMargin(s.marginTop) + CellMargin(s.marginBottom));
}

void PdfPainter::DrawRow(const std::vector<std::vector<Line>>& cells, double height,
                         const QColor& fill) {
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
    // The text is centred in the row's height; the top and bottom margins only help to set that
    // height. In a row of 40, text of 15 starts 12.5 below the rule.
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

std::vector<std::vector<PdfPainter::Run>> PdfPainter::TitleCells() const {
  std::vector<std::vector<Run>> cells;
  for (const QString& title : table.titles) {
    cells.push_back({Run{title, table.titleFont, table.titleColor}});
  }
  return cells;
}

void PdfPainter::DrawTitleRow() {
  std::vector<std::vector<Piece>> pieces;
  const std::vector<std::vector<Line>> laid = LayOutRow(TitleCells(), pieces);
  DrawRow(laid, RowHeight(laid, table.settings.titleHeight), kTitleShade);
}

double PdfPainter::TitleRowHeight() {
  // Zero lets FlushRow() add this height without asking whether titles are shown.
  if (!table.settings.enableTitle) {
    return 0.0;
  }
  std::vector<std::vector<Piece>> pieces;
  return RowHeight(LayOutRow(TitleCells(), pieces), table.settings.titleHeight);
}

void PdfPainter::FlushRow() {
  // Without an open row there is still work while the title row is due: the first StartRow() draws
  // it this way, and so does closing a table without rows. Titles and alignments must therefore be
  // set before the first row to show in it.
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
  // Only an open row may use up a break; the pass that draws just the title row must leave it for
  // the row that it was meant for.
  const bool breakHere =
      table.rowOpen && (breakBeforeRows.count(keptRow) > 0 || breakBeforeLines.erase(keptLine) > 0);
  // A row higher than a page is drawn at the page's top and runs over, since a further page would
  // not help it.
  if ((y + needed > Bottom() || breakHere) && !atPageTop) {
    StartPage();
    table.titleDrawn = false;
  }
  if (!table.titleDrawn) {
    if (table.settings.enableTitle) {
      DrawTitleRow();
    }
    // Set even when titles are off, or the early return above would never be taken.
    table.titleDrawn = true;
  }
  if (table.rowOpen) {
    DrawRow(laid, rowHeight, ToColor(table.pen.brushColor));
    table.rowOpen = false;
    rowPages.push_back(pages);
    // A data row counts as a line as well, so that text and rows share one numbering for breaks.
    linePages.push_back(pages);
    ++keptRow;
    ++keptLine;
  }
}

void PdfPainter::FinishTable() {
  if (inTable) {
    FlushRow();
    inTable = false;
  }
}

void PdfPainter::FinishFlow() {
  FinishParagraph();
  FinishTable();
}

void PdfPainter::BreakBeforeLine() {
  // Erased even at the top of a page. A heading and the line under it see the same number, so an
  // entry left in place would part them with a second break.
  if (breakBeforeLines.erase(keptLine) > 0 && !atPageTop) {
    StartPage();
  }
}

void PdfPainter::OpenTable(double x, double y, int columns, const EngineState& state) {
  // Must come before y is read below, because writing out the open paragraph or table moves it.
  FinishFlow();
  const int count = std::max(columns, 0);
  table = Table();
  table.left = TextLeft() + x;
  table.settings = state.table;
  table.pen = state.pen;
  table.titles.assign(count, QString());
  table.alignments.assign(count, kAlignLeft);
  table.cells.assign(count, Cell());
  FontSettings titleFont = state.font;
  titleFont.bold = true;
  table.titleFont = FontFor(titleFont);
  table.titleColor = ToColor(state.textColor);
  // The table starts at its place below the margin, or, where text written above it
  // reaches that far, a little below the text: the text never touches its rule.
  const double gap = atPageTop ? 0.0 : kTextAboveTableGap;
  // With a top margin of 50 and y = 100 the table starts at 150; if the text above ends at 160, it
  // starts at 166 instead.
  this->y = std::max(this->y + gap, Top() + y);
  inTable = true;
}

void PdfPainter::SetColumnTitle(int column, const std::string& title) {
  if (inTable && column >= 0 && column < static_cast<int>(table.titles.size())) {
    table.titles[column] = QString::fromUtf8(TextEncoding::ToUtf8(title).c_str());
  }
}

void PdfPainter::SetColumnAlignment(int column, int alignment) {
  if (inTable && column >= 0 && column < static_cast<int>(table.alignments.size())) {
    table.alignments[column] = alignment;
  }
}

void PdfPainter::StartRow() {
  if (!inTable) {
    return;
  }
  // The previous row is drawn only now, when its cells are complete; the last one waits for
  // FinishTable().
  FlushRow();
  table.cells.assign(table.titles.size(), Cell());
  table.rowOpen = true;
}

void PdfPainter::AddCellText(int column, const std::string& text, const EngineState& state) {
  if (inTable && table.rowOpen && column >= 0 && column < static_cast<int>(table.cells.size())) {
    // Further texts for the same cell follow on without a separator, each in its own font and
    // colour.
    table.cells[column].runs.push_back(MakeRun(text, state));
  }
}

// Painted at once on the current page and without moving the flow, so text does not make room for
// it. Stretching divides by the image's width, which must not be zero.
void PdfPainter::DrawImage(double x, double y, const ReportImage& image, bool stretch) {
  if (measuring) {
    return;
  }
  // QImage uses these bytes without copying them, so the image must outlive the drawing. The line
  // length is given because the rows are packed, while QImage would otherwise expect them padded
  // to four bytes.
  const QImage picture(image.rgb.data(), image.width, image.height, image.width * 3,
                       QImage::Format_RGB888);
  double width = image.width;
  double height = image.height;
  if (stretch) {
    // The height is scaled first, while width still holds the original: 300 by 200 in a text width
    // of 600 at x = 0 becomes 600 by 400.
    height *= (TextWidth() - x) / width;
    width = TextWidth() - x;
  }
  const QRectF target((TextLeft() + x) * kDevicePerPixel, (Top() + y) * kDevicePerPixel,
                      width * kDevicePerPixel, height * kDevicePerPixel);
  painter.drawImage(target, picture);
}

}  // namespace Report

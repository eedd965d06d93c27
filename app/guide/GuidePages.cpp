#include "app/guide/GuidePages.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace GuidePages {

namespace {

// The margin that Qt's own printing keeps inside the device's, which the guide has always had.
constexpr double kMarginInches = 2.0 / 2.54;
// Space above a heading and below a table, in pixels of 1/96 inch: text formats give their
// lengths so, whatever the device.
constexpr double kSpaceAboveHeading = 12.0;
constexpr double kSpaceBelowTable = 10.0;
// The pixels of those lengths in an inch.
constexpr double kPixelsPerInch = 96.0;
// How far inside a page's stretch Qt is asked to draw, in device units, so that a line that
// begins where the page ends is left to the next page.
constexpr double kEdge = 0.5;

// A stretch of the column, from its top to its bottom.
struct Band {
  double top = 0.0;
  double bottom = 0.0;
  double Height() const { return bottom - top; }
};

// The table's own border where a page cuts it: Qt draws it only beside the rows it draws, so
// the page draws its sides and its closing edge where the table runs on, as Qt draws a raised
// border (lighter above and on the left, darker below and on the right).
struct TableBorder {
  double left = 0.0;  // the outer sides of the border, across the column
  double right = 0.0;
  double width = 0.0;
};

// What a page repeats where a table runs on from one page to the next: the table's title row
// with the border above it, atop the next page, and the border below the last row on the page,
// as tall as half the gap between two rows.
struct TableEdges {
  Band title;
  double aboveTitle = 0.0;  // the border and the spacing above the title row's cells
  double footHeight = 0.0;
  TableBorder border;
};

// A stretch of the column that no page end may cut: a line of text, a heading or a table row.
// A page may end at its top unless the stretch before keeps with it; a table's row below its
// first holds the table's edges, which a page that ends or begins there repeats.
struct Stretch {
  double top = 0.0;
  double bottom = 0.0;
  bool keepsWithNext = false;
  std::optional<TableEdges> edges;
};

// A page's stretch of the column, with the table's edges it repeats above and below it.
struct Page {
  Band column;
  std::optional<TableEdges> opening;  // the table whose title row the page repeats
  std::optional<TableEdges> closing;  // the table whose border the page closes
};

void Space(QTextDocument& guide) {
  for (QTextBlock block = guide.begin(); block.isValid(); block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    if (format.headingLevel() > 0 && format.topMargin() < kSpaceAboveHeading) {
      format.setTopMargin(kSpaceAboveHeading);
      QTextCursor(block).setBlockFormat(format);
    }
  }
  for (QTextFrame* frame : guide.rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
      QTextTableFormat format = table->format();
      format.setBottomMargin(kSpaceBelowTable);
      table->setFormat(format);
    }
  }
}

// A heading is one stretch that keeps with what follows; a paragraph's lines are one each,
// its first kept with the second and its last with the one before, so that no page begins or
// ends with one line of a paragraph. An empty block (Qt's after each table) prints nothing for
// a page to begin with.
void AddBlock(QAbstractTextDocumentLayout& layout, const QTextBlock& block,
              std::vector<Stretch>& stretches) {
  const QRectF box = layout.blockBoundingRect(block);
  const QTextLayout& lines = *block.layout();
  const bool heading = block.blockFormat().headingLevel() > 0;
  if (block.length() <= 1) {
    return;
  }
  if (heading || lines.lineCount() == 0) {
    stretches.push_back({box.top(), box.bottom(), heading, std::nullopt});
    return;
  }
  const int count = lines.lineCount();
  for (int i = 0; i < count; ++i) {
    const QRectF line = lines.lineAt(i).rect();
    stretches.push_back({box.top() + line.top(), box.top() + line.bottom(),
                         count > 1 && (i == 0 || i + 2 == count), std::nullopt});
  }
}

// A row is one stretch; the title row keeps with the first row below it. Between two rows a
// page ends halfway between their texts, in the gap that their cells' borders and spacing
// leave; the table's own border below its last row takes as much again. Above the table, a
// page ends where the text before it does. The title to repeat runs from the table's border
// above it to halfway down the gap below it; the foot is as tall as half the gap, the spacing
// below a row's cells and the table's border.
void AddTable(QAbstractTextDocumentLayout& layout, QTextTable& table,
              std::vector<Stretch>& stretches) {
  const int rows = table.rows();
  std::vector<double> tops(rows, std::numeric_limits<double>::max());
  std::vector<double> bottoms(rows, std::numeric_limits<double>::lowest());
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < table.columns(); ++column) {
      const QTextTableCell cell = table.cellAt(row, column);
      for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
        const QRectF box = layout.blockBoundingRect(it.currentBlock());
        tops[row] = std::min(tops[row], box.top());
        bottoms[row] = std::max(bottoms[row], box.bottom());
      }
    }
  }
  const double gap = rows > 1 ? tops[1] - bottoms[0] : 0.0;
  const double before = stretches.empty() ? 0.0 : stretches.back().bottom;
  const QRectF frame = layout.frameBoundingRect(&table);
  const QTextTableFormat format = table.format();
  const double devicePerPixel = layout.paintDevice()->logicalDpiY() / kPixelsPerInch;
  // Qt gives a table's box one border, the spacing and a cell's border (as wide as the
  // table's) right of and below where it draws the table.
  const double shift = (2.0 * format.border() + format.cellSpacing()) * devicePerPixel;
  const double aboveTitle = (format.border() + format.cellSpacing()) * devicePerPixel;
  const TableEdges edges{
      {frame.top() - shift, bottoms[0] + gap / 2.0},
      aboveTitle,
      gap / 2.0,
      {frame.left() - shift, frame.right() - shift, format.border() * devicePerPixel}};
  for (int row = 0; row < rows; ++row) {
    stretches.push_back({row == 0 ? before : bottoms[row - 1] + gap / 2.0,
                         bottoms[row] + (row + 1 < rows ? gap / 2.0 : gap), row == 0 && rows > 1,
                         row > 0 ? std::optional<TableEdges>(edges) : std::nullopt});
  }
}

std::vector<Stretch> Stretches(const QTextDocument& guide) {
  QAbstractTextDocumentLayout& layout = *guide.documentLayout();
  std::vector<Stretch> stretches;
  for (QTextFrame::iterator it = guide.rootFrame()->begin(); !it.atEnd(); ++it) {
    if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
      AddTable(layout, *table, stretches);
    } else if (it.currentBlock().isValid()) {
      AddBlock(layout, it.currentBlock(), stretches);
    }
  }
  return stretches;
}

// The pages' stretches of the column. A page holds the stretches that end within its height,
// up to the last that does not keep with the one after it, and ends where the next begins; a
// run of stretches that keep together and is taller than a page breaks where it must. Where a
// table runs on, its title row takes its height from the next page and its foot from the page.
std::vector<Page> Pages(const std::vector<Stretch>& stretches, double end, double pageHeight) {
  std::vector<Page> pages;
  Page page;
  std::size_t first = 0;
  const auto titleHeight = [](const Page& of) {
    return of.opening ? of.opening->title.Height() : 0.0;
  };
  const auto footHeight = [&stretches](std::size_t k) {
    return stretches[k].edges ? stretches[k].edges->footHeight : 0.0;
  };
  while (!stretches.empty() &&
         stretches.back().bottom - page.column.top + titleHeight(page) > pageHeight) {
    const double limit = page.column.top + pageHeight - titleHeight(page);
    std::size_t allowed = 0;
    std::size_t any = 0;
    for (std::size_t k = first + 1;
         k < stretches.size() && stretches[k - 1].bottom + footHeight(k) <= limit; ++k) {
      any = k;
      if (!stretches[k - 1].keepsWithNext) {
        allowed = k;
      }
    }
    const std::size_t next = allowed != 0 ? allowed : any;
    if (next == 0) {
      page.column.bottom = limit;
      pages.push_back(page);
      page = Page{{limit, limit}, std::nullopt, std::nullopt};
    } else {
      page.column.bottom = stretches[next].top;
      page.closing = stretches[next].edges;
      pages.push_back(page);
      page = Page{{stretches[next].top, stretches[next].top}, stretches[next].edges, std::nullopt};
      first = next;
    }
  }
  page.column.bottom = std::max(end, page.column.top);
  pages.push_back(page);
  return pages;
}

// The paragraph that the page's top cuts; none when the page begins between blocks.
QTextBlock BlockCutAt(const QTextDocument& guide, double y) {
  for (QTextFrame::iterator it = guide.rootFrame()->begin(); !it.atEnd(); ++it) {
    if (!it.currentBlock().isValid()) {
      continue;
    }
    const QRectF box = guide.documentLayout()->blockBoundingRect(it.currentBlock());
    if (box.top() < y && y < box.bottom()) {
      return it.currentBlock();
    }
  }
  return {};
}

// Paints the column from top to bottom, on the painter's page from its top. Qt draws each
// block that reaches into its clip whole from the line above the clip (hidden, but its text
// would be in the PDF twice), so a paragraph that the page's top cuts has its lines from the
// top drawn one by one, and Qt draws from below it.
void PaintStretch(const QTextDocument& guide, QPainter& painter, double top, double bottom) {
  double drawnTo = top;
  if (const QTextBlock cut = BlockCutAt(guide, top); cut.isValid()) {
    const QRectF box = guide.documentLayout()->blockBoundingRect(cut);
    for (int i = 0; i < cut.layout()->lineCount(); ++i) {
      const QTextLine line = cut.layout()->lineAt(i);
      if (box.top() + line.y() >= top && box.top() + line.y() < bottom) {
        line.draw(&painter, box.topLeft());
      }
    }
    drawnTo = box.bottom() + kEdge;
  }
  if (drawnTo < bottom - kEdge) {
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    context.clip = QRectF(0.0, drawnTo, guide.textWidth(), bottom - kEdge - drawnTo);
    guide.documentLayout()->draw(&painter, context);
  }
}

// Paints the band of the column with its top at the point of the page.
void PaintBand(const QTextDocument& guide, QPainter& painter, const Band& band, QPointF at,
               double width) {
  painter.save();
  painter.translate(at.x(), at.y() - band.top);
  painter.setClipRect(QRectF(0.0, band.top, width, band.Height()));
  PaintStretch(guide, painter, band.top, band.bottom);
  painter.restore();
}

// Draws the sides of the table's border from the point down the height, and its edge above
// (lighter) or below (darker) in the height's first or last border width.
void PaintBorder(QPainter& painter, const TableBorder& border, QPointF at, double height,
                 bool above) {
  const double left = at.x() + border.left;
  const double right = at.x() + border.right;
  painter.fillRect(QRectF(left, at.y(), border.width, height), Qt::lightGray);
  painter.fillRect(QRectF(right - border.width, at.y(), border.width, height), Qt::darkGray);
  const double edge = above ? at.y() : at.y() + height - border.width;
  painter.fillRect(QRectF(left, edge, right - left, border.width),
                   above ? Qt::lightGray : Qt::darkGray);
}

}  // namespace

void Print(QTextDocument& guide, QPdfWriter& pdf) {
  Space(guide);
  guide.setDocumentMargin(0.0);
  guide.documentLayout()->setPaintDevice(&pdf);
  const double marginX = kMarginInches * pdf.logicalDpiX();
  const double marginY = kMarginInches * pdf.logicalDpiY();
  const QRectF body(marginX, marginY, pdf.width() - 2.0 * marginX, pdf.height() - 2.0 * marginY);
  guide.setTextWidth(body.width());
  const std::vector<Page> pages =
      Pages(Stretches(guide), guide.documentLayout()->documentSize().height(), body.height());

  QPainter painter(&pdf);
  painter.setFont(guide.defaultFont());
  painter.setPen(Qt::black);
  for (std::size_t number = 0; number < pages.size(); ++number) {
    if (number > 0) {
      pdf.newPage();
    }
    const Page& page = pages[number];
    double y = body.top();
    if (const std::optional<TableEdges>& table = page.opening) {
      PaintBand(guide, painter, table->title, QPointF(body.left(), y), body.width());
      PaintBorder(painter, table->border, QPointF(body.left(), y), table->aboveTitle, true);
      y += table->title.Height();
    }
    const Band column{page.column.top,
                      std::min(page.column.bottom, page.column.top + body.bottom() - y)};
    PaintBand(guide, painter, column, QPointF(body.left(), y), body.width());
    if (const std::optional<TableEdges>& table = page.closing) {
      PaintBorder(painter, table->border, QPointF(body.left(), y + column.Height()),
                  table->footHeight, false);
    }
    painter.drawText(QRectF(body.left(), body.bottom(), body.width(), marginY / 2.0),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(number + 1));
  }
}

}  // namespace GuidePages

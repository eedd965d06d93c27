#include "app/guide/GuidePages.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <limits>
#include <vector>

namespace GuidePages {

namespace {

// The margin that Qt's own printing keeps inside the device's, which the guide has always had.
constexpr double kMarginInches = 2.0 / 2.54;
// Space above a heading and below a table, in pixels of 1/96 inch: text formats give their
// lengths so, whatever the device.
constexpr double kSpaceAboveHeading = 12.0;
constexpr double kSpaceBelowTable = 10.0;
// How far inside a page's stretch Qt is asked to draw, in device units, so that a line that
// begins where the page ends is left to the next page.
constexpr double kEdge = 0.5;

// A stretch of the column that no page end may cut: a line of text, a heading or a table row.
// A page may end at its top unless the stretch before keeps with it.
struct Stretch {
  double top = 0.0;
  double bottom = 0.0;
  bool keepsWithNext = false;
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
    stretches.push_back({box.top(), box.bottom(), heading});
    return;
  }
  const int count = lines.lineCount();
  for (int i = 0; i < count; ++i) {
    const QRectF line = lines.lineAt(i).rect();
    stretches.push_back({box.top() + line.top(), box.top() + line.bottom(),
                         count > 1 && (i == 0 || i + 2 == count)});
  }
}

// A row is one stretch; the title row keeps with the first row below it. Between two rows a
// page ends halfway between their texts, in the gap that their cells' borders and spacing
// leave; the table's own border below its last row takes as much again. Above the table, a
// page ends where the text before it does.
void AddTable(QAbstractTextDocumentLayout& layout, const QTextTable& table,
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
  for (int row = 0; row < rows; ++row) {
    stretches.push_back({row == 0 ? before : bottoms[row - 1] + gap / 2.0,
                         bottoms[row] + (row + 1 < rows ? gap / 2.0 : gap), row == 0 && rows > 1});
  }
}

std::vector<Stretch> Stretches(const QTextDocument& guide) {
  QAbstractTextDocumentLayout& layout = *guide.documentLayout();
  std::vector<Stretch> stretches;
  for (QTextFrame::iterator it = guide.rootFrame()->begin(); !it.atEnd(); ++it) {
    if (const auto* table = qobject_cast<const QTextTable*>(it.currentFrame())) {
      AddTable(layout, *table, stretches);
    } else if (it.currentBlock().isValid()) {
      AddBlock(layout, it.currentBlock(), stretches);
    }
  }
  return stretches;
}

// The column's heights at which the pages begin, then its end. A page holds the stretches
// that end within its height, up to the last that does not keep with the one after it, and
// ends where the next begins; a run of stretches that keep together and is taller than a page
// breaks where it must.
std::vector<double> Cuts(const std::vector<Stretch>& stretches, double end, double pageHeight) {
  std::vector<double> cuts{0.0};
  std::size_t first = 0;
  while (!stretches.empty() && stretches.back().bottom - cuts.back() > pageHeight) {
    const double limit = cuts.back() + pageHeight;
    std::size_t allowed = 0;
    std::size_t any = 0;
    for (std::size_t k = first + 1; k < stretches.size() && stretches[k - 1].bottom <= limit; ++k) {
      any = k;
      if (!stretches[k - 1].keepsWithNext) {
        allowed = k;
      }
    }
    const std::size_t next = allowed != 0 ? allowed : any;
    if (next == 0) {
      cuts.push_back(limit);
    } else {
      cuts.push_back(stretches[next].top);
      first = next;
    }
  }
  cuts.push_back(std::max(end, cuts.back()));
  return cuts;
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

}  // namespace

void Print(QTextDocument& guide, QPdfWriter& pdf) {
  Space(guide);
  guide.setDocumentMargin(0.0);
  guide.documentLayout()->setPaintDevice(&pdf);
  const double marginX = kMarginInches * pdf.logicalDpiX();
  const double marginY = kMarginInches * pdf.logicalDpiY();
  const QRectF body(marginX, marginY, pdf.width() - 2.0 * marginX, pdf.height() - 2.0 * marginY);
  guide.setTextWidth(body.width());
  const std::vector<double> cuts =
      Cuts(Stretches(guide), guide.documentLayout()->documentSize().height(), body.height());

  QPainter painter(&pdf);
  painter.setFont(guide.defaultFont());
  painter.setPen(Qt::black);
  for (std::size_t page = 0; page + 1 < cuts.size(); ++page) {
    if (page > 0) {
      pdf.newPage();
    }
    painter.save();
    painter.translate(body.left(), body.top() - cuts[page]);
    painter.setClipRect(QRectF(0.0, cuts[page], body.width(),
                               std::min(cuts[page + 1] - cuts[page], body.height())));
    PaintStretch(guide, painter, cuts[page], cuts[page + 1]);
    painter.restore();
    painter.drawText(QRectF(body.left(), body.bottom(), body.width(), marginY / 2.0),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(page + 1));
  }
}

}  // namespace GuidePages

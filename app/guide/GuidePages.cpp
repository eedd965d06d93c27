#include "app/guide/GuidePages.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cmath>

namespace GuidePages {

namespace {

// The margins the printed guide has always had inside the device's, and the space below a
// table, in centimetres.
constexpr double kMarginCm = 2.0;
constexpr double kSpaceBelowTableCm = 0.4;
// More moves than this would mean a layout that never settles.
constexpr int kMaxMoves = 200;

// Lengths of frames and margins are given in pixels of 1/96 inch, whatever the device.
double Pixels(double cm) {
  constexpr double kPixelsPerInch = 96.0;
  return cm / 2.54 * kPixelsPerInch;
}

int PageOf(double y, double pageHeight) {
  return static_cast<int>(std::floor(y / pageHeight));
}

// The top and bottom of a table row in the document.
struct RowSpan {
  double top = 0.0;
  double bottom = 0.0;
};

RowSpan SpanOf(const QTextDocument& guide, QTextTable& table, int row) {
  QAbstractTextDocumentLayout& layout = *guide.documentLayout();
  RowSpan span{1e300, -1e300};
  for (int column = 0; column < table.columns(); ++column) {
    const QTextTableCell cell = table.cellAt(row, column);
    for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
      const QRectF box = layout.blockBoundingRect(it.currentBlock());
      span.top = std::min(span.top, box.top());
      span.bottom = std::max(span.bottom, box.bottom());
    }
  }
  return span;
}

void BreakBefore(QTextBlock block) {
  QTextCursor cursor(block);
  QTextBlockFormat format = block.blockFormat();
  format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  cursor.setBlockFormat(format);
}

// The block right before the table: its heading or caption, when it is one.
QTextBlock BlockBefore(const QTextDocument& guide, const QTextTable& table) {
  return guide.findBlock(table.firstPosition() - 1);
}

// Starts the table, with the heading right above it, on the next page.
void MoveTable(const QTextDocument& guide, QTextTable& table) {
  const QTextBlock before = BlockBefore(guide, table);
  if (before.isValid() && before.blockFormat().headingLevel() > 0) {
    BreakBefore(before);
    return;
  }
  QTextTableFormat format = table.format();
  format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  table.setFormat(format);
}

// Moves the first thing that breaks badly; false when nothing does.
bool MoveFirstBadBreak(QTextDocument& guide, double pageHeight) {
  QAbstractTextDocumentLayout& layout = *guide.documentLayout();
  for (QTextBlock block = guide.begin(); block.isValid(); block = block.next()) {
    const QTextBlock next = block.next();
    if (block.blockFormat().headingLevel() > 0 && next.isValid() &&
        PageOf(layout.blockBoundingRect(block).top(), pageHeight) !=
            PageOf(layout.blockBoundingRect(next).bottom() - 1, pageHeight) &&
        block.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_Auto) {
      BreakBefore(block);
      return true;
    }
  }
  for (QTextFrame* frame : guide.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr || table->rows() < 2) {
      continue;
    }
    const RowSpan title = SpanOf(guide, *table, 0);
    const RowSpan first = SpanOf(guide, *table, 1);
    if (PageOf(title.top, pageHeight) != PageOf(first.bottom - 1, pageHeight)) {
      if (table->format().pageBreakPolicy() == QTextFormat::PageBreak_Auto &&
          BlockBefore(guide, *table).blockFormat().pageBreakPolicy() ==
              QTextFormat::PageBreak_Auto) {
        MoveTable(guide, *table);
        return true;
      }
      continue;
    }
    for (int row = 2; row < table->rows(); ++row) {
      const RowSpan span = SpanOf(guide, *table, row);
      if (PageOf(span.top, pageHeight) != PageOf(span.bottom - 1, pageHeight)) {
        QTextBlock cellStart = guide.findBlock(table->cellAt(row, 0).firstPosition());
        if (cellStart.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_Auto) {
          BreakBefore(cellStart);
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

void LayOut(QTextDocument& guide, QPagedPaintDevice& device) {
  guide.documentLayout()->setPaintDevice(&device);
  QTextFrameFormat root = guide.rootFrame()->frameFormat();
  root.setMargin(Pixels(kMarginCm));
  guide.rootFrame()->setFrameFormat(root);
  for (QTextFrame* frame : guide.rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
      QTextTableFormat format = table->format();
      format.setHeaderRowCount(1);
      format.setBottomMargin(Pixels(kSpaceBelowTableCm));
      table->setFormat(format);
    }
  }
  const QSizeF page(device.width(), device.height());
  guide.setPageSize(page);
  for (int move = 0; move < kMaxMoves && MoveFirstBadBreak(guide, page.height()); ++move) {
  }
}

}  // namespace GuidePages

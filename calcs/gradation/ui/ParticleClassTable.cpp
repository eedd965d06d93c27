/*
 * Lays out a particle count as a read-only grid with one heading row and one row per size class.
 * The headings are written first, since the column widths are measured from their text at the end.
 * Sizes are held in inches and converted only for display, so the count itself is not changed.
 */
#include "calcs/gradation/ui/ParticleClassTable.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>

#include "core/UnitConverter.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"

namespace WolmanCountDlg {
namespace {

constexpr int kColumns = 4;
constexpr int kBold = 700;
constexpr int kHeaderLines = 3;
constexpr int kHeaderMargin = 12;
constexpr int kSmallestHeaderHeight = 60;
using WolmanCountCalcs::ParticleCountCalcs::kShownPercentDecimals;
using WolmanCountCalcs::ParticleCountCalcs::kShownSizeDecimals;
// Centred, broken into lines.
constexpr unsigned kHeaderFormat = 1 | GridFormat::kWordBreak;
// A class bound of this size (in) or more is the catch-all class of larger stones.
constexpr double kLargerBound = 100000.0;

QFontMetrics BoldMetrics(const CSpreadSheetTavik& grid) {
  QFont bold = grid.font();
  bold.setBold(true);
  return QFontMetrics(bold);
}

// Room for the three lines of a bold heading.
int HeaderHeight(const CSpreadSheetTavik& grid) {
  // With a line spacing of 15 pixels the sum is 3 * 15 + 12 = 57 and the minimum of 60 applies;
  // with 20 it is 72.
  return std::max(kSmallestHeaderHeight,
                  kHeaderLines * BoldMetrics(grid).lineSpacing() + kHeaderMargin);
}

// Room for the widest line of the column's bold heading.
int HeadingWidth(const CSpreadSheetTavik& grid, int column) {
  const QFontMetrics metrics = BoldMetrics(grid);
  int widest = 0;
  // The text is read back from row 0, so the headings must already be in the grid. Each line is
  // measured alone because the heading breaks at its newlines.
  for (const QString& line : QString::fromUtf8(grid.GetItemText(0, column).c_str()).split('\n')) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest + kHeaderMargin;
}

}  // namespace

void FillParticleClassTable(CSpreadSheetTavik& grid,
                            const WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs& count,
                            bool si, const GridColour& colour) {
  const std::size_t classes = count.m_categorySizes.size();
  GridColumnCount = kColumns;
  grid.SetColumnCount(kColumns);
  // One row more than the classes, for the heading: class i stands in row i + 1, and a count
  // without classes leaves the heading alone.
  grid.SetRowCount(static_cast<int>(classes) + 1);
  grid.SetFixedRowCount(1);
  grid.SetFixedColumnCount(0);
  SetGridRowTexts(grid, 0,
                  {si ? "Particle\nSize\n(mm)" : "Particle\nSize\n(in)", "Particle\nCount",
                   "Cumulative\nParticle\nCount", "Cumulative\nPercent Finer\n(%)"},
                  GridTextColor, true, true);
  for (int column = 0; column < kColumns; ++column) {
    SetGridCellReadOnly(grid, 0, column, GridSectionColor);
    grid.SetItemFontWeight(0, column, kBold);
    grid.SetItemFormat(0, column, kHeaderFormat);
  }
  grid.SetRowHeight(0, HeaderHeight(grid));
  for (std::size_t i = 0; i < classes; ++i) {
    const int row = static_cast<int>(i) + 1;
    const double bound = count.m_categorySizes[i];
    // The test is made on the bound in inches, before any conversion, so the same class reads
    // "Larger" in both unit systems. A smaller bound of 2 in shows as 50.8 when si is set.
    if (bound >= kLargerBound) {
      SetGridCellText(grid, row, 0, "Larger");
    } else {
      const double shown = si ? UnitConverter::ConvertUnits("in", "mm", bound) : bound;
      SetGridCellFloat(grid, row, 0, &shown, kShownSizeDecimals);
    }
    // The result vectors may be shorter than the list of sizes; a class without an entry shows 0
    // instead of reading past the end.
    const int classCount = i < count.m_categoryCounts.size() ? count.m_categoryCounts[i] : 0;
    const int cumulative = i < count.m_cumulativeCounts.size() ? count.m_cumulativeCounts[i] : 0;
    // The engine keeps a fraction and the table shows percent: 0.425 becomes 42.5.
    const double percent =
        i < count.m_fractionFiner.size() ? count.m_fractionFiner[i] * 100.0 : 0.0;
    SetGridCellInt(grid, row, 1, &classCount);
    SetGridCellInt(grid, row, 2, &cumulative);
    SetGridCellFloat(grid, row, 3, &percent, kShownPercentDecimals);
    for (int column = 0; column < kColumns; ++column) {
      SetGridCellReadOnly(grid, row, column, colour);
    }
  }
  // Every heading fits on its lines; the last column takes the rest of the width.
  grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  for (int column = 0; column < kColumns; ++column) {
    grid.SetColumnWidth(column, HeadingWidth(grid, column));
  }
  grid.horizontalHeader()->setStretchLastSection(true);
}

}  // namespace WolmanCountDlg

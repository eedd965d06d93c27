#include "kit/ProfilePageGrid.h"

#include <QFontMetrics>
#include <QTimer>
#include <algorithm>

#include "core/MessageReporter.h"
#include "kit/GridRowHelpers.h"
#include "tavikutil/SpreadSheetTavik.h"

namespace Profiles {
namespace {

constexpr int kColumns = 3;
constexpr int kColumnWidths[kColumns] = {150, 175, 50};
// The longest caption and the longest button text of the profile pages, which the first
// two columns are at least wide enough for in the grid's font.
const char kLongestCaption[] = "Minimum Manned Entry Size:";
const char kLongestButton[] = "View Upper Range Gradation...";
constexpr int kTextMargins = 16;
constexpr int kButtonMargins = 28;

}  // namespace

void StartProfilePageGrid(CSpreadSheetTavik& grid, int rows) {
  grid.SetRowCount(0);
  grid.clearSpans();
  GridColumnCount = kColumns;
  grid.SetColumnCount(kColumns);
  grid.SetRowCount(rows);
  grid.SetFixedRowCount(1);
  SetGridRowTexts(grid, 0, {"Parameter", "Value", "Units"}, GridTextColor, true, false);
  const QFontMetrics metrics = grid.fontMetrics();
  const int widths[kColumns] = {
      std::max(kColumnWidths[0], metrics.horizontalAdvance(kLongestCaption) + kTextMargins),
      std::max(kColumnWidths[1], metrics.horizontalAdvance(kLongestButton) + kButtonMargins),
      kColumnWidths[2]};
  for (int column = 0; column < kColumns; ++column) {
    grid.setColumnWidth(column, widths[column]);
  }
}

void RefuseCellEdit(CSpreadSheetTavik& grid, const std::string& message) {
  QTimer::singleShot(0, &grid, [message] {
    ZovCalcs::ShowMessageBox(message,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  });
}

}  // namespace Profiles

/*
 * Guards a typed row count before it sizes a table. The range is checked first, and only a count
 * within it can lead to the question about losing entered rows.
 */
#include "kit/TableCountCheck.h"

#include <limits>

#include "core/MessageReporter.h"
#include "core/XYSeries.h"

namespace TableCountCheck {

int RowsHoldingValues(const XYSeries::EXYSeries& series) {
  // Searched from the end, so zero rows between entered ones count: with values in rows 1 and 3 of
  // 5 the result is 3.
  for (int row = series.GetNumPoints(); row > 0; --row) {
    if (series.GetXValue(row - 1) != 0.0 || series.GetYValue(row - 1) != 0.0) {
      return row;
    }
  }
  return 0;
}

bool AcceptTableCount(const std::string& field, int count, int minimum, int maximum,
                      int rowsHoldingValues) {
  using namespace ZovCalcs::MessageBox;
  if (count < minimum || count > maximum) {
    const std::string bounds =
        maximum == std::numeric_limits<int>::max()
            ? std::to_string(minimum) + " or more"
            : "from " + std::to_string(minimum) + " to " + std::to_string(maximum);
    ZovCalcs::ShowMessageBox(field + " must be " + bounds + ".", kOk | kIconWarning);
    return false;
  }
  return ConfirmDroppedRows(field, count, rowsHoldingValues);
}

bool ConfirmDroppedRows(const std::string& field, int count, int rowsHoldingValues) {
  using namespace ZovCalcs::MessageBox;
  if (count >= rowsHoldingValues) {
    return true;
  }
  // With values up to row 5, a count of 4 drops "row 5" and a count of 2 drops "rows 3 to 5".
  const bool one = count + 1 == rowsHoldingValues;
  const std::string dropped =
      one ? "row " + std::to_string(rowsHoldingValues) + " of the table, which holds values"
          : "rows " + std::to_string(count + 1) + " to " + std::to_string(rowsHoldingValues) +
                " of the table, which hold values";
  // Anything but a Yes keeps the rows.
  return ZovCalcs::ShowMessageBox(field + " " + std::to_string(count) + " drops " + dropped +
                                      (one ? ". Drop it?" : ". Drop them?"),
                                  kYesNo | kIconQuestion | kDefaultButton2) == kIdYes;
}

}  // namespace TableCountCheck

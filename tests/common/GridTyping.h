// Types values down a parameter grid as a user does: a value, Return, the next value where
// the focus went (or, when that row takes no number, into the first input not yet typed),
// until every input that takes a number has one. After each value it checks that the rows
// typed so far still hold their fields: rows never move under the cursor.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tavikutil/ColType.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"

namespace GridTyping {

// Whether the row's value cell takes a typed number.
inline bool TakesANumber(const CSpreadSheetTavik& grid, int row) {
  const CGridCell* cell = grid.GetCell(row, 1);
  return cell != nullptr && (cell->Kind() == kColTypeReal || cell->Kind() == kColTypeInt) &&
         grid.IsCellEditable(row, 1);
}

struct Options {
  // The value to type into the row with the label.
  std::function<std::string(const std::string& label)> valueFor;
  // The field a label names (a row renamed after a condition stays one field).
  std::function<std::string(const std::string& label)> fieldOf = [](const std::string& label) {
    return label;
  };
  // Whether the value shown must be the value typed (false where rows raise values to
  // their limits).
  bool shownAsTyped = true;
  // Called after each value with the step number.
  std::function<void(int step)> afterEach;
};

// The rows typed, with their fields.
inline std::vector<std::pair<int, std::string>> TypeDown(CSpreadSheetTavik& grid,
                                                         const Options& options) {
  std::vector<std::pair<int, std::string>> typed;
  const auto done = [&typed](int row) {
    return std::any_of(typed.begin(), typed.end(), [row](const auto& t) { return t.first == row; });
  };
  for (int step = 0; step < 60; ++step) {
    int row = grid.GetFocusRow();
    if (!TakesANumber(grid, row) || done(row)) {
      row = -1;
      for (int r = 1; r < grid.GetRowCount() && row < 0; ++r) {
        row = TakesANumber(grid, r) && !done(r) ? r : -1;
      }
    }
    if (row < 0) {
      break;
    }
    const std::string label = grid.GetItemText(row, 0);
    const std::string value = options.valueFor(label);
    TypeInGridCell(grid, row, 1, value.c_str());
    typed.emplace_back(row, options.fieldOf(label));
    if (options.shownAsTyped) {
      EXPECT_NEAR(std::stod(grid.GetItemText(row, 1)), std::stod(value), 0.005) << label;
    }
    EXPECT_EQ(grid.GetFocusRow(), std::min(row + 1, grid.GetRowCount() - 1)) << label;
    for (const auto& [at, field] : typed) {
      EXPECT_EQ(options.fieldOf(grid.GetItemText(at, 0)), field) << "after typing " << label;
    }
    if (options.afterEach) {
      options.afterEach(step);
    }
  }
  return typed;
}

}  // namespace GridTyping

/*
 * Shows a riprap class in parameter grids and takes edits back into it. The same row builders
 * serve a short summary with average sizes and the full class grid with its limit sizes; each adds
 * its rows after the caller's running row index. Edits come back by two routes: the name and order
 * through the cell reader, which finds the field by caption, and the limit curves through the
 * series editor, which finds the curve by its button's text. The sizes shown are computed from
 * those curves, so the grid has to be refilled after an edit.
 */
#include "kit/RiprapClassGrid.h"

#include <algorithm>
#include <string>

#include "calcs/profiles/ProfileRanges.h"
#include "core/TextHelpers.h"
#include "kit/DisplayUnits.h"
#include "kit/DlgXYSeries.h"
#include "kit/GridRowHelpers.h"
#include "kit/ProfilePageGrid.h"
#include "kit/RangeRefusal.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"

namespace Profiles {
namespace {

// The heading row, name, order, two curve buttons, the "Results" section and eight limit sizes: 1
// + 1 + 1 + 2 + 1 + 8.
constexpr int kClassGridRows = 14;

const char kClassNameCaption[] = "Riprap Class Name";
const char kOrderCaption[] = "Riprap Class Order";
// These texts also identify the curve when a button is pressed, so the four must stay distinct.
const char kViewUpper[] = "View Upper Range Gradation...";
const char kEditUpper[] = "Edit Upper Range Gradation...";
const char kViewLower[] = "View Lower Range Gradation...";
const char kEditLower[] = "Edit Lower Range Gradation...";

const char kAverageNote[] =
    "This value is an 'average' of the size fraction range for the selected riprap class";

// A read-only size (in) of the class, shown in mm in SI.
void AddSizeRow(CSpreadSheetTavik& grid, int& row, const std::string& caption, double size,
                const std::string& note) {
  AddGridValueRow(grid, row, caption, size, "in", "mm", note, true, kClassSizeDecimals);
}

// The caption of the row without its leading blanks.
std::string Caption(const CSpreadSheetTavik& grid, int row) {
  // Trimming lets an indented caption match: "  Riprap Class Order" compares equal to
  // kOrderCaption.
  std::string caption = grid.GetItemText(row, 0);
  TextHelpers::TrimLeft(caption);
  return caption;
}

}  // namespace

int GetRiprapClassSummaryRowCount(const ERiprapClass& riprapClass) {
  // The heading row, sub-section, order and four average sizes make 7, and a name adds one. This
  // must agree with the rows that AddRiprapClassSummaryRows adds.
  return riprapClass.m_name.empty() ? 7 : 8;
}

void AddRiprapClassSummaryRows(CSpreadSheetTavik& grid, int& row, const ERiprapClass& riprapClass) {
  AddGridSubsectionRow(grid, row, "Riprap Class");
  if (!riprapClass.m_name.empty()) {
    AddGridTextRow(grid, row, "  Riprap Class Name", riprapClass.m_name, "", true);
  }
  AddGridIntRow(grid, row, "  Riprap Class Order", &riprapClass.m_classNumber, "", true, "");
  for (const ClassSizeFraction& fraction : kClassSizeFractions) {
    AddSizeRow(grid, row, std::string("  ") + fraction.caption,
               riprapClass.GetAverageSizeAtPercent(fraction.percent), kAverageNote);
  }
}

void AddRiprapClassRangeRows(CSpreadSheetTavik& grid, int& row, const ERiprapClass& riprapClass) {
  // Both limits of one percentage stand together, the lower first; the flag passed to
  // GetSizeAtPercent picks the curve, true for the upper.
  for (const ClassSizeFraction& fraction : kClassSizeFractions) {
    AddSizeRow(grid, row, std::string(fraction.caption) + " Lower",
               riprapClass.GetSizeAtPercent(false, fraction.percent), "");
    AddSizeRow(grid, row, std::string(fraction.caption) + " Upper",
               riprapClass.GetSizeAtPercent(true, fraction.percent), "");
  }
}

int GetRiprapClassGridRowCount(const ERiprapClass&) {
  return kClassGridRows;
}

void FillRiprapClassGrid(CSpreadSheetTavik& grid, const ERiprapClass& riprapClass, bool readOnly) {
  StartProfilePageGrid(grid, GetRiprapClassGridRowCount(riprapClass));
  int row = 0;
  AddRiprapClassGridRows(grid, row, riprapClass, readOnly);
}

void AddRiprapClassGridRows(CSpreadSheetTavik& grid, int& row, const ERiprapClass& riprapClass,
                            bool readOnly) {
  AddGridTextRow(grid, row, kClassNameCaption, riprapClass.m_name, "", readOnly);
  AddGridIntRow(grid, row, kOrderCaption, &riprapClass.m_classNumber, "", readOnly, "");
  AddGridButtonRow(grid, row, "", readOnly ? kViewUpper : kEditUpper, "");
  AddGridButtonRow(grid, row, "", readOnly ? kViewLower : kEditLower, "");
  AddGridSectionRow(grid, row, "Results");
  AddRiprapClassRangeRows(grid, row, riprapClass);
}

bool ReadRiprapClassGridCell(int row, CSpreadSheetTavik& grid, ERiprapClass& riprapClass,
                             const std::vector<int>& takenOrders) {
  const std::string caption = Caption(grid, row);
  if (caption == kClassNameCaption) {
    std::string name = grid.GetItemText(row, 1);
    TextHelpers::TrimLeft(name);
    // Only the test for a blank uses the trimmed copy: a name of spaces alone is refused, while an
    // accepted name is stored as typed, leading blanks included.
    if (name.empty()) {
      RefuseCellEdit(grid, "Riprap Class Name must not be blank.");
    } else {
      riprapClass.m_name = grid.GetItemText(row, 1);
    }
  } else if (caption == kOrderCaption) {
    const auto* cell = dynamic_cast<const CGridCellIntCtrl*>(grid.GetCell(row, 1));
    int number = 0;
    if (cell != nullptr && cell->GetValue(number) &&
        AcceptTypedValue(ProfileRanges::kRiprapClassOrder, number, &grid)) {
      // The class's own order passes even if the list contains it: a class of order 3 may have 3
      // entered again, but not a 4 that is in the list.
      if (number != riprapClass.m_classNumber &&
          std::find(takenOrders.begin(), takenOrders.end(), number) != takenOrders.end()) {
        RefuseCellEdit(grid, "Riprap class order " + TextHelpers::IntToText(number) +
                                 " is held by another class; each class needs its own order.");
      } else {
        riprapClass.m_classNumber = number;
      }
    }
  }
  return false;
}

void EditRiprapClassCurve(int row, const CSpreadSheetTavik& grid, ERiprapClass& riprapClass,
                          bool readOnly, QWidget* parent) {
  const std::string button = grid.GetItemText(row, 1);
  // Points into the caller's class, so the assignment at the end changes that class directly. It
  // stays null for no longer than the choice below, which returns when neither button matches.
  XYSeries::EXYSeries* curve = nullptr;
  if (button == kViewUpper || button == kEditUpper) {
    curve = &riprapClass.m_upperLimit;
  } else if (button == kViewLower || button == kEditLower) {
    curve = &riprapClass.m_lowerLimit;
  } else {
    return;
  }
  // The view-only flag belongs to this run of the editor, never to the stored curve.
  XYSeries::EXYSeries working(*curve);
  working.SetViewOnly(readOnly);
  XYSeries::XYSeriesRules rules{&ProfileRanges::kParticleSize, &ProfileRanges::kPercentSmaller,
                                nullptr};
  const bool upper = curve == &riprapClass.m_upperLimit;
  if (!readOnly) {
    // The check holds its own copy of the class as it was when the editor opened. Each call puts
    // the edited curve into a fresh copy beside the unchanged other limit, so the two are judged
    // together and a failed try leaves nothing behind.
    rules.check = [riprapClass, upper](const XYSeries::EXYSeries& edited) {
      ERiprapClass tried = riprapClass;
      (upper ? tried.m_upperLimit : tried.m_lowerLimit) = edited;
      return tried.CurveProblem(ShowsSI());
    };
  }
  // The editor runs in either mode; read-only is tested after it, so a viewed curve is never
  // written back.
  if (EditXYSeries(working, parent, rules) && !readOnly) {
    // The units the editor showed belong to its run too: the sizes come back in inches
    // whichever it showed, and the stored curve keeps its own flag.
    working.SetConvertUnits(curve->GetConvertUnits());
    *curve = working;
  }
}

}  // namespace Profiles

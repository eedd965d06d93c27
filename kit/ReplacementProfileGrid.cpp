/*
 * Shows a culvert replacement profile as grid rows and takes an edited cell back into it. Two
 * tables tie each row's caption to a profile field and its range; filling and reading walk the
 * same tables, so a row is recognised by its caption and not by its position. The profile stays in
 * feet and inches: a typed value is checked against its range in the project's units first and
 * converted afterwards. A refused edit leaves the profile unchanged.
 */
#include "kit/ReplacementProfileGrid.h"

#include <climits>
#include <cmath>
#include <string>

#include "calcs/profiles/ProfileRanges.h"
#include "core/KorvaneProject.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"
#include "kit/GridRowHelpers.h"
#include "kit/ProfilePageGrid.h"
#include "kit/RangeRefusal.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"

namespace Profiles {
namespace {

// The heading row, the name, two depths and two sizes: 1 + 1 + 2 + 2. A row added to either table
// below needs this raised too.
constexpr int kRows = 6;

const char kProfileNameCaption[] = "Profile Name:";

// A depth or cover (ft, one decimal).
struct DepthRow {
  const char* caption;
  double EReplacementProfile::*field;
  const ValueRanges::ValueRange& range;
};
const DepthRow kDepthRows[] = {
    {"Maximum Excavation Depth:", &EReplacementProfile::m_maxExcavationDepth,
     ProfileRanges::kMaxExcavationDepth},
    {"Maximum Shallow Cover:", &EReplacementProfile::m_maxShallowCover,
     ProfileRanges::kMaxShallowCover},
};

// A pipe size (whole inches).
struct SizeRow {
  const char* caption;
  int EReplacementProfile::*field;
  const ValueRanges::ValueRange& range;
};
const SizeRow kSizeRows[] = {
    {"Maximum Small Pipe Size:", &EReplacementProfile::m_maxSmallPipeSize,
     ProfileRanges::kMaxSmallPipeSize},
    {"Minimum Manned Entry Size:", &EReplacementProfile::m_minManEntry,
     ProfileRanges::kMinMannedEntrySize},
};

// The whole inches of a typed size (in range): false for a size that is no whole number of
// inches; in SI within the half millimetre that the field shows.
bool WholeInches(double typed, bool si, int& inches) {
  // In SI a typed 914 mm is 35.984 in, which rounds to 36; the difference of 0.016 in is within
  // the slack of 0.5 mm (0.020 in), so 36 is taken. In U.S. units the slack is zero and 36.5 is
  // refused.
  const double size = si ? UnitConverter::ConvertUnits("mm", "in", typed) : typed;
  const double whole = std::round(size);
  const double slack = si ? UnitConverter::ConvertUnits("mm", "in", 0.5) : 0.0;
  // Written as a negated "within" so that a NaN is refused too. The INT_MAX test keeps the cast
  // below defined.
  if (!(std::fabs(size - whole) <= slack) || whole > static_cast<double>(INT_MAX)) {
    return false;
  }
  inches = static_cast<int>(whole);
  return true;
}

}  // namespace

void FillReplacementProfileGrid(CSpreadSheetTavik& grid, const EReplacementProfile& profile,
                                bool readOnly) {
  StartProfilePageGrid(grid, kRows);
  int row = 0;
  AddGridTextRow(grid, row, kProfileNameCaption, profile.m_name, "", readOnly);
  // The helpers leave the shown value in what they get: they get copies.
  for (const DepthRow& depth : kDepthRows) {
    double shown = profile.*depth.field;
    AddGridValueRow(grid, row, depth.caption, shown, "ft", "m", "", readOnly, 1);
  }
  for (const SizeRow& size : kSizeRows) {
    double shown = profile.*size.field;
    AddGridValueRow(grid, row, size.caption, shown, "in", "mm", "", readOnly, 0);
  }
}

bool ReadReplacementProfileGridCell(int row, int column, CSpreadSheetTavik& grid,
                                    EReplacementProfile& profile) {
  if (column != 1) {
    return false;
  }
  // The caption picks the field, compared without its leading blanks.
  std::string caption = grid.GetItemText(row, 0);
  TextHelpers::TrimLeft(caption);
  if (caption == kProfileNameCaption) {
    const std::string name = grid.GetItemText(row, 1);
    if (name.empty()) {
      return false;
    }
    profile.m_name = name;
    return true;
  }
  const auto* cell = dynamic_cast<const CGridCellFltCtrl*>(grid.GetCell(row, 1));
  double typed = 0.0;
  if (cell == nullptr || !cell->GetValue(typed)) {
    return false;
  }
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  for (const DepthRow& depth : kDepthRows) {
    if (caption == depth.caption) {
      // The range is asked in the units typed, before any conversion. Passing the grid delays the
      // message until its in-place editor has closed.
      if (!AcceptTypedValue(depth.range, typed, &grid)) {
        return false;
      }
      profile.*depth.field = si ? UnitConverter::ConvertUnits("m", "ft", typed) : typed;
      return true;
    }
  }
  for (const SizeRow& size : kSizeRows) {
    if (caption != size.caption) {
      continue;
    }
    int inches = 0;
    if (!AcceptTypedValue(size.range, typed, &grid)) {
      return false;
    }
    if (!WholeInches(typed, si, inches)) {
      RefuseCellEdit(grid, std::string(size.range.field) + " must be a whole number of inches" +
                               (si ? " (25.4 mm each)." : "."));
      return false;
    }
    // The size is tried on a copy, because the order rule needs both sizes together; the profile
    // is replaced only once the pair passes.
    EReplacementProfile edited = profile;
    edited.*size.field = inches;
    if (const std::string problem = edited.SizeOrderProblem(); !problem.empty()) {
      RefuseCellEdit(grid, problem);
      return false;
    }
    profile = edited;
    return true;
  }
  return false;
}

}  // namespace Profiles

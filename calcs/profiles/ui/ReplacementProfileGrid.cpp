/*
 * Shows a replacement profile as grid rows and takes edited cells back. Two tables pair each
 * numeric row's caption with a member pointer and a range, and both directions walk them: filling
 * adds a row per entry, reading finds the entry whose caption stands in column 0. The captions
 * therefore act as keys and must stay distinct. The profile itself holds feet and inches whatever
 * units are typed.
 */
#include "calcs/profiles/ui/ReplacementProfileGrid.h"

#include <climits>
#include <cmath>
#include <string>

#include "calcs/profiles/ProfileRanges.h"
#include "calcs/profiles/ui/ProfilePageGrid.h"
#include "core/KorvaneProject.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"
#include "kit/GridRowHelpers.h"
#include "kit/RangeRefusal.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"

namespace Profiles {
namespace {

// The header, the name, two depths and two sizes: 1 + 1 + 2 + 2 = 6. A new table entry needs this
// raised too.
constexpr int kRows = 6;

const char kNameCaption[] = "Profile Name:";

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

// The whole inches of a typed size: false for a negative size or one beyond an int.
bool WholeInches(double typed, bool si, int& inches) {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused as well.
  if (!(typed >= 0.0)) {
    return false;
  }
  // For example, 600 mm is 23.62 in, plus 0.5 is 24.12, and the floor gives 24; a typed 36.9 in
  // gives 36.
  const double size =
      si ? std::floor(UnitConverter::ConvertUnits("mm", "in", typed) + 0.5) : std::trunc(typed);
  // Checked before the cast, because converting a double outside int's range is undefined.
  if (size > static_cast<double>(INT_MAX)) {
    return false;
  }
  inches = static_cast<int>(size);
  return true;
}

}  // namespace

void FillReplacementProfileGrid(CSpreadSheetTavik& grid, const EReplacementProfile& profile,
                                bool readOnly) {
  StartProfilePageGrid(grid, kRows);
  int row = 0;
  AddGridTextRow(grid, row, kNameCaption, profile.m_name, "", readOnly);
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
  std::string caption = grid.GetItemText(row, 0);
  TextHelpers::TrimLeft(caption);
  // The name row is settled before the cast below, which accepts numeric cells only.
  if (caption == kNameCaption) {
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
      // The range check gets the value as typed, before any conversion to feet.
      if (!AcceptTypedValue(depth.range, typed, &grid)) {
        return false;
      }
      // In SI a typed 3 m is stored as about 9.84 ft.
      profile.*depth.field = si ? UnitConverter::ConvertUnits("m", "ft", typed) : typed;
      return true;
    }
  }
  for (const SizeRow& size : kSizeRows) {
    int inches = 0;
    // The caption is compared first, so the range check runs only for the edited row. A refused
    // size leaves the field untouched and ends in the false below.
    if (caption == size.caption && AcceptTypedValue(size.range, typed, &grid) &&
        WholeInches(typed, si, inches)) {
      profile.*size.field = inches;
      return true;
    }
  }
  return false;
}

}  // namespace Profiles

// The layout that a riprap structure recommends, each value declared once for the grid's row
// under its layout heading and the report's line under "Layout Recommendations": layer
// thicknesses (held in inches), extents and elevations (held in ft), under the paper's words.
#pragma once

#include "calcs/protection/RiprapAbutment.h"
#include "calcs/protection/RiprapBaseCalcs.h"
#include "calcs/protection/RiprapBottomlessCulvert.h"
#include "calcs/protection/RiprapCulvertApron.h"
#include "calcs/protection/RiprapPier.h"
#include "calcs/protection/RiprapResults.h"
#include "calcs/protection/RiprapWaveAttack.h"
#include "core/DisplayUnit.h"
#include "core/ResultField.h"

namespace RiprapCalcs {

// The revetment's, the abutment's and the spur's layer.
inline constexpr StructureResult kMinThicknessResult = RiprapResult<ERiprapBaseCalcs>(
    "Minimum Riprap Thickness", [](const ERiprapBaseCalcs& s) { return s.GetMinThickness(); },
    DisplayUnits::kSmallLength);

// The blanket around a pier as ERiprapPier::ComputeData leaves it. The lambdas capture nothing and
// read the pier passed in, so a row follows the latest compute and shows zeros after refused
// input, when ClearResults has reset all three values.
struct PierLayout {
  using Result = KeywordCards::ResultField<ERiprapPier>;
  // The largest of three depths in inches: a class D50 of 12 in, 4 ft of scour and 1 ft of bed
  // forms give max(36, 48, 12) = 48, so the scour governs.
  static constexpr Result kDepthBelowStreambed = RiprapResult<ERiprapPier>(
      "Depth of Riprap below Streambed", [](const ERiprapPier& p) { return p.GetLayerThickness(); },
      DisplayUnits::kSmallLength);
  // Twice the pier width unless a larger extent is entered: a 6-ft pier gives 12 ft, or 15 ft when
  // 15 is typed. This is the computed extent, not the entry that kEnteredExtentInput holds.
  static constexpr Result kRiprapExtent = RiprapResult<ERiprapPier>(
      "Minimum Riprap Extent", [](const ERiprapPier& p) { return p.GetRiprapExtent(); },
      DisplayUnits::kLength);
  // Two thirds of the riprap extent, so it grows with an entered extent too: 12 ft gives 8 ft, 15
  // ft gives 10 ft.
  static constexpr Result kFilterExtent = RiprapResult<ERiprapPier>(
      "Filter Placement Extent", [](const ERiprapPier& p) { return p.GetFilterExtent(); },
      DisplayUnits::kLength);
};

// Holds extents only: the layer's thickness comes from kMinThicknessResult, declared on the base
// class because other structures share it.
struct AbutmentLayout {
  using Result = KeywordCards::ResultField<ERiprapAbutment>;
  static constexpr Result kToeApronExtent = RiprapResult<ERiprapAbutment>(
      "Minimum Horizontal Extent of the Toe Apron from the Abutment Toe",
      [](const ERiprapAbutment& a) { return a.GetToeApronExtent(); }, DisplayUnits::kLength);
  // The adjacent literals join into one caption; the space after "Approach" keeps its last two
  // words apart.
  static constexpr Result kWrapAroundExtent = RiprapResult<ERiprapAbutment>(
      "Minimum Extent of \"Wrap Around\" beyond the Abutment Radius, along the Approach "
      "Embankment",
      [](const ERiprapAbutment& a) { return a.GetWrapAroundExtent(); }, DisplayUnits::kLength);
};

struct ApronLayout {
  using Result = KeywordCards::ResultField<ERiprapCulvertApron>;
  static constexpr Result kLength = RiprapResult<ERiprapCulvertApron>(
      "Apron Length", [](const ERiprapCulvertApron& a) { return a.GetApronLength(); },
      DisplayUnits::kLength);
  // A length in ft, unlike the layer thicknesses of the other structures. The unit must match what
  // the getter holds: taking inches for feet would put the shown value off by a factor of 12.
  static constexpr Result kDepth = RiprapResult<ERiprapCulvertApron>(
      "Apron Depth", [](const ERiprapCulvertApron& a) { return a.GetApronDepth(); },
      DisplayUnits::kLength);
  static constexpr Result kWidth = RiprapResult<ERiprapCulvertApron>(
      "Apron Width (at end)", [](const ERiprapCulvertApron& a) { return a.GetApronWidth(); },
      DisplayUnits::kLength);
};

// Two stored units meet here, so check the getter's unit before adding or moving a row.
struct OpenBottomLayout {
  using Result = KeywordCards::ResultField<ERiprapBottomlessCulvert>;
  static constexpr Result kUpstreamLength = RiprapResult<ERiprapBottomlessCulvert>(
      "Length to Extend the Riprap past the upstream wingwalls",
      [](const ERiprapBottomlessCulvert& c) { return c.GetUpstreamLength(); },
      DisplayUnits::kLength);
  static constexpr Result kDownstreamLength = RiprapResult<ERiprapBottomlessCulvert>(
      "Length to Extend the Riprap past the downstream wingwalls",
      [](const ERiprapBottomlessCulvert& c) { return c.GetDownstreamLength(); },
      DisplayUnits::kLength);
  static constexpr Result kThicknessAboveFooting = RiprapResult<ERiprapBottomlessCulvert>(
      "Riprap Thickness above footing",
      [](const ERiprapBottomlessCulvert& c) { return c.GetThicknessAboveFooting(); },
      DisplayUnits::kSmallLength);
  // Carries the same unit as ElevationRange gives the entered elevations, so the footing can be
  // compared directly with the invert.
  static constexpr Result kFootingElevation = RiprapResult<ERiprapBottomlessCulvert>(
      "Elevation of the Top of the Culvert Footing",
      [](const ERiprapBottomlessCulvert& c) { return c.GetFootingTopElevation(); },
      DisplayUnits::kLength);
  static constexpr Result kTotalThickness = RiprapResult<ERiprapBottomlessCulvert>(
      "Total Riprap Layer Thickness",
      [](const ERiprapBottomlessCulvert& c) { return c.GetTotalThickness(); },
      DisplayUnits::kSmallLength);
  static constexpr Result kTopWidth = RiprapResult<ERiprapBottomlessCulvert>(
      "Top Width of the Riprap", [](const ERiprapBottomlessCulvert& c) { return c.GetTopWidth(); },
      DisplayUnits::kSmallLength);
  static constexpr Result kExtentFromWalls = RiprapResult<ERiprapBottomlessCulvert>(
      "Distance Riprap Extends from Culvert Walls and Wing Walls",
      [](const ERiprapBottomlessCulvert& c) { return c.GetExtentFromWalls(); },
      DisplayUnits::kSmallLength);
};

struct WaveAttackLayout {
  using Result = KeywordCards::ResultField<ERiprapWaveAttack>;
  static constexpr Result kRunup = RiprapResult<ERiprapWaveAttack>(
      "Wave Runup", [](const ERiprapWaveAttack& w) { return w.GetRunup(); }, DisplayUnits::kLength);
  static constexpr Result kProtectionHeight = RiprapResult<ERiprapWaveAttack>(
      "Vertical Height of Riprap above the Toe of Slope",
      [](const ERiprapWaveAttack& w) { return w.GetProtectionHeight(); }, DisplayUnits::kLength);
  // Reads GetMinThickness, as kMinThicknessResult does, but under a caption of its own and typed
  // on the wave attack class, so that it shares the Result type of the two rows above.
  static constexpr Result kProtectionThickness = RiprapResult<ERiprapWaveAttack>(
      "Thickness of Riprap Protection",
      [](const ERiprapWaveAttack& w) { return w.GetMinThickness(); }, DisplayUnits::kSmallLength);
};

}  // namespace RiprapCalcs

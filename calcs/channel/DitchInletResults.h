// The results of a drop inlet, each declared once: the label its results row and its report
// line carry, the value it reads, its unit and decimals. The paper prints every result with
// four decimals under these labels, and the dialog's results table shows them so.
#pragma once

#include "calcs/channel/DitchInletCalcs.h"
#include "core/DisplayUnit.h"
#include "core/ResultField.h"
#include "core/ResultRow.h"

namespace DitchInletCalcs {

using DitchResult = KeywordCards::ResultField<EDitchInletCalcs>;

// The labels of the ditch's shape read from a cross section, and of the cross slope that the
// side flow of a grate narrower than the ditch's bottom takes (ft/ft, the same in m/m).
inline constexpr const char* kBottomWidthRead = "Bottom Width Read from Cross Section";
inline constexpr const char* kLeftSlopeRead = "Left Side Slope Read from Cross Section (H:V)";
inline constexpr const char* kRightSlopeRead = "Right Side Slope Read from Cross Section (H:V)";
inline constexpr const char* kBottomCrossSlopeTaken =
    "Cross Slope Sx Taken (grate narrower than bottom; side slopes not used)";

struct DitchInletResults {
  using Inlet = EDitchInletCalcs;
  static constexpr DisplayUnit kLength = DisplayUnits::kLength;

  // In a sag, or with the block computed.
  static constexpr DitchResult kPerimeter{"Perimeter",
                                          [](const Inlet& i) { return i.GetPerimeter(); }, kLength};
  static constexpr DitchResult kEffectivePerimeter{
      "Effective Perimeter", [](const Inlet& i) { return i.GetEffPerimeter(); }, kLength};
  static constexpr DitchResult kArea{"Area", [](const Inlet& i) { return i.GetFlowAreaOnSag(); },
                                     ZovCalcs::ResultUnits::kArea};
  static constexpr DitchResult kEffectiveArea{
      "Effective Area", [](const Inlet& i) { return i.GetEffFlowAreaOnSag(); },
      ZovCalcs::ResultUnits::kArea};
  static constexpr DitchResult kGrateDepth{"Depth at Center of Grate",
                                           [](const Inlet& i) { return i.GetComputedGrateDepth(); },
                                           kLength};
  static constexpr DitchResult kTopWidthAtSag{
      "Computed Top Width at Sag", [](const Inlet& i) { return i.GetComputedTopWidth(); }, kLength};
  static constexpr DitchResult kTopWidthAtGrate{
      "Computed Top Width at Center of Grate",
      [](const Inlet& i) { return i.GetComputedTopWidth(); }, kLength};
  // With the block computed on grade.
  static constexpr DitchResult kVelocityHead{
      "Computed Velocity Head of Approach Flow",
      [](const Inlet& i) { return i.GetComputedVelocityHead(); }, kLength};
  static constexpr DitchResult kDepthAtBlock{
      "Computed Depth at Block", [](const Inlet& i) { return i.GetComputedDepthAtBlock(); },
      kLength};
  static constexpr DitchResult kSpecificEnergy{
      "Computed Specific Energy", [](const Inlet& i) { return i.GetComputedSpecificEnergy(); },
      kLength};
  static constexpr DitchResult kBlockHeight{
      "Minimum Block Height", [](const Inlet& i) { return i.GetComputedBlockHeight(); }, kLength};
  // On grade.
  static constexpr DitchResult kInterceptedFlow{
      "Intercepted flow", [](const Inlet& i) { return i.GetInterceptedFlow(); },
      DisplayUnits::kFlow};
  static constexpr DitchResult kBypassFlow{
      "Bypass flow", [](const Inlet& i) { return i.GetBypassFlow(); }, DisplayUnits::kFlow};
  static constexpr DitchResult kApproachVelocity{
      "Approach Velocity", [](const Inlet& i) { return i.GetChannelVelocity(); },
      DisplayUnits::kVelocity};
  static constexpr DitchResult kSplashOverVelocity{
      "Splash-over Velocity", [](const Inlet& i) { return i.GetSplashOverVelocity(); },
      DisplayUnits::kVelocity};
  // The ditch's shape read from a cross section, and the cross slope of a grate narrower than
  // the bottom.
  static constexpr DitchResult kBottomWidth{
      kBottomWidthRead, [](const Inlet& i) { return i.DitchShape().bottomWidth; }, kLength};
  static constexpr DitchResult kLeftSlope{kLeftSlopeRead,
                                          [](const Inlet& i) { return i.DitchShape().leftSlope; }};
  static constexpr DitchResult kRightSlope{
      kRightSlopeRead, [](const Inlet& i) { return i.DitchShape().rightSlope; }};
  static constexpr DitchResult kCrossSlopeTaken{
      kBottomCrossSlopeTaken, [](const Inlet&) { return kBottomCrossSlope; }, DisplayUnits::kSlope};
  // In every case.
  static constexpr DitchResult kEfficiency{"Efficiency",
                                           [](const Inlet& i) { return i.GetEfficiency(); }};
};

}  // namespace DitchInletCalcs

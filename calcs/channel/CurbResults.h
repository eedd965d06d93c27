// The results of a curb and gutter analysis, each declared once: the label its dialog row (a
// gutter result's box, an inlet result's row of the results table) and its report line carry,
// the value it reads, its unit and decimals. The paper prints every result with four decimals
// under these labels, and the dialog shows them so.
#pragma once

#include "calcs/channel/CurbCalcs.h"
#include "calcs/channel/CurbInputs.h"
#include "core/DisplayUnit.h"
#include "core/ResultField.h"
#include "core/ResultRow.h"

namespace CurbCalcs {

using CurbResult = KeywordCards::ResultField<ECurbCalcs>;

struct CurbResults {
  using Curb = ECurbCalcs;
  static constexpr DisplayUnit kLength = DisplayUnits::kLength;
  // The paper's unit of an area.
  static constexpr DisplayUnit kArea = ZovCalcs::ResultUnits::kArea;
  // The gutter depression and the depth at the curb.
  static constexpr DisplayUnit kDepth = DisplayUnits::kSmallLength;

  // The gutter: the computed one of flow and spread, named as its input, then what the
  // spread gives.
  static constexpr CurbResult kFlow{CurbInputs::kFlow.label,
                                    [](const Curb& c) { return c.GetFlow(); }, DisplayUnits::kFlow};
  static constexpr CurbResult kSpread{CurbInputs::kSpread.label,
                                      [](const Curb& c) { return c.GetSpreadWidth(); }, kLength};
  static constexpr CurbResult kGutterDepression{
      "Gutter Depression", [](const Curb& c) { return c.GetGutterDepression(); }, kDepth};
  static constexpr CurbResult kFlowArea{"Area of Flow",
                                        [](const Curb& c) { return c.GetFlowArea(); }, kArea};
  static constexpr CurbResult kESubO{"Eo (Gutter Flow to Total Flow)",
                                     [](const Curb& c) { return c.GetESubO(); }};
  static constexpr CurbResult kCurbDepth{"Gutter Depth at Curb",
                                         [](const Curb& c) { return c.GetCurbDepth(); }, kDepth};

  // An inlet on grade; Eo' of a grate in a gutter of its own cross-slope, the splash-over
  // velocity of a grate.
  static constexpr CurbResult kInletEo{"Eo'", [](const Curb& c) { return c.GetInletEo(); }};
  static constexpr CurbResult kInterceptedFlow{"Intercepted Flow",
                                               [](const Curb& c) { return c.GetInterceptedFlow(); },
                                               DisplayUnits::kFlow};
  static constexpr CurbResult kBypassFlow{
      "Bypass Flow", [](const Curb& c) { return c.GetBypassFlow(); }, DisplayUnits::kFlow};
  static constexpr CurbResult kApproachVelocity{
      "Approach Velocity", [](const Curb& c) { return c.GetVelocity(); }, DisplayUnits::kVelocity};
  static constexpr CurbResult kSplashOverVelocity{
      "Splash-over Velocity", [](const Curb& c) { return c.GetSplashOverVelocity(); },
      DisplayUnits::kVelocity};

  // An inlet in a sag.
  static constexpr CurbResult kPerimeter{"Perimeter",
                                         [](const Curb& c) { return c.GetPerimeter(); }, kLength};
  static constexpr CurbResult kEffectivePerimeter{
      "Effective Perimeter", [](const Curb& c) { return c.GetEffPerimeter(); }, kLength};
  static constexpr CurbResult kOpeningArea{"Area", [](const Curb& c) { return c.GetOpeningArea(); },
                                           kArea};
  static constexpr CurbResult kEffectiveArea{
      "Effective Area", [](const Curb& c) { return c.GetEffOpeningArea(); }, kArea};
  // The depth where it stands: at the centre of a grate (grate, equal-length combination),
  // else at the curb face, or above the normal cross-slope upstream of the local depression
  // for the weir flow of a depressed opening.
  static constexpr CurbResult kDepthAtGrateCentre{
      "Depth at center of grate", [](const Curb& c) { return c.GetComputedGrateDepth(); }, kLength};
  static constexpr CurbResult kDepthAtCurbFace{
      "Depth at curb face", [](const Curb& c) { return c.GetComputedGrateDepth(); }, kLength};
  static constexpr CurbResult kDepthUpstreamOfDepression{
      "Depth at curb face (upstream of local depression)",
      [](const Curb& c) { return c.GetComputedGrateDepth(); }, kLength};
  static constexpr CurbResult kSagSpread{"Computed Width of Spread at Sag",
                                         [](const Curb& c) { return c.GetSagSpreadWidth(); },
                                         kLength};

  // On grade and in a sag.
  static constexpr CurbResult kEfficiency{"Efficiency",
                                          [](const Curb& c) { return c.GetEfficiency(); }};
};

}  // namespace CurbCalcs

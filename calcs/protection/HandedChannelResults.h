// The channel a riprap structure was handed, as its grid's "Channel Parameters" rows and its
// paper's lines both say it: each value declared once, at the riprap decimals, so that a small
// value (a slope of 0.0005) keeps its two significant digits in both.
#pragma once

#include "calcs/protection/ChannelHandover.h"
#include "calcs/protection/RiprapResults.h"
#include "calcs/protection/RiprapUnits.h"

namespace RiprapCalcs {

struct HandedChannelResults {
  using Channel = ProtectionCalcs::EChannelHandover;
  using Result = KeywordCards::ResultField<Channel>;

  static constexpr Result kFlow = RiprapResult<Channel>(
      "Design Flow", [](const Channel& c) { return c.m_flow; }, RiprapUnits::kFlow);
  static constexpr Result kDepth = RiprapResult<Channel>(
      "Channel Depth", [](const Channel& c) { return c.m_depth; }, RiprapUnits::kLength);
  static constexpr Result kSlope = RiprapResult<Channel>(
      "Slope", [](const Channel& c) { return c.m_slope; }, RiprapUnits::kSlope);
  // Where the section has a bottom.
  static constexpr Result kBottomWidth = RiprapResult<Channel>(
      "Bottom Width", [](const Channel& c) { return c.m_bottomWidth; }, RiprapUnits::kLength);
  // Of a trapezoid, where the structure shows them, said as the channel's own rows say them.
  static constexpr Result kSideSlope1 = RiprapResult<Channel>(
      "Side Slope 1", [](const Channel& c) { return c.m_sideSlope1; }, DisplayUnits::kSideSlope);
  static constexpr Result kSideSlope2 = RiprapResult<Channel>(
      "Side Slope 2", [](const Channel& c) { return c.m_sideSlope2; }, DisplayUnits::kSideSlope);
  static constexpr Result kArea = RiprapResult<Channel>(
      "Area", [](const Channel& c) { return c.m_area; }, RiprapUnits::kArea);
  static constexpr Result kTopWidth = RiprapResult<Channel>(
      "Top Width", [](const Channel& c) { return c.m_topWidth; }, RiprapUnits::kLength);
  static constexpr Result kWettedPerimeter = RiprapResult<Channel>(
      "Wetted Perimeter", [](const Channel& c) { return c.m_wettedPerimeter; },
      RiprapUnits::kLength);
  static constexpr Result kHydraulicRadius = RiprapResult<Channel>(
      "Hydraulic Radius", [](const Channel& c) { return c.m_hydraulicRadius; },
      RiprapUnits::kLength);
};

// The rows and lines after the dimensions, in their order.
inline constexpr const HandedChannelResults::Result* kHandedChannelFlowResults[] = {
    &HandedChannelResults::kArea, &HandedChannelResults::kTopWidth,
    &HandedChannelResults::kWettedPerimeter, &HandedChannelResults::kHydraulicRadius};

}  // namespace RiprapCalcs

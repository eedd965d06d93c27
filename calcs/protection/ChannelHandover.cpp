/*
 * Reduces a channel's stored dimensions to those its shape has and holds the calculator's figures
 * for a protection structure, unconverted and unchecked. The two setters fill separate fields, so
 * a full handover needs both calls; a field that neither has set stays 0.
 */
#include "calcs/protection/ChannelHandover.h"

#include "calcs/channel/ChannelCalcs.h"

namespace ProtectionCalcs {

// The type alone decides which fields count. A rectangle 4 ft wide that still holds side slopes of
// 2 from an earlier trapezoid gives {4, 0, 0, false}; a triangle gives width 0 and its own slopes.
SectionDimensions SectionDimensionsOf(const ChannelCalcs::EChannelCalcs& channel) {
  const int type = channel.GetChannelType();
  const bool sloped = type == ChannelCalcs::TRAPEZOIDAL || type == ChannelCalcs::TRIANGULAR;
  const bool bottom = HasBottomWidth(type);
  return {bottom ? channel.GetChannelWidth() : 0.0, sloped ? channel.GetSideSlope1() : 0.0,
          sloped ? channel.GetSideSlope2() : 0.0, sloped};
}

bool HasBottomWidth(int channelType) {
  return channelType == ChannelCalcs::TRAPEZOIDAL || channelType == ChannelCalcs::RECTANGULAR ||
         channelType == ChannelCalcs::BOX;
}

void EChannelHandover::SetChannelInput(const double& bottomWidth, const double& sideSlope1,
                                       const double& sideSlope2, const double& slope,
                                       const double& depth, const double& flow,
                                       const bool& trapezoidal) {
  m_bottomWidth = bottomWidth;
  m_sideSlope1 = sideSlope1;
  m_sideSlope2 = sideSlope2;
  m_slope = slope;
  m_depth = depth;
  m_flow = flow;
  m_trapezoidal = trapezoidal;
}

void EChannelHandover::SetChannelHydraulics(const double& topWidth, const double& wettedPerimeter,
                                            const double& hydraulicRadius, const double& velocity,
                                            const double& area) {
  m_topWidth = topWidth;
  m_wettedPerimeter = wettedPerimeter;
  m_hydraulicRadius = hydraulicRadius;
  m_velocity = velocity;
  m_area = area;
}

}  // namespace ProtectionCalcs

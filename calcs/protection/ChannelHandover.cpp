#include "calcs/protection/ChannelHandover.h"

namespace ProtectionCalcs {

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

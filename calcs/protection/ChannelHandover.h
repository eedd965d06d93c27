// The channel that the channel calculator hands to a lining or a riprap structure: its
// cross-section and the hydraulics of its flow. U.S. customary units: ft, ft/s, cfs, ft².
#pragma once

namespace ChannelCalcs {
class EChannelCalcs;
}

namespace ProtectionCalcs {

// The bottom width (ft) and side slopes (H:V) of a channel's section, 0 where its shape
// has none: the fields of another shape hold what an earlier shape left. sloped for a
// trapezoid or a triangle.
struct SectionDimensions {
  double bottomWidth = 0.0;
  double sideSlope1 = 0.0;
  double sideSlope2 = 0.0;
  bool sloped = false;
};
SectionDimensions SectionDimensionsOf(const ChannelCalcs::EChannelCalcs& channel);
// Whether a section of the channel type (`ChannelCalcs::ChannelType`) has a bottom width.
bool HasBottomWidth(int channelType);

class EChannelHandover {
 public:
  // Slope in ft/ft, side slopes H:V; trapezoidal false for a triangular section.
  void SetChannelInput(const double& bottomWidth, const double& sideSlope1,
                       const double& sideSlope2, const double& slope, const double& depth,
                       const double& flow, const bool& trapezoidal);
  void SetChannelHydraulics(const double& topWidth, const double& wettedPerimeter,
                            const double& hydraulicRadius, const double& velocity,
                            const double& area);

  double m_velocity = 0.0;
  double m_flow = 0.0;
  double m_area = 0.0;
  double m_topWidth = 0.0;
  double m_wettedPerimeter = 0.0;
  double m_hydraulicRadius = 0.0;
  double m_slope = 0.0;
  double m_bottomWidth = 0.0;
  double m_sideSlope1 = 0.0;
  double m_sideSlope2 = 0.0;
  double m_depth = 0.0;
  bool m_trapezoidal = false;
};

}  // namespace ProtectionCalcs

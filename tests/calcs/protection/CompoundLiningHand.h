// A lining on a compound cross section worked by hand, which the lining tests share: HEC-15's
// relations over the ground line (grass, 0.333 ft in good condition: n = 0.213 Cn
// (gamma R S)^-0.4; riprap: Bathurst from a mean depth of 0.3 D50 up to 1.5 D50, Blodgett
// above), the flow they carry, and the lining analysis made of a design.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "tests/common/CompoundSectionHand.h"

namespace CompoundLiningHand {

using CompoundSectionHand::GroundLine;
using CompoundSectionHand::Wet;
using CompoundSectionHand::WetAt;

inline constexpr double kUnitWeight = 62.4;  // lb/ft^3

enum Lining { kGrass, kRiprap };

// One design: a ground line lined with grass (0.333 ft, good condition) or riprap (of a D50),
// at a slope, carrying a flow.
struct Design {
  const GroundLine* ground;
  Lining lining;
  double d50;    // ft
  double slope;  // ft/ft
  double flow;   // cfs
};

// A ground line lined at a slope: the designs of a sweep of flows over it.
struct LinedSection {
  const GroundLine* ground;
  Lining lining;
  double d50;    // ft
  double slope;  // ft/ft
};

// Which relation gives the n at y: -1 where none holds (riprap below a mean depth of 0.3
// D50), 0 for grass or Bathurst's, 1 for Blodgett's.
inline int RelationAt(const Design& design, double y) {
  if (design.lining == kGrass)
    return 0;
  const Wet wet = WetAt(*design.ground, y);
  const double relative = wet.area / wet.topWidth / design.d50;
  if (relative < 0.3)
    return -1;
  return relative > 1.5 ? 1 : 0;
}

// The flow (cfs) that Manning's equation carries at y with the relation's n, the lining
// carrying q (cfs).
inline double FlowWith(const Design& design, int relation, double y, double q) {
  const Wet wet = WetAt(*design.ground, y);
  const double r = wet.area / wet.perimeter;
  const double s = design.slope;
  double n = 0.0;
  if (design.lining == kGrass) {
    const double cn = 0.237 * std::pow(9.0, 0.1) * std::pow(0.333, 0.528);
    n = 0.213 * cn * std::pow(kUnitWeight * r * s, -0.4);
  } else {
    const double da = wet.area / wet.topWidth;
    const double t = wet.topWidth;
    if (relation == 1) {
      n = 0.262 * std::pow(da, 1.0 / 6.0) / (2.25 + 5.23 * std::log10(da / design.d50));
    } else {
      const double d50 = design.d50;
      const double froude = q / wet.area / std::sqrt(32.2 * da);
      const double b = 1.14 * std::pow(d50 / t, 0.453) * std::pow(da / d50, 0.814);
      const double fFroude = std::pow(0.28 * froude / b, std::log10(0.755 / b));
      const double fReg =
          13.434 * std::pow(t / d50, 0.492) * std::pow(b, 1.025 * std::pow(t / d50, 0.118));
      const double fCg = std::pow(t / da, -b);
      n = 1.49 * std::pow(da, 1.0 / 6.0) / (std::sqrt(32.2) * fFroude * fReg * fCg);
    }
  }
  return 1.486 / n * wet.area * std::pow(r, 2.0 / 3.0) * std::sqrt(s);
}

// The flow (cfs) that the lining carries with the water at y: a fixed point, since
// Bathurst's n depends on the flow (its Froude number's exponent is under 1).
inline double FlowCarriedAt(const Design& design, double y) {
  double q = 1.0;
  for (int i = 0; i < 100; ++i)
    q = FlowWith(design, RelationAt(design, y), y, q);
  return q;
}

// The n (by Manning's equation) with which the section carries the design flow at y (ft).
inline double HandN(const Design& design, double y) {
  const Wet wet = WetAt(*design.ground, y);
  return 1.486 * wet.area * std::pow(wet.area / wet.perimeter, 2.0 / 3.0) *
         std::sqrt(design.slope) / design.flow;
}

inline void MakeDesign(LiningCalcs::ELiningCalcs& calc, const Design& design) {
  ChannelCalcs::EChannelCalcs& channel = calc.OwnChannel();
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  channel.SetLongSlope(design.slope);
  channel.SetFlow(design.flow);
  channel.SetManningsN(0.035);
  ChannelCalcs::EIrregularChannelData& section = channel.GetCrossSection();
  section.ResizeLists(static_cast<int>(design.ground->stations.size()));
  section.stations = design.ground->stations;
  section.elevations = design.ground->elevations;
  section.mannings.assign(design.ground->stations.size(), 0.035);
  section.slope = design.slope;
  calc.SetLiningType(design.lining == kGrass ? LiningCalcs::VEGETATION : LiningCalcs::RIPRAP);
  calc.Riprap().m_d50 = design.d50;
}

// The computed lining takes the deepest of the hand depths (ft, shallowest first) within 1e-6
// of itself and names every shallower one alike.
inline void ExpectHandDepths(LiningCalcs::ELiningCalcs& calc, const std::vector<double>& hand) {
  ASSERT_FALSE(hand.empty());
  EXPECT_NEAR(calc.GetLiningDepth(), hand.back(), 1e-6 * hand.back());
  const std::vector<double>& shallower = calc.GetShallowerDepths();
  EXPECT_EQ(shallower.size() + 1, hand.size());
  for (std::size_t i = 0; i < shallower.size() && i + 1 < hand.size(); ++i)
    EXPECT_NEAR(shallower[i], hand[i], 1e-6 * hand[i]);
}

}  // namespace CompoundLiningHand

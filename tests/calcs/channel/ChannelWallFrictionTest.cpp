// Above a cross section's ends the channel assumes vertical walls; each takes the n of the
// segment it stands on and counts its length in the perimeter of that segment's group of equal
// n, so that its friction counts whatever n the other segments have. Checked against Lotter's
// composite n worked here, n = A R^(2/3) / sum(A_g R_g^(2/3) / n_g) over the groups of
// consecutive segments (walls included) of equal n, at 1.2 and 3 times the section's height,
// from the depth and from the flow; and the depth is continuous in every segment's n about
// an n the others share.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"

namespace {

using ChannelCalcs::EChannelCalcs;

constexpr double kSlope = 0.01;

struct NSection {
  const char* name;
  std::vector<double> stations;    // ft
  std::vector<double> elevations;  // ft, the lowest at 0, both ends at the top
  std::vector<double> n;           // of each segment
};

// A V 10 ft high, n 0.03 on the left and 0.05 on the right; benches each side of a main
// channel, the banks at 0.05, the benches at 0.035 and the main channel at 0.025.
const NSection kSections[] = {
    {"V", {0, 10, 20}, {10, 0, 10}, {0.03, 0.05}},
    {"Benches",
     {0, 6, 26, 29, 33, 36, 56, 62},
     {3, 1, 1, 0, 0, 1, 1, 3},
     {0.05, 0.035, 0.025, 0.025, 0.025, 0.035, 0.05}},
};

// Manning's flow (cfs) by Lotter's composite n at a depth y (ft) above the section's top,
// where every segment lies wet under the water and the walls stand y - top high on the ends.
double HandFlow(const NSection& s, double y) {
  struct Piece {
    double area, length, n;
  };
  const double top = s.elevations.front();
  std::vector<Piece> pieces{{0.0, y - top, s.n.front()}};
  for (std::size_t i = 0; i + 1 < s.stations.size(); ++i) {
    const double width = s.stations[i + 1] - s.stations[i];
    pieces.push_back({width * (y - (s.elevations[i] + s.elevations[i + 1]) / 2.0),
                      std::hypot(width, s.elevations[i + 1] - s.elevations[i]), s.n[i]});
  }
  pieces.push_back({0.0, y - top, s.n.back()});
  double area = 0.0;
  double perimeter = 0.0;
  double sum = 0.0;
  for (std::size_t first = 0; first < pieces.size();) {
    double groupArea = 0.0;
    double groupPerimeter = 0.0;
    std::size_t next = first;
    for (; next < pieces.size() && pieces[next].n == pieces[first].n; ++next) {
      groupArea += pieces[next].area;
      groupPerimeter += pieces[next].length;
    }
    sum += groupArea * std::pow(groupArea / groupPerimeter, 2.0 / 3.0) / pieces[first].n;
    area += groupArea;
    perimeter += groupPerimeter;
    first = next;
  }
  const double n = area * std::pow(area / perimeter, 2.0 / 3.0) / sum;
  return 1.486 / n * area * std::pow(area / perimeter, 2.0 / 3.0) * std::sqrt(kSlope);
}

EChannelCalcs ChannelOf(const NSection& s) {
  EChannelCalcs channel;
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  channel.SetLongSlope(kSlope);
  channel.SetManningsN(0.035);
  ChannelCalcs::EIrregularChannelData& section = channel.GetCrossSection();
  section.ResizeLists(static_cast<int>(s.stations.size()));
  section.stations = s.stations;
  section.elevations = s.elevations;
  section.mannings = s.n;
  section.mannings.push_back(0.0);
  section.slope = kSlope;
  return channel;
}

double FlowAtDepth(const NSection& s, double depth) {
  EChannelCalcs channel = ChannelOf(s);
  channel.SetSolveForIndex(0);
  channel.SetChannelDepth(depth);
  EXPECT_TRUE(channel.Calculate(true));
  return channel.GetFlow();
}

double DepthOfFlow(const NSection& s, double flow) {
  EChannelCalcs channel = ChannelOf(s);
  channel.SetSolveForIndex(1);
  channel.SetFlow(flow);
  EXPECT_TRUE(channel.Calculate(true));
  return channel.GetChannelDepth();
}

class ChannelWallFrictionTest : public ::testing::TestWithParam<NSection> {};

// At 1.2 and 3 times the height: the flow at the depth and the depth of that flow.
TEST_P(ChannelWallFrictionTest, WallsCarryTheFrictionOfTheirEnds) {
  const NSection& s = GetParam();
  const double height = s.elevations.front();
  for (const double times : {1.2, 3.0}) {
    const double depth = times * height;
    SCOPED_TRACE(std::to_string(depth) + " ft");
    const double hand = HandFlow(s, depth);
    EXPECT_NEAR(FlowAtDepth(s, depth), hand, 1e-9 * hand);
    EXPECT_NEAR(DepthOfFlow(s, hand), depth, 1e-5 * depth);
  }
}

// Each segment's n a relative 1e-7 either side of the n of one of its neighbours, and equal to
// it, so that it stands beside that neighbour's group or joins it: the flow at 1.2 and 3 times
// the height follows the hand in each, and the depth of a flow is the same either side.
TEST_P(ChannelWallFrictionTest, TheDepthIsContinuousInEveryNAboutANeighboursN) {
  const NSection& base = GetParam();
  const double height = base.elevations.front();
  for (std::size_t segment = 0; segment < base.n.size(); ++segment) {
    const double neighbour = base.n[segment == 0 ? 1 : segment - 1];
    for (const double times : {1.2, 3.0}) {
      const double depth = times * height;
      SCOPED_TRACE("segment " + std::to_string(segment) + ", " + std::to_string(depth) + " ft");
      NSection below = base;
      NSection merged = base;
      NSection above = base;
      below.n[segment] = neighbour * (1.0 - 1e-7);
      merged.n[segment] = neighbour;
      above.n[segment] = neighbour * (1.0 + 1e-7);
      for (const NSection* s : {&below, &merged, &above}) {
        const double hand = HandFlow(*s, depth);
        EXPECT_NEAR(FlowAtDepth(*s, depth), hand, 1e-9 * hand);
      }
      const double flow = HandFlow(below, depth);
      EXPECT_NEAR(DepthOfFlow(above, flow), DepthOfFlow(below, flow), 1e-5 * depth);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sections, ChannelWallFrictionTest, ::testing::ValuesIn(kSections),
                         [](const ::testing::TestParamInfo<NSection>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

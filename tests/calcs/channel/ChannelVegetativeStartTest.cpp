// A grass lining's n goes with the hydraulic radius, and so with the depth: whatever n or
// depth a channel held before (a fresh one, one that last carried a far larger or smaller
// flow, one given its depth and then its flow), it settles on the one depth and n that
// Manning's equation with the grass relation gives, solved here by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using TestSupport::MessageCollector;

namespace {

constexpr double kK = 1.486;  // Manning factor, U.S. customary

struct GrassChannel {
  const char* name;
  int type;
  double width, side1, side2, diameter, slope;
  int lining;
  double a;  // the class's constant of n = R^(1/6) / (a + 19.97·log10(R^1.4·S^0.4))
  double flow;
};

std::ostream& operator<<(std::ostream& out, const GrassChannel& c) {
  return out << c.name;
}

struct Wetted {
  double area, perimeter;
};

// Area and wetted perimeter at depth y, from the shape's geometry alone.
Wetted WettedAt(const GrassChannel& c, double y) {
  if (c.type == ChannelCalcs::CIRCULAR) {
    const double theta = 2.0 * std::acos(1.0 - 2.0 * y / c.diameter);
    return {c.diameter * c.diameter / 8.0 * (theta - std::sin(theta)), theta * c.diameter / 2.0};
  }
  const double sides = c.type == ChannelCalcs::RECTANGULAR ? 2.0
                                                           : std::sqrt(1.0 + c.side1 * c.side1) +
                                                                 std::sqrt(1.0 + c.side2 * c.side2);
  return {c.width * y + (c.side1 + c.side2) / 2.0 * y * y, c.width + sides * y};
}

// The grass n at hydraulic radius r, 0.5 where the relation gives more, or nothing usable.
double GrassN(const GrassChannel& c, double r) {
  const double n = std::pow(r, 1.0 / 6.0) /
                   (c.a + 19.97 * std::log10(std::pow(r, 1.4) * std::pow(c.slope, 0.4)));
  return std::isfinite(n) && n >= 0.0 && n <= 0.5 ? n : 0.5;
}

double FlowAt(const GrassChannel& c, double y) {
  const Wetted w = WettedAt(c, y);
  const double r = w.area / w.perimeter;
  return kK / GrassN(c, r) * w.area * std::pow(r, 2.0 / 3.0) * std::sqrt(c.slope);
}

// The depth by bisection between a trickle's depth and the top of the table's range, where
// the flow with the grass n rises with the depth (every case carries its flow once).
double HandDepth(const GrassChannel& c) {
  double low = 1e-6;
  double high = c.type == ChannelCalcs::CIRCULAR ? c.diameter : 100.0;
  for (int halving = 0; halving < 200; ++halving) {
    const double middle = 0.5 * (low + high);
    (FlowAt(c, middle) < c.flow ? low : high) = middle;
  }
  return 0.5 * (low + high);
}

EChannelCalcs GrassChannelOf(const GrassChannel& c) {
  EChannelCalcs channel;
  channel.SetChannelType(c.type);
  channel.SetChannelWidth(c.width);
  channel.SetSideSlope1(c.side1);
  channel.SetSideSlope2(c.side2);
  channel.SetPipeDiameter(c.diameter);
  channel.SetLongSlope(c.slope);
  channel.SetUseLining(true);
  channel.SetLiningType(c.lining);
  if (c.type == ChannelCalcs::CROSS_SECTION) {
    // A V of the side slopes, 10 ft deep and 20 ft across.
    ChannelCalcs::EIrregularChannelData& section = channel.GetCrossSection();
    section.ResizeLists(3);
    section.stations = {0.0, 10.0 * c.side1, 10.0 * (c.side1 + c.side2)};
    section.elevations = {10.0, 0.0, 10.0};
    section.mannings = {0.03, 0.03, 0.0};
    section.slope = c.slope;
  }
  channel.SetSolveFor(1);
  channel.SetFlow(c.flow);
  return channel;
}

// The states a channel may hold when it is asked for the flow: each leaves it flow-given.
struct Start {
  const char* name;
  std::function<void(EChannelCalcs&, double flow)> prepare;
};

const std::vector<Start>& Starts() {
  static const std::vector<Start> starts = {
      {"fresh", [](EChannelCalcs&, double) {}},
      {"after a fifty times larger flow",
       [](EChannelCalcs& channel, double flow) {
         channel.SetFlow(50.0 * flow);
         channel.Calculate(true);
         channel.SetFlow(flow);
       }},
      {"after a fifty times smaller flow",
       [](EChannelCalcs& channel, double flow) {
         channel.SetFlow(flow / 50.0);
         channel.Calculate(true);
         channel.SetFlow(flow);
       }},
      {"given a depth, then the flow",
       [](EChannelCalcs& channel, double flow) {
         channel.SetSolveFor(0);
         channel.SetChannelDepth(0.7 * channel.GetPipeDiameter() + 0.05);
         channel.Calculate(true);
         channel.SetSolveFor(1);
         channel.SetFlow(flow);
       }},
      {"holding a rough n", [](EChannelCalcs& channel, double) { channel.SetManningsN(0.4); }},
  };
  return starts;
}

class GrassStartTest : public ::testing::TestWithParam<GrassChannel> {};

// Every start gives one depth and n, to 1e-9 of themselves, and the hand's to 1e-7 of the
// depth (the hand bisects to far below that); the depth given back carries the flow.
TEST_P(GrassStartTest, EveryStartSettlesOnTheHandDepthAndN) {
  const GrassChannel c = GetParam();
  const double handDepth = HandDepth(c);
  const Wetted hand = WettedAt(c, handDepth);
  const double handN = GrassN(c, hand.area / hand.perimeter);
  ASSERT_NEAR(FlowAt(c, handDepth), c.flow, 1e-9 * c.flow);
  std::vector<double> depths;
  std::vector<double> ns;
  for (const Start& start : Starts()) {
    SCOPED_TRACE(start.name);
    EChannelCalcs channel = GrassChannelOf(c);
    start.prepare(channel, c.flow);
    const MessageCollector messages;
    ASSERT_TRUE(channel.Calculate(false));
    // Only an n held at its cap is said.
    if (handN == 0.5) {
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0].text, channel.CappedNNote());
    } else {
      EXPECT_TRUE(messages.Messages().empty());
    }
    EXPECT_EQ(channel.GetFlow(), c.flow);
    EXPECT_NEAR(channel.GetChannelDepth(), handDepth, 1e-7 * handDepth);
    EXPECT_NEAR(channel.GetManningsN(), handN, 1e-7 * handN);
    EXPECT_NEAR(channel.ComputeVegetativeN(), channel.GetManningsN(), 1e-9 * handN);
    depths.push_back(channel.GetChannelDepth());
    ns.push_back(channel.GetManningsN());

    // Given the depth it settled on, it gives back the flow at the same n.
    channel.SetSolveFor(0);
    ASSERT_TRUE(channel.Calculate(false));
    EXPECT_NEAR(channel.GetFlow(), c.flow, 1e-9 * c.flow);
    EXPECT_NEAR(channel.GetManningsN(), handN, 1e-7 * handN);
  }
  for (std::size_t i = 1; i < depths.size(); ++i) {
    EXPECT_NEAR(depths[i], depths[0], 1e-9 * depths[0]) << Starts()[i].name;
    EXPECT_NEAR(ns[i], ns[0], 1e-9 * ns[0]) << Starts()[i].name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    ShapesClassesFlows, GrassStartTest,
    ::testing::Values(GrassChannel{"TrapezoidClassB", ChannelCalcs::TRAPEZOIDAL, 4.0, 3.0, 3.0, 0.0,
                                   0.01, ChannelCalcs::VEGETATIVE_CLASS_B, 23.0, 60.0},
                      GrassChannel{"TrapezoidClassDSteep", ChannelCalcs::TRAPEZOIDAL, 2.0, 4.0, 2.5,
                                   0.0, 0.05, ChannelCalcs::VEGETATIVE_CLASS_D, 34.6, 15.0},
                      GrassChannel{"TriangleClassC", ChannelCalcs::TRIANGULAR, 0.0, 4.0, 4.0, 0.0,
                                   0.02, ChannelCalcs::VEGETATIVE_CLASS_C, 30.2, 8.0},
                      GrassChannel{"RectangleClassE", ChannelCalcs::RECTANGULAR, 6.0, 0.0, 0.0, 0.0,
                                   0.005, ChannelCalcs::VEGETATIVE_CLASS_E, 37.7, 150.0},
                      GrassChannel{"RectangleClassAWideTrickle", ChannelCalcs::RECTANGULAR, 100.0,
                                   0.0, 0.0, 0.0, 0.01, ChannelCalcs::VEGETATIVE_CLASS_A, 15.8,
                                   0.1},
                      GrassChannel{"CrossSectionVClassB", ChannelCalcs::CROSS_SECTION, 0.0, 1.0,
                                   1.0, 0.0, 0.01, ChannelCalcs::VEGETATIVE_CLASS_B, 23.0, 40.0},
                      GrassChannel{"CircleClassC", ChannelCalcs::CIRCULAR, 0.0, 0.0, 0.0, 4.0, 0.02,
                                   ChannelCalcs::VEGETATIVE_CLASS_C, 30.2, 20.0}),
    [](const ::testing::TestParamInfo<GrassChannel>& info) {
      return std::string(info.param.name);
    });

}  // namespace

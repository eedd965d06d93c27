// The critical depth is the channel's own: Q²·T/(g·A³) = 1 holds at it to a relative 1e-6,
// at the local minimum of specific energy of least energy, whatever n the channel has and
// whatever normal depth the solve passed through, for every shape, against a hand solution of
// that equation from the shape's geometry alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;

namespace {

constexpr double kG = 32.2;  // ft/s², as the channel's equations take it

// Area (ft²) and top width (ft) of the water at a depth (ft).
struct Wetted {
  double area, topWidth;
};

// A channel's shape, as the channel takes it and as the hand solution measures it.
struct Shape {
  std::function<void(EChannelCalcs&)> set;
  std::function<Wetted(double depth)> wetted;
};

struct CriticalCase {
  const char* name;
  Shape shape;
  double flow;   // cfs
  double slope;  // ft/ft, steep enough for the pipe to carry the flow at every n
};

std::ostream& operator<<(std::ostream& out, const CriticalCase& c) {
  return out << c.name;
}

// Of the depths at which √(g·A³/T) rises through the flow, where the specific energy
// y + Q²/(2g·A²) has a local minimum, the one of least energy: steps of 1 mm up from a dry
// channel to twice the first such depth and a foot more, then bisection of each step that
// reaches the flow from under it.
double HandCriticalDepth(const CriticalCase& c, double flow) {
  const auto reaches = [&c, flow](double y) {
    const Wetted w = c.shape.wetted(y);
    return kG * w.area * w.area * w.area >= flow * flow * w.topWidth;
  };
  const auto energy = [&c, flow](double y) {
    const double area = c.shape.wetted(y).area;
    return y + flow * flow / (2.0 * kG * area * area);
  };
  std::vector<double> minima;
  for (double below = 0.0, above = 0.001; minima.empty() || above < 2.0 * minima[0] + 1.0;
       below = above, above += 0.001) {
    if (reaches(below) || !reaches(above))
      continue;
    double low = below;
    double high = above;
    for (int halving = 0; halving < 100; ++halving) {
      const double middle = (low + high) / 2.0;
      (reaches(middle) ? high : low) = middle;
    }
    minima.push_back(high);
  }
  return *std::min_element(minima.begin(), minima.end(),
                           [&](double a, double b) { return energy(a) < energy(b); });
}

EChannelCalcs ChannelOf(const CriticalCase& c, double n) {
  EChannelCalcs channel;
  c.shape.set(channel);
  channel.SetManningsN(n);
  // A cross section's segments carry their own n.
  std::vector<double>& segments = channel.GetCrossSection().mannings;
  if (!segments.empty()) {
    std::fill(segments.begin(), segments.end() - 1, n);
  }
  channel.SetLongSlope(c.slope);
  channel.SetSolveFor(1);
  channel.SetFlow(c.flow);
  return channel;
}

void SetGround(EChannelCalcs& channel, const std::vector<double>& stations,
               const std::vector<double>& elevations) {
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  auto& section = channel.GetCrossSection();
  section.ResizeLists(static_cast<int>(stations.size()));
  section.stations = stations;
  section.elevations = elevations;
  section.mannings.assign(stations.size(), 0.0);
}

// A trapezoid of the bottom width (ft) and side slopes (H:1V).
Shape Trapezoid(double width, double side1, double side2) {
  return {[=](EChannelCalcs& c) {
            c.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
            c.SetChannelWidth(width);
            c.SetSideSlope1(side1);
            c.SetSideSlope2(side2);
          },
          [=](double y) {
            const double z = side1 + side2;
            return Wetted{width * y + z / 2.0 * y * y, width + z * y};
          }};
}

// A pipe of 3 ft: θ = 2·acos(1 − 2y/D), A = D²/8·(θ − sin θ), T = D·sin(θ/2).
const Shape kPipe = {
    [](EChannelCalcs& c) {
      c.SetChannelType(ChannelCalcs::CIRCULAR);
      c.SetPipeDiameter(3.0);
    },
    [](double y) {
      const double d = 3.0;
      const double theta = 2.0 * std::acos(1.0 - 2.0 * y / d);
      return Wetted{d * d / 8.0 * (theta - std::sin(theta)), d * std::sin(theta / 2.0)};
    }};

// A 4 ft bottom with 3H:1V sides 1 ft deep, a 20 ft bench each side, banks of 3H:1V to 3 ft,
// given as ground points. At the bench the top width jumps from 10 ft to 50 ft.
const Shape kBenchedSection = {
    [](EChannelCalcs& c) {
      SetGround(c, {0, 6, 26, 29, 33, 36, 56, 62}, {3, 1, 1, 0, 0, 1, 1, 3});
    },
    [](double y) {
      if (y <= 1.0) {
        return Wetted{4.0 * y + 3.0 * y * y, 4.0 + 6.0 * y};
      }
      const double above = y - 1.0;
      return Wetted{7.0 + 50.0 * above + 3.0 * above * above, 50.0 + 6.0 * above};
    }};

const CriticalCase kCases[] = {
    {"Trapezoid", Trapezoid(4.0, 2.0, 3.0), 400.0, 0.005},
    // The report's reference ditch.
    {"Ditch", Trapezoid(3.9, 6.0, 6.0), 9.9, 0.02},
    {"ThinFlowOnATrapezoid", Trapezoid(4.0, 2.0, 3.0), 0.37, 0.02},
    {"Rectangle",
     {[](EChannelCalcs& c) {
        c.SetChannelType(ChannelCalcs::RECTANGULAR);
        c.SetChannelWidth(6.0);
      },
      [](double y) {
        return Wetted{6.0 * y, 6.0};
      }},
     150.0,
     0.005},
    {"Triangle",
     {[](EChannelCalcs& c) {
        c.SetChannelType(ChannelCalcs::TRIANGULAR);
        c.SetSideSlope1(4.0);
        c.SetSideSlope2(1.5);
      },
      [](double y) {
        return Wetted{2.75 * y * y, 5.5 * y};
      }},
     60.0,
     0.005},
    {"HalfFullPipe", kPipe, 25.0, 0.5},
    {"NearlyFullPipe", kPipe, 60.0, 0.5},
    // A 10 ft bottom with 2H:1V sides 6 ft high, given as ground points.
    {"CrossSection",
     {[](EChannelCalcs& c) {
        SetGround(c, {0.0, 12.0, 22.0, 34.0}, {6.0, 0.0, 0.0, 6.0});
      },
      [](double y) {
        return Wetted{10.0 * y + 2.0 * y * y, 10.0 + 4.0 * y};
      }},
     700.0,
     0.005},
    // Just under the critical flow at the bench, 33.2 cfs, which the bench's 50 ft of top width
    // brings down to 14.9 cfs: the flow is critical in the main channel and on the bench, and
    // the bench's depth has the less specific energy; and above it.
    {"BenchedSectionBelowTheBench", kBenchedSection, 32.0, 0.005},
    {"BenchedSectionAboveTheBench", kBenchedSection, 120.0, 0.005},
};

class ChannelCriticalDepthTest : public ::testing::TestWithParam<CriticalCase> {};

// From the flow: the normal depth that the solve passes through changes with n, the critical
// depth does not.
TEST_P(ChannelCriticalDepthTest, TheFlowsCriticalDepthIsTheSameAtEveryN) {
  const CriticalCase& c = GetParam();
  const double expected = HandCriticalDepth(c, c.flow);
  for (const double n : {0.011, 0.034, 0.09}) {
    EChannelCalcs channel = ChannelOf(c, n);
    const TestSupport::MessageCollector messages;
    ASSERT_TRUE(channel.Calculate(true)) << n;
    EXPECT_NEAR(channel.GetCritDepth(), expected, expected * 1e-6) << n;
    EXPECT_NEAR(channel.GetCritVelocity() * c.shape.wetted(expected).area, c.flow, c.flow * 1e-6)
        << n;
  }
}

// From a depth shallower and one deeper than the critical one: the flow at that depth has
// its own critical depth.
TEST_P(ChannelCriticalDepthTest, TheCriticalDepthOfTheFlowAtAGivenDepth) {
  const CriticalCase& c = GetParam();
  for (const double share : {0.6, 1.1}) {
    EChannelCalcs channel = ChannelOf(c, 0.034);
    channel.SetSolveFor(0);
    channel.SetChannelDepth(share * HandCriticalDepth(c, c.flow));
    ASSERT_TRUE(channel.Calculate(true)) << share;
    const double expected = HandCriticalDepth(c, channel.GetFlow());
    EXPECT_NEAR(channel.GetCritDepth(), expected, expected * 1e-6) << share;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ChannelCriticalDepthTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CriticalCase>& info) {
                           return info.param.name;
                         });

}  // namespace

// Thin flows on wide bottoms: a few tenths of a cfs spread over a 100 ft bottom stand a few
// thousandths of a foot deep, below the depth the root finder's bracket starts from. Every
// depth above 0 that carries the flow is solved, on the standard shapes and on cross
// sections, against Manning's equation by hand, and a grass lining settles on the same depth
// whatever n it starts from.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using ChannelCalcs::EIrregularChannelData;
using TestSupport::MessageCollector;

namespace {

constexpr double kK = 1.486;  // Manning factor, U.S. customary

struct ThinFlow {
  const char* name;
  int type;
  double flow, width, side1, side2, diameter, n, slope;
  double share;  // of the depth by hand that the solved one may differ by
};

std::ostream& operator<<(std::ostream& out, const ThinFlow& c) {
  return out << c.name;
}

EChannelCalcs ChannelOf(const ThinFlow& c) {
  EChannelCalcs channel;
  channel.SetChannelType(c.type);
  channel.SetSolveFor(1);
  channel.SetFlow(c.flow);
  channel.SetChannelWidth(c.width);
  channel.SetSideSlope1(c.side1);
  channel.SetSideSlope2(c.side2);
  channel.SetPipeDiameter(c.diameter);
  channel.SetManningsN(c.n);
  channel.SetLongSlope(c.slope);
  return channel;
}

// Manning's equation solved for the depth of a trapezoid (a rectangle without side
// slopes): A = (Q·n/(k·√S))^(3/5)·P^(2/5) with A = y·(B + (Z1 + Z2)/2·y), iterated on y;
// on a wide bottom P hardly changes with y, so each pass gains several digits.
double HandDepth(const ThinFlow& c, double n) {
  const double conveyed = std::pow(c.flow * n / (kK * std::sqrt(c.slope)), 0.6);
  const double sides = std::sqrt(1.0 + c.side1 * c.side1) + std::sqrt(1.0 + c.side2 * c.side2);
  double y = 0.0;
  for (int pass = 0; pass < 30; ++pass) {
    const double perimeter = c.width + y * (c.type == ChannelCalcs::RECTANGULAR ? 2.0 : sides);
    y = conveyed * std::pow(perimeter, 0.4) / (c.width + (c.side1 + c.side2) / 2.0 * y);
  }
  return y;
}

// A pipe flowing a thin sliver: with the central angle θ small, A = D²/8·(θ − sin θ) is
// D²·θ³/48 and P = θ·D/2, so Q = (k/n)·√S·D^(8/3)·θ^(13/3)·2^(2/3)/48^(5/3), and the depth
// D/2·(1 − cos(θ/2)) is D·θ²/16 (both to a share of about θ² of themselves).
double HandPipeDepth(const ThinFlow& c) {
  const double d = c.diameter;
  const double perUnitAngle = kK / c.n * std::sqrt(c.slope) * std::pow(d, 8.0 / 3.0) *
                              std::pow(2.0, 2.0 / 3.0) / std::pow(48.0, 5.0 / 3.0);
  const double theta = std::pow(c.flow / perUnitAngle, 3.0 / 13.0);
  return d * theta * theta / 16.0;
}

class ChannelThinFlowTest : public ::testing::TestWithParam<ThinFlow> {};

TEST_P(ChannelThinFlowTest, SolvesTheDepthThatCarriesTheFlow) {
  const ThinFlow& c = GetParam();
  EChannelCalcs channel = ChannelOf(c);
  const MessageCollector messages;
  ASSERT_TRUE(channel.Calculate(false));
  EXPECT_TRUE(messages.Messages().empty());
  const bool pipe = c.type == ChannelCalcs::CIRCULAR;
  const double expected = pipe ? HandPipeDepth(c) : HandDepth(c, c.n);
  EXPECT_NEAR(channel.GetChannelDepth(), expected, expected * c.share);
  EXPECT_NEAR(channel.GetVelocity() * channel.GetFlowArea(), c.flow, c.flow * 1e-12);
  EXPECT_GT(channel.GetCritDepth(), 0.0);
}

// Depths from 1e-5 ft to 0.008 ft: those under 0.005 ft were refused and are now bisected
// to 1e-9 of themselves (the pipe's to the 1e-5 of its small-angle hand calculation); the
// one above 0.005 ft stands for the depths the Newton bracket always held, which stops once
// a step is under 0.0005 ft.
INSTANTIATE_TEST_SUITE_P(
    WideBottoms, ChannelThinFlowTest,
    ::testing::Values(ThinFlow{"TenthOfACfsOnATrapezoid", ChannelCalcs::TRAPEZOIDAL, 0.1, 100.0,
                               3.0, 3.0, 0.0, 0.015, 0.01, 1e-9},
                      ThinFlow{"ThreeTenthsOnASteepTrapezoid", ChannelCalcs::TRAPEZOIDAL, 0.3,
                               100.0, 2.0, 4.0, 0.0, 0.012, 0.05, 1e-9},
                      ThinFlow{"TwoTenthsOnARectangle", ChannelCalcs::RECTANGULAR, 0.2, 100.0, 0.0,
                               0.0, 0.0, 0.013, 0.02, 1e-9},
                      ThinFlow{"AThousandthOnARectangle", ChannelCalcs::RECTANGULAR, 0.001, 100.0,
                               0.0, 0.0, 0.0, 0.015, 0.01, 1e-9},
                      ThinFlow{"ThreeTenthsOnAMildTrapezoid", ChannelCalcs::TRAPEZOIDAL, 0.3, 100.0,
                               3.0, 3.0, 0.0, 0.015, 0.01, 1e-4},
                      ThinFlow{"ASliverInAPipe", ChannelCalcs::CIRCULAR, 3.7e-12, 0.0, 0.0, 0.0,
                               2.0, 0.013, 0.01, 1e-5}),
    [](const ::testing::TestParamInfo<ThinFlow>& info) { return info.param.name; });

// A cross section of a flat bottom B (ft) between sides of Z (H:1V) up to its top (ft), its
// lowest points at an elevation (ft), with one n throughout.
struct SectionThinFlow {
  const char* name;
  double bottom, sideSlope, top, datum, n, slope, flow;
};

std::ostream& operator<<(std::ostream& out, const SectionThinFlow& c) {
  return out << c.name;
}

// The depth (ft) by hand at which Manning's equation with A = B·y + Z·y² and
// P = B + 2·y·√(1 + Z²) carries the flow: bisected between 1e-12 ft and the top.
double HandSectionDepth(const SectionThinFlow& c) {
  const auto flowAt = [&c](double y) {
    const double area = c.bottom * y + c.sideSlope * y * y;
    const double perimeter = c.bottom + 2.0 * y * std::sqrt(1.0 + c.sideSlope * c.sideSlope);
    return kK / c.n * area * std::pow(area / perimeter, 2.0 / 3.0) * std::sqrt(c.slope);
  };
  double low = 1e-12;
  double high = c.top;
  for (int i = 0; i < 200; ++i) {
    const double middle = std::sqrt(low * high);
    (flowAt(middle) < c.flow ? low : high) = middle;
  }
  return high;
}

class SectionThinFlowTest : public ::testing::TestWithParam<SectionThinFlow> {};

TEST_P(SectionThinFlowTest, SolvesTheDepthThatCarriesTheFlow) {
  const SectionThinFlow& c = GetParam();
  EChannelCalcs channel;
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  channel.SetSolveFor(1);
  channel.SetFlow(c.flow);
  channel.SetLongSlope(c.slope);
  const double edge = c.top * c.sideSlope;
  const double width = c.bottom + 2.0 * edge;
  std::vector<double> stations = {0.0, edge, edge + c.bottom, width};
  std::vector<double> elevations = {c.datum + c.top, c.datum, c.datum, c.datum + c.top};
  if (c.bottom == 0.0) {
    stations.erase(stations.begin() + 2);
    elevations.erase(elevations.begin() + 2);
  }
  EIrregularChannelData& section = channel.GetCrossSection();
  section.ResizeLists(static_cast<int>(stations.size()));
  section.stations = stations;
  section.elevations = elevations;
  section.mannings.assign(stations.size(), c.n);
  const MessageCollector messages;
  ASSERT_TRUE(channel.Calculate(false));
  EXPECT_TRUE(messages.Messages().empty());
  const double expected = HandSectionDepth(c);
  // The depth to 1e-9 of itself; on a datum of 850 ft, to the rounding of the level there.
  EXPECT_NEAR(channel.GetChannelDepth(), expected, 1e-9 * expected + 2e-13 * c.datum);
  EXPECT_NEAR(channel.GetVelocity() * channel.GetFlowArea(), c.flow, c.flow * 1e-12);
}

// A 100-ft bottom with 1:1 sides 1 ft high, whose flows up to 0.012 cfs failed after the
// table's passes, and a V 10 ft deep with 1:1 sides, whose thinnest flows were answered up to
// 5 % off or refused: depths from 1e-6 ft to 0.012 ft.
INSTANTIATE_TEST_SUITE_P(
    Sections, SectionThinFlowTest,
    ::testing::Values(
        SectionThinFlow{"TenMillionthOnAWideBottom", 100.0, 1.0, 1.0, 0.0, 0.015, 0.01, 1e-7},
        SectionThinFlow{"ThousandthOnAWideBottom", 100.0, 1.0, 1.0, 0.0, 0.015, 0.01, 0.001},
        SectionThinFlow{"FiveThousandthsOnAWideBottom", 100.0, 1.0, 1.0, 0.0, 0.015, 0.01, 0.005},
        SectionThinFlow{"TwelveThousandthsOnAWideBottom", 100.0, 1.0, 1.0, 0.0, 0.015, 0.01, 0.012},
        SectionThinFlow{"ThousandthOnAWideBottomHighUp", 100.0, 1.0, 1.0, 850.0, 0.015, 0.01,
                        0.001},
        SectionThinFlow{"TenMillionthInAV", 0.0, 1.0, 10.0, 0.0, 0.03, 0.01, 1e-7},
        SectionThinFlow{"MillionthInAV", 0.0, 1.0, 10.0, 0.0, 0.03, 0.01, 1e-6},
        SectionThinFlow{"HundredThousandthInAV", 0.0, 1.0, 10.0, 0.0, 0.03, 0.01, 1e-5},
        SectionThinFlow{"TwoHundredThousandthsInAV", 0.0, 1.0, 10.0, 0.0, 0.03, 0.01, 2e-5}),
    [](const ::testing::TestParamInfo<SectionThinFlow>& info) { return info.param.name; });

// A retardance class and its constant a of the grass n, R^(1/6) / (a + 19.97·log10(R^1.4·S^0.4))
struct GrassCase {
  int lining;
  double a;
};

std::string GrassCaseName(const ::testing::TestParamInfo<std::tuple<GrassCase, double>>& info) {
  const char retardance =
      static_cast<char>('A' + std::get<0>(info.param).lining - ChannelCalcs::VEGETATIVE_CLASS_A);
  const int thousandths = static_cast<int>(std::get<1>(info.param) * 1000.0 + 0.5);
  return std::string("Class") + retardance + "FromN" + std::to_string(thousandths);
}

class GrassLiningThinFlowTest : public ::testing::TestWithParam<std::tuple<GrassCase, double>> {};

// 0.1 cfs on a 100 ft bottom at S = 0.01: at any depth it could stand, log10(R^1.4·S^0.4) is
// about -3, so the class's denominator is negative and n takes its cap of 0.5. Entered as
// 0.015 the channel was refused; from 0.1 or 0.3 it computed: now every start settles on
// the depth of n = 0.5, and says that the n is held there.
TEST_P(GrassLiningThinFlowTest, SettlesOnTheCappedNWhateverNItStartsFrom) {
  const auto [grass, enteredN] = GetParam();
  const ThinFlow c{"grass", ChannelCalcs::TRAPEZOIDAL, 0.1, 100.0, 3.0, 3.0, 0.0, enteredN, 0.01,
                   1e-3};
  EChannelCalcs channel = ChannelOf(c);
  channel.SetUseLining(true);
  channel.SetLiningType(grass.lining);
  channel.SetManningsN(enteredN);
  const MessageCollector messages;
  ASSERT_TRUE(channel.Calculate(false));
  // The one word said is that the n is held at its cap, where the relation gives none.
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, channel.CappedNNote());
  EXPECT_NE(channel.CappedNNote().find("held at its cap of 0.5"), std::string::npos);
  const double expected = HandDepth(c, 0.5);
  const double r = expected * (100.0 + 3.0 * expected) / (100.0 + 2.0 * expected * std::sqrt(10.0));
  ASSERT_LT(grass.a + 19.97 * std::log10(std::pow(r, 1.4) * std::pow(0.01, 0.4)), 0.0);
  EXPECT_NEAR(channel.GetManningsN(), 0.5, 5e-4);
  EXPECT_NEAR(channel.GetChannelDepth(), expected, expected * c.share);
}

INSTANTIATE_TEST_SUITE_P(
    ClassesAndEnteredN, GrassLiningThinFlowTest,
    ::testing::Combine(::testing::Values(GrassCase{ChannelCalcs::VEGETATIVE_CLASS_A, 15.8},
                                         GrassCase{ChannelCalcs::VEGETATIVE_CLASS_C, 30.2},
                                         GrassCase{ChannelCalcs::VEGETATIVE_CLASS_E, 37.7}),
                       ::testing::Values(0.015, 0.1, 0.3)),
    GrassCaseName);

}  // namespace

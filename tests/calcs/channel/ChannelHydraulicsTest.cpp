/*
 * Runs the channel solver on small known channels and checks its depths, flows, critical values,
 * refusals and messages against formulas written out here. Most tests start from a reference
 * channel at 50 cfs, slope 0.02 and n 0.014, change a few inputs, then calculate and compare.
 * SolveFor 0 turns the calculation round, from a given depth to the flow. A message collector is
 * set up before the call under test, so that its count shows both what is said and that a quiet
 * run says nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "tests/common/ChannelReferenceCases.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using TestSupport::MessageCollector;

namespace {

// Held here and not taken from the solver, so that a wrong constant there cannot cancel out in the
// comparison.
constexpr double kK = 1.486;  // Manning factor, U.S. customary
constexpr double kG = 32.2;   // ft/s²

using ChannelReferenceCases::ReferenceChannel;

// Area and top width of the four standard shapes at depth y, computed here from the
// geometry alone so that the solver's results are checked independently.
struct Section {
  double area, perimeter, topWidth;
};
// The dimensions are fixed to those of the reference channels: side slopes 1.5, bottom 2 ft,
// diameter 4 ft. Every type other than 0 to 2 falls to the circle, so only 0 to 3 give a
// meaningful section.
Section SectionAt(int type, double y) {
  switch (type) {
    case 0:
      return {2.0 * y + 1.5 * y * y, 2.0 + 2.0 * y * std::sqrt(1.0 + 1.5 * 1.5), 2.0 + 3.0 * y};
    case 1:
      return {2.0 * y, 2.0 + 2.0 * y, 2.0};
    case 2:
      return {1.5 * y * y, 2.0 * y * std::sqrt(1.0 + 1.5 * 1.5), 3.0 * y};
    default: {
      // The angle the water surface spans at the centre, for radius 2 ft. Half full, y = 2 gives
      // theta = pi and an area of 2 pi, half the circle. Above y = 4 the acos has no value.
      const double theta = 2.0 * std::acos(1.0 - y / 2.0);
      return {16.0 / 8.0 * (theta - std::sin(theta)), 2.0 * theta, 2.0 * std::sqrt(y * (4.0 - y))};
    }
  }
}

// One row of expected results, filled by position, so the order of the fields must match the rows
// of the instantiation. Lengths are in ft, velocities in ft/s.
struct ShapeCase {
  int type;
  double depth, area, perimeter, velocity, topWidth, maxShear, critDepth, critTopWidth,
      critVelocity, critSlope;
};

class StandardShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Compares the solver with the tabulated values first, then puts its own depths back into the
// governing equations. The second step catches a wrong root even where a table tolerance is wide.
TEST_P(StandardShapeTest, DepthFromFlowMatchesReferenceAndManning) {
  const ShapeCase c = GetParam();
  EChannelCalcs channel = ReferenceChannel(c.type);
  MessageCollector messages;
  ASSERT_TRUE(channel.Calculate(false));
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_NEAR(channel.GetChannelDepth(), c.depth, 0.001);
  EXPECT_NEAR(channel.GetFlowArea(), c.area, 0.01);
  EXPECT_NEAR(channel.GetWettedPerimeter(), c.perimeter, 0.01);
  EXPECT_NEAR(channel.GetVelocity(), c.velocity, 0.01);
  EXPECT_NEAR(channel.GetTopWidth(), c.topWidth, 0.001);
  // Maximum shear is the unit weight of water times depth times slope: 62.4 x 1.144 x 0.02 = 1.428
  // for the trapezoid.
  EXPECT_NEAR(channel.GetCalcMaxShearStress(), c.maxShear, 0.001);
  EXPECT_NEAR(channel.GetCritDepth(), c.critDepth, c.critDepth * 0.01);
  EXPECT_NEAR(channel.GetCritTopWidth(), c.critTopWidth, c.critTopWidth * 0.1);
  EXPECT_NEAR(channel.GetCritVelocity(), c.critVelocity, 0.1);
  EXPECT_NEAR(channel.GetCritSlope(), c.critSlope, (c.critSlope + 0.01) * 0.1);
  EXPECT_NEAR(channel.GetStabilityFactor(), 0.15 / channel.GetCalcMaxShearStress(), 1e-12);

  // Manning's equation at the solved depth gives the flow back (within the root
  // finder's depth tolerance of 0.0005 ft, about 0.1 %).
  const Section s = SectionAt(c.type, channel.GetChannelDepth());
  // For the trapezoid, A = 4.252 and R = 4.252 / 6.125 = 0.694, so Q = 106.14 x 4.252 x 0.784 x
  // 0.1414, about 50 cfs.
  const double q =
      kK / 0.014 * s.area * std::pow(s.area / s.perimeter, 2.0 / 3.0) * std::sqrt(0.02);
  EXPECT_NEAR(q, 50.0, 0.1);
  // Critical flow satisfies Q²·T = g·A³ (within the 0.1 % flow tolerance).
  const Section sc = SectionAt(c.type, channel.GetCritDepth());
  // The equation is solved for Q so that the tolerance is in cfs. For the trapezoid at 1.776 ft, A
  // = 8.283 and T = 7.328 give 49.97.
  EXPECT_NEAR(std::sqrt(kG * std::pow(sc.area, 3) / sc.topWidth), 50.0, 0.05 + 1e-6);
  // Fr = V/√(g·A/T)
  EXPECT_NEAR(channel.GetFroude(),
              channel.GetVelocity() / std::sqrt(kG * channel.GetFlowArea() / channel.GetTopWidth()),
              1e-9);
}

// The inverse of the test above on the same rows: the tabulated depth goes in and the flow must
// come out.
TEST_P(StandardShapeTest, FlowFromReferenceDepthGivesTheFlowBack) {
  const ShapeCase c = GetParam();
  EChannelCalcs channel = ReferenceChannel(c.type);
  channel.SetSolveFor(0);
  channel.SetChannelDepth(c.depth);
  // With the flow cleared, the 50 cfs checked below can only come from the calculation.
  channel.SetFlow(0.0);
  ASSERT_TRUE(channel.Calculate(true));
  EXPECT_NEAR(channel.GetFlow(), 50.0, 0.1);
  EXPECT_DOUBLE_EQ(channel.GetChannelDepth(), c.depth);
  EXPECT_NEAR(channel.GetFlowArea(), c.area, 0.01);
}

// The rows are trapezoid, rectangle, triangle and circle. In each the normal depth is below the
// critical depth and the critical slope below 0.02, so the flow is supercritical. The rectangle is
// the easiest to check: q = 50 / 2 = 25 and (25^2 / 32.2)^(1/3) = 2.687 ft.
INSTANTIATE_TEST_SUITE_P(
    ReferenceChannels, StandardShapeTest,
    ::testing::Values(
        ShapeCase{0, 1.144, 4.252, 6.125, 11.759, 5.4315, 1.428, 1.776, 7.329, 6.034, 0.00329},
        ShapeCase{1, 2.148, 4.297, 6.297, 11.637, 2, 2.681, 2.687, 2, 9.302, 0.01171},
        ShapeCase{2, 1.679, 4.23, 6.055, 11.819, 5.038, 2.096, 2.332, 6.996, 6.127, 0.003},
        ShapeCase{3, 1.4065, 3.944, 5.078, 12.6764, 3.82, 1.7553, 2.121, 3.993, 7.388, 0.00462}));

// Inputs refused by the check, with the message each gives.
struct RefusedCase {
  const char* name;
  // Applied to a complete trapezoid, so that what it changes is the reason for the refusal.
  std::function<void(EChannelCalcs&)> change;
  // Compared in full, so a change of wording or punctuation in the solver fails the test.
  const char* message;
};

// Each case runs with messages and then quiet: the refusal must be the same, and only the message
// may differ.
TEST(ChannelInputCheck, RefusedInputsGiveTheirMessageOrNoneWhenQuiet) {
  const std::vector<RefusedCase> cases = {
      {"no flow", [](EChannelCalcs& c) { c.SetFlow(0.0); },
       "Please enter a flow or change the calculation type."},
      {"no depth", [](EChannelCalcs& c) { c.SetSolveFor(0); },
       "Please enter a depth or change the calculation type"},
      {"zero slope", [](EChannelCalcs& c) { c.SetLongSlope(0.0); }, "Please enter a nonzero slope"},
      {"negative slope", [](EChannelCalcs& c) { c.SetLongSlope(-0.01); },
       "Please enter a nonzero slope"},
      {"zero n", [](EChannelCalcs& c) { c.SetManningsN(0.0); },
       "A required lining or roughness parameter has been omitted, please check the required "
       "values."},
      // Manning's equation would divide by a roughness this small.
      {"tiny n", [](EChannelCalcs& c) { c.SetManningsN(1e-7); },
       "A required lining or roughness parameter has been omitted, please check the required "
       "values."},
      {"zero n with an overriding lining",
       [](EChannelCalcs& c) {
         // An overriding lining still needs an n. Without the override, a lining may leave it out,
         // as the completeness test further down shows.
         c.SetUseLining(true);
         c.SetOverride(true);
         c.SetManningsN(0.0);
       },
       "A required lining or roughness parameter has been omitted, please check the required "
       "values."},
      {"no width", [](EChannelCalcs& c) { c.SetChannelWidth(0.0); },
       "Please Enter a Channel Width."},
      {"no side slope 2", [](EChannelCalcs& c) { c.SetSideSlope2(0.0); },
       "Please Enter a Channel Side Slope 2."},
      {"circle without diameter",
       [](EChannelCalcs& c) {
         c.SetChannelType(3);
         c.SetPipeDiameter(0.0);
       },
       "Please Enter a Pipe Diameter."},
      {"box without span", [](EChannelCalcs& c) { c.SetChannelType(6); }, "Please Enter a Span."},
      {"ellipse without rise",
       [](EChannelCalcs& c) {
         // With the span given, the rise is the one dimension left out.
         c.SetChannelType(5);
         c.SetSpan(3.0);
       },
       "Please Enter a Rise."},
  };
  for (const RefusedCase& c : cases) {
    for (const bool quiet : {false, true}) {
      // A new channel for each pass keeps one case's change out of the next.
      EChannelCalcs channel = ReferenceChannel(0);
      c.change(channel);
      MessageCollector messages;
      EXPECT_FALSE(channel.Calculate(quiet)) << c.name;
      if (quiet) {
        EXPECT_TRUE(messages.Messages().empty()) << c.name;
      } else {
        // The count is asserted before the first message is read, since an empty list has no
        // element 0.
        ASSERT_EQ(messages.Messages().size(), 1u) << c.name;
        EXPECT_EQ(messages.Messages()[0].text, c.message) << c.name;
      }
    }
  }
}

TEST(ChannelInputCheck, UnlinedCrossSectionNeedsNoChannelRoughness) {
  EChannelCalcs channel = ReferenceChannel(4);
  channel.SetManningsN(0.0);
  channel.GetCrossSection().stations = {0, 10, 20};
  channel.GetCrossSection().elevations = {10, 0, 10};
  // The zero at the last station does not fail the check: three stations bound only two stretches
  // of ground.
  channel.GetCrossSection().mannings = {0.03, 0.03, 0};
  MessageCollector messages;
  EXPECT_TRUE(channel.CheckInputs(false));
  channel.SetUseLining(true);
  EXPECT_FALSE(channel.CheckInputs(false));
  // One message after both checks means that the first passed in silence and the second gave the
  // refusal.
  ASSERT_EQ(messages.Messages().size(), 1u);
}

TEST(ChannelCapacity, CircleOverCapacityKeepsTheFlowAndClearsResults) {
  for (const bool quiet : {false, true}) {
    EChannelCalcs channel = ReferenceChannel(3);
    // A successful run first fills the results, so the zeros below prove that the failed run
    // cleared them and that they were not merely unset.
    ASSERT_TRUE(channel.Calculate(true));
    // Full, this pipe carries about 189 cfs, and a circle's peak just below full is only some 8
    // percent higher, so 500 cfs has no depth.
    channel.SetFlow(500.0);
    MessageCollector messages;
    EXPECT_FALSE(channel.Calculate(quiet));
    EXPECT_EQ(channel.GetFlow(), 500.0);
    EXPECT_EQ(channel.GetChannelDepth(), 0.0);
    EXPECT_EQ(channel.GetVelocity(), 0.0);
    EXPECT_EQ(channel.GetCritDepth(), 0.0);
    EXPECT_EQ(messages.Messages().size(), quiet ? 0u : 1u);
    if (!quiet) {
      EXPECT_EQ(messages.Messages()[0].text,
                "This channel will not handle that flow.  Either increase the pipe diameter or "
                "decrease the flow");
    }
  }
}

TEST(ChannelCapacity, CircleDeeperThanItsDiameterFails) {
  EChannelCalcs channel = ReferenceChannel(3);
  channel.SetSolveFor(0);
  channel.SetChannelDepth(4.5);
  MessageCollector messages;
  EXPECT_FALSE(channel.Calculate(false));
  // Here the depth is an input and is kept, whereas in the test above it is a result and is
  // cleared.
  EXPECT_EQ(channel.GetChannelDepth(), 4.5);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "This channel will not handle that depth.  Either increase the pipe diameter or "
            "decrease the flow depth.");
}

TEST(ChannelCapacity, FullCircleHasNoTopWidthAndNoFroudeNumber) {
  EChannelCalcs channel = ReferenceChannel(3);
  channel.SetSolveFor(0);
  channel.SetChannelDepth(4.0);
  ASSERT_TRUE(channel.Calculate(true));
  EXPECT_EQ(channel.GetTopWidth(), 0.0);
  // The Froude number divides by the square root of A / T, which has no finite value when T is 0,
  // so 0 stands for none.
  EXPECT_EQ(channel.GetFroude(), 0.0);
  // Full pipe: A = π·D²/4, R = D/4, Q = (k/n)·A·R^(2/3)·√S
  const double area = M_PI * 4.0;
  // R = D / 4 = 1 ft, hence the factor 1.0 for R^(2/3). The flow is about 188.6 cfs.
  EXPECT_NEAR(channel.GetFlow(), kK / 0.014 * area * 1.0 * std::sqrt(0.02), 1e-6);
}

// Covers both directions: a computed depth above the rise and a given depth above it have
// different messages.
TEST(ChannelCapacity, BoxRefusesADepthAboveItsRise) {
  EChannelCalcs channel = ReferenceChannel(6);
  channel.SetSpan(2.0);
  channel.SetRise(1.5);
  MessageCollector messages;
  // Its normal depth at 50 cfs, 2.148 ft, is above the rise.
  EXPECT_FALSE(channel.Calculate(false));
  EXPECT_EQ(channel.GetFlow(), 50.0);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "This channel will not handle that flow.  Either increase the box's rise or decrease "
            "the flow");
  channel.SetFlow(10.0);
  ASSERT_TRUE(channel.Calculate(false));
  // The span has replaced the bottom width, so the rectangular formulas apply with b = 2.
  EXPECT_DOUBLE_EQ(channel.GetChannelWidth(), 2.0);
  const double y = channel.GetChannelDepth();
  EXPECT_LT(y, 1.5);
  // By hand the depth is about 0.63 ft, well under the rise.
  EXPECT_NEAR(
      kK / 0.014 * 2.0 * y * std::pow(2.0 * y / (2.0 + 2.0 * y), 2.0 / 3.0) * std::sqrt(0.02), 10.0,
      0.02);

  channel.SetSolveFor(0);
  channel.SetChannelDepth(1.6);
  EXPECT_FALSE(channel.Calculate(false));
  // The collector still holds the first refusal, so the newest message is read from the back.
  EXPECT_EQ(messages.Messages().back().text,
            "The specified depth is greater than the box's rise. Either increase the box's rise "
            "or decrease the depth");
}

// A box 6 ft wide and 4 ft high (n 0.013, S 0.05) has a critical depth only while the flow's
// critical depth as an open channel of its span, yc = (q^2 / g)^(1/3), q = Q / 6, lies within
// its rise: 100 cfs gives yc = 2.0509 ft; 292 cfs gives 4.1899 ft, above the rise, while its
// normal depth (Manning by hand, 1.772 ft) is within it. The box then has no critical depth:
// its critical results are 0 and its warnings and messages say why.
TEST(ChannelCapacity, ABoxFullBeforeItsFlowTurnsCriticalHasNoCriticalDepth) {
  struct Case {
    double flow;           // cfs
    // Zero serves as the marker and also as the value the channel must report, so one comparison
    // covers both rows.
    double criticalDepth;  // ft; 0: none
  };
  const Case cases[] = {{100.0, std::cbrt(std::pow(100.0 / 6.0, 2.0) / 32.2)}, {292.0, 0.0}};
  const std::string fullBeforeCritical =
      "The critical depth of this flow lies above the box's rise: the box is full before the "
      "flow turns critical, so it has no critical depth and no critical results are given.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flow);
    EChannelCalcs channel = ReferenceChannel(6);
    channel.SetSpan(6.0);
    channel.SetRise(4.0);
    channel.SetManningsN(0.013);
    channel.SetLongSlope(0.05);
    channel.SetFlow(c.flow);
    MessageCollector messages;
    ASSERT_TRUE(channel.Calculate(false));
    const double y = channel.GetChannelDepth();
    EXPECT_LT(y, 4.0);
    EXPECT_NEAR(
        kK / 0.013 * 6.0 * y * std::pow(6.0 * y / (6.0 + 2.0 * y), 2.0 / 3.0) * std::sqrt(0.05),
        c.flow, 0.01 * c.flow);
    EXPECT_NEAR(channel.GetCritDepth(), c.criticalDepth, 1e-9);
    EXPECT_LE(channel.GetCritDepth(), 4.0);
    // The same list is compared with the warnings and with the messages, so an additional or
    // repeated text in either fails.
    const std::vector<std::string> expected = c.criticalDepth > 0.0
                                                  ? std::vector<std::string>{}
                                                  : std::vector<std::string>{fullBeforeCritical};
    EXPECT_EQ(channel.ResultWarnings(), expected);
    std::vector<std::string> shown;
    for (const auto& message : messages.Messages()) {
      shown.push_back(message.text);
    }
    EXPECT_EQ(shown, expected);
  }
  // Confirms by hand that the second row really lies above the 4-ft rise.
  EXPECT_NEAR(std::cbrt(std::pow(292.0 / 6.0, 2.0) / 32.2), 4.1899, 1e-4);
}

// The grass n depends on the hydraulic radius, the radius on the depth, and the depth on n, so the
// solver must settle all three together. The test checks both relations at the final depth.
TEST(ChannelVegetativeLining, ClassCConvergesSilentlyOnTheRetardanceN) {
  EChannelCalcs channel = ReferenceChannel(0);
  channel.SetUseLining(true);
  channel.SetLiningType(9);
  // The n is a result here, so it starts at zero and must be written by the calculation.
  channel.SetManningsN(0.0);
  MessageCollector messages;
  ASSERT_TRUE(channel.Calculate(false));
  EXPECT_TRUE(messages.Messages().empty());
  const double n = channel.GetManningsN();
  // n = R^(1/6) / (30.2 + 19.97·log10(R^1.4·S^0.4)) at the solved hydraulic radius.
  const double r = channel.GetHydRadius();
  // At R = 1 ft only the slope is left in the logarithm: n = 1 / (30.2 - 13.57) = 0.060, far
  // rougher than the reference 0.014.
  const double expected =
      std::pow(r, 1.0 / 6.0) / (30.2 + 19.97 * std::log10(std::pow(r, 1.4) * std::pow(0.02, 0.4)));
  EXPECT_NEAR(n, expected, 0.0005);
  EXPECT_GT(n, 0.014);
  const Section s = SectionAt(0, channel.GetChannelDepth());
  EXPECT_NEAR(kK / n * s.area * std::pow(s.area / s.perimeter, 2.0 / 3.0) * std::sqrt(0.02), 50.0,
              0.2);
}

// No depth of this pipe carries 5000 cfs, so the calculation must fail. Exactly one message is
// allowed when not quiet, so repeated attempts may not each report.
TEST(ChannelVegetativeLining, QuietSilencesTheRelaxedRetryToo) {
  for (const bool quiet : {false, true}) {
    EChannelCalcs channel = ReferenceChannel(3);
    channel.SetUseLining(true);
    channel.SetLiningType(7);
    channel.SetFlow(5000.0);
    MessageCollector messages;
    EXPECT_FALSE(channel.Calculate(quiet));
    EXPECT_EQ(messages.Messages().size(), quiet ? 0u : 1u);
    EXPECT_EQ(channel.GetFlow(), 5000.0);
  }
}

TEST(ChannelSolve, UnlistedTypeIsRefusedByName) {
  // The shapes used in these tests run from 0 to 6, which makes 7 the first number past them.
  EChannelCalcs channel = ReferenceChannel(7);
  const MessageCollector messages;
  EXPECT_FALSE(channel.Calculate(false));
  EXPECT_EQ(channel.GetChannelDepth(), 0.0);
  EXPECT_EQ(channel.GetFlowArea(), 0.0);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "The card CHANNELTYPE holds 7, which is not one of its choices: please pick one in the "
            "dialog before computing.");
}

// Below the lower bound the root is bracketed by halving it; above the upper bound no depth
// carries the flow, which the message says in plain words.
TEST(ChannelRootFinder, ReturnsTheLowerBoundWhenItHitsTheTargetAndFailsWithoutABracket) {
  const EChannelCalcs channel;
  // The callback returns the value and its derivative through references. With f = x the root
  // equals the target, so the expected answers need no hydraulics.
  const auto identity = [](double x, double& f, double& df, const EChannelCalcs&) {
    f = x;
    df = 1.0;
  };
  MessageCollector messages;
  double root = 0.0;
  EXPECT_TRUE(channel.NewtonRaphson(identity, 0.005, 10.0, 0.0005, 0.005, root, false));
  EXPECT_EQ(root, 0.005);
  EXPECT_TRUE(channel.NewtonRaphson(identity, 0.005, 10.0, 0.0005, 3.0, root, false));
  EXPECT_NEAR(root, 3.0, 0.0005);
  // The target lies far below the lower bound: 0.005 halved 18 times is 1.9e-8, the first value
  // under 3.7e-8. The check is relative because the tolerance of 0.0005 would accept almost any
  // tiny root.
  EXPECT_TRUE(channel.NewtonRaphson(identity, 0.005, 10.0, 0.0005, 3.7e-8, root, false));
  EXPECT_NEAR(root, 3.7e-8, 3.7e-8 * 1e-9);
  EXPECT_TRUE(messages.Messages().empty());
  // The target 20 is above the value at the upper bound, 10, and the search does not widen
  // upwards.
  EXPECT_FALSE(channel.NewtonRaphson(identity, 0.005, 10.0, 0.0005, 20.0, root, false));
  ASSERT_FALSE(messages.Messages().empty());
  EXPECT_EQ(messages.Messages()[0].text, "No depth of this channel carries the flow entered.");
}

// 1e20 cfs lies outside the flow's range: the input check refuses it naming the field, and
// no depth is computed.
TEST(ChannelRootFinder, AFlowOutsideItsRangeIsRefused) {
  EChannelCalcs channel = ReferenceChannel(0);
  channel.SetFlow(1e20);
  MessageCollector messages;
  EXPECT_FALSE(channel.Calculate(false));
  EXPECT_EQ(channel.GetChannelDepth(), 0.0);
  ASSERT_FALSE(messages.Messages().empty());
  EXPECT_EQ(messages.Messages()[0].text, "Flow must be from 0 to 10000000 cfs.");
}

// Each assignment of a new reference channel discards the earlier changes, so the steps between
// two assignments build on each other.
TEST(ChannelInputComplete, FollowsTheShapeAndTheGivenQuantity) {
  EChannelCalcs channel = ReferenceChannel(0);
  EXPECT_TRUE(channel.IsInputComplete());
  channel.SetLongSlope(0.0);
  EXPECT_FALSE(channel.IsInputComplete());
  channel = ReferenceChannel(1);
  channel.SetChannelWidth(0.0);
  EXPECT_FALSE(channel.IsInputComplete());
  channel = ReferenceChannel(0);
  channel.SetManningsN(0.0);
  EXPECT_FALSE(channel.IsInputComplete());
  channel.SetUseLining(true);
  // With a lining and no override, an n of zero no longer counts as missing.
  EXPECT_TRUE(channel.IsInputComplete());
  channel = ReferenceChannel(4);
  channel.SetManningsN(0.0);
  EXPECT_TRUE(channel.IsInputComplete());
  channel.SetSolveFor(0);
  // The depth has become the required quantity, and none was given.
  EXPECT_FALSE(channel.IsInputComplete());
}

}  // namespace

namespace {

// The normal depth of a rectangular channel by hand: Q = 1.486/n (b y) (b y / (b + 2 y))^(2/3)
// S^(1/2) rises with y, so bisection over 0 to 1e6 ft finds the one depth.
double RectangularNormalDepth(double b, double n, double s, double q) {
  double low = 0.0;
  double high = 1e6;
  // The flow at low stays below q and at high at or above it. 200 halvings of 1e6 ft go beyond
  // what a double can resolve, so the result is as exact as the type allows. A q above the flow at
  // 1e6 ft would return that bound.
  for (int i = 0; i < 200; ++i) {
    const double y = 0.5 * (low + high);
    const double flow = kK / n * b * y * std::pow(b * y / (b + 2.0 * y), 2.0 / 3.0) * std::sqrt(s);
    (flow < q ? low : high) = y;
  }
  return 0.5 * (low + high);
}

}  // namespace

// A result that the relations put beyond every real channel is kept and named, in the words the
// dialog, the report and a batch compute share: a 0.1-ft ditch that runs 50 cfs stands thousands
// of feet deep, an n of 0.00035 runs water at hundreds of ft/s. An ordinary channel says nothing.
TEST(ChannelBeyondEveryChannel, DepthsAndVelocitiesBeyondEveryChannelAreNamed) {
  struct Case {
    double width, n, slope, flow;
    const char* named;  // the start of the note; null for none
  };
  // By hand the first row stands about 2740 ft deep, the second runs about 0.28 ft deep at 176
  // ft/s, and the third about 6 ft deep at 8 ft/s, within both limits.
  const Case cases[] = {
      {0.1, 0.035, 0.001, 50.0, "Depth of "},
      {10.0, 0.00035, 0.01, 500.0, "Average Velocity of "},
      {10.0, 0.035, 0.01, 500.0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    EChannelCalcs channel;
    channel.SetChannelType(ChannelCalcs::RECTANGULAR);
    channel.SetChannelWidth(c.width);
    channel.SetLongSlope(c.slope);
    channel.SetManningsN(c.n);
    channel.SetFlow(c.flow);
    MessageCollector messages;
    ASSERT_TRUE(channel.Calculate(false));
    // The tolerances are relative because the depths differ by a factor of about ten thousand.
    const double depth = RectangularNormalDepth(c.width, c.n, c.slope, c.flow);
    EXPECT_NEAR(channel.GetChannelDepth(), depth, 1e-3 * depth);
    const double velocity = c.flow / (c.width * depth);
    EXPECT_NEAR(channel.GetVelocity(), velocity, 1e-3 * velocity);
    const std::vector<std::string> notes = channel.BeyondEveryChannelNotes();
    if (c.named == nullptr) {
      EXPECT_TRUE(notes.empty());
      EXPECT_TRUE(messages.Messages().empty());
      continue;
    }
    ASSERT_FALSE(notes.empty());
    // Searching backwards from position 0 can match only there, so this tests the start of the
    // note.
    EXPECT_EQ(notes[0].rfind(c.named, 0), 0u) << notes[0];
    // The hand depth picks the expected wording: 2740 ft is over the 1000 ft limit, while 0.28 ft
    // leaves the velocity as the cause.
    const std::string bound =
        depth > 1000.0 ? "is deeper than 1000 ft" : "runs faster than 100 ft/s";
    EXPECT_NE(notes[0].find("lies beyond every real channel, none of which " + bound +
                            ": check the inputs"),
              std::string::npos)
        << notes[0];
    // The results' warnings hold it, and a compute with messages says it.
    const std::vector<std::string> warnings = channel.ResultWarnings();
    EXPECT_EQ(warnings.front(), notes[0]);
    bool said = false;
    for (const auto& message : messages.Messages()) {
      // All messages are searched, so the note need not be the only one or come first.
      said = said || message.text == notes[0];
    }
    EXPECT_TRUE(said);
  }
}

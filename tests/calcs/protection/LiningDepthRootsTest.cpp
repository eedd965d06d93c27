// A riprap lining's depth over the whole range of its n relations: every depth at which
// Manning's equation with the lining's n carries the design flow is a root, the deepest is
// used and the shallower ones are named; a stone is refused as too large only when no
// depth carries the flow. Checked against a solver written here from HEC-15's relations
// (Blodgett above a mean depth of 1.5 D50, Bathurst from 0.3 D50 up to it), scanning each
// relation over its own depths in fine steps and bisecting each crossing, over a grid of
// designs and over flows in fine steps around every change of the relations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/LiningWarnings.h"
#include "tests/calcs/protection/LiningTestSupport.h"
#include "tests/common/TestSupport.h"

using LiningCalcs::ELiningCalcs;

namespace {

const std::string kTooLargeText =
    "The stone is too large for this flow by the lining's n relations (from a mean depth of "
    "0.3 D50).";
const std::string kStepText =
    "No depth carries this flow: it falls in the step of the lining's n at a mean depth of "
    "1.5 D50 (Bathurst to Blodgett).";

// A riprap-lined trapezoid.
struct Design {
  double bottom;     // ft
  double sideSlope;  // H:1V
  double slope;      // ft/ft
  double d50;        // ft
  double flow;       // cfs
};

// The relations by hand at depth y (ft): each n relation, and Manning's flow (cfs) with it.
struct HandChannel {
  Design design;

  double Area(double y) const { return design.bottom * y + design.sideSlope * y * y; }
  double TopWidth(double y) const { return design.bottom + 2.0 * design.sideSlope * y; }
  double MeanDepth(double y) const { return Area(y) / TopWidth(y); }
  double Perimeter(double y) const {
    return design.bottom + 2.0 * y * std::sqrt(1.0 + design.sideSlope * design.sideSlope);
  }

  double ManningFlow(double y, double n) const {
    const double area = Area(y);
    return 1.486 / n * area * std::pow(area / Perimeter(y), 2.0 / 3.0) * std::sqrt(design.slope);
  }

  double BlodgettN(double y) const {
    const double da = MeanDepth(y);
    return 0.262 * std::pow(da, 1.0 / 6.0) / (2.25 + 5.23 * std::log10(da / design.d50));
  }

  // b of Eq. 6.6, on which the Froude number's exponent depends.
  double BathurstB(double y) const {
    const double d50 = design.d50;
    return 1.14 * std::pow(d50 / TopWidth(y), 0.453) * std::pow(MeanDepth(y) / d50, 0.814);
  }

  // Bathurst's n for the flow q (cfs) at y.
  double BathurstN(double y, double q) const {
    const double da = MeanDepth(y);
    const double d50 = design.d50;
    const double t = TopWidth(y);
    const double froude = q / Area(y) / std::sqrt(32.2 * da);
    const double b = BathurstB(y);
    const double fFroude = std::pow(0.28 * froude / b, std::log10(0.755 / b));
    const double fReg =
        13.434 * std::pow(t / d50, 0.492) * std::pow(b, 1.025 * std::pow(t / d50, 0.118));
    const double fCg = std::pow(t / da, -b);
    return 1.49 * std::pow(da, 1.0 / 6.0) / (std::sqrt(32.2) * fFroude * fReg * fCg);
  }

  double BlodgettFlow(double y) const { return ManningFlow(y, BlodgettN(y)); }
  double BathurstFlow(double y) const { return ManningFlow(y, BathurstN(y, design.flow)); }

  // The design flow (cfs) that Bathurst's n carries at y: that n goes as the flow to the
  // power -e (e = log10(0.755 / b), the Froude number's exponent), so Manning's flow is
  // F1 q^e with F1 its flow for 1 cfs, and q = F1^(1 / (1 - e)).
  double FlowBathurstCarries(double y) const {
    const double e = std::log10(0.755 / BathurstB(y));
    return std::pow(ManningFlow(y, BathurstN(y, 1.0)), 1.0 / (1.0 - e));
  }

  // The depth at which the mean depth is m (ft): the root of Z y^2 + (B - 2 Z m) y - B m.
  double DepthOfMeanDepth(double m) const {
    const double z = design.sideSlope;
    if (z == 0.0)
      return m;
    const double b = design.bottom - 2.0 * z * m;
    return (-b + std::sqrt(b * b + 4.0 * z * design.bottom * m)) / (2.0 * z);
  }
  double Shallowest() const { return DepthOfMeanDepth(0.3 * design.d50); }
  // Where Bathurst's relation (at or below a mean depth of 1.5 D50) gives way to Blodgett's.
  double RelationChange() const { return DepthOfMeanDepth(1.5 * design.d50); }
};

struct HandSolution {
  std::vector<double> roots;  // shallow to deep
  bool step = false;          // the flow passes the target in the step of n, at no root
  bool aboveEverywhere = true;
};

// Scans each relation over its own span of depths, from the depth where it starts to the
// one where it stops, in fine steps, and bisects every crossing of the design flow: no step
// of the n lies inside a step of the scan.
HandSolution SolveByHand(const Design& design) {
  const HandChannel channel{design};
  const double target = design.flow;
  const double change = channel.RelationChange();
  HandSolution solution;
  const auto scan = [&](double from, double to, auto flowAt) {
    double last = from;
    double lastFlow = flowAt(last);
    solution.aboveEverywhere = solution.aboveEverywhere && lastFlow > target;
    while (last < to) {
      const double ratio = channel.MeanDepth(last) < 2.0 * design.d50 ? 1.001 : 1.005;
      const double next = std::min(last * ratio, to);
      const double nextFlow = flowAt(next);
      solution.aboveEverywhere = solution.aboveEverywhere && nextFlow > target;
      if ((lastFlow < target) != (nextFlow < target)) {
        double low = last;
        double high = next;
        const bool rising = lastFlow < target;
        for (int i = 0; i < 80; ++i) {
          const double middle = 0.5 * (low + high);
          ((flowAt(middle) < target) == rising ? low : high) = middle;
        }
        solution.roots.push_back(high);
      }
      last = next;
      lastFlow = nextFlow;
    }
  };
  scan(channel.Shallowest(), change, [&](double y) { return channel.BathurstFlow(y); });
  scan(change, 1000.0, [&](double y) { return channel.BlodgettFlow(y); });
  solution.step =
      (channel.BathurstFlow(change) < target) != (channel.BlodgettFlow(change) < target);
  return solution;
}

void MakeDesign(ELiningCalcs& calc, const Design& design, double channelN) {
  LiningTest::MakeTrapezoid(calc.OwnChannel(), design.bottom, design.sideSlope, design.slope,
                            design.flow);
  calc.OwnChannel().SetManningsN(channelN);
  calc.Riprap().m_d50 = design.d50;
}

std::string Describe(const Design& design) {
  return "B " + std::to_string(design.bottom) + " Z " + std::to_string(design.sideSlope) + " S " +
         std::to_string(design.slope) + " D50 " + std::to_string(design.d50) + " Q " +
         std::to_string(design.flow);
}

// Computes the design and checks it against the hand's solution, which it returns: with a
// depth by hand, the deepest within tol relative, and every shallower one named; without
// one, a refusal for a true reason.
HandSolution ExpectAsByHand(const Design& design, double tol) {
  SCOPED_TRACE(Describe(design));
  const HandSolution hand = SolveByHand(design);
  ELiningCalcs calc;
  MakeDesign(calc, design, 0.035);
  const bool solved = calc.ComputeData(true);
  if (hand.roots.empty()) {
    EXPECT_FALSE(solved);
    const std::string& reason = calc.GetFailureReason();
    if (reason == kTooLargeText) {
      EXPECT_TRUE(hand.aboveEverywhere);
    } else {
      EXPECT_EQ(reason, kStepText);
      EXPECT_TRUE(hand.step);
    }
    return hand;
  }
  EXPECT_TRUE(solved) << calc.GetFailureReason();
  EXPECT_NEAR(calc.Riprap().m_depth, hand.roots.back(), tol * hand.roots.back());
  const std::vector<double>& shallower = calc.GetShallowerDepths();
  EXPECT_EQ(shallower.size() + 1, hand.roots.size());
  for (std::size_t i = 0; i < shallower.size() && i + 1 < hand.roots.size(); ++i) {
    EXPECT_NEAR(shallower[i], hand.roots[i], tol * hand.roots[i]);
  }
  return hand;
}

// Every design of the grid either computes the deepest depth by hand within 1 %, naming
// the shallower ones, or has none and is refused with a true reason.
TEST(LiningDepthRoots, EveryDesignOfTheGridTakesTheDeepestHandDepthOrATrueRefusal) {
  int computed = 0;
  int refused = 0;
  int several = 0;
  for (const double bottom : {2.0, 4.0, 10.0, 20.0, 30.0, 60.0}) {
    for (const double slope : {0.005, 0.01, 0.02, 0.05, 0.08}) {
      for (const double d50 : {0.25, 0.5, 1.0, 1.5}) {
        for (const double flow : {1.0, 3.0, 10.0, 30.0, 100.0, 300.0, 1000.0}) {
          const HandSolution hand = ExpectAsByHand({bottom, 3.0, slope, d50, flow}, 0.01);
          refused += hand.roots.empty() ? 1 : 0;
          computed += hand.roots.empty() ? 0 : 1;
          several += hand.roots.size() > 1 ? 1 : 0;
        }
      }
    }
  }
  // The grid holds designs of each kind.
  EXPECT_GT(computed, 0);
  EXPECT_GT(refused, 0);
  EXPECT_GT(several, 0);
}

// A riprap-lined trapezoid without its flow.
struct BandDesign {
  double bottom;     // ft
  double sideSlope;  // H:1V
  double slope;      // ft/ft
  double d50;        // ft
};

class LiningRelationBandsTest : public ::testing::TestWithParam<BandDesign> {};

// Where a depth that carries the flow lies at a bound or a change of the n relations, the
// step of the n lies close beside it: flows in steps of a quarter percent, from just below
// to 4 % above each flow whose depth lies at the shallowest mean depth of Bathurst's
// relation (0.3 D50), at the top of it (1.5 D50) and at the bottom of Blodgett's above it,
// each take the hand's depths.
TEST_P(LiningRelationBandsTest, FlowsAroundEveryChangeOfTheRelationsTakeTheHandDepths) {
  const BandDesign band = GetParam();
  const HandChannel channel{{band.bottom, band.sideSlope, band.slope, band.d50, 0.0}};
  const double change = channel.RelationChange();
  const double edges[] = {channel.FlowBathurstCarries(channel.Shallowest()),
                          channel.FlowBathurstCarries(change), channel.BlodgettFlow(change)};
  // Designs whose deepest depth lies within 2 % above the change, beside a shallower one.
  int deepJustAboveTheChange = 0;
  for (const double edge : edges) {
    // Half steps off the edge itself, where the depth would lie on the change to the bit.
    for (int step = -2; step < 16; ++step) {
      const double flow = edge * (1.0 + 0.0025 * (step + 0.5));
      const HandSolution hand =
          ExpectAsByHand({band.bottom, band.sideSlope, band.slope, band.d50, flow}, 1e-6);
      if (hand.roots.size() > 1 && hand.roots.back() > change &&
          hand.roots.back() < 1.02 * change) {
        ++deepJustAboveTheChange;
      }
    }
  }
  EXPECT_GT(deepJustAboveTheChange, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SideSlopes, LiningRelationBandsTest,
    ::testing::Values(BandDesign{4.0, 3.0, 0.02, 0.5}, BandDesign{4.0, 1.5, 0.05, 0.5},
                      BandDesign{10.0, 4.0, 0.01, 1.0}, BandDesign{2.0, 2.0, 0.25, 1.0}),
    [](const ::testing::TestParamInfo<BandDesign>& info) {
      return "Z" + std::to_string(static_cast<int>(info.param.sideSlope * 10.0)) + "_S" +
             std::to_string(static_cast<int>(info.param.slope * 1000.0));
    });

// The ditch of 17.01 to 17.26 cfs whose deeper depth lies within one step of the scan above
// the change: 17.16 cfs takes 1.091 ft, with a bottom shear of 62.4 x 0.02 x 1.091 lb/ft^2,
// and names 0.972 ft.
TEST(LiningDepthRoots, TheDeeperDepthJustAboveTheChangeIsTaken) {
  ELiningCalcs calc;
  MakeDesign(calc, {4.0, 3.0, 0.02, 0.5, 17.16}, 0.035);
  ASSERT_TRUE(calc.ComputeData(true)) << calc.GetFailureReason();
  EXPECT_NEAR(calc.Riprap().m_depth, 1.091, 0.0006);
  EXPECT_NEAR(calc.Riprap().m_maxShear, 62.4 * 0.02 * calc.Riprap().m_depth, 1e-9);
  EXPECT_NEAR(calc.Riprap().m_maxShear, 1.36, 0.006);
  ASSERT_EQ(calc.GetShallowerDepths().size(), 1u);
  EXPECT_NEAR(calc.GetShallowerDepths()[0], 0.972, 0.0006);
}

struct NamedCase {
  Design design;
  double depth;  // ft, by hand
  double n;
  double shallower;  // ft, a shallower depth named; 0 when none is asserted
};

class LiningNamedRootsTest : public ::testing::TestWithParam<std::tuple<NamedCase, double>> {};

// Wide channels that were refused as "stone too large" while the Blodgett depth exists,
// and a roadside ditch with two depths, from an entered channel n of 0.035, 0.1 and 0.3.
TEST_P(LiningNamedRootsTest, TakesTheDeepestDepthFromAnyChannelN) {
  const NamedCase named = std::get<0>(GetParam());
  const double channelN = std::get<1>(GetParam());
  ELiningCalcs calc;
  MakeDesign(calc, named.design, channelN);
  TestSupport::MessageCollector messages;
  ASSERT_TRUE(calc.Compute()) << calc.GetFailureReason();
  // The hand values to the decimals they are given to.
  EXPECT_NEAR(calc.Riprap().m_depth, named.depth, 0.0006);
  EXPECT_NEAR(calc.Riprap().m_manningsN, named.n, 0.00006);
  if (named.shallower > 0.0) {
    const std::vector<double>& shallower = calc.GetShallowerDepths();
    EXPECT_TRUE(std::any_of(shallower.begin(), shallower.end(), [&](double depth) {
      return std::abs(depth - named.shallower) < 0.001;
    }));
    // Batch says so on standard error: the message names it.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(messages.Messages()[0].text.find("0.9979 ft"), std::string::npos)
        << messages.Messages()[0].text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LiningNamedRootsTest,
    ::testing::Combine(
        ::testing::Values(NamedCase{{20.0, 3.0, 0.06, 0.25, 300.0}, 1.412, 0.0464, 0.0},
                          NamedCase{{60.0, 3.0, 0.05, 0.5, 200.0}, 0.841, 0.0757, 0.0},
                          NamedCase{{4.0, 3.0, 0.05, 0.5, 35.0}, 1.211, 0.0751, 0.998}),
        ::testing::Values(0.035, 0.1, 0.3)));

// The dialog's and the report's warning names the shallower depth, in SI too.
TEST(LiningDepthRoots, OutcomeWarningNamesTheShallowerDepth) {
  ELiningCalcs calc;
  MakeDesign(calc, {4.0, 3.0, 0.05, 0.5, 35.0}, 0.035);
  const LiningCalcs::LiningOutcome outcome = LiningCalcs::ComputeCollectingMessages(calc);
  ASSERT_TRUE(outcome.computed);
  EXPECT_EQ(LiningCalcs::OutcomeWarnings(calc, outcome),
            std::vector<std::string>{"A shallower depth also satisfies the lining's relations: "
                                     "0.9979 ft; the deepest is used."});
}

}  // namespace

// A riprap lining's depth over the whole range of its n relations: every depth at which
// Manning's equation with the lining's n carries the design flow is a root, the deepest is
// used and the shallower ones are named; a stone is refused as too large only when no
// depth carries the flow. Checked against a solver written here from HEC-15's relations
// (Blodgett above a mean depth of 1.5 D50, Bathurst from 0.3 D50 up to it), scanning a
// fine grid of depths and bisecting each crossing.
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

constexpr double kSideSlope = 3.0;
const std::string kTooLargeText =
    "The stone is too large for this flow by the lining's n relations (from a mean depth of "
    "0.3 D50).";
const std::string kStepText =
    "No depth carries this flow: it falls in the step of the lining's n at a mean depth of "
    "1.5 D50 (Bathurst to Blodgett).";

// A riprap-lined trapezoid of side slopes 3H:1V.
struct Design {
  double bottom;  // ft
  double slope;   // ft/ft
  double d50;     // ft
  double flow;    // cfs
};

// The relations by hand at depth y (ft): Manning's flow (cfs) with the lining's n.
struct HandChannel {
  Design design;

  double Area(double y) const { return design.bottom * y + kSideSlope * y * y; }
  double TopWidth(double y) const { return design.bottom + 2.0 * kSideSlope * y; }
  double MeanDepth(double y) const { return Area(y) / TopWidth(y); }

  double ManningsN(double y) const {
    const double da = MeanDepth(y);
    const double d50 = design.d50;
    const double relative = da / d50;
    if (relative > 1.5)
      return 0.262 * std::pow(da, 1.0 / 6.0) / (2.25 + 5.23 * std::log10(relative));
    const double t = TopWidth(y);
    const double froude = design.flow / Area(y) / std::sqrt(32.2 * da);
    const double b = 1.14 * std::pow(d50 / t, 0.453) * std::pow(relative, 0.814);
    const double fFroude = std::pow(0.28 * froude / b, std::log10(0.755 / b));
    const double fReg =
        13.434 * std::pow(t / d50, 0.492) * std::pow(b, 1.025 * std::pow(t / d50, 0.118));
    const double fCg = std::pow(t / da, -b);
    return 1.49 * std::pow(da, 1.0 / 6.0) / (std::sqrt(32.2) * fFroude * fReg * fCg);
  }

  double Flow(double y) const {
    const double area = Area(y);
    const double perimeter = design.bottom + 2.0 * y * std::sqrt(1.0 + kSideSlope * kSideSlope);
    return 1.486 / ManningsN(y) * area * std::pow(area / perimeter, 2.0 / 3.0) *
           std::sqrt(design.slope);
  }

  // The depth at which the mean depth is 0.3 D50: the root of Z y^2 + (B - 2 Z m) y - B m.
  double Shallowest() const {
    const double m = 0.3 * design.d50;
    const double b = design.bottom - 2.0 * kSideSlope * m;
    return (-b + std::sqrt(b * b + 4.0 * kSideSlope * design.bottom * m)) / (2.0 * kSideSlope);
  }
};

struct HandSolution {
  std::vector<double> roots;  // shallow to deep
  bool step = false;          // a crossing that is the step of n, no root
  bool aboveEverywhere = true;
};

HandSolution SolveByHand(const Design& design) {
  const HandChannel channel{design};
  const double target = design.flow;
  HandSolution solution;
  double last = channel.Shallowest();
  double lastFlow = channel.Flow(last);
  solution.aboveEverywhere = lastFlow > target;
  while (last < 1000.0) {
    const double ratio = channel.MeanDepth(last) < 2.0 * design.d50 ? 1.001 : 1.005;
    const double next = std::min(last * ratio, 1000.0);
    const double nextFlow = channel.Flow(next);
    solution.aboveEverywhere = solution.aboveEverywhere && nextFlow > target;
    if ((lastFlow < target) != (nextFlow < target)) {
      double low = last;
      double high = next;
      const bool rising = lastFlow < target;
      for (int i = 0; i < 80; ++i) {
        const double middle = 0.5 * (low + high);
        ((channel.Flow(middle) < target) == rising ? low : high) = middle;
      }
      if (std::abs(channel.Flow(high) - target) <= 1e-6 * target) {
        solution.roots.push_back(high);
      } else {
        solution.step = true;
      }
    }
    last = next;
    lastFlow = nextFlow;
  }
  return solution;
}

void MakeDesign(ELiningCalcs& calc, const Design& design, double channelN) {
  LiningTest::MakeTrapezoid(calc.OwnChannel(), design.bottom, kSideSlope, design.slope,
                            design.flow);
  calc.OwnChannel().SetManningsN(channelN);
  calc.Riprap().m_d50 = design.d50;
}

std::string Describe(const Design& design) {
  return "B " + std::to_string(design.bottom) + " S " + std::to_string(design.slope) + " D50 " +
         std::to_string(design.d50) + " Q " + std::to_string(design.flow);
}

// Every design of the grid either computes the deepest depth by hand within 1 %, or has
// none and is refused with a true reason.
TEST(LiningDepthRoots, EveryDesignOfTheGridTakesTheDeepestHandDepthOrATrueRefusal) {
  int computed = 0;
  int refused = 0;
  int several = 0;
  for (const double bottom : {2.0, 4.0, 10.0, 20.0, 30.0, 60.0}) {
    for (const double slope : {0.005, 0.01, 0.02, 0.05, 0.08}) {
      for (const double d50 : {0.25, 0.5, 1.0, 1.5}) {
        for (const double flow : {1.0, 3.0, 10.0, 30.0, 100.0, 300.0, 1000.0}) {
          const Design design{bottom, slope, d50, flow};
          SCOPED_TRACE(Describe(design));
          const HandSolution hand = SolveByHand(design);
          ELiningCalcs calc;
          MakeDesign(calc, design, 0.035);
          const bool solved = calc.ComputeData(true);
          if (hand.roots.empty()) {
            ++refused;
            ASSERT_FALSE(solved);
            const std::string& reason = calc.GetFailureReason();
            if (reason == kTooLargeText) {
              EXPECT_TRUE(hand.aboveEverywhere);
            } else {
              EXPECT_EQ(reason, kStepText);
              EXPECT_TRUE(hand.step);
            }
            continue;
          }
          ++computed;
          ASSERT_TRUE(solved) << calc.GetFailureReason();
          EXPECT_NEAR(calc.Riprap().m_depth, hand.roots.back(), 0.01 * hand.roots.back());
          // Each shallower depth named is a root by hand.
          for (const double shallower : calc.GetShallowerDepths()) {
            EXPECT_TRUE(std::any_of(hand.roots.begin(), hand.roots.end() - 1, [&](double root) {
              return std::abs(root - shallower) <= 0.01 * root;
            })) << shallower;
          }
          several += calc.GetShallowerDepths().empty() ? 0 : 1;
        }
      }
    }
  }
  // The grid holds designs of each kind.
  EXPECT_GT(computed, 0);
  EXPECT_GT(refused, 0);
  EXPECT_GT(several, 0);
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
    EXPECT_NE(messages.Messages()[0].text.find("0.998 ft"), std::string::npos)
        << messages.Messages()[0].text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LiningNamedRootsTest,
    ::testing::Combine(::testing::Values(NamedCase{{20.0, 0.06, 0.25, 300.0}, 1.412, 0.0464, 0.0},
                                         NamedCase{{60.0, 0.05, 0.5, 200.0}, 0.841, 0.0757, 0.0},
                                         NamedCase{{4.0, 0.05, 0.5, 35.0}, 1.211, 0.0751, 0.998}),
                       ::testing::Values(0.035, 0.1, 0.3)));

// The dialog's and the report's warning names the shallower depth, in SI too.
TEST(LiningDepthRoots, OutcomeWarningNamesTheShallowerDepth) {
  ELiningCalcs calc;
  MakeDesign(calc, {4.0, 0.05, 0.5, 35.0}, 0.035);
  const LiningCalcs::LiningOutcome outcome = LiningCalcs::ComputeCollectingMessages(calc);
  ASSERT_TRUE(outcome.computed);
  EXPECT_EQ(LiningCalcs::OutcomeWarnings(calc, outcome),
            std::vector<std::string>{"A shallower depth also satisfies the lining's relations: "
                                     "0.998 ft; the deepest is used."});
}

}  // namespace

// A lining on a compound cross section: where the water rises onto a flat bench the top width
// and the wetted perimeter jump, and the section's flow drops before it rises again as the
// bench fills, so that a flow below the one at the bench's level has a depth in the main
// channel and a deeper one on the bench. Every depth that carries the flow is a root, the
// deepest is used and the shallower ones are named. Checked against a solver written here
// from the ground line and HEC-15's relations (grass: n = 0.213 Cn (gamma R S)^-0.4; riprap:
// Bathurst from a mean depth of 0.3 D50 up to 1.5 D50, Blodgett above), which scans each
// stretch of smooth geometry and of one relation on its own in fine steps and bisects each
// crossing, over flows in fine steps around the flow at each bench's level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/LiningWarnings.h"
#include "core/TextHelpers.h"
#include "tests/calcs/protection/CompoundLiningHand.h"
#include "tests/common/CompoundSectionHand.h"
#include "tests/common/TestSupport.h"

using LiningCalcs::ELiningCalcs;

namespace {

constexpr double kSectionTop = 3.0;  // ft, every section's highest point
constexpr double kDeepest = 1000.0;  // ft, the deepest the channel takes

using CompoundSectionHand::GroundLine;
using CompoundSectionHand::kBothBenches;
using CompoundSectionHand::kNarrowBenches;
using CompoundSectionHand::kOneBench;
using CompoundSectionHand::Wet;
using CompoundSectionHand::WetAt;

using CompoundLiningHand::Design;
using CompoundLiningHand::ExpectHandDepths;
using CompoundLiningHand::FlowCarriedAt;
using CompoundLiningHand::FlowWith;
using CompoundLiningHand::HandN;
using CompoundLiningHand::kGrass;
using CompoundLiningHand::kRiprap;
using CompoundLiningHand::LinedSection;
using CompoundLiningHand::MakeDesign;
using CompoundLiningHand::RelationAt;

// Every depth (ft) that carries the design flow, shallow to deep. The depth range is cut at
// each ground point's elevation; each piece is scanned from just above its lower end to its
// upper end (where a bench there is still dry), in steps of 0.5 % (2 % above the banks),
// a change of relation inside a step splits it, and each part is taken with its own relation
// up to its end, so that no step of the flow is taken for a root.
std::vector<double> HandRoots(const Design& design) {
  std::vector<double> cuts = design.ground->elevations;
  cuts.push_back(1e-4);
  cuts.push_back(kDeepest);
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  const double q = design.flow;
  std::vector<double> roots;
  const auto bisect = [&](int relation, double low, double high) {
    const bool rising = FlowWith(design, relation, low, q) < q;
    for (int i = 0; i < 80; ++i) {
      const double middle = 0.5 * (low + high);
      ((FlowWith(design, relation, middle, q) < q) == rising ? low : high) = middle;
    }
    return high;
  };
  const auto crossingsOf = [&](int relation, double from, double to) {
    if (relation >= 0 &&
        (FlowWith(design, relation, from, q) < q) != (FlowWith(design, relation, to, q) < q)) {
      roots.push_back(bisect(relation, from, to));
    }
  };
  for (std::size_t piece = 1; piece < cuts.size(); ++piece) {
    if (cuts[piece - 1] < 1e-4)
      continue;
    double last = cuts[piece - 1] * (1.0 + 1e-12);
    while (last < cuts[piece]) {
      const double next = std::min(last * (last < kSectionTop ? 1.005 : 1.02), cuts[piece]);
      const int before = RelationAt(design, last);
      const int after = RelationAt(design, next);
      if (before == after) {
        crossingsOf(before, last, next);
      } else {
        double low = last;
        double high = next;
        for (int i = 0; i < 80; ++i) {
          const double middle = 0.5 * (low + high);
          (RelationAt(design, middle) == before ? low : high) = middle;
        }
        crossingsOf(before, last, low);
        crossingsOf(after, high, next);
      }
      last = next;
    }
  }
  return roots;
}

class LiningCompoundSectionTest : public ::testing::TestWithParam<LinedSection> {};

// Flows from 30 % below to 1 % above the flow at the benches' level (coarsely, then in steps
// of 0.25 % from 3 % below) each take the deepest hand depth within 1e-6 of itself and name
// every shallower one, or have none and are refused; some take a depth on the bench and name
// one in the main channel.
TEST_P(LiningCompoundSectionTest, FlowsAroundTheBenchLevelTakeTheHandDepths) {
  const LinedSection& c = GetParam();
  const double benchFlow = FlowCarriedAt({c.ground, c.lining, c.d50, c.slope, 0.0}, 1.0);
  // Half steps off the bench's flow itself, whose depth would lie on the bench to the bit.
  std::vector<double> shares = {0.7, 0.85};
  for (int step = -12; step < 4; ++step)
    shares.push_back(1.0 + 0.0025 * (step + 0.5));
  int onTheBench = 0;
  for (const double share : shares) {
    const Design design{c.ground, c.lining, c.d50, c.slope, benchFlow * share};
    SCOPED_TRACE("Q " + std::to_string(design.flow));
    const std::vector<double> hand = HandRoots(design);
    ELiningCalcs calc;
    MakeDesign(calc, design);
    // A flow that falls in the step of riprap's n between its relations has no depth.
    const bool computed = calc.ComputeData(true);
    EXPECT_EQ(computed, !hand.empty()) << calc.GetFailureReason();
    if (!computed || hand.empty())
      continue;
    ExpectHandDepths(calc, hand);
    onTheBench += hand.size() > 1 && hand.back() > 1.0 && hand.front() < 1.0 ? 1 : 0;
  }
  EXPECT_GT(onTheBench, 0);
}

INSTANTIATE_TEST_SUITE_P(Sections, LiningCompoundSectionTest,
                         ::testing::Values(LinedSection{&kBothBenches, kGrass, 0.0, 0.02},
                                           LinedSection{&kBothBenches, kRiprap, 0.5, 0.02},
                                           LinedSection{&kOneBench, kGrass, 0.0, 0.05},
                                           LinedSection{&kOneBench, kRiprap, 0.1, 0.02},
                                           LinedSection{&kNarrowBenches, kGrass, 0.0, 0.02},
                                           LinedSection{&kNarrowBenches, kRiprap, 0.25, 0.05}),
                         [](const ::testing::TestParamInfo<LinedSection>& info) {
                           return std::string(info.param.ground->name) +
                                  (info.param.lining == kGrass ? "Grass" : "Riprap");
                         });

// The benches on both sides in grass at S 0.02 and 7.708 cfs: 1.024 ft on the benches (n
// 0.0666: A 8.204 ft^2, P 50.48 ft, R 0.1625 ft), with 0.542 ft in the main channel named,
// in the message that batch prints and in the warning of the dialog and the report.
TEST(LiningCompoundSection, TheBenchDepthIsTakenAndTheMainChannelDepthNamed) {
  ELiningCalcs calc;
  MakeDesign(calc, {&kBothBenches, kGrass, 0.0, 0.02, 7.708});
  TestSupport::MessageCollector messages;
  ASSERT_TRUE(calc.Compute()) << calc.GetFailureReason();
  EXPECT_NEAR(calc.Vegetation().m_depth, 1.024, 0.0006);
  EXPECT_NEAR(calc.Vegetation().m_manningsN, 0.0666, 0.00006);
  EXPECT_NEAR(calc.Vegetation().m_area, 8.204, 0.0006);
  EXPECT_NEAR(calc.Vegetation().m_wettedPerimeter, 50.48, 0.006);
  ASSERT_EQ(calc.GetShallowerDepths().size(), 1u);
  EXPECT_NEAR(calc.GetShallowerDepths()[0], 0.542, 0.0006);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find("0.5423 ft"), std::string::npos)
      << messages.Messages()[0].text;
  const LiningCalcs::LiningOutcome outcome = LiningCalcs::ComputeCollectingMessages(calc);
  ASSERT_TRUE(outcome.computed);
  EXPECT_EQ(LiningCalcs::OutcomeWarnings(calc, outcome),
            std::vector<std::string>{"A shallower depth also satisfies the lining's relations: "
                                     "0.5423 ft; the deepest is used."});
}

// Riprap of 0.25 ft at a trickle of 0.05 cfs on each compound section at three slopes: where
// the n of the relations at every depth by hand lies beyond the range every n is held to (10),
// the design is refused with the deepest one's n and the range named; otherwise it is computed
// at the deepest depth whose n lies in the range.
TEST(LiningCompoundSection, ATrickleWhoseNLiesBeyondTheRangeIsRefused) {
  int beyond = 0;
  for (const GroundLine* ground : {&kBothBenches, &kOneBench, &kNarrowBenches}) {
    for (const double slope : {0.005, 0.02, 0.05}) {
      const Design design{ground, kRiprap, 0.25, slope, 0.05};
      SCOPED_TRACE(std::string(ground->name) + " S " + std::to_string(slope));
      const std::vector<double> hand = HandRoots(design);
      ELiningCalcs calc;
      MakeDesign(calc, design);
      TestSupport::MessageCollector messages;
      const bool computed = calc.Compute();
      if (hand.empty()) {
        EXPECT_FALSE(computed);
        continue;
      }
      const auto inRange = std::find_if(hand.rbegin(), hand.rend(),
                                        [&](double root) { return HandN(design, root) <= 10.0; });
      if (inRange != hand.rend()) {
        EXPECT_TRUE(computed) << calc.GetFailureReason();
        EXPECT_NEAR(calc.GetLiningDepth(), *inRange, 1e-6 * *inRange);
        continue;
      }
      const double n = HandN(design, hand.back());
      ++beyond;
      EXPECT_FALSE(computed);
      const std::string reason = "The lining's n at the depth that carries this flow, " +
                                 TextHelpers::FixedToText(n, 3) +
                                 ", lies beyond its range: Manning's n must be from 0 to 10.";
      EXPECT_EQ(calc.GetFailureReason(), reason);
      // Batch prints it; the dialog and the report print it in place of the results.
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0].text, reason);
      const LiningCalcs::LiningOutcome outcome = LiningCalcs::ComputeCollectingMessages(calc);
      EXPECT_EQ(LiningCalcs::OutcomeWarnings(calc, outcome), std::vector<std::string>{reason});
    }
  }
  EXPECT_GT(beyond, 0);
}

}  // namespace

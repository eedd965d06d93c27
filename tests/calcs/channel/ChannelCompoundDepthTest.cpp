// A channel analysis of a compound cross section at one n: where the water rises onto a bench
// the section's flow falls before it rises again, so that a flow around the one at the bench's
// level has a depth in the main channel and one or more on the bench. Whatever levels the
// solve's tables hold, the deepest depth is taken and the shallower ones are named. Checked
// against a solver written here from the ground line and Manning's equation, which finds the
// lowest flow of each piece between two ground levels by ternary search and bisects each side
// of it, over the compound sections of the lining's tables at two n and three slopes.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "tests/common/CompoundSectionChannel.h"
#include "tests/common/CompoundSectionHand.h"
#include "tests/common/TestSupport.h"

namespace {

using ChannelCalcs::EChannelCalcs;
using CompoundSectionHand::GroundLine;
using CompoundSectionHand::MakeSection;

constexpr double kDeepest = 1000.0;  // ft

// A main channel 1 ft deep whose right bank runs on as a 200-ft bench rising 0.05 ft to the
// section's highest point: a flow just under the one at the bench's level has its deepest
// depth above the section, against the walls assumed at its ends.
const GroundLine kBenchToTheTop{"BenchToTheTop", {0, 3, 7, 10, 210}, {1.05, 0, 0, 1, 1.05}};

// Every depth (ft) that carries the flow at n, shallow to deep.
std::vector<double> HandDepths(const GroundLine& ground, double n, double slope, double flow) {
  std::vector<double> cuts = ground.elevations;
  cuts.push_back(kDeepest);
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  cuts.front() = 1e-9;
  return CompoundSectionHand::RootsByPieces(
      cuts,
      [&](std::size_t, double y) {
        return std::optional<double>(CompoundSectionHand::ManningFlow(ground, y, n, slope));
      },
      flow);
}

using SectionCase = std::tuple<const GroundLine*, double, double>;  // ground, n, slope

class ChannelCompoundDepthTest : public ::testing::TestWithParam<SectionCase> {};

// Flows from 30 % below to 1 % above the flow at the benches' level (coarsely, then in steps
// of 0.25 % from 3 % below, half steps off it) take the deepest hand depth and name every
// shallower one within 1e-5 of itself; some take a depth on the bench and name one in the
// main channel.
TEST_P(ChannelCompoundDepthTest, FlowsAroundTheBenchLevelTakeTheDeepestHandDepth) {
  const auto [ground, n, slope] = GetParam();
  const double benchFlow = CompoundSectionHand::ManningFlow(*ground, 1.0, n, slope);
  std::vector<double> shares = {0.7, 0.85};
  for (int step = -12; step < 4; ++step)
    shares.push_back(1.0 + 0.0025 * (step + 0.5));
  int onTheBench = 0;
  for (const double share : shares) {
    const double flow = benchFlow * share;
    SCOPED_TRACE("Q " + std::to_string(flow));
    const std::vector<double> hand = HandDepths(*ground, n, slope, flow);
    ASSERT_FALSE(hand.empty());
    EChannelCalcs channel;
    MakeSection(channel, *ground, n, slope, flow);
    ASSERT_TRUE(channel.Calculate(true));
    // Above the section's top its walls take the composite n of the section at its top, a
    // hair off the stations' own (a relative 2.5e-4 at most here), and the depth lies within
    // 1e-4 of the hand's; within the section, within 1e-5.
    const double depth = channel.GetChannelDepth();
    const double top = *std::max_element(ground->elevations.begin(), ground->elevations.end());
    const double tolerance = hand.back() > top ? 1e-4 : 1e-5;
    EXPECT_NEAR(depth, hand.back(), tolerance * hand.back());
    const std::vector<double>& shallower = channel.GetShallowerDepths();
    EXPECT_EQ(shallower.size() + 1, hand.size());
    for (std::size_t i = 0; i < shallower.size() && i + 1 < hand.size(); ++i)
      EXPECT_NEAR(shallower[i], hand[i], 1e-5 * hand[i]);
    onTheBench += hand.size() > 1 && hand.back() > 1.0 && hand.front() < 1.0 ? 1 : 0;
  }
  EXPECT_GT(onTheBench, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, ChannelCompoundDepthTest,
    ::testing::Combine(::testing::Values(&CompoundSectionHand::kBothBenches,
                                         &CompoundSectionHand::kOneBench,
                                         &CompoundSectionHand::kNarrowBenches, &kBenchToTheTop),
                       ::testing::Values(0.035, 0.1), ::testing::Values(0.005, 0.02, 0.05)),
    [](const ::testing::TestParamInfo<SectionCase>& info) {
      return std::string(std::get<0>(info.param)->name) + "_n" +
             std::to_string(static_cast<int>(std::get<1>(info.param) * 1000.0)) + "_S" +
             std::to_string(static_cast<int>(std::get<2>(info.param) * 1000.0));
    });

struct AboveTheTopCase {
  const GroundLine* ground;
  double n;
  double slope;  // ft/ft
  double flow;   // cfs
};

class ChannelAboveTheTopTest : public ::testing::TestWithParam<AboveTheTopCase> {};

// Flows whose deepest depth lies above the section's top, against the walls assumed at its
// ends, take it within 1e-5 of the hand's and name the shallower ones: where the section's
// flow at its top falls under the flow on a bench (a main-channel depth in the tables' first
// interval, a dip on the bench between two of their levels), and where the walls rise 3 ft
// and more above a section of one n, which they take as its own.
TEST_P(ChannelAboveTheTopTest, TakesTheDeepestHandDepthAgainstTheWalls) {
  const AboveTheTopCase& c = GetParam();
  const std::vector<double> hand = HandDepths(*c.ground, c.n, c.slope, c.flow);
  ASSERT_FALSE(hand.empty());
  ASSERT_GT(hand.back(),
            *std::max_element(c.ground->elevations.begin(), c.ground->elevations.end()));
  EChannelCalcs channel;
  MakeSection(channel, *c.ground, c.n, c.slope, c.flow);
  ASSERT_TRUE(channel.Calculate(true));
  EXPECT_NEAR(channel.GetChannelDepth(), hand.back(), 1e-5 * hand.back());
  const std::vector<double>& shallower = channel.GetShallowerDepths();
  ASSERT_EQ(shallower.size() + 1, hand.size());
  for (std::size_t i = 0; i < shallower.size(); ++i)
    EXPECT_NEAR(shallower[i], hand[i], 1e-5 * hand[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelAboveTheTopTest,
    ::testing::Values(AboveTheTopCase{&kBenchToTheTop, 0.02, 0.005, 10.0906},
                      AboveTheTopCase{&kBenchToTheTop, 0.1, 0.02, 6.0},
                      AboveTheTopCase{&CompoundSectionHand::kBothBenches, 0.1, 0.005, 886.396},
                      AboveTheTopCase{&CompoundSectionHand::kOneBench, 0.02, 0.005, 1843.7}));

// The benches on both sides at n 0.035 and S 0.02: 29.106 cfs and 29.212 cfs both take the
// bench's 1.108 ft, and 29.106 cfs names the main channel's 0.9464 ft, in the message that
// batch prints and in the results' warnings that the dialog and the report show.
TEST(ChannelCompoundDepth, OneChannelTakesOneDepthAcrossTheBand) {
  for (const double flow : {29.106, 29.212}) {
    EChannelCalcs channel;
    MakeSection(channel, CompoundSectionHand::kBothBenches, 0.035, 0.02, flow);
    TestSupport::MessageCollector messages;
    ASSERT_TRUE(channel.Calculate(false));
    EXPECT_NEAR(channel.GetChannelDepth(), 1.108, 0.0006) << flow;
    if (flow > 29.2)
      continue;
    ASSERT_EQ(channel.GetShallowerDepths().size(), 1u);
    EXPECT_NEAR(channel.GetShallowerDepths()[0], 0.946, 0.0006);
    const std::string note =
        "A shallower depth also carries this flow at this n: 0.9464 ft; the deepest is used.";
    // The flow is critical in the main channel and on the bench too: that note follows.
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].text, note);
    EXPECT_EQ(messages.Messages()[1].text, channel.OtherCriticalMinimaNote());
    const std::vector<std::string> warnings = channel.ResultWarnings();
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), note), warnings.end());
  }
}

}  // namespace

// A grass-lined channel analysis (retardance classes A to E) on a cross section whose benches
// rise, fall or change slope away from the main channel: while a bench wets, the hydraulic
// radius falls and the grass n rises, so that the flow falls and turns up again inside a scan
// step. The deepest depth at which the retardance relation itself gives the n is taken, the
// shallower ones are named, and so are those that carry the flow only with the n held at its
// cap of 0.5. Checked against a solver written here from the ground line and the relation,
// which finds the lowest and highest flow of each piece of depth between two ground levels or
// ends of the relation by ternary search and bisects each side, over flows in fine steps
// across every turn of the flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "tests/common/CompoundSectionChannel.h"
#include "tests/common/CompoundSectionHand.h"
#include "tests/common/TestSupport.h"

namespace {

using ChannelCalcs::EChannelCalcs;
using CompoundSectionHand::GroundLine;
using CompoundSectionHand::Wet;
using CompoundSectionHand::WetAt;

constexpr double kShallowest = 1e-4;  // ft, where the hand starts
constexpr double kDeepest = 1000.0;   // ft, the deepest the channel takes
constexpr double kCap = 0.5;          // the grass n where the relation gives none

// Benches each side rising 0.3 ft over 100 ft beside a 4-ft bottom 1 ft deep; the same
// benches falling 0.3 ft away from the main channel; rising 0.1 ft over 50 ft and then 0.2 ft
// over 50 ft; and on one side only, rising 0.1 ft over 200 ft.
const GroundLine kRising{
    "Rising", {0, 6, 106, 109, 113, 116, 216, 222}, {3.3, 1.3, 1.0, 0, 0, 1.0, 1.3, 3.3}};
const GroundLine kFalling{
    "Falling", {0, 6, 106, 109, 113, 116, 216, 222}, {3.3, 1.0, 1.3, 0, 0, 1.3, 1.0, 3.3}};
const GroundLine kTwoSlopes{"TwoSlopes",
                            {0, 6, 56, 106, 109, 113, 116, 166, 216, 222},
                            {3.3, 1.3, 1.1, 1.0, 0, 0, 1.0, 1.1, 1.3, 3.3}};
const GroundLine kOneSide{"OneSide", {0, 3, 7, 10, 210, 216}, {3, 0, 0, 1, 1.1, 3.1}};

// The relation's constant a of n = R^(1/6) / (a + 19.97 log10(R^1.4 S^0.4)), classes A to E.
constexpr double kClassA[] = {15.8, 23.0, 30.2, 34.6, 37.7};

struct GrassDesign {
  const GroundLine* ground;
  int grassClass;  // 0 for A .. 4 for E
  double slope;    // ft/ft
  double flow;     // cfs
};

// The relation's n at the hydraulic radius r (ft); none where it gives none up to the cap.
std::optional<double> RelationN(const GrassDesign& design, double r) {
  const double n =
      std::pow(r, 1.0 / 6.0) / (kClassA[design.grassClass] +
                                19.97 * std::log10(std::pow(r, 1.4) * std::pow(design.slope, 0.4)));
  if (!std::isfinite(n) || n < 0.0 || n > kCap)
    return std::nullopt;
  return n;
}

double RadiusAt(const GrassDesign& design, double y) {
  const Wet wet = WetAt(*design.ground, y);
  return wet.area / wet.perimeter;
}

bool RelationHoldsAt(const GrassDesign& design, double y) {
  return RelationN(design, RadiusAt(design, y)).has_value();
}

// Manning's flow (cfs) at y with the grass n of the radius there (the cap where none).
double FlowAt(const GrassDesign& design, double y) {
  const Wet wet = WetAt(*design.ground, y);
  const double r = wet.area / wet.perimeter;
  return 1.486 / RelationN(design, r).value_or(kCap) * wet.area * std::pow(r, 2.0 / 3.0) *
         std::sqrt(design.slope);
}

// The pieces of depth (ft) on which the flow runs smoothly: cut at every ground level and
// wherever the relation starts or stops giving the n, found in fine steps and bisected.
std::vector<double> Cuts(const GrassDesign& design) {
  std::vector<double> cuts = design.ground->elevations;
  for (double y = kShallowest; y < kDeepest; y *= 1.002) {
    const double next = y * 1.002;
    const bool holds = RelationHoldsAt(design, y);
    if (holds == RelationHoldsAt(design, next))
      continue;
    double low = y;
    double high = next;
    for (int i = 0; i < 80; ++i) {
      const double middle = 0.5 * (low + high);
      (RelationHoldsAt(design, middle) == holds ? low : high) = middle;
    }
    cuts.push_back(0.5 * (low + high));
  }
  cuts.push_back(kShallowest);
  cuts.push_back(kDeepest);
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::remove_if(cuts.begin(), cuts.end(), [](double cut) { return cut < kShallowest; }),
             cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  return cuts;
}

// Every depth (ft) that carries the design flow by hand, shallow to deep.
std::vector<double> HandRoots(const GrassDesign& design, const std::vector<double>& cuts) {
  return CompoundSectionHand::RootsByPieces(
      cuts, [&](std::size_t, double y) { return std::optional<double>(FlowAt(design, y)); },
      design.flow);
}

// The flows (cfs) at which the flow turns: just above each cut and at the lowest and highest
// inside each piece, away from its ends.
std::vector<double> TurningFlows(const GrassDesign& design, const std::vector<double>& cuts) {
  std::vector<double> turns;
  const auto flow = [&](double y) { return FlowAt(design, y); };
  for (std::size_t i = 1; i + 1 < cuts.size(); ++i) {
    turns.push_back(flow(cuts[i] * (1.0 + 1e-9)));
    const double low = cuts[i] * (1.0 + 1e-9);
    const double high = cuts[i + 1] * (1.0 - 1e-9);
    const double span = cuts[i + 1] - cuts[i];
    for (const bool highest : {false, true}) {
      const double turn = CompoundSectionHand::TurnBetween(flow, low, high, highest);
      if (turn - cuts[i] > 1e-6 * span && cuts[i + 1] - turn > 1e-6 * span)
        turns.push_back(flow(turn));
    }
  }
  return turns;
}

EChannelCalcs GrassChannel(const GrassDesign& design) {
  EChannelCalcs channel;
  CompoundSectionHand::MakeSection(channel, *design.ground, 0.035, design.slope, design.flow);
  channel.SetUseLining(true);
  channel.SetOverride(false);
  channel.SetLiningType(ChannelCalcs::VEGETATIVE_CLASS_A + design.grassClass);
  return channel;
}

struct GrassBench {
  const GroundLine* ground;
  double slope;
};

class ChannelGrassBenchTest : public ::testing::TestWithParam<GrassBench> {};

// Flows in steps of a quarter percent across every turn of the flow, for each class A to E,
// take the deepest hand depth where the relation holds within 1e-6 of itself and name every
// shallower one there, and every depth where the n is held at its cap; a trickle carried only
// at the cap takes the deepest such depth and names the others, as a channel of one n does.
// Some take a depth past the dip of a bench.
TEST_P(ChannelGrassBenchTest, FlowsAcrossEveryTurnTakeTheDeepestHandDepthWhereTheRelationHolds) {
  const GrassBench& c = GetParam();
  int pastTheDip = 0;
  int leftAtTheCap = 0;
  for (int grassClass = 0; grassClass < 5; ++grassClass) {
    const GrassDesign shape{c.ground, grassClass, c.slope, 0.0};
    const std::vector<double> cuts = Cuts(shape);
    for (const double turn : TurningFlows(shape, cuts)) {
      if (turn < 1e-3)
        continue;
      for (int step = -3; step < 5; ++step) {
        GrassDesign design = shape;
        design.flow = turn * (1.0 + 0.0025 * (step + 0.5));
        SCOPED_TRACE("class " + std::to_string(grassClass) + " Q " + std::to_string(design.flow));
        std::vector<double> holding;
        std::vector<double> capped;
        for (const double root : HandRoots(design, cuts))
          (RelationHoldsAt(design, root) ? holding : capped).push_back(root);
        const bool relationCarries = !holding.empty();
        const std::vector<double>& used = relationCarries ? holding : capped;
        const std::vector<double> leftByHand = relationCarries ? capped : std::vector<double>{};
        EChannelCalcs channel = GrassChannel(design);
        const bool computed = channel.Calculate(true);
        EXPECT_EQ(computed, !used.empty());
        if (!computed || used.empty())
          continue;
        const double taken = used.back();
        EXPECT_NEAR(channel.GetChannelDepth(), taken, 1e-6 * taken);
        EXPECT_NEAR(channel.GetManningsN(),
                    RelationN(design, RadiusAt(design, taken)).value_or(kCap),
                    1e-5 * channel.GetManningsN());
        const std::vector<double>& shallower = channel.GetShallowerDepths();
        ASSERT_EQ(shallower.size() + 1, used.size());
        for (std::size_t i = 0; i < shallower.size(); ++i)
          EXPECT_NEAR(shallower[i], used[i], 1e-6 * used[i]);
        const std::vector<double>& left = channel.GetCappedDepths();
        ASSERT_EQ(left.size(), leftByHand.size());
        for (std::size_t i = 0; i < left.size(); ++i)
          EXPECT_NEAR(left[i], leftByHand[i], 1e-6 * leftByHand[i]);
        if (!left.empty()) {
          const std::vector<std::string> warnings = channel.ResultWarnings();
          EXPECT_NE(std::find(warnings.begin(), warnings.end(), channel.CappedDepthsNote()),
                    warnings.end());
          ++leftAtTheCap;
        }
        pastTheDip += holding.size() > 2 ? 1 : 0;
      }
    }
  }
  EXPECT_GT(pastTheDip, 0);
  EXPECT_GT(leftAtTheCap, 0);
}

INSTANTIATE_TEST_SUITE_P(Benches, ChannelGrassBenchTest,
                         ::testing::Values(GrassBench{&kRising, 0.05}, GrassBench{&kRising, 0.01},
                                           GrassBench{&kFalling, 0.05},
                                           GrassBench{&kTwoSlopes, 0.05},
                                           GrassBench{&kOneSide, 0.02}),
                         [](const ::testing::TestParamInfo<GrassBench>& info) {
                           return std::string(info.param.ground->name) +
                                  std::to_string(static_cast<int>(info.param.slope * 100.0));
                         });

// Class E at S 0.05 and 6.18 cfs on the benches rising 0.3 ft over 100 ft: 1.120 ft, each
// bench wet over 40 ft (A 13.0 ft^2, P 90.33 ft, R 0.1439 ft, n = 0.7239 / (37.7 - 33.93) =
// 0.1919: Q = 1.486 / 0.1919 x 13.0 x 0.1439^(2/3) x 0.05^0.5 = 6.18 cfs), with 1.080 ft and
// 0.429 ft named, in the message that batch prints and in the dialog's and the report's
// warning.
TEST(ChannelGrassBench, TheDeepestDepthPastTheDipIsTakenAndTheOthersNamed) {
  EChannelCalcs channel = GrassChannel({&kRising, 4, 0.05, 6.18});
  TestSupport::MessageCollector messages;
  ASSERT_TRUE(channel.Calculate(false));
  EXPECT_NEAR(channel.GetChannelDepth(), 1.120, 0.0006);
  EXPECT_NEAR(channel.GetFlowArea(), 13.0, 0.06);
  EXPECT_NEAR(channel.GetWettedPerimeter(), 90.33, 0.4);
  EXPECT_NEAR(channel.GetHydRadius(), 0.1439, 0.0002);
  EXPECT_NEAR(channel.GetManningsN(), 0.1919, 0.0003);
  const std::vector<double>& shallower = channel.GetShallowerDepths();
  ASSERT_EQ(shallower.size(), 2u);
  EXPECT_NEAR(shallower[0], 0.429, 0.0006);
  EXPECT_NEAR(shallower[1], 1.080, 0.0006);
  ASSERT_EQ(messages.Messages().size(), 1u);
  const std::string& note = messages.Messages()[0].text;
  EXPECT_EQ(note.find("Shallower depths also carry this flow at this n: 0.42"), 0u) << note;
  EXPECT_NE(note.find(" ft, 1.08"), std::string::npos) << note;
  const std::vector<std::string> warnings = channel.ResultWarnings();
  EXPECT_NE(std::find(warnings.begin(), warnings.end(), note), warnings.end());
}

}  // namespace

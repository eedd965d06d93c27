// A lining on a cross section whose benches rise gently away from the main channel: while a
// bench wets, its wetted perimeter grows by the bench's width over its rise while the area
// grows slowly, so that the flow falls and turns up again between two ground points, and a
// flow just above that turn has two depths on the bench beside one in the main channel. The
// deepest is used and the shallower ones are named. Checked against a solver written here
// from the ground line and the lining's relations, which finds the lowest flow of each piece
// of depth between two ground levels or changes of relation by ternary search and bisects
// each side of it, over flows in fine steps across every turn of the flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/LiningWarnings.h"
#include "tests/calcs/protection/CompoundLiningHand.h"
#include "tests/common/CompoundSectionHand.h"
#include "tests/common/TestSupport.h"

namespace {

using CompoundLiningHand::Design;
using CompoundLiningHand::ExpectHandDepths;
using CompoundLiningHand::FlowCarriedAt;
using CompoundLiningHand::FlowWith;
using CompoundLiningHand::HandN;
using CompoundLiningHand::kGrass;
using CompoundLiningHand::kRiprap;
using CompoundLiningHand::LinedSection;
using CompoundLiningHand::RelationAt;
using CompoundSectionHand::GroundLine;
using LiningCalcs::ELiningCalcs;

constexpr double kShallowest = 1e-4;  // ft, where the hand starts
constexpr double kDeepest = 1000.0;   // ft, the deepest the channel takes

// Benches each side rising 0.3 ft over 100 ft beside a 4-ft bottom 1 ft deep; 0.05 ft over
// 20 ft; 0.5 ft over 50 ft; and on one side only, 1.0 ft over 200 ft and 0.1 ft over 200 ft.
const GroundLine kGentleBenches{
    "Gentle", {0, 6, 106, 109, 113, 116, 216, 222}, {3.3, 1.3, 1.0, 0, 0, 1.0, 1.3, 3.3}};
const GroundLine kSlightBenches{
    "Slight", {0, 6, 26, 29, 33, 36, 56, 62}, {3.05, 1.05, 1.0, 0, 0, 1.0, 1.05, 3.05}};
const GroundLine kHalfFootBenches{
    "HalfFoot", {0, 6, 56, 59, 63, 66, 116, 122}, {3.5, 1.5, 1.0, 0, 0, 1.0, 1.5, 3.5}};
const GroundLine kSteepOneBench{"SteepOne", {0, 4, 8, 11, 211, 217}, {4, 0, 0, 1, 2, 4}};
const GroundLine kLongOneBench{"LongOne", {0, 3, 7, 10, 210, 216}, {3, 0, 0, 1, 1.1, 3.1}};
// Benches each side falling 0.3 ft away from the main channel over 100 ft; rising 0.1 ft over
// 50 ft and then 0.2 ft over 50 ft; and a bench rising 1 ft over 200 ft on the left with a flat
// one 30 ft wide on the right.
const GroundLine kFallingBenches{
    "Falling", {0, 6, 106, 109, 113, 116, 216, 222}, {3.3, 1.0, 1.3, 0, 0, 1.3, 1.0, 3.3}};
const GroundLine kTwoSlopeBenches{"TwoSlopes",
                                  {0, 6, 56, 106, 109, 113, 116, 166, 216, 222},
                                  {3.3, 1.3, 1.1, 1.0, 0, 0, 1.0, 1.1, 1.3, 3.3}};
const GroundLine kRiseAndFlat{
    "RiseAndFlat", {0, 6, 206, 209, 213, 216, 246, 255}, {4, 2, 1, 0, 0, 1, 1, 4}};
// A main channel 0.45 ft deep between a bench rising 0.05 ft over 10 ft on the left and a step on
// the right, within banks to the bench rising 1 ft over 200 ft and the flat one of RiseAndFlat.
const GroundLine kDipAndFlat{"DipAndFlat",
                             {0, 6, 206, 209, 219, 220, 224, 225, 226, 256, 265},
                             {4, 2, 1, 0.5, 0.45, 0, 0, 0.45, 1, 1, 4}};

// The depths (ft) at which the relation in force changes, found in fine steps and bisected.
std::vector<double> RelationChanges(const Design& design) {
  std::vector<double> changes;
  for (double y = kShallowest; y < kDeepest; y *= 1.002) {
    const double next = y * 1.002;
    if (RelationAt(design, y) == RelationAt(design, next))
      continue;
    double low = y;
    double high = next;
    for (int i = 0; i < 80; ++i) {
      const double middle = 0.5 * (low + high);
      (RelationAt(design, middle) == RelationAt(design, y) ? low : high) = middle;
    }
    changes.push_back(0.5 * (low + high));
  }
  return changes;
}

// The pieces of depth (ft) on which the flow runs smoothly: cut at every ground level and
// every change of relation.
std::vector<double> Cuts(const Design& design) {
  std::vector<double> cuts = design.ground->elevations;
  const std::vector<double> changes = RelationChanges(design);
  cuts.insert(cuts.end(), changes.begin(), changes.end());
  cuts.push_back(kShallowest);
  cuts.push_back(kDeepest);
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::remove_if(cuts.begin(), cuts.end(), [](double cut) { return cut < kShallowest; }),
             cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  return cuts;
}

// Every depth (ft) that carries the design flow by hand, shallow to deep.
std::vector<double> HandRoots(const Design& design, const std::vector<double>& cuts) {
  return CompoundSectionHand::RootsByPieces(
      cuts,
      [&](std::size_t piece, double y) -> std::optional<double> {
        const int relation = RelationAt(design, 0.5 * (cuts[piece] + cuts[piece + 1]));
        if (relation < 0)
          return std::nullopt;
        return FlowWith(design, relation, y, design.flow);
      },
      design.flow);
}

// The flows (cfs) at which the flow carried turns: at each cut above the bottom (where it
// turns from rising to falling as a bench takes water) and at its lowest inside each piece
// on which a relation holds, by ternary search, away from the piece's ends.
std::vector<double> TurningFlows(const Design& design, const std::vector<double>& cuts) {
  std::vector<double> turns;
  for (std::size_t i = 1; i + 1 < cuts.size(); ++i) {
    if (RelationAt(design, 0.5 * (cuts[i] + cuts[i + 1])) < 0)
      continue;
    turns.push_back(FlowCarriedAt(design, cuts[i] * (1.0 + 1e-9)));
    double low = cuts[i] * (1.0 + 1e-9);
    double high = cuts[i + 1] * (1.0 - 1e-9);
    for (int step = 0; step < 100; ++step) {
      const double left = low + (high - low) / 3.0;
      const double right = high - (high - low) / 3.0;
      const bool leftLower = FlowCarriedAt(design, left) < FlowCarriedAt(design, right);
      (leftLower ? high : low) = leftLower ? right : left;
    }
    const double lowest = 0.5 * (low + high);
    const double span = cuts[i + 1] - cuts[i];
    if (lowest - cuts[i] > 1e-6 * span && cuts[i + 1] - lowest > 1e-6 * span)
      turns.push_back(FlowCarriedAt(design, lowest));
  }
  return turns;
}

// The note that names the shallower depths says which depth is used: the deepest, or, where a
// deeper one was set aside for its n, the deepest whose n lies in its range.
void ExpectShallowerNoteEnding(const ELiningCalcs& calc, bool deeperSetAside) {
  const std::string note = LiningCalcs::ShallowerDepthsNote(calc);
  const std::string ending = deeperSetAside ? "; the deepest whose n lies in its range is used."
                                            : "; the deepest is used.";
  ASSERT_GE(note.size(), ending.size()) << note;
  EXPECT_EQ(note.substr(note.size() - ending.size()), ending) << note;
}

class LiningRisingBenchTest : public ::testing::TestWithParam<LinedSection> {};

// Flows in steps of a quarter percent across every turn of the flow (from 0.6 % below to 1.1 %
// above each, half steps off the turn itself) take the deepest hand depth whose n lies in the
// range of n (0 to 10) within 1e-6 of itself, name every shallower one and every depth whose n
// lies beyond the range with that n, or have no depth in range and are refused; some take a
// depth on the rising branch of a bench and name two shallower.
TEST_P(LiningRisingBenchTest, FlowsAcrossEveryTurnTakeTheHandDepths) {
  const LinedSection& c = GetParam();
  const Design shape{c.ground, c.lining, c.d50, c.slope, 0.0};
  const std::vector<double> cuts = Cuts(shape);
  int pastTheDip = 0;
  for (const double turn : TurningFlows(shape, cuts)) {
    // Stone just at the shallowest mean depth of its relation carries a femtoflow: no design.
    if (turn < 1e-3)
      continue;
    for (int step = -3; step < 5; ++step) {
      Design design = shape;
      design.flow = turn * (1.0 + 0.0025 * (step + 0.5));
      SCOPED_TRACE("Q " + std::to_string(design.flow));
      // Stone at a trickle can take an n beyond every surface's at one depth and an ordinary
      // one at another.
      std::vector<double> hand;
      std::vector<double> beyondRange;
      for (const double root : HandRoots(design, cuts))
        (HandN(design, root) > 10.0 ? beyondRange : hand).push_back(root);
      ELiningCalcs calc;
      CompoundLiningHand::MakeDesign(calc, design);
      const bool computed = calc.ComputeData(true);
      EXPECT_EQ(computed, !hand.empty()) << calc.GetFailureReason();
      if (hand.empty() && !beyondRange.empty()) {
        EXPECT_NE(calc.GetFailureReason().find("lies beyond its range"), std::string::npos);
      }
      if (!computed || hand.empty())
        continue;
      ExpectHandDepths(calc, hand);
      if (hand.size() > 1) {
        const bool deeperSetAside = !beyondRange.empty() && beyondRange.back() > hand.back();
        ExpectShallowerNoteEnding(calc, deeperSetAside);
      }
      const std::vector<ELiningCalcs::BeyondRangeDepth>& left = calc.GetBeyondRangeDepths();
      ASSERT_EQ(left.size(), beyondRange.size());
      for (std::size_t i = 0; i < left.size(); ++i) {
        EXPECT_NEAR(left[i].depth, beyondRange[i], 1e-6 * beyondRange[i]);
        EXPECT_NEAR(left[i].n, HandN(design, beyondRange[i]), 1e-5 * left[i].n);
      }
      pastTheDip += hand.size() > 2 ? 1 : 0;
    }
  }
  EXPECT_GT(pastTheDip, 0);
}

INSTANTIATE_TEST_SUITE_P(Benches, LiningRisingBenchTest,
                         ::testing::Values(LinedSection{&kGentleBenches, kGrass, 0.0, 0.02},
                                           LinedSection{&kGentleBenches, kRiprap, 0.25, 0.02},
                                           LinedSection{&kSlightBenches, kGrass, 0.0, 0.05},
                                           LinedSection{&kSlightBenches, kRiprap, 0.1, 0.02},
                                           LinedSection{&kHalfFootBenches, kGrass, 0.0, 0.02},
                                           LinedSection{&kSteepOneBench, kGrass, 0.0, 0.02},
                                           LinedSection{&kSteepOneBench, kRiprap, 0.25, 0.05},
                                           LinedSection{&kLongOneBench, kGrass, 0.0, 0.05},
                                           LinedSection{&kLongOneBench, kRiprap, 0.1, 0.02},
                                           LinedSection{&kFallingBenches, kGrass, 0.0, 0.05},
                                           LinedSection{&kFallingBenches, kRiprap, 0.25, 0.02},
                                           LinedSection{&kTwoSlopeBenches, kGrass, 0.0, 0.02},
                                           LinedSection{&kTwoSlopeBenches, kRiprap, 0.25, 0.05},
                                           LinedSection{&kRiseAndFlat, kRiprap, 0.5, 0.05}),
                         [](const ::testing::TestParamInfo<LinedSection>& info) {
                           return std::string(info.param.ground->name) +
                                  (info.param.lining == kGrass ? "Grass" : "Riprap") +
                                  std::to_string(static_cast<int>(info.param.slope * 100.0));
                         });

// Riprap of 0.25 ft on the bench rising 0.1 ft over 200 ft, at flows whose Froude number
// makes Bathurst's n carry them only over a hump of the flow a hundredth of a foot wide,
// narrower than a step of the scan: both its depths by hand are found, the deeper taken.
TEST(LiningRisingBench, AHumpOfBathurstsFlowInsideAScanStepGivesItsDepths) {
  for (const auto& [slope, flow] : {std::pair{0.02, 99.7631}, std::pair{0.05, 39.7164}}) {
    const Design design{&kLongOneBench, kRiprap, 0.25, slope, flow};
    SCOPED_TRACE("S " + std::to_string(slope));
    const std::vector<double> hand = HandRoots(design, Cuts(design));
    ASSERT_EQ(hand.size(), 2u);
    ASSERT_LT(hand[1] - hand[0], 0.04);
    ELiningCalcs calc;
    CompoundLiningHand::MakeDesign(calc, design);
    ASSERT_TRUE(calc.ComputeData(true)) << calc.GetFailureReason();
    EXPECT_NEAR(calc.GetLiningDepth(), hand[1], 1e-6 * hand[1]);
    ASSERT_EQ(calc.GetShallowerDepths().size(), 1u);
    EXPECT_NEAR(calc.GetShallowerDepths()[0], hand[0], 1e-6 * hand[0]);
  }
}

// Grass at S 0.02 and 9.0389 cfs on the benches rising 0.3 ft over 100 ft: 1.085 ft, each
// bench wet over 28.23 ft (n 0.0682, A 10.238 ft^2, P 66.785 ft, R 0.1533 ft: Q = 1.486 /
// 0.0682 x 10.238 x 0.1533^(2/3) x 0.02^0.5 = 9.04 cfs), with 0.583 ft in the main channel
// named, in the message that batch prints and in the dialog's and the report's warning.
TEST(LiningRisingBench, TheRisingBranchOfTheBenchIsTakenAndTheOthersNamed) {
  ELiningCalcs calc;
  CompoundLiningHand::MakeDesign(calc, {&kGentleBenches, kGrass, 0.0, 0.02, 9.0389});
  TestSupport::MessageCollector messages;
  ASSERT_TRUE(calc.Compute()) << calc.GetFailureReason();
  const double depth = calc.Vegetation().m_depth;
  EXPECT_NEAR(depth, 1.085, 0.0006);
  EXPECT_NEAR(calc.Vegetation().m_manningsN, 0.0682, 0.00006);
  // The section at the depth found, by hand, and near the values at 1.085 ft: the perimeter
  // grows by 667 ft for each foot of depth there.
  const CompoundSectionHand::Wet wet = CompoundSectionHand::WetAt(kGentleBenches, depth);
  EXPECT_NEAR(calc.Vegetation().m_area, wet.area, 1e-6 * wet.area);
  EXPECT_NEAR(calc.Vegetation().m_wettedPerimeter, wet.perimeter, 1e-6 * wet.perimeter);
  EXPECT_NEAR(wet.area, 10.238, 0.04);
  EXPECT_NEAR(wet.perimeter, 66.785, 0.4);
  EXPECT_NEAR(calc.Vegetation().m_hydraulicRadius, 0.1533, 0.0006);
  const std::vector<double>& shallower = calc.GetShallowerDepths();
  ASSERT_FALSE(shallower.empty());
  EXPECT_NEAR(shallower.front(), 0.583, 0.0006);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find("0.5835 ft"), std::string::npos)
      << messages.Messages()[0].text;
  const LiningCalcs::LiningOutcome outcome = LiningCalcs::ComputeCollectingMessages(calc);
  ASSERT_TRUE(outcome.computed);
  const std::vector<std::string> warnings = LiningCalcs::OutcomeWarnings(calc, outcome);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("0.5835 ft"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("the deepest is used"), std::string::npos) << warnings[0];
}

// The note is the message batch prints (among those collected) and one of the warnings the
// dialog and the report show.
void ExpectSaidInBatchDialogAndReport(ELiningCalcs& calc, const std::string& note,
                                      const TestSupport::MessageCollector& messages) {
  bool printed = false;
  for (const auto& message : messages.Messages()) {
    printed = printed || message.text == note;
  }
  EXPECT_TRUE(printed) << note;
  const LiningCalcs::LiningOutcome outcome = LiningCalcs::ComputeCollectingMessages(calc);
  ASSERT_TRUE(outcome.computed);
  const std::vector<std::string> warnings = LiningCalcs::OutcomeWarnings(calc, outcome);
  EXPECT_NE(std::find(warnings.begin(), warnings.end(), note), warnings.end()) << note;
}

// Riprap of 0.25 ft at S 0.05 and 0.4 cfs on DipAndFlat: two depths carry the flow at an n in the
// range of n (0 to 10), one in the main channel and one over the low bench, and a deeper one over
// the wide benches only at an n beyond it. The deeper of the two is used, and the note that names
// the shallower says that it is the deepest whose n lies in its range, never that it is the
// deepest, in the message that batch prints and in the dialog's and the report's warnings.
TEST(LiningRisingBench, ADepthUsedBelowOneSetAsideIsNotCalledTheDeepest) {
  const Design design{&kDipAndFlat, kRiprap, 0.25, 0.05, 0.4};
  std::vector<double> hand;
  std::vector<double> beyondRange;
  for (const double root : HandRoots(design, Cuts(design)))
    (HandN(design, root) > 10.0 ? beyondRange : hand).push_back(root);
  ASSERT_EQ(hand.size(), 2u);
  ASSERT_FALSE(beyondRange.empty());
  ASSERT_GT(beyondRange.back(), hand.back());
  ELiningCalcs calc;
  CompoundLiningHand::MakeDesign(calc, design);
  TestSupport::MessageCollector messages;
  ASSERT_TRUE(calc.Compute()) << calc.GetFailureReason();
  ExpectHandDepths(calc, hand);
  ExpectShallowerNoteEnding(calc, true);
  const std::string note = LiningCalcs::ShallowerDepthsNote(calc);
  EXPECT_EQ(note.find("the deepest is used"), std::string::npos) << note;
  ExpectSaidInBatchDialogAndReport(calc, note, messages);
}

// Riprap of D50 0.5 ft at S 0.05 and 4.1136 cfs on a bench rising 1 ft over 200 ft: at the
// bench's depth Bathurst's relation near da/D50 1.5 gives an n of 11.124, beyond the range of
// n, while 0.404 ft in the main channel carries the flow at n 0.080 (A 2.106 ft^2, T 6.424 ft,
// da/D50 0.66): that depth is used and the deeper one named with its n, in the message that
// batch prints and in the dialog's and the report's warning.
TEST(LiningRisingBench, ADeeperDepthWithAnNBeyondTheRangeIsLeftAndNamed) {
  ELiningCalcs calc;
  CompoundLiningHand::MakeDesign(calc, {&kRiseAndFlat, kRiprap, 0.5, 0.05, 4.1136});
  TestSupport::MessageCollector messages;
  ASSERT_TRUE(calc.Compute()) << calc.GetFailureReason();
  EXPECT_NEAR(calc.Riprap().m_depth, 0.404, 0.0006);
  EXPECT_NEAR(calc.Riprap().m_manningsN, 0.080, 0.0006);
  const CompoundSectionHand::Wet wet = CompoundSectionHand::WetAt(kRiseAndFlat, 0.404);
  EXPECT_NEAR(wet.area / wet.topWidth / 0.5, 0.66, 0.006);
  const std::vector<ELiningCalcs::BeyondRangeDepth>& left = calc.GetBeyondRangeDepths();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_GT(left[0].depth, 1.0);
  EXPECT_NEAR(left[0].n, 11.124, 0.0006);
  const std::string note = LiningCalcs::BeyondRangeDepthsNote(calc);
  EXPECT_NE(note.find("(n 11.124)"), std::string::npos) << note;
  EXPECT_NE(note.find("Manning's n must be from 0 to 10."), std::string::npos) << note;
  ExpectSaidInBatchDialogAndReport(calc, note, messages);
}

}  // namespace

// The project's depth finder: every crossing of a quantity that rises and falls, a step told
// apart from a root by the caller, the capped growth of a bracket and its halving down to a
// thin depth, the lowest of a quantity inside a stretch, the damped update, the halving steps
// and the safeguarded Newton step, each against roots known by hand.
#include "core/DepthSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

namespace {

using DepthSearch::DepthBracket;

std::vector<double> Grid(double from, double to, double step) {
  std::vector<double> depths;
  for (double depth = from; depth <= to + 1e-12; depth += step) {
    depths.push_back(depth);
  }
  return depths;
}

// (y - 1)(y - 2)(y - 3) + 1 meets 1 at 1, 2 and 3: every one is found, shallow to deep.
TEST(DepthSearch, FindsEveryCrossingOfAQuantityThatRisesAndFalls) {
  const DepthSearch::DepthFunction cubic = [](double y) {
    return std::optional<double>((y - 1.0) * (y - 2.0) * (y - 3.0) + 1.0);
  };
  const std::vector<DepthBracket> crossings =
      DepthSearch::FindCrossings(cubic, Grid(0.05, 4.0, 0.3), 1.0);
  ASSERT_EQ(crossings.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(crossings[i].above, i + 1.0, 1e-11);
    EXPECT_NEAR(crossings[i].below, i + 1.0, 1e-11);
  }
  // The falling crossing keeps the quantity under the target at its deeper end.
  EXPECT_GT(crossings[1].below, crossings[1].above);
}

// A step across the target closes on the step, where the quantity is not the target; no
// value past a depth leaves a gap that no crossing spans.
TEST(DepthSearch, AStepClosesOnItselfAndAGapHoldsNoCrossing) {
  const DepthSearch::DepthFunction step = [](double y) -> std::optional<double> {
    if (y > 3.0) {
      return std::nullopt;
    }
    return y < 1.5 ? 0.5 : 2.0;
  };
  const std::vector<DepthBracket> crossings =
      DepthSearch::FindCrossings(step, Grid(0.1, 5.0, 0.25), 1.0);
  ASSERT_EQ(crossings.size(), 1u);
  EXPECT_NEAR(crossings[0].above, 1.5, 1e-11);
  EXPECT_EQ(*step(crossings[0].above), 2.0);
}

// The square root of 2 as the depth at which y^2 reaches 2, grown from 0.
TEST(DepthSearch, BracketDepthGrowsThenBisectsToTheCloseness) {
  const DepthSearch::DepthFunction square = [](double y) { return std::optional<double>(y * y); };
  const std::optional<DepthBracket> root = DepthSearch::BracketDepth(square, 0.0, 0.001, 2.0);
  ASSERT_TRUE(root);
  EXPECT_NEAR(root->above, std::sqrt(2.0), 1e-11);
  const std::optional<DepthBracket> coarse =
      DepthSearch::BracketDepth(square, 0.0, 0.001, 2.0, {0.01, 0.0});
  ASSERT_TRUE(coarse);
  EXPECT_LE(coarse->above - coarse->below, 0.01);
  // A quantity that never reaches the target has no bracket.
  EXPECT_FALSE(DepthSearch::BracketDepth(square, 0.0, 0.001, 1e300));
}

// A flow that goes as y^(5/3) meets 3.7e-8 at y = (3.7e-8)^(3/5), far below the 0.005 the
// halving starts from; a target the quantity never falls under has no bracket.
TEST(DepthSearch, BracketDepthBelowHalvesDownToAThinDepth) {
  const DepthSearch::DepthFunction flow = [](double y) {
    return std::optional<double>(std::pow(y, 5.0 / 3.0));
  };
  const std::optional<DepthBracket> thin = DepthSearch::BracketDepthBelow(flow, 0.005, 3.7e-8);
  ASSERT_TRUE(thin);
  const double root = std::pow(3.7e-8, 0.6);
  EXPECT_NEAR(thin->above, root, root * 1e-11);
  EXPECT_LT(*flow(thin->below), 3.7e-8);
  EXPECT_GE(*flow(thin->above), 3.7e-8);
  EXPECT_FALSE(DepthSearch::BracketDepthBelow(flow, 0.005, 0.0));
  const DepthSearch::DepthFunction none = [](double) { return std::optional<double>(); };
  EXPECT_FALSE(DepthSearch::BracketDepthBelow(none, 0.005, 1e-6));
}

// The conveyance of a main channel (A 7 ft^2, P 10 ft, T 10 ft at the benches' foot) whose
// 100-ft benches rise 0.3 ft beside it, A^(5/3) / P^(2/3) with A = 7 + 10 y + 333.3 y^2 and
// P = 10 + 666.7 y over y = 0 to 0.3 ft above the foot, falls and turns up again where 5 T P
// = 2 A P' (T = 10 + 666.7 y, P' = 666.7), at 0.0571 ft: the lowest inside is found from
// scans of the stretch that hold the turn, and none where the quantity only rises, only
// falls, or cannot be evaluated where the search looks.
TEST(DepthSearch, LowestInsideFindsTheTurnOfAStretch) {
  const double rate = 2000.0 / 3.0;  // ft of perimeter and top width per ft of depth
  const auto conveyance = [rate](double y) {
    const double area = 7.0 + 10.0 * y + rate / 2.0 * y * y;
    const double perimeter = 10.0 + rate * y;
    return std::pow(area, 5.0 / 3.0) / std::pow(perimeter, 2.0 / 3.0);
  };
  // 5 (10 + r y)^2 - 2 r (7 + 10 y + r y^2 / 2) = 0, a quadratic in y.
  const double a = 5.0 * rate * rate - rate * rate;
  const double b = 100.0 * rate - 20.0 * rate;
  const double c = 500.0 - 14.0 * rate;
  const double turn = (-b + std::sqrt(b * b - 4.0 * a * c)) / (2.0 * a);
  ASSERT_NEAR(turn, 0.0571, 0.00005);
  const DepthSearch::DepthFunction quantityAt = [&](double y) {
    return std::optional<double>(conveyance(y));
  };
  const auto scanOf = [&](const std::vector<double>& depths) {
    std::vector<DepthSearch::ScannedDepth> scan;
    for (const double depth : depths)
      scan.push_back({depth, conveyance(depth)});
    return scan;
  };
  // The stretch's ends alone (the lowest at the shallow end), a scan whose lowest point lies
  // inside, and ends whose lowest is the deep one with the turn before it.
  for (const std::vector<double>& depths :
       {std::vector<double>{0.0, 0.3}, Grid(0.0, 0.3, 0.015), std::vector<double>{0.0, 0.1}}) {
    const std::optional<double> lowest =
        DepthSearch::LowestInside(quantityAt, scanOf(depths), {0.0, 1e-9});
    ASSERT_TRUE(lowest) << depths.size();
    EXPECT_NEAR(*lowest, turn, 1e-7);
  }
  // Falling alone up to the turn, rising alone past it: no turn inside.
  EXPECT_FALSE(DepthSearch::LowestInside(quantityAt, scanOf({0.0, 0.02, 0.04})));
  EXPECT_FALSE(DepthSearch::LowestInside(quantityAt, scanOf(Grid(0.06, 0.3, 0.03))));
  // A quantity that cannot be evaluated where the search looks.
  const DepthSearch::DepthFunction gap = [&](double y) {
    return y > 0.04 && y < 0.08 ? std::nullopt : std::optional<double>(conveyance(y));
  };
  EXPECT_FALSE(DepthSearch::LowestInside(gap, scanOf({0.0, 0.3})));
}

// A dip of the main channel's conveyance (as above, lowest at 0.0571 ft inside the stretch up
// to 0.3 ft) and a hump 1 - ((y - 0.65) / 0.35)^2 above the conveyance at 0.3 ft in the stretch
// up to 1 ft, each whole inside one step of a scan of the stretches' ends: a target just above
// the dip's lowest and one just below the hump's highest cross twice inside it, at depths
// worked here either side of the turn; FindCrossings over the same scan finds none of them,
// and the hump's only when its highest is sought.
TEST(DepthSearch, FindCrossingsWithTurnsFindsTwoCrossingsInsideAStep) {
  const double rate = 2000.0 / 3.0;
  const auto conveyance = [rate](double y) {
    const double area = 7.0 + 10.0 * y + rate / 2.0 * y * y;
    return std::pow(area, 5.0 / 3.0) / std::pow(10.0 + rate * y, 2.0 / 3.0);
  };
  const double atBench = conveyance(0.3);
  const auto quantity = [&](double y) {
    const double hump = (y - 0.65) / 0.35;
    return y <= 0.3 ? conveyance(y) : atBench + 1.0 - hump * hump;
  };
  const DepthSearch::DepthFunction quantityAt = [&](double y) {
    return std::optional<double>(quantity(y));
  };
  // 5 (10 + r y)^2 - 2 r (7 + 10 y + r y^2 / 2) = 0, as above.
  const double a = 4.0 * rate * rate;
  const double b = 80.0 * rate;
  const double c = 500.0 - 14.0 * rate;
  const double dipTurn = (-b + std::sqrt(b * b - 4.0 * a * c)) / (2.0 * a);
  const std::vector<double> scan{0.0, 0.3, 1.0};
  const std::vector<double> ends{0.3, 1.0};
  // Either side of a turn, the depth at which the quantity meets the target.
  const auto handRoot = [&](double from, double to, double target) {
    for (int i = 0; i < 200; ++i) {
      const double middle = 0.5 * (from + to);
      ((quantity(middle) < target) == (quantity(from) < target) ? from : to) = middle;
    }
    return 0.5 * (from + to);
  };
  const double dipTarget = conveyance(dipTurn) * (1.0 + 1e-4);
  const double humpTarget = atBench + 1.0 - 1e-4;
  for (const auto& [target, turn, low, high] :
       {std::tuple{dipTarget, dipTurn, 0.0, 0.3}, std::tuple{humpTarget, 0.65, 0.3, 1.0}}) {
    EXPECT_TRUE(DepthSearch::FindCrossings(quantityAt, scan, target).empty());
    const std::vector<DepthBracket> crossings = DepthSearch::FindCrossingsWithTurns(
        quantityAt, scan, ends, target, {true, 1e-9, {0.0, 1e-12}, {0.0, 1e-12}});
    ASSERT_EQ(crossings.size(), 2u) << target;
    EXPECT_NEAR(crossings[0].above, handRoot(low, turn, target), 1e-9);
    EXPECT_NEAR(crossings[1].above, handRoot(turn, high, target), 1e-9);
  }
  EXPECT_TRUE(DepthSearch::FindCrossingsWithTurns(quantityAt, scan, ends, humpTarget,
                                                  {false, 1e-9, {0.0, 1e-12}, {0.0, 1e-12}})
                  .empty());
}

// T^(8/3) = 5 at T = 5^(3/8): the damped update closes in on it from above and from below,
// each trial's next halfway to the full step; a cap that ends it first gives nothing.
TEST(DepthSearch, DampedUpdateClosesInFromEitherSide) {
  const auto gutter = [](double spread) { return std::pow(spread, 8.0 / 3.0); };
  const double root = std::pow(5.0, 3.0 / 8.0);
  for (const double start : {0.2, 9.0}) {
    int trials = 0;
    const std::optional<DepthSearch::DampedTrial> settled = DepthSearch::DampedUpdate(
        gutter, start, 5.0, 100, [&trials](const DepthSearch::DampedTrial& trial) {
          ++trials;
          EXPECT_DOUBLE_EQ(trial.next, (trial.depth + 5.0 * trial.depth / trial.quantity) / 2.0);
          return std::fabs(trial.quantity - 5.0) < 1e-12 * 5.0;
        });
    ASSERT_TRUE(settled) << start;
    EXPECT_NEAR(settled->depth, root, 1e-12) << start;
    EXPECT_GT(trials, 3) << start;
  }
  EXPECT_FALSE(DepthSearch::DampedUpdate(gutter, 0.2, 5.0, 3,
                                         [](const DepthSearch::DampedTrial&) { return false; }));
}

TEST(DepthSearch, SafeguardedNewtonFindsABracketedRootAndRefusesAnUnbracketedOne) {
  const DepthSearch::SlopedFunction cube = [](double x, double& value, double& derivative) {
    value = x * x * x;
    derivative = 3.0 * x * x;
  };
  double root = 0.0;
  EXPECT_EQ(DepthSearch::SafeguardedNewton(cube, 0.0, 5.0, 1e-12, 27.0, 100, root),
            DepthSearch::NewtonOutcome::kRoot);
  EXPECT_NEAR(root, 3.0, 1e-10);
  EXPECT_EQ(DepthSearch::SafeguardedNewton(cube, 0.0, 2.0, 1e-12, 27.0, 100, root),
            DepthSearch::NewtonOutcome::kNotBracketed);
  EXPECT_EQ(DepthSearch::SafeguardedNewton(cube, 0.0, 5.0, 1e-30, 27.0, 1, root),
            DepthSearch::NewtonOutcome::kNoConvergence);
}

}  // namespace

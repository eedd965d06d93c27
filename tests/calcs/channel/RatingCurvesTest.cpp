/*
 * Checks the curves made by sweeping flow or depth from 0 up to the channel's present value. A
 * test sets up a channel, picks curves by flag, runs the sweep and compares points with a single
 * solve or a formula worked by hand. The last test covers which inputs a sweep needs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calcs/channel/RatingCurves.h"

using namespace ChannelCalcs;

namespace {

EChannelCalcs Trapezoid() {
  EChannelCalcs channel;
  channel.SetSideSlope1(1.5);
  channel.SetSideSlope2(1.5);
  channel.SetChannelWidth(2.0);
  channel.SetLongSlope(0.02);
  channel.SetManningsN(0.014);
  channel.SetFlow(100.0);
  return channel;
}

// The pointer leads into the caller's vector and is good only until that changes; it is null when
// no curve has the flag.
const ERatingCurve* Find(const std::vector<ERatingCurve>& curves, int flag) {
  for (const ERatingCurve& curve : curves) {
    if (curve.flag == flag) {
      return &curve;
    }
  }
  return nullptr;
}

TEST(RatingCurves, FlowSweepInTenSteps) {
  EChannelCalcs channel = Trapezoid();
  channel.SetCurveFlag(CURVE_FLOW, false);
  channel.SetCurveFlag(CURVE_WETTED_PERIMETER, true);
  channel.SetCurveFlag(CURVE_TOP_WIDTH, true);
  std::vector<ERatingCurve> curves;
  ASSERT_TRUE(ComputeRatingCurves(channel, true, curves));
  ASSERT_EQ(curves.size(), 3u);
  const ERatingCurve* depth = Find(curves, CURVE_DEPTH);
  ASSERT_NE(depth, nullptr);
  // Ten steps give 11 points because both ends count: 0, 10, 20 and so on to 100.
  ASSERT_EQ(depth->swept.size(), 11u);
  EXPECT_EQ(depth->swept[0], 0.0);
  EXPECT_EQ(depth->values[0], 0.0);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_NEAR(depth->swept[static_cast<std::size_t>(i)], 10.0 * i, 1e-12);
  }
  // Each point is the channel's own solve at that flow.
  EChannelCalcs single = Trapezoid();
  single.SetFlow(50.0);
  ASSERT_TRUE(single.Calculate(true));
  EXPECT_DOUBLE_EQ(depth->values[5], single.GetChannelDepth());
  // The last point is the present flow.
  EChannelCalcs present = Trapezoid();
  ASSERT_TRUE(present.Calculate(true));
  EXPECT_DOUBLE_EQ(depth->values[10], present.GetChannelDepth());

  const ERatingCurve* perimeter = Find(curves, CURVE_WETTED_PERIMETER);
  ASSERT_NE(perimeter, nullptr);
  // With no flow only the bottom is counted, so the perimeter starts at the channel width of 2.
  EXPECT_EQ(perimeter->values[0], 2.0);
  const ERatingCurve* topWidth = Find(curves, CURVE_TOP_WIDTH);
  ASSERT_NE(topWidth, nullptr);
  // The top width curve leaves out the zero point, so its index i matches index i + 1 of the depth
  // curve.
  EXPECT_EQ(topWidth->values.size(), 10u);
  EXPECT_EQ(topWidth->swept.front(), 10.0);
}

TEST(RatingCurves, DepthSweepOfAPipeGivesFlows) {
  EChannelCalcs channel;
  channel.SetChannelType(CIRCULAR);
  channel.SetPipeDiameter(4.0);
  channel.SetLongSlope(0.02);
  channel.SetManningsN(0.014);
  // This is half the 4.0 diameter, so the last point has a closed form: A = 2π, R = 1 and Q is
  // about 94.3.
  channel.SetChannelDepth(2.0);
  channel.SetCurveFlag(CURVE_DEPTH, false);
  std::vector<ERatingCurve> curves;
  ASSERT_TRUE(ComputeRatingCurves(channel, false, curves));
  ASSERT_EQ(curves.size(), 1u);
  ASSERT_EQ(curves[0].flag, CURVE_FLOW);
  EXPECT_NEAR(curves[0].swept[1], 0.2, 1e-12);
  EXPECT_NEAR(curves[0].swept[10], 2.0, 1e-12);
  // Half full: A = π·D²/8, R = D/4, Q = (k/n)·A·R^(2/3)·√S
  EXPECT_NEAR(curves[0].values[10], 1.486 / 0.014 * (M_PI * 2.0) * 1.0 * std::sqrt(0.02), 1e-6);
  EXPECT_EQ(curves[0].values[0], 0.0);
}

TEST(RatingCurves, TriangleStartsAtZeroPerimeterAndCountsBelowOneAreRefused) {
  EChannelCalcs channel = Trapezoid();
  channel.SetChannelType(TRIANGULAR);
  channel.SetCurveFlag(CURVE_WETTED_PERIMETER, true);
  std::vector<ERatingCurve> curves;
  ASSERT_TRUE(ComputeRatingCurves(channel, true, curves));
  const ERatingCurve* perimeter = Find(curves, CURVE_WETTED_PERIMETER);
  ASSERT_NE(perimeter, nullptr);
  EXPECT_EQ(perimeter->values[0], 0.0);
  channel.SetCurveIncrements(0);
  EXPECT_FALSE(ComputeRatingCurves(channel, true, curves));
  // The vector still held the curves of the run before, so finding it empty shows that a refused
  // call clears it.
  EXPECT_TRUE(curves.empty());
}

TEST(RatingCurves, RequiredInputFollowsTheChannelType) {
  EChannelCalcs channel = Trapezoid();
  EXPECT_TRUE(HasRequiredCurveInput(channel));
  channel.SetSideSlope2(0.0);
  EXPECT_FALSE(HasRequiredCurveInput(channel));
  channel.SetChannelType(CROSS_SECTION);
  // A cross section passes with n at 0 and the second side slope still 0 from above, but not
  // without a long slope.
  channel.SetManningsN(0.0);
  EXPECT_TRUE(HasRequiredCurveInput(channel));
  channel.SetLongSlope(0.0);
  EXPECT_FALSE(HasRequiredCurveInput(channel));
}

}  // namespace

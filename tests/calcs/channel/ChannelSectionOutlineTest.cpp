#include <gtest/gtest.h>

#include <cmath>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ChannelSectionOutline.h"

using ChannelCalcs::BuildSectionOutline;
using ChannelCalcs::SectionPoint;
using ChannelCalcs::SectionShapeInput;

namespace {

constexpr double kTolerance = 1e-9;

void ExpectPoints(const std::vector<SectionPoint>& actual,
                  const std::vector<SectionPoint>& expected, const std::string& what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, kTolerance) << what << " point " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, kTolerance) << what << " point " << i;
  }
}

struct ShapeCase {
  const char* name;
  SectionShapeInput input;
  const char* title;
  std::vector<SectionPoint> channel;
  std::vector<SectionPoint> water;
};

// Outline heights are 1.5 y (rectangle), 1.3 y (trapezoid) and 1.4 y (triangle); the
// water line spans the top width at the depth.
TEST(ChannelSectionOutlineTest, StandardShapesHaveTheirOutlineAndWaterLine) {
  const std::vector<ShapeCase> cases = {
      {"rectangle B 10, y 2",
       {ChannelCalcs::RECTANGULAR, 2.0, 10.0, 0.0, 0.0, 0.0, {}, {}, 1.0},
       "Rectangular Channel",
       {{0, 3}, {0, 0}, {10, 0}, {10, 3}},
       {{0, 2}, {10, 2}}},
      {"trapezoid B 4, Z 2, y 1",
       {ChannelCalcs::TRAPEZOIDAL, 1.0, 4.0, 0.0, 2.0, 2.0, {}, {}, 1.0},
       "Trapezoidal Channel",
       {{0, 1.3}, {2.6, 0}, {6.6, 0}, {9.2, 1.3}},
       {{0.6, 1}, {8.6, 1}}},
      {"triangle Z1 1, Z2 3, y 1",
       {ChannelCalcs::TRIANGULAR, 1.0, 0.0, 0.0, 1.0, 3.0, {}, {}, 1.0},
       "Triangular Channel",
       {{0, 1.4}, {1.4, 0}, {5.6, 1.4}},
       {{0.4, 1}, {4.4, 1}}},
  };
  for (const ShapeCase& c : cases) {
    const auto outline = BuildSectionOutline(c.input);
    EXPECT_EQ(outline.title, c.title) << c.name;
    ExpectPoints(outline.channel, c.channel, c.name);
    ASSERT_EQ(outline.waters.size(), 1u) << c.name;
    ExpectPoints(outline.waters[0], c.water, c.name);
    EXPECT_TRUE(outline.walls.empty()) << c.name;
  }
}

// A pipe of D 2 ft half full: the water runs across the full diameter, from x 2 to x 0.
TEST(ChannelSectionOutlineTest, HalfFullPipeSpansTheDiameter) {
  SectionShapeInput input;
  input.channelType = ChannelCalcs::CIRCULAR;
  input.diameter = 2.0;
  input.depth = 1.0;
  const auto outline = BuildSectionOutline(input);
  EXPECT_EQ(outline.title, "Circular Channel");
  ASSERT_EQ(outline.channel.size(), 33u);
  EXPECT_NEAR(outline.channel.front().x, 2.0, kTolerance);
  EXPECT_NEAR(outline.channel.back().x, outline.channel.front().x, kTolerance);
  ASSERT_EQ(outline.waters.size(), 1u);
  ExpectPoints(outline.waters[0], {{2, 1}, {0, 1}}, "pipe");
}

TEST(ChannelSectionOutlineTest, NoWaterLineBelowTheDryDepth) {
  const auto outline =
      BuildSectionOutline({ChannelCalcs::RECTANGULAR, 1e-7, 10.0, 0.0, 0.0, 0.0, {}, {}, 1.0});
  EXPECT_EQ(outline.channel.size(), 4u);
  EXPECT_TRUE(outline.waters.empty());
}

// A main channel (bottom 0) and a low spot in the right overbank (bottom 2.5), water at
// 3: two wet stretches, crossings interpolated on the falling and rising segments.
TEST(ChannelSectionOutlineTest, LowSpotInTheOverbankGivesASecondStretch) {
  SectionShapeInput input;
  input.channelType = ChannelCalcs::CROSS_SECTION;
  input.stations = {0, 10, 20, 30, 40, 50, 60};
  input.elevations = {6, 0, 6, 4, 2.5, 4, 6};
  input.depth = 3.0;
  const auto outline = BuildSectionOutline(input);
  EXPECT_EQ(outline.title, "Cross Section");
  EXPECT_EQ(outline.channel.size(), 7u);
  EXPECT_TRUE(outline.walls.empty());
  ASSERT_EQ(outline.waters.size(), 2u);
  ExpectPoints(outline.waters[0], {{5, 3}, {15, 3}}, "main channel");
  ExpectPoints(outline.waters[1], {{40 - 10 * 0.5 / 1.5, 3}, {40 + 10 * 0.5 / 1.5, 3}}, "overbank");
}

// Depth 5 in a section 4 high: walls at both ends up to the water surface plus the
// freeboard, and the water reaches both walls.
TEST(ChannelSectionOutlineTest, FloodedSectionGetsWallsAboveTheWater) {
  SectionShapeInput input;
  input.channelType = ChannelCalcs::CROSS_SECTION;
  input.stations = {0, 5, 10};
  input.elevations = {104, 100, 104};
  input.depth = 5.0;
  input.wallFreeboard = 1.0;
  const auto outline = BuildSectionOutline(input);
  ASSERT_EQ(outline.walls.size(), 2u);
  ExpectPoints(outline.walls[0], {{0, 104}, {0, 106}}, "left wall");
  ExpectPoints(outline.walls[1], {{10, 104}, {10, 106}}, "right wall");
  ASSERT_EQ(outline.waters.size(), 1u);
  ExpectPoints(outline.waters[0], {{0, 105}, {10, 105}}, "water");
}

// A point exactly at the water level gives its own station.
TEST(ChannelSectionOutlineTest, PointAtTheWaterLevelBoundsTheStretch) {
  const auto stretches = ChannelCalcs::WetStretches({0, 4, 8, 12}, {3, 2, 0, 2}, 2.0);
  ASSERT_EQ(stretches.size(), 1u);
  EXPECT_NEAR(stretches[0].first, 4.0, kTolerance);
  EXPECT_NEAR(stretches[0].second, 12.0, kTolerance);
}

TEST(ChannelSectionOutlineTest, TypesWithoutADrawingGiveNothing) {
  SectionShapeInput input;
  input.channelType = ChannelCalcs::ELLIPTICAL;
  input.depth = 1.0;
  const auto outline = BuildSectionOutline(input);
  EXPECT_TRUE(outline.title.empty());
  EXPECT_TRUE(outline.channel.empty());
}

}  // namespace

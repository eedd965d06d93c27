/*
 * Checks that a cross-section record keeps its point count and parallel lists in step when
 * resized, and that its roughness check covers the segments between points, so n values count for
 * all but the last point.
 */
#include <gtest/gtest.h>

#include "calcs/channel/IrregularChannelData.h"

using ChannelCalcs::EIrregularChannelData;

TEST(IrregularChannelData, FreshRecordHasThreeZeroPointsAndFailsTheNCheck) {
  const EIrregularChannelData section;
  EXPECT_EQ(section.pointCount, 3);
  EXPECT_EQ(section.stations, std::vector<double>(3, 0.0));
  EXPECT_EQ(section.mannings, std::vector<double>(3, 0.0));
  EXPECT_FALSE(section.readOnly);
  EXPECT_FALSE(section.AllManningsPositive());
}

TEST(IrregularChannelData, ResizingKeepsTheListsTogether) {
  EIrregularChannelData section;
  section.stations = {1, 2, 3};
  // Growing keeps the leading values and fills the new points with zero; shrinking drops points
  // from the end.
  section.ResizeLists(5);
  EXPECT_EQ(section.stations, (std::vector<double>{1, 2, 3, 0, 0}));
  EXPECT_EQ(section.elevations.size(), 5u);
  section.ResizeLists(2);
  EXPECT_EQ(section.stations, (std::vector<double>{1, 2}));
  EXPECT_EQ(section.mannings.size(), 2u);
  // A negative count is taken as zero and empties the lists.
  section.ResizeLists(-4);
  EXPECT_EQ(section.pointCount, 0);
  EXPECT_TRUE(section.stations.empty());
}

TEST(IrregularChannelData, NCheckIgnoresTheLastEntry) {
  EIrregularChannelData section;
  section.mannings = {0.03, 0.04, 0.0};
  EXPECT_TRUE(section.AllManningsPositive());
  // The zero belongs to the second segment, so the positive last entry cannot make up for it.
  section.mannings = {0.03, 0.0, 0.5};
  EXPECT_FALSE(section.AllManningsPositive());
  section.ResizeLists(1);
  EXPECT_TRUE(section.AllManningsPositive());
}

#include <gtest/gtest.h>

#include "calcs/channel/TailwaterFile.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::ETailwaterChannel;
using ChannelCalcs::ReadTailwaterFile;

namespace {

struct LayoutCase {
  const char* file;
  double slope;
  std::vector<double> elevations, stations, mannings;
};

TEST(TailwaterFile, ReadsEveryRoughnessLayout) {
  const std::vector<LayoutCase> cases = {
      // Count 5.9 gives 5 points; the break at point 3 splits a, a | b, b, b.
      {"two_zones.tw",
       0.002,
       {104, 101.5, 100, 101, 103.5},
       {0, 10, 20, 30, 40},
       {0.035, 0.035, 0.05, 0.05, 0.05}},
      // Breaks at points 2 and 4: a | b, b | c, c (Windows line ends).
      {"three_zones_crlf.tw",
       0.0125,
       {104, 101.5, 100, 101, 103.5},
       {0, 10, 20, 30, 40},
       {0.04, 0.03, 0.03, 0.045, 0.045}},
      // The line after the stations is skipped; the second break (3) splits a, a | b, b.
      {"second_break.tw", 0.01, {10, 8, 8.5, 11}, {-5, 0, 5, 12}, {0.06, 0.06, 0.035, 0.035}},
      // A text line repeats the value read before it; one n for every point; the last
      // line has no line end.
      {"one_zone_crlf.tw", 0.004, {6, 6, 7.5}, {0, 15, 30}, {0.028, 0.028, 0.028}},
      // A break past the last point is held to the points there are.
      {"break_past_the_end.tw", 0.01, {5, 0, 5}, {0, 10, 20}, {0.03, 0.03, 0.03}},
      // An unknown layout leaves every n at 0.
      {"unknown_layout.tw", 0.01, {5, 0, 5}, {0, 10, 20}, {0, 0, 0}},
  };
  for (const LayoutCase& c : cases) {
    ETailwaterChannel tailwater;
    ASSERT_EQ(
        ReadTailwaterFile(TestSupport::TestDataPath(std::string("tailwater/") + c.file), tailwater),
        1)
        << c.file;
    EXPECT_EQ(tailwater.channelSlope, c.slope) << c.file;
    EXPECT_EQ(tailwater.section.slope, c.slope) << c.file;
    EXPECT_EQ(tailwater.section.pointCount, static_cast<int>(c.stations.size())) << c.file;
    EXPECT_EQ(tailwater.section.elevations, c.elevations) << c.file;
    EXPECT_EQ(tailwater.section.stations, c.stations) << c.file;
    EXPECT_EQ(tailwater.section.mannings, c.mannings) << c.file;
  }
}

TEST(TailwaterFile, UnreadableOrHostileFilesLeaveTheRecordAlone) {
  for (const char* file : {"tailwater/missing.tw", "tailwater/negative_count.tw"}) {
    ETailwaterChannel tailwater;
    tailwater.channelSlope = 0.5;
    EXPECT_EQ(ReadTailwaterFile(TestSupport::TestDataPath(file), tailwater), 0) << file;
    EXPECT_EQ(tailwater.channelSlope, 0.5);
    EXPECT_EQ(tailwater.section.pointCount, 3);
  }
}

TEST(TailwaterFile, HugeCountIsRefusedAndShortFileRepeatsTheLastValue) {
  TestSupport::TempDir dir;
  TestSupport::WriteWholeFile(dir.File("huge.tw"), "\n\n\n\n\n0.01\n1\n2\n2\n1e12\n");
  ETailwaterChannel tailwater;
  EXPECT_EQ(ReadTailwaterFile(dir.File("huge.tw"), tailwater), 0);
  // The file ends after the count: every missing value repeats the count.
  TestSupport::WriteWholeFile(dir.File("short.tw"), "\n\n\n\n\n0.01\n4\n0\n0\n2\n");
  ASSERT_EQ(ReadTailwaterFile(dir.File("short.tw"), tailwater), 1);
  EXPECT_EQ(tailwater.section.stations, (std::vector<double>{2, 2}));
  EXPECT_EQ(tailwater.section.mannings, (std::vector<double>{2, 2}));
}

}  // namespace

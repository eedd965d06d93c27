/*
 * Tests how a channel calculation is saved as a block of keyword cards and read back. Most tests
 * set up a channel, turn it into text with Written, pass the Body of that text to ReadBlock on a
 * fresh channel, and compare values or the text of a second save. Others feed ReadBlock cards
 * written by hand, starting after the opening keyword, to pin down what happens with unknown
 * cards, cut-off blocks and wrong point counts. Where the reader's complaints matter, a
 * CardReadReport collects them while its Scope is alive. The last test reads a block inside a
 * whole project.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "calcs/channel/ChannelCalcs.h"
#include "core/CalculatorRegistry.h"
#include "core/CardReadReport.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/channel/BlockTestSupport.h"
#include "tests/common/ProjectFixture.h"
#include "tests/common/TestSupport.h"

using ChannelBlockTest::Body;
using ChannelBlockTest::ReadBlock;
using ChannelBlockTest::Written;
using ChannelCalcs::EChannelCalcs;
using TestSupport::ScratchFile;

namespace {

// Five points bound four segments, so the fifth n is 0.0. No value has more than six decimals, the
// precision of the saved text, so each can come back as the same double; a full 1/3 in place of
// .333333 would not.
EChannelCalcs FiveObstacleSection() {
  EChannelCalcs channel;
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  ChannelCalcs::EIrregularChannelData& section = channel.GetCrossSection();
  // The point count is kept apart from the three lists, and assigning a list does not change it.
  // The size is therefore set first, and each list assigned below must hold exactly five values.
  section.ResizeLists(5);
  section.stations = {0.0, 4.25, 10.5, 16.125, 20.0};
  section.elevations = {102.5, 100.75, 99.0, 100.333333, 103.0};
  section.mannings = {0.035, 0.03, 0.03, 0.045, 0.0};
  return channel;
}

TEST(ChannelBlock, NewChannelWritesItsDefaults) {
  const std::string text = Written(EChannelCalcs());
  // Each expected text has a newline at both ends, so it matches a whole line, trailing spaces
  // included, and not a part of a longer card.
  for (const char* line :
       {"\nCHANNELCALC\n", "\nCHANNELNAME          \"Channel Analysis\"\n",
        "\nCHANNELTYPE          0\n", "\nLINING               0\n", "\nCALCTYPE             1\n",
        "\nFLOW                 0.000000   \n", "\nMANNINGS             0.015000\n",
        "\nPERMSHEARSTRESS      1.500000\n", "\nRISE                 0.000000\n",
        "\nSPAN                 0.000000\n", "\nCROSSSECTIONREADONLY 0\n", "\nENDCHANNELCALC\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  // A channel without points writes no point list. This keyword has two S's in a row where
  // CROSSSECTIONREADONLY has three, so the search cannot hit that card by mistake.
  EXPECT_EQ(text.find("CROSSECTIONDATA"), std::string::npos);
  // With position 0, rfind looks at the start of the text only, so this checks that the block
  // begins with a newline and its keyword.
  EXPECT_EQ(text.rfind("\nCHANNELCALC", 0), 0u);
}

TEST(ChannelBlock, CrossSectionPointsRoundTrip) {
  const EChannelCalcs written = FiveObstacleSection();
  const std::string text = Written(written);
  EXPECT_NE(text.find("CROSSECTIONDATA      5\n"
                      "STATION    0.000000 STATIONELEV 102.500000 STATIONMANNINGS 0.035000\n"
                      "STATION    4.250000 STATIONELEV 100.750000 STATIONMANNINGS 0.030000\n"),
            std::string::npos);
  EChannelCalcs read;
  ASSERT_TRUE(ReadBlock(Body(text), read));
  const auto& section = read.GetCrossSection();
  EXPECT_EQ(section.pointCount, 5);
  EXPECT_EQ(section.stations, written.GetCrossSection().stations);
  EXPECT_EQ(section.mannings, written.GetCrossSection().mannings);
  EXPECT_NEAR(section.elevations[3], 100.333333, 1e-9);
  EXPECT_EQ(read.GetGuidText(), written.GetGuidText());
}

// A surveyed section is kept under every other type, listed or outside the list (kept as
// read), as a shape's inputs are kept while another shape is chosen: the save reads back with no
// problem, saves again to the same text, and the channel switched back to a cross section has
// its surveyed points, not a new channel's.
TEST(ChannelBlock, EveryOtherTypeKeepsTheSurveyedPoints) {
  const EChannelCalcs surveyed = FiveObstacleSection();
  const std::string points =
      "CROSSECTIONDATA      5\n"
      "STATION    0.000000 STATIONELEV 102.500000 STATIONMANNINGS 0.035000\n"
      "STATION    4.250000 STATIONELEV 100.750000 STATIONMANNINGS 0.030000\n"
      "STATION    10.500000 STATIONELEV 99.000000 STATIONMANNINGS 0.030000\n"
      "STATION    16.125000 STATIONELEV 100.333333 STATIONMANNINGS 0.045000\n"
      "STATION    20.000000 STATIONELEV 103.000000 STATIONMANNINGS 0.000000\n";
  // The bound is inclusive on purpose: the last pass uses a type equal to the count, one past the
  // listed types.
  for (int type = 0; type <= ChannelCalcs::CHANNEL_TYPE_COUNT; ++type) {
    SCOPED_TRACE(type);
    EChannelCalcs switched = surveyed;
    switched.SetChannelType(type);
    const std::string first = Written(switched);
    EXPECT_NE(first.find(points), std::string::npos) << first;
    KeywordCards::CardReadReport report;
    EChannelCalcs read;
    {
      // The inner braces end the scope right after the read, so the report holds the problems of
      // this one read only.
      const KeywordCards::CardReadReport::Scope scope(report);
      ASSERT_TRUE(ReadBlock(Body(first), read));
    }
    // This comparison must come before the type is switched back below, since the type is part of
    // the text.
    EXPECT_EQ(Written(read), first);
    // The type outside the list has to survive the round trip, but what the report says about it
    // is left open here.
    if (type < ChannelCalcs::CHANNEL_TYPE_COUNT) {
      EXPECT_EQ(report.Problems(), std::vector<std::string>{});
    }
    read.SetChannelType(ChannelCalcs::CROSS_SECTION);
    const auto& section = read.GetCrossSection();
    EXPECT_EQ(section.pointCount, 5);
    EXPECT_EQ(section.stations, surveyed.GetCrossSection().stations);
    EXPECT_EQ(section.mannings, surveyed.GetCrossSection().mannings);
    EXPECT_EQ(Written(read), Written(surveyed));
  }
}

TEST(ChannelBlock, EveryTypeAndLiningRoundTripsToTheSameText) {
  for (int type = 0; type <= 6; ++type) {
    EChannelCalcs channel = FiveObstacleSection();
    channel.SetChannelType(type);
    // The name is saved between quotation marks, so quotation marks inside it test that they do
    // not end the value early. The line break in the notes does the same for a format read line by
    // line.
    channel.SetName("Ditch \"A\" " + std::to_string(type));
    channel.SetNotes("first line\nsecond line");
    channel.SetUseLining(true);
    channel.SetLiningType(type + 5);
    channel.SetSpan(4.25);
    channel.SetRise(3.3);
    channel.SetSideSlope1(1.5);
    channel.SetChannelWidth(2.0);
    channel.SetLongSlope(0.02);
    channel.SetFlow(123.456);
    // Odd types set the flag and even ones clear it, so both values make the round trip.
    channel.GetCrossSection().readOnly = type % 2 == 1;
    const std::string first = Written(channel);
    EChannelCalcs read;
    ASSERT_TRUE(ReadBlock(Body(first), read)) << type;
    // Equal texts show that nothing written was lost in reading, but a value the writer left out
    // would be missing from both. The getters below cover that for some of the values.
    EXPECT_EQ(Written(read), first) << type;
    EXPECT_EQ(read.GetRise(), 3.3);
    EXPECT_EQ(read.GetSpan(), 4.25);
    EXPECT_EQ(read.GetNotes(), "first line\nsecond line");
    EXPECT_EQ(read.GetCrossSection().readOnly, type % 2 == 1);
  }
}

TEST(ChannelBlock, OlderAndLowerCaseCardsAreRead) {
  EChannelCalcs channel;
  // Keywords are matched in any case, and a card the block does not know is passed over: the slope
  // after it is still read.
  ASSERT_TRUE(
      ReadBlock("calcshearstress 2.5\nunknown 1\nlongslope 0.01\nENDCHANNELCALC\n", channel));
  EXPECT_EQ(channel.GetCalcMaxShearStress(), 2.5);
  EXPECT_EQ(channel.GetSolveFor(), 0);
  EXPECT_EQ(channel.GetLongSlope(), 0.01);
}

TEST(ChannelBlock, LiningCardSetsTheDefaultNOnlyWhenTheLiningIsInUse) {
  EChannelCalcs channel;
  // USELINING and OVERRIDE stand before LINING, so the lining is known to be in use, with no
  // override, when its card is read.
  ASSERT_TRUE(ReadBlock("USELINING 1\nOVERRIDE 0\nLINING 12\nENDCHANNELCALC\n", channel));
  EXPECT_EQ(channel.GetManningsN(), 0.035);
  ASSERT_TRUE(ReadBlock("LINING 9\nENDCHANNELCALC\n", channel));
  EXPECT_EQ(channel.GetManningsN(), 0.035);
  EXPECT_EQ(channel.GetLiningType(), 9);
  EChannelCalcs unlined;
  ASSERT_TRUE(ReadBlock("LINING 13\nENDCHANNELCALC\n", unlined));
  // Without a USELINING card the lining leaves n at 0.015, the value a new channel is saved with.
  EXPECT_EQ(unlined.GetManningsN(), 0.015);
}

TEST(ChannelBlock, TruncatedBlockFails) {
  EChannelCalcs channel;
  // Without the end keyword ReadBlock returns false, yet the cards read before the text ran out
  // stay in the channel. A caller that sees false therefore holds a partly filled channel.
  EXPECT_FALSE(ReadBlock("CHANNELTYPE 1\nWIDTH 3.0\n", channel));
  EXPECT_EQ(channel.GetChannelType(), 1);
  EXPECT_EQ(channel.GetChannelWidth(), 3.0);
  // Here the text ends inside the point list, after one of three points, which also fails.
  EXPECT_FALSE(
      ReadBlock("CROSSECTIONDATA 3\nSTATION 1 STATIONELEV 2 STATIONMANNINGS 0.1\n", channel));
}

// The end keyword, in any case, ends a point list cut short: the block is complete, with
// the points before it; the next block's cards are not read.
TEST(ChannelBlock, TheEndKeywordEndsAShortPointList) {
  EChannelCalcs channel;
  ASSERT_TRUE(
      ReadBlock("CROSSECTIONDATA 5\nSTATION 2.5 STATIONELEV 9 STATIONMANNINGS 0.04\n"
                "endchannelcalc\nWIDTH 7\n",
                channel));
  EXPECT_EQ(channel.GetCrossSection().pointCount, 1);
  EXPECT_EQ(channel.GetCrossSection().stations, std::vector<double>{2.5});
  // 0.0 is the width the channel started with; 7 would mean that reading ran on past the end
  // keyword.
  EXPECT_EQ(channel.GetChannelWidth(), 0.0);
}

struct PointCountCase {
  // Used as the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  // Kept as text so that a case can give a count that is not a number.
  const char* count;
  int points;                         // the points read from the two point lines that follow
  std::vector<std::string> problems;  // the read report's texts
};

class ChannelPointCountTest : public ::testing::TestWithParam<PointCountCase> {};

// The report gives this text for the first lost card only and counts the ones after it, as the
// case NotANumber shows with its two lost point lines.
const std::string kStationLost =
    "The card STATION is not one of this block's cards; it was not read and will not be saved.";

// A point count never sizes the lists beyond what follows. An impossible count is noted
// and the point lines that follow are read all the same; a card of the block ends the
// list early and is read as a card, the count named, since a save counts the points read;
// lines beyond the count are named, since they are lost.
TEST_P(ChannelPointCountTest, KeepsThePointsThatFollow) {
  const PointCountCase& c = GetParam();
  // CHANNELTYPE 4 follows the points in every case, so the type check below fails if a count such
  // as 99999 makes the list swallow the next card.
  const std::string block = std::string("CROSSECTIONDATA ") + c.count +
                            "\nSTATION 1 STATIONELEV 2 STATIONMANNINGS 0.1\n"
                            "STATION 5 STATIONELEV 1 STATIONMANNINGS 0.2\n"
                            "CHANNELTYPE 4\nENDCHANNELCALC\n";
  KeywordCards::CardReadReport report;
  EChannelCalcs channel;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(ReadBlock(block, channel));
  }
  const auto& section = channel.GetCrossSection();
  EXPECT_EQ(section.pointCount, c.points);
  // This must stop the test on failure: std::equal takes its length from the first range, and the
  // expected stations hold only two values.
  ASSERT_EQ(section.stations.size(), static_cast<std::size_t>(c.points));
  EXPECT_EQ(section.elevations.size(), section.stations.size());
  EXPECT_EQ(section.mannings.size(), section.stations.size());
  const std::vector<double> stations = {1.0, 5.0};
  const std::vector<double> mannings = {0.1, 0.2};
  EXPECT_TRUE(std::equal(section.stations.begin(), section.stations.end(), stations.begin()));
  EXPECT_TRUE(std::equal(section.mannings.begin(), section.mannings.end(), mannings.begin()));
  EXPECT_EQ(channel.GetChannelType(), ChannelCalcs::CROSS_SECTION);
  EXPECT_EQ(report.Problems(), c.problems);
}

// The cases lie on both sides of the bound of 100000: 99999 is accepted and then found to be too
// many for two lines, while 100001 is refused as a count. A refused number still lets both points
// be read, but "many" counts as 0, so both point lines are lost.
INSTANTIATE_TEST_SUITE_P(
    Counts, ChannelPointCountTest,
    ::testing::Values(
        PointCountCase{"Exact", "2", 2, {}},
        PointCountCase{"FewerThanTheLines", "1", 1, {kStationLost}},
        PointCountCase{"MoreThanTheLines",
                       "99999",
                       2,
                       {"The count CROSSECTIONDATA 99999 stands before 2 value lines only; the "
                        "values read were kept, and a save counts them."}},
        PointCountCase{"Negative",
                       "-1",
                       2,
                       {"The count CROSSECTIONDATA -1 is outside 0 to 100000; the point lines "
                        "that follow it were read."}},
        PointCountCase{"Largest",
                       "2147483647",
                       2,
                       {"The count CROSSECTIONDATA 2147483647 is outside 0 to 100000; the point "
                        "lines that follow it were read."}},
        PointCountCase{"AboveTheBound",
                       "100001",
                       2,
                       {"The count CROSSECTIONDATA 100001 is outside 0 to 100000; the point "
                        "lines that follow it were read."}},
        PointCountCase{"NotANumber",
                       "many",
                       0,
                       {"The card CROSSECTIONDATA holds \"many\", which is not a number; 0 was "
                        "used.",
                        kStationLost,
                        "1 more card after it, up to this line, is not one of this block's cards "
                        "either; it was not read and will not be saved."}}),
    [](const ::testing::TestParamInfo<PointCountCase>& info) { return info.param.name; });

class ChannelInProjectTest : public TestSupport::ProjectFixture {};

TEST_F(ChannelInProjectTest, ChannelBlockOfAProjectBecomesAChannel) {
  // The types are registered before the read, which has to turn the block's keyword into a
  // calculator of the matching type.
  RegisterCalculatorTypes();
  const EChannelCalcs channel = FiveObstacleSection();
  // The written block starts with a newline, so an empty line stands between NUMCALCS and
  // CHANNELCALC, and the project reader has to pass over it.
  const std::string project =
      "KORVANEPROJECT\nUNITS 0\nNUMCALCS 1\n" + Written(channel) + "ENDOFFILE";
  ScratchFile file(project);
  ASSERT_TRUE(KorvaneProject::EKorvaneProject::Read(file.get()));
  ASSERT_EQ(KorvaneProject::EKorvaneProject::GetNumCalcs(), 1);
  const auto* read =
      dynamic_cast<const EChannelCalcs*>(KorvaneProject::EKorvaneProject::GetCalcAt(0));
  // The cast gives null if the block became another type of calculator, so the test stops here
  // before using the pointer.
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetCrossSection().stations, channel.GetCrossSection().stations);
  EXPECT_TRUE(KorvaneProject::EKorvaneProject::IsCalcAvailable(0));
}

}  // namespace

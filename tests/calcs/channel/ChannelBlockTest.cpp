#include <gtest/gtest.h>

#include "calcs/channel/ChannelCalcs.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "tests/common/ProjectFixture.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using TestSupport::ScratchFile;

namespace {

std::string Written(const EChannelCalcs& channel) {
  ScratchFile file;
  EXPECT_TRUE(channel.WriteToFile(file.get()));
  return file.Contents();
}

// Reads the block from just after its opening keyword, as the project reader does.
bool ReadBlock(const std::string& block, EChannelCalcs& channel) {
  ScratchFile file(block);
  return channel.ReadFromFile(file.get());
}

std::string Body(const std::string& written) {
  return written.substr(written.find("CHANNELCALC\n") + 12);
}

EChannelCalcs FiveObstacleSection() {
  EChannelCalcs channel;
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  ChannelCalcs::EIrregularChannelData& section = channel.GetCrossSection();
  section.ResizeLists(5);
  section.stations = {0.0, 4.25, 10.5, 16.125, 20.0};
  section.elevations = {102.5, 100.75, 99.0, 100.333333, 103.0};
  section.mannings = {0.035, 0.03, 0.03, 0.045, 0.0};
  return channel;
}

TEST(ChannelBlock, NewChannelWritesItsDefaults) {
  const std::string text = Written(EChannelCalcs());
  for (const char* line :
       {"\nCHANNELCALC\n", "\nCHANNELNAME          \"Channel Analysis\"\n",
        "\nCHANNELTYPE          0\n", "\nLINING               0\n", "\nCALCTYPE             1\n",
        "\nFLOW                 0.000000   \n", "\nMANNINGS             0.015000\n",
        "\nPERMSHEARSTRESS      1.500000\n", "\nRISE                 0.000000\n",
        "\nSPAN                 0.000000\n", "\nCROSSSECTIONREADONLY 0\n", "\nENDCHANNELCALC\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(text.find("CROSSECTIONDATA"), std::string::npos);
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

TEST(ChannelBlock, EveryTypeAndLiningRoundTripsToTheSameText) {
  for (int type = 0; type <= 6; ++type) {
    EChannelCalcs channel = FiveObstacleSection();
    channel.SetChannelType(type);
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
    channel.GetCrossSection().readOnly = type % 2 == 1;
    const std::string first = Written(channel);
    EChannelCalcs read;
    ASSERT_TRUE(ReadBlock(Body(first), read)) << type;
    EXPECT_EQ(Written(read), first) << type;
    EXPECT_EQ(read.GetRise(), 3.3);
    EXPECT_EQ(read.GetSpan(), 4.25);
    EXPECT_EQ(read.GetNotes(), "first line\nsecond line");
    EXPECT_EQ(read.GetCrossSection().readOnly, type % 2 == 1);
  }
}

TEST(ChannelBlock, OlderAndLowerCaseCardsAreRead) {
  EChannelCalcs channel;
  ASSERT_TRUE(
      ReadBlock("calcshearstress 2.5\nunknown 1\nlongslope 0.01\nENDCHANNELCALC\n", channel));
  EXPECT_EQ(channel.GetCalcMaxShearStress(), 2.5);
  EXPECT_EQ(channel.GetSolveFor(), 0);
  EXPECT_EQ(channel.GetLongSlope(), 0.01);
}

TEST(ChannelBlock, LiningCardSetsTheDefaultNOnlyWhenTheLiningIsInUse) {
  EChannelCalcs channel;
  ASSERT_TRUE(ReadBlock("USELINING 1\nOVERRIDE 0\nLINING 12\nENDCHANNELCALC\n", channel));
  EXPECT_EQ(channel.GetManningsN(), 0.035);
  ASSERT_TRUE(ReadBlock("LINING 9\nENDCHANNELCALC\n", channel));
  EXPECT_EQ(channel.GetManningsN(), 0.035);
  EXPECT_EQ(channel.GetLiningType(), 9);
  EChannelCalcs unlined;
  ASSERT_TRUE(ReadBlock("LINING 13\nENDCHANNELCALC\n", unlined));
  EXPECT_EQ(unlined.GetManningsN(), 0.015);
}

TEST(ChannelBlock, TruncatedBlockFails) {
  EChannelCalcs channel;
  EXPECT_FALSE(ReadBlock("CHANNELTYPE 1\nWIDTH 3.0\n", channel));
  EXPECT_EQ(channel.GetChannelType(), 1);
  EXPECT_EQ(channel.GetChannelWidth(), 3.0);
  EXPECT_FALSE(
      ReadBlock("CROSSECTIONDATA 3\nSTATION 1 STATIONELEV 2 STATIONMANNINGS 0.1\n", channel));
}

// Point counts from a file never size the lists beyond what follows.
TEST(ChannelBlock, HostilePointCountsAreRefused) {
  struct Case {
    const char* count;
    int points;
  };
  for (const Case c : {Case{"-1", 3}, Case{"2000000000", 3}, Case{"99999", 2}}) {
    EChannelCalcs channel;
    const std::string block = std::string("CROSSECTIONDATA ") + c.count +
                              "\nSTATION 1 STATIONELEV 2 STATIONMANNINGS 0.1\n"
                              "STATION 5 STATIONELEV 1 STATIONMANNINGS 0.2\n"
                              "CHANNELTYPE 4\nENDCHANNELCALC\n";
    ASSERT_TRUE(ReadBlock(block, channel)) << c.count;
    EXPECT_EQ(channel.GetCrossSection().pointCount, c.points) << c.count;
    EXPECT_EQ(channel.GetCrossSection().stations.size(), static_cast<std::size_t>(c.points));
    EXPECT_EQ(channel.GetChannelType(), 4) << c.count;
  }
}

class ChannelInProjectTest : public TestSupport::ProjectFixture {};

TEST_F(ChannelInProjectTest, ChannelBlockOfAProjectBecomesAChannel) {
  RegisterCalculatorTypes();
  const EChannelCalcs channel = FiveObstacleSection();
  const std::string project =
      "KORVANEPROJECT\nUNITS 0\nNUMCALCS 1\n" + Written(channel) + "ENDOFFILE";
  ScratchFile file(project);
  ASSERT_TRUE(KorvaneProject::EKorvaneProject::Read(file.get()));
  ASSERT_EQ(KorvaneProject::EKorvaneProject::GetNumCalcs(), 1);
  const auto* read =
      dynamic_cast<const EChannelCalcs*>(KorvaneProject::EKorvaneProject::GetCalcAt(0));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetCrossSection().stations, channel.GetCrossSection().stations);
  EXPECT_TRUE(KorvaneProject::EKorvaneProject::IsCalcAvailable(0));
}

}  // namespace

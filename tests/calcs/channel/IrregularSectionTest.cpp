#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "core/CardReadReport.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using TestSupport::MessageCollector;

namespace {

constexpr const char* kDepthWallsMessage =
    "The depth entered exceeded the channel's capacity.  The Korvane assumed vertical walls at "
    "the ends of your cross section.";

EChannelCalcs Section(const std::vector<double>& stations, const std::vector<double>& elevations,
                      const std::vector<double>& mannings) {
  EChannelCalcs channel;
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  channel.SetLongSlope(0.01);
  auto& section = channel.GetCrossSection();
  section.ResizeLists(static_cast<int>(stations.size()));
  section.stations = stations;
  section.elevations = elevations;
  section.mannings = mannings;
  return channel;
}

// The V-section (0, 10), (10, 0), (20, 10) with the given n on its two segments.
EChannelCalcs VSection(double leftN, double rightN) {
  return Section({0, 10, 20}, {10, 0, 10}, {leftN, rightN, 0});
}

bool FlowAtDepth(EChannelCalcs& channel, double depth, bool quiet = true) {
  channel.SetSolveFor(0);
  channel.SetChannelDepth(depth);
  return channel.Calculate(quiet);
}

struct DepthCase {
  const char* name;
  EChannelCalcs channel;
  double depth;                         // ft
  double area, perimeter, topWidth, n;  // expected; n < 0: not checked
  double flow;                          // cfs; < 0: not checked
};

// Areas, perimeters and widths worked by hand from the geometry (stated per case).
TEST(IrregularSection, PropertiesAndFlowAtADepth) {
  const double root2 = std::sqrt(2.0);
  const std::vector<DepthCase> cases = {
      // A = 2·2/2·2, P = 2·√(2²+2²), Q = (1.486/0.03)·4·(4/5.657)^(2/3)·√0.01
      {"V-section", VSection(0.03, 0.03), 2.0, 4.0, 4.0 * root2, 4.0, 0.03, 15.73},
      // Two equal halves with n 0.03 and 0.05: n = 2 / (1/0.03 + 1/0.05)
      {"Lotter", VSection(0.03, 0.05), 2.0, 4.0, 4.0 * root2, 4.0, 0.0375, -1},
      {"Lotter deeper", VSection(0.03, 0.05), 5.0, 25.0, 10.0 * root2, 10.0, 0.0375, -1},
      // Walls at stations 0 and 20 up to 12 ft: A = 100 + 20·2, P = 2·√200 + 2·2
      {"walls", VSection(0.03, 0.03), 12.0, 140.0, 2 * std::sqrt(200.0) + 4.0, 20.0, 0.03, 1844.1},
      // Two V-shaped parts either side of a ridge at 4 ft, water at 3 ft: 2·(5·3/2)
      {"two regions", Section({0, 4, 8, 12, 16}, {6, 0, 4, 0, 6}, {0.03, 0.03, 0.03, 0.03, 0}), 3.0,
       15.0, 2 * (std::hypot(2, 3) + std::hypot(3, 3)), 10.0, 0.03, -1},
      // Water exactly at the point (5, 4): edges at 5 and 14
      {"level at a point", Section({0, 5, 10, 20}, {10, 4, 0, 10}, {0.03, 0.03, 0.03, 0}), 4.0,
       18.0, std::hypot(5, 4) + std::hypot(4, 4), 9.0, 0.03, -1},
      // Left bank (6 ft) below the water (8 ft), right bank 10 ft: a 2 ft wall at station 0;
      // A = (2 + 8)/2·10 + 8·8/2, P = 2 + √136 + √128, T = 18
      {"low bank end", Section({0, 10, 20}, {6, 0, 10}, {0.03, 0.03, 0}), 8.0, 82.0,
       2.0 + std::sqrt(136.0) + std::sqrt(128.0), 18.0, 0.03, -1},
  };
  for (DepthCase c : cases) {
    ASSERT_TRUE(FlowAtDepth(c.channel, c.depth)) << c.name;
    EXPECT_NEAR(c.channel.GetFlowArea(), c.area, 1e-3) << c.name;
    EXPECT_NEAR(c.channel.GetWettedPerimeter(), c.perimeter, 1e-3) << c.name;
    EXPECT_NEAR(c.channel.GetTopWidth(), c.topWidth, 1e-9) << c.name;
    EXPECT_NEAR(c.channel.GetManningsN(), c.n, 1e-6) << c.name;
    const double r = c.area / c.perimeter;
    EXPECT_NEAR(c.channel.GetFlow(), 1.486 / c.n * c.area * std::pow(r, 2.0 / 3.0) * 0.1, 1e-3)
        << c.name;
    if (c.flow > 0) {
      EXPECT_NEAR(c.channel.GetFlow(), c.flow, 0.05) << c.name;
    }
  }
}

TEST(IrregularSection, NormalDepthInvertsTheFlow) {
  struct Case {
    EChannelCalcs channel;
    double flow, depth;
  };
  const std::vector<Case> cases = {
      {VSection(0.03, 0.03), 15.73, 2.0},
      {VSection(0.03, 0.03), 1844.1, 12.0},
      {Section({0, 10, 20}, {6, 0, 10}, {0.03, 0.03, 0}), -1, 8.0},
  };
  for (Case c : cases) {
    if (c.flow < 0) {
      ASSERT_TRUE(FlowAtDepth(c.channel, c.depth));
      c.flow = c.channel.GetFlow();
      c.channel.SetManningsN(0.015);
    }
    c.channel.SetSolveFor(1);
    c.channel.SetFlow(c.flow);
    ASSERT_TRUE(c.channel.Calculate(true)) << c.flow;
    EXPECT_NEAR(c.channel.GetChannelDepth(), c.depth, 0.001) << c.flow;
    EXPECT_EQ(c.channel.GetFlow(), c.flow);
    // Critical flow: Q²·T = g·A³ at the critical depth (checked through Vc = Q/Ac).
    const double ac = c.flow / c.channel.GetCritVelocity();
    EXPECT_NEAR(std::sqrt(32.2 * ac * ac * ac / c.channel.GetCritTopWidth()), c.flow,
                c.flow * 0.002);
  }
}

TEST(IrregularSection, LiningGivesItsNToTheWholeSection) {
  EChannelCalcs channel = VSection(0.03, 0.05);
  channel.SetUseLining(true);
  channel.SetManningsN(0.02);
  ASSERT_TRUE(FlowAtDepth(channel, 2.0));
  EXPECT_EQ(channel.GetManningsN(), 0.02);
}

TEST(IrregularSection, DepthAboveTheSectionWarnsUnlessQuiet) {
  for (const bool quiet : {false, true}) {
    EChannelCalcs channel = VSection(0.03, 0.03);
    MessageCollector messages;
    ASSERT_TRUE(FlowAtDepth(channel, 12.0, quiet));
    if (quiet) {
      EXPECT_TRUE(messages.Messages().empty());
    } else {
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0].text, kDepthWallsMessage);
    }
  }
}

// A ground line whose stations go back (a point added at station 0 after the last) is refused,
// naming the point; one that only stands still (a vertical wall) is computed.
TEST(IrregularSection, StationsThatGoBackAreRefusedByPoint) {
  struct Case {
    std::vector<double> stations;
    std::vector<double> elevations;
    const char* refusal;  // empty: computed
  };
  const Case cases[] = {
      {{0, 10, 20}, {10, 0, 10}, ""},
      {{0, 10, 10, 20}, {10, 0, 0, 10}, ""},
      {{0, 12.5, 31.631, 0},
       {10, 4, 10, 0},
       "The station of point 4 lies before the station of point 3: the stations of a cross "
       "section must not go back."},
      {{0, 10, 9.999, 20},
       {10, 0, 0, 10},
       "The station of point 3 lies before the station of point 2: the stations of a cross "
       "section must not go back."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    EChannelCalcs channel =
        Section(c.stations, c.elevations, std::vector<double>(c.stations.size(), 0.03));
    MessageCollector messages;
    const bool computed = FlowAtDepth(channel, 2.0, false);
    EXPECT_EQ(computed, std::string(c.refusal).empty());
    if (!computed) {
      ASSERT_FALSE(messages.Messages().empty());
      EXPECT_EQ(messages.Messages().front().text, c.refusal);
    }
  }
}

TEST(EllipticalPipe, PolygonStepFollowsTheRise) {
  struct Case {
    double rise;
    int points;
  };
  for (const Case c :
       {Case{2.0, 19}, Case{3.5, 25}, Case{5.0, 37}, Case{8.0, 73}, Case{12.0, 181}}) {
    EChannelCalcs channel;
    channel.SetChannelType(ChannelCalcs::ELLIPTICAL);
    channel.SetSpan(3.0);
    channel.SetRise(c.rise);
    channel.SetLongSlope(0.01);
    channel.SetFlow(1.0);
    channel.Calculate(true);
    const auto& section = channel.GetCrossSection();
    ASSERT_EQ(section.pointCount, c.points) << c.rise;
    EXPECT_NEAR(section.stations.front(), section.stations.back(), 1e-12);
    EXPECT_EQ(section.elevations.front(), section.elevations.back());
    EXPECT_EQ(section.elevations.front(), c.rise / 2.0);
  }
}

// A box or elliptical opening of 4 ft by 3.5 ft carrying 10 cfs at a slope of 0.01.
EChannelCalcs Opening(int type) {
  EChannelCalcs channel;
  channel.SetChannelType(type);
  channel.SetSpan(4.0);
  channel.SetRise(3.5);
  channel.SetLongSlope(0.01);
  channel.SetManningsN(0.013);
  channel.SetFlow(10.0);
  channel.SetSolveFor(1);
  return channel;
}

// A span or rise below, inside and above its range: outside, the solve is refused naming
// the field, nothing is computed and the value stays.
TEST(EllipticalPipe, ASpanOrRiseOutsideItsRangeIsRefused) {
  struct Row {
    const char* name;
    void (EChannelCalcs::*set)(double);
    double (EChannelCalcs::*get)() const;
    const char* message;
  };
  const Row rows[] = {
      {"span", &EChannelCalcs::SetSpan, &EChannelCalcs::GetSpan, "Span must be from 0 to 100 ft."},
      {"rise", &EChannelCalcs::SetRise, &EChannelCalcs::GetRise, "Rise must be from 0 to 100 ft."},
  };
  for (const int type : {ChannelCalcs::BOX, ChannelCalcs::ELLIPTICAL}) {
    for (const Row& row : rows) {
      for (const double value : {-1.0, 5.0, 101.0}) {
        SCOPED_TRACE(std::string(row.name) + " " + std::to_string(type) + " " +
                     std::to_string(value));
        EChannelCalcs channel = Opening(type);
        (channel.*row.set)(value);
        const bool inside = value == 5.0;
        MessageCollector messages;
        EXPECT_EQ(channel.Calculate(false), inside);
        EXPECT_EQ((channel.*row.get)(), value);
        EXPECT_EQ(channel.GetChannelDepth() > 0.0, inside);
        if (inside) {
          EXPECT_TRUE(messages.Messages().empty());
        } else {
          ASSERT_EQ(messages.Messages().size(), 1u);
          EXPECT_EQ(messages.Messages()[0].text, row.message);
        }
      }
    }
  }
}

// A span read outside its range is kept as read and noted; the solve then refuses it.
TEST(EllipticalPipe, ASpanReadOutsideItsRangeIsKeptNotedAndRefused) {
  EChannelCalcs written = Opening(ChannelCalcs::BOX);
  written.SetSpan(5000.0);
  TestSupport::ScratchFile file;
  ASSERT_TRUE(written.WriteToFile(file.get()));
  const std::string text = file.Contents();
  const std::size_t opening = text.find_first_not_of('\n');
  TestSupport::ScratchFile body(text.substr(text.find('\n', opening) + 1));
  EChannelCalcs read;
  KeywordCards::CardReadReport report;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(read.ReadFromFile(body.get()));
  }
  EXPECT_EQ(report.Problems(),
            std::vector<std::string>{"The card SPAN holds 5000.000000, which is outside its "
                                     "range; it was kept as it stands. Span must be from 0 to "
                                     "100 ft."});
  EXPECT_EQ(read.GetSpan(), 5000.0);
  MessageCollector messages;
  EXPECT_FALSE(read.Calculate(false));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "Span must be from 0 to 100 ft.");
}

TEST(EllipticalPipe, HalfFullPipeHasHalfThePolygonArea) {
  EChannelCalcs channel;
  channel.SetChannelType(ChannelCalcs::ELLIPTICAL);
  channel.SetSpan(4.0);
  channel.SetRise(3.5);
  channel.SetLongSlope(0.01);
  channel.SetManningsN(0.013);
  ASSERT_TRUE(FlowAtDepth(channel, 1.75));
  // The polygon of 24 sides (15°) has area a·b·(24/2)·sin 15° with a = 2, b = 1.75.
  EXPECT_NEAR(channel.GetFlowArea(), 0.5 * 2.0 * 1.75 * 12.0 * std::sin(M_PI / 12.0), 1e-9);
  EXPECT_NEAR(channel.GetTopWidth(), 4.0, 1e-9);
  EXPECT_NEAR(channel.GetManningsN(), 0.013, 1e-12);
  const double flow = channel.GetFlow();
  channel.SetSolveFor(1);
  ASSERT_TRUE(channel.Calculate(true));
  EXPECT_NEAR(channel.GetChannelDepth(), 1.75, 0.001);
  EXPECT_EQ(channel.GetFlow(), flow);
}

TEST(EllipticalPipe, MoreFlowThanThePipeCarriesFails) {
  for (const bool quiet : {false, true}) {
    EChannelCalcs channel;
    channel.SetChannelType(ChannelCalcs::ELLIPTICAL);
    channel.SetSpan(2.0);
    channel.SetRise(2.0);
    channel.SetLongSlope(0.01);
    channel.SetFlow(500.0);
    MessageCollector messages;
    EXPECT_FALSE(channel.Calculate(quiet));
    EXPECT_EQ(channel.GetFlow(), 500.0);
    EXPECT_EQ(channel.GetChannelDepth(), 0.0);
    if (quiet) {
      EXPECT_TRUE(messages.Messages().empty());
    } else {
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0].text,
                "The channel is not capable of this flow and vertical cannot be added!");
    }
  }
}

TEST(EllipticalPipe, DepthAboveTheRiseFails) {
  EChannelCalcs channel;
  channel.SetChannelType(ChannelCalcs::ELLIPTICAL);
  channel.SetSpan(2.0);
  channel.SetRise(2.0);
  channel.SetLongSlope(0.01);
  MessageCollector messages;
  EXPECT_FALSE(FlowAtDepth(channel, 2.5, false));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "The depth entered is greater than the pipe's rise. Either increase the pipe rise,or "
            "decrease the depth");
}

}  // namespace

namespace {

// The V-section 10 ft high: water above its top stands against the vertical walls assumed
// at its ends, which the results carry as a warning (1844.1 cfs fills it to 12 ft, 2 ft
// above its top, by the walls case above); water within it carries none.
TEST(IrregularSection, WaterAboveTheTopIsAWarningOfTheResults) {
  const char* const flowWalls =
      "The flowrate entered exceeded the channel's capacity.  The Korvane assumed vertical walls "
      "at the ends of your cross section.";
  struct Case {
    const char* name;
    int solveFor;
    double given;
    const char* warning;
  };
  const Case cases[] = {
      {"depth 12 ft", 0, 12.0, kDepthWallsMessage},
      {"depth 5 ft", 0, 5.0, nullptr},
      {"flow 1844.1 cfs", 1, 1844.1, flowWalls},
      {"flow 15.73 cfs", 1, 15.73, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EChannelCalcs channel = VSection(0.03, 0.03);
    channel.SetSolveFor(c.solveFor);
    (c.solveFor == 0 ? channel.SetChannelDepth(c.given) : channel.SetFlow(c.given));
    ASSERT_TRUE(channel.Calculate(true));
    const std::vector<std::string> warnings = channel.ResultWarnings();
    if (c.warning == nullptr) {
      EXPECT_TRUE(warnings.empty());
    } else {
      EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
    }
  }
}

}  // namespace

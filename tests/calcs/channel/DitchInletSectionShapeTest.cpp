// A drop inlet on grade in a channel given as a cross section: the ditch's bottom width
// and side slopes come from the section at the flow's depth, never from the trapezoid
// fields the section leaves hidden; a section without such a reading is refused by name.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/channel/DitchInletResultRows.h"
#include "calcs/channel/InletInputWarnings.h"
#include "calcs/channel/SectionBanks.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using ChannelCalcs::EIrregularChannelData;
using DitchInletCalcs::EDitchInletCalcs;
using TestSupport::MessageCollector;

namespace {

constexpr double kSlope = 0.02;
constexpr double kN = 0.03;

EIrregularChannelData Section(const std::vector<double>& stations,
                              const std::vector<double>& elevations) {
  EIrregularChannelData section;
  section.ResizeLists(static_cast<int>(stations.size()));
  section.stations = stations;
  section.elevations = elevations;
  section.mannings.assign(stations.size(), kN);
  return section;
}

// A 2 x 3 ft grate on grade, the channel's depth given (its flow computed from it). The
// hidden trapezoid fields hold values that would change the answer if they were read.
EDitchInletCalcs InletOnSection(const EIrregularChannelData& section, double depth) {
  EDitchInletCalcs inlet;
  inlet.SetChannelData(ChannelCalcs::CROSS_SECTION, 9.0, 9.0, 40.0, kSlope, kN, 0.0, depth);
  inlet.GetChannelCalc().GetCrossSection() = section;
  inlet.SetGrateWidth(2.0);
  inlet.SetGrateLength(3.0);
  return inlet;
}

TEST(DitchInletSectionShape, ASectionThatIsATrapezoidGivesTheTrapezoidsAnswer) {
  // b 2 ft, 3:1 banks, 3 ft deep; by depth and by flow.
  const EIrregularChannelData section = Section({0.0, 9.0, 11.0, 20.0}, {3.0, 0.0, 0.0, 3.0});
  for (const bool flowGiven : {false, true}) {
    SCOPED_TRACE(flowGiven);
    EDitchInletCalcs trapezoid;
    trapezoid.SetChannelData(ChannelCalcs::TRAPEZOIDAL, 3.0, 3.0, 2.0, kSlope, kN,
                             flowGiven ? 20.0 : 0.0, 1.1);
    trapezoid.SetGrateWidth(2.0);
    trapezoid.SetGrateLength(3.0);
    ASSERT_TRUE(trapezoid.Calculate(true));
    EDitchInletCalcs irregular = InletOnSection(section, 1.1);
    if (flowGiven) {
      irregular.SetChannelSolveFor(1);
      irregular.SetChannelFlow(20.0);
    }
    ASSERT_TRUE(irregular.Calculate(true));
    // The section's normal depth is iterated to a relative 1e-6 of the flow.
    const double tolerance = flowGiven ? 1e-5 : 1e-12;
    EXPECT_NEAR(irregular.GetEfficiency(), trapezoid.GetEfficiency(), tolerance);
    EXPECT_NEAR(irregular.GetInterceptedFlow(), trapezoid.GetInterceptedFlow(), 20 * tolerance);
    const ChannelCalcs::SectionBanks shape = irregular.DitchShape();
    EXPECT_NEAR(shape.bottomWidth, 2.0, 1e-12);
    EXPECT_NEAR(shape.leftSlope, 3.0, 1e-9);
    EXPECT_NEAR(shape.rightSlope, 3.0, 1e-9);
  }
}

// Unequal banks, 2:1 and 4:1 on a 2 ft bottom, 1 ft deep, Vo 3 ft/s, worked from the
// design manual's grate equations: A = b y + (Z1 + Z2) y^2 / 2 = 5 ft^2,
// P = b + y (sqrt(1 + Z1^2) + sqrt(1 + Z2^2)), V = 1.486 / n R^(2/3) S^(1/2),
// Eo = y W / A, Rf = 1 - 0.09 (V - Vo), Sx = 2 / (Z1 + Z2) for a grate as wide as the
// bottom, Rs = 1 / (1 + 0.15 V^1.8 / (Sx L^2.3)), E = Rf Eo + Rs (1 - Eo).
TEST(DitchInletSectionShape, UnequalBanksGiveTheHandValue) {
  EDitchInletCalcs inlet =
      InletOnSection(Section({0.0, 6.0, 8.0, 20.0}, {3.0, 0.0, 0.0, 3.0}), 1.0);
  inlet.SetUserSplashOverVelocity(3.0);
  ASSERT_TRUE(inlet.Calculate(true));
  const double area = 5.0;
  const double perimeter = 2.0 + std::sqrt(5.0) + std::sqrt(17.0);
  const double v = 1.486 / kN * std::pow(area / perimeter, 2.0 / 3.0) * std::sqrt(kSlope);
  const double eo = 1.0 * 2.0 / area;
  const double rf = 1.0 - 0.09 * (v - 3.0);
  ASSERT_LT(rf, 1.0);
  const double sx = 2.0 / (2.0 + 4.0);
  const double rs = 1.0 / (1.0 + 0.15 * std::pow(v, 1.8) / (sx * std::pow(3.0, 2.3)));
  ASSERT_NEAR(inlet.GetChannelVelocity(), v, 1e-9);
  EXPECT_NEAR(inlet.GetEfficiency(), rf * eo + rs * (1.0 - eo), 1e-9);
  EXPECT_NEAR(inlet.GetInterceptedFlow(), inlet.GetEfficiency() * v * area, 1e-8);
  // Nowhere near the whole flow that vertical banks (the hidden fields at 0) would give.
  EXPECT_LT(inlet.GetEfficiency(), 0.8);

  // The values taken are named among the results.
  const std::vector<ZovCalcs::EResultRow> rows =
      DitchInletCalcs::DitchInletResultRows(inlet, false);
  const auto value = [&rows](const std::string& parameter) {
    for (const ZovCalcs::EResultRow& row : rows) {
      if (row.parameter == parameter) {
        return row.value;
      }
    }
    return std::string("(none)");
  };
  EXPECT_EQ(value(DitchInletCalcs::kBottomWidthRead), "2.0000");
  EXPECT_EQ(value(DitchInletCalcs::kLeftSlopeRead), "2.0000");
  EXPECT_EQ(value(DitchInletCalcs::kRightSlopeRead), "4.0000");
}

// A section with a 4-ft bottom under the 2-ft grate: the banks read from it are listed, but
// the side flow takes Sx 0.01 across the bottom, which the row after them says. With the
// section's trapezoid (b 4 ft, 3:1 banks, 1 ft deep): A = 7 ft^2, P = 4 + 2 sqrt(10) ft,
// V = 1.486 / n R^(2/3) S^(1/2), Eo = y W / A, Rf = 1 below Vo,
// Rs = 1 / (1 + 0.15 V^1.8 / (0.01 L^2.3)), E = Eo + Rs (1 - Eo).
TEST(DitchInletSectionShape, BanksReadBesideABottomWiderThanTheGrateAreNotUsed) {
  EDitchInletCalcs inlet =
      InletOnSection(Section({0.0, 6.0, 10.0, 16.0}, {2.0, 0.0, 0.0, 2.0}), 1.0);
  ASSERT_TRUE(inlet.Calculate(true));
  const double area = 7.0;
  const double v =
      1.486 / kN * std::pow(area / (4.0 + 2.0 * std::sqrt(10.0)), 2.0 / 3.0) * std::sqrt(kSlope);
  ASSERT_NEAR(inlet.GetChannelVelocity(), v, 1e-9);
  ASSERT_LT(v, inlet.GetSplashOverVelocity());
  const double eo = 1.0 * 2.0 / area;
  const double rs = 1.0 / (1.0 + 0.15 * std::pow(v, 1.8) / (0.01 * std::pow(3.0, 2.3)));
  EXPECT_NEAR(inlet.GetEfficiency(), eo + rs * (1.0 - eo), 1e-9);
  EXPECT_TRUE(inlet.TakesBottomCrossSlope());

  std::vector<std::string> parameters;
  std::vector<std::string> values;
  for (const ZovCalcs::EResultRow& row : DitchInletCalcs::DitchInletResultRows(inlet, false)) {
    parameters.push_back(row.parameter);
    values.push_back(row.value);
  }
  EXPECT_EQ(parameters, (std::vector<std::string>{
                            "Intercepted flow", "Bypass flow", "Approach Velocity",
                            "Splash-over Velocity", DitchInletCalcs::kBottomWidthRead,
                            DitchInletCalcs::kLeftSlopeRead, DitchInletCalcs::kRightSlopeRead,
                            DitchInletCalcs::kBottomCrossSlopeTaken, "Efficiency"}));
  EXPECT_EQ(std::vector<std::string>(values.begin() + 4, values.end() - 1),
            (std::vector<std::string>{"4.0000", "3.0000", "3.0000", "0.0100"}));
}

struct BanksCase {
  const char* name;
  std::vector<double> stations;
  std::vector<double> elevations;
  double depth;
  double bottomWidth;  // negative: refused
  double leftSlope;
  double rightSlope;
};

class SectionBanksReading : public ::testing::TestWithParam<BanksCase> {};

const BanksCase kBanksCases[] = {
    // A V ditch has no bottom; a bank's chord reaches over its bends.
    {"VDitch", {0.0, 5.0, 15.0}, {2.0, 0.0, 2.0}, 1.0, 0.0, 2.5, 5.0},
    {"BentBanksTakeTheirChord",
     {0.0, 2.0, 4.0, 6.0, 10.0},
     {2.0, 0.5, 0.0, 0.0, 2.0},
     1.0,
     2.0,
     (4.0 - (2.0 - 2.0 / 3.0)) / 1.0,
     2.0},
    {"TwoLowPoints", {0.0, 5.0, 10.0, 15.0, 20.0}, {3.0, 0.0, 1.0, 0.0, 3.0}, 1.5, -1, 0, 0},
    {"BankFallsBelowTheWater",
     {0.0, 3.0, 5.0, 8.0, 10.0, 14.0},
     {3.0, 0.2, 0.6, 0.0, 0.0, 3.0},
     1.0,
     -1,
     0,
     0},
    {"BankFallsAboveTheWater",
     {0.0, 3.0, 5.0, 8.0, 10.0, 14.0},
     {3.0, 0.2, 0.6, 0.0, 0.0, 3.0},
     0.5,
     2.0,
     3.0 * 0.5 / 0.6 / 0.5,
     4.0 / 3.0},
    {"WaterAboveAnEnd", {0.0, 5.0, 10.0}, {1.0, 0.0, 3.0}, 2.0, -1, 0, 0},
    {"NoDepth", {0.0, 5.0, 10.0}, {1.0, 0.0, 3.0}, 0.0, -1, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Each, SectionBanksReading, ::testing::ValuesIn(kBanksCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SectionBanksReading, ReadsTheBanksUpToTheWatersEdgeOrRefuses) {
  const BanksCase& c = GetParam();
  const ChannelCalcs::SectionBanks banks =
      ChannelCalcs::ReadSectionBanks(Section(c.stations, c.elevations), c.depth);
  if (c.bottomWidth < 0.0) {
    EXPECT_FALSE(banks.refusal.empty());
    return;
  }
  EXPECT_EQ(banks.refusal, "");
  EXPECT_NEAR(banks.bottomWidth, c.bottomWidth, 1e-12);
  EXPECT_NEAR(banks.leftSlope, c.leftSlope, 1e-12);
  EXPECT_NEAR(banks.rightSlope, c.rightSlope, 1e-12);
}

// A section with two low points is refused by the channel's name, with no result kept,
// and the report's and dialog's warnings say the same; in a sag the shape is not used.
TEST(DitchInletSectionShape, ASectionWithoutAReadingIsRefusedByName) {
  EDitchInletCalcs inlet =
      InletOnSection(Section({0.0, 5.0, 10.0, 15.0, 20.0}, {3.0, 0.0, 1.0, 0.0, 3.0}), 1.5);
  inlet.GetChannelCalc().SetName("Median Ditch");
  MessageCollector messages;
  EXPECT_FALSE(inlet.Calculate(false));
  ASSERT_EQ(messages.Messages().size(), 1u);
  const std::string& text = messages.Messages()[0].text;
  EXPECT_EQ(
      text.rfind("Channel \"Median Ditch\": the cross section has more than one low point", 0), 0u)
      << text;
  EXPECT_EQ(inlet.GetEfficiency(), 0.0);
  EXPECT_EQ(inlet.GetInterceptedFlow(), 0.0);
  EXPECT_FALSE(inlet.TakesBottomCrossSlope());
  EXPECT_EQ(InletInputWarnings::InletWarnings(inlet), std::vector<std::string>{text});

  inlet.SetLocation(DitchInletCalcs::kInSag);
  EXPECT_TRUE(inlet.Calculate(true));
  EXPECT_TRUE(InletInputWarnings::InletWarnings(inlet).empty());
}

}  // namespace

// The rows of the drop-inlet results table, from calculators computed on the reference
// cases of the verification suite: which rows each case has, their values in both unit
// systems, and what stands out in bold.
#include "calcs/channel/DitchInletResultRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/GrateTypes.h"
#include "tests/common/DitchReferenceCases.h"
#include "tests/common/ResultRowSupport.h"
#include "tests/common/TestSupport.h"

using DitchInletCalcs::EDitchInletCalcs;
using ZovCalcs::EResultRow;

namespace {

// Conversions of the design manual's SI tables.
// Four decimals shown, within the verification suite's tolerance.
constexpr double kTolerance = 0.0005 + 0.001;

const char* const kSagTopWidth = "Computed Top Width at Sag";
const char* const kGradeTopWidth = "Computed Top Width at Center of Grate";
const char* const kFreeboardUS = "Recommend 0.5 ft Freeboard be added to Minimum Block Height";
const char* const kFreeboardSI = "Recommend 0.15 m Freeboard be added to Minimum Block Height";

// The reference ditch (trapezoidal, 6:1 side slopes, n 0.03, 9.9 cfs) under a 2 ft by
// 2 ft grate of type 0.
EDitchInletCalcs ReferenceInlet(double bottomWidth, double slope, int location, bool block) {
  EDitchInletCalcs inlet;
  DitchReferenceCases::SetReferenceDitch(inlet.OwnChannel(), bottomWidth, slope);
  inlet.SetGrateWidth(2.0);
  inlet.SetGrateLength(2.0);
  inlet.SetLocation(location);
  inlet.SetComputeBlockHeight(block);
  return inlet;
}

using ResultRowSupport::Find;
using ResultRowSupport::Parameters;

std::vector<std::string> SagParameters(const char* topWidth) {
  return {"Perimeter",      "Effective Perimeter",      "Area",
          "Effective Area", "Depth at Center of Grate", topWidth,
          "Flow Type"};
}

struct ExpectedValue {
  const char* parameter;
  double value;  // U.S. customary
  double siFactor;
  const char* usUnit;
  const char* siUnit;
  bool bold;
};

struct RowsCase {
  const char* name;
  double bottomWidth;
  double slope;
  int location;
  bool block;
  double userSplashOver;  // ft/s; 0 for the grate's own
  std::vector<std::string> parameters;
  std::vector<ExpectedValue> values;
};

std::vector<std::string> Concat(std::vector<std::string> head,
                                const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

const double kArea = TestSupport::kMetresPerFoot * TestSupport::kMetresPerFoot;

const char* const kCrossSlopeTaken = DitchInletCalcs::kBottomCrossSlopeTaken;

// Cases 1, 2, 3 and 5 of the suite (the approach velocity is the channel engine's 3.277
// ft/s at its depth 0.456 ft; the velocity head is 3.9332^2 / 64.4), case 1 under a
// splash-over velocity of 3 ft/s, and case 4's block flag in a sag. Case 1's 2-ft grate is
// narrower than its 3.9-ft bottom, so that its side flow takes Sx 0.01, which its rows name;
// case 2's grate spans its bottom and takes the side slopes.
const RowsCase kCases[] = {
    {"OnGrade",
     3.9,
     0.02,
     DitchInletCalcs::kOnGrade,
     false,
     0.0,
     {"Intercepted flow", "Bypass flow", "Approach Velocity", "Splash-over Velocity",
      kCrossSlopeTaken, "Efficiency"},
     {{"Intercepted flow", 3.243, TestSupport::kCmsPerCfs, "cfs", "cms", false},
      {"Bypass flow", 6.657, TestSupport::kCmsPerCfs, "cfs", "cms", false},
      {"Approach Velocity", 3.277, TestSupport::kMetresPerFoot, "ft/s", "m/s", false},
      {"Splash-over Velocity", 8.129, TestSupport::kMetresPerFoot, "ft/s", "m/s", false},
      {kCrossSlopeTaken, 0.01, 1.0, "ft/ft", "m/m", false},
      {"Efficiency", 0.328, 1.0, "", "", false}}},
    {"SplashOver",
     3.9,
     0.02,
     DitchInletCalcs::kOnGrade,
     false,
     3.0,
     {"Intercepted flow", "Bypass flow", "Approach Velocity", "Splash-over Velocity",
      kCrossSlopeTaken, "Efficiency", GrateTypes::kSplashOverWarning},
     {{"Approach Velocity", 3.277, TestSupport::kMetresPerFoot, "ft/s", "m/s", true},
      {"Splash-over Velocity", 3.0, TestSupport::kMetresPerFoot, "ft/s", "m/s", true},
      {kCrossSlopeTaken, 0.01, 1.0, "ft/ft", "m/m", false},
      // Rf = 1 - 0.09 (3.277 - 3.0) = 0.975 takes Eo (1 - Rf) = 0.301 x 0.025 off E.
      {"Efficiency", 0.328 - 0.301 * 0.0249, 1.0, "", "", false}}},
    {"GrateSpansTheBottom",
     2.0,
     0.03,
     DitchInletCalcs::kOnGrade,
     false,
     0.0,
     {"Intercepted flow", "Bypass flow", "Approach Velocity", "Splash-over Velocity", "Efficiency"},
     {{"Intercepted flow", 5.838, TestSupport::kCmsPerCfs, "cfs", "cms", false},
      {"Bypass flow", 4.062, TestSupport::kCmsPerCfs, "cfs", "cms", false},
      {"Approach Velocity", 3.933, TestSupport::kMetresPerFoot, "ft/s", "m/s", false},
      {"Efficiency", 0.59, 1.0, "", "", false}}},
    {"InSag",
     2.0,
     0.03,
     DitchInletCalcs::kInSag,
     false,
     0.0,
     Concat(SagParameters(kSagTopWidth), {"Efficiency"}),
     {{"Perimeter", 8.0, TestSupport::kMetresPerFoot, "ft", "m", false},
      {"Effective Perimeter", 8.0, TestSupport::kMetresPerFoot, "ft", "m", false},
      {"Area", 3.6, kArea, "ft^2", "m^2", false},
      {"Effective Area", 3.6, kArea, "ft^2", "m^2", false},
      {"Depth at Center of Grate", 0.554, TestSupport::kMetresPerFoot, "ft", "m", false},
      {kSagTopWidth, 8.65, TestSupport::kMetresPerFoot, "ft", "m", false},
      {"Efficiency", 1.0, 1.0, "", "", false}}},
    {"BlockFlagInSag",
     2.0,
     0.03,
     DitchInletCalcs::kInSag,
     true,
     0.0,
     Concat(SagParameters(kSagTopWidth), {"Efficiency"}),
     {{"Depth at Center of Grate", 0.554, TestSupport::kMetresPerFoot, "ft", "m", false}}},
    {"BlockOnGrade",
     2.0,
     0.03,
     DitchInletCalcs::kOnGrade,
     true,
     0.0,
     Concat(SagParameters(kGradeTopWidth),
            {"Computed Velocity Head of Approach Flow", "Computed Depth at Block",
             "Computed Specific Energy", "Minimum Block Height", "<freeboard>", "Efficiency"}),
     {{kGradeTopWidth, 8.65, TestSupport::kMetresPerFoot, "ft", "m", false},
      {"Computed Velocity Head of Approach Flow", 0.24022, TestSupport::kMetresPerFoot, "ft", "m",
       false},
      {"Computed Depth at Block", 0.584, TestSupport::kMetresPerFoot, "ft", "m", false},
      {"Computed Specific Energy", 0.742, TestSupport::kMetresPerFoot, "ft", "m", false},
      {"Minimum Block Height", 0.742, TestSupport::kMetresPerFoot, "ft", "m", false},
      {"Efficiency", 1.0, 1.0, "", "", false}}},
};

class DitchInletResultRowsTest : public ::testing::TestWithParam<std::tuple<RowsCase, bool>> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Cases, DitchInletResultRowsTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "SI" : "US");
                         });

TEST_P(DitchInletResultRowsTest, RowsFollowTheCaseAndShowTheReferenceValues) {
  const auto& [c, si] = GetParam();
  EDitchInletCalcs inlet = ReferenceInlet(c.bottomWidth, c.slope, c.location, c.block);
  inlet.SetUserSplashOverVelocity(c.userSplashOver);
  ASSERT_TRUE(inlet.Calculate(true));
  const std::vector<EResultRow> rows = DitchInletCalcs::DitchInletResultRows(inlet, si);

  std::vector<std::string> parameters = c.parameters;
  for (std::string& parameter : parameters) {
    if (parameter == "<freeboard>") {
      parameter = si ? kFreeboardSI : kFreeboardUS;
    }
  }
  EXPECT_EQ(Parameters(rows), parameters);
  for (const ExpectedValue& expected : c.values) {
    SCOPED_TRACE(expected.parameter);
    const EResultRow* row = Find(rows, expected.parameter);
    ASSERT_NE(row, nullptr);
    // Four decimals, more in SI units for as many digits.
    ASSERT_EQ(row->value.size() - row->value.find('.'),
              5u + (si ? TestSupport::ExtraSIDecimals(row->unit) : 0))
        << row->value;
    EXPECT_NEAR(std::stod(row->value), expected.value * (si ? expected.siFactor : 1.0), kTolerance);
    EXPECT_EQ(row->unit, si ? expected.siUnit : expected.usUnit);
    EXPECT_EQ(row->bold, expected.bold);
  }
  // Notes take the whole row, in bold, with neither value nor unit.
  for (const char* note : {GrateTypes::kSplashOverWarning, kFreeboardUS, kFreeboardSI}) {
    if (const EResultRow* row = Find(rows, note)) {
      EXPECT_TRUE(row->bold) << note;
      EXPECT_EQ(row->value + row->unit, "") << note;
    }
  }
  if (const EResultRow* flowType = Find(rows, "Flow Type")) {
    EXPECT_EQ(flowType->value, "Weir Flow");
    EXPECT_EQ(flowType->unit, "");
  }
}

// An approach velocity equal to the splash-over velocity already splashes over; in a sag
// nothing does.
TEST(DitchInletResultRowsEdgeTest, EqualVelocitiesWarnOnGradeOnly) {
  EDitchInletCalcs inlet = ReferenceInlet(3.9, 0.02, DitchInletCalcs::kOnGrade, false);
  ASSERT_TRUE(inlet.Calculate(true));
  inlet.SetUserSplashOverVelocity(inlet.GetChannelVelocity());
  ASSERT_TRUE(inlet.Calculate(true));
  ASSERT_EQ(inlet.GetChannelVelocity(), inlet.GetSplashOverVelocity());
  EXPECT_TRUE(DitchInletCalcs::HasSplashOverWarning(inlet));
  // The four flows and velocities, the bottom's cross slope, the efficiency and the warning.
  EXPECT_EQ(DitchInletCalcs::DitchInletResultRows(inlet, false).size(), 7u);

  inlet.SetLocation(DitchInletCalcs::kInSag);
  ASSERT_TRUE(inlet.Calculate(true));
  EXPECT_FALSE(DitchInletCalcs::HasSplashOverWarning(inlet));
}

// The sag's flow type follows the control: a grate nearly closed ponds as an orifice.
TEST(DitchInletResultRowsEdgeTest, OrificeControlIsNamed) {
  EDitchInletCalcs inlet = ReferenceInlet(2.0, 0.03, DitchInletCalcs::kInSag, false);
  inlet.SetUserOpeningRatio(0.05);
  ASSERT_TRUE(inlet.Calculate(true));
  ASSERT_EQ(inlet.GetFlowType(), DitchInletCalcs::kOrificeFlow);
  const std::vector<EResultRow> rows = DitchInletCalcs::DitchInletResultRows(inlet, false);
  const EResultRow* flowType = Find(rows, "Flow Type");
  ASSERT_NE(flowType, nullptr);
  EXPECT_EQ(flowType->value, "Orifice Flow");
  // Ae = 0.05 x 2 x 2 ft^2; ho = (9.9 / (0.67 x 0.2))^2 / 64.32.
  EXPECT_EQ(Find(rows, "Effective Area")->value, "0.2000");
  EXPECT_NEAR(std::stod(Find(rows, "Depth at Center of Grate")->value),
              (9.9 / 0.134) * (9.9 / 0.134) / 64.32, 0.0005);
}

namespace {

struct CrossSlopeCase {
  const char* name;
  int channelType;
  double bottomWidth;  // b, ft
  double grateWidth;   // W, ft
  double crossSlope;   // the Sx the side flow takes, ft/ft
};

// A 2-ft-long grate of type 0 (Vo 8.129 ft/s) in a ditch with 6:1 banks, 0.5 ft deep:
// only the grate narrower than the bottom takes Sx 0.01; one as wide or wider, and one in
// a ditch without a bottom, take the banks' 2 / (Z1 + Z2) = 1/6.
const CrossSlopeCase kCrossSlopeCases[] = {
    {"NarrowerThanTheBottom", ChannelCalcs::TRAPEZOIDAL, 4.0, 2.0, 0.01},
    {"AsWideAsTheBottom", ChannelCalcs::TRAPEZOIDAL, 2.0, 2.0, 1.0 / 6.0},
    {"WiderThanTheBottom", ChannelCalcs::TRAPEZOIDAL, 2.0, 3.0, 1.0 / 6.0},
    {"NoBottom", ChannelCalcs::TRIANGULAR, 0.0, 2.0, 1.0 / 6.0},
};

class DitchInletCrossSlopeRows : public ::testing::TestWithParam<std::tuple<CrossSlopeCase, bool>> {
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Cases, DitchInletCrossSlopeRows,
                         ::testing::Combine(::testing::ValuesIn(kCrossSlopeCases),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "SI" : "US");
                         });

// The efficiency worked by hand from the design manual's grate equations with the case's
// Sx: A = b y + Z y^2, P = b + 2 y sqrt(1 + Z^2), V = 1.486 / n R^(2/3) S^(1/2),
// Eo = y W / A, Rf = 1 below Vo, Rs = 1 / (1 + 0.15 V^1.8 / (Sx L^2.3)),
// E = Rf Eo + Rs (1 - Eo). The rows name the 0.01 only where it was taken, at the table's
// three decimals in ft/ft or m/m, and are otherwise those of every inlet on grade.
TEST_P(DitchInletCrossSlopeRows, TheBottomsCrossSlopeIsNamedWhereItIsTaken) {
  const auto& [c, si] = GetParam();
  constexpr double kZ = 6.0;
  constexpr double kDepth = 0.5;
  constexpr double kSlope = 0.02;
  constexpr double kN = 0.03;
  constexpr double kLength = 2.0;
  EDitchInletCalcs inlet;
  inlet.SetChannelData(c.channelType, kZ, kZ, c.bottomWidth, kSlope, kN, 0.0, kDepth);
  inlet.SetGrateWidth(c.grateWidth);
  inlet.SetGrateLength(kLength);
  ASSERT_TRUE(inlet.Calculate(true));

  const double area = c.bottomWidth * kDepth + kZ * kDepth * kDepth;
  const double perimeter = c.bottomWidth + 2.0 * kDepth * std::sqrt(1.0 + kZ * kZ);
  const double v = 1.486 / kN * std::pow(area / perimeter, 2.0 / 3.0) * std::sqrt(kSlope);
  const double eo = std::min(1.0, kDepth * c.grateWidth / area);
  const double rs = 1.0 / (1.0 + 0.15 * std::pow(v, 1.8) / (c.crossSlope * std::pow(kLength, 2.3)));
  ASSERT_NEAR(inlet.GetChannelVelocity(), v, 1e-9);
  ASSERT_LT(v, inlet.GetSplashOverVelocity());
  EXPECT_NEAR(inlet.GetEfficiency(), eo + rs * (1.0 - eo), 1e-9);

  const bool takesBottom = c.crossSlope == 0.01;
  EXPECT_EQ(inlet.TakesBottomCrossSlope(), takesBottom);
  const std::vector<EResultRow> rows = DitchInletCalcs::DitchInletResultRows(inlet, si);
  std::vector<std::string> expected = {"Intercepted flow", "Bypass flow", "Approach Velocity",
                                       "Splash-over Velocity", "Efficiency"};
  if (takesBottom) {
    expected.insert(expected.end() - 1, kCrossSlopeTaken);
  }
  EXPECT_EQ(Parameters(rows), expected);
  if (const EResultRow* row = Find(rows, kCrossSlopeTaken)) {
    EXPECT_EQ(row->value, "0.0100");
    EXPECT_EQ(row->unit, si ? "m/m" : "ft/ft");
    EXPECT_FALSE(row->bold);
  }

  // In a sag, or with the block, the grate takes no cross slope and no row names one.
  for (const bool block : {false, true}) {
    inlet.SetLocation(block ? DitchInletCalcs::kOnGrade : DitchInletCalcs::kInSag);
    inlet.SetComputeBlockHeight(block);
    ASSERT_TRUE(inlet.Calculate(true));
    EXPECT_FALSE(inlet.TakesBottomCrossSlope()) << block;
    EXPECT_EQ(Find(DitchInletCalcs::DitchInletResultRows(inlet, si), kCrossSlopeTaken), nullptr);
  }
}

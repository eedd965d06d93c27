// Linings on shallow flows: the lining's depth is the one at which its own n relation carries
// the design flow, whatever n the channel was entered with; a trial n is not held to the
// range of an entered n; a stone too large for the flow is refused with the reason.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/LiningWarnings.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/protection/LiningProjectFixture.h"
#include "tests/calcs/protection/LiningTestSupport.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using LiningCalcs::ELiningCalcs;

namespace {

// Manning's equation in U.S. units for the handed-over trapezoid: the flow that the
// lining's n carries at the lining's depth (cfs).
double ManningFlow(const LiningCalcs::ELiningBaseCalcs& lining) {
  const double y = lining.m_depth;
  const double b = lining.m_bottomWidth;
  const double z = lining.m_sideSlope1;
  const double area = b * y + z * y * y;
  const double radius = area / (b + 2.0 * y * std::sqrt(1.0 + z * z));
  return 1.486 / lining.m_manningsN * area * std::pow(radius, 2.0 / 3.0) *
         std::sqrt(lining.m_slope);
}

// A riprap lining of D50 0.5 ft on the swale's ditch (B 4 ft, Z 3, S 0.005, Q 1 cfs):
// Bathurst's n is above 1 at the depth of the starting n 0.035.
void ShallowStone(ELiningCalcs& calc) {
  LiningTest::MakeTrapezoid(calc.OwnChannel(), 4.0, 3.0, 0.005, 1.0);
  calc.Riprap().m_d50 = 0.5;
}

// A 3-ft grass in excellent condition (mixed growth, Cf 0.82) on a ditch of B 2 ft, Z 3
// at the slope and flow given: at a shear of a few thousandths of a lb/ft^2 its n is
// above 1.
void TallGrass(ELiningCalcs& calc, double slope, double flow) {
  LiningTest::MakeTrapezoid(calc.OwnChannel(), 2.0, 3.0, slope, flow);
  calc.SetLiningType(LiningCalcs::VEGETATION);
  calc.Vegetation().m_height = 3.0;
  calc.Vegetation().m_condition = 0;
  calc.Vegetation().SetCoverFactor();
}

struct SettledCase {
  const char* what;
  void (*setup)(ELiningCalcs&);
  double n;
  double depth;  // ft
};

class LiningTrialNTest : public ::testing::TestWithParam<SettledCase> {};

// Reference n and depth of the iteration before the channel ranges held its trials; the
// pair satisfies Manning's equation for the design flow.
TEST_P(LiningTrialNTest, ComputesAsBeforeTheRanges) {
  ELiningCalcs calc;
  GetParam().setup(calc);
  TestSupport::MessageCollector messages;
  ASSERT_TRUE(calc.Compute());
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_NEAR(calc.GetLiningManningsN(), GetParam().n, 0.001);
  EXPECT_NEAR(calc.GetLiningDepth(), GetParam().depth, 0.001);
  const double flow = calc.GetLiningFlow();
  const LiningCalcs::ELiningBaseCalcs& lining =
      calc.GetLiningType() == LiningCalcs::RIPRAP
          ? static_cast<const LiningCalcs::ELiningBaseCalcs&>(calc.Riprap())
          : calc.Vegetation();
  EXPECT_NEAR(ManningFlow(lining), flow, 0.01 * flow);
  // The own channel holds the lining's n; computing again from it gives the same result.
  EXPECT_NEAR(calc.OwnChannel().GetManningsN(), calc.GetLiningManningsN(), 1e-12);
  const double n = calc.GetLiningManningsN();
  ASSERT_TRUE(calc.Compute());
  EXPECT_EQ(calc.GetLiningManningsN(), n);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LiningTrialNTest,
    ::testing::Values(
        SettledCase{"riprap", ShallowStone, 0.1601, 0.5133},
        SettledCase{"grass", [](ELiningCalcs& c) { TallGrass(c, 0.001, 0.05); }, 0.6449, 0.4480},
        // An n of 1.43 that the compute settles on is computed again alike.
        SettledCase{"grass with n above 1", [](ELiningCalcs& c) { TallGrass(c, 0.0005, 0.001); },
                    1.4276, 0.0970}),
    [](const ::testing::TestParamInfo<SettledCase>& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        if (c == ' ') {
          c = '_';
        }
      }
      return name;
    });

// A riprap lining on its own trapezoid (B 4 ft, Z 3) and its solution by hand: the depth
// (ft) at which Manning's equation, n by Blodgett above a mean depth of 1.5 D50 and by
// Bathurst at or below it, carries Q (cfs) on S; none where Bathurst's range (from a mean
// depth of 0.3 D50) holds no such depth. The hand values come from a bisection of those
// relations written apart from this program.
struct HandCase {
  double d50;  // ft
  double flow;
  double slope;
  double depth;  // ft; 0 when there is none
  double n;
};

constexpr double kNone = 0.0;

// The stone is refused by name, without a depth; the lining holds the channel as handed
// over at the channel's n, not a trial.
void ExpectTooLarge(ELiningCalcs& calc, const TestSupport::MessageCollector& messages) {
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "The stone is too large for this flow by the lining's n relations (from a mean "
            "depth of 0.3 D50).");
  EXPECT_EQ(calc.Riprap().m_manningsN, 0.0);
  EChannelCalcs channel = calc.OwnChannel();
  ASSERT_TRUE(channel.Calculate(true));
  EXPECT_NEAR(calc.Riprap().m_depth, channel.GetChannelDepth(), 1e-9);
}

void ExpectHandSolution(ELiningCalcs& calc, const HandCase& hand) {
  TestSupport::MessageCollector messages;
  const bool computed = calc.Compute();
  if (hand.depth == kNone) {
    EXPECT_FALSE(computed);
    ExpectTooLarge(calc, messages);
    return;
  }
  ASSERT_TRUE(computed) << (messages.Messages().empty() ? "" : messages.Messages()[0].text);
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_NEAR(calc.Riprap().m_depth, hand.depth, 0.01 * hand.depth);
  EXPECT_NEAR(calc.Riprap().m_manningsN, hand.n, 0.01 * hand.n);
  EXPECT_NEAR(ManningFlow(calc.Riprap()), hand.flow, 0.01 * hand.flow);
}

// The four ditches, each from an entered channel n of 0.035, 0.1 and 0.3.
class LiningHandCaseTest : public ::testing::TestWithParam<std::tuple<HandCase, double>> {};

TEST_P(LiningHandCaseTest, FindsTheHandSolutionFromAnyChannelN) {
  const auto [hand, channelN] = GetParam();
  ELiningCalcs calc;
  LiningTest::MakeTrapezoid(calc.OwnChannel(), 4.0, 3.0, hand.slope, hand.flow);
  calc.OwnChannel().SetManningsN(channelN);
  calc.Riprap().m_d50 = hand.d50;
  ExpectHandSolution(calc, hand);
}

INSTANTIATE_TEST_SUITE_P(
    Ditches, LiningHandCaseTest,
    ::testing::Combine(::testing::Values(HandCase{0.5, 1.0, 0.02, 0.333, 0.147},
                                         HandCase{0.25, 0.2, 0.005, 0.239, 0.205},
                                         HandCase{1.0, 10.0, 0.05, 0.720, 0.095},
                                         HandCase{1.0, 1.0, 0.005, 0.684, 0.273},
                                         HandCase{1.0, 0.05, 0.02, kNone, kNone}),
                       ::testing::Values(0.035, 0.1, 0.3)));

// The "Grass swale" of the lining fixture switched to riprap: D50 0.25 to 2 ft, Q 0.05 to
// 5 cfs, S 0.005 to 0.05.
constexpr HandCase kSweep[] = {
    {0.25, 0.05, 0.005, 0.16805, 0.44808},
    {0.25, 0.05, 0.02, 0.10893, 0.42826},
    {0.25, 0.05, 0.05, kNone, kNone},
    {0.25, 0.5, 0.005, 0.31442, 0.13290},
    {0.25, 0.5, 0.02, 0.20463, 0.12572},
    {0.25, 0.5, 0.05, 0.13887, 0.10229},
    {0.25, 1, 0.005, 0.39490, 0.09962},
    {0.25, 1, 0.02, 0.26046, 0.09553},
    {0.25, 1, 0.05, 0.18179, 0.08107},
    {0.25, 5, 0.005, 0.71608, 0.05954},
    {0.25, 5, 0.02, 0.52578, 0.06695},
    {0.25, 5, 0.05, 0.35932, 0.05323},
    {0.5, 0.05, 0.005, 0.22790, 0.75734},
    {0.5, 0.05, 0.02, kNone, kNone},
    {0.5, 0.05, 0.05, kNone, kNone},
    {0.5, 0.5, 0.005, 0.41326, 0.21617},
    {0.5, 0.5, 0.02, 0.26559, 0.19768},
    {0.5, 0.5, 0.05, 0.17815, 0.15661},
    {0.5, 1, 0.005, 0.51328, 0.16015},
    {0.5, 1, 0.02, 0.33348, 0.14746},
    {0.5, 1, 0.05, 0.22909, 0.12083},
    {0.5, 5, 0.005, 0.88980, 0.09033},
    {0.5, 5, 0.02, 0.60094, 0.08569},
    {0.5, 5, 0.05, 0.43830, 0.07600},
    {1, 0.05, 0.005, kNone, kNone},
    {1, 0.05, 0.02, kNone, kNone},
    {1, 0.05, 0.05, kNone, kNone},
    {1, 0.5, 0.005, 0.55802, 0.37348},
    {1, 0.5, 0.02, kNone, kNone},
    {1, 0.5, 0.05, kNone, kNone},
    {1, 1, 0.005, 0.68460, 0.27344},
    {1, 1, 0.02, 0.43863, 0.24067},
    {1, 1, 0.05, kNone, kNone},
    {1, 5, 0.005, 1.14895, 0.14967},
    {1, 5, 0.02, 0.76303, 0.13436},
    {1, 5, 0.05, 0.54661, 0.11369},
    {2, 0.05, 0.005, kNone, kNone},
    {2, 0.05, 0.02, kNone, kNone},
    {2, 0.05, 0.05, kNone, kNone},
    {2, 0.5, 0.005, kNone, kNone},
    {2, 0.5, 0.02, kNone, kNone},
    {2, 0.5, 0.05, kNone, kNone},
    {2, 1, 0.005, 0.94002, 0.50270},
    {2, 1, 0.02, kNone, kNone},
    {2, 1, 0.05, kNone, kNone},
    {2, 5, 0.005, 1.51990, 0.26527},
    {2, 5, 0.02, 0.99389, 0.22434},
    {2, 5, 0.05, kNone, kNone},
};

class LiningRiprapSweepTest : public LiningProjectFixture,
                              public ::testing::WithParamInterface<HandCase> {};

TEST_P(LiningRiprapSweepTest, EqualsItsHandSolutionOrSaysThereIsNone) {
  const HandCase& hand = GetParam();
  TestSupport::ScratchFile in(
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("lining/two_linings.kvn")));
  ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  ELiningCalcs* swale = EKorvaneProject::GetCalc<ELiningCalcs>(2, ZovCalcs::LINING);
  ASSERT_NE(swale, nullptr);
  ASSERT_EQ(swale->GetName(), "Grass swale");
  swale->SetLiningType(LiningCalcs::RIPRAP);
  swale->Riprap().m_d50 = hand.d50;
  swale->OwnChannel().SetFlow(hand.flow);
  swale->OwnChannel().SetLongSlope(hand.slope);
  ExpectHandSolution(*swale, hand);
}

INSTANTIATE_TEST_SUITE_P(Sweep, LiningRiprapSweepTest, ::testing::ValuesIn(kSweep));

// A trickle of Q (cfs) on a trapezoid of bottom B (ft) and 3H:1V sides at S, in grass of a
// height (ft) in good condition.
struct Trickle {
  double bottom;
  double slope;
  double flow;
  double height;
};

// The depth (ft) at which Manning's equation carries the trickle with the grass's n
// (Cn = 0.237 x 9^0.1 x h^0.528, n = 0.213 Cn (62.4 R S)^-0.4), bisected between 1e-9 ft and
// 1 ft; that flow rises with the depth.
double HandTrickleDepth(const Trickle& trickle) {
  const double cn = 0.237 * std::pow(9.0, 0.1) * std::pow(trickle.height, 0.528);
  const auto flowAt = [&](double y) {
    const double area = trickle.bottom * y + 3.0 * y * y;
    const double radius = area / (trickle.bottom + 2.0 * y * std::sqrt(10.0));
    const double n = 0.213 * cn * std::pow(62.4 * radius * trickle.slope, -0.4);
    return 1.486 / n * area * std::pow(radius, 2.0 / 3.0) * std::sqrt(trickle.slope);
  };
  double low = 1e-9;
  double high = 1.0;
  for (int i = 0; i < 200; ++i) {
    const double middle = std::sqrt(low * high);
    (flowAt(middle) < trickle.flow ? low : high) = middle;
  }
  return high;
}

class LiningTrickleTest : public ::testing::TestWithParam<Trickle> {};

// Grass at 0.001 to 0.002 cfs on 20 to 100 ft bottoms at 10 to 30 %, which stands 0.0003 to
// 0.0009 ft deep, under the 0.001 ft that the lining's scan started from, and was refused:
// each takes the hand's depth to 1e-6 of itself, without a message.
TEST_P(LiningTrickleTest, TakesTheHandDepthUnderAThousandthOfAFoot) {
  const Trickle& trickle = GetParam();
  const double hand = HandTrickleDepth(trickle);
  ASSERT_LT(hand, 0.001);
  ELiningCalcs calc;
  LiningTest::MakeTrapezoid(calc.OwnChannel(), trickle.bottom, 3.0, trickle.slope, trickle.flow);
  calc.SetLiningType(LiningCalcs::VEGETATION);
  calc.Vegetation().m_height = trickle.height;
  TestSupport::MessageCollector messages;
  ASSERT_TRUE(calc.Compute()) << calc.GetFailureReason();
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_NEAR(calc.Vegetation().m_depth, hand, 1e-6 * hand);
  EXPECT_TRUE(calc.GetShallowerDepths().empty());
}

INSTANTIATE_TEST_SUITE_P(Trickles, LiningTrickleTest,
                         ::testing::Values(Trickle{20.0, 0.3, 0.001, 0.1},
                                           Trickle{50.0, 0.2, 0.001, 0.333},
                                           Trickle{50.0, 0.3, 0.002, 0.333},
                                           Trickle{100.0, 0.1, 0.001, 0.333},
                                           Trickle{100.0, 0.3, 0.001, 0.1}));

TEST(LiningFailureReason, IncompleteInputAndMissingChannelAreNamed) {
  ELiningCalcs stone;
  LiningTest::MakeTrapezoid(stone.OwnChannel(), 4.0, 3.0, 0.02, 50.0);
  // No D50 entered yet.
  ELiningCalcs noChannel;
  noChannel.SetSelChannel(LiningCalcs::kNewChannel);
  noChannel.Riprap().m_d50 = 0.5;
  for (auto [calc, text] : {std::pair{&stone, LiningCalcs::kIncompleteNote},
                            std::pair{&noChannel, LiningCalcs::kGeometryNote}}) {
    TestSupport::MessageCollector messages;
    EXPECT_FALSE(calc->Compute());
    ASSERT_EQ(messages.Messages().size(), 1u) << text;
    EXPECT_EQ(messages.Messages()[0].text, text);
    EXPECT_FALSE(calc->ComputeData(true));
    EXPECT_EQ(messages.Messages().size(), 1u) << "quiet";
  }
}

}  // namespace

// Linings on shallow flows: the iteration's trial n is not held to the range of an entered
// channel n, and a lining whose n cannot be found says why instead of keeping zeros.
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
  // The channel keeps its entered n: the next compute starts where this one did.
  EXPECT_EQ(calc.OwnChannel().GetManningsN(), 0.035);
  ASSERT_TRUE(calc.Compute());
  EXPECT_NEAR(calc.GetLiningManningsN(), GetParam().n, 0.001);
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

// The "Grass swale" of the lining fixture switched to riprap: D50 0.25 to 2 ft, Q 0.05 to
// 5 cfs, S 0.005 to 0.05.
using SweepCase = std::tuple<double, double, double>;

class LiningRiprapSweepTest : public LiningProjectFixture,
                              public ::testing::WithParamInterface<SweepCase> {};

TEST_P(LiningRiprapSweepTest, ComputesOrSaysWhy) {
  const auto [d50, flow, slope] = GetParam();
  TestSupport::ScratchFile in(
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("lining/two_linings.kvn")));
  ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  ELiningCalcs* swale = EKorvaneProject::GetCalc<ELiningCalcs>(2, ZovCalcs::LINING);
  ASSERT_NE(swale, nullptr);
  ASSERT_EQ(swale->GetName(), "Grass swale");
  swale->SetLiningType(LiningCalcs::RIPRAP);
  swale->Riprap().m_d50 = d50;
  swale->OwnChannel().SetFlow(flow);
  swale->OwnChannel().SetLongSlope(slope);

  TestSupport::MessageCollector messages;
  const bool computed = swale->Compute();
  const LiningCalcs::ELiningRiprap& riprap = swale->Riprap();
  if (computed) {
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_GT(riprap.m_manningsN, 0.0);
    EXPECT_GT(riprap.m_depth, 0.0);
    EXPECT_NEAR(ManningFlow(riprap), flow, 0.01 * flow);
    return;
  }
  ASSERT_EQ(messages.Messages().size(), 1u);
  const std::string& reason = messages.Messages()[0].text;
  EXPECT_EQ(reason.rfind("The flow is too shallow for the stone: Manning's n was not found "
                         "(mean depth fell to ",
                         0),
            0u)
      << reason;
  EXPECT_EQ(riprap.m_manningsN, 0.0);
  // The lining holds the channel as handed over at the channel's n, not the last trial.
  EChannelCalcs channel = swale->OwnChannel();
  ASSERT_TRUE(channel.Calculate(true));
  EXPECT_NEAR(riprap.m_depth, channel.GetChannelDepth(), 1e-9);
  EXPECT_NEAR(riprap.m_area, channel.GetFlowArea(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Sweep, LiningRiprapSweepTest,
                         ::testing::Combine(::testing::Values(0.25, 0.5, 1.0, 2.0),
                                            ::testing::Values(0.05, 0.5, 1.0, 5.0),
                                            ::testing::Values(0.005, 0.02, 0.05)));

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

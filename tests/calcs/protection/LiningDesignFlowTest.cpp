// A lining checks the channel's design flow whether the channel was given that flow or
// the depth that carries it at the channel's own n; the lining then finds its own depth.
#include <gtest/gtest.h>

#include <string>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/protection/LiningProjectFixture.h"
#include "tests/calcs/protection/LiningTestSupport.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using LiningCalcs::ELiningCalcs;

namespace {

// The ditch (B 4 ft, Z 3, S 0.02, n 0.035) given a depth of 1 ft: it carries 32.44 cfs.
void GiveDepth(EChannelCalcs& channel) {
  LiningTest::MakeTrapezoid(channel, 4.0, 3.0, 0.02, 0.0);
  channel.SetSolveForIndex(0);
  channel.SetChannelDepth(1.0);
}

// The lining of each type, with the input it needs.
void ChooseLining(ELiningCalcs& calc, int type) {
  calc.SetLiningType(type);
  calc.Riprap().m_d50 = 0.5;
  calc.Product().m_shearRECP = 2.0;
  calc.Gabion().m_d50 = 0.5;
  calc.Gabion().m_mattressThickness = 0.75;
}

struct LiningResults {
  double n = 0.0, depth = 0.0, flow = 0.0, maxShear = 0.0, permissibleShear = 0.0;
  bool stable = false;
};

LiningResults Computed(ELiningCalcs& calc) {
  TestSupport::MessageCollector messages;
  EXPECT_TRUE(calc.Compute()) << (messages.Messages().empty() ? "" : messages.Messages()[0].text);
  LiningCalcs::ELiningBaseCalcs* const linings[] = {&calc.Riprap(), &calc.Vegetation(),
                                                    &calc.Product(), &calc.Gabion()};
  const LiningCalcs::ELiningBaseCalcs& lining = *linings[calc.GetLiningType()];
  return {lining.m_manningsN,        lining.m_depth, lining.m_flow, lining.m_maxShear,
          lining.m_permissibleShear, lining.m_stable};
}

void ExpectSame(const LiningResults& fromDepth, const LiningResults& fromFlow) {
  EXPECT_NEAR(fromDepth.flow, fromFlow.flow, 1e-9 * fromFlow.flow);
  EXPECT_NEAR(fromDepth.n, fromFlow.n, 1e-6 * fromFlow.n);
  EXPECT_NEAR(fromDepth.depth, fromFlow.depth, 1e-6 * fromFlow.depth);
  EXPECT_NEAR(fromDepth.maxShear, fromFlow.maxShear, 1e-6 * fromFlow.maxShear);
  EXPECT_NEAR(fromDepth.permissibleShear, fromFlow.permissibleShear,
              1e-6 * fromFlow.permissibleShear);
  EXPECT_EQ(fromDepth.stable, fromFlow.stable);
}

class LiningDesignFlowTest : public LiningProjectFixture,
                             public ::testing::WithParamInterface<int> {};

TEST_P(LiningDesignFlowTest, AChannelGivenItsDepthOrItsFlowGivesTheSameLining) {
  // The flow that the depth carries at the channel's n.
  EChannelCalcs byDepth;
  GiveDepth(byDepth);
  ASSERT_TRUE(byDepth.Calculate(true));
  const double designFlow = byDepth.GetFlow();
  EXPECT_NEAR(designFlow, 32.44, 0.01);
  EChannelCalcs byFlow;
  LiningTest::MakeTrapezoid(byFlow, 4.0, 3.0, 0.02, designFlow);

  // Project channels, each selected by a lining of the type.
  for (EChannelCalcs* channel : {&byDepth, &byFlow}) {
    const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    *EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL) = *channel;
  }
  ELiningCalcs onDepth;
  ELiningCalcs onFlow;
  ChooseLining(onDepth, GetParam());
  ChooseLining(onFlow, GetParam());
  onDepth.SetSelChannel(LiningCalcs::kFirstProjectChannel);
  onFlow.SetSelChannel(LiningCalcs::kFirstProjectChannel + 1);
  const LiningResults projectFromFlow = Computed(onFlow);
  EXPECT_NEAR(projectFromFlow.flow, designFlow, 1e-12);
  ExpectSame(Computed(onDepth), projectFromFlow);

  // Own channels: the one given its depth keeps the depth and n that define its flow.
  ELiningCalcs ownDepth;
  ELiningCalcs ownFlow;
  ChooseLining(ownDepth, GetParam());
  ChooseLining(ownFlow, GetParam());
  GiveDepth(ownDepth.OwnChannel());
  ownFlow.OwnChannel() = byFlow;
  ExpectSame(Computed(ownDepth), Computed(ownFlow));
  EXPECT_EQ(ownDepth.OwnChannel().GetManningsN(), 0.035);
  EXPECT_EQ(ownDepth.OwnChannel().GetChannelDepth(), 1.0);
  ExpectSame(Computed(ownDepth), projectFromFlow);
}

std::string LiningTypeName(const ::testing::TestParamInfo<int>& info) {
  const char* const names[] = {"Riprap", "Vegetation", "Product", "Gabion"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(EachLiningType, LiningDesignFlowTest,
                         ::testing::Values(LiningCalcs::RIPRAP, LiningCalcs::VEGETATION,
                                           LiningCalcs::RECP, LiningCalcs::GABION),
                         LiningTypeName);

}  // namespace

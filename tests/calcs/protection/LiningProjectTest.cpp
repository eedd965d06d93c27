#include <gtest/gtest.h>

#include <string>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/protection/LiningProjectFixture.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using LiningCalcs::ELiningCalcs;

namespace {

using LiningProjectTest = LiningProjectFixture;

}  // namespace

// What a batch run does with the project: read it, compute every analysis, save it,
// and read the saved file again.
TEST_F(LiningProjectTest, ReadComputeEveryAnalysisAndSave) {
  const std::string original =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("lining/two_linings.kvn"));
  ASSERT_FALSE(original.empty());
  TestSupport::ScratchFile in(original);
  ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 3);
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    EXPECT_TRUE(EKorvaneProject::GetCalcAt(i)->Compute()) << i;
  }
  TestSupport::ScratchFile out;
  ASSERT_TRUE(EKorvaneProject::Write(out.get()));

  EKorvaneProject::ResetAll();
  RegisterCalculatorTypes();
  TestSupport::ScratchFile saved(out.Contents());
  ASSERT_TRUE(EKorvaneProject::Read(saved.get()));
  const auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(0, ZovCalcs::CHANNEL);
  auto* riprap = EKorvaneProject::GetCalc<ELiningCalcs>(1, ZovCalcs::LINING);
  auto* grass = EKorvaneProject::GetCalc<ELiningCalcs>(2, ZovCalcs::LINING);
  ASSERT_TRUE(channel && riprap && grass);
  EXPECT_NEAR(riprap->Riprap().m_manningsN, 0.066263, 0.0002);
  EXPECT_NEAR(grass->Vegetation().m_manningsN, 0.058282, 0.0002);
  // The grass's own channel, given its flow, holds the lining's n and the flow at it.
  EXPECT_EQ(grass->OwnChannel().GetManningsN(), grass->Vegetation().m_manningsN);
  EXPECT_NEAR(grass->OwnChannel().GetChannelDepth(), 1.42817, 0.002);
  EXPECT_EQ(channel->GetManningsN(), 0.035);
  EXPECT_NEAR(channel->GetChannelDepth(), 1.2415, 0.002);
  EXPECT_EQ(riprap->GetSelChannelGuid(), channel->GetGuidText());
}

// A refused lining leaves nothing of an earlier result: its own channel, given its flow,
// goes back to the n it was entered with (not one the lining found for another flow), the
// lining holds no n or shear, and the saved file and a batch recompute of it agree.
#include <gtest/gtest.h>

#include <string>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/protection/LiningProjectFixture.h"
#include "tests/calcs/protection/LiningTestSupport.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using LiningCalcs::ELiningCalcs;

namespace {

const std::string kTooLarge =
    "The stone is too large for this flow by the lining's n relations (from a mean depth of "
    "0.3 D50).";

std::string SavedProject() {
  TestSupport::ScratchFile out;
  EXPECT_TRUE(EKorvaneProject::Write(out.get()));
  return out.Contents();
}

class LiningRefusalTest : public LiningProjectFixture {};

// A steep ditch (B 2 ft, Z 3, S 0.08, typed n 0.035) with 1-ft riprap: 10 cfs computes,
// 1 cfs is too little for the stone.
TEST_F(LiningRefusalTest, ARefusalLeavesNoEarlierResultInTheChannelOrTheFile) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::LINING);
  ELiningCalcs& calc = *EKorvaneProject::GetCalc<ELiningCalcs>(index, ZovCalcs::LINING);
  LiningTest::MakeTrapezoid(calc.OwnChannel(), 2.0, 3.0, 0.08, 10.0);
  calc.OwnChannel().SetManningsN(0.035);
  calc.Riprap().m_d50 = 1.0;
  ASSERT_TRUE(calc.ComputeData(true)) << calc.GetFailureReason();
  EXPECT_NEAR(calc.GetLiningManningsN(), 0.0805, 0.0005);
  EXPECT_EQ(calc.OwnChannel().GetManningsN(), calc.GetLiningManningsN());

  calc.OwnChannel().SetFlow(1.0);
  EXPECT_FALSE(calc.ComputeData(true));
  EXPECT_EQ(calc.GetFailureReason(), kTooLarge);
  EXPECT_EQ(calc.OwnChannel().GetManningsN(), 0.035);
  EXPECT_EQ(calc.Riprap().m_manningsN, 0.0);
  EXPECT_EQ(calc.Riprap().m_maxShear, 0.0);

  const std::string saved = SavedProject();
  EXPECT_EQ(saved.find("0.0804"), std::string::npos);
  EXPECT_NE(saved.find("MANNINGS             0.035000"), std::string::npos);
  // The batch recompute of the saved file saves it alike.
  TestSupport::ScratchFile in(saved);
  EKorvaneProject::ResetAll();
  RegisterCalculatorTypes();
  ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  const TestSupport::MessageCollector messages;
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    EXPECT_FALSE(EKorvaneProject::GetCalcAt(i)->Compute());
  }
  EXPECT_TRUE(SavedProject() == saved);
}

}  // namespace

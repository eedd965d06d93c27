// The projects of every kind of analysis, which the report, damage and save tests go through
// to see each kind: every kind the registry knows stands in each of them, so that a kind
// added to the program cannot be left out of them.
#include <gtest/gtest.h>

#include <string>

#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "tests/common/EmptyProject.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

class EveryKindFixtureTest : public ::testing::TestWithParam<const char*> {
 protected:
  void TearDown() override { TestSupport::ResetProject(); }
};

TEST_P(EveryKindFixtureTest, HoldsEveryKindTheRegistryKnows) {
  TestSupport::ResetProject();
  const TestSupport::MessageCollector quiet;
  TestSupport::ScratchFile in(TestSupport::ReadWholeFile(TestSupport::TestDataPath(GetParam())));
  ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  for (const int type : ZovCalcs::CalculatorTypeIds()) {
    EXPECT_GE(EKorvaneProject::CountCalcsOfType(type), 1)
        << "no " << ZovCalcs::FindCalculatorType(type)->blockKeyword << " block";
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, EveryKindFixtureTest,
                         ::testing::Values("report/every_kind.kvn", "app/every_kind_computed.kvn"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.index == 0 ? "Report" : "Computed");
                         });

}  // namespace

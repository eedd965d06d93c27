// A detention basin whose drawdown time limit ends its routing before it drains: a batch run
// says where on standard error, in the words the dialog and the paper use; a basin without a
// limit routes until it drains and says nothing of it.
#include <gtest/gtest.h>

#include <string>

#include "calcs/hydrology/DetentionCalcs.h"
#include "core/KorvaneProject.h"
#include "tests/app/OpenRunSaveRun.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"
#include "tests/common/VolumeTableBasin.h"

namespace {

using DetentionCalcs::EDetentionCalcs;
using KorvaneProject::EKorvaneProject;

using DetentionRoutingCutTest = ShellTest;

// Elevations 100 to 104 ft holding 0, 0.5, 1.2, 2 and 3 ac-ft; a 5-ft rectangular weir at the
// base; an inflow of 0, 100 and 0 cfs at 0, 10 and 20 min (1.38 ac-ft), still flowing out at
// 30 min; the drawdown time limit in min.
void AddBasin(const std::string& name, double timeLimit) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::DETENTION);
  EDetentionCalcs& basin = *EKorvaneProject::GetCalc<EDetentionCalcs>(index, ZovCalcs::DETENTION);
  VolumeTableBasin::Define(basin, name, 0.0);
  basin.m_xyHydrograph.SetXValues({0.0, 10.0, 20.0});
  basin.m_xyHydrograph.SetYValues({0.0, 100.0, 0.0});
  basin.m_maxTDrawdown = timeLimit;
}

TEST_F(DetentionRoutingCutTest, ABatchRunSaysWhereADrawdownLimitEndsTheRouting) {
  AddBasin("Pond 5", 5.0);
  AddBasin("Pond 6", DetentionCalcs::kNoMaxDrawdownTime);
  const TestSupport::TempDir dir;
  const std::string path = dir.File("ponds.kvn");
  ASSERT_TRUE(EKorvaneProject::SaveFile(path));

  const OpenRunSaveRun::ProgramRun run = OpenRunSaveRun::RunOpenRunSave(path);
  EXPECT_EQ(run.exitCode, 1);
  const std::string& errors = run.errors;
  // The inflow ends at 20 min; the first step past it, at 30 min, is beyond the limit.
  EXPECT_NE(errors.find("Detention Basin Analysis \"Pond 5\": The routing ends at 30.00 min, past "
                        "the inflow that ends at 20.00 min, beyond its drawdown time limit of "
                        "5.0000 min, before the basin has drained: the results end there."),
            std::string::npos)
      << errors;
  EXPECT_EQ(errors.find("Pond 6"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("The routing ends"), errors.rfind("The routing ends")) << errors;
}

}  // namespace

// "openrunsave" on a rational analysis whose flow optimisation settled with a 3-ft trunk pipe
// that was then made a 15-in one, which cannot carry the rational flow of 36.4 cfs: the run
// names the analysis and the pipe, and the saved time of concentration is no final solution.
#include <gtest/gtest.h>

#include <string>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "core/KorvaneProject.h"
#include "tests/app/OpenRunSaveRun.h"
#include "tests/calcs/hydrology/RationalPipeCase.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

namespace {

using KorvaneProject::EKorvaneProject;

class OpenRunSaveRationalSolution : public ShellTest {};

// The value of the first card with the keyword after the first line that opens `block`.
std::string CardAfter(const std::string& text, const std::string& block,
                      const std::string& keyword) {
  const std::size_t begin = text.find("\t" + block + "\n");
  const std::size_t card = text.find("\n" + keyword + " ", begin);
  if (begin == std::string::npos || card == std::string::npos) {
    return std::string();
  }
  const std::size_t value = text.find_first_not_of(' ', card + keyword.size() + 1);
  return text.substr(value, text.find('\n', value) - value);
}

TEST_F(OpenRunSaveRationalSolution, APipeThatNoLongerCarriesTheFlowIsNoFinalSolution) {
  const int pipeIndex = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* pipe = EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(pipeIndex, ZovCalcs::CHANNEL);
  *pipe = HydrologyTest::PipeAtDepth(3.0, 1.25);
  pipe->SetName("Trunk Pipe");
  const int index = EKorvaneProject::AddCalc(ZovCalcs::RATIONAL);
  auto* rational =
      EKorvaneProject::GetCalc<RationalCalcs::ERationalCalcs>(index, ZovCalcs::RATIONAL);
  *rational = HydrologyTest::PipeSegmentCase();
  rational->m_idfCalc.m_timeOfConcentration.m_channelFlow.ChooseSource(2);
  ASSERT_TRUE(rational->OptimizeFlow());
  pipe->SetPipeDiameter(1.25);
  ASSERT_TRUE(pipe->Compute());
  const TestSupport::TempDir dir;
  const std::string path = dir.File("north.kvn");
  ASSERT_TRUE(EKorvaneProject::SaveFile(path));
  ASSERT_EQ(CardAfter(TestSupport::ReadWholeFile(path), "TIMECHANNEL", "SOLUTION"), "1");

  const OpenRunSaveRun::ProgramRun run = OpenRunSaveRun::RunOpenRunSave(path);
  EXPECT_EQ(run.exitCode, 1);
  const std::string& errors = run.errors;
  EXPECT_NE(errors.find("Rational Method Analysis \"North Basin\": The channel capacity is less "
                        "than the specified flow! \"Trunk Pipe\" of the channel flow segment "
                        "cannot carry the rational flow: the time of concentration is not a "
                        "final solution."),
            std::string::npos)
      << errors;
  EXPECT_EQ(CardAfter(TestSupport::ReadWholeFile(path), "TIMECHANNEL", "SOLUTION"), "0");
}

}  // namespace

// A save from the window holds every analysis at its present inputs: after a channel that a
// lining and a time-of-concentration segment take is edited, the window's save and a batch
// recompute of that file (-openrunsave) give the same bytes, and so they do for every fixture
// whose analyses were each closed with OK in their dialogs (and a second such save after a
// reopen changes nothing); a lining refused after a reopen leaves its own channel nothing of
// the flow it was computed for, in the window and in batch.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "calcs/channel/ChannelCalcs.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "core/KorvaneProject.h"
#include "kit/EditorRegistry.h"
#include "tests/calcs/hydrology/RationalPipeCase.h"
#include "tests/common/OkToEveryDialog.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

using WindowSaveRecomputeTest = ShellTest;

// Deepens a channel given its depth by a fifth (or gives it a fifth more flow) and computes
// it, as its dialog's OK does.
void EditChannel(int index) {
  auto* channel = EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(index, ZovCalcs::CHANNEL);
  ASSERT_NE(channel, nullptr);
  if (channel->GetSolveFor() == 0) {
    channel->SetChannelDepth(1.2 * channel->GetChannelDepth());
  } else {
    channel->SetFlow(1.2 * channel->GetFlow());
  }
  channel->Compute();
}

TEST_F(WindowSaveRecomputeTest, ABatchRecomputeOfAWindowSaveChangesNothing) {
  const TestSupport::TempDir dir;
  const std::string path = dir.File("project.kvn");
  TestSupport::WriteWholeFile(
      path, TestSupport::ReadWholeFile(TestSupport::TestDataPath("app/every_kind_computed.kvn")));
  CMainFrame frame;
  ASSERT_TRUE(frame.OpenProject(path));

  // The lining's project channel, and the first of the project that the rational method's
  // channel segment takes.
  int liningChannel = -1;
  LiningCalcs::ELiningCalcs* lining = nullptr;
  for (int i = 0; i < EKorvaneProject::GetNumCalcs() && lining == nullptr; ++i) {
    lining = EKorvaneProject::GetCalc<LiningCalcs::ELiningCalcs>(i, ZovCalcs::LINING);
    if (lining != nullptr && (liningChannel = lining->GetSelectedChannelIndex()) < 0) {
      lining = nullptr;
    }
  }
  ASSERT_NE(lining, nullptr);
  const double linedN = lining->GetLiningManningsN();
  const int segmentChannel = EKorvaneProject::FindCalcOfType(0, ZovCalcs::CHANNEL);
  ASSERT_GE(segmentChannel, 0);
  EditChannel(liningChannel);
  if (segmentChannel != liningChannel) {
    EditChannel(segmentChannel);
  }

  const TestSupport::MessageCollector messages;
  ASSERT_TRUE(frame.FileSave());
  // The lining followed its channel into the file.
  EXPECT_NE(lining->GetLiningManningsN(), linedN);
  const std::string saved = TestSupport::ReadWholeFile(path);

  QProcess process;
  process.start(QStringLiteral(KORVANE_PROGRAM),
                {QStringLiteral("-openrunsave"), QString::fromStdString(path)});
  ASSERT_TRUE(process.waitForFinished(120000));
  EXPECT_EQ(process.exitCode(), 1) << process.readAllStandardError().toStdString();
  EXPECT_TRUE(TestSupport::ReadWholeFile(path) == saved);
}

// The number of the card's line in the text; a negative number when there is none.
double CardValue(const std::string& text, const std::string& card) {
  const std::size_t at = text.find("\n" + card + " ");
  return at == std::string::npos ? -1.0 : std::atof(text.c_str() + at + 1 + card.size());
}

// The steep ditch (B 2 ft, Z 3, S 0.08, typed n 0.035) with 1-ft riprap computed at 10 cfs and
// saved, then reopened and given 1 cfs, which the stone is too large for: in the window, in
// the own channel's dialog (which computes it at the lining's n it shows) before a save, and
// in the file's text before -openrunsave. Either file holds the channel at its entered n
// with the depth of 1 cfs, never the lining's n or a depth of 10 cfs.
TEST_F(WindowSaveRecomputeTest, ARefusedLiningAfterAReopenLeavesItsChannelAtItsEnteredN) {
  const TestSupport::TempDir dir;
  const std::string path = dir.File("ditch.kvn");
  {
    const int index = EKorvaneProject::AddCalc(ZovCalcs::LINING);
    auto* lining = EKorvaneProject::GetCalc<LiningCalcs::ELiningCalcs>(index, ZovCalcs::LINING);
    ChannelCalcs::EChannelCalcs& own = lining->OwnChannel();
    own.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
    own.SetChannelWidth(2.0);
    own.SetSideSlope1(3.0);
    own.SetSideSlope2(3.0);
    own.SetLongSlope(0.08);
    own.SetFlow(10.0);
    own.SetManningsN(0.035);
    lining->Riprap().m_d50 = 1.0;
    ASSERT_TRUE(lining->ComputeData(true));
  }
  TestSupport::WriteWholeFile(path, TestSupport::WrittenProject());
  const std::string atTenCfs = TestSupport::ReadWholeFile(path);
  const double tenCfsDepth = CardValue(atTenCfs, "DEPTH");
  ChannelCalcs::EChannelCalcs oneCfs;
  oneCfs.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
  oneCfs.SetChannelWidth(2.0);
  oneCfs.SetSideSlope1(3.0);
  oneCfs.SetSideSlope2(3.0);
  oneCfs.SetLongSlope(0.08);
  oneCfs.SetFlow(1.0);
  oneCfs.SetManningsN(0.035);
  ASSERT_TRUE(oneCfs.Calculate(true));
  const auto expectAtEnteredN = [&](const std::string& saved, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(CardValue(saved, "MANNINGS"), 0.035);
    EXPECT_NEAR(CardValue(saved, "DEPTH"), oneCfs.GetChannelDepth(), 1e-9);
    EXPECT_NEAR(CardValue(saved, "AREAOFFLOW"), oneCfs.GetFlowArea(), 1e-9);
    EXPECT_NE(CardValue(saved, "DEPTH"), tenCfsDepth);
    EXPECT_EQ(saved.find("0.0804"), std::string::npos) << saved;
  };

  {
    CMainFrame frame;
    ASSERT_TRUE(frame.OpenProject(path));
    auto* lining = EKorvaneProject::GetCalc<LiningCalcs::ELiningCalcs>(0, ZovCalcs::LINING);
    ASSERT_NE(lining, nullptr);
    lining->OwnChannel().SetFlow(1.0);
    lining->OwnChannel().Calculate(true);
    const TestSupport::MessageCollector messages;
    ASSERT_TRUE(frame.FileSave());
    expectAtEnteredN(TestSupport::ReadWholeFile(path), "window");
  }

  const std::size_t flow = atTenCfs.find("\nFLOW ");
  ASSERT_NE(flow, std::string::npos);
  const std::size_t flowEnd = atTenCfs.find('\n', flow + 1);
  TestSupport::WriteWholeFile(path, atTenCfs.substr(0, flow) + "\nFLOW                 1.000000" +
                                        atTenCfs.substr(flowEnd));
  QProcess process;
  process.start(QStringLiteral(KORVANE_PROGRAM),
                {QStringLiteral("-openrunsave"), QString::fromStdString(path)});
  ASSERT_TRUE(process.waitForFinished(120000));
  EXPECT_EQ(process.exitCode(), 1) << process.readAllStandardError().toStdString();
  expectAtEnteredN(TestSupport::ReadWholeFile(path), "batch");
}

// The project file opened in the window, each analysis's dialog closed with OK without an
// edit, and the window's save: the text saved.
std::string SaveAfterOkInEveryDialog(const std::string& path) {
  const TestSupport::MessageCollector messages;
  {
    CMainFrame frame;
    EXPECT_TRUE(frame.OpenProject(path));
    for (int index = 0; index < EKorvaneProject::GetNumCalcs(); ++index) {
      if (KorvaneEditors::CanEditCalc(index)) {
        const OkToEveryDialog answer;
        KorvaneEditors::EditCalc(index, &frame);
        EXPECT_GE(answer.Shown(), 1) << "analysis " << index;
      }
    }
    EXPECT_TRUE(frame.FileSave());
  }
  EKorvaneProject::ResetAll();
  return TestSupport::ReadWholeFile(path);
}

// A 190-acre basin (C 0.93) whose flow optimisation settled on an 8-ft trunk pipe at a time
// of concentration that the file keeps to six decimals (20.728378 min), the pipe then made a
// 15-in one that cannot carry the 483 cfs: the window's save, a batch recompute of it, and
// a reopen with OK in every dialog and a save, give the same bytes.
TEST_F(WindowSaveRecomputeTest, ASettledBasinWhosePipeCannotCarryItsFlowSavesAsBatchComputes) {
  const int pipeIndex = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* pipe = EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(pipeIndex, ZovCalcs::CHANNEL);
  *pipe = HydrologyTest::PipeAtDepth(8.0, 1.25);
  pipe->SetName("Trunk Pipe");
  auto* rational = EKorvaneProject::GetCalc<RationalCalcs::ERationalCalcs>(
      EKorvaneProject::AddCalc(ZovCalcs::RATIONAL), ZovCalcs::RATIONAL);
  *rational = HydrologyTest::PipeSegmentCase();
  rational->m_area = 190.0;
  rational->m_runoffCoef = 0.93;
  rational->m_idfCalc.m_timeOfConcentration.m_channelFlow.ChooseSource(2);
  ASSERT_TRUE(rational->OptimizeFlow());
  pipe->SetPipeDiameter(1.25);
  ASSERT_TRUE(pipe->Compute());
  const TestSupport::TempDir dir;
  const std::string path = dir.File("basin.kvn");
  ASSERT_TRUE(EKorvaneProject::SaveAs(path));
  {
    const TestSupport::MessageCollector messages;
    CMainFrame frame;
    ASSERT_TRUE(frame.FileSave());
  }
  const std::string saved = TestSupport::ReadWholeFile(path);
  ASSERT_NE(saved.find("\nTOTALTIME            20.728378\n"), std::string::npos) << saved;
  EKorvaneProject::ResetAll();
  EXPECT_EQ(TestSupport::FirstCardDifference(SaveAfterOkInEveryDialog(path), saved, 0.0), "");
  TestSupport::WriteWholeFile(path, saved);
  EXPECT_EQ(RunBatchHere({"-openrunsave", path}), 1);
  EXPECT_EQ(TestSupport::FirstCardDifference(TestSupport::ReadWholeFile(path), saved, 0.0), "");
}

// The project files of tests/data (in tests/data, sorted) that read without a problem: a
// batch run saves no other.
std::vector<std::string> CleanFixtures() {
  const std::filesystem::path data = TestSupport::TestDataPath("");
  std::vector<std::string> fixtures;
  const TestSupport::MessageCollector quiet;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
    if (entry.path().extension() != ".kvn") {
      continue;
    }
    const bool clean =
        EKorvaneProject::OpenFile(entry.path().string()) && !EKorvaneProject::WasReadWithProblems();
    EKorvaneProject::ResetAll();
    if (clean) {
      fixtures.push_back(entry.path().lexically_relative(data).string());
    }
  }
  std::sort(fixtures.begin(), fixtures.end());
  return fixtures;
}

class WindowSaveOfEveryFixture : public ShellTest,
                                 public ::testing::WithParamInterface<std::string> {};

// Each analysis's dialog opened from the window and closed with OK without an edit, then the
// window's save: the same again after a reopen, and a batch recompute of the file, change no
// byte.
TEST_P(WindowSaveOfEveryFixture, ABatchRecomputeAfterOkInEveryDialogChangesNothing) {
  const TestSupport::TempDir dir;
  const std::string path = dir.File(std::filesystem::path(GetParam()).filename().string());
  TestSupport::WriteWholeFile(path,
                              TestSupport::ReadWholeFile(TestSupport::TestDataPath(GetParam())));
  const std::string saved = SaveAfterOkInEveryDialog(path);
  const std::string savedAgain = SaveAfterOkInEveryDialog(path);
  EXPECT_EQ(TestSupport::FirstCardDifference(savedAgain, saved, 0.0), "");
  EXPECT_TRUE(savedAgain == saved);
  TestSupport::WriteWholeFile(path, saved);
  EXPECT_EQ(RunBatchHere({"-openrunsave", path}), 1);
  const std::string recomputed = TestSupport::ReadWholeFile(path);
  EXPECT_EQ(TestSupport::FirstCardDifference(recomputed, saved, 0.0), "");
  EXPECT_TRUE(recomputed == saved);
}

INSTANTIATE_TEST_SUITE_P(CleanFixtures, WindowSaveOfEveryFixture,
                         ::testing::ValuesIn(CleanFixtures()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(0, info.param.rfind('.'));
                           for (char& letter : name) {
                             if (!std::isalnum(static_cast<unsigned char>(letter))) {
                               letter = '_';
                             }
                           }
                           return name;
                         });

}  // namespace

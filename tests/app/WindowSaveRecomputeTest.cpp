// A save from the window holds every analysis at its present inputs: after a channel that a
// lining and a time-of-concentration segment take is edited, the window's save and a batch
// recompute of that file (-openrunsave) give the same bytes.
#include <gtest/gtest.h>

#include <QProcess>
#include <string>

#include "app/MainFrame.h"
#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "core/KorvaneProject.h"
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

}  // namespace

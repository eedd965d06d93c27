// A batch run writes its messages to standard error, where those of one analysis would
// read like another's: each message shown while an analysis is computed or edited names
// it, by its kind and name.
#include <gtest/gtest.h>

#include <string>

#include "app/KorvaneApp.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "tests/common/OkToEveryDialog.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

namespace {

class AnalysisMessagesTest : public ShellTest {};

// "-open_dlg" on a riprap lining of the project's channel made 1:1 steep: the lining
// dialog warns that the sides are steeper than the stone's angle of repose.
TEST_F(AnalysisMessagesTest, TheLiningDialogOfAnOpenDialogRunNamesItsAnalysis) {
  const TestSupport::TempDir dir;
  const std::string project = dir.File("project.kvn");
  std::string text =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("lining/two_linings.kvn"));
  for (const char* card : {"SIDESLOPE1           3.000000", "SIDESLOPE2           3.000000"}) {
    const std::size_t at = text.find(card);
    ASSERT_NE(at, std::string::npos);
    text.replace(at + 21, 8, "1.000000");
  }
  TestSupport::WriteWholeFile(project, text);

  ZovCalcs::ScopedMessageRecorder recorder;
  const OkToEveryDialog answer;
  CKorvaneApp app({"-open_dlg", "1", "0", project});
  app.InitInstance();
  EXPECT_EQ(app.ExitInstance(), 1);
  KorvaneProject::EKorvaneProject::ResetAll();
  EXPECT_EQ(answer.Shown(), 1);
  ASSERT_FALSE(recorder.Texts().empty());
  for (const std::string& message : recorder.Texts()) {
    EXPECT_EQ(message,
              "Channel Lining Design Analysis \"Riprap on the ditch\": The side slope of the "
              "channel is greater than the angle of repose");
  }
}

}  // namespace

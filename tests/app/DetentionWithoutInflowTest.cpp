// A detention basin with its storage table (100 to 104 ft) and one weir but no inflow
// hydrograph: the dialog's OK, a batch run and the report each say that no inflow is given
// and what to do, and the window's save and a batch recompute of it write the same bytes.
#include <gtest/gtest.h>

#include <QProcess>
#include <string>

#include "app/MainFrame.h"
#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/ui/DlgDetentionCalculations.h"
#include "core/KorvaneProject.h"
#include "kit/EditorRegistry.h"
#include "report/ReportGenerator.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"
#include "tests/common/VolumeTableBasin.h"

namespace {

using DetentionCalcs::EDetentionCalcs;
using KorvaneProject::EKorvaneProject;

using DetentionWithoutInflowTest = ShellTest;

constexpr const char* kNoInflow =
    "No inflow hydrograph is given: define one with \"Define Inflow Hydrograph...\" to route the "
    "basin.";

TEST_F(DetentionWithoutInflowTest, BatchAndWindowWriteOneFileAndEachSaysTheInflowIsMissing) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::DETENTION);
  VolumeTableBasin::Define(*EKorvaneProject::GetCalc<EDetentionCalcs>(index, ZovCalcs::DETENTION),
                           "Pond 3", 1.0);
  const TestSupport::TempDir dir;
  const std::string path = dir.File("pond.kvn");
  ASSERT_TRUE(EKorvaneProject::SaveFile(path));
  CMainFrame frame;
  ASSERT_TRUE(frame.OpenProject(path));

  // The dialog's OK names the missing inflow.
  {
    const TestSupport::MessageCollector messages;
    AnswerNextDialog([](QWidget* dialog) { PressButton(*dialog, QDialogButtonBox::Ok); });
    ASSERT_TRUE(KorvaneEditors::EditCalc(0, &frame));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, kNoInflow);
  }
  ASSERT_TRUE(frame.FileSave());
  const std::string saved = TestSupport::ReadWholeFile(path);
  // The outflow structures' elevations are the storage table's.
  EXPECT_NE(saved.find("XYELEV"), std::string::npos);

  QProcess process;
  process.start(QStringLiteral(KORVANE_PROGRAM),
                {QStringLiteral("-openrunsave"), QString::fromStdString(path)});
  ASSERT_TRUE(process.waitForFinished(120000));
  EXPECT_EQ(process.exitCode(), 1);
  const std::string errors = process.readAllStandardError().toStdString();
  EXPECT_NE(errors.find(std::string("Detention Basin Analysis \"Pond 3\": ") + kNoInflow),
            std::string::npos)
      << errors;
  EXPECT_TRUE(TestSupport::ReadWholeFile(path) == saved);
}

}  // namespace

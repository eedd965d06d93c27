// Every link of the registry: a source its taker took values from is deleted. The taker keeps
// its design and results, and marks each value it kept with the reason, that the source was
// deleted, in a batch run's messages, on paper and in its dialog; OK in that dialog opens no
// other and changes nothing, and the save reads back with the same marks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/KorvaneProject.h"
#include "core/ProjectReadReport.h"
#include "core/TakenValueMarks.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "tests/common/OkToEveryDialog.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TakerCases.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

using namespace TakerCases;

// The trace of the report of the analysis at the index.
std::string PaperOf(int index) {
  const TestSupport::TempDir dir;
  Report::ERecordingReportEngine engine(Report::ReportFormat::kRtf);
  Report::EReportGenerator report(engine);
  std::string written;
  EXPECT_TRUE(
      report.CreateReport({EKorvaneProject::GetCalcAt(index)}, dir.File("report"), false, written));
  return engine.Trace();
}

// The same numbers, each within a relative 1e-9.
void ExpectSameDesign(const std::vector<double>& before, const std::vector<double>& after) {
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_NEAR(after[i], before[i], 1e-9 * std::max(1.0, std::fabs(before[i]))) << "value " << i;
  }
}

using DeletedSourceEveryTakerTest = ShellTest;

TEST_F(DeletedSourceEveryTakerTest, EveryTakerKeepsItsDesignMarkedWithWhyItsSourceIsGone) {
  const std::string deleted = TakenValues::kDeletedReason;
  for (const LinkCase& linkCase : RegistryCases()) {
    const TakerCase* taker = linkCase.taker;
    SCOPED_TRACE(taker->name);
    EKorvaneProject::ResetAll();
    AddCase(*taker, SourceState::kComputed);
    const std::vector<double> before = taker->design();
    {
      const TestSupport::MessageCollector quiet;
      EKorvaneProject::DeleteCalc(0);
    }

    EXPECT_TRUE(EveryMarkGives(TestSupport::ComputedProjectSays(), deleted));
    ExpectSameDesign(before, taker->design());
    EXPECT_TRUE(EveryMarkGives(PaperOf(Last()), deleted));

    std::string shown;
    int others = -1;
    AnswerNextDialog([&shown, &others](QWidget* dialog) {
      shown = ShownTexts(*dialog);
      const OkToEveryDialog answered;
      PressButton(*dialog, QDialogButtonBox::Ok);
      others = answered.Shown();
    });
    {
      const TestSupport::MessageCollector quiet;
      EXPECT_TRUE(taker->editWithOk());
    }
    EXPECT_EQ(others, 0) << "OK opened another dialog";
    EXPECT_TRUE(EveryMarkGives(shown, deleted));
    ExpectSameDesign(before, taker->design());

    const std::string saved = TestSupport::WrittenProject();
    KorvaneProject::ProjectReadReport report;
    PositionLinkProjects::ReadFresh(saved, report);
    EXPECT_TRUE(report.Empty()) << report.Message("saved.kvn");
    EXPECT_TRUE(EveryMarkGives(TestSupport::ComputedProjectSays(), deleted));
    ExpectSameDesign(before, taker->design());
  }
}

}  // namespace

// Every link of the registry, on a source whose file holds no results or stale ones: the taker
// computed on the source as it stands (as its dialog opens it and the paper prints it) gives
// what it gives once the source was computed first, as a batch run computes the project in
// order: the same design, the same paper and the same dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KorvaneProject.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TakerCases.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

using namespace TakerCases;

// What the taker of the case gives: its design, its paper and its dialog's texts.
struct Given {
  std::vector<double> design;
  std::string paper;
  std::string shown;
};

class SourceAsBatchComputesTest : public ShellTest {
 protected:
  static Given GivenBy(const TakerCase& taker, SourceState state, bool sourceComputedFirst);
};

Given SourceAsBatchComputesTest::GivenBy(const TakerCase& taker, SourceState state,
                                         bool sourceComputedFirst) {
  EKorvaneProject::ResetAll();
  AddSource(taker.sourceType, state);
  if (sourceComputedFirst) {
    const TestSupport::MessageCollector quiet;
    EKorvaneProject::GetCalcAt(0)->Compute();
  }
  taker.addTaker();
  Given given{taker.design(), {}, {}};
  {
    const TestSupport::TempDir dir;
    Report::ERecordingReportEngine engine(Report::ReportFormat::kRtf);
    Report::EReportGenerator report(engine);
    std::string written;
    EXPECT_TRUE(report.CreateReport({EKorvaneProject::GetCalcAt(Last())}, dir.File("report"), false,
                                    written));
    given.paper = engine.Trace();
  }
  AnswerNextDialog([&given](QWidget* dialog) {
    given.shown = ShownTexts(*dialog);
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  const TestSupport::MessageCollector quiet;
  taker.editWithOk();
  return given;
}

TEST_F(SourceAsBatchComputesTest, EveryTakerGivesWhatItGivesOnItsSourceComputedFirst) {
  for (const LinkCase& linkCase : RegistryCases()) {
    const TakerCase* taker = linkCase.taker;
    for (const SourceState state : {SourceState::kNoResults, SourceState::kStale}) {
      SCOPED_TRACE(std::string(taker->name) +
                   (state == SourceState::kNoResults ? ", no results" : ", stale results"));
      const Given opened = GivenBy(*taker, state, false);
      const Given batch = GivenBy(*taker, state, true);
      EXPECT_EQ(opened.design, batch.design);
      EXPECT_EQ(opened.paper, batch.paper);
      EXPECT_EQ(opened.shown, batch.shown);
    }
  }
}

}  // namespace

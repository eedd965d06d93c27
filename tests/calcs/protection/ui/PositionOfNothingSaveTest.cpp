// An analysis whose source position names nothing (an older file without the GUID card, its
// position past the project's analyses or below every choice), opened in its dialog and closed
// with OK: what the program then saves reads back with no problem, and what the lost source
// fed is still kept and marked as no longer given, naming the position as read.
#include <gtest/gtest.h>

#include <QTableWidget>

#include <string>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "core/ProjectReadReport.h"
#include "tests/common/PositionLinkProjects.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TakerCases.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using KorvaneProject::ProjectReadReport;

namespace {

using namespace PositionLinkProjects;

using TakerCases::LinkCase;

using PositionOfNothingSaveTest = ShellTest;

// Every link of the registry, its GUID card gone and its position past the project's analyses
// or below every choice: OK in the dialog where the source is chosen, then a save, gives a file
// that reads with no problem, keeps what the source fed and marks it naming the position as
// read, and saves again byte for byte.
TEST_F(PositionOfNothingSaveTest, OkLeavesAStateThatReadsBackCleanWithWhatItKeptMarked) {
  for (const LinkCase& linkCase : TakerCases::RegistryCases()) {
    const TakerCases::TakerCase& taker = *linkCase.taker;
    const KorvaneProject::SourceLinkCards& cards = linkCase.link.cards;
    for (const int position : {9, -3}) {
      SCOPED_TRACE(std::string(taker.name) + " " + cards.positionKeyword + " " +
                   std::to_string(position));
      EKorvaneProject::ResetAll();
      ProfileDatabase::ResetProfileDatabase();
      TakerCases::AddCase(taker, TakerCases::SourceState::kComputed);
      const std::string clean = TestSupport::WrittenProject();
      ProjectReadReport cleanReport;
      ReadFresh(clean, cleanReport);
      ASSERT_TRUE(cleanReport.Empty()) << cleanReport.Message("clean.kvn");
      ProjectReadReport report;
      {
        const TestSupport::MessageCollector quiet;
        ReadFresh(WithoutGuid(clean, cards.guidKeyword, cards.positionKeyword, position), report);
      }
      ASSERT_TRUE(report.ReadWithProblems());
      TestSupport::ComputedProjectSays();
      const std::vector<double> kept = taker.design();
      const std::string asRead = "its position (" + std::string(cards.positionKeyword) + " " +
                                 std::to_string(position) + ") names no " + cards.what +
                                 " analysis of the project";

      {
        const TestSupport::MessageCollector quiet;
        const std::string shot = "position-of-nothing-" + std::string(taker.name) +
                                 (position < 0 ? "-negative" : "-past") + ".png";
        AnswerNextDialog([&shot](QWidget* dialog) {
          // The marks stand beside the rows of the source, last in a long grid.
          for (QTableWidget* grid : dialog->findChildren<QTableWidget*>()) {
            grid->scrollToBottom();
          }
          SaveScreenshot(*dialog, shot);
          PressButton(*dialog, QDialogButtonBox::Ok);
        });
        ASSERT_TRUE(taker.editWithOk());
      }
      const std::string saved = TestSupport::WrittenProject();
      EXPECT_TRUE(CardHolds(saved, taker.goneKeyword, "1")) << saved;

      ProjectReadReport again;
      ReadFresh(saved, again);
      EXPECT_TRUE(again.Empty()) << again.Message("saved.kvn");
      EXPECT_TRUE(TakerCases::EveryMarkGives(TestSupport::ComputedProjectSays(), asRead));
      EXPECT_EQ(taker.design(), kept);
      // A fixed point: saved again, byte for byte.
      ProjectReadReport third;
      ReadFresh(saved, third);
      EXPECT_EQ(TestSupport::WrittenProject(), saved);
    }
  }
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
}

}  // namespace

/*
 * Connects the gradation dialogs to the program in one call: the project and batch editors under
 * WOLMANCOUNT, the view of a photograph's results, and the report section.
 */
#include "calcs/gradation/ui/RegisterGradationEditors.h"

#include <QApplication>

#include "calcs/gradation/DigitalGradationCalc.h"
#include "calcs/gradation/ui/DlgParticleCount.h"
#include "calcs/gradation/ui/DlgWolmanCount.h"
#include "core/ZovCalcs.h"
#include "kit/EditorRegistry.h"
#include "report/sections/GradationReportSection.h"

void RegisterGradationEditors() {
  KorvaneEditors::RegisterEditor(ZovCalcs::WOLMANCOUNT,
                                 {EditWolmanCountCalc, EditWolmanCountInBatch});
  // A photograph's results are shown, never edited, and the count is thrown away after.
  DigitalGradationCalcs::SetResultsViewHook(
      [](const WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs& count) {
        WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs shown(count);
        shown.m_editable = false;
        // The active modal window becomes the parent, so the results open above the dialog that
        // asked for them.
        EditEmbeddedParticleCountCalc(shown, QApplication::activeModalWidget());
      });
  Report::RegisterGradationReportSection();
}

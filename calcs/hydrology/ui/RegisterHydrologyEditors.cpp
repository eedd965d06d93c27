/*
 * Binds the detention and rational calculation types to their editors and adds their report
 * sections. Each editor entry is filled by position: the second function is the one that takes an
 * index and a dialog kind.
 */
#include "calcs/hydrology/ui/RegisterHydrologyEditors.h"

#include "calcs/hydrology/ui/DlgDetentionCalculations.h"
#include "calcs/hydrology/ui/DlgRationalCalculations.h"
#include "calcs/hydrology/ui/EditDetentionCalcInBatch.h"
#include "calcs/hydrology/ui/EditRationalInBatch.h"
#include "core/ZovCalcs.h"
#include "kit/EditorRegistry.h"
#include "report/sections/DetentionReportSection.h"
#include "report/sections/RationalReportSection.h"

void RegisterHydrologyEditors() {
  KorvaneEditors::RegisterEditor(ZovCalcs::DETENTION,
                                 {EditDetentionCalc, EditDetentionCalcInBatch});
  KorvaneEditors::RegisterEditor(ZovCalcs::RATIONAL, {EditRationalCalc, EditRationalInBatch});
  Report::RegisterRationalReportSection();
  Report::RegisterDetentionReportSection();
}

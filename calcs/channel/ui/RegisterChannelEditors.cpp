/*
 * Enters the channel, weir, curb and inlet editors in the editor registry under their calculator
 * types, and registers the report sections that go with them. Channel, weir and curb also get an
 * editor for a calculator held by another analysis, and the weir one more for basin outflows.
 * RegisterChannelEditors has to run before the registry is asked for any of these.
 */
#include "calcs/channel/ui/RegisterChannelEditors.h"

#include "calcs/channel/ui/DlgChannelCalculations.h"
#include "calcs/channel/ui/DlgCurbAndGutterCalc.h"
#include "calcs/channel/ui/DlgDitchInletCalc.h"
#include "calcs/channel/ui/DlgNoSlopeInlet.h"
#include "calcs/channel/ui/DlgWeirCalculator.h"
#include "core/ZovCalcs.h"
#include "kit/EditorRegistry.h"
#include "report/sections/ChannelReportSection.h"
#include "report/sections/CurbReportSection.h"
#include "report/sections/DitchInletReportSection.h"
#include "report/sections/NoSlopeInletReportSection.h"
#include "report/sections/WeirReportSection.h"

void RegisterChannelEditors() {
  KorvaneEditors::RegisterEditor(ZovCalcs::CHANNEL, {EditChannelCalc, EditChannelInBatch});
  KorvaneEditors::RegisterEditor(ZovCalcs::WEIR, {EditWeirCalc, EditWeirCalcInBatch});
  KorvaneEditors::RegisterEditor(ZovCalcs::CURB, {EditCurbCalc, EditCurbCalcInBatch});
  KorvaneEditors::RegisterHeldEditor(ZovCalcs::CHANNEL, &EditEmbeddedChannelCalc);
  KorvaneEditors::RegisterHeldEditor(ZovCalcs::WEIR, &EditEmbeddedWeirCalc);
  KorvaneEditors::RegisterHeldEditor(ZovCalcs::CURB, &EditEmbeddedCurbCalc);
  KorvaneEditors::RegisterOutflowWeirEditor(EditDischargeWeirCalc);
  KorvaneEditors::RegisterEditor(ZovCalcs::DITCHINLET,
                                 {EditDitchInletCalc, EditDitchInletCalcInBatch});
  // The lambda takes the index by value, where EditNoSlopeCalc takes a reference; the empty braces
  // leave this type without a batch editor.
  KorvaneEditors::RegisterEditor(
      ZovCalcs::NOSLOPE,
      {[](int index, QWidget* parent) { return EditNoSlopeCalc(index, parent); }, {}});
  Report::RegisterChannelReportSection();
  Report::RegisterWeirReportSection();
  Report::RegisterNoSlopeInletReportSection();
  Report::RegisterCurbReportSection();
  Report::RegisterDitchInletReportSection();
}

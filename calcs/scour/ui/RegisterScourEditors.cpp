/*
 * Makes EditBridgeScour the editor for analyses of type BRIDGESCOUR and registers the bridge scour
 * section of the report.
 */
#include "calcs/scour/ui/RegisterScourEditors.h"

#include "calcs/scour/ui/DlgBridgeScour.h"
#include "core/ZovCalcs.h"
#include "kit/EditorRegistry.h"
#include "report/sections/BridgeScourReportSection.h"

void RegisterScourEditors() {
  KorvaneEditors::RegisterEditor(
      ZovCalcs::BRIDGESCOUR,
      {[](int index, QWidget* parent) { return EditBridgeScour(index, parent); }, {}});
  Report::RegisterBridgeScourReportSection();
}

#include "EditorRegistry.h"
#include "ZovCalcs.h"
#include "channel/ui/DlgChannelCalculations.h"

// Each analysis dialog adds its entry here as it joins the program.
void RegisterEditors() {
  KorvaneEditors::ClearEditors();
  KorvaneEditors::RegisterEditor(ZovCalcs::CHANNEL, {EditChannelCalc, EditChannelInBatch});
}

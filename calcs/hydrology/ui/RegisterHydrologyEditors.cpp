#include "calcs/hydrology/ui/RegisterHydrologyEditors.h"

#include "calcs/hydrology/ui/EditRationalInBatch.h"
#include "core/ZovCalcs.h"
#include "kit/EditorRegistry.h"

void RegisterHydrologyEditors() {
  KorvaneEditors::RegisterEditor(ZovCalcs::RATIONAL, {{}, EditRationalInBatch});
}

#include "calcs/profiles/ui/RegisterProfileEditors.h"

#include "calcs/profiles/ui/DlgKrvProfile.h"
#include "kit/EditorRegistry.h"

void RegisterProfileEditors() {
  KorvaneEditors::RegisterProfileEditor(EditProfiles);
}

#include "CalculatorRegistry.h"
#include "ProfileStore.h"
#include "assessment/profiles/ProjectProfileStore.h"

// Each calculator adds its entry here as it joins the program.
void RegisterCalculatorTypes() {
  ZovCalcs::ClearCalculatorTypes();
  ProfileStore::SetProfileStore(&ProfileDatabase::ProjectProfileStore());
}

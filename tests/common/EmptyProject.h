// The project and the profile database emptied, as a test that reads files starts and
// ends with them.
#pragma once

#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"

namespace TestSupport {

inline void ResetProject() {
  KorvaneProject::EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
}

}  // namespace TestSupport

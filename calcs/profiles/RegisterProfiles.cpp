/*
 * Gives the core a pointer to a store that lasts until exit.
 */
#include "calcs/profiles/RegisterProfiles.h"

#include "calcs/profiles/ProjectProfileStore.h"
#include "core/ProfileStore.h"

void RegisterProfiles() {
  ProfileStore::SetProfileStore(&ProfileDatabase::ProjectProfileStore());
}

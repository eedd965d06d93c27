#include "calcs/profiles/ProjectProfileStore.h"

#include "calcs/profiles/ProfileDatabase.h"

namespace ProfileDatabase {

void EProjectProfileStore::Init() {
  InitProfileDatabase();
}

bool EProjectProfileStore::WriteCurrentProfile(std::FILE* out) {
  return GetCurrentProfile().WriteToFile(out);
}

bool EProjectProfileStore::ReadProjectProfile(std::FILE* in) {
  InitProfileDatabase();
  Profiles::EProfile profile(nullptr);
  const bool complete = profile.ReadFromFile(in);
  int index = 0;
  if (!FindProfileByName(profile.GetName(), index)) {
    AddProfile(profile);
    index = GetProfileCount() - 1;
  } else if (index == GetSelectedProfileIndex()) {
    return complete;
  }
  SelectProfile(index);
  return complete;
}

bool EProjectProfileStore::ReadProjectDatabase(std::FILE* in) {
  InitProfileDatabase();
  const int count = GetProfileCount();
  const bool complete = ReadProfileDatabase(in, DatabaseSettings::kIgnore);
  if (GetProfileCount() != count) {
    MarkProfilesChanged();
  }
  return complete;
}

EProjectProfileStore& ProjectProfileStore() {
  static EProjectProfileStore store;
  return store;
}

}  // namespace ProfileDatabase

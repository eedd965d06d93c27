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
  const int index = MergeProfile(std::move(profile));
  if (index != GetSelectedProfileIndex()) {
    SelectProfile(index);
  }
  return complete;
}

bool EProjectProfileStore::ReadProjectDatabase(std::FILE* in) {
  InitProfileDatabase();
  const int count = GetProfileCount();
  const bool complete = ReadProfileDatabase(in, DatabaseSource::kProject);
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

/*
 * Merges a project's profiles into the program-wide list and writes the profile in use back out.
 * Both reads load the user's database first, so that merging compares against it, and return
 * whether the block was complete. A single profile cut short is still merged and selected.
 */
#include "calcs/profiles/ProjectProfileStore.h"

#include "calcs/profiles/ProfileDatabase.h"
#include "core/CardReadReport.h"

namespace ProfileDatabase {

void EProjectProfileStore::Init() {
  InitProfileDatabase();
}

bool EProjectProfileStore::WriteCurrentProfile(std::FILE* out) {
  return GetCurrentProfile().WriteToFile(out);
}

bool EProjectProfileStore::ReadProjectProfile(std::FILE* in) {
  InitProfileDatabase();
  // Taken before the read, which moves on past the block's first line.
  const int beginLine = KeywordCards::CurrentCardLine();
  Profiles::EProfile profile(nullptr);
  const bool complete = profile.ReadFromFile(in);
  NoteProfileReplacedByBuiltIn(profile, beginLine);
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

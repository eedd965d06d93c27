// The profile database as the project file sees it.
#pragma once

#include "core/ProfileStore.h"

namespace ProfileDatabase {

class EProjectProfileStore : public ProfileStore::IProfileStore {
 public:
  void Init() override;
  bool WriteCurrentProfile(std::FILE* out) override;
  // The profile is merged into the database (MergeProfile): the profile that stands for
  // it becomes the one in use, which marks the database changed unless it already was.
  bool ReadProjectProfile(std::FILE* in) override;
  // The block's profiles are merged into the database; the user's selection, default
  // profile and units stay. When it added any, the database is marked changed so that
  // they are kept.
  bool ReadProjectDatabase(std::FILE* in) override;
};

// The store that RegisterCalculatorTypes hands to the core.
EProjectProfileStore& ProjectProfileStore();

}  // namespace ProfileDatabase

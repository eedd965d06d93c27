// The profile database as the project file sees it.
#pragma once

#include "core/ProfileStore.h"

namespace ProfileDatabase {

class EProjectProfileStore : public ProfileStore::IProfileStore {
 public:
  void Init() override;
  bool WriteCurrentProfile(std::FILE* out) override;
  // A profile the database knows by name becomes the one in use; an unknown one is
  // added under its own name and selected. Either change marks the database changed.
  bool ReadProjectProfile(std::FILE* in) override;
  // The block's profiles are added; the user's selection, default profile and units
  // stay. When it added any, the database is marked changed so that they are kept.
  bool ReadProjectDatabase(std::FILE* in) override;
};

// The store that RegisterCalculatorTypes hands to the core.
EProjectProfileStore& ProjectProfileStore();

}  // namespace ProfileDatabase

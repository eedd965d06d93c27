// A fresh project and a fresh profile database whose file lives in a private folder.
#pragma once

#include <string>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/ProfileStore.h"
#include "tests/common/ProjectFixture.h"
#include "tests/common/TestSupport.h"

namespace TestSupport {

class DatabaseFixture : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    ProfileStore::SetDatabaseFolder(m_folder.Path());
  }
  void TearDown() override {
    ProfileStore::SetDatabaseFolder("");
    ProfileStore::SetProfilesChangedListener({});
    ProjectFixture::TearDown();
  }

  std::string DatabaseFile() const { return m_folder.File("KrvDatabase.krvdb"); }
  std::string DatabaseText() const { return ReadWholeFile(DatabaseFile()); }
  // Writes the database file and loads it as a run's first use does.
  void StartWith(const std::string& content) {
    WriteWholeFile(DatabaseFile(), content);
    ProfileDatabase::InitProfileDatabase();
  }

  TempDir m_folder;
};

}  // namespace TestSupport

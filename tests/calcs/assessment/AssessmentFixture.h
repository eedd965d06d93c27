// A fresh project with every calculator type registered, a private profile database and
// a working folder of its own, for the culvert assessment tests.
#pragma once

#include <algorithm>

#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "calcs/assessment/CulvertAssessmentCalc.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/profiles/DatabaseFixture.h"

namespace TestSupport {

using Rows = std::set<int>;

// The rows that a matrix of the assessment marks as not applying.
template <typename Matrix>
Rows MarkedRows(const culvert_assessment::ECulvertAssessmentData& data) {
  Matrix matrix(&data);
  matrix.Evaluate();
  Rows rows;
  for (int row = 0; row < matrix.m_rowCount; ++row) {
    if (matrix.IsRowInapplicable(row)) {
      rows.insert(row);
    }
  }
  return rows;
}

class AssessmentFixture : public DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    RegisterCalculatorTypes();
    ProfileDatabase::InitProfileDatabase();
    // Relative paths must never resolve against the working folder.
    ASSERT_EQ(::chdir(m_workingFolder.Path().c_str()), 0);
  }
  void TearDown() override {
    EXPECT_EQ(::chdir("/"), 0);
    DatabaseFixture::TearDown();
  }

  // A profile named after its replacement profiles, each with the maximum small pipe
  // size given (and a manned-entry size not below it), whose default is the entry at
  // defaultIndex; it becomes the profile in use.
  static void UseProfile(const std::string& name, const std::vector<std::string>& entries,
                         const std::vector<int>& smallPipeSizes, int defaultIndex) {
    Profiles::EProfile profile;
    profile.m_name = name;
    profile.m_replacementProfiles.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      Profiles::EReplacementProfile entry;
      entry.m_name = entries[i];
      entry.m_maxSmallPipeSize = smallPipeSizes[i];
      entry.m_minManEntry = std::max(entry.m_minManEntry, smallPipeSizes[i]);
      profile.m_replacementProfiles.push_back(entry);
    }
    profile.m_defaultReplacementProfile = defaultIndex;
    ProfileDatabase::AddProfile(profile);
    ProfileDatabase::SelectProfile(ProfileDatabase::GetProfileCount() - 1);
  }

  // Adds a new assessment to the project, as the project's add function does.
  static culvert_assessment::ECulvertAssessmentCalc* AddAssessment() {
    const int index = KorvaneProject::EKorvaneProject::AddCalc(ZovCalcs::CULVERTASSESSMENT);
    return KorvaneProject::EKorvaneProject::GetCalc<culvert_assessment::ECulvertAssessmentCalc>(
        index, ZovCalcs::CULVERTASSESSMENT);
  }

  TempDir m_workingFolder;
};

}  // namespace TestSupport

/*
 * Empties the project and profile database on both sides of a test, so what one test adds does not
 * reach the next.
 */
#include "tests/common/ProjectFixture.h"

#include "calcs/profiles/ProfileDatabase.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "tests/common/TestCalculators.h"

namespace TestSupport {

using KorvaneProject::EKorvaneProject;

void ProjectFixture::SetUp() {
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
  RegisterTestCalculators();
}

void ProjectFixture::TearDown() {
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
  // Registrations outlive the fixture object, so later tests would otherwise still get the test
  // calculators.
  RegisterCalculatorTypes();
}

std::vector<std::string> ProjectFixture::Names() {
  std::vector<std::string> names;
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    names.push_back(EKorvaneProject::GetCalcAt(i)->GetName());
  }
  return names;
}

}  // namespace TestSupport

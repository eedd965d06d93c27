#include "ProjectFixture.h"

#include "CalculatorRegistry.h"
#include "KorvaneProject.h"
#include "ProfileBlockStore.h"
#include "TestCalculators.h"

namespace TestSupport {

using KorvaneProject::EKorvaneProject;

void ProjectFixture::SetUp() {
  EKorvaneProject::ResetAll();
  ProfileBlockStore::Reset();
  RegisterTestCalculators();
}

void ProjectFixture::TearDown() {
  EKorvaneProject::ResetAll();
  ProfileBlockStore::Reset();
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

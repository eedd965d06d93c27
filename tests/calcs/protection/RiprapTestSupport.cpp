/*
 * Builds riprap profiles of made-up classes, fills in a bend revetment and resets the shared
 * project and profile database around each test. UseProfileOfClasses numbers its classes from 1
 * and takes their curves from MakeClass. The profile it selects lives in the global database and
 * goes with the fixture's reset.
 */
#include "tests/calcs/protection/RiprapTestSupport.h"

#include "calcs/profiles/ProfileDatabase.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"

namespace RiprapTest {

Profiles::ERiprapClass MakeClass(int number, double d50, double d100) {
  Profiles::ERiprapClass riprapClass;
  riprapClass.m_classNumber = number;
  riprapClass.m_name = "Test class " + std::to_string(number);
  // Both limits get the same curve, so their average is that curve: sizes 6 and 12 put 0 % at 3,
  // 50 % at 6 and 100 % at 12 in.
  for (XYSeries::EXYSeries* curve : {&riprapClass.m_upperLimit, &riprapClass.m_lowerLimit}) {
    curve->AddPoint(0.5 * d50, 0.0, "");
    curve->AddPoint(d50, 50.0, "");
    curve->AddPoint(d100, 100.0, "");
  }
  return riprapClass;
}

void UseProfileOfClasses(const std::vector<std::pair<double, double>>& classes) {
  Profiles::EProfile profile(nullptr);
  profile.m_name = "Test profile";
  int number = 1;
  for (const auto& [d50, d100] : classes) {
    profile.m_riprapClasses.push_back(MakeClass(number++, d50, d100));
  }
  ProfileDatabase::AddProfile(profile);
  // Relies on AddProfile appending: the last index is then the new profile's.
  ProfileDatabase::SelectProfile(ProfileDatabase::GetProfileCount() - 1);
}

void MakeBendRevetment(RiprapCalcs::ERiprapRevetment& revetment) {
  revetment.SetChannelType(RiprapCalcs::ERiprapRevetment::TRAPEZOIDAL);
  revetment.SetProtectionLocation(RiprapCalcs::ERiprapRevetment::OUTSIDE_OF_BEND);
  revetment.SetAverageVelocity(8);
  revetment.SetLocalDepth(10);
  revetment.SetBendRadius(300);
  revetment.SetSurfaceWidth(100);
  revetment.SetBankAngle(2.5);
}

void RiprapFixture::SetUp() {
  KorvaneProject::EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
  RegisterCalculatorTypes();
  ProfileDatabase::InitProfileDatabase();
}

void RiprapFixture::TearDown() {
  KorvaneProject::EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
}

}  // namespace RiprapTest

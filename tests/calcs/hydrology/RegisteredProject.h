// A fresh project with the program's calculator types registered, for the tests that
// read, write and change whole projects; everything is put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"

namespace HydrologyTest {

class RegisteredProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KorvaneProject::EKorvaneProject::ResetAll();
    ProfileDatabase::ResetProfileDatabase();
    RegisterCalculatorTypes();
  }
  void TearDown() override {
    KorvaneProject::EKorvaneProject::ResetAll();
    ProfileDatabase::ResetProfileDatabase();
  }
};

}  // namespace HydrologyTest

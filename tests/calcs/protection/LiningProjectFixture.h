// A fresh project with the real analysis types registered, for the lining tests that
// read and write whole project files.
#pragma once

#include <gtest/gtest.h>

#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"

class LiningProjectFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    KorvaneProject::EKorvaneProject::ResetAll();
    RegisterCalculatorTypes();
  }
  void TearDown() override { KorvaneProject::EKorvaneProject::ResetAll(); }
};

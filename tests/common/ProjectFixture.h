// A fresh, empty project for each test, with the test calculators registered for the
// channel, weir and curb kinds; everything is put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TestSupport {

class ProjectFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The names of the project's calculators, in list order.
  static std::vector<std::string> Names();
};

}  // namespace TestSupport

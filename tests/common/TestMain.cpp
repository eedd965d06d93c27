/*
 * Registers the calculator types and selects point decimals before running the tests.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "core/CalculatorRegistry.h"

int main(int argc, char** argv) {
  std::setlocale(LC_NUMERIC, "C");
  RegisterCalculatorTypes();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

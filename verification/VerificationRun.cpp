/*
 * Registers the calculator types, runs the suites and reduces the outcome to 0 or 1.
 */
#include "verification/VerificationRun.h"

#include <cxxtest/RealDescriptions.h>

#include <cstdio>

#include "core/CalculatorRegistry.h"

int RunVerificationSuites(int argc, char* argv[]);

int RunVerification() {
  RegisterCalculatorTypes();
  char programName[] = "korvane";
  char* arguments[] = {programName, nullptr};
  const int failures = RunVerificationSuites(1, arguments);
  const unsigned suitesRun = CxxTest::RealWorldDescription().numSuites();
  // Catches suites missing from the run, which would add no failures.
  if (suitesRun < KORVANE_VERIFICATION_SUITE_COUNT) {
    std::printf("Only %u of %d verification suites ran.\n", suitesRun,
                KORVANE_VERIFICATION_SUITE_COUNT);
    return 1;
  }
  // A raw count could be truncated as an exit status: 256 becomes 0 in eight bits.
  return failures == 0 ? 0 : 1;
}

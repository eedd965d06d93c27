// Reference cases of the culvert assessment: each fills a new assessment with the field
// notes of one culvert, computes it and asks for a complete decision. The built-in
// profile is in use for the run, so that the user's own thresholds cannot change the path.
#pragma once

#include <cxxtest/TestSuite.h>

#include <memory>

#include "calcs/assessment/AssessmentReferenceCases.h"
#include "calcs/assessment/CulvertAssessmentCalc.h"
#include "calcs/profiles/ProfileDatabase.h"

class AssessmentCalcsTestSuite : public CxxTest::TestSuite {
 public:
  void testClass() {
    ProfileDatabase::InitProfileDatabase();
    const ProfileDatabase::ScopedProfileSelection builtInProfile(0);
    RunCase(culvert_assessment::FillReferenceCase1);
    RunCase(culvert_assessment::FillReferenceCase2);
    RunCase(culvert_assessment::FillReferenceCase3);
  }

 private:
  static void RunCase(void (*fill)(culvert_assessment::ECulvertAssessmentData&)) {
    const auto calc = std::make_unique<culvert_assessment::ECulvertAssessmentCalc>();
    fill(calc->m_data);
    calc->ComputeResults(false);
    const culvert_assessment::ECulvertAssessmentResults* results = &calc->m_data.m_results;
    TS_ASSERT(results->areComplete());
  }
};

// The recommendation matrices of performance problems: level 1 fixes and level 2
// investigation disciplines. Each marks the problems that the assessment does not report.
#pragma once

#include "calcs/assessment/CulvertAssessmentMatrix.h"

namespace culvert_assessment {

class ECulvertAssessmentMatrix_Lvl1Perf : public ECulvertAssessmentMatrix {
 public:
  explicit ECulvertAssessmentMatrix_Lvl1Perf(const ECulvertAssessmentData* assessment);
  void Evaluate() override;
};

class ECulvertAssessmentMatrix_Lvl2Perf : public ECulvertAssessmentMatrix {
 public:
  explicit ECulvertAssessmentMatrix_Lvl2Perf(const ECulvertAssessmentData* assessment);
  void Evaluate() override;
};

}  // namespace culvert_assessment

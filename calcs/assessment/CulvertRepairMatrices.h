// The recommendation matrices of repair and replacement methods: liner type selection,
// man-entry repair and replacement method. Each marks the methods that do not fit the
// culvert's size, shape or material (rise and span in in).
#pragma once

#include "calcs/assessment/CulvertAssessmentMatrix.h"

namespace culvert_assessment {

class ECulvertAssessmentMatrix_LinerSelection : public ECulvertAssessmentMatrix {
 public:
  explicit ECulvertAssessmentMatrix_LinerSelection(const ECulvertAssessmentData* assessment);
  void Evaluate() override;
};

class ECulvertAssessmentMatrix_ManEntry : public ECulvertAssessmentMatrix {
 public:
  explicit ECulvertAssessmentMatrix_ManEntry(const ECulvertAssessmentData* assessment);
  void Evaluate() override;
};

class ECulvertAssessmentMatrix_Replacement : public ECulvertAssessmentMatrix {
 public:
  explicit ECulvertAssessmentMatrix_Replacement(const ECulvertAssessmentData* assessment);
  void Evaluate() override;
};

}  // namespace culvert_assessment

// The field notes of the culvert assessment's three reference cases: a concrete box
// culvert with Poor joints and invert, a circular metal pipe with Poor invert and
// deformation, and a plastic pipe whose barrel ratings are mostly Unknown.
#pragma once

#include "calcs/assessment/CulvertAssessmentData.h"

namespace culvert_assessment {

// Fills the fields of the case into a new assessment's record; other fields keep their
// defaults.
void FillReferenceCase1(ECulvertAssessmentData& data);
void FillReferenceCase2(ECulvertAssessmentData& data);
void FillReferenceCase3(ECulvertAssessmentData& data);

}  // namespace culvert_assessment

/*
 * Clears a walk's outcome by assigning a newly constructed object, and searches the
 * further-information items recorded so far.
 */
#include "calcs/assessment/CulvertAssessmentResults.h"

#include <algorithm>

namespace culvert_assessment {

void ECulvertAssessmentResults::Reset() {
  *this = ECulvertAssessmentResults();
}

bool ECulvertAssessmentResults::HasFurtherInfoAsked(int item) const {
  return std::find(m_furtherInfoAsked.begin(), m_furtherInfoAsked.end(), item) !=
         m_furtherInfoAsked.end();
}

}  // namespace culvert_assessment

// The culvert assessment section: the assessment's replacement profile, its field record
// (assessor, site and culvert), the condition ratings and performance problems as two
// tables, the decision results, the notes and the photographs. An RTF report lists the
// photographs and the whole decision path without notes; a PDF report lists the
// recommendations and then the whole path, each step with its notes, and draws each
// photograph.
#pragma once

#include "calcs/assessment/CulvertAssessmentCalc.h"

namespace Report {

class EReportGenerator;

// Computes a copy of the assessment and prints what the copy then holds; the assessment
// itself, results included, is left as it was.
void WriteCulvertAssessmentReport(EReportGenerator& report,
                                  const culvert_assessment::ECulvertAssessmentCalc& assessment);

// Files the section under the culvert assessment kind in the report's section table.
void RegisterCulvertAssessmentReportSection();

}  // namespace Report

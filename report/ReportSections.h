// The section writer of each kind of analysis. A writer prints one analysis through
// the report context; it computes on a copy of the analysis, so writing a report never
// changes the project.
#pragma once

#include "core/ZovCalcs.h"

namespace Report {

class EReportGenerator;

using SectionWriter = void (*)(EReportGenerator& report, const ZovCalcs::EZovCalcs& analysis);
using ProfileWriter = void (*)(EReportGenerator& report);

// The writer for a calculator type; null for a type without a section yet, for which
// the report writes nothing.
SectionWriter FindSectionWriter(int calcType);

// The writer of the criteria profile data appended after the analyses; null while
// there is none, and the report then ends with the last analysis.
ProfileWriter FindProfileWriter();

}  // namespace Report

// The section writer of each kind of analysis, in a table that each area's registration
// fills. A writer prints one analysis through the report context; it computes on a copy
// of the analysis, so writing a report never changes the project.
#pragma once

#include "core/ZovCalcs.h"

namespace Report {

class EReportGenerator;

using SectionWriter = void (*)(EReportGenerator& report, const ZovCalcs::EZovCalcs& analysis);
using ProfileWriter = void (*)(EReportGenerator& report);

// Files the writer under the calculator type, replacing any earlier one.
void RegisterSectionWriter(int calcType, SectionWriter writer);
// Files the writer of the criteria profile data appended after the analyses.
void RegisterProfileWriter(ProfileWriter writer);
// Back to no section and no profile writer at all.
void ClearSectionWriters();

// The writer for a calculator type; null for a type without a section, for which the
// report writes nothing.
SectionWriter FindSectionWriter(int calcType);

// The writer of the criteria profile data; null while there is none, and the report
// then ends with the last analysis.
ProfileWriter FindProfileWriter();

// The section of a calculator of the writer's class; any other calculator filed under
// the same type id gets no section.
template <typename Calc, void (*Write)(EReportGenerator&, const Calc&)>
void WriteSectionOf(EReportGenerator& report, const ZovCalcs::EZovCalcs& analysis) {
  if (const auto* calc = dynamic_cast<const Calc*>(&analysis)) {
    Write(report, *calc);
  }
}

}  // namespace Report

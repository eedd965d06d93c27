#include "report/ReportSections.h"

#include "report/sections/ChannelReportSection.h"
#include "report/sections/WeirReportSection.h"

namespace Report {

namespace {

// The section of a calculator of the writer's class; any other calculator filed under
// the same type id gets no section.
template <typename Calc, void (*Write)(EReportGenerator&, const Calc&)>
void WriteSectionOf(EReportGenerator& report, const ZovCalcs::EZovCalcs& analysis) {
  if (const auto* calc = dynamic_cast<const Calc*>(&analysis)) {
    Write(report, *calc);
  }
}

}  // namespace

SectionWriter FindSectionWriter(int calcType) {
  switch (calcType) {
    case ZovCalcs::CHANNEL:
      return WriteSectionOf<ChannelCalcs::EChannelCalcs, WriteChannelReport>;
    case ZovCalcs::WEIR:
      return WriteSectionOf<WeirCalcs::EWeirCalcs, WriteWeirReport>;
    default:
      return nullptr;
  }
}

ProfileWriter FindProfileWriter() {
  return nullptr;
}

}  // namespace Report

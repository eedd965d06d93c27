#include "report/sections/NoSlopeInletReportSection.h"

#include <string>

#include "calcs/channel/NoSlopeInletInputs.h"
#include "calcs/channel/NoSlopeInletResults.h"
#include "core/ShownQuantity.h"
#include "report/ReportGenerator.h"
#include "report/ReportSections.h"

namespace Report {

void WriteNoSlopeInletReport(EReportGenerator& report, const NoSlopeCalc::ENoSlopeCalc& source) {
  NoSlopeCalc::ENoSlopeCalc inlet = source;
  const bool computed = inlet.Compute();

  report.WriteHeading("\n\nHorizontal Grade Inlet Analysis: " + inlet.GetName());
  report.WriteNotes(inlet.GetNotes());
  // Values are stored in U.S. customary units; the lines convert them in SI reports.
  // The coefficient and the roughness have no unit, the travel time is the same in both.
  // The inputs print as their dialog rows show them, in the form of the results' lines.
  report.WriteHeading("Input Parameters");
  for (const NoSlopeCalc::NoSlopeInput* input : NoSlopeCalc::kNoSlopeInletInputs) {
    report.WriteParagraph(KeywordCards::ReportLine(*input, report.IsSI()).label + ":  " +
                          report.InputValue(*input, inlet) + " " + report.InputWord(*input));
  }
  report.WriteHeading("Output Parameters");
  // The dialog shows why in place of results it cannot give, and so does the report.
  if (!computed) {
    const std::string refusal = inlet.ResultsRefusal();
    report.WriteWarnings(
        {refusal.empty() ? "The results could not be computed from this input." : refusal});
    return;
  }
  for (const NoSlopeCalc::NoSlopeResult* result : NoSlopeCalc::kNoSlopeInletResults) {
    const KeywordCards::ShownQuantity line =
        KeywordCards::ReportLine(*result, inlet, report.IsSI());
    report.WriteParagraph(line.label + ":  " + KeywordCards::ResultNumber(line) + " " + line.unit);
  }
}

void RegisterNoSlopeInletReportSection() {
  RegisterSectionWriter(ZovCalcs::NOSLOPE,
                        WriteSectionOf<NoSlopeCalc::ENoSlopeCalc, WriteNoSlopeInletReport>);
}

}  // namespace Report

#include "report/sections/WeirReportSection.h"

#include <string>

#include "calcs/channel/WeirInputs.h"
#include "calcs/channel/WeirResults.h"
#include "core/CardTable.h"
#include "report/ReportGenerator.h"
#include "report/ReportSections.h"

namespace Report {

namespace {

constexpr const char* kWeirTypeLines[] = {"Weir Type: Rectangular",
                                          "Weir Type: Cipolletti",
                                          "Weir Type: V-notch - 90 degrees",
                                          "Weir Type: V-notch - 60 degrees",
                                          "Weir Type: V-notch - 45 degrees",
                                          "Weir Type: V-notch - 22.5 degrees",
                                          "Weir Type: User-defined V-notch weir"};

}  // namespace

void WriteWeirReport(EReportGenerator& report, const WeirCalcs::EWeirCalcs& source) {
  // Taken in as the dialog takes it: a coefficient never set is the type's table value.
  WeirCalcs::EWeirCalcs weir = source;
  weir.SetWeirTypeKeepingCoeff(source.GetWeirType(), source.GetCoeff());
  // A weir that cannot compute prints why in place of its result.
  const bool computed = weir.Calculate(true);

  const int type = weir.GetWeirType();
  const bool flowGiven = weir.GetSolveFor() != 0;
  using WeirCalcs::WeirInputs;

  report.WriteHeading("\n\nWeir Analysis: " + weir.GetName());
  report.WriteNotes(weir.GetNotes());
  report.WriteHeading("Input Parameters");
  report.WriteLine(
      NameFromList(kWeirTypeLines, type, "Weir Type: " + KeywordCards::UnknownCodeText(type)));
  // The coefficient in the form of the report's unit system (× sqrt(0.3048) in SI).
  report.WriteInput(WeirInputs::kCoefficient, weir);
  if (type == WeirCalcs::kRectangular || type == WeirCalcs::kCipolletti) {
    report.WriteInput(WeirInputs::kLength, weir);
  }
  // The given value among the inputs, the computed one among the results.
  report.WriteInput(flowGiven ? WeirInputs::kFlow : WeirInputs::kHead, weir);
  report.WriteHeading("Result Parameters");
  if (computed) {
    report.WriteResult(WeirCalcs::ComputedResult(weir), weir);
  } else {
    report.WriteLine(weir.WhyNoResult());
  }
}

void RegisterWeirReportSection() {
  RegisterSectionWriter(ZovCalcs::WEIR, WriteSectionOf<WeirCalcs::EWeirCalcs, WriteWeirReport>);
}

}  // namespace Report

/*
 * Both public writers lead into one section writer and differ only in whether they pass decimals
 * for a computed flow. That writer copies the analysis, gathers the input refusals, and computes
 * the copy only if the gutter's input passes, all before the gutter and inlet blocks print from
 * it. Each block prints its inputs first; a non-empty refusal list then takes the place of its
 * results. A gutter-only analysis ends after the gutter block.
 */
#include "report/sections/CurbReportSection.h"

#include <optional>
#include <string>
#include <vector>

#include "calcs/channel/CurbComputeOutcome.h"
#include "calcs/channel/CurbInputs.h"
#include "calcs/channel/CurbResultRows.h"
#include "calcs/channel/GrateTypes.h"
#include "calcs/channel/InletInputWarnings.h"
#include "core/CardTable.h"
#include "report/ReportGenerator.h"
#include "report/ReportSections.h"
#include "report/sections/GrateTypeLines.h"

namespace Report {

namespace {

using CurbCalcs::CurbResults;
using CurbCalcs::ECurbCalcs;

// The inlet type code picks the line, so the order here must match the numeric order of the codes.
constexpr const char* kInletTypeLines[] = {"Inlet Type: Grate", "Inlet Type: Curb Opening",
                                           "Inlet Type: Slotted Drain", "Inlet Type: Sweeper Combo",
                                           "Inlet Type: Equal-length Combo"};

// The two combos pair a grate with another opening, so WriteInletInputs prints both their grate
// lines and their inlet length.
bool HasGrate(int inletType) {
  return inletType == CurbCalcs::kGrate || inletType == CurbCalcs::kSweeperCombo ||
         inletType == CurbCalcs::kEqualLengthCombo;
}

// The results give way to what the dialog refuses or asks for.
void WriteGutter(EReportGenerator& report, const ECurbCalcs& curb,
                 const std::vector<std::string>& refusals,
                 std::optional<int> computedFlowDecimals) {
  using CurbCalcs::CurbInputs;
  // The given one of flow and spread among the inputs, the computed one among the results.
  const bool flowGiven = curb.GetSolveFor() == 0;
  report.WriteHeading("Gutter Input Parameters");
  report.WriteInput(CurbInputs::kLongSlope, curb);
  report.WriteInput(CurbInputs::kPavementSlope, curb);
  if (curb.GetDefineGutterSlope()) {
    report.WriteLine("Depressed Gutter Geometry");
    report.WriteInput(CurbInputs::kGutterSlope, curb);
  } else {
    report.WriteLine("Uniform Gutter Geometry");
  }
  report.WriteInput(CurbInputs::kManningsN, curb);
  report.WriteInput(CurbInputs::kGutterWidth, curb);
  // The decimals count only when the flow is the given value; a gutter solved for its flow prints
  // the spread here and ignores them.
  if (flowGiven && computedFlowDecimals) {
    report.WriteResult(CurbResults::kFlow.Decimals(*computedFlowDecimals), curb);
  } else {
    report.WriteInput(flowGiven ? CurbInputs::kFlow : CurbInputs::kSpread, curb);
  }
  report.WriteHeading("Gutter Result Parameters");
  if (!refusals.empty()) {
    report.WriteWarnings(refusals);
    return;
  }
  // The counterpart of the value printed among the inputs: with a solve-for of 0 the flow stands
  // above and the spread here, otherwise the reverse.
  report.WriteResult(flowGiven ? CurbResults::kSpread : CurbResults::kFlow, curb);
  for (const CurbCalcs::CurbResult* result : CurbCalcs::GutterResults()) {
    report.WriteResult(*result, curb);
  }
}

void WriteInletInputs(EReportGenerator& report, const ECurbCalcs& curb) {
  using CurbCalcs::CurbInputs;
  const int location = curb.GetLocation();
  const int inletType = curb.GetInletType();
  report.WriteHeading("Inlet Input Parameters");
  report.WriteLine(location == CurbCalcs::kOnGrade ? "Inlet Location: Inlet on Grade"
                   : location == CurbCalcs::kInSag
                       ? "Inlet Location: Inlet in Sag"
                       : "Inlet Location: " + KeywordCards::UnknownCodeText(location));
  if (location == CurbCalcs::kInSag) {
    report.WriteInput(CurbInputs::kPercentClogging, curb);
  }
  report.WriteLine(NameFromList(kInletTypeLines, inletType,
                                "Inlet Type: " + KeywordCards::UnknownCodeText(inletType)));
  if (HasGrate(inletType)) {
    report.WriteLine(GrateTypeLine(curb.GetGrateType(), false));
    report.WriteInput(CurbInputs::kGrateWidth, curb);
    report.WriteInput(CurbInputs::kGrateLength, curb);
  }
  // Everything but a plain grate has this length, so a combo prints it besides its grate length;
  // an unknown type code prints it too.
  if (inletType != CurbCalcs::kGrate) {
    report.WriteInput(CurbInputs::kInletLength, curb);
  }
  // The range test relies on the codes from curb opening to equal-length combo being consecutive.
  // It keeps a plain grate and unknown codes away from OpeningInput.
  if (location == CurbCalcs::kInSag && inletType >= CurbCalcs::kCurbOpening &&
      inletType <= CurbCalcs::kEqualLengthCombo) {
    report.WriteInput(InletInputWarnings::OpeningInput(inletType), curb);
  }
  report.WriteInput(CurbInputs::kLocalDepression, curb);
}

void WriteInletResults(EReportGenerator& report, const ECurbCalcs& curb,
                       const std::vector<std::string>& refusals) {
  const int location = curb.GetLocation();
  // The results stand together: no line of them, the efficiency that closes them least of all,
  // starts a page alone.
  const KeptTogether block(report.Engine());
  report.WriteHeading("Inlet Result Parameters");
  if (!refusals.empty()) {
    report.WriteWarnings(refusals);
    return;
  }
  for (const CurbCalcs::CurbResult* result : CurbCalcs::InletResults(curb)) {
    report.WriteResult(*result, curb);
  }
  // In a sag the spread warning and the efficiency line further down exclude each other, since
  // both depend on ShowsEfficiency.
  if (location == CurbCalcs::kInSag) {
    if (!CurbCalcs::ShowsEfficiency(curb)) {
      report.WriteLine(CurbCalcs::SagSpreadWarning(curb));
    }
    report.WriteLine(curb.GetSagFlowType() == CurbCalcs::kOrificeFlow ? "Flow type: Orifice Flow"
                                                                      : "Flow type: Weir Flow");
  }
  if (CurbCalcs::HasSplashOverWarning(curb)) {
    report.WriteWarnings({GrateTypes::kSplashOverWarning});
  }
  if (CurbCalcs::ShowsEfficiency(curb)) {
    report.WriteResult(CurbResults::kEfficiency, curb);
  }
  if (const std::vector<std::string> notes =
          CurbCalcs::BeyondEveryChannelNotes(curb, report.IsSI());
      !notes.empty()) {
    report.WriteWarnings(notes);
  }
}

void WriteCurbSection(EReportGenerator& report, const ECurbCalcs& source,
                      std::optional<int> computedFlowDecimals) {
  ECurbCalcs curb = source;
  report.WriteHeading("\n\nCurb and Gutter Analysis: " + curb.GetName());
  report.WriteNotes(curb.GetNotes());
  std::vector<std::string> gutterRefusals = InletInputWarnings::GutterWarnings(curb);
  // The inlet's own inputs are checked only once the gutter's pass; otherwise the inlet repeats
  // the gutter's refusals.
  std::vector<std::string> inletRefusals =
      gutterRefusals.empty() ? InletInputWarnings::InletWarnings(curb) : gutterRefusals;
  // A computation that fails with its input complete prints why, never its zeros.
  if (gutterRefusals.empty()) {
    // This runs even when the inlet's input was refused, so the gutter still gets its results.
    CurbCalcs::CurbComputeOutcome outcome = CurbCalcs::ComputeRecordingFailures(curb);
    gutterRefusals = std::move(outcome.gutter);
    // Refusals of the inlet's input take precedence over a failed computation. Otherwise a gutter
    // failure is copied, not moved, because WriteGutter still needs the list.
    if (inletRefusals.empty()) {
      inletRefusals = gutterRefusals.empty() ? std::move(outcome.inlet) : gutterRefusals;
    }
  }
  WriteGutter(report, curb, gutterRefusals, computedFlowDecimals);
  if (curb.GetGutterOnly()) {
    return;
  }
  WriteInletInputs(report, curb);
  // An inlet on a gutter without results has none either.
  WriteInletResults(report, curb, inletRefusals);
}

}  // namespace

void WriteCurbReport(EReportGenerator& report, const ECurbCalcs& curb) {
  WriteCurbSection(report, curb, std::nullopt);
}

void WriteCurbReportAtComputedFlow(EReportGenerator& report, const ECurbCalcs& curb,
                                   int flowDecimals) {
  // Any number fills the optional, so 0 decimals also selects the computed-flow form.
  WriteCurbSection(report, curb, flowDecimals);
}

void RegisterCurbReportSection() {
  // Sections reached through the table use the plain writer, so a given flow prints there as an
  // input.
  RegisterSectionWriter(ZovCalcs::CURB, WriteSectionOf<ECurbCalcs, WriteCurbReport>);
}

}  // namespace Report

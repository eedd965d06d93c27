#include "report/sections/CurbReportSection.h"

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

using CurbCalcs::ECurbCalcs;

constexpr const char* kInletTypeLines[] = {"Inlet Type: Grate", "Inlet Type: Curb Opening",
                                           "Inlet Type: Slotted Drain", "Inlet Type: Sweeper Combo",
                                           "Inlet Type: Equal-length Combo"};

constexpr int kRatioDecimals = 4;

bool HasGrate(int inletType) {
  return inletType == CurbCalcs::kGrate || inletType == CurbCalcs::kSweeperCombo ||
         inletType == CurbCalcs::kEqualLengthCombo;
}

// The line forms of the section's results: a label and a value with its unit, converted from
// the U.S. label to the SI one in an SI report; a bare ratio. They print as the dialog shows
// results.
class CurbLines {
 public:
  explicit CurbLines(EReportGenerator& report) : m_report(report) {}

  void Value(const std::string& label, double value, int unit, const char* usLabel,
             const char* siLabel) {
    m_report.WriteLine(label + ": " +
                       ValueText(m_report.Shown(value, usLabel, siLabel), m_report.Unit(unit)));
  }
  void Length(const std::string& label, double feet) { Value(label, feet, kLengthUnit, "ft", "m"); }
  void Depth(const std::string& label, double inches) {
    Value(label, inches, kSmallLengthUnit, "in", "mm");
  }
  void Flow(const std::string& label, double cfs) { Value(label, cfs, kFlowUnit, "cfs", "cms"); }
  void Ratio(const std::string& label, double ratio) {
    m_report.WriteLine(label + ": " + NumberText(ratio, kRatioDecimals));
  }

 private:
  EReportGenerator& m_report;
};

// The results give way to what the dialog refuses or asks for.
void WriteGutter(EReportGenerator& report, CurbLines& lines, const ECurbCalcs& curb,
                 const std::vector<std::string>& refusals) {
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
  report.WriteInput(flowGiven ? CurbInputs::kFlow : CurbInputs::kSpread, curb);
  report.WriteHeading("Gutter Result Parameters");
  if (!refusals.empty()) {
    report.WriteWarnings(refusals);
    return;
  }
  if (flowGiven) {
    lines.Length(CurbInputs::kSpread.ReportLabel(), curb.GetSpreadWidth());
  } else {
    lines.Flow(CurbInputs::kFlow.ReportLabel(), curb.GetFlow());
  }
  lines.Depth("Gutter Depression", curb.GetGutterDepression());
  lines.Value("Area of Flow", curb.GetFlowArea(), kAreaUnit, "ft^2", "m^2");
  lines.Ratio("Eo (Gutter Flow to Total Flow)", curb.GetESubO());
  lines.Depth("Gutter Depth at Curb", curb.GetCurbDepth());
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
  if (inletType != CurbCalcs::kGrate) {
    report.WriteInput(CurbInputs::kInletLength, curb);
  }
  if (location == CurbCalcs::kInSag && inletType >= CurbCalcs::kCurbOpening &&
      inletType <= CurbCalcs::kEqualLengthCombo) {
    report.WriteInput(InletInputWarnings::OpeningInput(inletType), curb);
  }
  report.WriteInput(CurbInputs::kLocalDepression, curb);
}

void WriteInletResults(EReportGenerator& report, CurbLines& lines, const ECurbCalcs& curb,
                       const std::vector<std::string>& refusals) {
  const int location = curb.GetLocation();
  report.WriteHeading("Inlet Result Parameters");
  if (!refusals.empty()) {
    report.WriteWarnings(refusals);
    return;
  }
  if (location == CurbCalcs::kInSag) {
    lines.Length("Perimeter", curb.GetPerimeter());
    lines.Length("Effective Perimeter", curb.GetEffPerimeter());
    lines.Value("Area", curb.GetOpeningArea(), kAreaUnit, "ft^2", "m^2");
    lines.Value("Effective Area", curb.GetEffOpeningArea(), kAreaUnit, "ft^2", "m^2");
    if (CurbCalcs::ShowsEfficiency(curb)) {
      lines.Length(CurbCalcs::SagDepthLabel(curb), curb.GetComputedGrateDepth());
      lines.Length("Computed Width of Spread at Sag", curb.GetSagSpreadWidth());
    } else {
      report.WriteLine(CurbCalcs::SagSpreadWarning(curb));
    }
    report.WriteLine(curb.GetSagFlowType() == CurbCalcs::kOrificeFlow ? "Flow type: Orifice Flow"
                                                                      : "Flow type: Weir Flow");
  } else {
    lines.Flow("Intercepted Flow", curb.GetInterceptedFlow());
    lines.Flow("Bypass Flow", curb.GetBypassFlow());
  }
  if (location == CurbCalcs::kOnGrade && HasGrate(curb.GetInletType())) {
    lines.Value("Approach Velocity", curb.GetVelocity(), kVelocityUnit, "ft", "m");
    lines.Value("Splash-over Velocity", curb.GetSplashOverVelocity(), kVelocityUnit, "ft", "m");
    if (CurbCalcs::HasSplashOverWarning(curb)) {
      report.WriteWarnings({GrateTypes::kSplashOverWarning});
    }
  }
  if (CurbCalcs::ShowsEfficiency(curb)) {
    lines.Ratio("Efficiency", curb.GetEfficiency());
  }
}

}  // namespace

void WriteCurbReport(EReportGenerator& report, const ECurbCalcs& source) {
  ECurbCalcs curb = source;
  CurbLines lines(report);
  report.WriteHeading("\n\nCurb and Gutter Analysis: " + curb.GetName());
  report.WriteNotes(curb.GetNotes());
  std::vector<std::string> gutterRefusals = InletInputWarnings::GutterWarnings(curb);
  std::vector<std::string> inletRefusals =
      gutterRefusals.empty() ? InletInputWarnings::InletWarnings(curb) : gutterRefusals;
  // A computation that fails with its input complete prints why, never its zeros.
  if (gutterRefusals.empty()) {
    CurbCalcs::CurbComputeOutcome outcome = CurbCalcs::ComputeRecordingFailures(curb);
    gutterRefusals = std::move(outcome.gutter);
    if (inletRefusals.empty()) {
      inletRefusals = gutterRefusals.empty() ? std::move(outcome.inlet) : gutterRefusals;
    }
  }
  WriteGutter(report, lines, curb, gutterRefusals);
  if (curb.GetGutterOnly()) {
    return;
  }
  WriteInletInputs(report, curb);
  // An inlet on a gutter without results has none either.
  WriteInletResults(report, lines, curb, inletRefusals);
}

void RegisterCurbReportSection() {
  RegisterSectionWriter(ZovCalcs::CURB, WriteSectionOf<ECurbCalcs, WriteCurbReport>);
}

}  // namespace Report

#include "report/sections/NoSlopeInletReportSection.h"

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
  // The inputs print as their dialog fields show them.
  const auto input = [&report](const std::string& label, double value, const std::string& unit,
                               int decimals) {
    report.WriteConvertedValueLine(label, value, unit, decimals, ValueKind::kEntered);
  };
  report.WriteHeading("Input Parameters");
  input("Rational Runoff Coefficient: ", inlet.m_runoffC, "", 2);
  input("5-minute Rainfall Intensity: ", inlet.m_rainfallIntensity, "in/hr", 2);
  input("Width of Roadway Draining to Curb: ", inlet.m_deckWidth, "ft", 2);
  input("Cross Slope of Roadway Draining to Curb: ", inlet.m_crossSlope, "ft/ft", 4);
  input("Manning's Roughness Value for Roadway: ", inlet.m_manningsN, "", 4);
  input("Allowable Top Width of Drainage Against Curb: ", inlet.m_topWidth, "ft", 2);
  report.WriteHeading("Output Parameters");
  // The dialog shows why in place of results it cannot give, and so does the report.
  if (!computed) {
    const std::string refusal = inlet.ResultsRefusal();
    report.WriteWarnings(
        {refusal.empty() ? "The results could not be computed from this input." : refusal});
    return;
  }
  report.WriteConvertedValueLine("Minimum Inlet Perimeter, P: ", inlet.GetMinInletPerimeter(), "ft",
                                 2);
  report.WriteConvertedValueLine("Maximum Inlet Spacing, Lc: ", inlet.GetMaxInletSpacing(), "ft",
                                 2);
  report.WriteConvertedValueLine("Discharge: ", inlet.GetDischarge(), "cfs", 2);
  report.WriteConvertedValueLine("Approx. Travel Time: ", inlet.GetApproxTravelTime(), "min", 2);
}

void RegisterNoSlopeInletReportSection() {
  RegisterSectionWriter(ZovCalcs::NOSLOPE,
                        WriteSectionOf<NoSlopeCalc::ENoSlopeCalc, WriteNoSlopeInletReport>);
}

}  // namespace Report

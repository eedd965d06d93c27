/*
 * Builds the drop inlet's results table by reading a const calculator, so the inlet has to be
 * computed before the rows are asked for. One test on location and block flag sends control to
 * either the sag rows or the on-grade rows, and the efficiency closes both. The same small
 * predicates decide rows, bold type and warning, which keeps them in agreement.
 */
#include "calcs/channel/DitchInletResultRows.h"

#include <initializer_list>

#include "calcs/channel/GrateTypes.h"
#include "core/ShownQuantity.h"

namespace DitchInletCalcs {

namespace {

using ZovCalcs::EResultRow;
using Results = DitchInletResults;

// Adds the rows of the declared results, bold when marked.
void AddRows(std::vector<EResultRow>& rows, const EDitchInletCalcs& inlet, bool si,
             std::initializer_list<const DitchResult*> results, bool bold = false) {
  for (const DitchResult* result : results) {
    rows.push_back(ZovCalcs::DeclaredResultRow(KeywordCards::DialogRow(*result, inlet, si), bold));
  }
}

// Both top width declarations read the same stored value; the location picks only the label.
void AddSagRows(std::vector<EResultRow>& rows, const EDitchInletCalcs& inlet, bool si) {
  AddRows(rows, inlet, si,
          {&Results::kPerimeter, &Results::kEffectivePerimeter, &Results::kArea,
           &Results::kEffectiveArea, &Results::kGrateDepth,
           inlet.GetLocation() == kInSag ? &Results::kTopWidthAtSag : &Results::kTopWidthAtGrate});
  // Any flow type other than orifice is shown as weir flow.
  rows.push_back(
      {"Flow Type", inlet.GetFlowType() == kOrificeFlow ? "Orifice Flow" : "Weir Flow", "", false});
  if (!ShowsBlockResults(inlet)) {
    return;
  }
  AddRows(rows, inlet, si,
          {&Results::kVelocityHead, &Results::kDepthAtBlock, &Results::kSpecificEnergy,
           &Results::kBlockHeight});
  // The advice is fixed text for each unit system, not a converted value: 0.5 ft would give 0.1524
  // m.
  rows.push_back({si ? "Recommend 0.15 m Freeboard be added to Minimum Block Height"
                     : "Recommend 0.5 ft Freeboard be added to Minimum Block Height",
                  "", "", true});
}

void AddOnGradeRows(std::vector<EResultRow>& rows, const EDitchInletCalcs& inlet, bool si) {
  AddRows(rows, inlet, si, {&Results::kInterceptedFlow, &Results::kBypassFlow});
  AddRows(rows, inlet, si, {&Results::kApproachVelocity, &Results::kSplashOverVelocity},
          HasSplashOverWarning(inlet));
  if (ShowsDitchShapeRead(inlet)) {
    AddRows(rows, inlet, si, {&Results::kBottomWidth, &Results::kLeftSlope, &Results::kRightSlope});
  }
  if (inlet.TakesBottomCrossSlope()) {
    AddRows(rows, inlet, si, {&Results::kCrossSlopeTaken});
  }
}

}  // namespace

bool ShowsSagResults(const EDitchInletCalcs& inlet) {
  return inlet.GetLocation() == kInSag || inlet.GetComputeBlockHeight();
}

bool ShowsBlockResults(const EDitchInletCalcs& inlet) {
  return inlet.GetComputeBlockHeight() && inlet.GetLocation() != kInSag;
}

bool ShowsDitchShapeRead(const EDitchInletCalcs& inlet) {
  return inlet.UsesDitchShape() &&
         inlet.GetChannelCalc().GetChannelType() == ChannelCalcs::CROSS_SECTION &&
         inlet.DitchShape().refusal.empty();
}

bool HasSplashOverWarning(const EDitchInletCalcs& inlet) {
  // The negated comparison makes equal velocities warn, and a NaN too. With 3.277 against 8.129
  // there is no warning.
  return !ShowsSagResults(inlet) && !(inlet.GetChannelVelocity() < inlet.GetSplashOverVelocity());
}

std::vector<EResultRow> DitchInletResultRows(const EDitchInletCalcs& inlet, bool si) {
  std::vector<EResultRow> rows;
  if (ShowsSagResults(inlet)) {
    AddSagRows(rows, inlet, si);
  } else {
    AddOnGradeRows(rows, inlet, si);
  }
  AddRows(rows, inlet, si, {&Results::kEfficiency});
  // Repeats the test that made the velocity rows bold, so the warning and the bold rows appear
  // together.
  if (HasSplashOverWarning(inlet)) {
    rows.push_back({GrateTypes::kSplashOverWarning, "", "", true});
  }
  return rows;
}

}  // namespace DitchInletCalcs

#include "calcs/channel/DitchInletResultRows.h"

#include "calcs/channel/GrateTypes.h"
#include "core/DisplayUnit.h"

namespace DitchInletCalcs {

namespace {

using ZovCalcs::EResultRow;
using ZovCalcs::RatioResultRow;
using ZovCalcs::ValueResultRow;
namespace ResultUnits = ZovCalcs::ResultUnits;

void AddSagRows(std::vector<EResultRow>& rows, const EDitchInletCalcs& inlet, bool si) {
  const auto length = [&rows, si](const char* parameter, double value) {
    rows.push_back(ValueResultRow(parameter, value, ResultUnits::kLength, si));
  };
  length("Perimeter", inlet.GetPerimeter());
  length("Effective Perimeter", inlet.GetEffPerimeter());
  rows.push_back(ValueResultRow("Area", inlet.GetFlowAreaOnSag(), ResultUnits::kArea, si));
  rows.push_back(
      ValueResultRow("Effective Area", inlet.GetEffFlowAreaOnSag(), ResultUnits::kArea, si));
  length("Depth at Center of Grate", inlet.GetComputedGrateDepth());
  length(inlet.GetLocation() == kInSag ? "Computed Top Width at Sag"
                                       : "Computed Top Width at Center of Grate",
         inlet.GetComputedTopWidth());
  rows.push_back(
      {"Flow Type", inlet.GetFlowType() == kOrificeFlow ? "Orifice Flow" : "Weir Flow", "", false});
  if (!ShowsBlockResults(inlet)) {
    return;
  }
  length("Computed Velocity Head of Approach Flow", inlet.GetComputedVelocityHead());
  length("Computed Depth at Block", inlet.GetComputedDepthAtBlock());
  length("Computed Specific Energy", inlet.GetComputedSpecificEnergy());
  length("Minimum Block Height", inlet.GetComputedBlockHeight());
  rows.push_back({si ? "Recommend 0.15 m Freeboard be added to Minimum Block Height"
                     : "Recommend 0.5 ft Freeboard be added to Minimum Block Height",
                  "", "", true});
}

void AddOnGradeRows(std::vector<EResultRow>& rows, const EDitchInletCalcs& inlet, bool si) {
  const bool warning = HasSplashOverWarning(inlet);
  rows.push_back(
      ValueResultRow("Intercepted Flow", inlet.GetInterceptedFlow(), ResultUnits::kFlow, si));
  rows.push_back(ValueResultRow("Bypass Flow", inlet.GetBypassFlow(), ResultUnits::kFlow, si));
  rows.push_back(ValueResultRow("Approach Velocity", inlet.GetChannelVelocity(),
                                ResultUnits::kVelocity, si, warning));
  rows.push_back(ValueResultRow("Splash-over Velocity", inlet.GetSplashOverVelocity(),
                                ResultUnits::kVelocity, si, warning));
  if (ShowsDitchShapeRead(inlet)) {
    const ChannelCalcs::SectionBanks shape = inlet.DitchShape();
    rows.push_back(ValueResultRow(kBottomWidthRead, shape.bottomWidth, ResultUnits::kLength, si));
    rows.push_back(RatioResultRow(kLeftSlopeRead, shape.leftSlope));
    rows.push_back(RatioResultRow(kRightSlopeRead, shape.rightSlope));
  }
  if (inlet.TakesBottomCrossSlope()) {
    EResultRow crossSlope = RatioResultRow(kBottomCrossSlopeTaken, kBottomCrossSlope);
    crossSlope.unit = si ? DisplayUnits::kSlope.siText : DisplayUnits::kSlope.usText;
    rows.push_back(crossSlope);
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
  return !ShowsSagResults(inlet) && !(inlet.GetChannelVelocity() < inlet.GetSplashOverVelocity());
}

std::vector<EResultRow> DitchInletResultRows(const EDitchInletCalcs& inlet, bool si) {
  std::vector<EResultRow> rows;
  if (ShowsSagResults(inlet)) {
    AddSagRows(rows, inlet, si);
  } else {
    AddOnGradeRows(rows, inlet, si);
  }
  rows.push_back(RatioResultRow("Efficiency", inlet.GetEfficiency()));
  if (HasSplashOverWarning(inlet)) {
    rows.push_back({GrateTypes::kSplashOverWarning, "", "", true});
  }
  return rows;
}

}  // namespace DitchInletCalcs

#include "calcs/channel/CurbResultRows.h"

#include "calcs/channel/ChannelRanges.h"
#include "calcs/channel/GrateTypes.h"

namespace CurbCalcs {
namespace {

using ZovCalcs::EResultRow;
using ZovCalcs::RatioResultRow;
using ZovCalcs::ValueResultRow;
namespace ResultUnits = ZovCalcs::ResultUnits;

bool HasCurbOpeningOnly(int inletType) {
  return inletType == kCurbOpening || inletType == kSlottedDrain;
}

bool HasGrate(int inletType) {
  return inletType == kGrate || inletType == kSweeperCombo || inletType == kEqualLengthCombo;
}

std::vector<EResultRow> OnGradeRows(const ECurbCalcs& curb, bool si) {
  const bool warning = HasSplashOverWarning(curb);
  std::vector<EResultRow> rows;
  if (curb.GetDefineGutterSlope() && !HasCurbOpeningOnly(curb.GetInletType())) {
    rows.push_back(RatioResultRow("Eo'", curb.GetInletEo()));
  }
  rows.push_back(
      ValueResultRow("Intercepted Flow", curb.GetInterceptedFlow(), ResultUnits::kFlow, si));
  rows.push_back(ValueResultRow("Bypass Flow", curb.GetBypassFlow(), ResultUnits::kFlow, si));
  rows.push_back(
      ValueResultRow("Approach Velocity", curb.GetVelocity(), ResultUnits::kVelocity, si, warning));
  if (HasGrate(curb.GetInletType())) {
    rows.push_back(ValueResultRow("Splash-over Velocity", curb.GetSplashOverVelocity(),
                                  ResultUnits::kVelocity, si, warning));
  }
  rows.push_back(RatioResultRow("Efficiency", curb.GetEfficiency()));
  if (warning) {
    rows.push_back({GrateTypes::kSplashOverWarning, "", "", true});
  }
  return rows;
}

std::vector<EResultRow> SagRows(const ECurbCalcs& curb, bool si) {
  std::vector<EResultRow> rows{
      ValueResultRow("Perimeter", curb.GetPerimeter(), ResultUnits::kLength, si),
      ValueResultRow("Effective Perimeter", curb.GetEffPerimeter(), ResultUnits::kLength, si),
      ValueResultRow("Area", curb.GetOpeningArea(), ResultUnits::kArea, si),
      ValueResultRow("Effective Area", curb.GetEffOpeningArea(), ResultUnits::kArea, si),
  };
  const EResultRow flowType{
      "Flow type", curb.GetSagFlowType() == kOrificeFlow ? "Orifice Flow" : "Weir Flow", "", false};
  // A flow that the inlet does not drain ponds to no depth or spread worth a number.
  if (!ShowsEfficiency(curb)) {
    rows.push_back({SagSpreadWarning(curb), "", "", true});
    rows.push_back(flowType);
    return rows;
  }
  rows.push_back(
      ValueResultRow(SagDepthLabel(curb), curb.GetComputedGrateDepth(), ResultUnits::kLength, si));
  rows.push_back(ValueResultRow("Computed Width of Spread at Sag", curb.GetSagSpreadWidth(),
                                ResultUnits::kLength, si));
  rows.push_back(flowType);
  rows.push_back(RatioResultRow("Efficiency", curb.GetEfficiency()));
  return rows;
}

}  // namespace

std::string SagDepthLabel(const ECurbCalcs& curb) {
  if (curb.GetInletType() == kGrate || curb.GetInletType() == kEqualLengthCombo) {
    return "Depth at center of grate";
  }
  if (curb.GetSagFlowType() == kOrificeFlow || !(curb.GetLocalDepression() > 0.0)) {
    return "Depth at curb face";
  }
  return "Depth at curb face (upstream of local depression)";
}

std::string SagSpreadWarning(const ECurbCalcs& curb) {
  if (curb.GetLocation() != kInSag ||
      !(curb.GetSagSpreadWidth() > ChannelRanges::kCurbSpread.maximum)) {
    return std::string();
  }
  return "Warning: the water ponded at the sag spreads wider than the widest width of spread "
         "this analysis takes; the inlet does not drain this flow.";
}

bool ShowsEfficiency(const ECurbCalcs& curb) {
  return SagSpreadWarning(curb).empty();
}

bool HasSplashOverWarning(const ECurbCalcs& curb) {
  return curb.GetLocation() != kInSag && HasGrate(curb.GetInletType()) &&
         !(curb.GetVelocity() < curb.GetSplashOverVelocity());
}

std::vector<EResultRow> CurbResultRows(const ECurbCalcs& curb, bool si) {
  return curb.GetLocation() == kInSag ? SagRows(curb, si) : OnGradeRows(curb, si);
}

}  // namespace CurbCalcs

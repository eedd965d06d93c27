#include "calcs/channel/CurbResultRows.h"

#include "core/TextHelpers.h"
#include "core/UnitConverter.h"

namespace CurbCalcs {
namespace {

using ZovCalcs::EResultRow;

constexpr int kDecimals = 3;

// A result's unit in both systems and the converter's labels for it; velocities
// convert through their length part.
struct RowUnit {
  const char* us;
  const char* si;
  const char* usConvert;
  const char* siConvert;
};
constexpr RowUnit kFlow{"cfs", "cms", "cfs", "cms"};
constexpr RowUnit kVelocity{"fps", "m/s", "ft", "m"};
constexpr RowUnit kLength{"ft", "m", "ft", "m"};
constexpr RowUnit kArea{"ft^2", "m^2", "ft^2", "m^2"};

EResultRow ValueRow(const char* parameter, double value, const RowUnit& unit, bool si,
                    bool bold = false) {
  const double shown =
      si ? UnitConverter::ConvertUnits(unit.usConvert, unit.siConvert, value) : value;
  return {parameter, TextHelpers::FixedToText(shown, kDecimals), si ? unit.si : unit.us, bold};
}

EResultRow RatioRow(const char* parameter, double value) {
  return {parameter, TextHelpers::FixedToText(value, kDecimals), "", false};
}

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
    rows.push_back(RatioRow("Eo'", curb.GetInletEo()));
  }
  rows.push_back(ValueRow("Intercepted Flow", curb.GetInterceptedFlow(), kFlow, si));
  rows.push_back(ValueRow("Bypass Flow", curb.GetBypassFlow(), kFlow, si));
  rows.push_back(ValueRow("Approach Velocity", curb.GetVelocity(), kVelocity, si, warning));
  if (HasGrate(curb.GetInletType())) {
    rows.push_back(
        ValueRow("Splash-over Velocity", curb.GetSplashOverVelocity(), kVelocity, si, warning));
  }
  rows.push_back(RatioRow("Efficiency", curb.GetEfficiency()));
  if (warning) {
    rows.push_back(
        {"The approach velocity is greater than the splash over velocity!  Please "
         "consider a longer grate or a different configuration.",
         "", "", true});
  }
  return rows;
}

std::vector<EResultRow> SagRows(const ECurbCalcs& curb, bool si) {
  return {
      ValueRow("Perimeter", curb.GetPerimeter(), kLength, si),
      ValueRow("Effective Perimeter", curb.GetEffPerimeter(), kLength, si),
      ValueRow("Area", curb.GetOpeningArea(), kArea, si),
      ValueRow("Effective Area", curb.GetEffOpeningArea(), kArea, si),
      ValueRow(SagDepthLabel(curb).c_str(), curb.GetComputedGrateDepth(), kLength, si),
      ValueRow("Computed Width of Spread at Sag", curb.GetSagSpreadWidth(), kLength, si),
      {"Flow type", curb.GetSagFlowType() == kOrificeFlow ? "Orifice Flow" : "Weir Flow", "",
       false},
      RatioRow("Efficiency", curb.GetEfficiency()),
  };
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

bool HasSplashOverWarning(const ECurbCalcs& curb) {
  return curb.GetLocation() != kInSag && HasGrate(curb.GetInletType()) &&
         !(curb.GetVelocity() < curb.GetSplashOverVelocity());
}

std::vector<EResultRow> CurbResultRows(const ECurbCalcs& curb, bool si) {
  return curb.GetLocation() == kInSag ? SagRows(curb, si) : OnGradeRows(curb, si);
}

}  // namespace CurbCalcs

#include "calcs/scour/LongTermPage.h"

#include "calcs/scour/ScourPageFields.h"
#include "calcs/scour/ScourRanges.h"
#include "core/UnitConverter.h"

namespace BridgeScour {
namespace {

using LongTerm = EBSClongTerm;
using Field = EScourField<LongTerm>;

constexpr Field kVelocity = WithRange(
    Field{"Average Channel Velocity", &LongTerm::m_v, "ft/s", "m/s"}, ScourRanges::kVelocity);
constexpr Field kRadius =
    WithRange(Field{"Depth or Hydraulic Radius", &LongTerm::m_r, "ft", "m"}, ScourRanges::kDepth);
constexpr Field kShields{"Shield's Parameter", &LongTerm::m_shields, "", ""};
constexpr Field kUnitWeightWater =
    WithRange(Field{"Unit Weight of Water", &LongTerm::m_gammaW, "lb/ft^3", "kN/m^3"},
              ScourRanges::kWaterUnitWeight);
constexpr Field kD84 =
    WithRange(Field{"D84", &LongTerm::m_d84, "ft", "mm"}, ScourRanges::kGrainSize);
constexpr Field kManningsN{"Manning's n Value", &LongTerm::m_n, "", ""};
constexpr Field kUnitWeightSediment =
    WithRange(Field{"Unit Weight of Sediment", &LongTerm::m_gammaS, "lb/ft^3", "kN/m^3"},
              ScourRanges::kSedimentUnitWeight);
constexpr Field kUnitDischarge =
    WithRange(Field{"Discharge Per Unit Width", &LongTerm::m_q, "cfs/ft", "cms/m"},
              ScourRanges::kUnitDischarge);
constexpr Field kPercentCoarser{"Percent of Bed Material Coarser than Critical Bed Material Size",
                                &LongTerm::m_percentCoarser, "%", "%"};
constexpr Field kD50 =
    WithRange(Field{"D50", &LongTerm::m_d50, "ft", "mm"}, ScourRanges::kGrainSize);
constexpr Field kD90{"D90", &LongTerm::m_d90, "ft", "mm"};
constexpr Field kSlope{"Current Slope", &LongTerm::m_s0, "ft/ft", "m/m"};
constexpr Field kDistance{"Distance Upstream of Base Level Control", &LongTerm::m_distance, "ft",
                          "m"};
constexpr Field kSupplyCurrent{"Current Sediment Supply", &LongTerm::m_supplyCurrent, "cfs", "cms"};
constexpr Field kSupplyFuture{"Future Sediment Supply", &LongTerm::m_supplyFuture, "cfs", "cms"};
constexpr Field kDepth =
    WithRange(Field{"Average Channel Depth", &LongTerm::m_y, "ft", "m"}, ScourRanges::kDepth);
constexpr Field kTransportCapacity{"Sediment Transport Capacity Per Unit Width (qs)",
                                   &LongTerm::m_qs, "cfs/ft", "cms/m"};

// The cards whose values have a range.
constexpr EScourRangedCard<LongTerm> kRangedCards[] = {{"AVERAGECHANNELVELOCITY", &kVelocity},
                                                       {"HYDRAULICRADIUS", &kRadius},
                                                       {"UNITWEIGHTWATER", &kUnitWeightWater},
                                                       {"D84", &kD84},
                                                       {"UNITWEIGHTSEDIMENT", &kUnitWeightSediment},
                                                       {"DISCHARGEUNITWIDTH", &kUnitDischarge},
                                                       {"D50", &kD50},
                                                       {"AVERAGECHANNELDEPTH", &kDepth}};

constexpr Field kFields[] = {kVelocity,
                             kRadius,
                             kShields,
                             kUnitWeightWater,
                             kD84,
                             kManningsN,
                             kUnitWeightSediment,
                             kUnitDischarge,
                             kPercentCoarser,
                             kD50,
                             kD90,
                             kSlope,
                             kDistance,
                             kSupplyCurrent,
                             kSupplyFuture,
                             kDepth,
                             kTransportCapacity};

constexpr const char* kSlopeEquation = "Slope Equation";
constexpr const char* kArmorFactor = "Armor Thickness Factor";
constexpr EScourChoiceField<LongTerm> kChoices[] = {
    {kSlopeEquation, &LongTerm::m_slopeEquation, 0},
    {kArmorFactor, &LongTerm::m_armorFactor, 1},
};

constexpr const char* kCoarseBed = "Coarse Bed Material";
constexpr const char* kDefineTransportCapacity =
    "Define Sediment Transport Capacity Per Unit Width (qs)";
constexpr EScourSwitch<LongTerm> kSwitches[] = {
    {kCoarseBed, &LongTerm::m_coarseBed},
    {kDefineTransportCapacity, &LongTerm::m_userDefinedQs},
};

constexpr std::array<int, 4> kSlopeColumnWidths = {250, 250, 50, 100};
constexpr std::array<int, 4> kArmoringColumnWidths = {300, 140, 50, 175};

constexpr const char* kMorePending = "More Results Pending Further Input";

// Which parts of the component run: armoring (method 0 or 2), the equilibrium slope
// (method 1 or 2), and the slope equation.
struct Methods {
  explicit Methods(const LongTerm& c)
      : armoring(c.m_methodIndex == 0 || c.m_methodIndex == 2),
        slope(c.m_methodIndex == 1 || c.m_methodIndex == 2),
        equation(c.m_slopeEquation) {}
  bool armoring;
  bool slope;
  int equation;
};

void AddInputs(EScourPageRows& rows, const LongTerm& c, const Methods& run) {
  const int s = run.equation;
  rows.Section(kInputParameters);
  if (run.slope) {
    rows.Choice(
        kSlopeEquation,
        {"No Sediment Supply, Shields’ Criterion", "No Sediment Supply, Meyer-Peter, Muller",
         "Sediment Transport = Sediment Supply", "Reduced Sediment Supply"},
        s,
        s == 0 ? "The methods require different input variables"
               : "This method is for sand-bed channels only");
  }
  if (run.slope && s == 2) {
    AddInputRow(rows, kVelocity, c, 2);
    AddInputRow(rows, kDepth, c, 2);
    rows.Check(kDefineTransportCapacity, c.m_userDefinedQs);
    if (c.m_userDefinedQs) {
      AddInputRow(rows, kTransportCapacity, c, 6);
    }
  }
  if (run.slope && s == 3) {
    AddInputRow(rows, kSupplyCurrent, c, 4);
    AddInputRow(rows, kSupplyFuture, c, 4);
  }
  if ((run.slope && s == 1) || s == 2 || s == 3) {
    AddInputRow(rows, kD50, c, rows.SizeDecimals());
  }
  if (run.slope && (s == 0 || s == 1)) {
    AddInputRow(rows, kD90, c, rows.SizeDecimals());
  }
  if (run.armoring || (s != 2 && s != 3)) {
    AddInputRow(rows, kShields, c, 4);
  }
  if (run.armoring || (s != 0 && s != 2)) {
    AddInputRow(rows, kRadius, c, 2);
  }
  if (run.armoring) {
    AddInputRow(rows, kVelocity, c, 2);
  }
  // Shields' slope equation weighs the sediment against the water too.
  if (run.armoring || (run.slope && s == 0)) {
    AddInputRow(rows, kUnitWeightWater, c, 2);
    AddInputRow(rows, kUnitWeightSediment, c, 2);
  }
  if (run.armoring) {
    rows.Check(kCoarseBed, c.m_coarseBed);
    if (c.m_coarseBed) {
      AddInputRow(rows, kD84, c, rows.SizeDecimals());
    }
  }
  if ((run.slope && s != 3) || (c.m_methodIndex == 0 && !c.m_coarseBed)) {
    AddInputRow(rows, kManningsN, c, 4);
  }
  if (run.armoring) {
    rows.Choice(kArmorFactor, {"1.0", "2.0", "3.0"}, c.m_armorFactor - 1,
                "Armor Thickness = Factor * Dc");
  }
  if (run.slope && s >= 0 && s <= 2) {
    AddInputRow(rows, kUnitDischarge, c, 2);
  }
  if (run.slope) {
    AddInputRow(rows, kSlope, c, 4);
    AddInputRow(rows, kDistance, c, 2);
  }
  // After every input, so that it moves none as it appears.
  for (const std::string& warning : LongTermD50Warnings(c)) {
    rows.Warning(warning);
  }
}

// The input rows alone, as the methods chosen lay them out.
EScourPage InputRows(const LongTerm& c) {
  EScourPageRows rows(false);
  AddInputs(rows, c, Methods(c));
  return std::move(rows).Page(kArmoringColumnWidths);
}

void AddArmoringResults(EScourPageRows& rows, const LongTerm& c, bool all) {
  rows.Section(all ? "Results of Armoring" : "Results");
  rows.Result("Boundary Shear Stress", c.m_tau, "lb/ft2", "Pa", 4);
  rows.Result("Critical Bed Material Size", c.GetD50CriticalForMovement(), "ft", "m", 4);
  AddInputRow(rows, kPercentCoarser, c, 2);
  if (c.m_percentCoarser > 0.0) {
    rows.Result("Depth of Degradation until Armor is Expected to Develop",
                c.GetArmoringDegradation(), "ft", "m", 2);
    rows.Result("Armor Thickness", c.GetArmorThickness(), "ft", "m", 2);
  } else {
    rows.Section(kMorePending);
  }
}

void AddSlopeResults(EScourPageRows& rows, const LongTerm& c, bool all) {
  const int s = c.m_slopeEquation;
  rows.Section(all ? "Results of Slope" : "Results");
  if (s == 2 || s == 3) {
    rows.Result("Coefficient A", c.m_a, "", "", 6);
    rows.Result("Coefficient B", c.m_b, "", "", 6);
    rows.Result("Coefficient C", c.m_c, "", "", 6);
  }
  if (s == 2 && !c.m_userDefinedQs) {
    rows.Result("Sediment Transport Capacity Per Unit Width", c.m_qs, "cfs/ft", "cms/m", 6);
  }
  rows.Result("Equilibrium Slope", c.GetSlopeStable(), "ft/ft", "m/m", 6);
  if (c.m_s0 > 0.0 && c.m_distance > 0.0) {
    rows.Result("Ultimate Degradation Amount", c.GetSlopeDegradation(), "ft", "m", 2);
  } else {
    rows.Section(kMorePending);
  }
}

// Every value that the armoring or the slope equation needs is above 0.
bool ArmoringInputGiven(const LongTerm& c) {
  return c.m_shields > 0.0 && c.m_gammaW > 0.0 && c.m_gammaS > 0.0 && c.m_r > 0.0 &&
         (c.m_coarseBed ? c.m_d84 > 0.0 : c.m_n > 0.0);
}

bool SlopeInputGiven(const LongTerm& c) {
  switch (c.m_slopeEquation) {
    case 0:
      return c.m_d90 > 0.0 && c.m_shields > 0.0 && c.m_gammaW > 0.0 && c.m_gammaS > 0.0 &&
             c.m_n > 0.0 && c.m_q > 0.0;
    case 1:
      return c.m_d50 > 0.0 && c.m_d90 > 0.0 && c.m_n > 0.0 && c.m_q > 0.0;
    case 2:
      return c.m_v > 0.0 && c.m_y > 0.0 && c.m_q > 0.0 && c.m_n > 0.0 && c.m_d50 > 0.0 &&
             (!c.m_userDefinedQs || c.m_qs > 0.0);
    case 3:
      return c.m_supplyFuture > 0.0 && c.m_supplyCurrent > 0.0 && c.m_d50 > 0.0;
    default:
      return false;
  }
}

}  // namespace

std::string LongTermInputRefusal(const EBSClongTerm& longTerm) {
  const Methods run(longTerm);
  if ((!run.armoring && !run.slope) || longTerm.CheckInput() ||
      (run.armoring && !ArmoringInputGiven(longTerm)) ||
      (run.slope && !SlopeInputGiven(longTerm))) {
    return {};
  }
  const int s = run.equation;
  if ((run.armoring || (run.slope && s == 0)) && longTerm.m_gammaS <= longTerm.m_gammaW) {
    return "Warning: the unit weight of sediment must be greater than the unit weight of water";
  }
  if (run.armoring && longTerm.m_coarseBed && 12.27 * longTerm.m_r <= 3.5 * longTerm.m_d84) {
    return "Warning: for a coarse bed, 12.27 times the depth or hydraulic radius must be greater "
           "than 3.5 times D84";
  }
  if (run.slope && (s == 2 || s == 3) &&
      UnitConverter::ConvertUnits("ft", "mm", longTerm.m_d50) <= 0.07) {
    return "Warning: this slope equation needs a D50 greater than 0.07 mm";
  }
  return {};
}

EScourPage LongTermPageRows(EBSClongTerm& longTerm, bool si) {
  longTerm.Compute();
  const LongTerm& c = longTerm;
  const Methods run(c);
  const bool all = c.m_methodIndex == 2;

  EScourPageRows rows(si);
  AddInputs(rows, c, run);
  const std::string outOfRange = LongTermRangeProblem(c, si);
  if (!outOfRange.empty()) {
    rows.Warning(outOfRange);
  } else if (c.CheckInput()) {
    if (run.armoring) {
      AddArmoringResults(rows, c, all);
    }
    if (run.slope) {
      AddSlopeResults(rows, c, all);
    }
  } else {
    const std::string refusal = LongTermInputRefusal(c);
    if (refusal.empty()) {
      rows.Section(kResultsPending);
    } else {
      rows.Warning(refusal);
    }
  }
  return std::move(rows).Page(run.slope ? kSlopeColumnWidths : kArmoringColumnWidths);
}

std::string LongTermRangeProblem(const EBSClongTerm& longTerm, bool si) {
  return RangedCardsProblem(kRangedCards, longTerm, InputRows(longTerm), si);
}

void NoteLongTermOutOfRange(const EBSClongTerm& longTerm) {
  NoteRangedCards(kRangedCards, longTerm, InputRows(longTerm));
}

bool EditLongTermPage(EBSClongTerm& longTerm, const std::string& label, const double* number,
                      long option, bool si) {
  return StoreChoiceEdit(kChoices, longTerm, label, option) ||
         StoreFieldEdit(kFields, longTerm, label, number, si);
}

bool ToggleLongTermPage(EBSClongTerm& longTerm, const std::string& label) {
  return ToggleSwitch(kSwitches, longTerm, label);
}

std::vector<std::string> LongTermD50Warnings(const EBSClongTerm& longTerm) {
  if (longTerm.m_slopeEquation == 2 &&
      longTerm.m_d50 > UnitConverter::ConvertUnits("mm", "ft", 2.0)) {
    return {"This method is for sand-bed channels only; The D50 specified is too large"};
  }
  return {};
}

}  // namespace BridgeScour

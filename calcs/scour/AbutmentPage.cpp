#include "calcs/scour/AbutmentPage.h"

#include "calcs/scour/ScourPageFields.h"
#include "calcs/scour/ScourRanges.h"

namespace BridgeScour {
namespace {

using Abutment = EBSCAbutment;
using Field = EScourField<Abutment>;

constexpr Field kAngle{"Angle of Embankment to Flow",
                       &Abutment::m_theta,
                       "degrees",
                       "degrees",
                       0.0,
                       180.0,
                       "Angle of Embankment to Flow must be greater than 0 and less than 180 "
                       "degrees."};
constexpr Field kEmbankmentLength{"Centerline Length of Embankment", &Abutment::m_lc, "ft", "m"};
constexpr Field kObstructedLength{"Length of Active Flow Obstructed By Embankment",
                                  &Abutment::m_lPrime, "ft", "m"};
constexpr Field kObstructedFlow = WithRange(
    Field{"Flow Obstructed by Abutment and Approach Embankment", &Abutment::m_qe, "cfs", "cms"},
    ScourRanges::kFlow);
constexpr Field kObstructedArea{"Flow Area Obstructed by Embankment", &Abutment::m_ae, "ft^2",
                                "m^2"};
constexpr Field kToeVelocity =
    WithRange(Field{"Velocity at Toe of Abutment", &Abutment::m_velocityToe, "ft/s", "m/s"},
              ScourRanges::kVelocity);
constexpr Field kToeDepth = WithRange(
    Field{"Depth of Flow at Abutment Toe", &Abutment::m_depthToe, "ft", "m"}, ScourRanges::kDepth);
constexpr Field kFloodplainWidth =
    WithRange(Field{"Width of Flood Plain", &Abutment::m_bf, "ft", "m"}, ScourRanges::kWidth);
// q1 is named after the scour condition once L and Bf are known.
constexpr Field kUnitDischargeUpstream =
    WithRange(Field{"Unit Discharge, Upstream (q1)", &Abutment::m_q1, "cfs/ft", "cms/m"},
              ScourRanges::kUnitDischarge);
constexpr Field kUnitDischargeMainChannel = WithRange(
    Field{"Unit Discharge, Upstream in Main Channel (q1)", &Abutment::m_q1, "cfs/ft", "cms/m"},
    ScourRanges::kUnitDischarge);
constexpr Field kUnitDischargeOverbank =
    WithRange(Field{"Unit Discharge, Upstream in Active, Approach Overbank Area (q1)",
                    &Abutment::m_q1, "cfs/ft", "cms/m"},
              ScourRanges::kUnitDischarge);
constexpr Field kUnitDischargeConstricted =
    WithRange(Field{"Unit Discharge in Constricted Area (q2)", &Abutment::m_q2, "cfs/ft", "cms/m"},
              ScourRanges::kUnitDischarge);
constexpr Field kD50 = WithRange(Field{.label = "D50",
                                       .member = &Abutment::m_d50,
                                       .usUnits = "ft",
                                       .siUnits = "mm",
                                       .minimum = [](const Abutment& c) { return c.m_d50Min; }},
                                 ScourRanges::kGrainSize);
constexpr Field kUpstreamDepth =
    WithRange(Field{"Upstream Flow Depth", &Abutment::m_y1, "ft", "m"}, ScourRanges::kDepth);
constexpr Field kCriticalShear{"Critical Shear Stress of Floodplain Material", &Abutment::m_tauC,
                               "lb/ft^2", "Pa"};
constexpr Field kUnitWeightWater =
    WithRange(Field{"Unit Weight of Water", &Abutment::m_gammaW, "lb/ft^3", "kN/m^3"},
              ScourRanges::kWaterUnitWeight);
constexpr Field kManningsN{"Manning's n", &Abutment::m_n, "", ""};
constexpr Field kDepthPrior =
    WithRange(Field{"Flow Depth prior to Scour", &Abutment::m_y0, "ft", "m"}, ScourRanges::kDepth);

constexpr Field kFields[] = {kAngle,
                             kEmbankmentLength,
                             kObstructedLength,
                             kObstructedFlow,
                             kObstructedArea,
                             kToeVelocity,
                             kToeDepth,
                             kFloodplainWidth,
                             kUnitDischargeUpstream,
                             kUnitDischargeMainChannel,
                             kUnitDischargeOverbank,
                             kUnitDischargeConstricted,
                             kD50,
                             kUpstreamDepth,
                             kCriticalShear,
                             kUnitWeightWater,
                             kManningsN,
                             kDepthPrior};

constexpr const char* kAbutmentType = "Abutment Type";
constexpr EScourChoiceField<Abutment> kChoices[] = {{kAbutmentType, &Abutment::m_abutmentType}};
constexpr EScourSwitch<Abutment> kSwitches[] = {
    {"Define Shear Stress of floodplain", &Abutment::m_defineShear}};

// The cards whose values have a range, with the rows that edit them.
constexpr EScourRangedCard<Abutment> kRangedCards[] = {
    {"FLOWOBSTRUCTED", &kObstructedFlow},
    {"VTIPABUT", &kToeVelocity},
    {"FLOWDEPTHATABUT", &kToeDepth},
    {"FLOODPLAINWIDTH", &kFloodplainWidth},
    {"UNITDISCHARGEUP", &kUnitDischargeUpstream},
    {"UNITDISCHARGEUP", &kUnitDischargeMainChannel},
    {"UNITDISCHARGEUP", &kUnitDischargeOverbank},
    {"UNITDISCHARGECON", &kUnitDischargeConstricted},
    {"D50", &kD50},
    {"UPSTREAMFLOWDEPTH", &kUpstreamDepth},
    {"UNITEWEIGHTWATER", &kUnitWeightWater},
    {"FLOWDEPTHPRIOR", &kDepthPrior}};

constexpr std::array<int, 4> kColumnWidths = {300, 140, 50, 175};

// A size given below this (ft) counts as not given.
constexpr double kGivenSize = 1e-7;

const Field& UnitDischargeUpstreamField(const Abutment& a) {
  if (a.GetLengthOfEmbankmentProjectedNormalToFlow() < 0.0 || a.m_bf < 0.0) {
    return kUnitDischargeUpstream;
  }
  return a.m_conditionA ? kUnitDischargeMainChannel : kUnitDischargeOverbank;
}

// The methods that run: one, or all three under "All Methods".
bool RunsFroehlich(const Abutment& a) {
  return a.m_methodIndex == 0 || a.m_methodIndex == 3;
}
bool RunsHire(const Abutment& a) {
  return a.m_methodIndex == 1 || a.m_methodIndex == 3;
}
bool RunsNchrp(const Abutment& a) {
  return a.m_methodIndex == 2 || a.m_methodIndex == 3;
}

void AddInputs(EScourPageRows& rows, const Abutment& a) {
  const bool froehlich = RunsFroehlich(a);
  const bool hire = RunsHire(a);
  const bool nchrp = RunsNchrp(a);
  rows.Section(kInputParameters);
  rows.Choice(kAbutmentType,
              {"Vertical-wall abutment", "Vertical-wall abutment with wing walls",
               "Spill-through abutment"},
              a.m_abutmentType, "");
  AddInputRow(rows, kAngle, a, 2,
              "0º is downstream, 90º is perpendicular to flow, 180º is upstream");
  AddInputRow(rows, kEmbankmentLength, a, 2);
  if (froehlich) {
    AddInputRow(rows, kObstructedLength, a, 2);
    AddInputRow(rows, kObstructedFlow, a, 2);
    AddInputRow(rows, kObstructedArea, a, 2);
  }
  if (hire) {
    AddInputRow(rows, kToeVelocity, a, 2);
    AddInputRow(rows, kToeDepth, a, 2);
  }
  if (nchrp) {
    AddInputRow(rows, kFloodplainWidth, a, 2, "projected normal to flow");
    AddInputRow(rows, UnitDischargeUpstreamField(a), a, 2);
    AddInputRow(rows, kUnitDischargeConstricted, a, 2);
    AddInputRow(rows, kD50, a, rows.SizeDecimals(), AbutmentD50RangeText(a, rows.IsSI()));
    AddInputRow(rows, kUpstreamDepth, a, 2);
    rows.Check(kSwitches[0].label, a.m_defineShear);
    if (a.m_defineShear) {
      AddInputRow(rows, kCriticalShear, a, 2);
      AddInputRow(rows, kUnitWeightWater, a, 2);
      AddInputRow(rows, kManningsN, a, 3);
    }
    AddInputRow(rows, kDepthPrior, a, 2);
  }
}

// The input rows alone, as the method chosen lays them out.
EScourPage InputRows(const Abutment& a) {
  EScourPageRows rows(false);
  AddInputs(rows, a);
  return std::move(rows).Page(kColumnWidths);
}

// The rows that appear as the inputs become complete come after every input, so that
// none moves an input row.
void AddInputNotes(EScourPageRows& rows, Abutment& abutment, bool nchrp) {
  const Abutment& a = abutment;
  if (a.m_theta > 0.0 && a.m_lc > 0.0) {
    rows.Result("Projected Length of Embankment", abutment.ComputeProjectedLength(), "ft", "m", 2,
                "projected normal to flow");
  }
  if (nchrp) {
    for (const std::string& warning : AbutmentD50Warnings(a)) {
      rows.Warning(warning);
    }
  }
  for (const std::string& warning : AbutmentMethodWarnings(a)) {
    rows.Warning(warning);
  }
}

void AddFroehlichResults(EScourPageRows& rows, const Abutment& a, bool all) {
  rows.Section("Results");
  rows.Result("Average Depth of Flow on the Floodplain", a.m_ya, "ft", "m", 2);
  rows.Result("Average Velocity", a.GetVe(), "ft/s", "m/s", 2, "determined in approach flow (Q/A)");
  rows.Result(std::string("Froude Number") + (all ? "(Froehlich's method)" : ""),
              a.GetFroudeNumberOfApproachFlow(), "", "", 2, "determined of approach flow");
  rows.Result(std::string("Length to Depth Ratio") + (all ? " for use in Froehlich's method" : ""),
              a.GetLengthDepthRatioFroehlich(), "", "", 2, kFroehlichRatioNote);
}

void AddHireResults(EScourPageRows& rows, const Abutment& a, bool all) {
  if (!all) {
    rows.Section("Results");
  }
  rows.Result(std::string("Froude Number") + (all ? "(the HIRE method)" : ""),
              a.GetFroudeNumberAtAbutment(), "", "", 2, "determined at Abutment Tip");
  rows.Result(std::string("Length to Depth Ratio") + (all ? " for use in the HIRE method" : ""),
              a.GetLengthDepthRatioHIRE(), "", "", 2, kHireRatioNote);
}

void AddNchrpResults(EScourPageRows& rows, const Abutment& a, bool all) {
  if (!all) {
    rows.Section("Results");
  }
  rows.Result("q2 / q1", a.m_q2OverQ1, "", "", 2);
  rows.Result("Average Velocity Upstream", a.m_contraction.GetVelocityAverageUpstream(), "ft/s",
              "m/s", 2);
  rows.Result(
      "Critical Velocity above which Bed Material of Size D and Smaller will be Transported",
      a.m_contraction.GetVelocityCriticalForSedimentTransport(), "ft/s", "m/s", 2);
  rows.Text("Scour Condition", a.m_contraction.IsClearWater() ? "Clear Water" : "Live Bed");
  rows.Result("Embankment Length/Floodplain Width Ratio",
              a.GetEmbankmentLengthFloodPlainWidthRatio(), "", "", 2);
  rows.Text("Scour Condition", a.m_conditionA ? "a (Main Channel)" : "b (overbank)");
  rows.Result("Amplification Factor", a.GetAmplificationFactor(), "", "", 2);
  rows.Result("Flow depth including contraction scour", a.GetFlowDepthIncludingScour(), "ft", "m",
              2);
  rows.Result("Maximum Flow Depth including Abutment Scour", a.GetMaxFlowDepthFromAbutScour(), "ft",
              "m", 2);
}

}  // namespace

EScourPage AbutmentPageRows(EBSCAbutment& abutment, bool si) {
  abutment.Compute();
  const bool all = abutment.m_methodIndex == 3;
  const bool froehlich = RunsFroehlich(abutment);
  const bool hire = RunsHire(abutment);
  const bool nchrp = RunsNchrp(abutment);
  const std::string outOfRange = AbutmentRangeProblem(abutment, si);
  const bool complete = abutment.CheckInput() && outOfRange.empty();
  const Abutment& a = abutment;

  EScourPageRows rows(si);
  AddInputs(rows, abutment);
  AddInputNotes(rows, abutment, nchrp);
  if (complete) {
    if (froehlich) {
      AddFroehlichResults(rows, a, all);
    }
    if (hire) {
      AddHireResults(rows, a, all);
    }
    if (nchrp) {
      AddNchrpResults(rows, a, all);
    }
    if (froehlich) {
      rows.Result(
          std::string("Scour Hole Depth") + (all ? " determined by Froehlich's method" : ""),
          a.GetScourDepthFroehlich(), "ft", "m", 2);
    }
    if (hire) {
      rows.Result(std::string("Scour Hole Depth") + (all ? " determined by the HIRE method" : ""),
                  a.GetScourDepthHIRE(), "ft", "m", 2);
    }
    if (nchrp) {
      rows.Result(std::string("Scour Hole Depth") + (all ? " determined by the NCHRP method" : ""),
                  a.GetScourDepthNCHRP(), "ft", "m", 2, kZeroScourNote);
    }
  } else if (!outOfRange.empty()) {
    rows.Warning(outOfRange);
  } else if (froehlich || hire || nchrp) {
    rows.Section(kResultsPending);
  }
  return std::move(rows).Page(kColumnWidths);
}

bool EditAbutmentPage(EBSCAbutment& abutment, const std::string& label, const double* number,
                      long option, bool si) {
  return StoreChoiceEdit(kChoices, abutment, label, option) ||
         StoreFieldEdit(kFields, abutment, label, number, si);
}

bool ToggleAbutmentPage(EBSCAbutment& abutment, const std::string& label) {
  return ToggleSwitch(kSwitches, abutment, label);
}

std::string AbutmentRangeProblem(const EBSCAbutment& abutment, bool si) {
  return RangedCardsProblem(kRangedCards, abutment, InputRows(abutment), si);
}

void NoteAbutmentOutOfRange(const EBSCAbutment& abutment) {
  NoteRangedCards(kRangedCards, abutment, InputRows(abutment));
}

std::string AbutmentUnitDischargeUpstreamLabel(const EBSCAbutment& abutment) {
  return UnitDischargeUpstreamField(abutment).label;
}

std::string AbutmentD50RangeText(const EBSCAbutment& abutment, bool si) {
  return D50RangeText(abutment.m_d50Min, si, 4);
}

std::vector<std::string> AbutmentMethodWarnings(const EBSCAbutment& abutment) {
  std::vector<std::string> warnings;
  if (abutment.SuggestsFroehlich()) {
    warnings.emplace_back(
        "Warning: the length/depth ratio suggests Froehlich's method will give more accurate "
        "results");
  }
  if (abutment.SuggestsHIRE()) {
    warnings.emplace_back(
        "Warning: the length/depth ratio suggests the HIRE method will give more accurate "
        "results");
  }
  return warnings;
}

std::vector<std::string> AbutmentD50Warnings(const EBSCAbutment& abutment) {
  if (abutment.m_d50 > kGivenSize && abutment.m_d50 < abutment.m_d50Min) {
    return {kD50BelowLimits};
  }
  return {};
}

}  // namespace BridgeScour

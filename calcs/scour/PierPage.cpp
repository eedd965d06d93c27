#include "calcs/scour/PierPage.h"

#include "calcs/scour/ScourPageFields.h"
#include "calcs/scour/ScourRanges.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"

namespace BridgeScour {
namespace {

using Pier = EBSCPier;
using Field = EScourField<Pier>;

// A value the pier needs above 0.
constexpr Field Positive(const char* label, double Pier::*member, const char* usUnits,
                         const char* siUnits) {
  return {label, member, usUnits, siUnits, 0.0};
}

// A value the pier needs above 0 that has a physical range.
constexpr Field PositiveIn(const char* label, double Pier::*member, const char* usUnits,
                           const char* siUnits, const ValueRanges::ValueRange& range) {
  Field field = Positive(label, member, usUnits, siUnits);
  field.range = &range;
  return field;
}

// The complex pier method's own rows.
constexpr Field kFrontDistance = Positive(
    "  Distance between Front Edge of Pile Cap or Footing and Pier", &Pier::m_f, "ft", "m");
constexpr Field kStemWidth =
    PositiveIn("  Pier Width", &Pier::m_width, "ft", "m", ScourRanges::kPierWidth);
constexpr Field kStemLength =
    PositiveIn("  Pier Length", &Pier::m_length, "ft", "m", ScourRanges::kPierLength);
constexpr Field kCapHeight{"  Height of the Pile Cap Above the Bed before Scour", &Pier::m_h0, "ft",
                           "m"};
constexpr Field kCapThickness = Positive("  Thickness of Pile Cap", &Pier::m_t, "ft", "m");
constexpr Field kCapWidth =
    WithRange(Positive("  Pile Cap Width", &Pier::m_bpc, "ft", "m"), ScourRanges::kWidth);
constexpr Field kPileWidth = WithRange(
    Positive("  Individual Pile Width", &Pier::m_pileWidth, "ft", "m"), ScourRanges::kWidth);
constexpr Field kPileSpacing =
    Positive("  Spacing between Columns of Piles", &Pier::m_s, "ft", "m");
constexpr Field kBedD50 =
    WithRange(Positive("  D50", &Pier::m_d50, "ft", "mm"), ScourRanges::kGrainSize);
constexpr Field kBedD84 =
    WithRange(Positive("  D84", &Pier::m_d84, "ft", "mm"), ScourRanges::kGrainSize);
// The rows of every method.
constexpr Field kDepth =
    PositiveIn("Depth Upstream of Pier", &Pier::m_y1, "ft", "m", ScourRanges::kPierApproachDepth);
constexpr Field kVelocity = PositiveIn("Velocity Upstream of Pier", &Pier::m_v1, "ft/s", "m/s",
                                       ScourRanges::kPierApproachVelocity);
constexpr Field kWidth =
    PositiveIn("Width of Pier", &Pier::m_width, "ft", "m", ScourRanges::kPierWidth);
constexpr Field kLength =
    PositiveIn("Length of Pier", &Pier::m_length, "ft", "m", ScourRanges::kPierLength);
constexpr Field kSpacing = Positive("Spacing between Columns of Piers", &Pier::m_s, "ft", "m");
constexpr Field kAngle{.label = "Angle of Attack",
                       .member = &Pier::m_theta,
                       .usUnits = "Degrees",
                       .siUnits = "Degrees",
                       .low = 0.0,
                       .lowIncluded = true,
                       .range = &ScourRanges::kAngleOfAttack};
constexpr Field kD50 = WithRange(Field{.label = "D50",
                                       .member = &Pier::m_d50,
                                       .usUnits = "ft",
                                       .siUnits = "mm",
                                       .low = 0.0,
                                       .minimum = [](const Pier& p) { return p.GetMinD50(); },
                                       .maximum = [](const Pier& p) { return p.GetMaxD50(); }},
                                 ScourRanges::kGrainSize);

constexpr Field kFields[] = {kFrontDistance, kStemWidth, kStemLength,  kCapHeight, kCapThickness,
                             kCapWidth,      kPileWidth, kPileSpacing, kBedD50,    kBedD84,
                             kDepth,         kVelocity,  kWidth,       kLength,    kSpacing,
                             kAngle,         kD50};

// The ranged rows the pier's own check leaves (it holds the approach, the width and the
// angle whatever the method shows).
constexpr EScourRangedCard<Pier> kRangedCards[] = {{"PIERLENGTH", &kStemLength},
                                                   {"PIERLENGTH", &kLength},
                                                   {"PILECAPWIDTH", &kCapWidth},
                                                   {"PILEWIDTH", &kPileWidth},
                                                   {"D50", &kBedD50},
                                                   {"D50", &kD50},
                                                   {"D84", &kBedD84}};

constexpr const char* kPileRows = "  Number of Rows of Piles";
constexpr const char* kPileColumns = "  Number of Columns of Piles";
constexpr const char* kColumns = "Number of Columns";
constexpr EScourCountField<Pier> kCounts[] = {
    {kPileRows, &Pier::m_rows}, {kPileColumns, &Pier::m_columns}, {kColumns, &Pier::m_columns}};

constexpr const char* kPierShape = "Pier Shape";
constexpr const char* kBedCondition = "Bed Condition";
constexpr const char* kBedMaterial = "Bed Material";
constexpr EScourChoiceField<Pier> kChoices[] = {{kPierShape, &Pier::m_noseShape},
                                                {kBedCondition, &Pier::m_bedCondition},
                                                {kBedMaterial, &Pier::m_bedMaterial}};

constexpr const char* kStaggered = "  Rows are Staggered";
constexpr EScourSwitch<Pier> kSwitches[] = {{kStaggered, &Pier::m_staggered}};

constexpr std::array<int, 4> kColumnWidths = {310, 140, 50, 150};

// A size given below this (ft) counts as not given.
constexpr double kGivenSize = 1e-7;

void AddShapeAndBed(EScourPageRows& rows, const Pier& p, bool si) {
  rows.Choice(kPierShape, p.GetNoseShapeNames(), p.m_noseShape, "");
  rows.Choice(kBedCondition, p.GetBedConditionNames(), p.m_bedCondition,
              DuneHeightNote(p.m_bedCondition, si));
}

void AddComplexInputs(EScourPageRows& rows, Pier& pier) {
  const Pier& p = pier;
  const bool inBed = IsPileCapInBed(p);
  AddShapeAndBed(rows, p, rows.IsSI());
  AddInputRow(rows, kAngle, p, 2);
  AddInputRow(rows, kDepth, p, 2);
  AddInputRow(rows, kVelocity, p, 2);
  rows.Subsection("Pier Parameters");
  AddInputRow(rows, kFrontDistance, p, 2);
  AddInputRow(rows, kStemWidth, p, 2);
  AddInputRow(rows, kStemLength, p, 2);
  rows.Subsection("Pile cap (Footing) Parameters");
  AddInputRow(rows, kCapHeight, p, 2, "Negative when pile cap (footing) is not exposed (Case 2)");
  AddInputRow(rows, kCapThickness, p, 2, "vertical size");
  AddInputRow(rows, kCapWidth, p, 2, "horizontal size");
  if (!inBed) {
    rows.Subsection("Pile Group Parameters");
    AddInputRow(rows, kPileWidth, p, 2);
    AddInputRow(rows, kPileSpacing, p, 2, "Pile center to pile center");
    rows.Integer(kPileRows, p.m_rows, "perpendicular to direction of flow");
    rows.Integer(kPileColumns, p.m_columns, "parallel to direction of flow");
    rows.Check(kStaggered, p.m_staggered);
  }
  rows.Subsection("Bed Material Parameters");
  // The cap's height decides whether it sits in the bed: the choice that follows from it
  // comes below it, so that it moves no row above.
  if (inBed) {
    rows.Choice(kBedMaterial, {"Sand Size Bed Material", "Gravel and coarser Bed Material"},
                p.m_bedMaterial, "");
  }
  AddInputRow(rows, kBedD50, p, rows.SizeDecimals());
  if (inBed) {
    AddInputRow(rows, kBedD84, p, rows.SizeDecimals());
  }
  // After every input, so that it moves none as it appears.
  if (!inBed && p.m_pileWidth > 0.0 && p.m_columns > 0) {
    rows.Result("  Total width of non-overlapping Piles", pier.ComputeProjectedPileGroupWidth(),
                "ft", "m", 2);
  }
}

// HEC-18 alone or with Florida DOT.
void AddHec18Inputs(EScourPageRows& rows, const Pier& p, bool all) {
  const bool skewedGroup = IsSkewedCylinderGroup(p);
  AddShapeAndBed(rows, p, rows.IsSI());
  AddInputRow(rows, kDepth, p, 2);
  AddInputRow(rows, kVelocity, p, 2);
  AddInputRow(rows, kWidth, p, 2, "width for the zero skew condition");
  // Florida DOT needs the length whatever the shape.
  if (!skewedGroup || all) {
    AddInputRow(rows, kLength, p, 2);
  }
  AddInputRow(rows, kAngle, p, 2);
  if (skewedGroup) {
    AddInputRow(rows, kSpacing, p, 2, "Column center to column center");
    rows.Integer(kColumns, p.m_columns, "");
  }
}

void AddFloridaDotInputs(EScourPageRows& rows, const Pier& p) {
  // A shape the method lacks, kept from another method, is named all the same.
  rows.Choice(kPierShape, p.GetNoseShapeNames(), p.m_noseShape, "", p.NoseShapeName());
  AddInputRow(rows, kDepth, p, 2);
  AddInputRow(rows, kVelocity, p, 2);
  AddInputRow(rows, kWidth, p, 2);
  AddInputRow(rows, kLength, p, 2);
  AddInputRow(rows, kAngle, p, 2);
}

void AddD50Rows(EScourPageRows& rows, const Pier& p) {
  AddInputRow(rows, kD50, p, rows.SizeDecimals(), PierD50RangeText(p, rows.IsSI()));
  for (const std::string& warning : PierD50Warnings(p)) {
    rows.Warning(warning);
  }
}

void AddComplexResults(EScourPageRows& rows, const Pier& p) {
  if (!ComplexSucceeded(p)) {
    rows.Warning(kNoScourDepth);
    return;
  }
  const bool inBed = IsPileCapInBed(p);
  rows.Section("Results");
  rows.Subsection("Pier Parameters");
  rows.Result("  Correction Factor for Pier Nose Shape (K1)", p.m_k1, "", "", 2);
  rows.Result("  Correction Factor for Angle of Attack (K2)", p.GetFactorForAngleOfAttackOfFlow(),
              "", "", 2);
  rows.Result("  Correction Factor for Bed Condition (K3)", p.m_k3, "", "", 2);
  rows.Result("  Coefficient for Pier Stem Height Above Bed (Kh)",
              p.GetCoefficientForHeightAboveBed(), "", "", 2);
  rows.Result("  Scour Component for Pier Stem", p.GetScourComponentForPierStem(), "ft", "m", 2);
  rows.Subsection("Pile cap (Footing) Parameters");
  rows.Result("  Froude Number", p.GetFroudeNumberUpstream(), "", "", 2);
  if (p.GetVelocityCriticalForMovement() > 0.0) {
    rows.Result("  Critical Velocity For Movement of D50", p.GetVelocityCriticalForMovement(),
                "ft/s", "m/s", 2);
    rows.Result("  Wide Pier Correction Factor (Kw)", p.GetWidePierCorrectionFactor(), "", "", 2);
  }
  if (p.GetPileCapWidthEffective() > 0.0) {
    rows.Result("  Effective Pile Cap Width", p.GetPileCapWidthEffective(), "ft", "m", 2);
  }
  rows.Result("  Distance from Bed to Top of Footing", p.GetDistanceFromBedToTopOfFooting(), "ft",
              "m", 2);
  if (inBed) {
    rows.Result("  Average Velocity on the Exposed Footing",
                p.GetAverageVelocityFlowAtExposedFooting(), "ft/s", "m/s", 2);
  }
  rows.Result("  Scour Component for Pile Cap or Footing", p.GetScourComponentForPileCapOrFooting(),
              "ft", "m", 2);
  if (!inBed) {
    rows.Subsection("Pile Group Parameters");
    rows.Result("  Coefficient for Pile Spacing (Ksp)", p.GetCoefficientForPileSpacing(), "", "",
                2);
    if (!p.m_staggered) {
      rows.Result("  Coefficient for Aligned Rows (Km)", p.GetCoefficientForNumberOfAlignedRows(),
                  "", "", 2);
      rows.Result("  Effective Width of an Equivalent Full Depth Pier",
                  p.GetPileFullDepthWidthEffective(), "ft", "m", 2);
      rows.Result("  Pile Group Factor", p.GetPileGroupFactor(), "", "", 2);
    }
    rows.Result("  Scour Component for Pile Group", p.GetScourComponentForPileGroup(), "ft", "m",
                2);
  }
  rows.Subsection("Total Scour");
  rows.Result("  Scour Depth", p.GetScourDepthForComplex(), "ft", "m", 2);
}

void AddHec18Results(EScourPageRows& rows, const Pier& p, bool all) {
  if (!Hec18Succeeded(p)) {
    rows.Warning(kNoScourDepth);
    return;
  }
  const std::string suffix = all ? " for HEC18 method" : "";
  const bool aligned = p.IsAlignedRoundNose();
  rows.Section(all ? "Results of HEC-18 Method" : "Results");
  rows.Result("Froude Number Upstream", p.GetFroudeNumberUpstream(), "", "", 2);
  rows.Result("Correction Factor for Pier Nose Shape (K1)", p.m_k1, "", "", 2);
  rows.Result("Correction Factor of Angle of Attack (K2)", p.GetFactorForAngleOfAttackOfFlow(), "",
              "", 2);
  if (IsSkewedCylinderGroup(p)) {
    rows.Result("Spacing to Pier Width (s/a)", p.m_sOverA, "", "", 2);
  } else {
    rows.Result("Pier Length to Pier Width (L/a)", p.m_lOverA, "", "", 2);
  }
  rows.Result("Correction Factor for Bed Condition (K3)", p.m_k3, "", "", 2);
  rows.Result((aligned ? "Computed Scour Depth" : "Scour Depth") + suffix,
              p.GetScourDepthForHec18(), "ft", "m", 2);
  if (aligned) {
    rows.Result("Maximum Scour Depth Check", p.GetMaxScourDepth(), "ft", "m", 2);
    rows.Result("Scour Depth" + suffix, p.GetFinalScourDepthForHec18(), "ft", "m", 2);
  }
}

void AddFloridaDotResults(EScourPageRows& rows, const Pier& p, bool all) {
  if (!FloridaDotSucceeded(p)) {
    const std::string shape = p.FloridaDotShapeProblem();
    rows.Warning(shape.empty() ? kFloridaDotDoesNotApply : shape);
    return;
  }
  rows.Section(all ? "Results of Florida DOT Method" : "Results");
  rows.Result("f1", p.m_f1, "", "", 2);
  rows.Result("f2", p.m_f2, "", "", 2);
  rows.Result("f3", p.m_f3, "", "", 2);
  rows.Result("Shape Factor (Ksf)", p.m_ks, "", "", 2);
  rows.Result("Critical Velocity for Movement of D50", p.GetVelocityCriticalForMovement(), "ft/s",
              "m/s", 2);
  rows.Result("Velocity of the live-bed peak scour", p.GetVelocityLiveBedPeak(), "ft/s", "m/s", 2);
  rows.Result("Projected Pier Width in Direction of Flow", p.GetProjectedWidth(), "ft", "m", 2);
  rows.Result("Effective Pier Width", p.GetEffectivePierWidth(), "ft", "m", 2);
  rows.Result(std::string("Scour Depth") + (all ? " for FDOT method" : ""),
              p.GetScourDepthForFDOT(), "ft", "m", 2);
}

void AddInputs(EScourPageRows& rows, Pier& pier) {
  const int method = pier.m_methodIndex;
  const bool all = method == 3;
  rows.Section(kInputParameters);
  if (method == 0) {
    AddComplexInputs(rows, pier);
  } else if (method == 1 || all) {
    AddHec18Inputs(rows, pier, all);
  } else if (method == 2) {
    AddFloridaDotInputs(rows, pier);
  }
  if (method == 2 || all) {
    AddD50Rows(rows, pier);
  }
}

// The input rows alone, as the method chosen lays them out.
EScourPage InputRows(const Pier& pier) {
  Pier shown = pier;
  // The check decides whether the pile cap sits in the bed, and so which rows show.
  shown.CheckInput();
  EScourPageRows rows(false);
  AddInputs(rows, shown);
  return std::move(rows).Page(kColumnWidths);
}

}  // namespace

bool IsSkewedCylinderGroup(const EBSCPier& pier) {
  return pier.m_noseShape == kGroupOfCylinders && pier.m_theta > 0.01;
}

bool IsPileCapInBed(const EBSCPier& pier) {
  return pier.m_pileCapInBed == 1;
}

bool Hec18Succeeded(const EBSCPier& pier) {
  return pier.GetScourDepthForHec18() > 0.0;
}

bool ComplexSucceeded(const EBSCPier& pier) {
  return pier.GetScourDepthForComplex() > 0.0;
}

bool FloridaDotSucceeded(const EBSCPier& pier) {
  return !pier.m_fdotOutOfRange && pier.GetScourDepthForFDOT() > 0.0;
}

EScourPage PierPageRows(EBSCPier& pier, bool si) {
  // A value outside its range stands in place of the results, computed from nothing.
  const std::string outOfRange = PierRangeProblem(pier, si);
  if (outOfRange.empty()) {
    pier.Compute();
  }
  const bool complete = pier.CheckInput();
  const int method = pier.m_methodIndex;
  const bool all = method == 3;
  EScourPageRows rows(si);
  AddInputs(rows, pier);
  if (!outOfRange.empty()) {
    rows.Warning(outOfRange);
  } else if (!complete) {
    rows.Section(kResultsPending);
  } else if (method == 0) {
    AddComplexResults(rows, pier);
  } else {
    if (method == 1 || all) {
      AddHec18Results(rows, pier, all);
    }
    if (method == 2 || all) {
      AddFloridaDotResults(rows, pier, all);
    }
  }
  return std::move(rows).Page(kColumnWidths);
}

std::string PierRangeProblem(const EBSCPier& pier, bool si) {
  if (std::string own = pier.OutOfRangeMessage(); !own.empty()) {
    return own;
  }
  return RangedCardsProblem(kRangedCards, pier, InputRows(pier), si);
}

void NotePierOutOfRange(const EBSCPier& pier) {
  pier.NoteOutOfRange();
  NoteRangedCards(kRangedCards, pier, InputRows(pier));
}

bool EditPierPage(EBSCPier& pier, const std::string& label, const double* number, long option,
                  bool si) {
  return StoreChoiceEdit(kChoices, pier, label, option) ||
         StoreCountEdit(kCounts, pier, label, number) ||
         StoreFieldEdit(kFields, pier, label, number, si);
}

bool TogglePierPage(EBSCPier& pier, const std::string& label) {
  return ToggleSwitch(kSwitches, pier, label);
}

std::string PierD50RangeText(const EBSCPier& pier, bool si) {
  const auto shown = [si](double size) {
    return TextHelpers::FixedToText(si ? UnitConverter::ConvertUnits("ft", "m", size) : size, 2);
  };
  const std::string unit = si ? " m" : " ft";
  return shown(pier.GetMinD50()) + unit + " < D50 < " + shown(pier.GetMaxD50()) + unit;
}

std::string DuneHeightNote(int bedCondition, bool si) {
  switch (bedCondition) {
    case 2:
      return si ? "3 m > Dune Height > 0.6 m" : "10' > Dune Height > 2'";
    case 3:
      return si ? "9 m > Dune Height > 3 m" : "30' > Dune Height > 10'";
    case 4:
      return si ? "Dune Height > 9 m" : "Dune Height > 30'";
    default:
      return "Dune Height is N/A";
  }
}

std::vector<std::string> PierD50Warnings(const EBSCPier& pier) {
  std::vector<std::string> warnings;
  if (pier.m_d50 < pier.GetMinD50() && pier.m_d50 > kGivenSize) {
    warnings.emplace_back(kD50BelowLimits);
  }
  if (pier.m_d50 > pier.GetMaxD50()) {
    warnings.emplace_back("Warning: the D50 is above the limits of this method");
  }
  return warnings;
}

}  // namespace BridgeScour

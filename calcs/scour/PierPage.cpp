/*
 * Lays out the pier scour page for one of four method choices: 0 for the complex pier, 1 for
 * HEC-18, 2 for Florida DOT, and 3 for the last two together. The page looks for a value out of
 * range first and computes only when there is none, then adds the inputs and, when they are
 * complete, the results. Results are read back from the pier, and each method shows them or a
 * warning according to its stored outcome. The range check lays out the same input rows on a copy,
 * so the caller's pier is left as it was.
 */
#include "calcs/scour/PierPage.h"

#include <algorithm>
#include <iterator>

#include "calcs/scour/ScourInputs.h"
#include "calcs/scour/ScourResultNotes.h"
#include "calcs/scour/ScourResults.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"

namespace BridgeScour {
namespace {

using Pier = EBSCPier;
using Results = PierResults;

// The inputs with a range that the page checks: those the pier's own check leaves (it holds
// the approach, the width and the angle whatever the method shows).
const std::vector<const PierInput*>& PageRangedInputs() {
  // Built on the first call and kept. Entries are matched by the member they edit, not by address,
  // so an input the pier checks itself is left out even when its table entry is a different
  // object; otherwise it could be noted twice.
  static const std::vector<const PierInput*> inputs = [] {
    std::vector<const PierInput*> ranged;
    for (const PierInput* input : kPierInputs) {
      const bool ownCheck =
          std::any_of(std::begin(kPierOwnRangedInputs), std::end(kPierOwnRangedInputs),
                      [input](const PierInput* own) { return own->member == input->member; });
      if (input->range != nullptr && !ownCheck) {
        ranged.push_back(input);
      }
    }
    return ranged;
  }();
  return inputs;
}

constexpr std::array<int, 4> kPierColumnWidths = {310, 140, 50, 150};

void AddShapeAndBed(EScourPageRows& rows, const Pier& p, bool si) {
  AddChoiceRow(rows, kPierShape, p, p.GetNoseShapeNames(), "");
  AddChoiceRow(rows, kPierBedCondition, p, p.GetBedConditionNames(),
               DuneHeightNote(p.m_bedCondition, si));
}

// Takes the pier as non-const because the pile group width is computed here; p is the same object
// for reading. An input check has to come before this call, or the bed state would be out of date.
void AddComplexInputs(EScourPageRows& rows, Pier& pier) {
  const Pier& p = pier;
  const bool inBed = IsPileCapInBed(p);
  AddShapeAndBed(rows, p, rows.IsSI());
  AddInputRow(rows, kPierAngle, p);
  AddInputRow(rows, kPierDepth, p);
  AddInputRow(rows, kPierVelocity, p);
  rows.Subsection("Pier Parameters");
  AddInputRow(rows, kPierFrontDistance, p);
  AddInputRow(rows, kPierStemWidth, p);
  AddInputRow(rows, kPierStemLength, p);
  rows.Subsection("Pile cap (Footing) Parameters");
  AddInputRow(rows, kPierCapHeight, p, "Negative when pile cap (footing) is not exposed (Case 2)");
  AddInputRow(rows, kPierCapThickness, p, "vertical size");
  AddInputRow(rows, kPierCapWidth, p, "horizontal size");
  // A cap in the bed hides the pile inputs and brings the bed material and D84 rows instead; the
  // results follow the same split.
  if (!inBed) {
    rows.Subsection("Pile Group Parameters");
    AddInputRow(rows, kPierPileWidth, p);
    AddInputRow(rows, kPierPileSpacing, p, "Pile center to pile center");
    AddCountRow(rows, kPierPileRows, p, "perpendicular to direction of flow");
    AddCountRow(rows, kPierPileColumns, p, "parallel to direction of flow");
    AddSwitchRow(rows, kPierStaggered, p);
  }
  rows.Subsection("Bed Material Parameters");
  // The cap's height decides whether it sits in the bed: the choice that follows from it
  // comes below it, so that it moves no row above.
  if (inBed) {
    AddChoiceRow(rows, kPierBedMaterial, p,
                 {"Sand Size Bed Material", "Gravel and coarser Bed Material"}, "");
  }
  AddInputRow(rows, kPierBedD50, p);
  if (inBed) {
    AddInputRow(rows, kPierBedD84, p);
  }
  // After every input, so that it moves none as it appears.
  if (!inBed && p.m_pileWidth > 0.0 && p.m_columns > 0) {
    pier.ComputeProjectedPileGroupWidth();
    AddResultRow(rows, Results::kPileGroupWidth, p, {}, true);
  }
}

// HEC-18 alone or with Florida DOT.
void AddHec18Inputs(EScourPageRows& rows, const Pier& p, bool all) {
  const bool skewedGroup = IsSkewedCylinderGroup(p);
  AddShapeAndBed(rows, p, rows.IsSI());
  AddInputRow(rows, kPierDepth, p);
  AddInputRow(rows, kPierVelocity, p);
  AddInputRow(rows, kPierWidthOfPier, p, "width for the zero skew condition");
  // Florida DOT needs the length whatever the shape.
  if (!skewedGroup || all) {
    AddInputRow(rows, kPierLengthOfPier, p);
  }
  AddInputRow(rows, kPierAngle, p);
  if (skewedGroup) {
    AddInputRow(rows, kPierSpacing, p, "Column center to column center");
    AddCountRow(rows, kPierColumns, p, "");
  }
}

void AddFloridaDotInputs(EScourPageRows& rows, const Pier& p) {
  // A shape the method lacks, kept from another method, is named all the same.
  AddChoiceRow(rows, kPierShape, p, p.GetNoseShapeNames(), "", p.NoseShapeName());
  AddInputRow(rows, kPierDepth, p);
  AddInputRow(rows, kPierVelocity, p);
  AddInputRow(rows, kPierWidthOfPier, p);
  AddInputRow(rows, kPierLengthOfPier, p);
  AddInputRow(rows, kPierAngle, p);
}

void AddD50Rows(EScourPageRows& rows, const Pier& p) {
  AddInputRow(rows, kPierD50, p, PierD50RangeText(p, rows.IsSI()));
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
  const auto indented = [&rows, &p](const PierResults::Result& result) {
    AddResultRow(rows, result, p, {}, true);
  };
  rows.Section("Results");
  rows.Subsection("Pier Parameters");
  indented(Results::kNoseFactor);
  indented(Results::kAngleFactor);
  indented(Results::kBedFactor);
  indented(Results::kHeightCoefficient);
  indented(Results::kPierStemScour);
  rows.Subsection("Pile cap (Footing) Parameters");
  indented(Results::kFroude);
  // Quantities at 0 are left out rather than printed as 0; the wide pier factor comes and goes
  // with the critical velocity.
  if (p.GetVelocityCriticalForMovement() > 0.0) {
    indented(Results::kCriticalVelocity);
    indented(Results::kWidePierFactor);
  }
  if (p.GetPileCapWidthEffective() > 0.0) {
    indented(Results::kEffectiveCapWidth);
  }
  indented(Results::kFootingDistance);
  if (inBed) {
    indented(Results::kFootingVelocity);
  }
  indented(Results::kPileCapScour);
  if (!inBed) {
    rows.Subsection("Pile Group Parameters");
    indented(Results::kSpacingCoefficient);
    // Only piles that are not staggered have these three rows; a staggered group goes straight
    // from the spacing coefficient to its scour.
    if (!p.m_staggered) {
      indented(Results::kAlignedRowsCoefficient);
      indented(Results::kEquivalentPierWidth);
      indented(Results::kPileGroupFactor);
    }
    indented(Results::kPileGroupScour);
  }
  rows.Subsection("Total Scour");
  indented(Results::kComplexDepth);
}

void AddHec18Results(EScourPageRows& rows, const Pier& p, bool all) {
  if (!Hec18Succeeded(p)) {
    rows.Warning(kNoScourDepth);
    return;
  }
  const bool aligned = p.IsAlignedRoundNose();
  rows.Section(all ? "Results of HEC-18 Method" : "Results");
  AddResultRow(rows, Results::kFroudeUpstream, p);
  AddResultRow(rows, Results::kNoseFactor, p);
  AddResultRow(rows, Results::kAttackFactor, p);
  // The ratio follows the inputs: spacing for a skewed group, length otherwise, by the same test
  // that chose the input rows.
  AddResultRow(rows, IsSkewedCylinderGroup(p) ? Results::kSpacingRatio : Results::kLengthRatio, p);
  AddResultRow(rows, Results::kBedFactor, p);
  // For a round nose aligned with the flow the page shows the computed depth and the maximum ahead
  // of the final depth, so a reader can compare them; other piers get the last row alone.
  if (aligned) {
    AddResultRow(rows, all ? Results::kHec18ComputedDepthOfAll : Results::kHec18ComputedDepth, p);
    AddResultRow(rows, Results::kMaximumDepth, p);
  }
  AddResultRow(rows, all ? Results::kHec18DepthOfAll : Results::kHec18Depth, p);
}

void AddFloridaDotResults(EScourPageRows& rows, const Pier& p, bool all) {
  if (!FloridaDotSucceeded(p)) {
    // A shape the method lacks gives its own message; every other failure gets the general one.
    const std::string shape = p.FloridaDotShapeProblem();
    rows.Warning(shape.empty() ? kFloridaDotDoesNotApply : shape);
    return;
  }
  rows.Section(all ? "Results of Florida DOT Method" : "Results");
  for (const PierResults::Result* result :
       {&Results::kF1, &Results::kF2, &Results::kF3, &Results::kShapeFactor,
        &Results::kCriticalVelocity, &Results::kLiveBedPeakVelocity, &Results::kProjectedWidth,
        &Results::kEffectiveWidth,
        all ? &Results::kFloridaDotDepthOfAll : &Results::kFloridaDotDepth}) {
    AddResultRow(rows, *result, p);
  }
}

void AddPierInputs(EScourPageRows& rows, Pier& pier) {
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
EScourPage PierInputRows(const Pier& pier) {
  // A copy, because the input check and the projected width both write to the pier, and the
  // callers pass a const one.
  Pier shown = pier;
  // The check decides whether the pile cap sits in the bed, and so which rows show.
  shown.CheckInput();
  EScourPageRows rows(false);
  AddPierInputs(rows, shown);
  return std::move(rows).Page(kPierColumnWidths);
}

}  // namespace

bool IsSkewedCylinderGroup(const EBSCPier& pier) {
  return pier.m_noseShape == kGroupOfCylinders && pier.m_theta > 0.01;
}

bool IsPileCapInBed(const EBSCPier& pier) {
  return pier.m_pileCapInBed == 1;
}

// The stored depth is the sign of success, so this answers for the last computation and not for
// inputs changed since.
bool Hec18Succeeded(const EBSCPier& pier) {
  return pier.GetScourDepthForHec18() > 0.0;
}

bool ComplexSucceeded(const EBSCPier& pier) {
  return pier.GetScourDepthForComplex() > 0.0;
}

// The flag is tested as well as the depth, so a depth still held does not count as success while
// the flag is set.
bool FloridaDotSucceeded(const EBSCPier& pier) {
  return !pier.m_fdotOutOfRange && pier.GetScourDepthForFDOT() > 0.0;
}

std::vector<std::string> PierResultNotes(const EBSCPier& pier, bool si) {
  const int method = pier.m_methodIndex;
  const bool all = method == 3;
  // A method that is not chosen or gave no depth enters as 0, so a depth held from another choice
  // is not judged.
  const double complex =
      method == 0 && ComplexSucceeded(pier) ? pier.GetScourDepthForComplex() : 0.0;
  // An aligned round nose is judged by its final depth, other piers by the computed one.
  const double hec18 = (method == 1 || all) && Hec18Succeeded(pier)
                           ? (pier.IsAlignedRoundNose() ? pier.GetFinalScourDepthForHec18()
                                                        : pier.GetScourDepthForHec18())
                           : 0.0;
  const double floridaDot =
      (method == 2 || all) && FloridaDotSucceeded(pier) ? pier.GetScourDepthForFDOT() : 0.0;
  return BeyondEveryChannelNotes({{"Scour Depth by the complex pier method", complex},
                                  {"Scour Depth by the HEC-18 method", hec18},
                                  {"Scour Depth by the Florida DOT method", floridaDot}},
                                 {}, si);
}

EScourPage PierPageRows(EBSCPier& pier, bool si) {
  // A value outside its range stands in place of the results, computed from nothing.
  const std::string outOfRange = PierRangeProblem(pier, si);
  if (outOfRange.empty()) {
    pier.Compute();
  }
  // Called even when the computation was skipped, because the input rows below depend on the cap's
  // place in the bed, which this check finds.
  const bool complete = pier.CheckInput();
  const int method = pier.m_methodIndex;
  const bool all = method == 3;
  EScourPageRows rows(si);
  AddPierInputs(rows, pier);
  if (!outOfRange.empty()) {
    rows.Warning(outOfRange);
  } else if (!complete) {
    rows.Section(kResultsPending);
  } else {
    if (method == 0) {
      AddComplexResults(rows, pier);
    }
    if (method == 1 || all) {
      AddHec18Results(rows, pier, all);
    }
    if (method == 2 || all) {
      AddFloridaDotResults(rows, pier, all);
    }
    for (const std::string& note : PierResultNotes(pier, si)) {
      rows.Warning(note);
    }
  }
  return std::move(rows).Page(kPierColumnWidths);
}

std::string PierRangeProblem(const EBSCPier& pier, bool si) {
  // The pier's own message wins, and the page's inputs are looked at only when it is empty, so one
  // problem is reported at a time.
  if (std::string own = pier.OutOfRangeMessage(); !own.empty()) {
    return own;
  }
  return RangedFieldsProblem(PageRangedInputs(), pier, PierInputRows(pier), si);
}

void NotePierOutOfRange(const EBSCPier& pier) {
  // Both steps run, unlike the range message, which stops at the first problem.
  pier.NoteOutOfRange();
  NoteRangedFields(PageRangedInputs(), pier, PierInputRows(pier));
}

bool EditPierPage(EBSCPier& pier, const EScourPageRow& row, const double* number, long option,
                  bool si) {
  return StoreChoiceEdit(kPierChoices, pier, row, option) ||
         StoreCountEdit(kPierCounts, pier, row, number) ||
         StoreFieldEdit(kPierInputs, pier, row, number, si);
}

bool TogglePierPage(EBSCPier& pier, const EScourPageRow& row) {
  return ToggleSwitch(kPierSwitches, pier, row);
}

std::string PierD50RangeText(const EBSCPier& pier, bool si) {
  // The limits are held in feet. A limit of 0.5 ft shows as 0.15 m, rounded from 0.1524, while the
  // D50 warnings compare the unrounded feet.
  const auto shown = [si](double size) {
    return TextHelpers::FixedToText(si ? UnitConverter::ConvertUnits("ft", "m", size) : size, 2);
  };
  const std::string unit = si ? " m" : " ft";
  return shown(pier.GetMinD50()) + unit + " < D50 < " + shown(pier.GetMaxD50()) + unit;
}

std::string DuneHeightNote(int bedCondition, bool si) {
  // The bands meet at their ends, and the metres are rounded: 30 feet is 9.14 m and reads as 9 m.
  // Any condition other than 2, 3 or 4 has no dune height.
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
  // A D50 at or below kGivenSize counts as not yet given and draws no warning. A D50 equal to
  // either limit draws none either.
  if (pier.m_d50 < pier.GetMinD50() && pier.m_d50 > kGivenSize) {
    warnings.emplace_back(kD50BelowLimits);
  }
  if (pier.m_d50 > pier.GetMaxD50()) {
    warnings.emplace_back("Warning: the D50 is above the limits of this method");
  }
  return warnings;
}

}  // namespace BridgeScour

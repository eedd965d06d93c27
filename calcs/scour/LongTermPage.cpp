/*
 * Lays out the long-term degradation page from one component: it computes the component, adds the
 * input rows its method and slope equation call for, and then the results or the message that
 * stands in their place. A value out of range comes first, then the results when the input check
 * passes, then a specific refusal, and last the pending heading. The function that adds the input
 * rows also tells the range check which inputs to look at, so the rows shown and the inputs
 * checked stay in step.
 */
#include "calcs/scour/LongTermPage.h"

#include "calcs/scour/ScourInputs.h"
#include "calcs/scour/ScourResults.h"
#include "core/UnitConverter.h"

namespace BridgeScour {
namespace {

using LongTerm = EBSClongTerm;
using Results = LongTermResults;

constexpr std::array<int, 4> kSlopeColumnWidths = {250, 250, 50, 100};
constexpr std::array<int, 4> kArmoringColumnWidths = {300, 140, 50, 175};

constexpr const char* kMorePending = "More Results Pending Further Input";

// Which parts of the component run: armoring (method 0 or 2), the equilibrium slope
// (method 1 or 2), and the slope equation.
struct Methods {
  // An index outside 0 to 2 runs neither part. The equation keeps the stored choice even when the
  // slope does not run, so a test of the equation alone also speaks for armoring by itself.
  explicit Methods(const LongTerm& c)
      : armoring(c.m_methodIndex == 0 || c.m_methodIndex == 2),
        slope(c.m_methodIndex == 1 || c.m_methodIndex == 2),
        equation(c.m_slopeEquation) {}
  bool armoring;
  bool slope;
  int equation;
};

void AddLongTermInputs(EScourPageRows& rows, const LongTerm& c, const Methods& run) {
  const int s = run.equation;
  rows.Section(kInputParameters);
  if (run.slope) {
    // The options stand in the order of the equation numbers tested below, from 0 for Shields'
    // criterion to 3 for reduced supply, so moving one here would pair it with another equation's
    // inputs.
    AddChoiceRow(
        rows, kLongTermSlopeEquation, c,
        {"No Sediment Supply, Shields’ Criterion", "No Sediment Supply, Meyer-Peter, Muller",
         "Sediment Transport = Sediment Supply", "Reduced Sediment Supply"},
        s == 0 ? "The methods require different input variables"
               : "This method is for sand-bed channels only");
  }
  if (run.slope && s == 2) {
    AddInputRow(rows, kLongTermVelocity, c);
    AddInputRow(rows, kLongTermDepth, c);
    AddSwitchRow(rows, kLongTermDefineTransportCapacity, c);
    if (c.m_userDefinedQs) {
      AddInputRow(rows, kLongTermTransportCapacity, c);
    }
  }
  if (run.slope && s == 3) {
    AddInputRow(rows, kLongTermSupplyCurrent, c);
    AddInputRow(rows, kLongTermSupplyFuture, c);
  }
  if ((run.slope && s == 1) || s == 2 || s == 3) {
    AddInputRow(rows, kLongTermD50, c);
  }
  if (run.slope && (s == 0 || s == 1)) {
    AddInputRow(rows, kLongTermD90, c);
  }
  if (run.armoring || (s != 2 && s != 3)) {
    AddInputRow(rows, kLongTermShields, c);
  }
  if (run.armoring || (s != 0 && s != 2)) {
    AddInputRow(rows, kLongTermRadius, c);
  }
  if (run.armoring) {
    AddInputRow(rows, kLongTermVelocity, c);
  }
  // Shields' slope equation weighs the sediment against the water too.
  if (run.armoring || (run.slope && s == 0)) {
    AddInputRow(rows, kLongTermWaterUnitWeight, c);
    AddInputRow(rows, kLongTermSedimentUnitWeight, c);
  }
  if (run.armoring) {
    AddSwitchRow(rows, kLongTermCoarseBed, c);
    if (c.m_coarseBed) {
      AddInputRow(rows, kLongTermD84, c);
    }
  }
  if (c.UsesManningsN()) {
    AddInputRow(rows, kLongTermManningsN, c);
  }
  if (run.armoring) {
    AddChoiceRow(rows, kLongTermArmorFactor, c, {"1.0", "2.0", "3.0"},
                 "Armor Thickness = Factor * Dc");
  }
  if (run.slope && s >= 0 && s <= 2) {
    AddInputRow(rows, kLongTermUnitDischarge, c);
  }
  if (run.slope) {
    AddInputRow(rows, kLongTermSlope, c);
    AddInputRow(rows, kLongTermDistance, c);
  }
  // After every input, so that it moves none as it appears.
  for (const std::string& warning : LongTermD50Warnings(c)) {
    rows.Warning(warning);
  }
}

void AddArmoringResults(EScourPageRows& rows, const LongTerm& c, bool all) {
  rows.Section(all ? "Results of Armoring" : "Results");
  AddResultRow(rows, Results::kBoundaryShear, c);
  AddResultRow(rows, Results::kCriticalSize, c);
  // The percentage is entered here, below the critical size, and the two results after it wait for
  // a value above 0; until then the pending heading closes the section.
  AddInputRow(rows, kLongTermPercentCoarser, c);
  if (c.m_percentCoarser > 0.0) {
    AddResultRow(rows, Results::kArmoringDegradation, c);
    AddResultRow(rows, Results::kArmorThickness, c);
  } else {
    rows.Section(kMorePending);
  }
}

void AddSlopeResults(EScourPageRows& rows, const LongTerm& c, bool all) {
  const int s = c.m_slopeEquation;
  rows.Section(all ? "Results of Slope" : "Results");
  if (s == 2 || s == 3) {
    AddResultRow(rows, Results::kCoefficientA, c);
    AddResultRow(rows, Results::kCoefficientB, c);
    AddResultRow(rows, Results::kCoefficientC, c);
  }
  if (s == 2 && !c.m_userDefinedQs) {
    AddResultRow(rows, Results::kTransportCapacity, c);
  }
  AddResultRow(rows, Results::kEquilibriumSlope, c);
  // The equilibrium slope does without m_s0 and m_distance, but the degradation needs both, so
  // either one at 0 leaves only this last result pending.
  if (c.m_s0 > 0.0 && c.m_distance > 0.0) {
    AddResultRow(rows, Results::kSlopeDegradation, c);
  } else {
    rows.Section(kMorePending);
  }
}

// Every value that the armoring or the slope equation needs is above 0.
bool ArmoringInputGiven(const LongTerm& c) {
  // A coarse bed needs D84 and any other bed needs Manning's n, so one of the two may stay at 0
  // without counting as missing.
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
  // Only input that is complete and yet fails the check goes further; missing values return empty,
  // which the page turns into the pending heading. The rules below then run in order, and the
  // first one broken gives the message.
  if ((!run.armoring && !run.slope) || longTerm.CheckInput() ||
      (run.armoring && !ArmoringInputGiven(longTerm)) ||
      (run.slope && !SlopeInputGiven(longTerm))) {
    return {};
  }
  const int s = run.equation;
  // Equal weights are refused too, since sediment no heavier than water has no submerged weight to
  // resist the flow.
  if ((run.armoring || (run.slope && s == 0)) && longTerm.m_gammaS <= longTerm.m_gammaW) {
    return "Warning: the unit weight of sediment must be greater than the unit weight of water";
  }
  // With a radius of 1 ft and a D84 of 4 ft, 12.27 is not above 14, so the input is refused; a D84
  // of 3 ft gives 10.5 and passes.
  if (run.armoring && longTerm.m_coarseBed && 12.27 * longTerm.m_r <= 3.5 * longTerm.m_d84) {
    return "Warning: for a coarse bed, 12.27 times the depth or hydraulic radius must be greater "
           "than 3.5 times D84";
  }
  // D50 is held in feet, so it is converted before the test: 0.07 mm is about 0.00023 ft, and a
  // D50 of exactly that size is refused.
  if (run.slope && (s == 2 || s == 3) &&
      UnitConverter::ConvertUnits("ft", "mm", longTerm.m_d50) <= 0.07) {
    return "Warning: this slope equation needs a D50 greater than 0.07 mm";
  }
  return {};
}

EScourPage LongTermPageRows(EBSClongTerm& longTerm, bool si) {
  // This comes before any row is added, because the result rows read what the component holds; c
  // refers to the same object and so sees the new values.
  longTerm.Compute();
  const LongTerm& c = longTerm;
  const Methods run(c);
  const bool all = c.m_methodIndex == 2;

  EScourPageRows rows(si);
  AddLongTermInputs(rows, c, run);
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

namespace {

// The rows whose inputs a read notes and a compute checks: the input rows, and where armoring
// runs its percent of coarser material, which its results edit.
EScourPage LongTermRangedRows(const LongTerm& c) {
  EScourPageRows rows(false);
  const Methods run(c);
  AddLongTermInputs(rows, c, run);
  // The row depends on the method alone, not on the results, so the percentage is checked before
  // the page decides whether to show any results.
  if (run.armoring) {
    AddInputRow(rows, kLongTermPercentCoarser, c);
  }
  return std::move(rows).Page(kArmoringColumnWidths);
}

}  // namespace

std::string LongTermRangeProblem(const EBSClongTerm& longTerm, bool si) {
  return RangedFieldsProblem(kLongTermInputs, longTerm, LongTermRangedRows(longTerm), si);
}

void NoteLongTermOutOfRange(const EBSClongTerm& longTerm) {
  NoteRangedFields(kLongTermInputs, longTerm, LongTermRangedRows(longTerm));
}

bool EditLongTermPage(EBSClongTerm& longTerm, const EScourPageRow& row, const double* number,
                      long option, bool si) {
  return StoreChoiceEdit(kLongTermChoices, longTerm, row, option) ||
         StoreFieldEdit(kLongTermInputs, longTerm, row, number, si);
}

bool ToggleLongTermPage(EBSClongTerm& longTerm, const EScourPageRow& row) {
  return ToggleSwitch(kLongTermSwitches, longTerm, row);
}

std::vector<std::string> LongTermD50Warnings(const EBSClongTerm& longTerm) {
  // The limit of 2 mm is about 0.00656 ft. This only warns: it is no part of the refusals, so
  // results can still follow below it.
  if (longTerm.m_slopeEquation == 2 &&
      longTerm.m_d50 > UnitConverter::ConvertUnits("mm", "ft", 2.0)) {
    return {"This method is for sand-bed channels only; The D50 specified is too large"};
  }
  return {};
}

}  // namespace BridgeScour

/*
 * Builds the contraction scour page, stores edits made on it and words its range messages and
 * notes. The page computes the component first, then lays out the inputs, the scour condition and
 * either the results or the reason there are none. The input layout also decides what the range
 * check covers, because both take their rows from the same helper. Adding or hiding an input row
 * therefore changes which values can block a computation.
 */
#include "calcs/scour/ContractionPage.h"

#include "calcs/scour/ScourInputs.h"
#include "calcs/scour/ScourResultNotes.h"
#include "calcs/scour/ScourResults.h"

namespace BridgeScour {
namespace {

using Contraction = EBSCContraction;
using Results = ContractionResults;

constexpr std::array<int, 4> kContractionColumnWidths = {300, 140, 60, 155};

// With one method, only the block of the present condition appears. With all methods, a
// clear-water condition gives both blocks, while a live bed gives just the second, under its joint
// title.
void AddMethodInputs(EScourPageRows& rows, const Contraction& c, bool clearWater, bool all) {
  if (clearWater) {
    rows.Subsection("Clear Water Input Parameters");
    AddInputRow(rows, kContractionClearFlow, c);
    AddInputRow(rows, kContractionClearWidth, c, "Width should exclude pier widths");
    AddInputRow(rows, kContractionClearDepth, c);
  }
  if (!clearWater || all) {
    rows.Subsection(all ? "Live Bed & Clear Water Input Parameters" : "Live Bed Input Parameters");
    AddInputRow(rows, kContractionTemperature, c);
    AddInputRow(rows, kContractionSlope, c);
    AddInputRow(rows, kContractionFlow, c);
    AddInputRow(rows, kContractionFlowUpstream, c);
    AddInputRow(rows, kContractionWidth, c, "Remove widths occupied by piers");
    AddInputRow(rows, kContractionWidthUpstream, c);
    AddInputRow(rows, kContractionDepth, c);
    AddInputRow(rows, kContractionWaterUnitWeight, c);
    AddInputRow(rows, kContractionSedimentUnitWeight, c);
  }
}

// The approach inputs, then those of the condition's method (or of both).
void AddContractionInputs(EScourPageRows& rows, const Contraction& c) {
  rows.Section(kInputParameters);
  AddInputRow(rows, kContractionDepthUpstream, c);
  AddInputRow(rows, kContractionD50, c, ContractionD50RangeText(c, rows.IsSI()));
  AddInputRow(rows, kContractionVelocityUpstream, c);
  // The condition is known only once its own inputs are in place. Until then the page shows the
  // three approach inputs, and the range check looks at no others.
  if (c.CheckConditionInput()) {
    AddMethodInputs(rows, c, c.IsClearWater(), c.m_methodIndex == 1);
  }
}

// The input rows alone, as the component's present state lays them out.
EScourPage ContractionInputRows(const Contraction& c) {
  // The units are fixed because these rows serve only to tell which inputs are shown; a caller
  // that words a message passes its units separately.
  EScourPageRows rows(false);
  AddContractionInputs(rows, c);
  return std::move(rows).Page(kContractionColumnWidths);
}

void AddClearWaterResults(EScourPageRows& rows, const Contraction& c, bool all) {
  rows.Section(all ? "Results of Clear Water Method" : "Results");
  AddResultRow(rows, Results::kSmallestParticle, c);
  AddResultRow(rows, Results::kClearDepthAfterScour, c);
  AddResultRow(rows, Results::kClearScourDepth, c, kZeroScourNote);
}

// The armoring comparison and the recommended depth appear only with all methods; a single
// live-bed run instead gets a reminder that armoring may limit the scour.
void AddLiveBedResults(EScourPageRows& rows, const Contraction& c, bool clearWater, bool all) {
  rows.Section(all ? "Results of Live Bed Method" : "Results");
  AddResultRow(rows, Results::kK1, c);
  AddResultRow(rows, Results::kShearVelocity, c);
  AddResultRow(rows, Results::kFallVelocity, c);
  AddResultRow(rows, Results::kLiveDepthAfterScour, c);
  AddResultRow(rows, Results::kLiveScourDepth, c, kZeroScourNote);
  if (all) {
    AddResultRow(rows, Results::kAppliedShear, c);
    AddResultRow(rows, Results::kRequiredShear, c);
    // Shown when the flow's shear cannot move the bed. With an applied shear of 0.302 against a
    // critical 0.0092 there is no warning; with the two swapped there is one.
    if (!clearWater && c.GetAppliedShear() < c.GetCriticalShear()) {
      rows.Warning("Scour is limited by armoring. Use Clear-Water estimate.");
    }
    rows.Section("Recommendations");
    AddResultRow(rows, Results::kRecommendedDepth, c, kZeroScourNote);
  } else {
    rows.Warning("Scour may be limited by armoring. Select ‘All Methods’ option to check.");
  }
}

}  // namespace

EScourPage ContractionPageRows(EBSCContraction& contraction, bool si) {
  // Runs first so that the rows below read current values. Its return value is not used: whether
  // results appear is decided by the checks that follow.
  contraction.Compute();
  const Contraction& c = contraction;
  const bool conditionInput = c.CheckConditionInput();
  const bool clearWater = c.IsClearWater();
  const bool all = c.m_methodIndex == 1;
  const std::string outOfRange = ContractionRangeProblem(c, si);
  // Both conditions are needed, since inputs can be filled in and still lie outside their ranges.
  const bool complete = contraction.CheckInput() && outOfRange.empty();

  EScourPageRows rows(si);
  // The condition and the warning come after every input, so that they move none as they
  // appear.
  AddContractionInputs(rows, c);
  for (const std::string& warning : ContractionD50Warnings(c)) {
    rows.Warning(warning);
  }
  // Depends only on the condition's own inputs, so the condition can appear while the method's
  // inputs are still incomplete.
  if (conditionInput) {
    rows.Subsection("Results of Scour Condition");
    AddResultRow(rows, Results::kCriticalVelocity, c, {}, true);
    rows.Text("  Contraction Scour Condition", clearWater ? "Clear Water" : "Live Bed");
  }
  if (complete) {
    // Two separate tests and not an else, so that all methods shows both sets of results, clear
    // water first.
    if (clearWater || all) {
      AddClearWaterResults(rows, c, all);
    }
    if (!clearWater || all) {
      AddLiveBedResults(rows, c, clearWater, all);
    }
    for (const std::string& note : ContractionResultNotes(c, si)) {
      rows.Warning(note);
    }
  } else if (!outOfRange.empty()) {
    rows.Warning(outOfRange);
  } else {
    rows.Section(kResultsPending);
  }
  return std::move(rows).Page(kContractionColumnWidths);
}

// Stores the value only; results are brought up to date when ContractionPageRows is next called.
bool EditContractionPage(EBSCContraction& contraction, const EScourPageRow& row,
                         const double* number, bool si) {
  return StoreFieldEdit(kContractionInputs, contraction, row, number, si);
}

// Checks the inputs in the rows laid out for the present state, so a bad value in a hidden field
// is not reported.
std::string ContractionRangeProblem(const EBSCContraction& contraction, bool si) {
  return RangedFieldsProblem(kContractionInputs, contraction, ContractionInputRows(contraction),
                             si);
}

void NoteContractionOutOfRange(const EBSCContraction& contraction) {
  NoteRangedFields(kContractionInputs, contraction, ContractionInputRows(contraction));
}

// The critical velocity is examined for each condition, the other results only for the methods in
// use. Depths go in the first list and velocities in the second, so a new result must join the
// list of its kind.
std::vector<std::string> ContractionResultNotes(const EBSCContraction& contraction, bool si) {
  const EBSCContraction& c = contraction;
  const bool all = c.m_methodIndex == 1;
  std::vector<std::string> notes = BeyondEveryChannelNotes(
      {}, {{"Critical Velocity of the Bed Material", c.GetVelocityCriticalForSedimentTransport()}},
      si);
  const auto add = [&notes](const std::vector<std::string>& more) {
    notes.insert(notes.end(), more.begin(), more.end());
  };
  if (c.IsClearWater() || all) {
    add(BeyondEveryChannelNotes({{"Average Depth in Contracted Section after Clear-Water Scour",
                                  c.GetDepthAverageContractedClear()},
                                 {"Clear-Water Scour Depth", c.GetScourDepthClear()}},
                                {}, si));
  }
  if (!c.IsClearWater() || all) {
    add(BeyondEveryChannelNotes(
        {{"Average Depth in Contracted Section after Live-Bed Scour",
          c.GetDepthAverageContractedLive()},
         {"Live-Bed Scour Depth", c.GetScourDepthLive()}},
        {{"Shear Velocity", c.GetShearVelocity()}, {"Fall Velocity", c.GetFallVelocity()}}, si));
  }
  return notes;
}

std::string ContractionD50RangeText(const EBSCContraction& contraction, bool si) {
  return D50RangeText(contraction.m_d50Min, si, 4);
}

std::vector<std::string> ContractionD50Warnings(const EBSCContraction& contraction) {
  // A size not yet given draws no warning, nor does one exactly at the minimum. On the page this
  // adds a warning row and does not hold back the results.
  if (contraction.m_d50 > kGivenSize && contraction.m_d50 < contraction.m_d50Min) {
    return {kD50BelowLimits};
  }
  return {};
}

}  // namespace BridgeScour

/*
 * Lays out the input and result rows of the special scour cases (coarse bed, cohesive material,
 * pressure flow) and supplies their warnings, range checks and edits. SpecialPageRows drives it:
 * it computes first, lays out the inputs for the case in m_caseIndex, and then adds one outcome: a
 * range warning, a pending line or refusal, a failure, or the results with their notes. The range
 * checks build the input rows again, so that they work on the current case's layout. Edits go the
 * other way, from a changed row back to the component.
 */
#include "calcs/scour/UnusualConditionsPage.h"

#include "calcs/scour/ScourInputs.h"
#include "calcs/scour/ScourResultNotes.h"
#include "calcs/scour/ScourResults.h"

namespace BridgeScour {
namespace {

using Special = EBSCSpecial;
using Contraction = EBSCContraction;
using Results = SpecialResults;

constexpr std::array<int, 4> kUnusualConditionsColumnWidths = {300, 140, 50, 175};

// The numbers are matched against m_caseIndex, so they must keep the order of that index. Being
// unscoped, the enum compares with a plain int.
enum Case : int { kCoarseBed = 0, kCohesive = 1, kPressureFlow = 2 };

void AddUnusualConditionsInputs(EScourPageRows& rows, const Special& s) {
  const int c = s.m_caseIndex;
  const bool pier = c == kCoarseBed || c == kCohesive;
  if (c == kCoarseBed) {
    rows.SectionWithNote(kInputParameters,
                         "Note this method only applies for clear-water conditions");
  } else {
    rows.Section(c == kPressureFlow ? "Input Parameters for Scour Condition" : kInputParameters);
  }
  if (pier) {
    AddChoiceRow(rows, kSpecialPierShape, s, s.GetNoseShapeNames(), "");
    AddInputRow(rows, kSpecialAngle, s);
  }
  if (c == kCoarseBed || c == kPressureFlow) {
    AddInputRow(rows, kSpecialDepth, s);
  }
  // Common to the three cases; an m_caseIndex outside them gets this row alone.
  AddInputRow(rows, kSpecialVelocity, s);
  if (c == kCoarseBed || c == kPressureFlow) {
    AddInputRow(rows, kSpecialD50, s, SpecialD50RangeText(s, rows.IsSI()));
  }
  if (c == kPressureFlow) {
    rows.Section("Input Parameters for Bridge Scour");
  }
  if (c == kCoarseBed) {
    AddInputRow(rows, kSpecialD84, s);
  }
  if (pier) {
    AddInputRow(rows, kSpecialPierWidth, s);
    AddInputRow(rows, kSpecialPierLength, s);
  }
  if (c == kCoarseBed) {
    AddInputRow(rows, kSpecialSedimentUnitWeight, s);
    AddInputRow(rows, kSpecialWaterUnitWeight, s);
  }
  if (c == kCohesive) {
    AddInputRow(rows, kSpecialSoilVelocity, s);
    rows.Subsection("Time Rate of Scour");
    AddInputRow(rows, kSpecialDuration, s);
    AddInputRow(rows, kSpecialErosionRate, s);
  }
  if (c == kPressureFlow) {
    AddInputRow(rows, kSpecialContractedWidth, s);
    AddInputRow(rows, kSpecialContractedFlow, s);
    AddInputRow(rows, kSpecialOpening, s);
    AddInputRow(rows, kSpecialDeckThickness, s);
    // The live-bed inputs follow the condition the first inputs give: last, so that they
    // move no input as they appear.
    if (!SpecialIsClearWater(s)) {
      AddInputRow(rows, kSpecialUpstreamWidth, s);
      AddInputRow(rows, kSpecialUpstreamFlow, s);
      AddInputRow(rows, kSpecialSlope, s);
    }
  }
  // What the inputs give comes after every input, so that it moves none as it appears.
  if (c == kPressureFlow && s.m_contraction.CheckConditionInput()) {
    rows.Subsection("Results of Scour Condition");
    AddResultRow(rows, Results::kCriticalVelocity, s, {}, true);
    rows.Text("  Contraction Scour Condition", SpecialIsClearWater(s) ? "Clear Water" : "Live Bed");
  }
  for (const std::string& warning : SpecialGradationWarnings(s)) {
    rows.Warning(warning);
  }
}

// The input rows alone, as the case chosen lays them out.
EScourPage UnusualConditionsInputRows(const Special& s) {
  // US units: the rows serve to lay out the inputs that the case has, and SpecialRangeProblem
  // passes si on separately.
  EScourPageRows rows(false);
  AddUnusualConditionsInputs(rows, s);
  return std::move(rows).Page(kUnusualConditionsColumnWidths);
}

void AddResults(EScourPageRows& rows, Special& special) {
  const Special& s = special;
  rows.Section("Results");
  switch (s.m_caseIndex) {
    case kCoarseBed:
      AddResultRow(rows, Results::kGradation, s,
                   "This value needs to be 1.5 or greater for this method to apply");
      AddResultRow(rows, Results::kSpecificGravity, s);
      AddResultRow(rows, Results::kParticleFroude, s);
      AddResultRow(rows, Results::kScourDepth, s);
      break;
    case kCohesive:
      AddResultRow(rows, Results::kScourDepth, s);
      // This call has to come before the row that reads m_scourAfterEvent, and it is why the
      // function takes a non-const component. When it returns false, the scour depth above still
      // stands and only the time rate is held back.
      if (special.ComputeTimeRateOfScour()) {
        rows.Subsection("Results for Time Rate of Scour");
        AddResultRow(rows, Results::kDepthAfterEvent, s, {}, true);
      } else {
        rows.Subsection("Time Rate of Scour Needs more Input");
      }
      break;
    default:
      if (!SpecialIsClearWater(s)) {
        AddResultRow(rows, Results::kK1, s);
      }
      if (s.m_hw > 0.0) {
        AddResultRow(rows, Results::kEffectiveDepth, s);
        AddResultRow(rows, Results::kEffectiveDischarge, s);
      }
      AddResultRow(rows, Results::kSmallestParticle, s);
      AddResultRow(rows, Results::kContractedDepth, s);
      AddResultRow(rows, Results::kSeparationThickness, s);
      AddResultRow(rows, Results::kScourDepth, s);
      break;
  }
}

// Every value that the case's check needs is above 0.
bool InputGiven(const Special& s) {
  const Contraction& c = s.m_contraction;
  switch (s.m_caseIndex) {
    case kCoarseBed:
      return s.m_gammaS > 0.0 && s.m_gammaW > 0.0 && s.m_y1 > 0.0 && s.m_v1 > 0.0 &&
             s.m_d84 > 0.0 && s.m_d50 > 0.0 && s.m_width > 0.0 && s.m_length > 0.0;
    // No flow depth or bed size, as the cohesive inputs have neither. Duration and erosion rate
    // aren't required, so the scour depth can show while the time rate still waits.
    case kCohesive:
      return s.m_v1 > 0.0 && s.m_width > 0.0 && s.m_length > 0.0 && s.m_vc > 0.0;
    case kPressureFlow:
      // Live bed also needs m_w1 and m_q1, and either a slope or a preset k1: with m_s1 at 0, a
      // preset of 0.64 is enough.
      return c.CheckConditionInput() &&
             (c.IsClearWater() ||
              (c.m_w1 > 0.0 && c.m_q1 > 0.0 && (c.m_s1 > 0.0 || c.m_presetK1 > 0.0))) &&
             s.m_q2 > 0.0 && s.m_w2 > 0.0 && s.m_hb > 0.0 && s.m_deckThickness > 0.0 &&
             s.m_y1 > 0.0;
    default:
      return false;
  }
}

}  // namespace

bool SpecialIsClearWater(const EBSCSpecial& special) {
  return special.m_contraction.IsClearWater();
}

// Gives a reason only when every needed value is present and yet two of them conflict. Input still
// lacking, or a nose shape out of range, gives an empty text, which the page turns into the
// pending line. Pressure flow skips the nose shape, as it has no pier inputs.
std::string SpecialInputRefusal(const EBSCSpecial& special) {
  const EBSCSpecial& s = special;
  if (!InputGiven(s) ||
      (s.m_caseIndex != kPressureFlow && (s.m_noseShape < 0 || s.m_noseShape >= kNoseShapeCount))) {
    return {};
  }
  switch (s.m_caseIndex) {
    case kCoarseBed:
      return s.m_gammaS <= s.m_gammaW
                 ? "Warning: the unit weight of sediment must be greater than the unit weight of "
                   "water"
                 : "";
    case kCohesive:
      // With m_v1 at 2 the limit is 5.2: an m_vc of 5 passes, and one of 6 is refused.
      return 2.6 * s.m_v1 <= s.m_vc ? "Warning: the critical velocity for soil must be less than "
                                      "2.6 times the average velocity upstream"
                                    : "";
    default:
      return s.m_y1 <= s.m_hb ? "Warning: the upstream channel flow depth must be greater than "
                                "the vertical size of the bridge opening"
                              : "";
  }
}

EScourPage SpecialPageRows(EBSCSpecial& special, bool si) {
  // Compute runs before the inputs are laid out because the gradation warning among them reads
  // m_sigma, which a computation fills in.
  const bool computed = special.Compute();
  const bool complete = special.CheckInput();
  const std::string outOfRange = SpecialRangeProblem(special, si);
  EScourPageRows rows(si);
  AddUnusualConditionsInputs(rows, special);
  // The order matters: a value out of range is named first, even when other inputs are missing,
  // and results appear only after all three tests pass.
  if (!outOfRange.empty()) {
    rows.Warning(outOfRange);
  } else if (!complete) {
    const std::string refusal = SpecialInputRefusal(special);
    if (refusal.empty()) {
      rows.Section(kResultsPending);
    } else {
      rows.Warning(refusal);
    }
  } else if (!computed) {
    rows.Warning(kNoScourDepth);
  } else {
    AddResults(rows, special);
    for (const std::string& note : SpecialResultNotes(special, si)) {
      rows.Warning(note);
    }
  }
  return std::move(rows).Page(kUnusualConditionsColumnWidths);
}

std::vector<std::string> SpecialResultNotes(const EBSCSpecial& special, bool si) {
  const EBSCSpecial& s = special;
  if (s.m_caseIndex != kPressureFlow) {
    return BeyondEveryChannelNotes({{"Scour Depth", s.GetScourDepth()}}, {}, si);
  }
  // An m_hue that doesn't apply goes in as 0, which can't be too deep. The labels repeat those of
  // SpecialResults and must change along with them, or a note would name a row that isn't there.
  return BeyondEveryChannelNotes(
      {{"Effective Upstream Channel Flow Depth (hue)", s.m_hw > 0.0 ? s.m_hue : 0.0},
       {"Average Depth In Contracted Section", s.GetDepthAverageContracted()},
       {"Flow Separation Thickness", s.GetFlowSeparationThickness()},
       {"Scour Depth", s.GetScourDepth()}},
      {}, si);
}

std::string SpecialRangeProblem(const EBSCSpecial& special, bool si) {
  return RangedFieldsProblem(kSpecialInputs, special, UnusualConditionsInputRows(special), si);
}

void NoteSpecialOutOfRange(const EBSCSpecial& special) {
  NoteRangedFields(kSpecialInputs, special, UnusualConditionsInputRows(special));
}

bool EditSpecialPage(EBSCSpecial& special, const EScourPageRow& row, const double* number,
                     long option, bool si) {
  // Choices are tried first; the number is tried only if no choice took the edit, so a stored
  // choice ends the call.
  return StoreChoiceEdit(kSpecialChoices, special, row, option) ||
         StoreFieldEdit(kSpecialInputs, special, row, number, si);
}

std::string SpecialD50RangeText(const EBSCSpecial& special, bool si) {
  return D50RangeText(special.GetMinD50(), si, 2);
}

// A sigma of 0 gives no warning; 1.4 warns and 1.5 doesn't, in step with the 1.5 in the note on
// the result row.
std::vector<std::string> SpecialGradationWarnings(const EBSCSpecial& special) {
  // σ is known once a computation has given it.
  if (special.m_caseIndex == kCoarseBed && special.m_sigma > 0.0 && special.m_sigma < 1.5) {
    return {
        "The equation is only applicable to clear-water flow conditions and to coarse bed "
        "materials"};
  }
  return {};
}

}  // namespace BridgeScour

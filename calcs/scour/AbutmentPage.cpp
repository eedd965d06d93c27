/*
 * Lays out the abutment scour page and stores the edits made on it. AbutmentPageRows computes the
 * abutment, checks its ranges and then adds the inputs, the notes on them and, once the inputs are
 * complete, the results. The method index decides which rows appear, through the same three tests
 * for inputs, results and notes. The range functions lay out the input rows again from the
 * abutment's current state, so they work on the inputs that the chosen method shows.
 */
#include "calcs/scour/AbutmentPage.h"

#include "calcs/scour/ScourInputs.h"
#include "calcs/scour/ScourResultNotes.h"
#include "calcs/scour/ScourResults.h"
#include "core/ShownQuantity.h"
#include "core/TextHelpers.h"

namespace BridgeScour {
namespace {

using Abutment = EBSCAbutment;
using Field = AbutmentInput;
using Results = AbutmentResults;

constexpr std::array<int, 4> kAbutmentColumnWidths = {300, 140, 50, 175};

// While either value is negative the condition is not consulted and the input keeps its general
// form; 0 is enough to let m_conditionA choose between main channel and overbank. The page and
// outside callers both get their answer here, so they agree on which input the row edits.
const Field& UnitDischargeUpstreamField(const Abutment& a) {
  if (a.GetLengthOfEmbankmentProjectedNormalToFlow() < 0.0 || a.m_bf < 0.0) {
    return kAbutmentUnitDischargeUpstream;
  }
  return a.m_conditionA ? kAbutmentUnitDischargeMainChannel : kAbutmentUnitDischargeOverbank;
}

// The methods that run: one, or all three under "All Methods".
bool RunsFroehlich(const Abutment& a) {
  // Index 3 passes all three tests, while index 1 passes only RunsHire. An index outside 0 to 3
  // passes none, and the page then shows neither method inputs nor results.
  return a.m_methodIndex == 0 || a.m_methodIndex == 3;
}
bool RunsHire(const Abutment& a) {
  return a.m_methodIndex == 1 || a.m_methodIndex == 3;
}
bool RunsNchrp(const Abutment& a) {
  return a.m_methodIndex == 2 || a.m_methodIndex == 3;
}

// Both the visible page and the range checks take their input rows from here, so an input added
// here reaches both.
void AddAbutmentInputs(EScourPageRows& rows, const Abutment& a) {
  const bool froehlich = RunsFroehlich(a);
  const bool hire = RunsHire(a);
  const bool nchrp = RunsNchrp(a);
  rows.Section(kInputParameters);
  AddChoiceRow(rows, kAbutmentType, a,
               {"Vertical-wall abutment", "Vertical-wall abutment with wing walls",
                "Spill-through abutment"},
               "");
  AddInputRow(rows, kAbutmentAngle, a,
              "0º is downstream, 90º is perpendicular to flow, 180º is upstream");
  AddInputRow(rows, kAbutmentEmbankmentLength, a);
  if (froehlich) {
    AddInputRow(rows, kAbutmentObstructedLength, a);
    AddInputRow(rows, kAbutmentObstructedFlow, a);
    AddInputRow(rows, kAbutmentObstructedArea, a);
  }
  if (hire) {
    AddInputRow(rows, kAbutmentToeVelocity, a);
    AddInputRow(rows, kAbutmentToeDepth, a);
  }
  if (nchrp) {
    AddInputRow(rows, kAbutmentFloodplainWidth, a, "projected normal to flow");
    AddInputRow(rows, UnitDischargeUpstreamField(a), a);
    AddInputRow(rows, kAbutmentUnitDischargeConstricted, a);
    AddInputRow(rows, kAbutmentD50, a, AbutmentD50RangeText(a, rows.IsSI()));
    AddInputRow(rows, kAbutmentUpstreamDepth, a);
    AddSwitchRow(rows, kAbutmentDefineShear, a);
    // These three rows exist only while the switch is on, so toggling it moves the row below them;
    // row numbers from before a toggle do not hold after it.
    if (a.m_defineShear) {
      AddInputRow(rows, kAbutmentCriticalShear, a);
      AddInputRow(rows, kAbutmentWaterUnitWeight, a);
      AddInputRow(rows, kAbutmentManningsN, a);
    }
    AddInputRow(rows, kAbutmentDepthPrior, a);
  }
}

// The input rows alone, as the method chosen lays them out.
EScourPage AbutmentInputRows(const Abutment& a) {
  // Laid out without SI whatever the project shows; AbutmentRangeProblem passes its own unit
  // choice separately for the message.
  EScourPageRows rows(false);
  AddAbutmentInputs(rows, a);
  return std::move(rows).Page(kAbutmentColumnWidths);
}

// The rows that appear as the inputs become complete come after every input, so that
// none moves an input row.
void AddInputNotes(EScourPageRows& rows, Abutment& abutment, bool nchrp) {
  const Abutment& a = abutment;
  // Both values must be above 0 before there is a length to project. It is computed here, so the
  // row can appear while other inputs are still missing.
  if (a.m_theta > 0.0 && a.m_lc > 0.0) {
    abutment.ComputeProjectedLength();
    AddResultRow(rows, Results::kProjectedLength, a, "projected normal to flow");
  }
  // The size limits matter to the NCHRP method alone, whereas the method warnings below are asked
  // for whichever method is chosen.
  if (nchrp) {
    for (const std::string& warning : AbutmentD50Warnings(a)) {
      rows.Warning(warning);
    }
  }
  for (const std::string& warning : AbutmentMethodWarnings(a, rows.IsSI())) {
    rows.Warning(warning);
  }
}

void AddFroehlichResults(EScourPageRows& rows, const Abutment& a, bool all) {
  // The method is named only when several result sections share the page; a single one is headed
  // "Results".
  rows.Section(all ? "Results of Froehlich's Method" : "Results");
  AddResultRow(rows, Results::kFloodplainDepth, a);
  AddResultRow(rows, Results::kAverageVelocity, a, "determined in approach flow (Q/A)");
  AddResultRow(rows, Results::kFroudeFroehlich, a, "determined of approach flow");
  AddResultRow(rows, Results::kRatioFroehlich, a, kFroehlichRatioNote);
  AddResultRow(rows, Results::kDepthFroehlich, a);
}

void AddHireResults(EScourPageRows& rows, const Abutment& a, bool all) {
  rows.Section(all ? "Results of the HIRE Method" : "Results");
  AddResultRow(rows, Results::kFroudeHire, a, "determined at Abutment Tip");
  AddResultRow(rows, Results::kRatioHire, a, kHireRatioNote);
  AddResultRow(rows, Results::kDepthHire, a);
}

void AddNchrpResults(EScourPageRows& rows, const Abutment& a, bool all) {
  rows.Section(all ? "Results of the NCHRP Method" : "Results");
  AddResultRow(rows, Results::kDischargeRatio, a);
  AddResultRow(rows, Results::kVelocityUpstream, a);
  AddResultRow(rows, Results::kCriticalVelocity, a);
  rows.Text("Scour Condition", a.m_contraction.IsClearWater() ? "Clear Water" : "Live Bed");
  AddResultRow(rows, Results::kLengthWidthRatio, a);
  // The second row of this caption tells which condition applies, a or b, while the first tells
  // clear water from live bed. It reads the same m_conditionA that picks the name of the upstream
  // unit discharge input.
  rows.Text("Scour Condition", a.m_conditionA ? "a (Main Channel)" : "b (overbank)");
  AddResultRow(rows, Results::kAmplification, a);
  AddResultRow(rows, Results::kDepthWithContraction, a);
  AddResultRow(rows, Results::kMaximumDepth, a);
  AddResultRow(rows, Results::kDepthNchrp, a, kZeroScourNote);
}

}  // namespace

EScourPage AbutmentPageRows(EBSCAbutment& abutment, bool si) {
  // Comes first because the rows, range texts and warnings below read computed members such as
  // m_d50Min. It runs on incomplete input too, so its results are shown only after the check for
  // completeness.
  abutment.Compute();
  const bool all = abutment.m_methodIndex == 3;
  const bool froehlich = RunsFroehlich(abutment);
  const bool hire = RunsHire(abutment);
  const bool nchrp = RunsNchrp(abutment);
  const std::string outOfRange = AbutmentRangeProblem(abutment, si);
  // Results need both a passed input check and no value out of range; either failure alone holds
  // them back.
  const bool complete = abutment.CheckInput() && outOfRange.empty();
  const Abutment& a = abutment;

  EScourPageRows rows(si);
  AddAbutmentInputs(rows, abutment);
  // Takes the abutment itself and not the const view, because it computes the projected length.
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
    for (const std::string& note : AbutmentResultNotes(a, si)) {
      rows.Warning(note);
    }
  } else if (!outOfRange.empty()) {
    // A value out of range is named in place of the results, even if other inputs are missing as
    // well. The pending section is left for inputs that are in range but incomplete.
    rows.Warning(outOfRange);
  } else if (froehlich || hire || nchrp) {
    rows.Section(kResultsPending);
  }
  return std::move(rows).Page(kAbutmentColumnWidths);
}

bool EditAbutmentPage(EBSCAbutment& abutment, const EScourPageRow& row, const double* number,
                      long option, bool si) {
  // The choices are tried first, and the fields only when no choice took the edit; false means
  // that neither did.
  return StoreChoiceEdit(kAbutmentChoices, abutment, row, option) ||
         StoreFieldEdit(kAbutmentInputs, abutment, row, number, si);
}

bool ToggleAbutmentPage(EBSCAbutment& abutment, const EScourPageRow& row) {
  return ToggleSwitch(kAbutmentSwitches, abutment, row);
}

std::string AbutmentRangeProblem(const EBSCAbutment& abutment, bool si) {
  return RangedFieldsProblem(kAbutmentInputs, abutment, AbutmentInputRows(abutment), si);
}

void NoteAbutmentOutOfRange(const EBSCAbutment& abutment) {
  NoteRangedFields(kAbutmentInputs, abutment, AbutmentInputRows(abutment));
}

const AbutmentInput& AbutmentUnitDischargeUpstreamInput(const EBSCAbutment& abutment) {
  return UnitDischargeUpstreamField(abutment);
}

std::string AbutmentD50RangeText(const EBSCAbutment& abutment, bool si) {
  return D50RangeText(abutment.m_d50Min, si, 4);
}

std::vector<std::string> AbutmentMethodWarnings(const EBSCAbutment& abutment, bool si) {
  // The ratio as its result row shows it, and the depth it divides by as its row names and
  // shows it: a user whose two ratios lie either side of the bound sees from which depth each
  // comes.
  const auto advice = [si, &abutment](const char* depthSymbol, const Results::Result& ratio,
                                      const KeywordCards::ShownQuantity& depth, const char* bound,
                                      const char* method) {
    // The ratio and the depth are formatted from the same report lines that the page is based on,
    // so the numbers in the warning can be matched with their rows. The bound is printed without
    // decimals.
    return std::string("Warning: the length/depth ratio L/") + depthSymbol + " = " +
           KeywordCards::ResultNumber(KeywordCards::ReportLine(ratio, abutment, si)) + ", with " +
           depthSymbol + " the " + depth.label + " (" + KeywordCards::EnteredNumber(depth) + " " +
           depth.unit + "), is " + bound + " " +
           TextHelpers::FixedToText(EBSCAbutment::kLengthDepthBound, 0) + ", which suggests " +
           method + " will give more accurate results";
  };
  std::vector<std::string> warnings;
  // Each suggestion quotes the ratio of the other method, as each divides by its own depth. With L
  // = 100, y1 = 5 and ya = 2 the ratios are 20 and 50, so a bound between them brings both
  // warnings at once.
  if (abutment.SuggestsFroehlich()) {
    warnings.push_back(advice("y1", Results::kRatioHire,
                              KeywordCards::ReportLine(kAbutmentToeDepth, abutment, si), "at most",
                              "Froehlich's method"));
  }
  if (abutment.SuggestsHIRE()) {
    warnings.push_back(advice("ya", Results::kRatioFroehlich,
                              KeywordCards::ReportLine(Results::kFloodplainDepth, abutment, si),
                              "above", "the HIRE method"));
  }
  return warnings;
}

std::vector<std::string> AbutmentResultNotes(const EBSCAbutment& abutment, bool si) {
  const Abutment& a = abutment;
  std::vector<std::string> notes;
  const auto add = [&notes](const std::vector<std::string>& more) {
    notes.insert(notes.end(), more.begin(), more.end());
  };
  // Only the methods that run are examined, so a value left from a method no longer chosen brings
  // no note. Under "All Methods" the notes follow the order of the result sections.
  if (RunsFroehlich(a)) {
    add(BeyondEveryChannelNotes({{"Average Depth of Flow on the Floodplain", a.m_ya},
                                 {"Scour Hole Depth by Froehlich's method", a.m_scourFroehlich}},
                                {{"Average Velocity", a.GetVe()}}, si));
  }
  if (RunsHire(a)) {
    // The HIRE method has no velocity to examine, hence the empty second list.
    add(BeyondEveryChannelNotes({{"Scour Hole Depth by the HIRE method", a.m_scourHire}}, {}, si));
  }
  if (RunsNchrp(a)) {
    const EBSCContraction& c = a.m_contraction;
    add(BeyondEveryChannelNotes(
        {{"Flow Depth including Contraction Scour", a.m_yc},
         {"Maximum Flow Depth including Abutment Scour", a.m_ymax},
         {"Scour Hole Depth by the NCHRP method", a.m_ysNchrp}},
        {{"Average Velocity Upstream", c.GetVelocityAverageUpstream()},
         {"Critical Velocity of the Bed Material", c.GetVelocityCriticalForSedimentTransport()}},
        si));
  }
  return notes;
}

std::vector<std::string> AbutmentD50Warnings(const EBSCAbutment& abutment) {
  // A size not above kGivenSize counts as not entered and brings no warning. A size equal to
  // m_d50Min is accepted, since only smaller ones are below the limit.
  if (abutment.m_d50 > kGivenSize && abutment.m_d50 < abutment.m_d50Min) {
    return {kD50BelowLimits};
  }
  return {};
}

}  // namespace BridgeScour

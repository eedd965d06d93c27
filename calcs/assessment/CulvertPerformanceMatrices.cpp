/*
 * Builds the two recommendation tables for performance problems and decides which rows do not fit
 * a given assessment. The constructors hand fixed text to the base class as a flat list of cells,
 * and Evaluate then marks rows by number where the field findings do not support them. The marks
 * reflect the assessment at the moment of the call, so Evaluate has to run again after a flag or
 * rating changes. Row numbers in the code follow the order of the text rows, so moving a row means
 * changing its number too.
 */
#include "calcs/assessment/CulvertPerformanceMatrices.h"

#include "calcs/assessment/CulvertAssessmentData.h"

namespace culvert_assessment {
namespace {

// 13 rows x 4 columns; row 0 holds the column headers.
const char* const kLevel1Cells[13 * 4] = {
    "Problem",
    "Indicators Seen In Field",
    "Potential Causes",
    "Recommended Fix",
    "Maintenance/Clearing Needed",
    "Debris or Vegetation blocks 1/3 or more of rise at inlet",
    "Buildup of debris or vegetation from one or more flow events or ongoing flow conditions",
    "Clearing by client maintenance forces",
    "Previous Overtopping",
    "Drift on Guardrail",
    "Debris or vegetation blockage",
    "Clearing by client maintenance forces, repair of any embankment damage",
    "",
    "Erosion on downstream side of embankment",
    "Inlet Failure",
    "Repair inlet as needed, repair any embankment damage as detailed below for inlet failure "
    "problem.",
    "",
    "Loss of pavement, especially along downstream edge",
    "Sediment blockage through barrel < 1/3 of rise",
    "Clearing by client maintenance forces, repair of any embankment damage",
    "",
    "",
    "Local sediment blockage @ inlet or outlet 1/3 to 3/4 rise",
    "Clearing by client maintenance forces, repair of any embankment damage",
    "Frequent Overtopping",
    "Known maintenance history, report from client",
    "Causes listed above for previous overtopping",
    "See corresponding recommended fix above",
    "",
    "",
    "Undersized culvert (if potential causes listed above are absent)",
    "Perform hydrologic/hydraulic analysis to determine appropriate culvert size, replace if "
    "necessary",
    "Inlet Failure",
    "Mitered inlet edge curled inward",
    "Inadequate edge strength to resist soil pressure of embankment",
    "Repair inlet as needed (unless culvert is to be replaced), add lateral support via headwall "
    "or slope paving",
    "",
    "Inlet barrel raised above streambed",
    "Unbalanced buoyancy uplift",
    "Repair inlet as needed (unless culvert is to be replaced), add headwall for counterweight",
    "Local Scour at Outlet",
    "Undermined culvert, apron, flared end section or embankment slope",
    "Scour protection needed but never provided",
    "Repair damage, provide appropriate scour protection",
    "",
    "",
    "Scour protection provided but failed",
    "Repair or replace scour protection, see Decision Flowchart, Page 7, Appurtenances",
    "Poor Channel Alignment",
    "Damage to embankment and/or apron, wingwalls, or flared end section, and barrel axis skewed "
    "to channel by 45 degrees or more",
    "Scour caused by poor angle of attack not adequately mitigated",
    "Repair damage as needed, provide scour protection covering areas previously damaged, "
    "including embankment adjacent to end treatment and channel banks in vicinity of "
    "culvert/embankment",
};

// 12 rows x 3 columns; row 0 holds the column headers.
const char* const kLevel2Cells[12 * 3] = {
    "Problem",
    "Indicators Seen in Field",
    "Disciplines Required for Investigation",
    "Embankment Piping",
    "Settlement or holes in roadway or embankment with no significant culvert barrel condition "
    "problems",
    "Geotechnical",
    "Channel Degradation",
    "Perched inlet and/or outlet with adjacent channel banks vertical or unstable (sloughing)",
    "Hydraulics",
    "Headcut",
    "Unstable channel drop of 2 feet height or more within sight of culvert",
    "Hydraulics",
    "Embankment Slope Instability",
    "Failure of upstream embankment with channel skew angle less than 45 degrees to barrel axis or "
    "failure of downstream embankment not explained by overtopping or outlet scour",
    "Geotechnical",
    "Sediment Blockage and Channel Aggradation",
    "Local sediment blockage > 3/4 rise at inlet or outlet OR Full barrel length blocked 1/3 or "
    "more with sediment and culvert not designed intentionally for AOP",
    "Hydraulics",
    "No Access",
    "Condition cannot be adequately assessed by an end-only Level 1 inspection. Access is "
    "prevented by factors not remedied by routine maintenance.",
    "Underwater or Climbing Inspector or other specialist and equipment",
    "Aggressive Abrasion, Corrosion and/or Chemical Environment*",
    "Poor or Critical condition reached in 5 years or less",
    "Materials, Hydraulics, Geotechnical",
    "AOP Culvert with Poor or Critical Condition Rating or with Performance Problem",
    "Any action required due to performance problems or condition ratings",
    "Environmental Resource Specialists and Hydraulics",
    "Historical culvert with Poor or Critical Condition Rating or with a Performance Problem",
    "Any action required due to performance problems or condition ratings",
    "Cultural Resource Specialists and Hydraulics",
    "Structural Cracking",
    "Significant cracking that is suspected to compromise the structural integrity of the culvert "
    "and diminish load carrying capacity",
    "Structural",
    "Open-bottom culvert*",
    "More than 10 feet of side of footing exposed. Any open-bottom culvert requiring action due to "
    "Poor or Critical condition ratings",
    "Hydraulics, Geotechnical",
};

// Whether a culvert flagged for special resources (fish passage, historic features) needs
// no action: no Poor or Critical barrel and no performance problem.
bool NeedsNoAction(const ECulvertAssessmentData& assessment) {
  // One reason is enough to call for action. A barrel that is neither Poor nor Critical but has
  // m_lv1VegetationBlock set gives false here, which keeps the special resource rows open.
  return !IsPoorOrCritical(assessment.m_condition.GetBarrelRating()) &&
         !assessment.m_performance.HasLevel1Problem() &&
         !assessment.m_performance.HasLevel2Problem();
}

}  // namespace

ECulvertAssessmentMatrix_Lvl1Perf::ECulvertAssessmentMatrix_Lvl1Perf(
    const ECulvertAssessmentData* assessment)
    : ECulvertAssessmentMatrix(13, 4, assessment) {
  // The cells run row by row, so the cause in row 11 is element 11 * 4 + 2 = 46. The array's size
  // refuses an extra string, but one left out, or a comma lost between two literals, still
  // compiles: the later cells shift and the last one becomes a null pointer.
  SetCells(kLevel1Cells);
}

void ECulvertAssessmentMatrix_Lvl1Perf::Evaluate() {
  // Marks left from an earlier evaluation would otherwise stay on rows whose problem has since
  // been reported.
  m_inapplicableRows.clear();
  const ECulvertPerformance& seen = m_assessment->m_performance;
  // Either kind of blockage calls for clearing, so the row drops out only when both flags are off.
  MarkRowIf(1, !seen.m_lv1VegetationBlock && !seen.m_lv1SedimentBlock);
  // Rows 2 to 7 hold previous and frequent overtopping with their causes; an empty first cell
  // continues the problem above it. One flag governs all six, as the performance record has no
  // separate flag for a past overtopping.
  for (int row = 2; row <= 7; ++row) {
    MarkRowIf(row, !seen.m_lv1FrequentOvertop);
  }
  // Rows 8 and 9 are two forms of inlet failure, a curled edge and a raised barrel. The one flag
  // does not tell them apart, so they are kept or marked together.
  MarkRowIf(8, !seen.m_lv1BuoyancyCrush);
  MarkRowIf(9, !seen.m_lv1BuoyancyCrush);
  // Outlet scour: a failed (Poor or Critical) scour protection leaves both causes open;
  // otherwise protection was never provided, and its failure does not apply.
  const bool protectionFailed = IsPoorOrCritical(m_assessment->m_condition.m_scourProtection);
  MarkRowIf(10, !seen.m_lv1OutletScour);
  // With outlet scour reported and a protection rating of Poor, rows 10 and 11 both stay; with a
  // rating that is neither Poor nor Critical, only row 10 stays. Without outlet scour both are
  // marked, whatever the rating.
  MarkRowIf(11, !seen.m_lv1OutletScour || !protectionFailed);
  MarkRowIf(12, !seen.m_lv1PoorChannelAlign);
}

ECulvertAssessmentMatrix_Lvl2Perf::ECulvertAssessmentMatrix_Lvl2Perf(
    const ECulvertAssessmentData* assessment)
    : ECulvertAssessmentMatrix(12, 3, assessment) {
  // With three columns, row 5 starts at element 15. The 12 and 3 given to the base class have to
  // agree with the array's dimensions.
  SetCells(kLevel2Cells);
}

void ECulvertAssessmentMatrix_Lvl2Perf::Evaluate() {
  m_inapplicableRows.clear();
  const ECulvertPerformance& seen = m_assessment->m_performance;
  const ECulvertInfo& info = m_assessment->m_culvertInfo;
  MarkRowIf(1, !seen.m_lv2EmbankmentPiping);
  // The tests follow the text rows, where channel degradation stands before headcut; the members
  // are declared the other way round.
  MarkRowIf(2, !seen.m_lv2ChannelDegradation);
  MarkRowIf(3, !seen.m_lv2Headcut);
  MarkRowIf(4, !seen.m_lv2EmbankmentSlopeInstability);
  // The two sediment flags share a row, so either one keeps it.
  MarkRowIf(5, !seen.m_lv2SedimentBlockThreeQuarter && !seen.m_lv2SedimentBlockThird);
  MarkRowIf(6, !seen.m_lv2NoAccess);
  MarkRowIf(7, !seen.m_lv2AggressiveAbrasion && !seen.m_lv2AggressiveChemical &&
                   !seen.m_lv2AggressiveCorrosion);
  // Rows 8 and 9 need two things at once: the resource answered with kYes, and a reason to act.
  // Any other answer marks the row even when the barrel is Critical.
  const bool noAction = NeedsNoAction(*m_assessment);
  MarkRowIf(8, info.m_possibleAopFishPassage != kYes || noAction);
  MarkRowIf(9, info.m_possibleHistoricFeatures != kYes || noAction);
  // Structural cracking has no performance flag; its row follows the cracking rating of the
  // condition record instead.
  MarkRowIf(10, !IsPoorOrCritical(m_assessment->m_condition.m_cracking));
  MarkRowIf(11, !seen.m_lv2ExposedFooting);
}

}  // namespace culvert_assessment

/*
 * Builds three tables of ways to repair or replace a culvert and marks the rows that its size,
 * shape or material rules out. The constructors pass the fixed text to the base class, and each
 * Evaluate clears the old marks and tests the rows by number against the assessment. Liners and
 * replacements are judged by the rise, man-entry methods by a size that depends on the barrel's
 * shape. The limits repeat in code what the cells say in words, so a change to one has to be made
 * in the other.
 */
#include "calcs/assessment/CulvertRepairMatrices.h"

#include <algorithm>

#include "calcs/assessment/CulvertAssessmentData.h"

namespace culvert_assessment {
namespace {

// 8 rows x 10 columns; row 0 holds the column headers.
const char* const kLinerCells[8 * 10] = {
    "Rehabilitation Type",
    "Diameter Limits",
    "Space Requirements for Installation",
    "Shape, Deformation & Joint Discontinuity Tolerance",
    "Structural Restoration",
    "Diameter Reduction",
    "Flow Bypass Required When Flow is Present?",
    "Abrasion and Corrosion Resistance",
    "Relative Cost",
    "Other Factors and Limitations",
    "Slip Liner - Segmental",
    "Up to 158in. diameter for segmental; up to 72in. common",
    "Small to moderate",
    "Deformations and discontinuities in pipe can block insertion and limit diameter of the liner; "
    "host pipe must be round or semi-round",
    "Depends on liner and annulus composition",
    "Significant",
    "Sometimes",
    "Good",
    "Low to Moderate",
    "Low safety concern for installers; Low environmental concern with installation process, in "
    "particular with low-density grout",
    "Slip Liner - Continuous",
    "Up to 72in. diameter common for continuous",
    "Moderate to large",
    "",
    "",
    "",
    "",
    "",
    "",
    "Moderate safety concern for installers; Low environmental concern with installation process, "
    "in particular with low-density grout; jointing can be labor intensive for fusion-welded",
    "Fold-and-Form PVC or HDPE Liner (close-fit)",
    "Up to 24in. diameter for PVC and 36in. for HDPE; Less than 15in. to 18in. most common; 4in. "
    "min.",
    "Small",
    "Deformations, discontinuities and pipe size changes will likely cause problems; host pipe "
    "must be round/circular shape",
    "Does not restore structural integrity",
    "Minimal",
    "Usually",
    "Very Good",
    "Moderate to High",
    "Moderate safety concern for installers; Moderate environmental concern with installation "
    "process; specialized equipment and trained personnel needed.",
    "Spiral-wound Liner",
    "8in. to 120in. diameter, depending on type",
    "Small",
    "Host pipe must be round or semi-round; can tolerate minor discontinuities, deformations and "
    "pipe size changes",
    "Depends on liner and annulus composition",
    "Can be significant",
    "Sometimes",
    "Very Good",
    "Moderate to High",
    "Moderate safety concern for installers; Low environmental concern with installation process; "
    "larger manual systems require manned-entry; liners may become brittle in freezing temps; "
    "specialized equipment and trained personnel needed.",
    "Cured-in-Place Pipe (CIPP)",
    "12in. to 108in. diameter; 48in. or less most common",
    "Small to moderate",
    "Non-circular shapes, discontinuities and pipe size changes can be accommodated",
    "May restore structural integrity, depending on liner wall thickness",
    "Minimal for non-structural; Moderate for structural",
    "Always",
    "Very Good",
    "High",
    "Moderate safety concern for installers; High environmental concern with installation process, "
    "in particular with contaminated water disposal and control of ground water infiltration; some "
    "resins may be toxic. Specialized equipment and trained personnel needed.",
    "Spray-On Cement Mortar Lining",
    "12in. to 24in. diameter most common; larger diameter possible",
    "Small",
    "Host pipe must be round or semi-round; can accommodate minor bends, discontinuities and "
    "imperfections in host pipe",
    "Restores structural integrity if reinforced",
    "Minimal for non-structural; Moderate for structural",
    "Always",
    "Poor",
    "Low to Moderate",
    "Low safety concern for installers; High environmental concern with installation process; "
    "specialized equipment and trained personnel needed; cement subject to breakdown if runoff is "
    "acidic or contains sulfates; infiltration control required; bends and long lengths can be "
    "problematic for pulling sled through pipe at necessary steady rate and verifying application "
    "thickness.",
    "Spray-On Epoxy Lining",
    "12in. to 24in. diameter most common; larger diameter possible",
    "",
    "",
    "",
    "",
    "",
    "Fair",
    "",
    "Low safety concern for installers; High environmental concern with installation process; "
    "specialized equipment and trained personnel needed; bends and long lengths can be problematic "
    "for pulling sled through pipe at necessary steady rate verifying application thickness.",
};

// 8 rows x 5 columns; row 0 holds the column headers.
const char* const kManEntryCells[8 * 5] = {
    "Rehabilitation Type",
    "Relative Cost Based on QMB Bid History",
    "Relative Cost from Other Agencies",
    "Maximum Size Limits",
    "Other Limitations",
    "Grouted Repair Sleeves or Short Cured-in-Place Sleeves (CIPP)",
    "No Estimate Available",
    "Low cost",
    "12in. to 54in. diameter for CIPP; 18in. to 54in. for stainless steel; 18in. to 108 in. for "
    "PVC",
    "Mechanical seals work poorly with helical and small diameter CMP; may fail if separated or "
    "offset joints present; CIPP available in 36 in. connectible lengths; can be used on deformed "
    "flexible pipes",
    "Grouting voids",
    "Medium Cost",
    "Low cost",
    "N/A",
    "Difficult to judge completeness of repair; toxicity with manned-entry",
    "Crack Epoxy Injection/Mortar",
    "No Estimate Available",
    "Low cost",
    "N/A",
    "Toxicity with manned-entry; not recommended for cracks greater than 0.1in. wide",
    "Crack/Spall Patching and Rebar Coating with epoxy grout",
    "High Cost",
    "Low cost",
    "Minimum 36in. diameter to allow for manned entry",
    "Toxicity with manned-entry; hand-applied above or underwater via man-entry; repair may only "
    "slow deterioration or be cosmetic",
    "Joint Sealing with Expansion Gasket Seal Ring",
    "No Estimate Available",
    "Low cost",
    "15in. to 216in. diameter",
    "No more than 10% displacement tolerated; more applicable to RCP than flexible pipe",
    "Invert Lining",
    "No Estimate Available",
    "Medium Cost",
    "Minimum 36in diameter to allow manned-entry",
    "Difficulties tying into host pipe; cement is subject to breakdown if runoff is acidic; "
    "modified high-strength concrete mix required; steel plating is best for CMP and RCP, but "
    "corrosion is concern",
    "Repoint Masonry",
    "Low Cost",
    "No Estimates Available",
    "Minimum 36in. diameter to allow manned-entry",
    "N/A",
};

// 7 rows x 5 columns; row 0 holds the column headers.
const char* const kReplacementCells[7 * 5] = {
    "Rehabilitation Type",
    "Relative Cost Based on QMB Bid History",
    "Relative Cost from Other Agencies",
    "Size Limits",
    "Other Limitations",
    "Pipe Bursting/Splitting",
    "No Estimate Available",
    "Moderate to High",
    "Up to 48\" diameter possible; up to 24\" diameter common",
    "Host pipe must be brittle; access at culvert ends for machinery; CMP can be difficult; "
    "existing pipe must be round or semi-round",
    "Plug old pipe and install new via Horizontal-Directional Drilling (HDD)",
    "No estimate available",
    "Moderate to High",
    "Up to 48\" diameter",
    "Heavy equipment needed; ample access and space required at culvert ends for machinery and "
    "slurry pit, as well as full length of pipe (9' to 25' pit typ.); backstop necessary; boulders "
    "can obstruct and non-cohesive soils can collapse after drilling; must be round",
    "Plug old pipe and install new via Horizontal-Auger Boring",
    "",
    "Moderate to High",
    "Up to 72\" diameter",
    "Access and space required at culvert ends for machinery and slurry pit, as well as full "
    "length of pipe; backstop necessary; boulders can obstruct and non-cohesive soils can "
    "collapse; must be round",
    "Plug old pipe and install new more shallow pipe or surface drain",
    "Low",
    "No Estimate Available",
    "Typically 30\" diameter or less",
    "Performance limitations typically associated with ditch relief culverts",
    "Pipe Jacking/Ramming",
    "High",
    "High",
    "24\" to 48\" diameter common for jacking (up to 10' diameter possible); 4\" to 42\" diameter "
    "common for ramming",
    "Access and space required at culvert ends for machinery and slurry pit (10'-30' jack pit "
    "typ.); bulges and boulders can obstruct",
    "Open-Trench Excavation",
    "Low to Moderate",
    "Low to Moderate",
    "None",
    "Road or lane closure; run-off and environmental degradation; stream flow bypass necessary",
};

// Circular and elliptical barrels count as round or semi-round.
bool IsRoundOrSemiRound(int shape) {
  // Liners and pipe bursting share this rule; drilling and boring use a stricter test for a
  // circular barrel.
  return shape == kCircular || shape == kElliptical;
}

// The size a man-entry method is limited by (in): the rise of a circular barrel, else
// the larger of span and rise.
double ManEntrySize(const ECulvertInfo& info) {
  // A circular barrel with a rise of 48 gives 48 whatever its span holds, while another shape with
  // span 60 and rise 40 gives 60.
  return info.m_barrelShape == kCircular ? info.m_rise : std::max(info.m_span, info.m_rise);
}

// Whether grouted or short cured-in-place sleeves do not fit the size (in): the sleeves'
// diameter ranges by host pipe material; timber and masonry are not limited.
bool SleevesDoNotFit(int material, double size) {
  // The limits themselves still fit, as the comparisons are strict. A size of 15 fits concrete but
  // not metal, and a size of 60 fits plastic but neither concrete nor metal.
  switch (material) {
    case kConcrete:
      // Concrete takes the cured-in-place range of the table's size cell, 12 to 54.
      return size > 54.0 || size < 12.0;
    case kMetal:
      // Metal takes the stainless steel range, which starts higher, at 18.
      return size > 54.0 || size < 18.0;
    case kPlastic:
      // Plastic takes the PVC range, which reaches 108.
      return size > 108.0 || size < 18.0;
    default:
      // Any other material leaves the row open at every size.
      return false;
  }
}

}  // namespace

ECulvertAssessmentMatrix_LinerSelection::ECulvertAssessmentMatrix_LinerSelection(
    const ECulvertAssessmentData* assessment)
    : ECulvertAssessmentMatrix(8, 10, assessment) {
  // Ten columns to a row, so row 3 starts at element 30. Empty cells have to stay in the array:
  // they hold the place of their column, and dropping one shifts the text after it.
  SetCells(kLinerCells);
}

// Size and shape are tested apart, and failing either one marks the row. A circular barrel with a
// rise of 24 keeps all seven liners; with a rise of 6 it loses rows 4 to 7, whose lower limits are
// 8 and 12, and keeps rows 1 to 3.
void ECulvertAssessmentMatrix_LinerSelection::Evaluate() {
  m_inapplicableRows.clear();
  // In inches, like the limits below. For a circular barrel this is the diameter that the table
  // speaks of; for other shapes the span is not considered.
  const double rise = m_assessment->m_culvertInfo.m_rise;
  const bool notRound = !IsRoundOrSemiRound(m_assessment->m_culvertInfo.m_barrelShape);
  // The upper limit is the widest segmental liner, not the common size of 72 that the cell also
  // names.
  MarkRowIf(1, rise > 158.0);
  MarkRowIf(1, notRound);
  MarkRowIf(2, rise > 72.0);
  MarkRowIf(2, notRound);
  // The range joins both materials of the row: the minimum of 4 and the HDPE maximum of 36. A rise
  // of 30 therefore keeps the row, although the cell limits PVC to 24.
  MarkRowIf(3, rise > 36.0 || rise < 4.0);
  MarkRowIf(3, notRound);
  MarkRowIf(4, rise > 120.0 || rise < 8.0);
  MarkRowIf(4, notRound);
  // Shape is not tested for cured-in-place pipe, since its row says that non-circular shapes can
  // be accommodated.
  MarkRowIf(5, rise > 108.0 || rise < 12.0);
  // The two spray-on linings have no upper limit because their cells allow larger diameters than
  // the common 24.
  MarkRowIf(6, rise < 12.0);
  MarkRowIf(6, notRound);
  MarkRowIf(7, rise < 12.0);
  MarkRowIf(7, notRound);
}

ECulvertAssessmentMatrix_ManEntry::ECulvertAssessmentMatrix_ManEntry(
    const ECulvertAssessmentData* assessment)
    : ECulvertAssessmentMatrix(8, 5, assessment) {
  // The 8 and 5 given to the base class have to agree with the array's dimensions, as its cells
  // are laid out row by row.
  SetCells(kManEntryCells);
}

// A size of 30 marks rows 3, 4, 6 and 7 and leaves row 5 open; row 1 then depends on the material
// alone. Row 2, grouting voids, is not tested, as its size cell reads N/A.
void ECulvertAssessmentMatrix_ManEntry::Evaluate() {
  m_inapplicableRows.clear();
  const ECulvertInfo& info = m_assessment->m_culvertInfo;
  const double size = ManEntrySize(info);
  MarkRowIf(1, SleevesDoNotFit(info.m_material, size));
  // Methods done from inside the barrel need room for manned entry (36 in).
  MarkRowIf(3, size < 36.0);
  MarkRowIf(4, size < 36.0);
  // The seal ring has its own range, 15 to 216, and so stays available in barrels below the 36
  // needed for manned entry.
  MarkRowIf(5, size > 216.0 || size < 15.0);
  MarkRowIf(6, size < 36.0);
  MarkRowIf(7, size < 36.0);
}

ECulvertAssessmentMatrix_Replacement::ECulvertAssessmentMatrix_Replacement(
    const ECulvertAssessmentData* assessment)
    : ECulvertAssessmentMatrix(7, 5, assessment) {
  // Seven rows of five cells here, one row fewer than the man-entry table.
  SetCells(kReplacementCells);
}

// A circular barrel with a rise of 60 loses rows 1, 2 and 4 and keeps boring and jacking, whose
// limits are 72 and 120. Row 6 does not depend on size.
void ECulvertAssessmentMatrix_Replacement::Evaluate() {
  m_inapplicableRows.clear();
  const ECulvertInfo& info = m_assessment->m_culvertInfo;
  const double rise = info.m_rise;
  // Drilling and boring need a truly round pipe, so an elliptical barrel with a rise of 40 keeps
  // bursting but loses rows 2 and 3.
  const bool notCircular = info.m_barrelShape != kCircular;
  MarkRowIf(1, rise > 48.0);
  // Bursting needs a round or semi-round host pipe, as the row's own text says.
  MarkRowIf(1, !IsRoundOrSemiRound(info.m_barrelShape));
  MarkRowIf(2, rise > 48.0);
  MarkRowIf(2, notCircular);
  MarkRowIf(3, rise > 72.0);
  MarkRowIf(3, notCircular);
  // Shape plays no part here, as the old pipe is plugged and the row names no shape limit.
  MarkRowIf(4, rise > 30.0);
  // The range spans both methods of the row: 120 is the 10 feet possible for jacking, and 4 is the
  // smallest size for ramming.
  MarkRowIf(5, rise > 120.0 || rise < 4.0);
  // Open trenching has no size limit, so the row follows the assessment's m_openTrench flag and is
  // marked when that is off.
  MarkRowIf(6, !m_assessment->m_furtherInfo.m_openTrench);
}

}  // namespace culvert_assessment

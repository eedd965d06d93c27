/*
 * Prints the computed results and the layout recommendations of a riprap analysis, one block for
 * the structure type it is set to. Both public writers switch on that type, fetch the matching
 * structure and pass its declared results to the line writer, which also receives the notes and
 * warnings. The values are read as the analysis holds them, so it has to be computed beforehand.
 * Print order is simply call order, or table order where a block loops over a table of results,
 * and a note has to come right after the line it explains. A type without a case prints nothing.
 */
#include "report/sections/RiprapResultBlocks.h"

#include "calcs/protection/RiprapAbutmentResults.h"
#include "calcs/protection/RiprapBendResults.h"
#include "calcs/protection/RiprapLayoutResults.h"
#include "calcs/protection/RiprapResults.h"
#include "calcs/protection/RiprapStructureResults.h"
#include "calcs/protection/RiprapWarnings.h"
#include "core/TextHelpers.h"
#include "report/ReportGenerator.h"
#include "report/sections/RiprapReportLines.h"
#include "report/sections/RiprapReportTexts.h"

namespace Report {

namespace {

using namespace RiprapCalcs;
namespace Texts = RiprapTexts;

// Takes the base class so that the revetment and the pier share one block. The fixed note comes
// first, then the warnings that belong to this structure.
void WriteDesignVelocity(RiprapLines& lines, const ERiprapBaseCalcs& structure) {
  lines.ResultLine(kDesignVelocityResult, structure);
  lines.Paragraph(Texts::kDesignVelocityNote);
  lines.Report().WriteWarnings(ResultNotes(structure));
}

// The computed median size in inches (mm) and in ft (m), as the grid shows it.
void WriteComputedD50(RiprapLines& lines, const ERiprapBaseCalcs& structure) {
  lines.ResultLine(kComputedD50Result, structure);
  lines.ResultLine(kComputedD50FeetResult, structure);
}

// D30 and D50 of the structures that compute both.
template <typename Part>
void WriteComputedSizes(RiprapLines& lines, const Part& structure) {
  // The D30 declarations are templates on the structure's type, so Part has to be the concrete
  // class, as the revetment and the spur pass it. The D50 lines need only the base class.
  lines.ResultLine(kComputedD30Result<Part>, structure);
  lines.ResultLine(kComputedD30FeetResult<Part>, structure);
  WriteComputedD50(lines, structure);
}

// Walks the result table, then adds lines that depend on the outcome: the thickness that suffices
// and the number of size trials.
void WriteEmbankmentResults(RiprapLines& lines, ERiprapEmbankment& embankment) {
  using Results = EmbankmentResults;
  for (const EmbankmentResult* result : kEmbankmentResults) {
    lines.ResultLine(*result, embankment);
    // Compares addresses, not values, so the note follows its result wherever the table places it.
    // The table has to point at this very declaration; a copy of it would lose the note.
    if (result == &Results::kOvertopDepth) {
      lines.Paragraph(Texts::kOvertopDepthNote);
    }
  }
  // The thinner layer wins. If both checks would pass, only the 2*d50 text prints; if only the
  // second passes, the 4*d50 capacity and text print; if neither passes, no thickness text
  // appears.
  const bool twoD50 = embankment.IsThickness2D50Sufficient();
  const bool fourD50 = !twoD50 && embankment.IsThickness4D50Sufficient();
  if (fourD50) {
    lines.ResultLine(Results::kCapacity4D50, embankment);
  }
  if (twoD50) {
    lines.Paragraph(Texts::kThickness2D50);
  } else if (fourD50) {
    lines.Paragraph(Texts::kThickness4D50);
  }
  // The count of steps to a larger class; the first class tried counts as one.
  if (embankment.GetIterationCount() > 0) {
    // With a count of 2 this prints 3; with a count of 0 the whole line is left out.
    lines.Paragraph(Texts::kIterations +
                    TextHelpers::IntToText(embankment.GetIterationCount() + 1));
  }
}

void WriteWaveAttackResults(RiprapLines& lines, const ERiprapWaveAttack& attack) {
  using Results = WaveAttackResults;
  // The unit weight and median weight belong to the Hudson method, the relative unit weight to the
  // other choice. The breaker parameter and its note print for both, and the caller adds the
  // median size afterwards.
  if (attack.GetMethod() == ERiprapWaveAttack::HUDSON) {
    lines.ResultLine(Results::kRiprapUnitWeight, attack);
    lines.ResultLine(Results::kMedianWeight, attack);
  } else {
    lines.ResultLine(Results::kRelativeUnitWeight, attack);
  }
  lines.ResultLine(Results::kBreakerParameter, attack);
  lines.Paragraph(Texts::kBreakerNote);
}

// Prints just one of the two structures held here: the check dam if it is selected, otherwise the
// drop. Notes and warnings are tied to their lines by the address of the result, as in the
// embankment block.
void WriteCheckDamsDropResults(RiprapLines& lines, ERiprapCheckDamsDrop& structure) {
  if (structure.GetSelType() == ERiprapCheckDamsDrop::CHECK_DAM) {
    const ECheckDams& dam = structure.CheckDams();
    for (const CheckDamResult* result : kCheckDamResults) {
      lines.ResultLine(*result, dam);
      if (result == &CheckDamResults::kScourDepth) {
        lines.Paragraph(Texts::kOverfallScourNote);
      } else if (result == &CheckDamResults::kHeadDrop) {
        lines.Paragraph(Texts::kHeadDropNote);
      }
    }
    return;
  }
  const ECheckDrop& drop = structure.CheckDrop();
  for (const CheckDropResult* result : kCheckDropResults) {
    lines.ResultLine(*result, drop);
    if (result == &CheckDropResults::kTailwaterBelowCrest) {
      // The warning is built from the stored level itself and the word that names it, and is
      // written directly under that level's line, before the next result.
      lines.Report().WriteWarnings(
          {RiprapCalcs::CrestLevelWarning(drop.m_tailwaterBelowCrest, "tailwater")});
    } else if (result == &CheckDropResults::kCrestToFloor) {
      lines.Report().WriteWarnings(
          {RiprapCalcs::CrestLevelWarning(drop.m_crestToFloor, "basin floor")});
    }
  }
}

// Weirs and spurs have separate result tables, and each table has one line with a note. A
// selection other than weirs is printed as spurs.
void WriteBendwayResults(RiprapLines& lines, ERiprapBendwaySpursWeirs& bendway) {
  if (bendway.GetSelType() == ERiprapBendwaySpursWeirs::WEIRS) {
    for (const BendwayWeirResult* result : kBendwayWeirResults) {
      lines.ResultLine(*result, bendway.Weirs());
      if (result == &BendwayWeirResults::kMinKeyLength) {
        lines.Paragraph(Texts::kMinKeyLengthNote);
      }
    }
    return;
  }
  for (const BendwaySpurResult* result : kBendwaySpurResults) {
    lines.ResultLine(*result, bendway.Spurs());
    if (result == &BendwaySpurResults::kNoseSpacing) {
      lines.Paragraph(Texts::kNoseSpacingNote);
    }
  }
}

}  // namespace

// Each case returns by itself, so nothing falls through into the next structure's block.
void WriteRiprapResults(RiprapLines& lines, ERiprapCalcs& riprap) {
  const int type = riprap.GetStructureType();
  switch (type) {
    // The braces give the local reference its own scope. Without them the later case labels would
    // jump past its initialization, which C++ rejects.
    case ERiprapCalcs::REVETMENT: {
      const ERiprapRevetment& revetment = riprap.Revetment();
      lines.ResultLine(kSideSlopeCorrectionResult<ERiprapRevetment>, revetment);
      lines.ResultLine(kVelocityDistributionResult, revetment);
      WriteDesignVelocity(lines, revetment);
      WriteComputedSizes(lines, revetment);
      return;
    }
    case ERiprapCalcs::PIER:
      WriteDesignVelocity(lines, riprap.Pier());
      WriteComputedD50(lines, riprap.Pier());
      return;
    case ERiprapCalcs::ABUTMENT: {
      const ERiprapAbutment& abutment = riprap.Abutment();
      lines.ResultLine(AbutmentResults::kSetBackRatio, abutment);
      lines.ResultLine(AbutmentResults::kCharacteristicVelocity, abutment);
      lines.ResultLine(AbutmentResults::kToeFroude, abutment);
      lines.ResultLine(AbutmentResults::kAbutmentCoeff, abutment);
      WriteComputedD50(lines, abutment);
      return;
    }
    case ERiprapCalcs::SPUR: {
      // The spur prints its side slope velocity with its own note instead of the design velocity
      // block, so no warnings are written here.
      const ERiprapSpur& spur = riprap.Spur();
      lines.ResultLine(kSideSlopeCorrectionResult<ERiprapSpur>, spur);
      lines.ResultLine(kSideSlopeVelocityResult, spur);
      lines.Paragraph(Texts::kSideSlopeVelocityNote);
      WriteComputedSizes(lines, spur);
      return;
    }
    case ERiprapCalcs::EMBANKMENT:
      WriteEmbankmentResults(lines, riprap.Embankment());
      return;
    case ERiprapCalcs::CULVERT_APRON: {
      const ERiprapCulvertApron& apron = riprap.CulvertApron();
      for (const CulvertApronResult* result : kCulvertApronResults) {
        lines.ResultLine(*result, apron);
      }
      WriteComputedD50(lines, apron);
      lines.Paragraph(Texts::kApronGravityNote);
      return;
    }
    case ERiprapCalcs::BOTTOMLESS_CULVERT:
      WriteComputedD50(lines, riprap.BottomlessCulvert());
      return;
    case ERiprapCalcs::WAVE_ATTACK:
      WriteWaveAttackResults(lines, riprap.WaveAttack());
      WriteComputedD50(lines, riprap.WaveAttack());
      return;
    case ERiprapCalcs::CHECK_DAMS_DROP:
      WriteCheckDamsDropResults(lines, riprap.CheckDamsDrop());
      return;
    case ERiprapCalcs::BENDWAY:
      WriteBendwayResults(lines, riprap.Bendway());
      return;
    default:
      return;
  }
}

// Tells whether WriteRiprapLayout has lines for a type, and has to agree with its switch. The test
// is a range with the embankment cut out, so it depends on the order of the enumerators: a type
// added between the two ends counts as having a layout even without a case there.
bool HasRiprapLayout(int structureType) {
  return structureType >= ERiprapCalcs::REVETMENT && structureType <= ERiprapCalcs::WAVE_ATTACK &&
         structureType != ERiprapCalcs::EMBANKMENT;
}

// Prints the dimensions for placing the riprap. The embankment, the check dams and the bendway
// structures reach the default and print nothing.
void WriteRiprapLayout(RiprapLines& lines, ERiprapCalcs& riprap) {
  switch (riprap.GetStructureType()) {
    case ERiprapCalcs::REVETMENT:
      lines.ResultLine(kMinThicknessResult, riprap.Revetment());
      return;
    case ERiprapCalcs::PIER: {
      const ERiprapPier& pier = riprap.Pier();
      // The pier gives a depth below the streambed in place of the minimum thickness line that the
      // revetment, abutment and spur share.
      lines.ResultLine(PierLayout::kDepthBelowStreambed, pier);
      lines.Paragraph(Texts::kPierDepthNote);
      lines.ResultLine(PierLayout::kRiprapExtent, pier);
      lines.ResultLine(PierLayout::kFilterExtent, pier);
      lines.Paragraph(Texts::kPierFigureNote);
      return;
    }
    case ERiprapCalcs::ABUTMENT: {
      const ERiprapAbutment& abutment = riprap.Abutment();
      lines.ResultLine(kMinThicknessResult, abutment);
      lines.ResultLine(AbutmentLayout::kToeApronExtent, abutment);
      lines.ResultLine(AbutmentLayout::kWrapAroundExtent, abutment);
      lines.Paragraph(Texts::kAbutmentFigureNote);
      return;
    }
    case ERiprapCalcs::SPUR:
      lines.ResultLine(kMinThicknessResult, riprap.Spur());
      return;
    case ERiprapCalcs::CULVERT_APRON: {
      const ERiprapCulvertApron& apron = riprap.CulvertApron();
      lines.ResultLine(ApronLayout::kLength, apron);
      lines.ResultLine(ApronLayout::kDepth, apron);
      lines.ResultLine(ApronLayout::kWidth, apron);
      return;
    }
    case ERiprapCalcs::BOTTOMLESS_CULVERT: {
      const ERiprapBottomlessCulvert& culvert = riprap.BottomlessCulvert();
      // This note speaks of the dimensions that follow, so it goes ahead of its lines, while the
      // other notes in this function come after theirs.
      lines.Paragraph(Texts::kWingwallNote);
      lines.ResultLine(OpenBottomLayout::kUpstreamLength, culvert);
      lines.ResultLine(OpenBottomLayout::kDownstreamLength, culvert);
      lines.ResultLine(OpenBottomLayout::kThicknessAboveFooting, culvert);
      lines.ResultLine(OpenBottomLayout::kFootingElevation, culvert);
      lines.ResultLine(OpenBottomLayout::kTotalThickness, culvert);
      lines.Paragraph(Texts::kFootingFigureNote);
      lines.ResultLine(OpenBottomLayout::kTopWidth, culvert);
      lines.Paragraph(Texts::kTopWidthNote);
      lines.ResultLine(OpenBottomLayout::kExtentFromWalls, culvert);
      lines.Paragraph(Texts::kFootingFigureNote);
      return;
    }
    case ERiprapCalcs::WAVE_ATTACK: {
      const ERiprapWaveAttack& attack = riprap.WaveAttack();
      lines.ResultLine(WaveAttackLayout::kRunup, attack);
      lines.Paragraph(Texts::kRunupNote);
      lines.ResultLine(WaveAttackLayout::kProtectionHeight, attack);
      lines.ResultLine(WaveAttackLayout::kProtectionThickness, attack);
      return;
    }
    default:
      return;
  }
}

}  // namespace Report

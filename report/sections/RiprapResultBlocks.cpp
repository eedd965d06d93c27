#include "report/sections/RiprapResultBlocks.h"

#include "calcs/protection/RiprapAbutmentResults.h"
#include "calcs/protection/RiprapBendResults.h"
#include "calcs/protection/RiprapLayoutResults.h"
#include "calcs/protection/RiprapResults.h"
#include "calcs/protection/RiprapWarnings.h"
#include "core/TextHelpers.h"
#include "report/ReportGenerator.h"
#include "report/sections/RiprapReportLines.h"
#include "report/sections/RiprapReportTexts.h"

namespace Report {

namespace {

using namespace RiprapCalcs;
namespace Texts = RiprapTexts;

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
  lines.ResultLine(kComputedD30Result<Part>, structure);
  lines.ResultLine(kComputedD30FeetResult<Part>, structure);
  WriteComputedD50(lines, structure);
}

void WriteEmbankmentResults(RiprapLines& lines, ERiprapEmbankment& embankment) {
  lines.Number(Texts::kManningStrickler, embankment.GetManningStrickler());
  lines.Value(Texts::kOvertopDepth, embankment.GetOvertopHead(), kLengthUnit);
  lines.Paragraph(Texts::kOvertopDepthNote);
  lines.Value(Texts::kUnitDischarge, embankment.GetUnitDischarge(), kFlowPerWidthUnit);
  // A slope is the same ratio in both unit systems.
  lines.Quoted(Texts::kSlope, embankment.GetSlope(), lines.Report().Unit(kSlopeUnit));
  lines.Quoted(Texts::kSlopeAngle, embankment.GetSlopeAngle(), Texts::kDegrees);
  lines.SizeFromFeet(Texts::kSmallestMedianSize, embankment.GetD50());
  lines.Value(Texts::kInterstitialVelocity, embankment.GetInterstitialVelocity(), kVelocityUnit);
  lines.Value(Texts::kAverageVelocity, embankment.GetAverageVelocity(), kVelocityUnit);
  lines.Value(Texts::kFullFlowThickness, embankment.GetFullFlowThickness(), kLengthUnit);
  lines.Value(Texts::kAllowableDepth, embankment.GetAllowableDepth(), kLengthUnit);
  lines.Number(Texts::kSurfaceN, embankment.GetSurfaceN());
  lines.Value(Texts::kSurfaceDischarge, embankment.GetSurfaceDischarge(), kFlowPerWidthUnit);
  lines.Value(Texts::kInterstitialDischarge, embankment.GetInterstitialDischarge(),
              kFlowPerWidthUnit);
  lines.Value(Texts::kCapacity2D50, embankment.GetCapacity2D50(), kFlowPerWidthUnit);
  const bool twoD50 = embankment.IsThickness2D50Sufficient();
  const bool fourD50 = !twoD50 && embankment.IsThickness4D50Sufficient();
  if (fourD50) {
    lines.Value(Texts::kCapacity4D50, embankment.GetCapacity4D50(), kFlowPerWidthUnit);
  }
  if (twoD50) {
    lines.Paragraph(Texts::kThickness2D50);
  } else if (fourD50) {
    lines.Paragraph(Texts::kThickness4D50);
  }
  // The count of steps to a larger class; the first class tried counts as one.
  if (embankment.GetIterationCount() > 0) {
    lines.Paragraph(Texts::kIterations +
                    TextHelpers::IntToText(embankment.GetIterationCount() + 1));
  }
}

void WriteWaveAttackResults(RiprapLines& lines, const ERiprapWaveAttack& attack) {
  if (attack.GetMethod() == ERiprapWaveAttack::HUDSON) {
    lines.Value(Texts::kRiprapUnitWeight, attack.GetUnitWeightRiprap(), kUnitWeightUnit);
    lines.Value(Texts::kMedianWeight, attack.GetW50(), kMassUnit);
  } else {
    // The submerged unit weight relative to the water's: a ratio, the same in SI.
    lines.Number(Texts::kRelativeUnitWeight, attack.GetRelativeUnitWeight());
  }
  lines.Number(Texts::kBreakerParameter, attack.GetBreakerParameter());
  lines.Paragraph(Texts::kBreakerNote);
}

void WriteCheckDamsDropResults(RiprapLines& lines, ERiprapCheckDamsDrop& structure) {
  if (structure.GetSelType() == ERiprapCheckDamsDrop::CHECK_DAM) {
    const ECheckDams& dam = structure.CheckDams();
    lines.Value(Texts::kDischargePerWidth, dam.m_unitDischarge, kFlowPerWidthUnit);
    lines.Value(Texts::kOverfallScour, dam.m_scourDepth, kLengthUnit);
    lines.Paragraph(Texts::kOverfallScourNote);
    lines.Value(Texts::kHeadDrop, dam.m_headDrop, kLengthUnit);
    lines.Paragraph(Texts::kHeadDropNote);
    lines.Value(Texts::kUnsupportedHeight, dam.m_unsupportedHeight, kLengthUnit);
    return;
  }
  const ECheckDrop& drop = structure.CheckDrop();
  lines.Value(Texts::kSpecificHead, drop.m_specificHead, kLengthUnit);
  lines.Value(Texts::kCriticalDepth, drop.m_criticalDepth, kLengthUnit);
  lines.Value(Texts::kMinTailwater, drop.m_minTailwater, kLengthUnit);
  lines.Value(Texts::kTailwaterBelowCrest, drop.m_tailwaterBelowCrest, kLengthUnit);
  lines.Report().WriteWarnings(
      {RiprapCalcs::CrestLevelWarning(drop.m_tailwaterBelowCrest, "tailwater")});
  lines.Value(Texts::kCrestToFloor, drop.m_crestToFloor, kLengthUnit);
  lines.Report().WriteWarnings(
      {RiprapCalcs::CrestLevelWarning(drop.m_crestToFloor, "basin floor")});
  lines.Value(Texts::kNappeDistance, drop.m_nappeDistance, kLengthUnit);
  lines.Value(Texts::kDistanceToBlocks, drop.m_distanceToBlocks, kLengthUnit);
  lines.Value(Texts::kDistanceToEnd, drop.m_distanceToEnd, kLengthUnit);
  lines.Value(Texts::kBasinLength, drop.m_basinLength, kLengthUnit);
  lines.Value(Texts::kBlockHeight, drop.m_blockHeight, kLengthUnit);
  lines.Value(Texts::kBlockWidth, drop.m_blockWidth, kLengthUnit);
  lines.Value(Texts::kEndSillHeight, drop.m_endSillHeight, kLengthUnit);
  lines.Value(Texts::kSidewallHeight, drop.m_sidewallHeight, kLengthUnit);
}

void WriteBendwayResults(RiprapLines& lines, ERiprapBendwaySpursWeirs& bendway) {
  if (bendway.GetSelType() == ERiprapBendwaySpursWeirs::WEIRS) {
    const EBendwayWeirs& weirs = bendway.Weirs();
    lines.Value(Texts::kMaxWeirHeight, weirs.m_maxHeight, kLengthUnit);
    lines.Value(Texts::kMinWeirHeight, weirs.m_minHeight, kLengthUnit);
    lines.Value(Texts::kHeightAtBankline, weirs.m_bankHeightAtLine, kLengthUnit);
    lines.Value(Texts::kMinKeyDepth, weirs.m_minKeyDepth, kLengthUnit);
    lines.Value(Texts::kMaxWeirLength, weirs.m_maxLength, kLengthUnit);
    lines.Value(Texts::kMinWeirLength, weirs.m_minLength, kLengthUnit);
    lines.Value(Texts::kMaxWeirSpacing, weirs.m_maxSpacing, kLengthUnit);
    lines.Value(Texts::kMinWeirSpacing, weirs.m_minSpacing, kLengthUnit);
    lines.Value(Texts::kMinKeyLength, weirs.m_minKeyLength, kLengthUnit);
    lines.Paragraph(Texts::kMinKeyLengthNote);
    lines.Value(Texts::kMaxTopWidth, weirs.m_maxTopWidth, kLengthUnit);
    lines.Value(Texts::kMinTopWidth, weirs.m_minTopWidth, kLengthUnit);
    return;
  }
  const EBendwaySpurs& spurs = bendway.Spurs();
  lines.Value(Texts::kEffectiveLength, spurs.m_effectiveLength, kLengthUnit);
  lines.Value(Texts::kNoseSpacing, spurs.m_noseSpacing, kLengthUnit);
  lines.Paragraph(Texts::kNoseSpacingNote);
  lines.Value(Texts::kMaxSpurHeight, spurs.m_maxHeight, kLengthUnit);
  lines.Value(Texts::kMaxSpurSideSlope, spurs.m_maxSideSlope, kSlopeUnit);
}

}  // namespace

void WriteRiprapResults(RiprapLines& lines, ERiprapCalcs& riprap) {
  const int type = riprap.GetStructureType();
  switch (type) {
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
      lines.Value(Texts::kTailwaterUsed, apron.GetTailwaterUsed(), kLengthUnit);
      lines.Value(Texts::kDiameterUsed, apron.GetDiameterUsed(), kLengthUnit);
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

bool HasRiprapLayout(int structureType) {
  return structureType >= ERiprapCalcs::REVETMENT && structureType <= ERiprapCalcs::WAVE_ATTACK &&
         structureType != ERiprapCalcs::EMBANKMENT;
}

void WriteRiprapLayout(RiprapLines& lines, ERiprapCalcs& riprap) {
  switch (riprap.GetStructureType()) {
    case ERiprapCalcs::REVETMENT:
      lines.ResultLine(kMinThicknessResult, riprap.Revetment());
      return;
    case ERiprapCalcs::PIER: {
      const ERiprapPier& pier = riprap.Pier();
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

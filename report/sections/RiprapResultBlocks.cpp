#include "report/sections/RiprapResultBlocks.h"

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
  lines.Value(Texts::kDesignVelocity, structure.GetDesignVelocity(), kVelocityUnit);
  lines.Paragraph(Texts::kDesignVelocityNote);
  lines.Report().WriteWarnings(ResultNotes(structure));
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
      lines.Number(Texts::kSideSlopeCorrection, revetment.GetK1());
      lines.Number(Texts::kVelocityDistributionCoeff, revetment.GetCv());
      WriteDesignVelocity(lines, revetment);
      lines.SizeFromFeet(Texts::kComputedD30, revetment.GetD30());
      lines.SizeFromFeet(Texts::kComputedD50, revetment.GetD50());
      return;
    }
    case ERiprapCalcs::PIER:
      WriteDesignVelocity(lines, riprap.Pier());
      lines.SizeFromFeet(Texts::kComputedD50, riprap.Pier().GetD50());
      return;
    case ERiprapCalcs::ABUTMENT: {
      const ERiprapAbutment& abutment = riprap.Abutment();
      lines.Number(Texts::kSetBackRatio, abutment.GetSetBackRatio());
      lines.Value(Texts::kCharacteristicVelocity, abutment.GetCharacteristicVelocity(),
                  kVelocityUnit);
      lines.Number(Texts::kToeFroude, abutment.GetFroude());
      lines.Number(Texts::kAbutmentCoeff, abutment.GetAbutmentCoeff());
      lines.SizeFromFeet(Texts::kComputedD50, abutment.GetD50());
      return;
    }
    case ERiprapCalcs::SPUR: {
      const ERiprapSpur& spur = riprap.Spur();
      lines.Number(Texts::kSideSlopeCorrection, spur.GetK1());
      lines.Value(Texts::kSideSlopeVelocity, spur.GetLocalVelocity(), kVelocityUnit);
      lines.Paragraph(Texts::kSideSlopeVelocityNote);
      lines.SizeFromFeet(Texts::kComputedD30, spur.GetD30());
      lines.SizeFromFeet(Texts::kComputedD50, spur.GetD50());
      return;
    }
    case ERiprapCalcs::EMBANKMENT:
      WriteEmbankmentResults(lines, riprap.Embankment());
      return;
    case ERiprapCalcs::CULVERT_APRON: {
      const ERiprapCulvertApron& apron = riprap.CulvertApron();
      lines.Value(Texts::kTailwaterUsed, apron.GetTailwaterUsed(), kLengthUnit);
      lines.Value(Texts::kDiameterUsed, apron.GetDiameterUsed(), kLengthUnit);
      lines.SizeFromFeet(Texts::kComputedD50, apron.GetD50());
      lines.Value(Texts::kComputedD50, apron.GetD50(), kLengthUnit);
      lines.Paragraph(Texts::kApronGravityNote);
      return;
    }
    case ERiprapCalcs::BOTTOMLESS_CULVERT:
      lines.SizeFromFeet(Texts::kComputedD50, riprap.BottomlessCulvert().GetD50());
      return;
    case ERiprapCalcs::WAVE_ATTACK:
      WriteWaveAttackResults(lines, riprap.WaveAttack());
      lines.SizeFromFeet(Texts::kComputedD50, riprap.WaveAttack().GetD50());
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
  // Layer thicknesses are held in inches, extents and elevations in ft.
  switch (riprap.GetStructureType()) {
    case ERiprapCalcs::REVETMENT:
      lines.Value(Texts::kMinThickness, riprap.Revetment().GetMinThickness(), kSmallLengthUnit);
      return;
    case ERiprapCalcs::PIER: {
      const ERiprapPier& pier = riprap.Pier();
      lines.Value(Texts::kPierDepth, pier.GetLayerThickness(), kSmallLengthUnit);
      lines.Paragraph(Texts::kPierDepthNote);
      lines.Value(Texts::kPierExtent, pier.GetRiprapExtent(), kLengthUnit);
      lines.Value(Texts::kFilterExtent, pier.GetFilterExtent(), kLengthUnit);
      lines.Paragraph(Texts::kPierFigureNote);
      return;
    }
    case ERiprapCalcs::ABUTMENT: {
      const ERiprapAbutment& abutment = riprap.Abutment();
      lines.Value(Texts::kMinThickness, abutment.GetMinThickness(), kSmallLengthUnit);
      lines.Value(Texts::kToeApronExtent, abutment.GetToeApronExtent(), kLengthUnit);
      lines.Value(Texts::kWrapAroundExtent, abutment.GetWrapAroundExtent(), kLengthUnit);
      lines.Paragraph(Texts::kAbutmentFigureNote);
      return;
    }
    case ERiprapCalcs::SPUR:
      lines.Value(Texts::kMinThickness, riprap.Spur().GetMinThickness(), kSmallLengthUnit);
      return;
    case ERiprapCalcs::CULVERT_APRON: {
      const ERiprapCulvertApron& apron = riprap.CulvertApron();
      lines.Value(Texts::kApronLength, apron.GetApronLength(), kLengthUnit);
      lines.Value(Texts::kApronDepth, apron.GetApronDepth(), kLengthUnit);
      lines.Value(Texts::kApronWidth, apron.GetApronWidth(), kLengthUnit);
      return;
    }
    case ERiprapCalcs::BOTTOMLESS_CULVERT: {
      const ERiprapBottomlessCulvert& culvert = riprap.BottomlessCulvert();
      lines.Paragraph(Texts::kWingwallNote);
      lines.Value(Texts::kUpstreamLength, culvert.GetUpstreamLength(), kLengthUnit);
      lines.Value(Texts::kDownstreamLength, culvert.GetDownstreamLength(), kLengthUnit);
      lines.Value(Texts::kThicknessAboveFooting, culvert.GetThicknessAboveFooting(),
                  kSmallLengthUnit);
      lines.Value(Texts::kFootingElevation, culvert.GetFootingTopElevation(), kLengthUnit);
      lines.Value(Texts::kTotalThickness, culvert.GetTotalThickness(), kSmallLengthUnit);
      lines.Paragraph(Texts::kFootingFigureNote);
      lines.Value(Texts::kTopWidth, culvert.GetTopWidth(), kSmallLengthUnit);
      lines.Paragraph(Texts::kTopWidthNote);
      lines.Value(Texts::kExtentFromWalls, culvert.GetExtentFromWalls(), kSmallLengthUnit);
      lines.Paragraph(Texts::kFootingFigureNote);
      return;
    }
    case ERiprapCalcs::WAVE_ATTACK: {
      const ERiprapWaveAttack& attack = riprap.WaveAttack();
      lines.Value(Texts::kRunup, attack.GetRunup(), kLengthUnit);
      lines.Paragraph(Texts::kRunupNote);
      lines.Value(Texts::kProtectionHeight, attack.GetProtectionHeight(), kLengthUnit);
      lines.Value(Texts::kProtectionThickness, attack.GetMinThickness(), kSmallLengthUnit);
      return;
    }
    default:
      return;
  }
}

}  // namespace Report

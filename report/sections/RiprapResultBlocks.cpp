#include "report/sections/RiprapResultBlocks.h"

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

void WriteDesignVelocity(RiprapLines& lines, const ERiprapBaseCalcs& structure) {
  lines.Value(Texts::kDesignVelocity, structure.GetDesignVelocity(), kVelocityUnit);
  lines.Paragraph(Texts::kDesignVelocityNote);
  lines.Report().WriteWarnings(ResultNotes(structure));
}

void WriteEmbankmentResults(RiprapLines& lines, ERiprapEmbankment& embankment) {
  using Results = EmbankmentResults;
  for (const EmbankmentResult* result : kEmbankmentResults) {
    lines.ResultLine(*result, embankment);
    if (result == &Results::kOvertopDepth) {
      lines.Paragraph(Texts::kOvertopDepthNote);
    }
  }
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
    lines.Paragraph(Texts::kIterations +
                    TextHelpers::IntToText(embankment.GetIterationCount() + 1));
  }
}

void WriteWaveAttackResults(RiprapLines& lines, const ERiprapWaveAttack& attack) {
  using Results = WaveAttackResults;
  if (attack.GetMethod() == ERiprapWaveAttack::HUDSON) {
    lines.ResultLine(Results::kRiprapUnitWeight, attack);
    lines.ResultLine(Results::kMedianWeight, attack);
  } else {
    lines.ResultLine(Results::kRelativeUnitWeight, attack);
  }
  lines.ResultLine(Results::kBreakerParameter, attack);
  lines.Paragraph(Texts::kBreakerNote);
}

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
      lines.Report().WriteWarnings(
          {RiprapCalcs::CrestLevelWarning(drop.m_tailwaterBelowCrest, "tailwater")});
    } else if (result == &CheckDropResults::kCrestToFloor) {
      lines.Report().WriteWarnings(
          {RiprapCalcs::CrestLevelWarning(drop.m_crestToFloor, "basin floor")});
    }
  }
}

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
      for (const CulvertApronResult* result : kCulvertApronResults) {
        lines.ResultLine(*result, apron);
      }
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

#include "calcs/assessment/CulvertInfo.h"

#include "calcs/assessment/CulvertRecordIO.h"
#include "core/KeywordTables.h"

namespace culvert_assessment {
namespace {

enum CulvertInfoCode : unsigned {
  kNoOfBarrels = 0,
  kBarrelLength = 1,
  kBarrelSlopeCode = 2,
  kSkew = 3,
  kUpstreamCover = 4,
  kDownstreamCover = 5,
  kBarrelShapeCode = 6,
  kSpan = 7,
  kRise = 8,
  kMaterial = 9,
  kUpstreamAppurtenance = 10,
  kDownstreamAppurtenance = 11,
  kWaterPresent = 12,
  kWaterDepth = 13,
  kFlowVelocity = 14,
  kPossibleAopFishPassage = 15,
  kUtilitiesPresent = 16,
  kUtilitiesList = 17,
  kPossibleHistoricFeatures = 18,
  kOpenBottom = 19,
  kEndCulvertInfo = 20,
};

}  // namespace

std::string ECulvertInfo::GetBarrelSlopeText() const {
  return culvert_assessment::GetBarrelSlopeText(m_barrelSlope);
}

bool ECulvertInfo::WriteToFile(std::FILE* out) const {
  using KeywordCards::WriteDoubleCard;
  using KeywordCards::WriteIntCard;
  bool ok = WriteGroupStart("CULVERTINFO", out);
  ok = WriteIntCard("NOOFBARRELS", m_noOfBarrels, out) && ok;
  ok = WriteDoubleCard("BARRELLENGTH", m_barrelLength, out) && ok;
  ok = WriteIntCard("BARRELSLOPE", m_barrelSlope, out) && ok;
  ok = WriteDoubleCard("SKEW", m_skew, out) && ok;
  ok = WriteDoubleCard("UPSTREAMCOVER", m_upstreamCover, out) && ok;
  ok = WriteDoubleCard("DOWNSTREAMCOVER", m_downstreamCover, out) && ok;
  ok = WriteIntCard("BARRELSHAPE", m_barrelShape, out) && ok;
  ok = WriteDoubleCard("SPAN", m_span, out) && ok;
  ok = WriteDoubleCard("RISE", m_rise, out) && ok;
  ok = WriteIntCard("MATERIAL", m_material, out) && ok;
  ok = WriteIntCard("UPSTREAMAPPURTENANCE", m_upstreamAppurtenance, out) && ok;
  ok = WriteIntCard("DOWNSTREAMAPPURTENANCE", m_downstreamAppurtenance, out) && ok;
  ok = WriteIntCard("WATERPRESENT", m_waterPresent, out) && ok;
  ok = WriteDoubleCard("WATERDEPTH", m_waterDepth, out) && ok;
  ok = WriteDoubleCard("FLOWVELOCITY", m_flowVelocity, out) && ok;
  ok = WriteIntCard("POSSIBLEAOPFISHPASSAGE", m_possibleAopFishPassage, out) && ok;
  ok = WriteIntCard("UTILITIESPRESENT", m_utilitiesPresent, out) && ok;
  ok = KeywordCards::WriteStringCard("UTILTIESLIST", m_utilitiesList, out) && ok;
  ok = WriteIntCard("POSSIBLEHISTORICFEATURES", m_possibleHistoricFeatures, out) && ok;
  ok = WriteIntCard("OPENBOTTOM", m_openBottom, out) && ok;
  ok = KeywordCards::WriteTextLine("ENDCULVERTINFO", out) && ok;
  return ok;
}

bool ECulvertInfo::ReadFromFile(std::FILE* in) {
  return ReadRecordCards(in, KeywordTables::MapCulvertInfoKeyword, kEndCulvertInfo,
                         [&](unsigned code, KeywordCards::Card& card) {
                           switch (code) {
                             case kNoOfBarrels:
                               m_noOfBarrels = CardInt(card);
                               break;
                             case kBarrelLength:
                               m_barrelLength = CardReal(card);
                               break;
                             case kBarrelSlopeCode:
                               m_barrelSlope = CardInt(card);
                               break;
                             case kSkew:
                               m_skew = CardReal(card);
                               break;
                             case kUpstreamCover:
                               m_upstreamCover = CardReal(card);
                               break;
                             case kDownstreamCover:
                               m_downstreamCover = CardReal(card);
                               break;
                             case kBarrelShapeCode:
                               m_barrelShape = CardInt(card);
                               break;
                             case kSpan:
                               m_span = CardReal(card);
                               break;
                             case kRise:
                               m_rise = CardReal(card);
                               break;
                             case kMaterial:
                               m_material = CardInt(card);
                               break;
                             case kUpstreamAppurtenance:
                               m_upstreamAppurtenance = CardInt(card);
                               break;
                             case kDownstreamAppurtenance:
                               m_downstreamAppurtenance = CardInt(card);
                               break;
                             case kWaterPresent:
                               m_waterPresent = CardInt(card);
                               break;
                             case kWaterDepth:
                               m_waterDepth = CardReal(card);
                               break;
                             case kFlowVelocity:
                               m_flowVelocity = CardReal(card);
                               break;
                             case kPossibleAopFishPassage:
                               m_possibleAopFishPassage = CardInt(card);
                               break;
                             case kUtilitiesPresent:
                               m_utilitiesPresent = CardInt(card);
                               break;
                             case kUtilitiesList:
                               m_utilitiesList = CardText(card, in);
                               break;
                             case kPossibleHistoricFeatures:
                               m_possibleHistoricFeatures = CardInt(card);
                               break;
                             case kOpenBottom:
                               m_openBottom = CardInt(card);
                               break;
                             default:
                               break;
                           }
                         });
}

}  // namespace culvert_assessment

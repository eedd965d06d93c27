#include "calcs/assessment/CulvertInfo.h"

#include "calcs/assessment/CulvertRecordIO.h"

namespace culvert_assessment {
namespace {

const KeywordCards::CardTable<ECulvertInfo>& Cards() {
  using namespace KeywordCards;
  using Info = ECulvertInfo;
  // Codes outside their lists are kept: the texts show them as not recognised.
  static const CardTable<Info> table(
      CardLayout{},
      {IntCard("NOOFBARRELS", &Info::m_noOfBarrels),
       RealCard("BARRELLENGTH", &Info::m_barrelLength),
       KeptChoiceCard("BARRELSLOPE", &Info::m_barrelSlope, kBarrelSlopeCount),
       RealCard("SKEW", &Info::m_skew), RealCard("UPSTREAMCOVER", &Info::m_upstreamCover),
       RealCard("DOWNSTREAMCOVER", &Info::m_downstreamCover),
       KeptChoiceCard("BARRELSHAPE", &Info::m_barrelShape, kBarrelShapeCount),
       RealCard("SPAN", &Info::m_span), RealCard("RISE", &Info::m_rise),
       KeptChoiceCard("MATERIAL", &Info::m_material, kPipeMaterialCount),
       KeptChoiceCard("UPSTREAMAPPURTENANCE", &Info::m_upstreamAppurtenance, kAppurtenanceCount),
       KeptChoiceCard("DOWNSTREAMAPPURTENANCE", &Info::m_downstreamAppurtenance,
                      kAppurtenanceCount),
       KeptChoiceCard("WATERPRESENT", &Info::m_waterPresent, kAnswerCodeCount),
       RealCard("WATERDEPTH", &Info::m_waterDepth), RealCard("FLOWVELOCITY", &Info::m_flowVelocity),
       KeptChoiceCard("POSSIBLEAOPFISHPASSAGE", &Info::m_possibleAopFishPassage, kAnswerCodeCount),
       KeptChoiceCard("UTILITIESPRESENT", &Info::m_utilitiesPresent, kAnswerCodeCount),
       // The keyword keeps the file format's spelling; the list may span lines.
       NotesCard("UTILTIESLIST", &Info::m_utilitiesList),
       KeptChoiceCard("POSSIBLEHISTORICFEATURES", &Info::m_possibleHistoricFeatures,
                      kAnswerCodeCount),
       KeptChoiceCard("OPENBOTTOM", &Info::m_openBottom, kAnswerCodeCount)});
  return table;
}

}  // namespace

std::string ECulvertInfo::GetBarrelSlopeText() const {
  return culvert_assessment::GetBarrelSlopeText(m_barrelSlope);
}

bool ECulvertInfo::WriteToFile(std::FILE* out) const {
  return WriteGroup(Cards(), *this, "CULVERTINFO", "ENDCULVERTINFO", out);
}

bool ECulvertInfo::ReadFromFile(std::FILE* in) {
  return Cards().Read(*this, in, "ENDCULVERTINFO");
}

}  // namespace culvert_assessment

#include "calcs/assessment/CulvertInfo.h"

#include <vector>

#include "calcs/assessment/AssessmentRanges.h"
#include "calcs/assessment/CulvertRecordIO.h"

namespace culvert_assessment {
namespace {

const KeywordCards::CardTable<ECulvertInfo>& InfoCards() {
  using namespace KeywordCards;
  using namespace AssessmentRanges;
  using Info = ECulvertInfo;
  // Codes outside their lists are kept: the texts show them as not recognised.
  static const CardTable<Info> table(
      CardLayout{},
      {IntCard("NOOFBARRELS", &Info::m_noOfBarrels),
       RangedCard("BARRELLENGTH", &Info::m_barrelLength, kBarrelLength),
       KeptChoiceCard("BARRELSLOPE", &Info::m_barrelSlope, kBarrelSlopeCount),
       RangedCard("SKEW", &Info::m_skew, kSkew),
       RangedCard("UPSTREAMCOVER", &Info::m_upstreamCover, kUpstreamCover),
       RangedCard("DOWNSTREAMCOVER", &Info::m_downstreamCover, kDownstreamCover),
       KeptChoiceCard("BARRELSHAPE", &Info::m_barrelShape, kBarrelShapeCount),
       RangedCard("SPAN", &Info::m_span, kSpan), RangedCard("RISE", &Info::m_rise, kRise),
       KeptChoiceCard("MATERIAL", &Info::m_material, kPipeMaterialCount),
       KeptChoiceCard("UPSTREAMAPPURTENANCE", &Info::m_upstreamAppurtenance, kAppurtenanceCount),
       KeptChoiceCard("DOWNSTREAMAPPURTENANCE", &Info::m_downstreamAppurtenance,
                      kAppurtenanceCount),
       KeptChoiceCard("WATERPRESENT", &Info::m_waterPresent, kAnswerCodeCount),
       RangedCard("WATERDEPTH", &Info::m_waterDepth, kWaterDepth),
       RangedCard("FLOWVELOCITY", &Info::m_flowVelocity, kFlowVelocity),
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
  return WriteGroup(InfoCards(), *this, "CULVERTINFO", "ENDCULVERTINFO", out);
}

bool ECulvertInfo::ReadFromFile(std::FILE* in) {
  const bool complete = InfoCards().Read(*this, in, "ENDCULVERTINFO");
  using namespace AssessmentRanges;
  using ValueRanges::NoteOutOfRange;
  // The count of barrels is a whole number, which no real card holds.
  NoteOutOfRange("NOOFBARRELS", kBarrelCount, m_noOfBarrels);
  InfoCards().NoteValuesOutOfRange(*this);
  return complete;
}

std::string ECulvertInfo::RangeProblem(bool si) const {
  using namespace AssessmentRanges;
  std::vector<ValueRanges::RangedValue> values = {
      {kBarrelCount, static_cast<double>(m_noOfBarrels)},
      {kBarrelLength, m_barrelLength},
      {kSkew, m_skew},
      {kUpstreamCover, m_upstreamCover},
      {kDownstreamCover, m_downstreamCover}};
  if (m_barrelShape == kCircular) {
    values.push_back({kDiameter, m_rise});
  } else {
    values.push_back({kSpan, m_span});
    values.push_back({kRise, m_rise});
  }
  if (m_waterPresent == kYes) {
    values.push_back({kWaterDepth, m_waterDepth});
    values.push_back({kFlowVelocity, m_flowVelocity});
  }
  for (const ValueRanges::RangedValue& checked : values) {
    if (!ValueRanges::InRange(checked.range, checked.value) &&
        !ValueRanges::StandsForNotEntered(checked.range, checked.value)) {
      return ValueRanges::RangeMessage(checked.range, si);
    }
  }
  return std::string();
}

}  // namespace culvert_assessment

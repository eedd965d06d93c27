/*
 * Carries the description of one culvert to and from its file block and finds the first displayed
 * number that is out of range. A single card table drives both WriteToFile and ReadFromFile. The
 * numeric cards and RangeProblem refer to the same CulvertInputs entries, so an input has one
 * definition for the file and for the check. Reading notes bad numbers, while RangeProblem leaves
 * the record unchanged and returns a text.
 */
#include "calcs/assessment/CulvertInfo.h"

#include <vector>

#include "calcs/assessment/AssessmentInputs.h"
#include "calcs/assessment/CulvertRecordIO.h"

namespace culvert_assessment {
namespace {

const KeywordCards::CardTable<ECulvertInfo>& InfoCards() {
  using namespace KeywordCards;
  using Info = ECulvertInfo;
  using In = CulvertInputs;
  // Codes outside their lists are kept: the texts show them as not recognised. The
  // diameter's card is the rise's.
  static const CardTable<Info> table(
      CardLayout{},
      {RangedInputCard(In::kBarrels), RangedInputCard(In::kBarrelLength),
       KeptChoiceCard("BARRELSLOPE", &Info::m_barrelSlope, kBarrelSlopeCount),
       RangedInputCard(In::kSkew), RangedInputCard(In::kUpstreamCover),
       RangedInputCard(In::kDownstreamCover),
       KeptChoiceCard("BARRELSHAPE", &Info::m_barrelShape, kBarrelShapeCount),
       RangedInputCard(In::kSpan), RangedInputCard(In::kRise),
       KeptChoiceCard("MATERIAL", &Info::m_material, kPipeMaterialCount),
       KeptChoiceCard("UPSTREAMAPPURTENANCE", &Info::m_upstreamAppurtenance, kAppurtenanceCount),
       KeptChoiceCard("DOWNSTREAMAPPURTENANCE", &Info::m_downstreamAppurtenance,
                      kAppurtenanceCount),
       KeptChoiceCard("WATERPRESENT", &Info::m_waterPresent, kAnswerCodeCount),
       RangedInputCard(In::kWaterDepth), RangedInputCard(In::kFlowVelocity),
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
  // The check needs the values just read, so it follows Read, and it also runs when the block was
  // cut short. The result of Read is held back until then and returned unchanged.
  InfoCards().NoteValuesOutOfRange(*this);
  return complete;
}

std::string ECulvertInfo::RangeProblem(bool si) const {
  using In = CulvertInputs;
  // The order matters, since the first bad entry supplies the message. A dry circular barrel has 5
  // + 1 = 6 entries checked, a non-circular one with water 5 + 2 + 2 = 9.
  std::vector<const CulvertInput*> shown = {&In::kBarrels, &In::kBarrelLength, &In::kSkew,
                                            &In::kUpstreamCover, &In::kDownstreamCover};
  // A circular barrel keeps its diameter in m_rise, so a span left over from another shape raises
  // no message.
  if (m_barrelShape == kCircular) {
    shown.push_back(&In::kDiameter);
  } else {
    shown.push_back(&In::kSpan);
    shown.push_back(&In::kRise);
  }
  // Any answer but Yes, Unknown included, leaves depth and velocity unchecked.
  if (m_waterPresent == kYes) {
    shown.push_back(&In::kWaterDepth);
    shown.push_back(&In::kFlowVelocity);
  }
  for (const CulvertInput* input : shown) {
    const double value = input->Value(*this);
    // A value is reported when it is out of range and does not stand for "not entered" either.
    if (!ValueRanges::InRange(*input->range, value) &&
        !ValueRanges::StandsForNotEntered(*input->range, value)) {
      return ValueRanges::RangeMessage(*input->range, si);
    }
  }
  return std::string();
}

}  // namespace culvert_assessment

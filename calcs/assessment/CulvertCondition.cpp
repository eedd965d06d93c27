/*
 * Stores the condition ratings of a culvert and condenses them into summary ratings for the
 * barrel, the appurtenances and the whole. One list of keywords and members drives both: the card
 * table built from it writes and reads the block, and the summaries run over index ranges of it.
 * Its order therefore decides which summary a rating counts towards. A new rating needs an entry
 * there and another in the separate list of display names.
 */
#include "calcs/assessment/CulvertCondition.h"

#include <array>

#include "calcs/assessment/CulvertRecordIO.h"

namespace culvert_assessment {
namespace {

// Ties a card's keyword to the rating it stores; the member pointer lets the summaries reach the
// same field by index.
struct RatingCard {
  const char* keyword;
  int ECulvertCondition::*member;
};

// In member order, which is the order of the keyword codes.
const std::array<RatingCard, 13> kRatingCards = {{
    {"INVERTDETERIORATION", &ECulvertCondition::m_invertDeterioration},
    {"JOINTSEAM", &ECulvertCondition::m_jointSeam},
    {"CORROSIONCHEMICAL", &ECulvertCondition::m_corrosionChemical},
    {"CROSSSECTIONDEFORM", &ECulvertCondition::m_crossSectionDeform},
    {"CRACKING", &ECulvertCondition::m_cracking},
    {"LINERWALL", &ECulvertCondition::m_linerWall},
    {"MORTARMASONRY", &ECulvertCondition::m_mortarMasonry},
    {"ROTMARINEBORERS", &ECulvertCondition::m_rotMarineBorers},
    {"HEADWALLWINGWALL", &ECulvertCondition::m_headwallWingwall},
    {"APRON", &ECulvertCondition::m_apron},
    {"FLAREDENDSECTION", &ECulvertCondition::m_flaredEndSection},
    {"PIPEEND", &ECulvertCondition::m_pipeEnd},
    {"SCOURPROTECTION", &ECulvertCondition::m_scourProtection},
}};

// The table of the rating cards, in the order of the list above.
const KeywordCards::CardTable<ECulvertCondition>& ConditionCards() {
  static const KeywordCards::CardTable<ECulvertCondition> table =
      ListCardTable<ECulvertCondition>(kRatingCards, [](const RatingCard& card) {
        return KeywordCards::KeptChoiceCard(card.keyword, card.member, kRatingCodeCount);
      });
  return table;
}

}  // namespace

const std::vector<ECulvertRatingName>& GetConditionRatingNames() {
  // Follows the order of kRatingCards, but nothing enforces this, so both lists have to be changed
  // together.
  static const std::vector<ECulvertRatingName> kNames = {
      {"Invert Deterioration", "Invert deterioration", &ECulvertCondition::m_invertDeterioration},
      {"Joints & Seams", "Joints & Seams", &ECulvertCondition::m_jointSeam},
      {"Corrosion / Chemical", "Corrosion / Chemical", &ECulvertCondition::m_corrosionChemical},
      {"Cross-Section Deform", "Cross-Section Deform", &ECulvertCondition::m_crossSectionDeform},
      {"Cracking", "Cracking", &ECulvertCondition::m_cracking},
      {"Liner / Wall", "Liner / Wall", &ECulvertCondition::m_linerWall},
      {"Mortar and Masonry", "Mortar and Masonry", &ECulvertCondition::m_mortarMasonry},
      {"Rot and Marine Borers", "Rot and Marine Borers", &ECulvertCondition::m_rotMarineBorers},
      {"Headwall/Wingwall", "Headwall/Wingwall", &ECulvertCondition::m_headwallWingwall},
      {"Apron", "Apron", &ECulvertCondition::m_apron},
      {"Flared End Section", "Flared End Section", &ECulvertCondition::m_flaredEndSection},
      {"Pipe End", "Pipe End", &ECulvertCondition::m_pipeEnd},
      {"Scour Protection", "Scour Protection", &ECulvertCondition::m_scourProtection},
  };
  return kNames;
}

// Covers the half-open range from first up to but not including last, and returns the lowest code
// that is not Not Applicable. Good (5), Poor (3) and Not Applicable (0) give Poor.
int ECulvertCondition::SummaryRating(int first, int last) const {
  bool anyRated = false;
  for (int i = first; i < last; ++i) {
    anyRated = anyRated || this->*kRatingCards[i].member > kRatingUnknown;
  }
  // Without this return, a range of nothing but Not Applicable would keep the starting value below
  // and come out as Good.
  if (!anyRated) {
    return kRatingUnknown;
  }
  int summary = kGood;
  for (int i = first; i < last; ++i) {
    const int rating = this->*kRatingCards[i].member;
    // Unknown (1) takes part and is the lowest code that can, so a single Unknown beside rated
    // items makes the summary Unknown.
    if (rating > kNotApplicable && rating < summary) {
      summary = rating;
    }
  }
  return summary;
}

int ECulvertCondition::GetOverallRating() const {
  return SummaryRating(0, static_cast<int>(kRatingCards.size()));
}

int ECulvertCondition::GetBarrelRating() const {
  return SummaryRating(0, kBarrelRatingCount);
}

int ECulvertCondition::GetAppurtenanceRating() const {
  // Starts at the index where the barrel range ends, so no rating counts in both.
  return SummaryRating(kBarrelRatingCount, static_cast<int>(kRatingCards.size()));
}

bool ECulvertCondition::WriteToFile(std::FILE* out) const {
  return WriteGroup(ConditionCards(), *this, "CULVERTCONDITION", "ENDCULVERTCONDITION", out);
}

bool ECulvertCondition::ReadFromFile(std::FILE* in) {
  return ConditionCards().Read(*this, in, "ENDCULVERTCONDITION");
}

}  // namespace culvert_assessment

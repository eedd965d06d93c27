/*
 * Lets sixteen follow-up answers be reached both by item number and by file keyword. One array
 * ties each item to its keyword, the member that holds its code and the wording of its question.
 * The question lookup, GetAnswer and SetAnswer index that array directly, while WriteToFile and
 * ReadFromFile go through a card table built from it, so both directions use the same keywords.
 * The open-trench flag has no entry in the array and so takes no part in this.
 */
#include "calcs/assessment/CulvertFurtherInfo.h"

#include <array>

#include "calcs/assessment/CulvertRecordIO.h"

namespace culvert_assessment {
namespace {

// The pointer to member names a field, not an address: the constant array holds no answers and
// works on whichever record it is applied to.
struct AnswerCard {
  const char* keyword;
  int ECulvertFurtherInfo::*member;
  const char* question;
};

// In item order, which is the order of the keyword codes; the keywords keep the file
// format's spellings. The questions are asked as the further-information page shows them.
const std::array<AnswerCard, ECulvertFurtherInfo::kItemCount> kAnswerCards = {{
    {"SIMPLEMAINTANCEALLOWACCESS", &ECulvertFurtherInfo::m_simpleMaintenanceAllowAccess,
     "Will simple maintenance allow access?"},
    {"IMMINENTCOLLAPSE", &ECulvertFurtherInfo::m_imminentCollapse,
     "Is the culvert in imminent danger of collapse?"},
    {"OTHERLININGINPROJECT", &ECulvertFurtherInfo::m_otherLiningInProject,
     "Other culverts within project to be repaired by lining?"},
    {"EXTENSIVEEMBANKMENTDAMAGE", &ECulvertFurtherInfo::m_extensiveEmbankmentDamage,
     "Extensive damage to embankment?"},
    {"LININGACCESSAVAILABLE", &ECulvertFurtherInfo::m_liningAccessAvailable,
     "Access available for repair by lining?"},
    {"MOSTOFBARRELCRIT", &ECulvertFurtherInfo::m_mostOfBarrelCrit,
     "Most of culvert barrel surface affected by Poor/Critical conditions?"},
    {"EMBANKMENTSOILLOSS", &ECulvertFurtherInfo::m_embankmentSoilLoss, "Embankment soil loss?"},
    {"SCOURORUNDERMINING", &ECulvertFurtherInfo::m_scourOrUndermining, "Scour or undermining?"},
    {"APPURTENANCEROTATEDORDISPLACED", &ECulvertFurtherInfo::m_appurtenanceRotatedOrDisplaced,
     "Appurtenance rotated or displaced?"},
    {"CRACKINGSPALLING", &ECulvertFurtherInfo::m_crackingSpalling,
     "Cracking/spalling or section loss led to Poor or Critical rating?"},
    {"MOSTSCOURPROTECTIONPOOR", &ECulvertFurtherInfo::m_mostScourProtectionPoor,
     "Most of scour protection area affected?"},
    {"MOSTAPPURTENANCECRACKING", &ECulvertFurtherInfo::m_mostAppurtenanceCracking,
     "Most of appurtenance affected by Cracking/Spalling?"},
    {"EMBANKMENTREQUIRESREPAIR", &ECulvertFurtherInfo::m_embankmentRequiresRepair,
     "Embankment damage requires surface excavation and repair?"},
    {"ACCESSAVAILABLETRENCHLESS", &ECulvertFurtherInfo::m_accessAvailableTrenchless,
     "Access and workspace available at culvert ends for trenchless replacement?"},
    {"OTHERTRENCHLESSINPROJECT", &ECulvertFurtherInfo::m_otherTrenchlessInProject,
     "Other nearby culverts within project limits being replaced using trenchless approach?"},
    {"TEMPLANECLOSEALLOWED", &ECulvertFurtherInfo::m_tempLaneCloseAllowed,
     "Will client allow temporary road or lane closures?"},
}};

// The table of the answer cards, in the order of the list above.
const KeywordCards::CardTable<ECulvertFurtherInfo>& FurtherInfoCards() {
  // Built once, on the first call, and then shared by the writer and the reader.
  static const KeywordCards::CardTable<ECulvertFurtherInfo> table =
      ListCardTable<ECulvertFurtherInfo>(kAnswerCards, [](const AnswerCard& card) {
        return KeywordCards::KeptChoiceCard(card.keyword, card.member, kAnswerCodeCount);
      });
  return table;
}

}  // namespace

std::string GetFurtherInfoQuestion(int item) {
  // Both ends are checked here because operator[] of std::array does not: item 15 gives the last
  // question, -1 and 16 an empty string.
  return item >= 0 && item < ECulvertFurtherInfo::kItemCount ? kAnswerCards[item].question : "";
}

int ECulvertFurtherInfo::GetAnswer(int item) const {
  // Item 3 picks the fourth entry, whose pointer reads m_extensiveEmbankmentDamage from this
  // record.
  return item >= 0 && item < kItemCount ? this->*kAnswerCards[item].member : kAnswerUnknown;
}

bool ECulvertFurtherInfo::SetAnswer(int item, int code) {
  if (item < 0 || item >= kItemCount) {
    return false;
  }
  // Only the item number is checked; the code is stored as passed, even one outside the answer
  // list.
  this->*kAnswerCards[item].member = code;
  return true;
}

bool ECulvertFurtherInfo::WriteToFile(std::FILE* out) const {
  return WriteGroup(FurtherInfoCards(), *this, "FURTHERINFO", "ENDFURTHERINFO", out);
}

bool ECulvertFurtherInfo::ReadFromFile(std::FILE* in) {
  // The caller must already have consumed the opening keyword, since only the closing one is named
  // here.
  return FurtherInfoCards().Read(*this, in, "ENDFURTHERINFO");
}

}  // namespace culvert_assessment

#include "calcs/assessment/CulvertFurtherInfo.h"

#include <array>

#include "calcs/assessment/CulvertRecordIO.h"
#include "core/KeywordTables.h"

namespace culvert_assessment {
namespace {

struct AnswerCard {
  const char* keyword;
  int ECulvertFurtherInfo::*member;
};

// In item order, which is the order of the keyword codes; the keywords keep the file
// format's spellings.
const std::array<AnswerCard, ECulvertFurtherInfo::kItemCount> kAnswerCards = {{
    {"SIMPLEMAINTANCEALLOWACCESS", &ECulvertFurtherInfo::m_simpleMaintenanceAllowAccess},
    {"IMMINENTCOLLAPSE", &ECulvertFurtherInfo::m_imminentCollapse},
    {"OTHERLININGINPROJECT", &ECulvertFurtherInfo::m_otherLiningInProject},
    {"EXTENSIVEEMBANKMENTDAMAGE", &ECulvertFurtherInfo::m_extensiveEmbankmentDamage},
    {"LININGACCESSAVAILABLE", &ECulvertFurtherInfo::m_liningAccessAvailable},
    {"MOSTOFBARRELCRIT", &ECulvertFurtherInfo::m_mostOfBarrelCrit},
    {"EMBANKMENTSOILLOSS", &ECulvertFurtherInfo::m_embankmentSoilLoss},
    {"SCOURORUNDERMINING", &ECulvertFurtherInfo::m_scourOrUndermining},
    {"APPURTENANCEROTATEDORDISPLACED", &ECulvertFurtherInfo::m_appurtenanceRotatedOrDisplaced},
    {"CRACKINGSPALLING", &ECulvertFurtherInfo::m_crackingSpalling},
    {"MOSTSCOURPROTECTIONPOOR", &ECulvertFurtherInfo::m_mostScourProtectionPoor},
    {"MOSTAPPURTENANCECRACKING", &ECulvertFurtherInfo::m_mostAppurtenanceCracking},
    {"EMBANKMENTREQUIRESREPAIR", &ECulvertFurtherInfo::m_embankmentRequiresRepair},
    {"ACCESSAVAILABLETRENCHLESS", &ECulvertFurtherInfo::m_accessAvailableTrenchless},
    {"OTHERTRENCHLESSINPROJECT", &ECulvertFurtherInfo::m_otherTrenchlessInProject},
    {"TEMPLANECLOSEALLOWED", &ECulvertFurtherInfo::m_tempLaneCloseAllowed},
}};

constexpr unsigned kEndFurtherInfo = 16;

}  // namespace

int ECulvertFurtherInfo::GetAnswer(int item) const {
  return item >= 0 && item < kItemCount ? this->*kAnswerCards[item].member : kAnswerUnknown;
}

bool ECulvertFurtherInfo::WriteToFile(std::FILE* out) const {
  bool ok = WriteGroupStart("FURTHERINFO", out);
  for (const AnswerCard& card : kAnswerCards) {
    ok = KeywordCards::WriteIntCard(card.keyword, this->*card.member, out) && ok;
  }
  ok = KeywordCards::WriteTextLine("ENDFURTHERINFO", out) && ok;
  return ok;
}

bool ECulvertFurtherInfo::ReadFromFile(std::FILE* in) {
  return ReadRecordCards(in, KeywordTables::MapFurtherInfoKeyword, kEndFurtherInfo,
                         [&](unsigned code, KeywordCards::Card& card) {
                           if (code < kAnswerCards.size()) {
                             this->*kAnswerCards[code].member = CardInt(card);
                           }
                         });
}

}  // namespace culvert_assessment

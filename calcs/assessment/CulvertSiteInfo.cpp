/*
 * Stores and loads the site block through one table that ties each keyword to its field. Writing
 * and reading both go through SiteInfoCards, so a card added there takes part in both directions.
 */
#include "calcs/assessment/CulvertSiteInfo.h"

#include "calcs/assessment/AssessmentInputs.h"
#include "calcs/assessment/CulvertRecordIO.h"

namespace culvert_assessment {
namespace {

// The texts are free texts that may span lines; the waypoint is a plain number.
const KeywordCards::CardTable<ECulvertSiteInfo>& SiteInfoCards() {
  using namespace KeywordCards;
  using Info = ECulvertSiteInfo;
  // Built once, at the first call, and shared by all records.
  static const CardTable<Info> table(
      CardLayout{},
      {NotesCard("FACILITYLOCATION", &Info::m_facilityLocation),
       NotesCard("LATITUDE", &Info::m_latitude), NotesCard("LONGITUDE", &Info::m_longitude),
       NotesCard("MILEPOST", &Info::m_milepost),
       NotesCard("PROJECTSTATION", &Info::m_projectStation), RangedInputCard(SiteInputs::kWaypoint),
       NotesCard("NAMEDWATERWAY", &Info::m_namedWaterway),
       NotesCard("DIRECTIONOFFLOW", &Info::m_directionOfFlow)});
  return table;
}

}  // namespace

bool ECulvertSiteInfo::WriteToFile(std::FILE* out) const {
  return WriteGroup(SiteInfoCards(), *this, "SITEINFO", "ENDSITEINFO", out);
}

bool ECulvertSiteInfo::ReadFromFile(std::FILE* in) {
  const bool complete = SiteInfoCards().Read(*this, in, "ENDSITEINFO");
  // The range check runs even when the end marker was not found, and it does not change the value
  // returned.
  SiteInfoCards().NoteValuesOutOfRange(*this);
  return complete;
}

}  // namespace culvert_assessment

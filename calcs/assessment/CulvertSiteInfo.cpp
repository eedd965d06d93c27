#include "calcs/assessment/CulvertSiteInfo.h"

#include "calcs/assessment/CulvertRecordIO.h"
#include "core/KeywordTables.h"

namespace culvert_assessment {
namespace {

enum SiteInfoCode : unsigned {
  kFacilityLocation = 0,
  kLatitude = 1,
  kLongitude = 2,
  kMilepost = 3,
  kProjectStation = 4,
  kGpsWaypointNo = 5,
  kNamedWaterway = 6,
  kDirectionOfFlow = 7,
  kEndSiteInfo = 8,
};

}  // namespace

bool ECulvertSiteInfo::WriteToFile(std::FILE* out) const {
  bool ok = WriteGroupStart("SITEINFO", out);
  ok = KeywordCards::WriteStringCard("FACILITYLOCATION", m_facilityLocation, out) && ok;
  ok = KeywordCards::WriteStringCard("LATITUDE", m_latitude, out) && ok;
  ok = KeywordCards::WriteStringCard("LONGITUDE", m_longitude, out) && ok;
  ok = KeywordCards::WriteStringCard("MILEPOST", m_milepost, out) && ok;
  ok = KeywordCards::WriteStringCard("PROJECTSTATION", m_projectStation, out) && ok;
  ok = KeywordCards::WriteIntCard("GPSROADCLWAYPOINTNO", m_gpsWaypointNo, out) && ok;
  ok = KeywordCards::WriteStringCard("NAMEDWATERWAY", m_namedWaterway, out) && ok;
  ok = KeywordCards::WriteStringCard("DIRECTIONOFFLOW", m_directionOfFlow, out) && ok;
  ok = KeywordCards::WriteTextLine("ENDSITEINFO", out) && ok;
  return ok;
}

bool ECulvertSiteInfo::ReadFromFile(std::FILE* in) {
  return ReadRecordCards(in, KeywordTables::MapSiteInfoKeyword, kEndSiteInfo,
                         [&](unsigned code, KeywordCards::Card& card) {
                           switch (code) {
                             case kFacilityLocation:
                               m_facilityLocation = CardText(card, in);
                               break;
                             case kLatitude:
                               m_latitude = CardText(card, in);
                               break;
                             case kLongitude:
                               m_longitude = CardText(card, in);
                               break;
                             case kMilepost:
                               m_milepost = CardText(card, in);
                               break;
                             case kProjectStation:
                               m_projectStation = CardText(card, in);
                               break;
                             case kGpsWaypointNo:
                               m_gpsWaypointNo = CardInt(card);
                               break;
                             case kNamedWaterway:
                               m_namedWaterway = CardText(card, in);
                               break;
                             case kDirectionOfFlow:
                               m_directionOfFlow = CardText(card, in);
                               break;
                             default:
                               break;
                           }
                         });
}

}  // namespace culvert_assessment

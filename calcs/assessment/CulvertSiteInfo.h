// Where the culvert is (block SITEINFO). Latitude, longitude and milepost are free texts.
#pragma once

#include <cstdio>
#include <string>

namespace culvert_assessment {

class ECulvertSiteInfo {
 public:
  std::string GetFacilityLocation() const { return m_facilityLocation; }
  std::string GetLatitude() const { return m_latitude; }
  std::string GetLongitude() const { return m_longitude; }
  std::string GetMilepost() const { return m_milepost; }
  std::string GetProjectStation() const { return m_projectStation; }
  int GetGpsWaypointNo() const { return m_gpsWaypointNo; }
  std::string GetNamedWaterway() const { return m_namedWaterway; }
  std::string GetDirectionOfFlow() const { return m_directionOfFlow; }

  // The block SITEINFO; false when a write failed.
  bool WriteToFile(std::FILE* out) const;
  // Reads from the line after SITEINFO: true at ENDSITEINFO, false at the end of the file.
  // A waypoint number outside its range is noted and kept as read.
  bool ReadFromFile(std::FILE* in);

  std::string m_facilityLocation;
  std::string m_latitude;
  std::string m_longitude;
  std::string m_milepost;
  std::string m_projectStation;
  int m_gpsWaypointNo = 0;  // GPS road centre-line waypoint number
  std::string m_namedWaterway;
  std::string m_directionOfFlow;
};

}  // namespace culvert_assessment

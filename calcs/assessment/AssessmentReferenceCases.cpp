#include "AssessmentReferenceCases.h"

namespace culvert_assessment {
namespace {

constexpr const char* kFieldAssessor = "Knowledgeable hydraulic engineer 1";
constexpr const char* kAnalyst = "Knowledgeable hydraulic engineer 2";
constexpr const char* kYosemite =
    "California, Yosemite Nation Park, Wawona Road, Route 14 (27 miles)";

}  // namespace

void FillReferenceCase1(ECulvertAssessmentData& data) {
  data.m_assessor.m_measurementsBy = kFieldAssessor;
  data.m_assessor.m_notesBy = kAnalyst;
  data.m_assessor.m_project = "CA YOSE 14(4)";
  data.m_siteInfo.m_facilityLocation = kYosemite;
  data.m_siteInfo.m_milepost = "10.304";
  data.m_siteInfo.m_projectStation = "565+80";
  data.m_siteInfo.m_gpsWaypointNo = 232;
  data.m_siteInfo.m_namedWaterway = "Alder Creek";
  data.m_assessmentNotes =
      "Long. joint @ invert & joints need repair. Scour hole @ inlet.  Open joints allowing water "
      "infiltration. Diagonal cracking in wall.";
  ECulvertInfo& info = data.m_culvertInfo;
  info.m_noOfBarrels = 1;
  info.m_barrelLength = 120.0;
  info.m_barrelSlope = kMild;
  info.m_skew = 15.0;
  info.m_upstreamCover = 30.0;
  info.m_downstreamCover = 30.0;
  info.m_barrelShape = kBox;
  info.m_span = 72.0;
  info.m_rise = 108.0;
  info.m_material = kConcrete;
  info.m_upstreamAppurtenance = kHeadwallAndWingwalls;
  info.m_downstreamAppurtenance = kHeadwallAndWingwalls;
  info.m_waterPresent = kYes;
  info.m_possibleAopFishPassage = kYes;
  info.m_utilitiesPresent = kNo;
  info.m_possibleHistoricFeatures = kYes;
  info.m_openBottom = kNo;
  ECulvertCondition& condition = data.m_condition;
  condition.m_invertDeterioration = kPoor;
  condition.m_jointSeam = kPoor;
  condition.m_crossSectionDeform = kGood;
  condition.m_cracking = kFair;
  condition.m_headwallWingwall = kFair;
  data.m_furtherInfo.m_imminentCollapse = kNo;
  data.m_furtherInfo.m_mostOfBarrelCrit = kNo;
}

void FillReferenceCase2(ECulvertAssessmentData& data) {
  data.m_assessor.m_measurementsBy = kFieldAssessor;
  data.m_assessor.m_notesBy = kAnalyst;
  data.m_assessor.m_project = "CA YOSE 14(4)";
  data.m_siteInfo.m_facilityLocation = kYosemite;
  data.m_siteInfo.m_milepost = "9.897";
  data.m_siteInfo.m_projectStation = "545+20";
  data.m_siteInfo.m_gpsWaypointNo = 227;
  data.m_siteInfo.m_namedWaterway = "Mosquito Creek";
  data.m_assessmentNotes =
      "5' drop @ outlet. (Potential Rover) Rover inspection showed a badly corroded and perforated "
      "invert along much the length - lining may be difficult due to pipe deformation.";
  ECulvertInfo& info = data.m_culvertInfo;
  info.m_noOfBarrels = 1;
  info.m_barrelLength = 170.0;
  info.m_barrelSlope = kMild;
  info.m_skew = 0.0;
  info.m_upstreamCover = 5.0;
  info.m_downstreamCover = 15.0;
  info.m_barrelShape = kCircular;
  info.m_rise = 30.0;
  info.m_material = kMetal;
  info.m_upstreamAppurtenance = kHeadwall;
  info.m_downstreamAppurtenance = kProjecting;
  info.m_waterPresent = kYes;
  info.m_waterDepth = 0.1;
  info.m_possibleAopFishPassage = kYes;
  info.m_utilitiesPresent = kNo;
  info.m_possibleHistoricFeatures = kYes;
  info.m_openBottom = kNo;
  ECulvertCondition& condition = data.m_condition;
  condition.m_invertDeterioration = kPoor;
  condition.m_jointSeam = kGood;
  condition.m_corrosionChemical = kGood;
  condition.m_crossSectionDeform = kPoor;
  condition.m_headwallWingwall = kGood;
  data.m_furtherInfo.m_imminentCollapse = kNo;
  data.m_furtherInfo.m_otherLiningInProject = kYes;
  data.m_furtherInfo.m_liningAccessAvailable = kYes;
}

void FillReferenceCase3(ECulvertAssessmentData& data) {
  data.m_assessor.m_measurementsBy = kFieldAssessor;
  data.m_assessor.m_notesBy = kAnalyst;
  data.m_siteInfo.m_facilityLocation = "Fountanhead Regional Park, Fairfax VA";
  data.m_siteInfo.m_milepost = "Marina";
  data.m_siteInfo.m_namedWaterway = "N/A";
  data.m_assessmentNotes =
      "Pipe is approx 1/2 full of bedload at entrance.  Outlet is completly covered with riprap "
      "which will lead to frequent overtopping.  Structural characteristics could not be "
      "evaluated.";
  ECulvertInfo& info = data.m_culvertInfo;
  info.m_noOfBarrels = 1;
  info.m_barrelLength = 55.0;
  info.m_barrelSlope = kMild;
  info.m_upstreamCover = 1.0;
  info.m_barrelShape = kCircular;
  info.m_rise = 15.0;
  info.m_material = kPlastic;
  info.m_upstreamAppurtenance = kFlaredEndSection;
  info.m_waterPresent = kNo;
  info.m_utilitiesPresent = kNo;
  info.m_possibleHistoricFeatures = kNo;
  info.m_openBottom = kNo;
  ECulvertCondition& condition = data.m_condition;
  condition.m_invertDeterioration = kRatingUnknown;
  condition.m_jointSeam = kRatingUnknown;
  condition.m_crossSectionDeform = kRatingUnknown;
  condition.m_cracking = kRatingUnknown;
  condition.m_linerWall = kRatingUnknown;
  condition.m_flaredEndSection = kFair;
  condition.m_pipeEnd = kFair;
  data.m_performance.m_lv1SedimentBlock = true;
  data.m_performance.m_lv1FrequentOvertop = true;
  data.m_furtherInfo.m_simpleMaintenanceAllowAccess = kYes;
}

}  // namespace culvert_assessment

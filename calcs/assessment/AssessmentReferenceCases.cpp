/*
 * Fills culvert assessment records with the field notes of three culverts, which the assessment
 * test suite computes and expects to end in a complete decision. The two Yosemite cases go through
 * a shared filler for site, assessors and barrel; the third calls the smaller fillers itself.
 * Fields a case does not mention keep what the record already held, so each case needs a new
 * record.
 */
#include "calcs/assessment/AssessmentReferenceCases.h"

namespace culvert_assessment {
namespace {

constexpr const char* kFieldAssessor = "Knowledgeable hydraulic engineer 1";
constexpr const char* kAnalyst = "Knowledgeable hydraulic engineer 2";
constexpr const char* kYosemite =
    "California, Yosemite Nation Park, Wawona Road, Route 14 (27 miles)";

// Where on Route 14 a Yosemite crossing lies.
struct YosemiteCrossing {
  // Crossings are built by position in braces, so the order of these members matters: swapping the
  // two leading strings would still compile and exchange milepost and station.
  const char* milepost;
  const char* projectStation;
  int gpsWaypointNo;
  const char* namedWaterway;
};

void FillAssessors(ECulvertAssessmentData& data) {
  data.m_assessor.m_measurementsBy = kFieldAssessor;
  data.m_assessor.m_notesBy = kAnalyst;
}

// Every case is a single barrel on a mild slope with a closed bottom and no utilities.
ECulvertInfo& FillSingleMildBarrel(ECulvertAssessmentData& data) {
  // The reference points into the caller's record, so what a case writes through it afterwards
  // lands in the same assessment and may replace the shared values.
  ECulvertInfo& info = data.m_culvertInfo;
  info.m_noOfBarrels = 1;
  info.m_barrelSlope = kMild;
  info.m_utilitiesPresent = kNo;
  info.m_openBottom = kNo;
  return info;
}

// Both Yosemite crossings belong to one project and carry water past possibly historic
// features where fish may pass.
ECulvertInfo& FillYosemiteCrossing(ECulvertAssessmentData& data, const YosemiteCrossing& crossing) {
  FillAssessors(data);
  data.m_assessor.m_project = "CA YOSE 14(4)";
  data.m_siteInfo.m_facilityLocation = kYosemite;
  data.m_siteInfo.m_milepost = crossing.milepost;
  data.m_siteInfo.m_projectStation = crossing.projectStation;
  data.m_siteInfo.m_gpsWaypointNo = crossing.gpsWaypointNo;
  data.m_siteInfo.m_namedWaterway = crossing.namedWaterway;
  ECulvertInfo& info = FillSingleMildBarrel(data);
  // These answers hold for the Yosemite pair only; the third case says no to water and historic
  // features and leaves fish passage unanswered.
  info.m_waterPresent = kYes;
  info.m_possibleAopFishPassage = kYes;
  info.m_possibleHistoricFeatures = kYes;
  return info;
}

}  // namespace

void FillReferenceCase1(ECulvertAssessmentData& data) {
  // Adjacent literals join into one string, so each piece that breaks between words must end in a
  // space.
  data.m_assessmentNotes =
      "Long. joint @ invert & joints need repair. Scour hole @ inlet.  Open joints allowing water "
      "infiltration. Diagonal cracking in wall.";
  ECulvertInfo& info = FillYosemiteCrossing(data, {"10.304", "565+80", 232, "Alder Creek"});
  info.m_barrelLength = 120.0;
  info.m_skew = 15.0;
  info.m_upstreamCover = 30.0;
  info.m_downstreamCover = 30.0;
  info.m_barrelShape = kBox;
  // Barrel sizes are stored in inches but lengths and covers in feet: this box is 6 ft wide and 9
  // ft high, under 30 ft of cover.
  info.m_span = 72.0;
  info.m_rise = 108.0;
  info.m_material = kConcrete;
  info.m_upstreamAppurtenance = kHeadwallAndWingwalls;
  info.m_downstreamAppurtenance = kHeadwallAndWingwalls;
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
  data.m_assessmentNotes =
      "5' drop @ outlet. (Potential Rover) Rover inspection showed a badly corroded and perforated "
      "invert along much the length - lining may be difficult due to pipe deformation.";
  ECulvertInfo& info = FillYosemiteCrossing(data, {"9.897", "545+20", 227, "Mosquito Creek"});
  info.m_barrelLength = 170.0;
  info.m_skew = 0.0;
  info.m_upstreamCover = 5.0;
  info.m_downstreamCover = 15.0;
  info.m_barrelShape = kCircular;
  // A circular barrel keeps its diameter in the rise, here 30 in or 2.5 ft, and the span stays
  // unset.
  info.m_rise = 30.0;
  info.m_material = kMetal;
  info.m_upstreamAppurtenance = kHeadwall;
  info.m_downstreamAppurtenance = kProjecting;
  // In feet, so a little over an inch of water.
  info.m_waterDepth = 0.1;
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
  FillAssessors(data);
  data.m_siteInfo.m_facilityLocation = "Fountanhead Regional Park, Fairfax VA";
  data.m_siteInfo.m_milepost = "Marina";
  data.m_siteInfo.m_namedWaterway = "N/A";
  data.m_assessmentNotes =
      "Pipe is approx 1/2 full of bedload at entrance.  Outlet is completly covered with riprap "
      "which will lead to frequent overtopping.  Structural characteristics could not be "
      "evaluated.";
  // Without the Yosemite filler, the project, station, waypoint and skew stay as the new record
  // has them.
  ECulvertInfo& info = FillSingleMildBarrel(data);
  info.m_barrelLength = 55.0;
  info.m_upstreamCover = 1.0;
  info.m_barrelShape = kCircular;
  info.m_rise = 15.0;
  info.m_material = kPlastic;
  info.m_upstreamAppurtenance = kFlaredEndSection;
  info.m_waterPresent = kNo;
  info.m_possibleHistoricFeatures = kNo;
  ECulvertCondition& condition = data.m_condition;
  // The notes say the structure could not be evaluated, so these ratings are entered as unknown;
  // only the flared end section and pipe end get a real rating.
  condition.m_invertDeterioration = kRatingUnknown;
  condition.m_jointSeam = kRatingUnknown;
  condition.m_crossSectionDeform = kRatingUnknown;
  condition.m_cracking = kRatingUnknown;
  condition.m_linerWall = kRatingUnknown;
  condition.m_flaredEndSection = kFair;
  condition.m_pipeEnd = kFair;
  // The bedload and the covered outlet of the notes are recorded as performance problems, which
  // the other two cases do not set.
  data.m_performance.m_lv1SedimentBlock = true;
  data.m_performance.m_lv1FrequentOvertop = true;
  data.m_furtherInfo.m_simpleMaintenanceAllowAccess = kYes;
}

}  // namespace culvert_assessment

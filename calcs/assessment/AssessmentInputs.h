// The numbers of a culvert assessment's record, each declared once: its card, member, range,
// label, unit and decimals. The record's card tables, its range checks, the dialog's rows,
// the report's lines and the guide's table of ranges read them. Each label is the paper's
// text before the value, punctuation and all, and the dialog's rows show it so; an entered
// value prints with at least two decimals, and the dialog shows it so.
#pragma once

#include "calcs/assessment/AssessmentRanges.h"
#include "calcs/assessment/CulvertInfo.h"
#include "calcs/assessment/CulvertSiteInfo.h"
#include "core/InputField.h"

namespace culvert_assessment {

using CulvertInput = KeywordCards::InputField<ECulvertInfo>;
using SiteInput = KeywordCards::InputField<ECulvertSiteInfo>;

using Declare = KeywordCards::RangedInputs<ECulvertInfo, 2>;

struct CulvertInputs {
  static constexpr CulvertInput kBarrels =
      CulvertInput::Whole("NOOFBARRELS", "No. of Barrels:", &ECulvertInfo::m_noOfBarrels,
                          AssessmentRanges::kBarrelCount);
  static constexpr CulvertInput kBarrelLength =
      Declare::Of("BARRELLENGTH", &ECulvertInfo::m_barrelLength, AssessmentRanges::kBarrelLength,
                  "Barrel Length (approx):");
  // The paper names the unit in words; a range message says "deg".
  static constexpr CulvertInput kSkew =
      Declare::Of("SKEW", &ECulvertInfo::m_skew, AssessmentRanges::kSkew,
                  "Skew (0 degrees = perpendicular to road): ")
          .ShownIn(DisplayUnits::kDegrees);
  static constexpr CulvertInput kUpstreamCover =
      Declare::Of("UPSTREAMCOVER", &ECulvertInfo::m_upstreamCover, AssessmentRanges::kUpstreamCover,
                  "Approx Cover Upstream:");
  static constexpr CulvertInput kDownstreamCover =
      Declare::Of("DOWNSTREAMCOVER", &ECulvertInfo::m_downstreamCover,
                  AssessmentRanges::kDownstreamCover, "Approx Cover Downstream:");
  static constexpr CulvertInput kSpan =
      Declare::Of("SPAN", &ECulvertInfo::m_span, AssessmentRanges::kSpan, "Span:");
  static constexpr CulvertInput kRise =
      Declare::Of("RISE", &ECulvertInfo::m_rise, AssessmentRanges::kRise, "Rise:");
  // A circular barrel's rise, under its own name and range; its card is the rise's.
  static constexpr CulvertInput kDiameter =
      Declare::Of("RISE", &ECulvertInfo::m_rise, AssessmentRanges::kDiameter, "Diameter:");
  static constexpr CulvertInput kWaterDepth = Declare::Of("WATERDEPTH", &ECulvertInfo::m_waterDepth,
                                                          AssessmentRanges::kWaterDepth, "Depth:");
  static constexpr CulvertInput kFlowVelocity =
      Declare::Of("FLOWVELOCITY", &ECulvertInfo::m_flowVelocity, AssessmentRanges::kFlowVelocity,
                  "Est. Flow Velocity:");
};

struct SiteInputs {
  // The paper prints no colon after it.
  static constexpr SiteInput kWaypoint =
      SiteInput::Whole("GPSROADCLWAYPOINTNO", "GPS Road CL Waypoint No.",
                       &ECulvertSiteInfo::m_gpsWaypointNo, AssessmentRanges::kWaypoint);
};

// Every number of the culvert's information, in the order of the dialog's rows (a barrel shows
// its span and rise or its diameter).
inline constexpr const CulvertInput* kCulvertInputs[] = {
    &CulvertInputs::kBarrels,       &CulvertInputs::kBarrelLength,    &CulvertInputs::kSkew,
    &CulvertInputs::kUpstreamCover, &CulvertInputs::kDownstreamCover, &CulvertInputs::kSpan,
    &CulvertInputs::kRise,          &CulvertInputs::kDiameter,        &CulvertInputs::kWaterDepth,
    &CulvertInputs::kFlowVelocity};
inline constexpr const SiteInput* kSiteInputs[] = {&SiteInputs::kWaypoint};

}  // namespace culvert_assessment

// The results of a time of concentration, each declared once: the label its grid row and its
// report line carry, the value it reads, its unit and decimals. The paper prints a time with
// two decimals and a slope or velocity with four under these labels, and the dialogs show them
// so.
#pragma once

#include "calcs/hydrology/IDFCalcs.h"
#include "calcs/hydrology/TimeOfConcentration.h"
#include "core/DisplayUnit.h"
#include "core/ResultField.h"

namespace TimeOfConcentration {

// A segment's slope, velocity (where it has one) and travel time.
template <typename Segment>
struct SegmentResults {
  static constexpr KeywordCards::ResultField<Segment> kSlope{
      "Slope", [](const Segment& s) { return s.m_slope; }, DisplayUnits::kSlope};
  static constexpr KeywordCards::ResultField<Segment> kVelocity{
      "Velocity", [](const Segment& s) { return s.m_velocity; }, DisplayUnits::kVelocity};
  static constexpr KeywordCards::ResultField<Segment> kTravelTime =
      KeywordCards::ResultField<Segment>{"Time of Concentration",
                                         [](const Segment& s) { return s.m_travelTime; },
                                         DisplayUnits::kMinutes}
          .Decimals(2);
};

// The sum of the segments' travel times.
inline constexpr KeywordCards::ResultField<ETimeOfConcentration> kTotalTime =
    KeywordCards::ResultField<ETimeOfConcentration>{
        "Time of Concentration", [](const ETimeOfConcentration& t) { return t.m_totalTime; },
        DisplayUnits::kMinutes}
        .Decimals(2);

}  // namespace TimeOfConcentration

namespace IDFCalcs {

// The time of concentration the intensity is read at, and the intensity read.
inline constexpr KeywordCards::ResultField<EIDFCalcs> kTimeInUse =
    KeywordCards::ResultField<EIDFCalcs>{
        "Time of Concentration", [](const EIDFCalcs& idf) { return idf.GetTimeOfConcentration(); },
        DisplayUnits::kMinutes}
        .Decimals(2);
inline constexpr KeywordCards::ResultField<EIDFCalcs> kIntensity{
    "Intensity", [](const EIDFCalcs& idf) { return idf.m_rainfallI; }, DisplayUnits::kIntensity};

}  // namespace IDFCalcs

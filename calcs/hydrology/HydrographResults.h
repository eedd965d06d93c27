// The summary of a hydrograph (minutes against cfs), each value declared once: its peak,
// the time of its peak and its volume by the trapezoidal rule. The paper prints the three
// on one line, the peak with three decimals, the time and the volume with two; a dialog that
// shows them reads the same declarations.
#pragma once

#include <array>

#include "core/DisplayUnit.h"
#include "core/ResultField.h"
#include "core/XYSeries.h"

namespace HydrographResults {

using HydrographResult = KeywordCards::ResultField<XYSeries::EXYSeries>;

// A hydrograph's volume; the unit converter's factor of ft^3 to m^3 is that of cfs to cms.
inline constexpr DisplayUnit kVolume{"ft^3", "m^3", "ft^3", "m^3"};

// The peak (cfs), its time (min) and the volume (ft^3) of the hydrograph; all 0 for one
// without points.
struct PeakAndVolume {
  double timeToPeak = 0.0;
  double peak = 0.0;
  double volume = 0.0;
};
inline PeakAndVolume PeakAndVolumeOf(const XYSeries::EXYSeries& hydrograph) {
  PeakAndVolume summary;
  hydrograph.GetPeakAndVolume(summary.timeToPeak, summary.peak, summary.volume);
  return summary;
}

// The three results of a summary, under the labels of one hydrograph.
struct Summary {
  HydrographResult peak;
  HydrographResult timeToPeak;
  HydrographResult volume;

  static constexpr Summary Named(const char* peak, const char* volume) {
    return {
        HydrographResult{peak, [](const XYSeries::EXYSeries& h) { return PeakAndVolumeOf(h).peak; },
                         DisplayUnits::kFlow}
            .Decimals(3),
        HydrographResult{"Time to Peak",
                         [](const XYSeries::EXYSeries& h) { return PeakAndVolumeOf(h).timeToPeak; },
                         DisplayUnits::kMinutes}
            .Decimals(2),
        HydrographResult{
            volume, [](const XYSeries::EXYSeries& h) { return PeakAndVolumeOf(h).volume; }, kVolume}
            .Decimals(2)};
  }
  // The three in the order the line prints them.
  constexpr std::array<const HydrographResult*, 3> Results() const {
    return {&peak, &timeToPeak, &volume};
  }
};

// A runoff hydrograph of its own, a basin's inflow and its routed outflow.
inline constexpr Summary kRunoff = Summary::Named("Peak Discharge", "Total Volume");
inline constexpr Summary kInflow = Summary::Named("Peak Inflow Discharge", "Total Inflow Volume");
inline constexpr Summary kOutflow =
    Summary::Named("Peak Outflow Discharge", "Total Outflow Volume");

}  // namespace HydrographResults

// The points of the semi-log gradation plots: a particle count's cumulative percent finer
// against its class bounds, a riprap band as one closed outline, and the curves of a
// whole gradation analysis, as plain data that the dialogs hand to the plot layer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calcs/gradation/ParticleCountCalcs.h"
#include "calcs/gradation/WolmanCountCalcs.h"

namespace WolmanCountCalcs {

struct GradationCurveColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const GradationCurveColour&) const = default;
};

struct GradationCurve {
  std::string name;
  GradationCurveColour colour;
  // Sizes (in, or mm for SI) and percents finer (%), in drawing order.
  std::vector<double> sizes;
  std::vector<double> percents;
};

struct GradationPlotData {
  std::vector<GradationCurve> curves;
  // Whether a size of 0 or less was met; such a point has no place on a log axis.
  bool hasZeroSize = false;
  // The most points of any curve.
  int PointsPerCurve() const;
};

// The colour of curve n: blue, magenta, red, yellow, cyan, green and brown, repeating
// after seven curves.
GradationCurveColour GradationCurveColourAt(int curve);

// One blue curve named "Semi-log Gradation Plot" of the count as computed now: x the
// class bound, y the fraction finer as a percent, up to and including the first class
// that reaches 99.99999 %.
GradationPlotData ParticleCountPlotData(const ParticleCountCalcs::EParticleCountCalcs& count,
                                        bool si);
// The gradation at the index, or every gradation for -1 (an index outside the list gives
// no curve), each computed on a copy: a particle count's classes as above without those
// of a size or percent of 0 or less, an image gradation's classes from its photo set (no points
// without one, named after the set otherwise), a standard riprap gradation's band (upper curve up,
// lower curve down, first point again) named "<name>: <class name>" or "<name>: User-Defined".
GradationPlotData AnalysisPlotData(const EWolmanCountCalcs& analysis, int index, bool si);
// One curve per photograph in use of the set, named by its file name as listed and
// coloured by its position: the set's combined count made of that photograph's sizes
// alone, as in ParticleCountPlotData. A photograph without sizes, or not set up (without a
// scale), has no points.
GradationPlotData PhotoSetPlotData(const DigitalGradationCalcs::EDigitalGradationMainCalc& set,
                                   bool si);

}  // namespace WolmanCountCalcs

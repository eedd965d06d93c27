// Signs that a photograph's analysis found something other than its grains: a particle
// larger than the analysed area, or particles covering nearly all of it. The result is
// kept; the warning says why it is doubtful and what most likely caused it.
#pragma once

#include <string>

namespace DigitalGradationCalcs {

struct AnalysisOutcome {
  double largestSize = 0.0;  // the largest particle size found (in)
  double areaWidth = 0.0;    // the analysed area (in); 0 when the scale is not set
  double areaHeight = 0.0;
  // Fraction of the analysed area taken by the particles (0 to 1); below 0 when unknown.
  double foregroundFraction = -1.0;
  int backgroundRadius = 0;  // px
};

// Particles over this fraction of the analysed area leave no background between them.
inline constexpr double kMostForeground = 0.97;

// The warning that the outcome is doubtful, naming the likely cause; empty when nothing
// is seen wrong.
std::string DoubtfulResultWarning(const AnalysisOutcome& outcome);

}  // namespace DigitalGradationCalcs

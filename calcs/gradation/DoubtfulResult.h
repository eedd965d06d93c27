// Signs that a photograph's analysis found something other than its grains: a particle
// larger than the analysed area, particles covering nearly all of it, or particles cut by the
// area's edge that hold enough of the weight to move a reported size. The result is kept; the
// warning says why it is doubtful, what most likely caused it and which control sets that.
#pragma once

#include <string>
#include <vector>

namespace DigitalGradationCalcs {

// A reported size that the particles touching the area's edge move, as shown.
struct MovedSize {
  std::string name;         // "D85"
  std::string withThem;     // "76.4915 in"
  std::string withoutThem;  // "13.1042 in"
};

// The particles whose outline touches the analysed area's edge.
struct EdgeParticles {
  int touching = 0;
  int particles = 0;
  double weightShare = 0.0;  // of the size weighting the count applies (0 to 1)
  // The reported sizes that they move by more than kMovedSizeShare, where they hold at least
  // kLeastMovingWeightShare of the weight (none where no particle is left without them: every
  // size then rests on them alone).
  std::vector<MovedSize> moved;
};

struct AnalysisOutcome {
  double largestSize = 0.0;  // the largest particle size found (in)
  double areaWidth = 0.0;    // the analysed area (in); 0 when the scale is not set
  double areaHeight = 0.0;
  // Fraction of the analysed area taken by the particles (0 to 1); below 0 when unknown.
  double foregroundFraction = -1.0;
  int backgroundRadius = 0;  // px
  EdgeParticles edge;
};

// Particles over this fraction of the analysed area leave no background between them.
inline constexpr double kMostForeground = 0.97;
// A reported size moves when leaving out the particles at the area's edge changes it by more
// than this share: beyond the spread of a count's sizes between neighbouring classes.
inline constexpr double kMovedSizeShare = 0.1;
// Particles holding less of the weight than the lowest size reported (D5) stands for move no
// share of the curve that a size reports: what moves then is the classing, not the sizes.
inline constexpr double kLeastMovingWeightShare = 0.05;

// The warning that the outcome is doubtful, naming the likely cause; empty when nothing
// is seen wrong.
std::string DoubtfulResultWarning(const AnalysisOutcome& outcome);

}  // namespace DigitalGradationCalcs

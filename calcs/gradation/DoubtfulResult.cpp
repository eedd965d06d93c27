/*
 * Turns the figures of an analysis into one warning sentence or two, or into an empty string.
 * Three signs are tested first; two of them blame the background radius and share one sentence,
 * while the third, particles at the area's edge, gets its own. The parts are appended in that
 * order behind a common opening, and both name the radius control through the same helper so that
 * its wording stays alike.
 */
#include "calcs/gradation/DoubtfulResult.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/TextHelpers.h"

namespace DigitalGradationCalcs {
namespace {

// The background radius as the photo setup dialog names it, where it is found.
std::string BackgroundRadiusControl(int radius) {
  return "the Background Subtraction Radius (" + TextHelpers::IntToText(radius) +
         " px; shown when Advanced Controls is ticked)";
}

// The particles at the area's edge and the sizes they move.
std::string EdgeDoubt(const EdgeParticles& edge, int backgroundRadius) {
  std::string moved;
  for (std::size_t i = 0; i < edge.moved.size(); ++i) {
    const MovedSize& size = edge.moved[i];
    // The first entry is tested before the last, so a single size gets no joining word; three
    // sizes read "A, B and C".
    moved += (i == 0                       ? ""
              : i + 1 == edge.moved.size() ? " and "
                                           : ", ") +
             size.name + " " + size.withoutThem + ", not " + size.withThem;
  }
  const int percent = static_cast<int>(std::lround(edge.weightShare * 100.0));
  // The single particle comes first because it would also meet the next test and read "all 1
  // particles". The last wording ends in the list of moved sizes, which is never empty there: the
  // caller gets here with no moved size only when every particle touches the edge.
  const std::string found =
      edge.particles == 1 ? "the only particle touches the edge of the analysed area; it is "
                            "counted as found"
      : edge.touching == edge.particles
          ? "all " + TextHelpers::IntToText(edge.particles) +
                " particles touch the edge of the analysed area; they are counted as found"
          : TextHelpers::IntToText(edge.touching) + " of the " +
                TextHelpers::IntToText(edge.particles) +
                " particles touch the edge of the analysed area and hold " +
                TextHelpers::IntToText(percent) +
                " % of the weight; they are counted as found, and without them this "
                "photograph's sizes would be " +
                moved;
  return found +
         ". The edge cuts them, or they are background left between the grains along it: check "
         "the crop (view \"Set Cropping Extents\") and " +
         BackgroundRadiusControl(backgroundRadius) + ".";
}

}  // namespace

std::string DoubtfulResultWarning(const AnalysisOutcome& outcome) {
  // A particle whose size exceeds the analysed area's larger side cannot lie inside it.
  const double largerSide = std::max(outcome.areaWidth, outcome.areaHeight);
  // Without the first test, an area of 0 would make every positive size too large. The comparison
  // is strict: in an area of 12 by 8 in, a particle of 12 in passes and one of 12.5 in does not.
  const bool tooLarge = largerSide > 0.0 && outcome.largestSize > largerSide;
  // An unknown fraction is negative and so never counts as covered.
  const bool covered = outcome.foregroundFraction > kMostForeground;
  // The test for more than 0 keeps an analysis without particles, where 0 equals 0, from being
  // reported.
  const bool edge = !outcome.edge.moved.empty() ||
                    (outcome.edge.touching > 0 && outcome.edge.touching == outcome.edge.particles);
  if (!tooLarge && !covered && !edge) {
    return std::string();
  }
  std::string warning = "The result is doubtful: ";
  if (tooLarge || covered) {
    warning += BackgroundRadiusControl(outcome.backgroundRadius) + " is smaller than the grains; " +
               (tooLarge ? "particles larger than the photographed area were found."
                         : "the particles cover nearly all of the photographed area.");
  }
  if (edge) {
    std::string doubt = EdgeDoubt(outcome.edge, outcome.backgroundRadius);
    // A sentence of its own after the background's.
    if (tooLarge || covered) {
      // The text may start with a number, as in "3 of the 40 particles", which toupper leaves as
      // it is. The cast is needed because toupper is undefined for negative char values.
      doubt[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(doubt[0])));
      warning += " ";
    }
    warning += doubt;
  }
  return warning;
}

}  // namespace DigitalGradationCalcs

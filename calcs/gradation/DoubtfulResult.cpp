#include "calcs/gradation/DoubtfulResult.h"

#include <algorithm>

#include "core/TextHelpers.h"

namespace DigitalGradationCalcs {

std::string DoubtfulResultWarning(const AnalysisOutcome& outcome) {
  // A particle whose size exceeds the analysed area's larger side cannot lie inside it.
  const double largerSide = std::max(outcome.areaWidth, outcome.areaHeight);
  const bool tooLarge = largerSide > 0.0 && outcome.largestSize > largerSide;
  const bool covered = outcome.foregroundFraction > kMostForeground;
  if (!tooLarge && !covered) {
    return std::string();
  }
  const std::string cause = "the background radius (" +
                            TextHelpers::IntToText(outcome.backgroundRadius) +
                            " px) is smaller than the grains; ";
  return "The result is doubtful: " + cause +
         (tooLarge ? "particles larger than the photographed area were found."
                   : "the particles cover nearly all of the photographed area.");
}

}  // namespace DigitalGradationCalcs

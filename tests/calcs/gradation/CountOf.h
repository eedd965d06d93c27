// Particle counts built from measured sizes, for the gradation engine and report tests.
#pragma once

#include <vector>

#include "calcs/gradation/ParticleCountCalcs.h"

namespace GradationTest {

// A particle count of the count type whose transects hold the given sizes (in).
inline WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs CountOf(
    int countType, const std::vector<std::vector<double>>& transects) {
  WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs count;
  count.m_countType = countType;
  for (const std::vector<double>& sizes : transects) {
    count.AddTransect();
    for (const double size : sizes) {
      count.m_transects.back().AddPoint(0.0, size, "");
    }
  }
  return count;
}

}  // namespace GradationTest

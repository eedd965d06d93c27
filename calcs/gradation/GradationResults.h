// The characteristic sizes of a gradation, each declared once: the label its dialog row and
// its report line carry, the size it reads (in, shown in mm in SI) and its decimals. The paper
// prints every size with four decimals under these labels, and the dialogs' results show them
// so. A size below 0 was not determined: its row shows no number and its line is left out.
#pragma once

#include "calcs/gradation/ParticleCountCalcs.h"
#include "core/DisplayUnit.h"
#include "core/ResultField.h"

namespace WolmanCountCalcs::ParticleCountCalcs {

using GradationResult = KeywordCards::ResultField<EParticleCountCalcs>;

struct GradationResults {
  // The sizes at 5 to 100 % finer of a count (of the upper curve of a band).
  static constexpr GradationResult kD5{"D5", [](const EParticleCountCalcs& g) { return g.m_d5; },
                                       DisplayUnits::kSmallLength};
  static constexpr GradationResult kD15{"D15", [](const EParticleCountCalcs& g) { return g.m_d15; },
                                        DisplayUnits::kSmallLength};
  static constexpr GradationResult kD50{"D50", [](const EParticleCountCalcs& g) { return g.m_d50; },
                                        DisplayUnits::kSmallLength};
  static constexpr GradationResult kD85{"D85", [](const EParticleCountCalcs& g) { return g.m_d85; },
                                        DisplayUnits::kSmallLength};
  static constexpr GradationResult kD100{
      "D100", [](const EParticleCountCalcs& g) { return g.m_d100; }, DisplayUnits::kSmallLength};

  // The limits of a riprap band: each size on its lower and on its upper curve.
  static constexpr GradationResult kD15Lower{
      "D15 Lower", [](const EParticleCountCalcs& g) { return g.m_d15Lower; },
      DisplayUnits::kSmallLength};
  static constexpr GradationResult kD15Upper{"D15 Upper",
                                             [](const EParticleCountCalcs& g) { return g.m_d15; },
                                             DisplayUnits::kSmallLength};
  static constexpr GradationResult kD50Lower{
      "D50 Lower", [](const EParticleCountCalcs& g) { return g.m_d50Lower; },
      DisplayUnits::kSmallLength};
  static constexpr GradationResult kD50Upper{"D50 Upper",
                                             [](const EParticleCountCalcs& g) { return g.m_d50; },
                                             DisplayUnits::kSmallLength};
  static constexpr GradationResult kD85Lower{
      "D85 Lower", [](const EParticleCountCalcs& g) { return g.m_d85Lower; },
      DisplayUnits::kSmallLength};
  static constexpr GradationResult kD85Upper{"D85 Upper",
                                             [](const EParticleCountCalcs& g) { return g.m_d85; },
                                             DisplayUnits::kSmallLength};
  static constexpr GradationResult kD100Lower{
      "D100 Lower", [](const EParticleCountCalcs& g) { return g.m_d100Lower; },
      DisplayUnits::kSmallLength};
  static constexpr GradationResult kD100Upper{"D100 Upper",
                                              [](const EParticleCountCalcs& g) { return g.m_d100; },
                                              DisplayUnits::kSmallLength};
};

// The sizes of a particle count, an image gradation and a photo set, in the order of the
// rows and the lines.
inline constexpr const GradationResult* kCountResults[] = {
    &GradationResults::kD5, &GradationResults::kD15, &GradationResults::kD50,
    &GradationResults::kD85, &GradationResults::kD100};

// The limits of a riprap band, in the order of the rows and the lines.
inline constexpr const GradationResult* kBandResults[] = {
    &GradationResults::kD15Lower,  &GradationResults::kD15Upper, &GradationResults::kD50Lower,
    &GradationResults::kD50Upper,  &GradationResults::kD85Lower, &GradationResults::kD85Upper,
    &GradationResults::kD100Lower, &GradationResults::kD100Upper};

// Whether the size was determined: a size below 0 was not.
inline bool IsDetermined(const GradationResult& result, const EParticleCountCalcs& gradation) {
  return result.ShownValue(gradation) >= 0.0;
}

}  // namespace WolmanCountCalcs::ParticleCountCalcs

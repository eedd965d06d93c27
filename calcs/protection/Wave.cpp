#include "calcs/protection/Wave.h"

#include <cmath>
#include <span>

#include "calcs/protection/RiprapRanges.h"
#include "calcs/protection/RiprapStructureResults.h"
#include "core/BusyCursor.h"
#include "core/ShownQuantity.h"
#include "core/TextHelpers.h"

namespace WaveCalcs {

namespace {

// g (ft/s²) of the wave growth equations.
constexpr double kWaveGravity = 32.2;

}  // namespace

bool EWave::Compute() {
  return ComputeData(false);
}

bool EWave::CheckInput() const {
  if (m_stillWaterDepth < 0.0) {
    return false;
  }
  if (!m_calculateWave) {
    return true;
  }
  return m_windVelocityCoeff > 0.0 && m_windSpeed > 0.0 && m_fetchLength > 0.0;
}

// Inputs: wind speed U (ft/s), fetch F (ft), still-water depth d (ft), the slope c of the
// drag coefficient (per ft/s); or the entered Hs (ft) and T (s).
// Outputs: CD, u* (ft/s), X̂, Ĥ, Hs (ft), T̂, T (s), the 10 %, 5 % and 1 % heights and the
// design wave height (ft).
bool EWave::ComputeData(const bool& /*quiet*/) {
  const BusyCursor::ScopedBusyCursor busy;
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  const double u = m_windSpeed;
  // Drag coefficient CD = (c·U + 1.1)·0.001 and friction velocity u* = U·sqrt(CD).
  m_dragCoeff = (m_windVelocityCoeff * u + 1.1) * 0.001;
  m_frictionVelocity = u * std::sqrt(m_dragCoeff);
  const double ustar = m_frictionVelocity;
  // Dimensionless fetch X̂ = g·F/u*² and height Ĥ = 0.0413·sqrt(X̂).
  m_dimensionlessFetch = ustar > 0.0 ? kWaveGravity * m_fetchLength / (ustar * ustar) : 0.0;
  m_dimensionlessHeight = 0.0413 * std::sqrt(m_dimensionlessFetch);
  if (m_calculateWave) {
    m_significantHeight = m_dimensionlessHeight * ustar * ustar / kWaveGravity;
  }
  // A wave breaks in water shallower than Hs/0.8.
  if (0.8 * m_stillWaterDepth < m_significantHeight) {
    m_significantHeight = 0.8 * m_stillWaterDepth;
  }
  // Dimensionless period T̂ = 0.751·X̂^0.33.
  m_dimensionlessPeriod = 0.751 * std::pow(m_dimensionlessFetch, 0.33);
  if (m_calculateWave) {
    m_period = m_dimensionlessPeriod * ustar / kWaveGravity;
  }
  // Heights exceeded by 10 %, 5 % and 1 % of the waves.
  m_height10 = 1.27 * m_significantHeight;
  m_height5 = 1.38 * m_significantHeight;
  m_height1 = 1.67 * m_significantHeight;
  if (m_height10 > m_designHeight) {
    m_designHeight = m_height10;
  }
  if (!std::isfinite(m_significantHeight) || !std::isfinite(m_period) ||
      !std::isfinite(m_height1) || !std::isfinite(m_dimensionlessPeriod)) {
    ClearResults();
    return false;
  }
  return true;
}

void EWave::ClearResults() {
  // Hs, T and the design height are stored values, entered in one of the modes: kept.
  m_dragCoeff = 0.0;
  m_frictionVelocity = 0.0;
  m_dimensionlessFetch = 0.0;
  m_dimensionlessHeight = 0.0;
  m_dimensionlessPeriod = 0.0;
  m_height10 = 0.0;
  m_height5 = 0.0;
  m_height1 = 0.0;
}

std::vector<const KeywordCards::InputField<EWave>*> EWave::UsedInputs() const {
  std::vector<const KeywordCards::InputField<EWave>*> inputs = {&kStillWaterDepthInput};
  const std::span<const KeywordCards::InputField<EWave>* const> chosen =
      m_calculateWave ? std::span(kWindInputs) : std::span(kEnteredWaveInputs);
  inputs.insert(inputs.end(), chosen.begin(), chosen.end());
  return inputs;
}

const KeywordCards::CardTable<EWave>& EWave::Cards() {
  using namespace KeywordCards;
  using Self = EWave;
  static const CardTable<Self> table(
      CardLayout{"\t"},
      {InputCard(kWindSpeedInput), InputCard(kFetchLengthInput), InputCard(kStillWaterDepthInput),
       RealCard("WINDVELOCITYCOEF", &Self::m_windVelocityCoeff), InputCard(kDesignHeightInput),
       // The tab of this flag belongs to its keyword's 20 characters.
       WithLayout(FlagCard("CALCWAVE", &Self::m_calculateWave), CardLayout{"\t", 20, true}),
       InputCard(kSignificantHeightInput), InputCard(kPeriodInput)});
  return table;
}

bool EWave::WriteToFile(std::FILE* out) const {
  return Cards().WriteBlock(*this, "\t", "WAVE", "ENDWAVE", out);
}

bool EWave::ReadFromFile(std::FILE* in) {
  return Cards().Read(*this, in, "ENDWAVE");
}

std::string TenPercentWaveText(const EWave& wave, bool si) {
  const KeywordCards::ShownQuantity shown =
      KeywordCards::ReportLine(RiprapCalcs::DesignWaveResults::kHeight10, wave, si);
  return KeywordCards::ResultNumber(shown) + " " + shown.unit;
}

}  // namespace WaveCalcs

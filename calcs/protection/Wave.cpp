#include "calcs/protection/Wave.h"

#include <cmath>

#include "calcs/protection/RiprapCards.h"
#include "calcs/protection/RiprapKeywords.h"
#include "core/BusyCursor.h"
#include "core/KeywordCards.h"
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

bool EWave::WriteToFile(std::FILE* out) const {
  using RiprapCalcs::WriteRealLine;
  bool ok = KeywordCards::WriteText("\tWAVE\n", out);
  ok = WriteRealLine("\t", "WINDSPEED", m_windSpeed, out) && ok;
  ok = WriteRealLine("\t", "FETCHLENGTH", m_fetchLength, out) && ok;
  ok = WriteRealLine("\t", "STILLWATERDEPTH", m_stillWaterDepth, out) && ok;
  ok = WriteRealLine("\t", "WINDVELOCITYCOEF", m_windVelocityCoeff, out) && ok;
  ok = WriteRealLine("\t", "WAVEHEIGHT", m_designHeight, out) && ok;
  // The tab belongs to the keyword's 20 characters on this card.
  ok = KeywordCards::WriteBoolCard("\tCALCWAVE", m_calculateWave, out) && ok;
  ok = WriteRealLine("\t", "WAVEHSIGNIFICANT", m_significantHeight, out) && ok;
  ok = WriteRealLine("\t", "WAVEPERIOD", m_period, out) && ok;
  return KeywordCards::WriteText("\tENDWAVE\n", out) && ok;
}

bool EWave::ReadFromFile(std::FILE* in) {
  using namespace RiprapCalcs;
  using namespace RiprapCalcs::Keyword;
  return ReadRiprapCards(in, ENDWAVE, [this](unsigned code, const KeywordCards::Card& card) {
    switch (code) {
      case WINDSPEED:
        m_windSpeed = CardReal(card);
        break;
      case FETCHLENGTH:
        m_fetchLength = CardReal(card);
        break;
      case STILLWATERDEPTH:
        m_stillWaterDepth = CardReal(card);
        break;
      case WINDVELOCITYCOEF:
        m_windVelocityCoeff = CardReal(card);
        break;
      case WAVEHSIGNIFICANT:
        m_significantHeight = CardReal(card);
        break;
      case WAVEPERIOD:
        m_period = CardReal(card);
        break;
      case WAVEHEIGHT:
        m_designHeight = CardReal(card);
        break;
      case CALCWAVE:
        m_calculateWave = TextHelpers::CardValueToBool(card.firstWord);
        break;
      default:
        break;
    }
  });
}

}  // namespace WaveCalcs

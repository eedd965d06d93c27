#include "calcs/protection/RiprapWaveAttack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calcs/protection/RiprapCards.h"
#include "calcs/protection/RiprapKeywords.h"
#include "core/BusyCursor.h"

namespace RiprapCalcs {

namespace {

// Unit weight of fresh water (lb/ft³).
constexpr double kFreshWaterWeight = 62.4;

}  // namespace

void ERiprapWaveAttack::DeriveUnitWeights() {
  // The stone's unit weight is its own: it does not grow with the water's.
  m_unitWeightWater = kFreshWaterWeight * m_waterSpecificGravity;
  m_unitWeightRiprap = kFreshWaterWeight * m_specificGravity;
}

bool ERiprapWaveAttack::CheckInput() const {
  return InputProblem().empty();
}

std::string ERiprapWaveAttack::InputProblem() const {
  if (!m_wave.CheckInput() || m_specificGravity <= 0.0 || m_waterSpecificGravity <= 0.0 ||
      m_slopeAngle <= 0.0) {
    return kMissingInputProblem;
  }
  // Stone lighter than the water, or a vertical slope, has no size.
  const double gammaWater = kFreshWaterWeight * m_waterSpecificGravity;
  const double gammaRiprap = kFreshWaterWeight * m_specificGravity;
  if (gammaRiprap <= gammaWater) {
    return "The specific gravity of the riprap must be greater than that of the water.";
  }
  if (m_slopeAngle >= std::numbers::pi / 2.0) {
    return "The slope must be flatter than vertical.";
  }
  if (m_wave.GetSignificantHeight() <= 0.0 || m_wave.GetPeriod() <= 0.0) {
    return kMissingInputProblem;
  }
  const bool complete = m_method == HUDSON ? m_wave.GetDesignHeight() > 0.0 && m_hudsonCoeff > 0.0
                                           : m_armorRoughness > 0.0 && m_stabilityUpgrade > 0.0 &&
                                                 m_stabilityFactor > 0.0 && m_exponent > 0.0;
  return complete ? std::string() : kMissingInputProblem;
}

// Inputs: the wave (Hs, H (ft), T (s), still-water depth d (ft)), slope θ (rad), S and Sw,
// KD or the Pilarczyk factors ψu, φ and b, roughness r, freeboard (ft).
// Outputs: γw and γr (lb/ft³), ξ, Δ, W50 (lb), D50 (ft), runup and height of protection
// (ft), the class and the thickness (in).
bool ERiprapWaveAttack::ComputeData(const bool& quiet) {
  const BusyCursor::ScopedBusyCursor busy;
  m_wave.ComputeData(quiet);
  DeriveUnitWeights();
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  const double hs = m_wave.GetSignificantHeight();
  const double tanTheta = std::tan(m_slopeAngle);
  // Breaker parameter ξ = 2.25·T·tan θ / sqrt(Hs).
  m_breakerParameter = 2.25 * m_wave.GetPeriod() * tanTheta / std::sqrt(hs);
  // Relative unit weight Δ = (γr − γw)/γw.
  m_relativeUnitWeight = (m_unitWeightRiprap - m_unitWeightWater) / m_unitWeightWater;
  if (m_method == HUDSON) {
    // Hudson: W50 = γr·H³·tan θ / (KD·(γr/γw − 1)³), D50 = (W50 / (0.85·γr))^(1/3).
    const double h = m_wave.GetDesignHeight();
    m_w50 = m_unitWeightRiprap * h * h * h * tanTheta /
            (m_hudsonCoeff * std::pow(m_relativeUnitWeight, 3.0));
    m_d50 = std::cbrt(m_w50 / (0.85 * m_unitWeightRiprap));
  } else {
    // Pilarczyk: D50 = Hs·ξ^b / (ψu·φ·Δ·cos θ).
    m_w50 = 0.0;
    m_d50 =
        hs * std::pow(m_breakerParameter, m_exponent) /
        (m_stabilityUpgrade * m_stabilityFactor * m_relativeUnitWeight * std::cos(m_slopeAngle));
  }
  // Runup R = 1.6·r·ξ·Hs, at most 3.2·r·Hs.
  m_runup = std::min(1.6 * m_armorRoughness * m_breakerParameter * hs, 3.2 * m_armorRoughness * hs);
  if (m_wave.GetDesignHeight() <= 0.0) {
    m_wave.SetDesignHeight(hs);
  }
  m_protectionHeight =
      m_wave.GetStillWaterDepth() + m_wave.GetDesignHeight() + m_runup + m_freeboard;
  if (!AreResultsFinite()) {
    ClearResults();
    return false;
  }
  SelectRiprapClass();
  // Two stones thick, and at least the largest stone.
  m_minThickness = std::max(2.0 * m_classD50, m_classD100);
  return true;
}

void ERiprapWaveAttack::ClearResults() {
  ClearBaseResults();
  m_protectionHeight = 0.0;
  m_runup = 0.0;
  m_w50 = 0.0;
  m_breakerParameter = 0.0;
  m_relativeUnitWeight = 0.0;
}

bool ERiprapWaveAttack::AreResultsFinite() const {
  return std::isfinite(m_w50) && std::isfinite(m_runup) && std::isfinite(m_protectionHeight) &&
         std::isfinite(m_breakerParameter) && AreBaseResultsFinite();
}

bool ERiprapWaveAttack::WriteToFile(std::FILE* out) const {
  bool ok = KeywordCards::WriteText("\tWAVEATTACK\n", out);
  ok = ERiprapBaseCalcs::WriteToFile(out) && ok;
  ok = m_wave.WriteToFile(out) && ok;
  ok = WriteRealLine("\t", "ARMORROUGHNESS", m_armorRoughness, out) && ok;
  ok = WriteRealLine("\t", "ANGLEOFSLOPE", m_slopeAngle, out) && ok;
  ok = WriteRealLine("\t", "FREEBOARD", m_freeboard, out) && ok;
  ok = WriteIntLine("\t", "METHODTYPE", m_method, out) && ok;
  ok = WriteRealLine("\t", "EMPIRICALRIPRAPCOEFF", m_hudsonCoeff, out) && ok;
  ok = WriteRealLine("\t", "SGOFWATER", m_waterSpecificGravity, out) && ok;
  ok = WriteRealLine("\t", "WAVELENGTH", m_waveLength, out) && ok;
  ok = WriteRealLine("\t", "PILARCZYKCOEFF", m_pilarczykCoeff, out) && ok;
  ok = WriteRealLine("\t", "UNITWEIGHTOFWATER", m_unitWeightWater, out) && ok;
  ok = WriteRealLine("\t", "ARMORSIZEORTHICKNESS", m_armorSizeOrThickness, out) && ok;
  ok = WriteRealLine("\t", "STABILITYUPGRADE", m_stabilityUpgrade, out) && ok;
  ok = WriteRealLine("\t", "STABILITYFACTOR", m_stabilityFactor, out) && ok;
  ok = WriteRealLine("\t", "EXPONENT", m_exponent, out) && ok;
  return KeywordCards::WriteText("\tENDWAVEATTACK\n", out) && ok;
}

bool ERiprapWaveAttack::ReadFromFile(std::FILE* in) {
  using namespace Keyword;
  if (!ERiprapBaseCalcs::ReadFromFile(in)) {
    return false;
  }
  return ReadRiprapCards(in, ENDWAVEATTACK,
                         [this, in](unsigned code, const KeywordCards::Card& card) {
                           switch (code) {
                             case WAVE:
                               m_wave.ReadFromFile(in);
                               break;
                             case ARMORROUGHNESS:
                               m_armorRoughness = CardReal(card);
                               break;
                             case ANGLEOFSLOPE:
                               m_slopeAngle = CardReal(card);
                               break;
                             case FREEBOARD:
                               m_freeboard = CardReal(card);
                               break;
                             case METHODTYPE:
                               m_method = CardInt(card);
                               break;
                             case EMPIRICALRIPRAPCOEFF:
                               m_hudsonCoeff = CardReal(card);
                               break;
                             case SGOFWATER:
                               m_waterSpecificGravity = CardReal(card);
                               break;
                             case WAVELENGTH:
                               m_waveLength = CardReal(card);
                               break;
                             case PILARCZYKCOEFF:
                               m_pilarczykCoeff = CardReal(card);
                               break;
                             case UNITWEIGHTOFWATER:
                               m_unitWeightWater = CardReal(card);
                               break;
                             case ARMORSIZEORTHICKNESS:
                               m_armorSizeOrThickness = CardReal(card);
                               break;
                             case STABILITYUPGRADE:
                               m_stabilityUpgrade = CardReal(card);
                               break;
                             case STABILITYFACTOR:
                               m_stabilityFactor = CardReal(card);
                               break;
                             case EXPONENT:
                               m_exponent = CardReal(card);
                               break;
                             default:
                               break;
                           }
                         });
}

}  // namespace RiprapCalcs

#include "calcs/protection/RiprapWaveAttack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/BusyCursor.h"
#include "core/UnitConverter.h"

namespace RiprapCalcs {

namespace {

// Unit weight of fresh water (lb/ft³).
constexpr double kFreshWaterWeight = 62.4;

}  // namespace

double SlopeRatio(double radians) {
  return UnitConverter::ConvertUnits("rad", "H:V", radians);
}

double SlopeAngle(double ratio) {
  return UnitConverter::ConvertUnits("H:V", "rad", ratio);
}

void ERiprapWaveAttack::DeriveUnitWeights() {
  // The stone's unit weight is its own: it does not grow with the water's.
  m_unitWeightWater = kFreshWaterWeight * m_waterSpecificGravity;
  m_unitWeightRiprap = kFreshWaterWeight * m_specificGravity;
}

bool ERiprapWaveAttack::CheckInput() const {
  return InputProblem().empty();
}

std::string ERiprapWaveAttack::CodesOutOfList() const {
  return CodesOutOfListWith(Cards());
}

std::string ERiprapWaveAttack::InputProblem() const {
  if (std::string codes = CodesOutOfList(); !codes.empty()) {
    return codes;
  }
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

const KeywordCards::CardTable<ERiprapWaveAttack>& ERiprapWaveAttack::Cards() {
  using namespace KeywordCards;
  using Self = ERiprapWaveAttack;
  static const CardTable<Self> table(
      CardLayout{"\t"},
      {OwnBlockCard("WAVE", &Self::m_wave), RealCard("ARMORROUGHNESS", &Self::m_armorRoughness),
       InputCard(kSlopeInclinationInput), InputCard(kFreeboardInput),
       KeptChoiceCard<Self>("METHODTYPE", &Self::m_method, PILARCZYK + 1),
       RealCard("EMPIRICALRIPRAPCOEFF", &Self::m_hudsonCoeff),
       InputCard(kWaterSpecificGravityInput), RealCard("WAVELENGTH", &Self::m_waveLength),
       RealCard("PILARCZYKCOEFF", &Self::m_pilarczykCoeff),
       RealCard("UNITWEIGHTOFWATER", &Self::m_unitWeightWater),
       RealCard("ARMORSIZEORTHICKNESS", &Self::m_armorSizeOrThickness),
       RealCard("STABILITYUPGRADE", &Self::m_stabilityUpgrade), InputCard(kStabilityFactorInput),
       RealCard("EXPONENT", &Self::m_exponent)});
  return table;
}

bool ERiprapWaveAttack::WriteToFile(std::FILE* out) const {
  return WriteStructureBlock(Cards(), "WAVEATTACK", out);
}

bool ERiprapWaveAttack::ReadFromFile(std::FILE* in) {
  return ReadStructureBlock(Cards(), "ENDWAVEATTACK", in);
}

}  // namespace RiprapCalcs

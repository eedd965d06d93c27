#include "calcs/scour/BSClongTerm.h"

#include <cmath>

#include "calcs/scour/ScourChecks.h"
#include "calcs/scour/ScourComponentCards.h"
#include "calcs/scour/ScourInputs.h"
#include "core/MessageReporter.h"
#include "core/UnitConverter.h"

namespace BridgeScour {
namespace {

using UnitConverter::ConvertUnits;

// The doubles nearest the fractional exponents of the slope equations.
constexpr double kTenSevenths = 10.0 / 7.0;
constexpr double kSixSevenths = 6.0 / 7.0;
constexpr double kNineSevenths = 9.0 / 7.0;
constexpr double kFiveFourteenths = 5.0 / 14.0;

// The armor thickness factors offered: 1, 2 or 3 times Dc.
constexpr int kSmallestArmorFactor = 1;
constexpr int kLargestArmorFactor = 3;

const KeywordCards::CardTable<EBSClongTerm>& LongTermCards() {
  using namespace KeywordCards;
  using C = EBSClongTerm;
  const CardField<C> depth = InputCard(kLongTermDepth);
  static const CardTable<C> table(
      CardLayout{},
      {IntCard("COMPINDEX", &C::m_methodIndex), FlagCard("COARSEGRAINEDMATERIAL", &C::m_coarseBed),
       IntCard("SLOPEMETHOD", &C::m_slopeEquation), IntCard("ARMORTHICKFACTOR", &C::m_armorFactor),
       RealCard("D50CRITICAL", &C::m_dc),
       // A result, kept as stored until the next computation, so that a save gives it back.
       RealCard("SHEARSTRESS", &C::m_tau), InputCard(kLongTermWaterUnitWeight),
       InputCard(kLongTermSedimentUnitWeight), InputCard(kLongTermShields),
       InputCard(kLongTermManningsN), InputCard(kLongTermVelocity), InputCard(kLongTermRadius),
       InputCard(kLongTermD50), InputCard(kLongTermD84), InputCard(kLongTermD90),
       RealCard("A", &C::m_a), RealCard("B", &C::m_b), RealCard("C", &C::m_c),
       InputCard(kLongTermTransportCapacity), depth, Alias(depth, "DEPTHUPSTREAM"),
       InputCard(kLongTermSlope), InputCard(kLongTermSupplyFuture),
       InputCard(kLongTermSupplyCurrent), InputCard(kLongTermDistance),
       InputCard(kLongTermPercentCoarser), InputCard(kLongTermUnitDischarge),
       FlagCard("DEFINESEDIMENTPERUNITWIDTH", &C::m_userDefinedQs)});
  return table;
}

}  // namespace

bool EBSClongTerm::IsArmorFactorAChoice() const {
  return m_armorFactor >= kSmallestArmorFactor && m_armorFactor <= kLargestArmorFactor;
}

bool EBSClongTerm::CheckArmoringInput() const {
  bool valid = m_shields > 0.0 && m_gammaW > 0.0 && m_r > 0.0 && m_gammaS > m_gammaW &&
               IsArmorFactorAChoice();
  if (m_coarseBed) {
    // The logarithm of the velocity law must be positive.
    valid = m_d84 > 0.0 && 12.27 * m_r > 3.5 * m_d84 && valid;
  } else {
    valid = m_n > 0.0 && valid;
  }
  return valid;
}

bool EBSClongTerm::D50AboveTransportOrigin() const {
  return ConvertUnits("ft", "mm", m_d50) > 0.07;
}

bool EBSClongTerm::CheckSlopeInput() const {
  switch (m_slopeEquation) {
    case 0:
      return m_d90 > 0.0 && m_shields > 0.0 && m_gammaW > 0.0 && m_n > 0.0 && m_q > 0.0 &&
             m_gammaS > m_gammaW;
    case 1:
      return m_d50 > 0.0 && m_d90 > 0.0 && m_n > 0.0 && m_q > 0.0;
    case 2:
      return m_v > 0.0 && m_y > 0.0 && m_q > 0.0 && m_n > 0.0 && D50AboveTransportOrigin() &&
             (!m_userDefinedQs || m_qs > 0.0);
    case 3:
      return m_supplyFuture > 0.0 && m_supplyCurrent > 0.0 && D50AboveTransportOrigin();
    default:
      return false;
  }
}

bool EBSClongTerm::CheckInput() const {
  if (!IsInList(m_methodIndex, 3) || !IsInList(m_slopeEquation, 4)) {
    return false;
  }
  bool valid = true;
  if (m_methodIndex == 0 || m_methodIndex == 2) {
    valid = CheckArmoringInput() && valid;
  }
  if (m_methodIndex == 1 || m_methodIndex == 2) {
    valid = CheckSlopeInput() && valid;
  }
  return valid;
}

bool EBSClongTerm::Compute() {
  if (!CheckInput()) {
    if ((m_methodIndex == 0 || m_methodIndex == 2) && !IsArmorFactorAChoice()) {
      ZovCalcs::ShowMessageBox("Please choose an armor thickness factor of 1, 2 or 3.",
                               ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
      ClearArmoringResults();
    }
    return false;
  }
  bool result = false;
  if (m_methodIndex == 0 || m_methodIndex == 2) {
    result = ComputeArmoring();
  }
  if (m_methodIndex == 1 || m_methodIndex == 2) {
    result = ComputeEquilibriumSlope();
  }
  return result;
}

// Degradation until an armor layer of particles too coarse to move covers the bed.
//   γw, γs (lb/ft³), τ*c, V (ft/s), R, D84 (ft) or n, factor, P (%)  ->  τ (lb/ft²),
//   Dc, armor thickness, degradation (ft)
bool EBSClongTerm::ComputeArmoring() {
  if (m_coarseBed) {
    m_rho = m_gammaW / m_g;
    m_ks = 3.5 * m_d84;  // ks = 3.5 D84
    // τ = ρ V² / (5.75 log10(12.27 R / ks))²
    const double logLaw = 5.75 * std::log10(12.27 * m_r / m_ks);
    m_tau = m_rho * m_v * m_v / (logLaw * logLaw);
  } else {
    // τ = γ n² V² / (Ku² R^(1/3)), Ku = 1.486
    m_tau =
        m_gammaW * m_n * m_n * m_v * m_v / (m_manning * m_manning * std::pow(m_r, 0.3333333333));
  }
  m_dc = m_tau / ((m_gammaS - m_gammaW) * m_shields);  // Dc = τ / ((γs − γ) τ*c)
  m_armorThickness = m_armorFactor * m_dc;
  // ys = ya (1/Pc − 1), Pc the fraction coarser than Dc; none when nothing is coarser
  m_armoringDegradation =
      m_percentCoarser > 0.0 ? m_armorThickness * (1.0 / (m_percentCoarser / 100.0) - 1.0) : 0.0;
  if (!AllFinite({m_rho, m_ks, m_tau, m_dc, m_armorThickness, m_armoringDegradation})) {
    ClearArmoringResults();
    return false;
  }
  m_degradation = m_armoringDegradation;
  return m_armoringDegradation > 0.0;
}

void EBSClongTerm::ClearArmoringResults() {
  m_rho = m_ks = m_tau = m_dc = m_armorThickness = m_armoringDegradation = 0.0;
  m_degradation = 0.0;
}

// The sand-bed transport law qs = A V^B y^C.
//   D50 (ft), n  ->  A, B, C
void EBSClongTerm::ComputeTransportCoefficients() {
  const double dmm = ConvertUnits("ft", "mm", m_d50);
  const double b = std::log10(dmm);
  m_a = 0.025 * std::pow(m_n, 2.39 - 0.8 * b) * std::pow(dmm - 0.07, -1.4);
  m_b = 4.93 - 0.74 * b;
  m_c = 0.65 * b - 0.46;
}

double EBSClongTerm::TransportCoefficientInSI() const {
  constexpr double kMetresPerFoot = 0.3048;
  return m_a * std::pow(kMetresPerFoot, 2.0 - m_b - m_c);
}

bool EBSClongTerm::UsesManningsN() const {
  const bool armoring = m_methodIndex == 0 || m_methodIndex == 2;
  const bool slope = m_methodIndex == 1 || m_methodIndex == 2;
  return slope || (armoring && !m_coarseBed);
}

// The slope at which the flow carries away no more sediment than it receives, and the
// degradation of the bed pivoting about the base level control.
//   D50, D90 (ft), n, q (cfs/ft), V (ft/s), y (ft), supplies (cfs), S0 (ft/ft),
//   distance (ft)  ->  Seq (ft/ft), degradation (ft)
bool EBSClongTerm::ComputeEquilibriumSlope() {
  switch (m_slopeEquation) {
    case 0:
      // No supply, Shields: Seq = ((γs − γ)/γ τ*c D90)^(10/7) (Ku / (q n))^(6/7)
      m_seq = std::pow((m_gammaS - m_gammaW) / m_gammaW * m_shields * m_d90, kTenSevenths) *
              std::pow(m_manning / (m_q * m_n), kSixSevenths);
      break;
    case 1:
      // No supply, Meyer-Peter and Muller: Seq = 60.1 D50^(10/7) n^(9/7) / (D90^(5/14) q^(6/7))
      m_seq = 60.1 * std::pow(m_d50, kTenSevenths) * std::pow(m_n, kNineSevenths) /
              (std::pow(m_d90, kFiveFourteenths) * std::pow(m_q, kSixSevenths));
      break;
    case 2: {
      ComputeTransportCoefficients();
      if (!m_userDefinedQs) {
        m_qs = m_a * std::pow(m_v, m_b) * std::pow(m_y, m_c);
      }
      // Transport equal to supply:
      // Seq = (n/Ku)² (A/qs)^(10/(3(C−B))) q^(2(3C+2B)/(3(C−B)))
      const double denominator = 3.0 * (m_c - m_b);
      m_seq = std::pow(m_n / m_manning, 2.0) * std::pow(m_a / m_qs, 10.0 / denominator) *
              std::pow(m_q, 2.0 * (3.0 * m_c + 2.0 * m_b) / denominator);
      break;
    }
    default:
      // Reduced supply: Seq = S0 (future / current)^(10/(3(B−C)))
      ComputeTransportCoefficients();
      m_seq = m_s0 * std::pow(m_supplyFuture / m_supplyCurrent, 10.0 / (3.0 * (m_b - m_c)));
      break;
  }
  m_slopeDegradation = (m_s0 - m_seq) * m_distance;
  if (!AllFinite({m_a, m_b, m_c, m_qs, m_seq, m_slopeDegradation})) {
    m_a = m_b = m_c = m_seq = m_slopeDegradation = 0.0;
    if (!m_userDefinedQs) {
      m_qs = 0.0;
    }
    m_degradation = 0.0;
    return false;
  }
  m_degradation = m_slopeDegradation;
  return m_slopeDegradation > 0.0;
}

std::vector<std::string> EBSClongTerm::GetMethodNames() const {
  return {"Controlled by Armoring", "Controlled by Equilibrium Slope", "All Methods"};
}

bool EBSClongTerm::WriteToFile(std::FILE* out) const {
  return WriteComponent(LongTermCards(), *this, SpacedOpening("LONGTERM"), "ENDLONGTERM", out);
}

bool EBSClongTerm::ReadFromFile(std::FILE* in) {
  // Older blocks lack the flag: their qs is recomputed.
  m_userDefinedQs = false;
  return LongTermCards().Read(*this, in, "ENDLONGTERM");
}

}  // namespace BridgeScour

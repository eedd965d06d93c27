#include "calcs/scour/BSCUnusualConditions.h"

#include <algorithm>
#include <cmath>

#include "calcs/scour/ScourChecks.h"
#include "calcs/scour/ScourComponentCards.h"
#include "calcs/scour/ScourInputs.h"
#include "core/UnitConverter.h"

namespace BridgeScour {
namespace {

using UnitConverter::ConvertUnits;

const KeywordCards::CardTable<EBSCSpecial>& UnusualConditionsCards() {
  using namespace KeywordCards;
  using C = EBSCSpecial;
  static const CardTable<C> table(
      CardLayout{},
      {IntCard("COMPINDEX", &C::m_caseIndex), IntCard("PIERNOSESHAPE", &C::m_noseShape),
       InputCard(kSpecialAngle), RealCard("LOVERA", &C::m_lOverA), InputCard(kSpecialDepth),
       InputCard(kSpecialVelocity), InputCard(kSpecialSedimentUnitWeight),
       InputCard(kSpecialWaterUnitWeight), InputCard(kSpecialD50), InputCard(kSpecialD84),
       // A result, kept as stored until the next computation, so that a save gives it back.
       RealCard("SCOURDEPTH", &C::m_scourDepth), InputCard(kSpecialPierWidth),
       InputCard(kSpecialPierLength), RealCard("PARTICLEFROUDENUMBER", &C::m_particleFroude),
       RealCard("SEDIMENTGRADATIONCOEF",
                &C::m_sigma),  // The card holds the special condition's own velocity alone.
       RealCard(kSpecialSoilVelocity.keyword, kSpecialSoilVelocity.member),
       RealCard("SMALLESTNONMOVING", &C::m_dm), RealCard("AVERAGEDEPTHCONTRACTED", &C::m_y2),
       InputCard(kSpecialContractedFlow), InputCard(kSpecialContractedWidth),
       InputCard(kSpecialUpstreamFlow), InputCard(kSpecialUpstreamWidth), InputCard(kSpecialSlope),
       RealCard("FLOWSEPARATIONTHICKNESS", &C::m_tSep), InputCard(kSpecialOpening),
       InputCard(kSpecialDeckThickness), InputCard(kSpecialDuration),
       InputCard(kSpecialErosionRate)});
  return table;
}

}  // namespace

bool EBSCSpecial::CheckInput() {
  bool valid = IsInList(m_noseShape, kNoseShapeCount);
  switch (m_caseIndex) {
    case 0:
      // Sg − 1 stands under a root.
      return m_gammaS > 0.0 && m_gammaW > 0.0 && m_gammaS > m_gammaW && m_y1 > 0.0 && m_v1 > 0.0 &&
             m_d84 > 0.0 && m_d50 > 0.0 && m_width > 0.0 && m_length > 0.0 && valid;
    case 1:
      // 2.6 V1 − Vc is raised to a fractional power.
      return m_v1 > 0.0 && m_width > 0.0 && m_length > 0.0 && m_vc > 0.0 && 2.6 * m_v1 > m_vc &&
             valid;
    case 2:
      valid = m_contraction.CheckConditionInput() && valid;
      if (m_contraction.CheckConditionInput()) {
        // Only the condition is needed here; the contraction's own check may fail.
        m_contraction.Compute();
      }
      if (!m_contraction.IsClearWater()) {
        valid = m_contraction.m_w1 > 0.0 && m_contraction.m_q1 > 0.0 &&
                (m_contraction.m_s1 > 0.0 || m_contraction.m_presetK1 > 0.0) && valid;
      }
      // Without a submerged deck there is no pressure flow (ht = hu − hb divides).
      return m_q2 > 0.0 && m_w2 > 0.0 && m_hb > 0.0 && m_deckThickness > 0.0 && m_y1 > m_hb &&
             valid;
    default:
      return false;
  }
}

bool EBSCSpecial::Compute() {
  if (!CheckInput()) {
    return false;
  }
  bool result = false;
  switch (m_caseIndex) {
    case 0:
      result = ComputeCoarseBed();
      break;
    case 1:
      result = ComputeCohesive();
      break;
    default:
      result = ComputePressureFlow();
      break;
  }
  ComputeTimeRateOfScour();
  return result;
}

void EBSCSpecial::ComputeCorrectionFactors() {
  m_k1 = EPierShapeFactors::NoseShapeFactor(m_noseShape, m_theta);
  m_lOverA = m_length / m_width;
  m_k2 = m_factors.AngleOfAttackFactor(m_theta, m_lOverA);
}

// Pier scour with a coarse bed (HEC-18, coarse bed materials).
//   γs, γw (lb/ft³), V1 (ft/s), D50, D84, a, y1 (ft)  ->  Sg, Fpd, σ, ys (ft)
bool EBSCSpecial::ComputeCoarseBed() {
  ComputeCorrectionFactors();
  m_sg = m_gammaS / m_gammaW;
  m_particleFroude = m_v1 / std::sqrt((m_sg - 1.0) * m_g * m_d50);  // Fpd = V1 / ((Sg−1) g D50)^½
  m_sigma = m_d84 / m_d50;
  // ys = 1.1 K1 K2 a^0.62 y1^0.38 tanh(Fpd² / (1.97 σ^1.5))
  const double depth =
      1.1 * m_k1 * m_k2 * std::pow(m_width, 0.62) * std::pow(m_y1, 0.38) *
      std::tanh(m_particleFroude * m_particleFroude / (1.97 * std::pow(m_sigma, 1.5)));
  if (!AllFinite({m_lOverA, m_k2, m_sg, m_particleFroude, m_sigma, depth})) {
    m_k1 = m_k2 = m_lOverA = m_sg = m_particleFroude = m_sigma = m_scourDepth = 0.0;
    return false;
  }
  m_scourDepth = depth;
  return true;
}

// Maximum pier scour in cohesive materials (HEC-18).
//   V1, Vc (ft/s), a (ft)  ->  ys (ft)
bool EBSCSpecial::ComputeCohesive() {
  ComputeCorrectionFactors();
  // ys = 2.2 K1 K2 a^0.65 ((2.6 V1 − Vc) / g^½)^0.7
  const double depth = 2.2 * m_k1 * m_k2 * std::pow(m_width, 0.65) *
                       std::pow((2.6 * m_v1 - m_vc) / std::sqrt(m_g), 0.7);
  if (!AllFinite({m_lOverA, m_k2, depth})) {
    m_k1 = m_k2 = m_lOverA = m_scourDepth = 0.0;
    return false;
  }
  m_scourDepth = depth;
  return true;
}

// Contraction scour in pressure flow under a bridge deck (HEC-18).
//   hu, hb, T, D50 (ft), the contraction inputs  ->  ht, hw, Dm, y2, hue (ft), Que (cfs),
//   t_sep, ys (ft)
bool EBSCSpecial::ComputePressureFlow() {
  const double hu = m_y1;
  m_ht = hu - m_hb;
  m_hw = std::max(m_ht - m_deckThickness, 0.0);
  m_dm = 1.25 * m_d50;
  // The scour is measured from the bed: the depth prior to scour is nearly nothing.
  m_contraction.m_y0 = 0.01;
  const bool contracted = m_contraction.Compute();
  m_y2 = m_contraction.IsClearWater() ? m_contraction.m_y2Clear : m_contraction.m_y2Live;
  if (m_hw > 0.001) {
    // Overtopped deck: hue = hb + T, Que = Q1 (hue / hu)^(8/7)
    m_hue = m_hb + m_deckThickness;
    m_que = m_contraction.m_q1 * std::pow(m_hue / hu, 1.1428571428571428);
  } else {
    m_hue = hu;
    m_que = m_contraction.m_q1;
  }
  // t/hb = 0.5 (hb ht / hu²)^0.2 (1 − hw/ht)^−0.1
  m_tSep = m_hb * 0.5 * std::pow(m_ht * m_hb / (hu * hu), 0.2) * std::pow(1.0 - m_hw / m_ht, -0.1);
  const double depth = m_tSep + m_y2 - m_hb;  // ys = y2 + t − hb
  if (!contracted || !AllFinite({m_ht, m_hw, m_dm, m_y2, m_hue, m_que, m_tSep, depth})) {
    m_ht = m_hw = m_dm = m_y2 = m_hue = m_que = m_tSep = m_scourDepth = 0.0;
    return false;
  }
  m_scourDepth = depth;
  return true;
}

// Scour reached in cohesive soil after a flow event (HEC-18, hyperbolic time rate).
//   t (hr), initial rate (ft/hr), ys (ft)  ->  scour after the event (ft)
bool EBSCSpecial::ComputeTimeRateOfScour() {
  if (!(m_flowDuration > 0.001 && m_erosionRate > 0.001 && m_scourDepth > 0.0)) {
    return false;
  }
  const double after = m_flowDuration / (m_flowDuration / m_scourDepth + 1.0 / m_erosionRate);
  if (!AllFinite({after})) {
    return false;
  }
  m_scourAfterEvent = after;
  return true;
}

std::vector<std::string> EBSCSpecial::GetMethodNames() const {
  return {"Pier Scour with a Coarse Bed", "Pier Scour with Cohesive Materials",
          "Contraction Scour in Pressure Flow"};
}

std::vector<std::string> EBSCSpecial::GetNoseShapeNames() const {
  return {"Square Nose", "Round Nose", "Circular Cylinder", "Group of Cylinders", "Sharp Nose"};
}

double EBSCSpecial::GetMinD50() const {
  switch (m_caseIndex) {
    case 0:
      return ConvertUnits("mm", "ft", 20.0);
    case 1:
      return ConvertUnits("mm", "ft", 0.0);
    default:
      return ConvertUnits("mm", "ft", 0.2);
  }
}

bool EBSCSpecial::WriteToFile(std::FILE* out) const {
  return WriteComponent(UnusualConditionsCards(), *this, SpacedOpening("SPECIAL"), "ENDSPECIAL",
                        out);
}

bool EBSCSpecial::ReadFromFile(std::FILE* in) {
  // Older blocks lack the time-rate inputs.
  m_flowDuration = 0.0;
  m_erosionRate = 0.0;
  return UnusualConditionsCards().Read(*this, in, "ENDSPECIAL");
}

}  // namespace BridgeScour

#include "calcs/scour/BSCContraction.h"

#include <cmath>

#include "calcs/scour/ScourChecks.h"
#include "calcs/scour/ScourComponentCards.h"
#include "calcs/scour/ScourInputs.h"
#include "core/UnitConverter.h"

namespace BridgeScour {
namespace {

using UnitConverter::ConvertUnits;

// HEC-18's fall-velocity chart of quartz spheres: the 24 velocities (m/s) and the
// diameters (mm) that reach them at 0, 20 and 40 °C.
const std::vector<double> kFallVelocity = {0.001, 0.002, 0.003, 0.004, 0.005, 0.006, 0.007, 0.008,
                                           0.009, 0.01,  0.02,  0.03,  0.04,  0.05,  0.06,  0.07,
                                           0.08,  0.09,  0.1,   0.15,  0.2,   0.3,   0.4,   0.5};
const std::vector<double> kDiameter0C = {0.04,  0.056, 0.069, 0.079, 0.09,  0.1,  0.109, 0.118,
                                         0.126, 0.135, 0.21,  0.29,  0.365, 0.45, 0.535, 0.62,
                                         0.7,   0.78,  0.88,  1.45,  2.17,  4.3,  7.6,   14.0};
const std::vector<double> kDiameter20C = {0.03,  0.043, 0.053, 0.062, 0.069, 0.077, 0.083, 0.092,
                                          0.099, 0.106, 0.169, 0.228, 0.29,  0.36,  0.43,  0.495,
                                          0.57,  0.66,  0.75,  1.27,  2.0,   4.0,   7.4,   14.0};
const std::vector<double> kDiameter40C = {0.025, 0.035, 0.043, 0.05, 0.056, 0.063, 0.069, 0.076,
                                          0.08,  0.088, 0.14,  0.19, 0.25,  0.31,  0.37,  0.43,
                                          0.51,  0.59,  0.67,  1.2,  1.85,  3.85,  7.15,  14.0};

// Fall velocity (ft/s) of a particle of diameter d (mm) on one chart, clamped to its ends.
double ChartFallVelocity(const XYInterpolate::EXYInterpolate& chart, double diameterMm) {
  return ConvertUnits("m", "ft", chart.At(diameterMm));
}

const KeywordCards::CardTable<EBSCContraction>& ContractionCards() {
  using namespace KeywordCards;
  using C = EBSCContraction;
  static const CardTable<C> table(
      kTabbedComponentLayout,
      {IntCard("COMPINDEX", &C::m_methodIndex), InputCard(kContractionDepthUpstream),
       InputCard(kContractionD50), InputCard(kContractionVelocityUpstream),
       InputCard(kContractionDepth), InputCard(kContractionTemperature),
       InputCard(kContractionSlope), InputCard(kContractionFlow),
       InputCard(kContractionFlowUpstream), InputCard(kContractionWidth),
       InputCard(kContractionWidthUpstream), InputCard(kContractionWaterUnitWeight),
       InputCard(kContractionSedimentUnitWeight)});
  return table;
}

}  // namespace

EBSCContraction::EBSCContraction()
    : m_d50Min(ConvertUnits("mm", "ft", 0.2)),
      m_fallVelocity0C(kDiameter0C, kFallVelocity, false, false),
      m_fallVelocity20C(kDiameter20C, kFallVelocity, false, false),
      m_fallVelocity40C(kDiameter40C, kFallVelocity, false, false) {}

bool EBSCContraction::ComputeCriticalVelocity() {
  // HEC-18 eq. 6.1: Vc = Ku y1^(1/6) D50^(1/3), Ku = 11.17 (U.S. customary)
  m_vc = 11.17 * std::pow(m_y1, 0.166666666666) * std::pow(m_d50, 0.33333333333);
  return IsClearWater();
}

bool EBSCContraction::IsClearWater() const {
  return m_v1 < m_vc;
}

bool EBSCContraction::CheckConditionInput() const {
  return m_y1 > 0.0 && m_d50 > 0.0 && m_v1 > 0.0;
}

bool EBSCContraction::CheckInput() {
  bool valid = CheckConditionInput() && IsInList(m_methodIndex, 2);
  if (!valid) {
    return false;
  }
  ComputeCriticalVelocity();
  const bool both = m_methodIndex == 1;
  if (IsClearWater() || both) {
    valid = m_q2 > 0.0 && m_w2 > 0.0 && m_y0 > 0.0 && valid;
  }
  if (!IsClearWater() || both) {
    valid = m_temperature > 0.0 && m_g > 0.0 && m_y1 > 0.0 && (m_s1 > 0.0 || m_presetK1 > 0.0001) &&
            m_q2 > 0.0 && m_q1 > 0.0 && m_w1 > 0.0 && m_w2 > 0.0 && m_y0 > 0.0 && valid;
  }
  return valid;
}

bool EBSCContraction::Compute() {
  // The check refreshes the critical velocity, and with it the condition.
  if (!CheckInput()) {
    return false;
  }
  const bool both = m_methodIndex == 1;
  bool ok = true;
  if (IsClearWater() || both) {
    ok = ComputeClearWater() && ok;
  }
  if (!IsClearWater() || both) {
    ok = ComputeLiveBed() && ok;
  }
  return ok;
}

// Clear-water contraction scour.
//   D50 (ft), Q2 (cfs), W2 (ft), y0 (ft)  ->  Dm (ft), y2 clear (ft), ys clear (ft)
bool EBSCContraction::ComputeClearWater() {
  m_dm = 1.25 * m_d50;  // HEC-18: Dm = 1.25 D50
  // HEC-18 eq. 6.4: y2 = (Ku Q² / (Dm^(2/3) W²))^(3/7), Ku = 0.0077
  m_y2Clear = std::pow(0.0077 * m_q2 * m_q2 / (std::pow(m_dm, 0.66666666666) * m_w2 * m_w2),
                       0.428571428571);
  m_ysClear = m_y2Clear - m_y0;  // HEC-18 eq. 6.5
  if (!AllFinite({m_dm, m_y2Clear, m_ysClear})) {
    m_dm = m_y2Clear = m_ysClear = 0.0;
    return false;
  }
  return true;
}

// Live-bed contraction scour (modified Laursen).
//   y1 (ft), Q1, Q2 (cfs), W1, W2 (ft), y0 (ft), S1 (ft/ft)  ->  y2 live, ys live (ft),
//   k1, V*, ω (ft/s), τ0, τc (lb/ft²)
bool EBSCContraction::ComputeLiveBed() {
  if (m_presetK1 > 0.0) {
    m_k1 = m_presetK1;
  } else {
    ComputeLiveBedParameters();
  }
  // HEC-18 eq. 6.2: y2/y1 = (Q2/Q1)^(6/7) (W1/W2)^k1
  m_y2Live = std::pow(m_q2 / m_q1, 0.857142857) * std::pow(m_w1 / m_w2, m_k1) * m_y1;
  m_ysLive = m_y2Live - m_y0;  // HEC-18 eq. 6.3
  ComputeBedShear();
  bool ok = AllFinite(
      {m_k1, m_shearVelocity, m_fallVelocity, m_velocityRatio, m_y2Live, m_ysLive, m_tau0, m_tauC});
  if (!ok) {
    m_k1 = m_shearVelocity = m_fallVelocity = m_velocityRatio = 0.0;
    m_y2Live = m_ysLive = m_tau0 = m_tauC = 0.0;
    return false;
  }
  if (!IsShearAboveCritical()) {
    // The live bed is limited by armoring: the clear-water depth is needed.
    ok = ComputeClearWater();
  }
  return ok;
}

void EBSCContraction::ComputeLiveBedParameters() {
  m_fallVelocity = ComputeFallVelocity();
  m_shearVelocity = std::sqrt(m_g * m_y1 * m_s1);  // V* = (g y1 S1)^(1/2)
  m_velocityRatio = m_shearVelocity / m_fallVelocity;
  ComputeK1();
}

// k1 from V*/ω, by the mode of bed material transport (HEC-18, live-bed contraction scour).
double EBSCContraction::ComputeK1() {
  const double ratio = m_velocityRatio;
  if (ratio <= 0.0) {
    m_k1 = 0.0;
  } else if (ratio < 0.5) {
    m_k1 = 0.59;  // mostly contact bed material discharge
  } else if (ratio < 2.0) {
    m_k1 = 0.64;  // some suspended bed material discharge
  } else {
    m_k1 = 0.69;  // mostly suspended bed material discharge
  }
  return m_k1;
}

// Fall velocity of the D50 particle, between the 0, 20 and 40 °C charts.
//   D50 (ft), T (°F)  ->  ω (ft/s)
double EBSCContraction::ComputeFallVelocity() {
  const double celsius = ConvertUnits("F", "C", m_temperature);
  const double diameterMm = ConvertUnits("ft", "mm", m_d50);
  const XYInterpolate::EXYInterpolate acrossTemperature(
      {0.0, 20.0, 40.0},
      {ChartFallVelocity(m_fallVelocity0C, diameterMm),
       ChartFallVelocity(m_fallVelocity20C, diameterMm),
       ChartFallVelocity(m_fallVelocity40C, diameterMm)},
      false, false);
  m_fallVelocity = acrossTemperature.At(celsius);
  return m_fallVelocity;
}

// Shear on the bed after live-bed scour and the shear that moves D50.
//   D50 (ft), Q2 (cfs), W2, y2 live (ft), γ, γs (lb/ft³)  ->  τ0, τc (lb/ft²)
void EBSCContraction::ComputeBedShear() {
  const double n = 0.034 * std::pow(m_d50, 0.1666666666);  // Strickler: n = 0.034 D50^(1/6)
  const double v2 = m_q2 / (m_w2 * m_y2Live);
  // τ0 = γ n² V² / (Ku² y^(1/3)), Ku² = 1.486² = 2.208196
  m_tau0 = m_gamma * n * n * v2 * v2 / (2.208196 * std::pow(m_y2Live, 0.333333333));
  m_tauC = 0.039 * (m_gammaS - m_gamma) * m_d50;  // τc = Ks (γs − γ) D50, Ks = 0.039
}

bool EBSCContraction::IsShearAboveCritical() const {
  return m_tauC <= m_tau0;
}

double EBSCContraction::GetGoverningScourDepth() const {
  if (IsClearWater() || !IsShearAboveCritical()) {
    return m_ysClear;
  }
  return m_ysLive < m_ysClear ? m_ysLive : m_ysClear;
}

std::vector<std::string> EBSCContraction::GetMethodNames() const {
  return {"Clear-Water or Live-Bed Scour", "All Methods"};
}

bool EBSCContraction::WriteToFile(std::FILE* out) const {
  return WriteComponent(ContractionCards(), *this, TabbedOpening("CONTRACTION"), "ENDCONTRACTION",
                        out);
}

bool EBSCContraction::ReadFromFile(std::FILE* in) {
  // Unit weights are not in older blocks: they take the defaults unless a card says.
  m_gamma = 62.4;
  m_gammaS = 165.0;
  return ContractionCards().Read(*this, in, "ENDCONTRACTION");
}

}  // namespace BridgeScour

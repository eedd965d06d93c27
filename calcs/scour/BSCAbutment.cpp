#include "calcs/scour/BSCAbutment.h"

#include <cmath>

#include "calcs/scour/ScourChecks.h"
#include "calcs/scour/ScourComponentCards.h"
#include "calcs/scour/ScourInputs.h"
#include "core/UnitConverter.h"

namespace BridgeScour {
namespace {

using UnitConverter::ConvertUnits;

// x = 2.0, 2.1, ... up to the last value, appended to the listed x values.
std::vector<double> WithTenths(std::vector<double> x, double last) {
  for (int i = 0; 2.0 + 0.1 * i <= last + 1e-9; ++i) {
    x.push_back(2.0 + 0.1 * i);
  }
  return x;
}

const std::vector<double> kSpillThroughAX =
    WithTenths({1.0, 1.01, 1.05, 1.08, 1.1, 1.15, 1.2, 1.25, 1.3, 1.4, 1.5, 1.55, 1.6, 1.65, 1.7,
                1.75, 1.8, 1.9},
               3.0);
const std::vector<double> kVerticalWallAX =
    WithTenths({1.0, 1.01, 1.05, 1.08, 1.1, 1.15, 1.2, 1.25, 1.3, 1.35,
                1.4, 1.45, 1.5,  1.55, 1.6, 1.65, 1.7, 1.75, 1.8, 1.9},
               3.0);
const std::vector<double> kConditionBX =
    WithTenths({1.0, 1.01, 1.05, 1.08, 1.1, 1.15, 1.2, 1.25, 1.3, 1.4, 1.5, 1.55, 1.6, 1.65, 1.7,
                1.75, 1.8, 1.9},
               5.0);

// NCHRP amplification factors against q2/q1: spill-through and vertical-wall
// abutments, scour condition a (L/Bf ≥ 0.75) and b.
const std::vector<double> kSpillThroughAY = {1.19,  1.21,  1.4,   1.48, 1.52,  1.585, 1.625, 1.65,
                                             1.665, 1.678, 1.665, 1.65, 1.62,  1.574, 1.51,  1.44,
                                             1.38,  1.305, 1.258, 1.22, 1.195, 1.17,  1.155, 1.145,
                                             1.135, 1.125, 1.115, 1.11, 1.105};
const std::vector<double> kVerticalWallAY = {1.19, 1.21, 1.38, 1.465, 1.51, 1.585, 1.65,  1.69,
                                             1.72, 1.74, 1.75, 1.755, 1.75, 1.735, 1.715, 1.68,
                                             1.65, 1.6,  1.56, 1.47,  1.39, 1.325, 1.27,  1.225,
                                             1.19, 1.16, 1.14, 1.12,  1.11, 1.105, 1.101};
const std::vector<double> kSpillThroughBY = {
    1.0,  1.1,  1.2,  1.3,  1.4,  1.55, 1.64, 1.75, 1.83,  1.95, 2.03, 2.06, 2.1,
    2.12, 2.14, 2.16, 2.17, 2.18, 2.19, 2.18, 2.16, 2.14,  2.11, 2.08, 2.05, 2.01,
    1.97, 1.93, 1.88, 1.83, 1.78, 1.73, 1.68, 1.63, 1.58,  1.53, 1.48, 1.43, 1.38,
    1.34, 1.31, 1.28, 1.25, 1.22, 1.2,  1.18, 1.16, 1.145, 1.14};
const std::vector<double> kVerticalWallBY = {
    1.6,   1.7,   2.1,  2.2,  2.3,  2.44, 2.52, 2.57,  2.6,  2.61, 2.59,  2.575, 2.555,
    2.535, 2.515, 2.49, 2.46, 2.42, 2.36, 2.31, 2.26,  2.2,  2.14, 2.09,  2.04,  1.97,
    1.92,  1.87,  1.82, 1.77, 1.72, 1.66, 1.62, 1.573, 1.53, 1.49, 1.445, 1.4,   1.37,
    1.33,  1.29,  1.26, 1.23, 1.21, 1.19, 1.17, 1.15,  1.14, 1.13};

const KeywordCards::CardTable<EBSCAbutment>& AbutmentCards() {
  using namespace KeywordCards;
  using C = EBSCAbutment;
  static const CardTable<C> table(
      kTabbedComponentLayout,
      {IntCard("COMPINDEX", &C::m_methodIndex), IntCard("ABUTTYPE", &C::m_abutmentType),
       RealCard("FROUDE", &C::m_froude), RealCard("SHAPECOEF", &C::m_k1),
       RealCard("ANGLECOEF", &C::m_k2), InputCard(kAbutmentEmbankmentLength),
       InputCard(kAbutmentAngle), InputCard(kAbutmentObstructedLength),
       RealCard("FLOWAREA", &C::m_flowArea), RealCard("VE", &C::m_ve),
       InputCard(kAbutmentObstructedFlow), InputCard(kAbutmentObstructedArea),
       InputCard(kAbutmentToeVelocity), InputCard(kAbutmentToeDepth),
       InputCard(kAbutmentFloodplainWidth), RealCard("MAXFLOWDEPTH", &C::m_ymax),
       RealCard("FLOWDEPTHINCSCOUR", &C::m_yc), RealCard("AMPLIFICATION", &C::m_alpha),
       InputCard(kAbutmentDepthPrior), InputCard(kAbutmentUpstreamDepth),
       InputCard(kAbutmentUnitDischargeUpstream), InputCard(kAbutmentUnitDischargeConstricted),
       InputCard(kAbutmentD50), InputCard(kAbutmentManningsN), InputCard(kAbutmentCriticalShear),
       InputCard(kAbutmentWaterUnitWeight), FlagCard("DEFINESHEAR", &C::m_defineShear),
       // Older blocks hold the average depth, which is now computed.
       Alias(RealCard("AVEDEPTH", &C::m_ya), "AVEDEPTH")});
  return table;
}

}  // namespace

EBSCAbutment::EBSCAbutment()
    : m_d50Min(ConvertUnits("mm", "ft", 0.2)),
      m_spillThroughA(kSpillThroughAX, kSpillThroughAY, false, false),
      m_verticalWallA(kVerticalWallAX, kVerticalWallAY, false, false),
      m_spillThroughB(kConditionBX, kSpillThroughBY, false, false),
      m_verticalWallB(kConditionBX, kVerticalWallBY, false, false) {}

bool EBSCAbutment::CheckInput() {
  bool valid = m_theta > 0.0 && m_theta < 180.0 && m_lc > 0.0 && IsInList(m_methodIndex, 4) &&
               IsInList(m_abutmentType, 3);
  const bool all = m_methodIndex == 3;
  if (m_methodIndex == 0 || all) {
    valid = m_lPrime > 0.0 && m_qe > 0.0 && m_ae > 0.0 && valid;
  }
  if (m_methodIndex == 1 || all) {
    valid = m_depthToe > 0.0 && m_velocityToe > 0.0 && valid;
  }
  if (m_methodIndex == 2 || all) {
    valid =
        m_bf > 0.0 && m_y0 > 0.0 && m_q1 > 0.0 && m_q2 > 0.0 && m_y1 > 0.0 && m_d50 > 0.0 && valid;
    if (m_bf > 0.0 && m_lc > 0.0) {
      ComputeProjectedLength();
      ComputeScourCondition();
    }
    // The clear-water depth and the live-bed cap divide by τc under either condition.
    if (m_defineShear) {
      valid = m_n > 0.0 && m_tauC > 0.0 && m_gammaW > 0.0 && valid;
    }
  }
  return valid;
}

bool EBSCAbutment::Compute() {
  if (!CheckInput()) {
    return false;
  }
  static const double kShapeCoefficient[] = {1.0, 0.82, 0.55};  // HIRE/Froehlich K1
  m_k1 = kShapeCoefficient[m_abutmentType];
  m_k2 = std::pow(m_theta / 90.0, 0.13);  // K2 = (θ/90)^0.13
  ComputeProjectedLength();
  switch (m_methodIndex) {
    case 0:
      return ComputeFroehlich();
    case 1:
      return ComputeHIRE();
    case 2:
      return ComputeNCHRP();
    default: {
      const bool froehlich = ComputeFroehlich();
      const bool hire = ComputeHIRE();
      const bool nchrp = ComputeNCHRP();
      return froehlich && hire && nchrp;
    }
  }
}

double EBSCAbutment::ComputeProjectedLength() {
  // L = Lc cos(90° − θ) = Lc sin θ
  m_l = m_lc * std::cos(UnitConverter::Radians(90.0 - m_theta));
  return m_l;
}

// Froehlich's live-bed abutment equation (HEC-18, abutment scour).
//   Ae (ft²), L, L' (ft), Qe (cfs), K1, K2  ->  ya (ft), Ve (ft/s), Fr, scour depth (ft)
bool EBSCAbutment::ComputeFroehlich() {
  m_ya = m_ae / m_l;
  m_lOverYa = m_l / m_ya;
  m_flowArea = m_l * m_ya;
  m_ve = m_qe / (m_l * m_ya);               // Ve = Qe / Ae
  m_froude = m_ve / std::sqrt(m_g * m_ya);  // Fr = Ve / (g ya)^(1/2)
  // ys = ya (2.27 K1 K2 (L'/ya)^0.43 Fr^0.61 + 1)
  m_scourFroehlich =
      m_ya *
      (2.27 * m_k1 * m_k2 * std::pow(m_lPrime / m_ya, 0.43) * std::pow(m_froude, 0.61) + 1.0);
  if (!AllFinite({m_ya, m_lOverYa, m_flowArea, m_ve, m_froude, m_scourFroehlich})) {
    m_ya = m_lOverYa = m_flowArea = m_ve = m_froude = m_scourFroehlich = 0.0;
    return false;
  }
  return true;
}

// The HIRE abutment equation (HEC-18, abutment scour).
//   y1 at the toe (ft), velocity at the toe (ft/s), L (ft), K1, K2  ->  Fr, scour depth (ft)
bool EBSCAbutment::ComputeHIRE() {
  m_lOverY1 = m_l / m_depthToe;
  m_froudeToe = m_velocityToe / std::sqrt(m_g * m_depthToe);
  // ys = 4 y1 (K1 / 0.55) K2 Fr^0.33
  m_scourHire = std::pow(m_froudeToe, 0.33) * 4.0 * m_k1 / 0.55 * m_k2 * m_depthToe;
  if (!AllFinite({m_lOverY1, m_froudeToe, m_scourHire})) {
    m_lOverY1 = m_froudeToe = m_scourHire = 0.0;
    return false;
  }
  return true;
}

void EBSCAbutment::ComputeScourCondition() {
  m_lOverBf = m_l / m_bf;
  m_conditionA = m_lOverBf >= 0.75;
}

// Clear-water flow depth including contraction scour (NCHRP 24-20).
//   q2 (cfs/ft), D50 (ft) or n, γw (lb/ft³) and τc (lb/ft²)  ->  ycw (ft)
double EBSCAbutment::ComputeClearWaterDepth() {
  if (m_defineShear) {
    // Cohesive floodplain: ycw = (n q2 / 1.486)^(6/7) (γw / τc)^(3/7)
    m_ycw =
        std::pow(m_n * m_q2 / 1.486, 0.857142857143) * std::pow(m_gammaW / m_tauC, 0.428571428571);
  } else {
    // ycw = (q2 / (Ku D50^(1/3)))^(6/7), Ku = 11.17
    m_ycw = std::pow(m_q2 / (11.17 * std::pow(m_d50, 0.3333333)), 0.857142857143);
  }
  return m_ycw;
}

// The NCHRP abutment method: scour as an amplified flow depth.
//   L, Bf, y0, y1 (ft), q1, q2 (cfs/ft), D50 (ft)  ->  α, yc, ymax, ys (ft)
bool EBSCAbutment::ComputeNCHRP() {
  ComputeProjectedLength();
  ComputeScourCondition();
  const double x = m_q1 > 0.0 ? m_q2 / m_q1 : m_q2;
  const bool spillThrough = m_abutmentType == 2;
  const XYInterpolate::EXYInterpolate& chartB = spillThrough ? m_spillThroughB : m_verticalWallB;
  const XYInterpolate::EXYInterpolate& chartA = spillThrough ? m_spillThroughA : m_verticalWallA;
  m_alpha = (m_conditionA ? chartA : chartB).At(x);
  m_q2OverQ1 = m_q2 / m_q1;
  m_contraction.m_y1 = m_y1;
  m_contraction.m_d50 = m_d50;
  m_contraction.m_v1 = m_q1 / m_y1;
  m_clearWater = m_contraction.ComputeCriticalVelocity();
  if (m_clearWater) {
    m_yc = ComputeClearWaterDepth();
    m_ymax = m_alpha * m_yc;
  } else {
    m_yc = m_y1 * std::pow(m_q2OverQ1, 0.857142857143);  // yc = y1 (q2/q1)^(6/7)
    m_ymax = m_alpha * m_yc;
    // The live-bed depth is capped by the clear-water depth amplified for condition b.
    m_alphaB = chartB.At(x);
    m_cappedYmax = m_alphaB * ComputeClearWaterDepth();
    if (m_cappedYmax < m_ymax) {
      m_ymax = m_cappedYmax;
    }
  }
  m_ysNchrp = m_ymax - m_y0;
  if (!AllFinite({m_l, m_lOverBf, m_alpha, m_q2OverQ1, m_yc, m_ycw, m_ymax, m_alphaB, m_cappedYmax,
                  m_ysNchrp, m_contraction.m_v1, m_contraction.m_vc})) {
    m_l = m_lOverBf = m_alpha = m_q2OverQ1 = m_yc = m_ycw = m_ymax = m_alphaB = m_cappedYmax =
        m_ysNchrp = 0.0;
    return false;
  }
  return true;
}

bool EBSCAbutment::SuggestsHIRE() const {
  return m_l > 0.0 && m_methodIndex == 0 && m_ya > 0.0 && m_lOverYa > kLengthDepthBound;
}

bool EBSCAbutment::SuggestsFroehlich() const {
  return m_l > 0.0 && m_methodIndex == 1 && m_depthToe != 0.0 && m_lOverY1 <= kLengthDepthBound;
}

std::vector<std::string> EBSCAbutment::GetMethodNames() const {
  return {"Froehlich's", "HIRE", "NCHRP", "All Methods"};
}

bool EBSCAbutment::WriteToFile(std::FILE* out) const {
  return WriteComponent(AbutmentCards(), *this, TabbedOpening("ABUTMENT"), "ENDABUTMENT", out);
}

bool EBSCAbutment::ReadFromFile(std::FILE* in) {
  return AbutmentCards().Read(*this, in, "ENDABUTMENT");
}

}  // namespace BridgeScour

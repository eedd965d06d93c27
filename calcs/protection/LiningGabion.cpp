#include "LiningGabion.h"

#include <algorithm>
#include <cmath>

#include "BusyCursor.h"
#include "KeywordCards.h"
#include "TextHelpers.h"

namespace LiningCalcs {

namespace {

constexpr double kGravity = 32.2;                   // ft/s^2 of the shear velocity
constexpr double kGravityFreeboard = 32.174;        // ft/s^2 of the velocity head
constexpr double kKinematicViscosity = 0.00001217;  // ft^2/s, water
constexpr double kMaxMattressThickness = 1.5;       // ft, thicker mattresses add no strength

enum GabionCode : unsigned { kMattressCode = 44, kEndGabionCode = 45 };

}  // namespace

bool ELiningGabion::CheckInput() {
  return m_flow > 0.0 && m_d50 > 0.0 && m_gammaWater > 0.0 && m_gammaStone > m_gammaWater &&
         m_mattressThickness > 0.0 && HasUsableChannel() && m_geometryComputed;
}

double ELiningGabion::GetDesignSafetyFactor() {
  return m_safetyFactor < m_reynoldsSafetyFactor ? m_reynoldsSafetyFactor : m_safetyFactor;
}

void ELiningGabion::ClearResults() {
  ELiningBaseCalcs::ClearResults();
  m_manningsN = 0.0;
  m_meanDepth = 0.0;
  m_blodgettN = 0.0;
  m_bathurstN = 0.0;
  m_shearVelocity = 0.0;
  m_reynoldsNumber = 0.0;
  m_shieldsParameter = 0.0;
  m_rockPermissibleShear = 0.0;
  m_mattressPermissibleShear = 0.0;
  m_relativeDepth = 0.0;
  m_reynoldsSafetyFactor = 0.0;
  m_upstreamExtent = 0.0;
  m_downstreamExtent = 0.0;
  m_freeboardConstricted = 0.0;
  m_freeboardUnconstricted = 0.0;
  m_freeboardConstrictedSupercritical = 0.0;
  m_freeboardUnconstrictedSupercritical = 0.0;
}

// Inputs: channel values (ft, cfs), D50 and MT (ft), unit weights (lb/ft^3), SF.
// Outputs: n, V* (ft/s), Re*, F*, shears (lb/ft^2), verdicts, layout lengths (ft).
bool ELiningGabion::ComputeData(const bool& /*quiet*/) {
  BusyCursor::ScopedBusyCursor busy;
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  const double thickness = std::min(m_mattressThickness, kMaxMattressThickness);
  m_meanDepth = m_area / m_topWidth;
  m_relativeDepth = m_meanDepth / m_d50;
  m_manningsN = ComputeManningsN(m_meanDepth, m_relativeDepth, m_blodgettN, m_bathurstN);
  m_shearVelocity = std::sqrt(kGravity * m_depth * m_slope);
  m_reynoldsNumber = m_shearVelocity * m_d50 / kKinematicViscosity;
  m_shieldsParameter = ShieldsParameter(m_reynoldsNumber);
  m_reynoldsSafetyFactor = ReynoldsSafetyFactor(m_shieldsParameter);
  m_maxShear = m_gammaWater * m_depth * m_slope;
  const double submerged = m_gammaStone - m_gammaWater;
  m_rockPermissibleShear = 0.1 * submerged * m_d50;                      // HEC-15 Eq. 7.1
  m_mattressPermissibleShear = 0.0091 * submerged * (thickness + 4.07);  // Eq. 7.2
  m_permissibleShear = std::max(m_rockPermissibleShear, m_mattressPermissibleShear);
  m_straightStable = GetDesignSafetyFactor() * m_maxShear < m_permissibleShear;
  if (IsBendApplicable()) {
    ComputeBend();
    m_stable = m_straightStable && m_bendStable;
  } else {
    m_stable = m_straightStable;
  }
  const double velocityHead = m_velocity * m_velocity / (2.0 * kGravityFreeboard);
  m_upstreamExtent = m_topWidth;
  m_downstreamExtent = 1.5 * m_topWidth;
  m_freeboardConstricted = 2.0;
  m_freeboardUnconstricted = 1.0;
  m_freeboardConstrictedSupercritical = velocityHead + 2.0;
  m_freeboardUnconstrictedSupercritical = velocityHead + 1.0;
  return true;
}

bool ELiningGabion::WriteToFile(std::FILE* out) const {
  WriteStoneBlockHead("GABIONLINING", m_d50, m_gammaStone, out);
  WriteRealCard("\t", "MATTRESST", m_mattressThickness, out);
  KeywordCards::WriteText("\tENDGABIONLINING\n", out);
  return true;
}

bool ELiningGabion::ReadFromFile(std::FILE* in) {
  return ReadStoneBlock(in, kEndGabionCode, m_d50, m_gammaStone,
                        [this](unsigned code, const std::string& value) {
                          if (code == kMattressCode)
                            m_mattressThickness = TextHelpers::ParseLeadingDouble(value);
                        });
}

}  // namespace LiningCalcs

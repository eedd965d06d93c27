#include "calcs/protection/LiningStoneCalcs.h"

#include <algorithm>
#include <cmath>

namespace LiningCalcs {

namespace {

constexpr double kGravity = 32.2;                   // ft/s^2 of the shear velocity
constexpr double kKinematicViscosity = 0.00001217;  // ft^2/s, water
// The shallowest relative depth da/D50 of the flume data behind Bathurst's relation.
constexpr double kBathurstLowestRelativeDepth = 0.3;

}  // namespace

double ELiningStoneCalcs::GetDesignSafetyFactor() {
  return std::max(m_safetyFactor, m_reynoldsSafetyFactor);
}

double ELiningStoneCalcs::SmallestMeanDepth() const {
  return kBathurstLowestRelativeDepth * m_d50;
}

// The relative depth as ComputeStoneFlow takes it, so that both tell the relations apart
// alike to the last bit.
int ELiningStoneCalcs::NRelationAt(double meanDepth) const {
  return TakesBathurst(meanDepth / m_d50) ? 0 : 1;
}

std::string ELiningStoneCalcs::InputProblem() const {
  const bool weighed = m_gammaStone > 0.0 && m_gammaWater > 0.0;
  return weighed && m_gammaStone <= m_gammaWater ? kStoneNotHeavierProblem : std::string();
}

void ELiningStoneCalcs::ClearResults() {
  ELiningBaseCalcs::ClearResults();
  m_manningsN = 0.0;
  m_reynoldsSafetyFactor = 0.0;
  m_meanDepth = 0.0;
  m_relativeDepth = 0.0;
  m_blodgettN = 0.0;
  m_bathurstN = 0.0;
  m_shearVelocity = 0.0;
  m_reynoldsNumber = 0.0;
  m_shieldsParameter = 0.0;
}

// Inputs: channel area (ft^2), top width (ft), depth (ft), slope (ft/ft), D50 (ft).
// Outputs: mean and relative depth, n, V* (ft/s), Re*, F*, Reynolds safety factor.
void ELiningStoneCalcs::ComputeStoneFlow() {
  m_meanDepth = m_area / m_topWidth;
  m_relativeDepth = m_meanDepth / m_d50;
  m_manningsN = ComputeManningsN(m_meanDepth, m_relativeDepth, m_blodgettN, m_bathurstN);
  m_shearVelocity = std::sqrt(kGravity * m_depth * m_slope);         // HEC-15 Eq. 6.10
  m_reynoldsNumber = m_shearVelocity * m_d50 / kKinematicViscosity;  // Eq. 6.9
  m_shieldsParameter = ShieldsParameter(m_reynoldsNumber);
  m_reynoldsSafetyFactor = ReynoldsSafetyFactor(m_shieldsParameter);
}

}  // namespace LiningCalcs

#include "calcs/protection/LiningVegetation.h"

#include <cmath>

#include "calcs/protection/LiningInputs.h"
#include "calcs/protection/LiningStability.h"
#include "core/BusyCursor.h"
#include "core/CardReadReport.h"

namespace LiningCalcs {

namespace {

constexpr int kConditionCount = 5;

// Cover factor Cf by condition (excellent .. poor) and growth form (sod, bunch, mixed),
// HEC-15 Table 4.5.
constexpr double kCoverFactor[kConditionCount][3] = {{0.98, 0.55, 0.82},
                                                     {0.95, 0.53, 0.79},
                                                     {0.90, 0.50, 0.75},
                                                     {0.84, 0.47, 0.70},
                                                     {0.75, 0.41, 0.62}};
// Density-stiffness coefficient Cs by condition, HEC-15 Table 4.3.
constexpr double kDensityStiffness[kConditionCount] = {49.0, 25.0, 9.0, 2.0, 0.73};

constexpr int kGrowthFormCount = 3;

const KeywordCards::CardTable<ELiningVegetation>& VegetationCards() {
  using namespace KeywordCards;
  using Lining = ELiningVegetation;
  static const CardTable<Lining> table(
      CardLayout{"\t"},
      WithSoilCards<Lining>(
          {LiningBaseCard<Lining>(), InputCard(kVegetationHeightInput),
           RealCard("CN", &Lining::m_cn), InputCard(kCoverFactorInput)},
          {KeptChoiceCard<Lining>("CONDITION", &Lining::m_condition, kConditionCount),
           KeptChoiceCard<Lining>("GROWTHFORM", &Lining::m_growthForm, kGrowthFormCount),
           SoilClassCard<Lining>()}));
  return table;
}

}  // namespace

std::string ELiningVegetation::ChoiceOutOfList() const {
  return VegetationCards().ChoiceOutOfList(*this);
}

bool ELiningVegetation::CheckInput() {
  if (!ChoiceOutOfList().empty())
    return false;
  if (!(m_flow > 0.0 && m_gammaWater > 0.0 && m_height > 0.0 && m_cf > 0.0 && m_cf < 1.0))
    return false;
  if (m_condition < 0 || m_condition >= kConditionCount)
    return false;
  // The mean boundary shear is raised to a negative power: a level channel has no n.
  if (!(m_slope > 0.0))
    return false;
  return HasUsableSoilAndChannel(m_cohesive, m_voidRatio);
}

double ELiningVegetation::GetBendPermissibleShear() const {
  return m_vegetationPermissibleShear;
}

void ELiningVegetation::ClearResults() {
  ELiningBaseCalcs::ClearResults();
  m_manningsN = 0.0;
  m_cn = 0.0;
  m_meanBoundaryShear = 0.0;
  m_vegetationPermissibleShear = 0.0;
  m_soilRoughness = 0.0;
  m_effectiveShear = 0.0;
}

void ELiningVegetation::SetCoverFactor() {
  if (m_condition < 0 || m_condition >= kConditionCount || m_growthForm < 0 ||
      m_growthForm >= kGrowthFormCount)
    return;
  m_cf = kCoverFactor[m_condition][m_growthForm];
}

// Inputs: channel values (ft, cfs), height (ft), condition, Cf, soil (D75 in inches, or
// PI, e and C1..C6), gamma_w (lb/ft^3), SF. Outputs: Cn, n, shears (lb/ft^2), ns, V
// (ft/s), verdicts.
bool ELiningVegetation::ComputeData(const bool& /*quiet*/) {
  BusyCursor::ScopedBusyCursor busy;
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  const double cs = kDensityStiffness[m_condition];
  m_cn = 0.237 * std::pow(cs, 0.1) * std::pow(m_height, 0.528);  // HEC-15 Eq. 4.4
  m_permissibleShear = SoilPermissibleShear(m_cohesive, m_d75, m_voidRatio);
  m_meanBoundaryShear = m_hydraulicRadius * m_slope * m_gammaWater;  // Eq. 4.3
  m_maxShear = m_gammaWater * m_slope * m_depth;                     // Eq. 3.2
  m_manningsN = 0.213 * m_cn * std::pow(m_meanBoundaryShear, -0.4);  // Eq. 4.2
  if (m_cohesive || m_d75 < 0.05) {
    m_soilRoughness = 0.016;
  } else {
    m_soilRoughness = 0.026 * std::pow(m_d75, 1.0 / 6.0);  // Eq. 4.8
  }
  m_velocity = m_flow / m_area;
  const double roughnessRatio = m_soilRoughness / m_manningsN;
  m_effectiveShear = m_maxShear * (1.0 - m_cf) * roughnessRatio * roughnessRatio;  // Eq. 4.7
  m_vegetationPermissibleShear =
      m_permissibleShear / (1.0 - m_cf) / (roughnessRatio * roughnessRatio);  // Eq. 4.9
  m_straightStable = m_vegetationPermissibleShear > m_safetyFactor * m_maxShear;
  SettleStraightAndBendStability(*this);
  return true;
}

bool ELiningVegetation::WriteToFile(std::FILE* out) const {
  return VegetationCards().WriteBlock(*this, "\t", "VEGLINING", "ENDVEGLINING", out);
}

// The class's coefficients follow the plasticity index read.
bool ELiningVegetation::ReadFromFile(std::FILE* in) {
  const int beginLine = KeywordCards::CurrentCardLine();
  if (!ELiningBaseCalcs::ReadFromFile(in) || !VegetationCards().Read(*this, in, "ENDVEGLINING"))
    return false;
  TakeSoilClassCoefficients(beginLine);
  return true;
}

}  // namespace LiningCalcs

#include "calcs/protection/LiningRECP.h"

#include <algorithm>
#include <cmath>

#include "calcs/protection/LiningInputs.h"
#include "calcs/protection/LiningNames.h"
#include "calcs/protection/LiningStability.h"
#include "core/BusyCursor.h"
#include "core/CardReadReport.h"

namespace LiningCalcs {

namespace {

constexpr double kRatedErosionShearRatio = 0.14;  // lb/ft^2 of soil shear per 0.5 in of erosion
constexpr double kSoilShearFactor = 4.3;          // HEC-15 Eq. 5.3
constexpr double kLn2 = 0.693;                    // as the three-point fit is published

const KeywordCards::CardTable<ELiningRECP>& ProductCards() {
  using namespace KeywordCards;
  using Lining = ELiningRECP;
  static const CardTable<Lining> table(
      CardLayout{"\t"},
      WithSoilCards<Lining>(
          {LiningBaseCard<Lining>(), InputCard(kProductShearInput),
           InputCard(kProductShearMidInput), InputCard(kManningsLowerInput),
           InputCard(kManningsMidInput), InputCard(kManningsUpperInput)},
          {NonZeroFlagCard("MANNINGRANGE", &Lining::m_manningsRange), SoilClassCard<Lining>(),
           // The stored type only; n stays as its own card gave it.
           KeptChoiceCard<Lining>("RECPTYPE", &Lining::m_recpType, RECP_TYPE_COUNT)}));
  return table;
}

}  // namespace

std::string ELiningRECP::ChoiceOutOfList() const {
  return ProductCards().ChoiceOutOfList(*this);
}

ELiningRECP::ELiningRECP() {
  SetRECPType(OPEN_WEAVE_TEXTILE);
}

void ELiningRECP::SetRECPType(const int& type) {
  m_recpType = type;
  if (type >= 0 && type < RECP_TYPE_COUNT)
    m_manningsN = kRecpProducts[type].typicalN;
}

bool ELiningRECP::CheckInput() {
  if (!ChoiceOutOfList().empty())
    return false;
  if (!(m_flow > 0.0 && m_shearRECP > 0.0))
    return false;
  if (m_manningsRange) {
    // Falling or level n values keep the root of the three-point fit real.
    if (!(m_manningsLow > 0.0 && m_manningsMid > 0.0 && m_manningsUp > 0.0))
      return false;
    if (!(m_manningsLow >= m_manningsMid && m_manningsMid >= m_manningsUp))
      return false;
    if (!(m_gammaWater > 0.0 && m_shearMid > 0.0 && m_slope > 0.0))
      return false;
  } else if (!(m_manningsN > 0.0)) {
    return false;
  }
  return HasUsableSoilAndChannel(m_cohesive, m_voidRatio);
}

double ELiningRECP::GetBendPermissibleShear() const {
  return m_recpPermissibleShear;
}

void ELiningRECP::ClearResults() {
  ELiningBaseCalcs::ClearResults();
  if (m_manningsRange)
    m_manningsN = 0.0;
  m_meanBoundaryShear = 0.0;
  m_recpPermissibleShear = 0.0;
  m_effectiveShear = 0.0;
}

// Inputs: channel values (ft, cfs), rated shear tau_l and tau_mid (lb/ft^2), n or the
// three-point n data, soil, gamma_w (lb/ft^3), SF. Outputs: n, shears (lb/ft^2), V
// (ft/s), verdicts.
bool ELiningRECP::ComputeData(const bool& /*quiet*/) {
  BusyCursor::ScopedBusyCursor busy;
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  m_permissibleShear = SoilPermissibleShear(m_cohesive, m_d75, m_voidRatio);
  m_meanBoundaryShear = m_hydraulicRadius * m_slope * m_gammaWater;
  if (m_manningsRange) {
    // Power law n = alpha * tau_o^b through the manufacturer's three points (HEC-15 Eq. 5.2).
    const double b = -std::sqrt(std::log(m_manningsMid / m_manningsLow) *
                                std::log(m_manningsUp / m_manningsMid)) /
                     kLn2;
    const double alpha = m_manningsMid / std::pow(m_shearMid, b);
    m_manningsN = alpha * std::pow(m_meanBoundaryShear, b);
  }
  m_maxShear = m_depth * m_slope * m_gammaWater;
  m_velocity = m_flow / m_area;
  const double ratedShear = m_shearRECP;
  const double effective = (m_maxShear - ratedShear / kSoilShearFactor) *
                           (kRatedErosionShearRatio / ratedShear);  // Eq. 5.3
  m_effectiveShear = effective > 0.0 ? effective : 0.0;
  m_recpPermissibleShear = (m_permissibleShear + kRatedErosionShearRatio / kSoilShearFactor) *
                           ratedShear / kRatedErosionShearRatio;  // Eq. 5.4
  m_straightStable = m_recpPermissibleShear > m_safetyFactor * m_maxShear;
  SettleStraightAndBendStability(*this);
  return true;
}

void ELiningRECP::SetManufacturerN(double ELiningRECP::*which, double value) {
  this->*which = value;
  if (which == &ELiningRECP::m_manningsLow) {
    m_manningsMid = std::min(m_manningsMid, value);
    m_manningsUp = std::min(m_manningsUp, value);
  } else if (which == &ELiningRECP::m_manningsMid) {
    m_manningsLow = std::max(m_manningsLow, value);
    m_manningsUp = std::min(m_manningsUp, value);
  } else if (which == &ELiningRECP::m_manningsUp) {
    m_manningsLow = std::max(m_manningsLow, value);
    m_manningsMid = std::max(m_manningsMid, value);
  }
}

bool ELiningRECP::WriteToFile(std::FILE* out) const {
  return ProductCards().WriteBlock(*this, "\t", "RECPLINING", "ENDRECPLINING", out);
}

// A block without RECPTYPE holds the first type; the class's coefficients follow the
// plasticity index read.
bool ELiningRECP::ReadFromFile(std::FILE* in) {
  const int beginLine = KeywordCards::CurrentCardLine();
  if (!ELiningBaseCalcs::ReadFromFile(in))
    return false;
  m_recpType = OPEN_WEAVE_TEXTILE;
  if (!ProductCards().Read(*this, in, "ENDRECPLINING"))
    return false;
  TakeSoilClassCoefficients(beginLine);
  return true;
}

}  // namespace LiningCalcs

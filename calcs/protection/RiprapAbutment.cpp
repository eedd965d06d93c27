#include "calcs/protection/RiprapAbutment.h"

#include <algorithm>
#include <cmath>

#include "core/BusyCursor.h"

namespace RiprapCalcs {

bool ERiprapAbutment::CheckInput() const {
  return InputProblem().empty();
}

std::string ERiprapAbutment::CodesOutOfList() const {
  return CodesOutOfListWith(Cards());
}

std::string ERiprapAbutment::InputProblem() const {
  if (std::string codes = CodesOutOfList(); !codes.empty()) {
    return codes;
  }
  // The maximum velocity takes no part in the sizing but belongs to a complete design.
  if (m_setBackLength <= 0.0 || m_mainChannelDepth <= 0.0 || m_toeDepth <= 0.0 ||
      m_totalDischarge <= 0.0 || m_overbankDischarge <= 0.0 || m_bridgeArea <= 0.0 ||
      m_setBackArea <= 0.0 || m_maxVelocity <= 0.0) {
    return kMissingInputProblem;
  }
  // Below a specific gravity of 1 the stone floats.
  return m_specificGravity > 1.0 ? std::string() : kSpecificGravityProblem;
}

// Inputs: set-back length and depths (ft), discharges (cfs), flow areas (ft²), the
// specific gravity of the base.
// Outputs: SBR, characteristic velocity V (ft/s), Froude number and K at the toe, D50
// (ft), the class, the layer thickness (in), the toe apron and wrap-around extents (ft).
bool ERiprapAbutment::ComputeData(const bool& /*quiet*/) {
  const BusyCursor::ScopedBusyCursor busy;
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  m_setBackRatio = m_setBackLength / m_mainChannelDepth;
  // Characteristic velocity: the whole bridge opening for SBR < 5, the set-back
  // overbank otherwise; 85 % of it at a guide bank.
  m_characteristicVelocity =
      m_setBackRatio < 5.0 ? m_totalDischarge / m_bridgeArea : m_overbankDischarge / m_setBackArea;
  if (m_structure == GUIDE_BANK) {
    m_characteristicVelocity *= 0.85;
  }
  const double v = m_characteristicVelocity;
  const double y = m_toeDepth;
  m_froude = v / std::sqrt(y * kGravity);
  const bool spillThrough = m_abutmentType == SPILL_THROUGH;
  if (m_froude <= 0.8) {
    // D50 = K/(Sg − 1)·V²/g, K 0.89 spill-through, 1.02 vertical wall.
    m_abutmentCoeff = spillThrough ? 0.89 : 1.02;
    m_d50 = m_abutmentCoeff / (m_specificGravity - 1.0) * v * v / kGravity;
  } else {
    // D50 = y·K/(Sg − 1)·(V²/(g·y))^0.14, K 0.61 spill-through, 0.69 vertical wall.
    m_abutmentCoeff = spillThrough ? 0.61 : 0.69;
    m_d50 =
        y * m_abutmentCoeff / (m_specificGravity - 1.0) * std::pow(v * v / (kGravity * y), 0.14);
  }
  if (!AreResultsFinite()) {
    ClearResults();
    return false;
  }
  SelectRiprapClass();
  m_minThickness = ClassLayerThickness();
  // Toe apron: twice the toe depth, at most 25 ft; the wrap-around always 25 ft.
  m_toeApronExtent = std::min(2.0 * y, 25.0);
  m_wrapAroundExtent = 25.0;
  return true;
}

void ERiprapAbutment::ClearResults() {
  ClearBaseResults();
  m_setBackRatio = 0.0;
  m_characteristicVelocity = 0.0;
  m_froude = 0.0;
  m_abutmentCoeff = 0.0;
  m_toeApronExtent = 0.0;
  m_wrapAroundExtent = 0.0;
}

bool ERiprapAbutment::AreResultsFinite() const {
  return std::isfinite(m_setBackRatio) && std::isfinite(m_characteristicVelocity) &&
         std::isfinite(m_froude) && AreBaseResultsFinite();
}

const KeywordCards::CardTable<ERiprapAbutment>& ERiprapAbutment::Cards() {
  using namespace KeywordCards;
  using Self = ERiprapAbutment;
  static const CardTable<Self> table(
      CardLayout{"\t"},
      {KeptChoiceCard<Self>("ABUTSTRUCTURE", &Self::m_structure, GUIDE_BANK + 1),
       KeptChoiceCard<Self>("ABUTTYPE", &Self::m_abutmentType, VERTICAL_WALL + 1),
       InputCard(kSetBackLengthInput), InputCard(kMainChannelDepthInput), InputCard(kToeDepthInput),
       InputCard(kAbutmentDischargeInput), InputCard(kOverbankDischargeInput),
       InputCard(kBridgeAreaInput), InputCard(kSetBackAreaInput), InputCard(kMaxVelocityInput)});
  return table;
}

bool ERiprapAbutment::WriteToFile(std::FILE* out) const {
  return WriteStructureBlock(Cards(), "ABUT", out);
}

bool ERiprapAbutment::ReadFromFile(std::FILE* in) {
  return ReadStructureBlock(Cards(), "ENDABUT", in);
}

}  // namespace RiprapCalcs

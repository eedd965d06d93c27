#include "calcs/protection/RiprapSpur.h"

#include <cmath>

#include "calcs/protection/RiprapStability.h"
#include "core/BusyCursor.h"
#include "core/UnitConverter.h"

namespace RiprapCalcs {

bool ERiprapSpur::CheckInput() const {
  return InputProblem().empty();
}

std::string ERiprapSpur::CodesOutOfList() const {
  return CodesOutOfListWith(Cards());
}

std::string ERiprapSpur::InputProblem() const {
  if (std::string codes = CodesOutOfList(); !codes.empty()) {
    return codes;
  }
  if (m_spurDepth <= 0.0 || m_bendRadius <= 0.0 || m_averageVelocity <= 0.0 || m_bankAngle <= 0.0 ||
      m_velocityCoeff <= 0.0 || m_surfaceWidth <= 0.0) {
    return kMissingInputProblem;
  }
  return BankRiprapProblem(m_safetyFactor, m_specificGravity, m_bankAngle);
}

// Inputs: spur depth d (ft), average velocity V (ft/s), bend radius R and surface width W
// (ft), bank angle (H:V), Cv and the base's coefficients and specific gravity.
// Outputs: K1, local velocity (ft/s), D30 and D50 (ft), the class, the layer thickness
// (in). The base's design velocity is not this structure's.
bool ERiprapSpur::ComputeData(const bool& /*quiet*/) {
  const BusyCursor::ScopedBusyCursor busy;
  m_bankAngleDegrees = UnitConverter::ConvertUnits("H:V", "degrees", m_bankAngle);
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  m_k1 = SideSlopeCorrectionFactor(m_bankAngleDegrees);
  m_localVelocity =
      BendVelocity(m_averageVelocity, m_bendRadius / m_surfaceWidth, m_channelType == NATURAL);
  m_d30 = StabilityD30(m_stabilityCoeff, m_safetyFactor, m_velocityCoeff, m_thicknessCoeff,
                       m_spurDepth, m_localVelocity, m_specificGravity, m_k1);
  if (!std::isfinite(m_localVelocity) || !SizeFromD30(m_d30)) {
    ClearResults();
    return false;
  }
  return true;
}

void ERiprapSpur::ClearResults() {
  ClearBaseResults();
  m_k1 = 0.0;
  m_localVelocity = 0.0;
  m_d30 = 0.0;
}

const KeywordCards::CardTable<ERiprapSpur>& ERiprapSpur::Cards() {
  using namespace KeywordCards;
  using Self = ERiprapSpur;
  static const CardTable<Self> table(
      CardLayout{"\t"}, {KeptChoiceCard<Self>("CHANNELTYPE", &Self::m_channelType, TRAPEZOIDAL + 1),
                         InputCard(kSpurDepthInput), InputCard(kVelocityCoeffInput),
                         InputCard(kBendRadiusInput<Self>), InputCard(kChannelVelocityInput<Self>),
                         InputCard(kBankAngleInput<Self>), InputCard(kSurfaceWidthInput<Self>)});
  return table;
}

bool ERiprapSpur::WriteToFile(std::FILE* out) const {
  return WriteStructureBlock(Cards(), "SPUR", out);
}

bool ERiprapSpur::ReadFromFile(std::FILE* in) {
  if (!ERiprapBaseCalcs::ReadFromFile(in)) {
    return false;
  }
  // A block of an older writer has no CHANNELTYPE card: a natural channel.
  m_channelType = NATURAL;
  return Cards().Read(*this, in, "ENDSPUR");
}

}  // namespace RiprapCalcs

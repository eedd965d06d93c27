/*
 * Sizes bank riprap from the entered channel values and stores those values as a keyword block. A
 * computation converts the bank angle and fixes a straight reach's radius before the input check,
 * because the check reads that radius. Only then do K1, Cv and the design velocity feed the D30
 * equation, whose result goes to the base for the remaining sizes. A failed check or sizing clears
 * the results. Writing, reading and the check of stored codes all work from the same card table.
 */
#include "calcs/protection/RiprapRevetment.h"

#include <cmath>

#include "calcs/protection/RiprapStability.h"
#include "core/BusyCursor.h"
#include "core/UnitConverter.h"

namespace RiprapCalcs {

namespace {

constexpr double kMinimumInput = 0.00001;

}  // namespace

bool ERiprapRevetment::CheckInput() const {
  return InputProblem().empty();
}

std::string ERiprapRevetment::CodesOutOfList() const {
  return CodesOutOfListWith(Cards());
}

std::string ERiprapRevetment::InputProblem() const {
  if (std::string codes = CodesOutOfList(); !codes.empty()) {
    return codes;
  }
  // The radius counts only in a bend: below a concrete channel, for instance, R = 0 is accepted.
  const bool inBend =
      m_protectionLocation == INSIDE_OF_BEND || m_protectionLocation == OUTSIDE_OF_BEND;
  if (m_localDepth <= kMinimumInput || (inBend && m_bendRadius <= kMinimumInput) ||
      m_averageVelocity <= kMinimumInput || m_bankAngle <= kMinimumInput ||
      m_surfaceWidth <= kMinimumInput) {
    return kMissingInputProblem;
  }
  return BankRiprapProblem(m_safetyFactor, m_specificGravity, m_bankAngle);
}

double ERiprapRevetment::VelocityDistributionCoeff(double radiusToWidth) const {
  switch (m_protectionLocation) {
    case OUTSIDE_OF_BEND:
      // Cv = 1.283 − 0.2·log10(R/W), 1 in wide bends (R/W > 26).
      return radiusToWidth > 26.0 ? 1.0 : 1.283 - 0.2 * std::log10(radiusToWidth);
    case BELOW_CONCRETE_CHANNEL:
    case END_OF_DIKE:
      return 1.25;
    default:
      return 1.0;
  }
}

// Inputs: local depth d (ft), average velocity V (ft/s), bend radius R and surface width
// W (ft), bank angle (H:V), the base's coefficients and specific gravity.
// Outputs: K1, Cv, design velocity (ft/s), D30 and D50 (ft), the class, the minimum
// layer thickness (in).
bool ERiprapRevetment::ComputeData(const bool& /*quiet*/) {
  const BusyCursor::ScopedBusyCursor busy;
  m_bankAngleDegrees = UnitConverter::ConvertUnits("H:V", "degrees", m_bankAngle);
  // Overwrites the entered radius so that R/W lies far above both limits of BendVelocity: with W =
  // 100 ft it is about 10^7, and the average velocity comes back unchanged.
  if (m_protectionLocation == STRAIGHT) {
    m_bendRadius = kStraightRadius;
  }
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  m_k1 = SideSlopeCorrectionFactor(m_bankAngleDegrees);
  const double radiusToWidth = m_bendRadius / m_surfaceWidth;
  m_cv = VelocityDistributionCoeff(radiusToWidth);
  // Outside a bend the radius goes unchecked, so the ratio can be zero or negative. log10 would
  // then give minus infinity or NaN; the average velocity is kept instead.
  m_designVelocity = radiusToWidth <= 1e-8
                         ? m_averageVelocity
                         : BendVelocity(m_averageVelocity, radiusToWidth, m_channelType == NATURAL);
  m_d30 = StabilityD30(m_stabilityCoeff, m_safetyFactor, m_cv, m_thicknessCoeff, m_localDepth,
                       m_designVelocity, m_specificGravity, m_k1);
  if (!SizeFromD30(m_d30)) {
    ClearResults();
    return false;
  }
  return true;
}

void ERiprapRevetment::ClearResults() {
  ClearBaseResults();
  m_k1 = 0.0;
  m_cv = 0.0;
  m_d30 = 0.0;
}

const KeywordCards::CardTable<ERiprapRevetment>& ERiprapRevetment::Cards() {
  using namespace KeywordCards;
  using Self = ERiprapRevetment;
  static const CardTable<Self> table(
      CardLayout{"\t"},
      {KeptChoiceCard<Self>("CHANNELTYPE", &Self::m_channelType, TRAPEZOIDAL + 1),
       KeptChoiceCard<Self>("PROTECTIONLOCATION", &Self::m_protectionLocation, END_OF_DIKE + 1),
       InputCard(kLocalDepthInput), InputCard(kBendRadiusInput<Self>),
       InputCard(kChannelVelocityInput<Self>), InputCard(kBankAngleInput<Self>),
       InputCard(kSurfaceWidthInput<Self>)});
  return table;
}

bool ERiprapRevetment::WriteToFile(std::FILE* out) const {
  return WriteStructureBlock(Cards(), "REVETMENT", out);
}

bool ERiprapRevetment::ReadFromFile(std::FILE* in) {
  return ReadStructureBlock(Cards(), "ENDREVETMENT", in);
}

}  // namespace RiprapCalcs

#include "calcs/protection/RiprapBottomlessCulvert.h"

#include <algorithm>
#include <cmath>

#include "core/BusyCursor.h"

namespace RiprapCalcs {

bool ERiprapBottomlessCulvert::CheckInput() const {
  return InputProblem().empty();
}

// Elevations may be 0 or below; below a specific gravity of 1 the stone floats.
std::string ERiprapBottomlessCulvert::CodesOutOfList() const {
  return CodesOutOfListWith(Cards());
}

std::string ERiprapBottomlessCulvert::InputProblem() const {
  if (std::string codes = CodesOutOfList(); !codes.empty()) {
    return codes;
  }
  if (m_entranceVelocity <= 0.0 || m_flowDepth <= 0.0) {
    return kMissingInputProblem;
  }
  if (m_scourPlusDegradation < 0.0) {
    return "The contraction scour plus long-term degradation must not be negative.";
  }
  return m_specificGravity > 1.0 ? std::string() : kSpecificGravityProblem;
}

// Inputs: entrance velocity V (ft/s) and flow depth y (ft), invert elevation and scour
// plus degradation (ft), the design curve, the specific gravity of the base.
// Outputs: C, D50 (ft), the class, the wingwall extents (ft), the thicknesses, top width
// and extent from the walls (in), the footing top elevation (ft).
bool ERiprapBottomlessCulvert::ComputeData(const bool& /*quiet*/) {
  const BusyCursor::ScopedBusyCursor busy;
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  // Sizing coefficient of the curve that envelops the lab data, or of the best fit.
  m_sizingCoeff = m_designCurve != BEST_FIT ? 0.68 : 0.38;
  const double v = m_entranceVelocity;
  const double y = m_flowDepth;
  // D50 = (C·y/(Sg − 1))·(V²/(g·y))^0.33.
  m_d50 = m_sizingCoeff * y / (m_specificGravity - 1.0) * std::pow(v * v / (kGravity * y), 0.33);
  if (!std::isfinite(m_d50)) {
    ClearResults();
    return false;
  }
  SelectRiprapClass();
  // Past the wingwalls: 2·y upstream (at least 10 ft), 4·y downstream (at least 20 ft).
  m_upstreamLength = std::max(2.0 * y, 10.0);
  m_downstreamLength = std::max(4.0 * y, 20.0);
  const double t = 3.0 * m_classD50;
  m_thicknessAboveFooting = t;
  m_footingTopElevation = m_invertElevation - m_scourPlusDegradation;
  m_totalThickness = t + 1.0;
  // Top width: the greater of 5 ft (60 in) and 3·D50.
  m_layoutTopWidth = std::max(t, 60.0);
  m_extentFromWalls = 3.0 * (t + 1.0) + m_layoutTopWidth;
  if (!AreResultsFinite()) {
    ClearResults();
    return false;
  }
  return true;
}

void ERiprapBottomlessCulvert::ClearResults() {
  ClearBaseResults();
  m_upstreamLength = 0.0;
  m_downstreamLength = 0.0;
  m_thicknessAboveFooting = 0.0;
  m_footingTopElevation = 0.0;
  m_totalThickness = 0.0;
  m_layoutTopWidth = 0.0;
  m_extentFromWalls = 0.0;
}

bool ERiprapBottomlessCulvert::AreResultsFinite() const {
  return std::isfinite(m_upstreamLength) && std::isfinite(m_downstreamLength) &&
         std::isfinite(m_footingTopElevation) && std::isfinite(m_extentFromWalls) &&
         AreBaseResultsFinite();
}

const KeywordCards::CardTable<ERiprapBottomlessCulvert>& ERiprapBottomlessCulvert::Cards() {
  using namespace KeywordCards;
  using Self = ERiprapBottomlessCulvert;
  static const CardTable<Self> table(
      CardLayout{"\t"}, {RealCard("SIZINGCOEFFICIENT", &Self::m_sizingCoeff),
                         InputCard(kEntranceVelocityInput), InputCard(kEntranceDepthInput),
                         KeptChoiceCard<Self>("SIZINGTYPE", &Self::m_designCurve, ENVELOPE + 1),
                         InputCard(kInvertElevationInput), InputCard(kScourPlusDegradationInput)});
  return table;
}

bool ERiprapBottomlessCulvert::WriteToFile(std::FILE* out) const {
  return WriteStructureBlock(Cards(), "CULVERTBOTTOMLESS", out);
}

bool ERiprapBottomlessCulvert::ReadFromFile(std::FILE* in) {
  return ReadStructureBlock(Cards(), "ENDCULVERTBOTTOMLESS", in);
}

}  // namespace RiprapCalcs

#include "calcs/protection/RiprapPier.h"

#include <algorithm>
#include <cmath>

#include "core/BusyCursor.h"

namespace RiprapCalcs {

bool ERiprapPier::CheckInput() const {
  return InputProblem().empty();
}

std::string ERiprapPier::CodesOutOfList() const {
  return CodesOutOfListWith(Cards());
}

std::string ERiprapPier::InputProblem() const {
  if (std::string codes = CodesOutOfList(); !codes.empty()) {
    return codes;
  }
  const bool velocityMissing = m_velocityType == AVERAGE_VELOCITY
                                   ? m_averageVelocity <= 0.0 || m_velocityAdjustment <= 0.0
                                   : m_localVelocity <= 0.0;
  if (velocityMissing || m_pierWidth <= 0.0) {
    return kMissingInputProblem;
  }
  if (m_scourDepth < 0.0) {
    return "The contraction scour depth must not be negative.";
  }
  // Below a specific gravity of 1 the stone floats.
  if (m_specificGravity <= 1.0) {
    return kSpecificGravityProblem;
  }
  return std::string();
}

// Inputs: average velocity and its location factor, or the local velocity (ft/s), pier
// shape, pier width a, contraction scour and bed form depths (ft), minimum extent E (ft),
// specific gravity of the base.
// Outputs: design velocity K·V (ft/s), D50 (ft), the class, the layer thickness (in), the
// riprap extent and the filter extent (ft).
bool ERiprapPier::ComputeData(const bool& /*quiet*/) {
  const BusyCursor::ScopedBusyCursor busy;
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  // Pier shape factor: 1.5 round-nose, 1.7 square-faced.
  const double k = m_pierShape == SQUARE_FACED ? 1.7 : 1.5;
  const double v = m_velocityType == AVERAGE_VELOCITY ? m_velocityAdjustment * m_averageVelocity
                                                      : m_localVelocity;
  m_designVelocity = k * v;
  // D50 = 0.692·(K·V)² / (2·g·(Sg − 1)).
  m_d50 =
      0.692 * m_designVelocity * m_designVelocity / (2.0 * kGravity * (m_specificGravity - 1.0));
  if (!AreBaseResultsFinite()) {
    ClearResults();
    return false;
  }
  SelectRiprapClass();
  // The blanket reaches below the contraction scour and the bed forms: all in inches.
  m_layerThickness = std::max({3.0 * m_classD50, 12.0 * m_scourDepth, 12.0 * m_bedFormDepth});
  // The riprap reaches at least 2a from the pier, farther when more is entered; the
  // filter two thirds of that.
  m_riprapExtent = std::max(2.0 * m_pierWidth, m_minRiprapExtent);
  m_filterExtent = 2.0 * m_riprapExtent / 3.0;
  return true;
}

void ERiprapPier::ClearResults() {
  ClearBaseResults();
  m_layerThickness = 0.0;
  m_riprapExtent = 0.0;
  m_filterExtent = 0.0;
}

const KeywordCards::CardTable<ERiprapPier>& ERiprapPier::Cards() {
  using namespace KeywordCards;
  using Self = ERiprapPier;
  static const CardTable<Self> table(
      CardLayout{"\t"},
      {KeptChoiceCard<Self>("VELOCITYTYPE", &Self::m_velocityType, LOCAL_VELOCITY + 1),
       KeptChoiceCard<Self>("PIERSHAPE", &Self::m_pierShape, SQUARE_FACED + 1),
       InputCard(kBridgeVelocityInput), InputCard(kPierVelocityInput),
       InputCard(kVelocityAdjustmentInput), InputCard(kScourDepthInput), InputCard(kPierWidthInput),
       InputCard(kEnteredExtentInput), InputCard(kBedFormDepthInput)});
  return table;
}

bool ERiprapPier::WriteToFile(std::FILE* out) const {
  return WriteStructureBlock(Cards(), "PIER", out);
}

bool ERiprapPier::ReadFromFile(std::FILE* in) {
  return ReadStructureBlock(Cards(), "ENDPIER", in);
}

}  // namespace RiprapCalcs

/*
 * Rates a gabion mattress on a channel bottom by comparing the flow's shear, raised by the safety
 * factor, with the larger of two permissible shears, one from the rock and one from the mattress
 * thickness. ComputeData checks the input first, and a refusal clears the results so that none
 * from an earlier run remain. The thickness note relies on those results, while reading and
 * writing share one card table.
 */
#include "calcs/protection/LiningGabion.h"

#include <algorithm>

#include "calcs/protection/LiningInputs.h"
#include "calcs/protection/LiningStability.h"
#include "core/BusyCursor.h"
#include "core/ShownQuantity.h"

namespace LiningCalcs {

namespace {

constexpr double kGravityFreeboard = 32.174;   // ft/s^2 of the velocity head
constexpr double kMaxMattressThickness = 1.5;  // ft, thicker mattresses add no strength

const KeywordCards::CardTable<ELiningGabion>& GabionCards() {
  static const KeywordCards::CardTable<ELiningGabion> table(
      KeywordCards::CardLayout{"\t"},
      StoneCards(kGabionUnitWeightInput, KeywordCards::InputCard(kMattressThicknessInput)));
  return table;
}

}  // namespace

bool ELiningGabion::CheckInput() {
  // Stone must be strictly heavier than water: the submerged weight scales both permissible
  // shears, which would otherwise be zero or negative.
  return m_flow > 0.0 && m_d50 > 0.0 && m_gammaWater > 0.0 && m_gammaStone > m_gammaWater &&
         m_mattressThickness > 0.0 && HasUsableChannel() && m_geometryComputed;
}

void ELiningGabion::ClearResults() {
  ELiningStoneCalcs::ClearResults();
  m_rockPermissibleShear = 0.0;
  // Zero here also silences ThicknessHeldAtCapNote, which takes a positive value as the sign of
  // held results.
  m_mattressPermissibleShear = 0.0;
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
  // The cap goes into a local, so the member keeps the entered thickness for the note and the
  // file.
  const double thickness = std::min(m_mattressThickness, kMaxMattressThickness);
  ComputeStoneFlow();
  m_maxShear = m_gammaWater * m_depth * m_slope;
  const double submerged = m_gammaStone - m_gammaWater;
  m_rockPermissibleShear = 0.1 * submerged * m_d50;                      // HEC-15 Eq. 7.1
  m_mattressPermissibleShear = 0.0091 * submerged * (thickness + 4.07);  // Eq. 7.2
  // With 165 and 62.4 lb/ft^3, D50 0.5 ft and a 2 ft mattress held at 1.5, rock gives 5.13 and
  // mattress 5.20, so 5.20 governs.
  m_permissibleShear = std::max(m_rockPermissibleShear, m_mattressPermissibleShear);
  // Strict: a factored shear equal to the permissible one counts as unstable.
  m_straightStable = GetDesignSafetyFactor() * m_maxShear < m_permissibleShear;
  SettleStraightAndBendStability(*this);
  const double velocityHead = m_velocity * m_velocity / (2.0 * kGravityFreeboard);
  m_upstreamExtent = m_topWidth;
  m_downstreamExtent = 1.5 * m_topWidth;
  m_freeboardConstricted = 2.0;
  m_freeboardUnconstricted = 1.0;
  // At 8 ft/s the velocity head is about 0.99 ft, giving 2.99 ft here and 1.99 ft unconstricted.
  m_freeboardConstrictedSupercritical = velocityHead + 2.0;
  m_freeboardUnconstrictedSupercritical = velocityHead + 1.0;
  return true;
}

std::string ELiningGabion::ThicknessHeldAtCapNote(bool si) const {
  if (!(m_mattressPermissibleShear > 0.0) || !(m_mattressThickness > kMaxMattressThickness))
    return std::string();
  return "The mattress's permissible shear is computed with its thickness held at the cap of " +
         KeywordCards::ValuesAsShown(kMattressThicknessInput, {kMaxMattressThickness}, si) +
         " (the " +
         KeywordCards::ValuesAsShown(kMattressThicknessInput, {m_mattressThickness}, si) +
         " entered): a thicker mattress adds no strength.";
}

bool ELiningGabion::WriteToFile(std::FILE* out) const {
  return GabionCards().WriteBlock(*this, "\t", "GABIONLINING", "ENDGABIONLINING", out);
}

bool ELiningGabion::ReadFromFile(std::FILE* in) {
  // The base read runs first, and if it fails the block's cards are not read.
  return ELiningBaseCalcs::ReadFromFile(in) && GabionCards().Read(*this, in, "ENDGABIONLINING");
}

}  // namespace LiningCalcs

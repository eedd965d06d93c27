/*
 * Computes a shallow concentrated flow segment's travel time from its fall, length and k, and
 * saves and loads the segment through one card table that serves both directions.
 */
#include "calcs/hydrology/TimeShallowFlow.h"

#include <cmath>

#include "calcs/hydrology/TimeInputs.h"
#include "core/CardTable.h"

namespace TimeOfConcentration {
namespace {

const KeywordCards::CardTable<ETimeShallowFlow>& ShallowFlowCards() {
  using KeywordCards::InputCard;
  using KeywordCards::RealCard;
  using Segment = ETimeShallowFlow;
  using Path = FlowPathInputs<Segment>;
  static const KeywordCards::CardTable<Segment> table(
      KeywordCards::CardLayout{},
      {InputCard(Path::kTopElevation), InputCard(Path::kBottomElevation), InputCard(Path::kLength),
       InputCard(ShallowFlowInputs::kK), RealCard("SLOPE", &Segment::m_slope),
       RealCard("VELOCITY", &Segment::m_velocity), RealCard("TIMEOFCONC", &Segment::m_travelTime)});
  return table;
}

}  // namespace

bool ETimeShallowFlow::HasData() const {
  return m_length > 0.0 && m_k > 0.0;
}

// Shallow concentrated flow, HDS-2 equation 2.7 with its intercept coefficient k.
//   L (ft), k (-), S (ft/ft)  ->  V (ft/s), Tt (min)
double ETimeShallowFlow::ComputeTravelTime() {
  if (!HasData()) {
    return m_travelTime;
  }
  // A 10 ft fall over 400 ft gives S = 0.025; with k = 0.5, V is about 2.61 ft/s and Tt about 2.6
  // min.
  m_slope = (m_topElevation - m_bottomElevation) / m_length;
  // A level or rising path stops before the square root of a negative slope or a division by a
  // zero velocity; its slope stays stored.
  if (m_slope <= 0.0) {
    m_velocity = 0.0;
    m_travelTime = 0.0;
    return 0.0;
  }
  m_velocity = 33.0 * m_k * std::sqrt(m_slope);  // V = 33 k S^0.5
  m_travelTime = m_length / 60.0 / m_velocity;   // Tt = L / (60 V)
  return m_travelTime;
}

bool ETimeShallowFlow::WriteToFile(std::FILE* out) const {
  return ShallowFlowCards().WriteBlock(*this, "", "\tTIMESHALLOW", "ENDTIMESHALLOW", out);
}

bool ETimeShallowFlow::ReadFromFile(std::FILE* in) {
  return ShallowFlowCards().Read(*this, in, "ENDTIMESHALLOW");
}

}  // namespace TimeOfConcentration

/*
 * Computes a sheet flow segment's travel time from its fall, length, roughness and rainfall, and
 * saves and loads the segment through one card table that serves both directions.
 */
#include "calcs/hydrology/TimeSheetFlow.h"

#include <cmath>

#include "calcs/hydrology/TimeInputs.h"
#include "core/CardTable.h"

namespace TimeOfConcentration {
namespace {

const KeywordCards::CardTable<ETimeSheetFlow>& SheetFlowCards() {
  using KeywordCards::InputCard;
  using KeywordCards::RealCard;
  using Segment = ETimeSheetFlow;
  using Path = FlowPathInputs<Segment>;
  static const KeywordCards::CardTable<Segment> table(
      KeywordCards::CardLayout{},
      {InputCard(Path::kTopElevation), InputCard(Path::kBottomElevation), InputCard(Path::kLength),
       InputCard(SheetFlowInputs::kManningsN), RealCard("SLOPE", &Segment::m_slope),
       InputCard(SheetFlowInputs::kTwoYearRainfall),
       RealCard("TIMEOFCONC", &Segment::m_travelTime)});
  return table;
}

}  // namespace

bool ETimeSheetFlow::HasData() const {
  return m_length > 0.0 && m_mannings > 0.0 && m_p2 > 0.0;
}

// Sheet-flow travel time, HDS-2 Equation 2.6 in U.S. customary units.
//   n (-), L (ft), P2 (in), S (ft/ft)  ->  Tt (min)
double ETimeSheetFlow::ComputeTravelTime() {
  // Cleared ahead of both checks, so each early return leaves a stored time of 0; without data
  // m_slope keeps its earlier value.
  m_travelTime = 0.0;
  if (!HasData()) {
    return 0.0;
  }
  // A 1 ft fall over 100 ft gives S = 0.01; with n = 0.24 and P2 = 4 in, Tt = 0.21 * 240^0.8,
  // about 16.8 min.
  m_slope = (m_topElevation - m_bottomElevation) / m_length;
  if (m_slope <= 0.0) {
    return 0.0;
  }
  // Tt = 0.42 / sqrt(P2) (n L / sqrt(S))^0.8
  m_travelTime = 0.42 / std::sqrt(m_p2) * std::pow(m_mannings * m_length / std::sqrt(m_slope), 0.8);
  return m_travelTime;
}

bool ETimeSheetFlow::WriteToFile(std::FILE* out) const {
  return SheetFlowCards().WriteBlock(*this, "", "\tTIMESHEETFLOW", "ENDTIMESHEETFLOW", out);
}

bool ETimeSheetFlow::ReadFromFile(std::FILE* in) {
  return SheetFlowCards().Read(*this, in, "ENDTIMESHEETFLOW");
}

}  // namespace TimeOfConcentration

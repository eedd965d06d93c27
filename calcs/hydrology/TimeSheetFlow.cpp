#include "calcs/hydrology/TimeSheetFlow.h"

#include <cmath>

#include "calcs/hydrology/TimeBlockReader.h"
#include "core/KeywordCards.h"

namespace TimeOfConcentration {

bool ETimeSheetFlow::HasData() const {
  return m_length > 0.0 && m_mannings > 0.0 && m_p2 > 0.0;
}

// Sheet-flow travel time, HDS-2 Equation 2.6 in U.S. customary units.
//   n (-), L (ft), P2 (in), S (ft/ft)  ->  Tt (min)
double ETimeSheetFlow::ComputeTravelTime() {
  m_travelTime = 0.0;
  if (!HasData()) {
    return 0.0;
  }
  m_slope = (m_topElevation - m_bottomElevation) / m_length;
  if (m_slope <= 0.0) {
    return 0.0;
  }
  // Tt = 0.42 / sqrt(P2) (n L / sqrt(S))^0.8
  m_travelTime = 0.42 / std::sqrt(m_p2) * std::pow(m_mannings * m_length / std::sqrt(m_slope), 0.8);
  return m_travelTime;
}

bool ETimeSheetFlow::WriteToFile(std::FILE* out) const {
  using KeywordCards::WriteDoubleCard;
  bool ok = KeywordCards::WriteText("\tTIMESHEETFLOW\n", out);
  ok = WriteDoubleCard("TOPELEVATION", m_topElevation, out) && ok;
  ok = WriteDoubleCard("BOTTOMELEVATION", m_bottomElevation, out) && ok;
  ok = WriteDoubleCard("LENGTH", m_length, out) && ok;
  ok = WriteDoubleCard("MANNINGS", m_mannings, out) && ok;
  ok = WriteDoubleCard("SLOPE", m_slope, out) && ok;
  ok = WriteDoubleCard("P2", m_p2, out) && ok;
  ok = WriteDoubleCard("TIMEOFCONC", m_travelTime, out) && ok;
  return KeywordCards::WriteText("ENDTIMESHEETFLOW\n", out) && ok;
}

bool ETimeSheetFlow::ReadFromFile(std::FILE* in) {
  return ReadTimeBlock(
      in, kEndTimeSheetFlowCode, [this](unsigned code, const KeywordCards::Card& card) {
        double* const fields[] = {&m_topElevation, &m_bottomElevation, &m_length, nullptr,
                                  &m_mannings,     &m_slope,           &m_p2,     &m_travelTime};
        if (code < sizeof(fields) / sizeof(fields[0]) && fields[code] != nullptr) {
          *fields[code] = CardNumber(card);
        }
        return true;
      });
}

}  // namespace TimeOfConcentration

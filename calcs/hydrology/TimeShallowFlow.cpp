#include "calcs/hydrology/TimeShallowFlow.h"

#include <cmath>

#include "calcs/hydrology/TimeBlockReader.h"
#include "core/KeywordCards.h"

namespace TimeOfConcentration {

bool ETimeShallowFlow::HasData() const {
  return m_length > 0.0 && m_k > 0.0;
}

// Shallow concentrated flow, HDS-2 equation 2.7 with its intercept coefficient k.
//   L (ft), k (-), S (ft/ft)  ->  V (ft/s), Tt (min)
double ETimeShallowFlow::ComputeTravelTime() {
  if (!HasData()) {
    return m_travelTime;
  }
  m_slope = (m_topElevation - m_bottomElevation) / m_length;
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
  using KeywordCards::WriteDoubleCard;
  bool ok = KeywordCards::WriteText("\tTIMESHALLOW\n", out);
  ok = WriteDoubleCard("TOPELEVATION", m_topElevation, out) && ok;
  ok = WriteDoubleCard("BOTTOMELEVATION", m_bottomElevation, out) && ok;
  ok = WriteDoubleCard("LENGTH", m_length, out) && ok;
  ok = WriteDoubleCard("K", m_k, out) && ok;
  ok = WriteDoubleCard("SLOPE", m_slope, out) && ok;
  ok = WriteDoubleCard("VELOCITY", m_velocity, out) && ok;
  ok = WriteDoubleCard("TIMEOFCONC", m_travelTime, out) && ok;
  return KeywordCards::WriteText("ENDTIMESHALLOW\n", out) && ok;
}

bool ETimeShallowFlow::ReadFromFile(std::FILE* in) {
  return ReadTimeBlock(
      in, kEndTimeShallowCode, [this](unsigned code, const KeywordCards::Card& card) {
        double* const fields[] = {&m_topElevation, &m_bottomElevation, &m_length, &m_k,
                                  nullptr,         &m_slope,           nullptr,   &m_travelTime,
                                  &m_velocity};
        if (code < sizeof(fields) / sizeof(fields[0]) && fields[code] != nullptr) {
          *fields[code] = CardNumber(card);
        }
        return true;
      });
}

}  // namespace TimeOfConcentration

#include "calcs/hydrology/StandPipe.h"

#include <algorithm>
#include <cmath>

#include "calcs/hydrology/DischargeFormulas.h"
#include "core/KeywordCards.h"
#include "core/TextHelpers.h"

namespace DischargeCalcs {

EStandPipe::EStandPipe() : EDischargeCalc(kStandPipe) {
  m_name = "Standpipe";
}

std::unique_ptr<EDischargeCalc> EStandPipe::Clone() const {
  return std::make_unique<EStandPipe>(*this);
}

bool EStandPipe::Validate() const {
  if (m_diameter <= 0.0) {
    return RefuseInput("Please define a diameter for outlet: ");
  }
  if (m_weirCoeff <= 0.0) {
    return RefuseInput("Please define a weir coefficient for standpipe: ");
  }
  if (m_orificeCoeff <= 0.0) {
    return RefuseInput("Please define an orifice coefficient for standpipe: ");
  }
  return true;
}

// Rim weir Qw = Cw (pi D) h^1.5 and pipe orifice Qo = Co (pi D^2 / 4) sqrt(2g h):
//   elevation E (ft)  ->  Q = min(Qw, Qo) (cfs), h = E - rim - base elevation; 0 while
//   h <= 0 or for a diameter not above 0
double EStandPipe::GetDischarge(double elevation) const {
  const double h = DepthOver(elevation, m_invert);
  if (h <= 0.0 || m_diameter <= 0.0) {
    return 0.0;
  }
  const double weirFlow = m_weirCoeff * (kPi * m_diameter) * std::pow(h, 1.5);
  const double orificeFlow = OrificeFlow(m_orificeCoeff, kPi * m_diameter * m_diameter / 4.0, h);
  return std::min(weirFlow, orificeFlow);
}

void EStandPipe::ReadOwnCard(unsigned code, KeywordCards::Card& card, std::FILE*) {
  const double value = TextHelpers::ParseLeadingDouble(card.firstWord);
  switch (code) {
    case kStandPipeDia:
      m_diameter = value;
      break;
    case kStandPipeWeirCoeff:
      m_weirCoeff = value;
      break;
    case kStandPipeOrifice:
      m_orificeCoeff = value;
      break;
    case kStandPipeInvert:
      m_invert = value;
      break;
    default:
      break;
  }
}

bool EStandPipe::WriteOwnCards(std::FILE* out) const {
  using namespace KeywordCards;
  bool ok = WriteDoubleCard("STANDPIPEDIA", m_diameter, out);
  ok = WriteDoubleCard("STANDPIPEWEIRCOEFF", m_weirCoeff, out) && ok;
  ok = WriteDoubleCard("STANDPIPEORIFICE", m_orificeCoeff, out) && ok;
  return WriteDoubleCard("STANDPIPEINVERT", m_invert, out) && ok;
}

}  // namespace DischargeCalcs
